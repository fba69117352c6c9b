// Files of the earlier generations against their current-format twins: the same model in
// each format must give the same model state, field by field, apart from what the
// formats themselves say differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/read_input_file.h"
#include "input_legacy/earlier_input.h"
#include "input_legacy/reader_harness.h"

namespace tarno {
namespace {

using test::Capture_Model_State;
using test::Legacy_Fixture;
using test::Read_Text;
using test::State_Differences;
using Lines = std::vector<std::string>;

struct Twin {
  test::ReadResult read;
  test::ModelState state;
};

Twin Read_Current(const std::string& fixture) {
  Twin t{Read_Text(Read_Input_File, Legacy_Fixture(fixture), true), {}};
  t.state = Capture_Model_State();
  return t;
}

Twin Read_With(test::Reader reader, const std::string& fixture) {
  Twin t{Read_Text(reader, Legacy_Fixture(fixture)), {}};
  t.state = Capture_Model_State();
  return t;
}

TEST(TwinFiles, MiddleGenerationFileGivesTheStateOfItsCurrentTwin) {
  const Twin current = Read_Current("current_twin.inp");
  ASSERT_EQ(current.read.error, 0) << ::testing::PrintToString(current.read.report);
  const Twin gen2 = Read_With(Read_Input_File_Gen2, "gen2_twin.inp");
  ASSERT_EQ(gen2.read.error, 0) << ::testing::PrintToString(gen2.read.report);
  // The middle generation has no UseDistributedLoading line, and its LOADING block reads
  // the common distributed load whatever the options say; its depths are in inches.
  EXPECT_EQ(State_Differences(current.state, gen2.state),
            (Lines{"Options.b_UseDistributedLoading_One: true | (unset)"}));
  // The comparison sees the whole file: a few values of its last blocks.
  EXPECT_EQ(gen2.state.at("DistLoads.rd_DistLoad_Depth(2,0)"), "120");
  EXPECT_EQ(gen2.state.at("Sections(6).rd_Input_EI(2,1)"), "5000000000");
  EXPECT_EQ(gen2.state.at("Buckling.rd_Buckling_Max_Compression"), "1000000");
  EXPECT_EQ(gen2.state.at("PYOutput.i_Num_PY_Output_Depths"), "2");
  EXPECT_EQ(gen2.state.at("Soil.i_Num_SoilData_Points"), "28");
  EXPECT_EQ(gen2.read.messages, current.read.messages);
  EXPECT_EQ(gen2.read.report, current.read.report);
}

TEST(TwinFiles, OldestGenerationFileGivesTheStateOfItsCurrentTwin) {
  const Twin current = Read_Current("current_twin.inp");
  ASSERT_EQ(current.read.error, 0);
  const Twin gen1 = Read_With(Read_Input_File_Gen1, "gen1_twin.inp");
  ASSERT_EQ(gen1.read.error, 0) << ::testing::PrintToString(gen1.read.report);
  // The oldest generation has no stiffness, push-over and buckling blocks and options (its
  // file switches the stiffness matrix off, which it has no block for); it keeps the
  // printed p-y depths as given (this file gives them sorted and distinct), and
  // it leaves the EI column of the moment-curvature curve to the input echo. (The current
  // file's third depth merges into its second one; the record beyond the count keeps it.)
  EXPECT_EQ(State_Differences(current.state, gen1.state,
                              {"Stiffness.", "Pushover.", "Buckling.", "Options.b_ComputeKmatrix",
                               "Options.b_ComputePushover", "Options.b_ComputePileBuckling"}),
            (Lines{"Options.b_UseDistributedLoading_One: true | (unset)",
                   "PYOutput.PYOutputDepths(3).rd_PYOut_Depth: 12 | (unset)",
                   "Sections(6).rd_Input_EI(1,1): 10000000000 | (unset)",
                   "Sections(6).rd_Input_EI(2,1): 5000000000 | (unset)"}));
  EXPECT_EQ(gen1.state.at("Sections(6).rd_Input_Curvature(2,1)"), "0.00040000000000000002");
  EXPECT_EQ(gen1.state.count("Options.b_ComputePushover"), 0u);
  EXPECT_EQ(gen1.state.count("Pushover.i_PO_Num_Points"), 0u);
  // The progress lines differ only in the oldest generation's own text for the depths.
  Lines expected = current.read.messages;
  for (std::string& line : expected)
    if (line == "Reading p-y output depths and optional y-values data") line = "Reading p-y output depths data";
  EXPECT_EQ(gen1.read.messages, expected);
}

}  // namespace
}  // namespace tarno
