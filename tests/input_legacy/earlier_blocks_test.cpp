// The keyword loops of the earlier generations and the blocks they read by older rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "input_legacy/earlier_fixtures.h"
#include "input_legacy/earlier_input.h"
#include "input_legacy/reader_harness.h"
#include "support/run_harness.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_section.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using test::Earlier_Options;
using test::Read_Text;
using Lines = std::vector<std::string>;

// The options of a generation and an elastic section, whose bending properties the run
// computes: a run of them alone needs a section.
std::string Options_With_Section(std::size_t count, const std::vector<std::pair<std::size_t, std::string>>& changes = {}) {
  return Earlier_Options(count, changes) + test::kElasticSection;
}

const std::string kGen2 = Options_With_Section(18);

using test::Generation;
constexpr const auto& kGenerations = test::kEarlierGenerations;

// The number of the line that follows the text.
long Next_Line_Number(const std::string& text) { return static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1; }

// The input error 99 block for line `number`, as the report begins with it.
void Expect_Unrecognized(const test::ReadResult& r, const std::string& line, long number, const std::string& what,
                         const Lines& further = {}) {
  EXPECT_EQ(r.error, 199) << what;
  Lines want = test::Unrecognized_Line_Block(line, number, further);
  want.insert(want.end(), {"", "", "Tarno ended prematurely due to input error number INP00099"});
  ASSERT_GE(r.report.size(), want.size()) << what;
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(want.size())), want) << what;
}

TEST(EarlierBlocks, AnUnknownKeywordLineIsInputError99OnBothFiles) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, "TITLE\na\nb\nc\nd\ne\nTITLES\nEND\n");
    const Lines near = test::Near_Keyword_Lines({"TITLE"});
    Expect_Unrecognized(r, "TITLES", 7, g.name, near);
    Lines messages{"Input of data begun", "Reading title data"};
    for (const std::string& line : test::Unrecognized_Line_Block("TITLES", 7, near)) messages.push_back(line);
    EXPECT_EQ(r.messages, messages);
  }
}

// The oldest generation knows no stiffness, push-over or buckling block, whatever the
// options say.
TEST(EarlierBlocks, TheOldestGenerationHasNoControlBlocks) {
  for (const std::string keyword :
       {"FOUNDATION STIFFNESS", "PILE PUSHOVER ANALYSIS DATA", "PILE BUCKLING ANALYSIS DATA"}) {
    const std::string options = Earlier_Options(16, {{3, "ComputeKmatrix YES"}});
    const auto r = Read_Text(Read_Input_File_Gen1, options + keyword + "\n0\n10\n0\nEND\n");
    Expect_Unrecognized(r, keyword, Next_Line_Number(options), keyword);
  }
}

// A block whose option is off reads no line: its first data line reaches the loop, whose
// error names the block and says how to switch it on (these options are read by position,
// so no option line of the current form switches it on).
TEST(EarlierBlocks, ABlockSwitchedOffByItsOptionReadsNoLine) {
  struct Case {
    std::size_t option_lines;
    std::string block;
    std::string first_line;
    Lines further;
  };
  const Lines movements = {"the input data file. The block reads its data lines only with",
                           "UseSoilMovement ONE or ALL: no OPTIONS line switches soil movements",
                           "on, so the block has read none of its lines.",
                           "Switch soil movements on with UseSoilMovement ONE or ALL in the",
                           "OPTIONS block, or leave out the block's data lines."};
  const Lines depths = {"with PrintPYCurves YES: no OPTIONS line switches printed p-y curves",
                        "on, so the block has read none of its lines.",
                        "Switch printed p-y curves on with PrintPYCurves YES in the OPTIONS",
                        "block, or leave out the block's data lines."};
  const auto with = [](Lines first, const Lines& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const Case cases[] = {
      {18, "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n", "2",
       with({"It follows the SOIL MOVEMENTS block, whose keyword line is line 20 of"}, movements)},
      {16, "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n", "2",
       with({"It follows the SOIL MOVEMENTS block, whose keyword line is line 18 of"}, movements)},
      // The stiffness block reads its lines whatever the option says; its generation does not.
      {18, "FOUNDATION STIFFNESS\n0\n10\n0\n", "0", {}},
      {18, "PILE PUSHOVER ANALYSIS DATA\n1\n0\n10\n1.0\n0.1\n0.0\n", "1",
       {"It follows the PILE PUSHOVER ANALYSIS DATA block, whose keyword line",
        "is line 20 of the input data file. The block reads its data lines only",
        "with ComputePushover YES: no OPTIONS line switches a push-over",
        "analysis on, so the block has read none of its lines.",
        "Switch a push-over analysis on with ComputePushover YES in the OPTIONS",
        "block, or leave out the block's data lines."}},
      {18, "PILE BUCKLING ANALYSIS DATA\n2\n10\n1.0\n0.0\n0.0\n0.0\n1000.0\n", "2",
       {"It follows the PILE BUCKLING ANALYSIS DATA block, whose keyword line",
        "is line 20 of the input data file. The block reads its data lines only",
        "with ComputePileBuckling YES: no OPTIONS line switches a buckling",
        "analysis on, so the block has read none of its lines.",
        "Switch a buckling analysis on with ComputePileBuckling YES in the",
        "OPTIONS block, or leave out the block's data lines."}},
      {18, "DEPTHS OF PRINTED P-Y CURVES\n3\n1 10.0\n2 5.0\n3 5.0\n", "3",
       with({"It follows the DEPTHS OF PRINTED P-Y CURVES block, whose keyword line",
             "is line 20 of the input data file. The block reads its data lines only"},
            depths)},
      {16, "DEPTHS OF PRINTED P-Y CURVES\n3\n1 10.0\n2 5.0\n3 5.0\n", "3",
       with({"It follows the DEPTHS OF PRINTED P-Y CURVES block, whose keyword line",
             "is line 18 of the input data file. The block reads its data lines only"},
            depths)},
  };
  for (const Case& c : cases) {
    const test::Reader reader = c.option_lines == 18 ? Read_Input_File_Gen2 : Read_Input_File_Gen1;
    const std::string options = Earlier_Options(c.option_lines);
    const auto r = Read_Text(reader, options + c.block + "END\n");
    Expect_Unrecognized(r, c.first_line, Next_Line_Number(options) + 1, c.block, c.further);
  }
}

TEST(EarlierBlocks, ControlBlocksAreReadWithTheirOptionsOn) {
  const std::string options = Earlier_Options(
      18, {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}});
  const auto r = Read_Text(Read_Input_File_Gen2, options +
                                                     "FOUNDATION STIFFNESS\n2\n10\n1\n1.5\n0.02\n"
                                                     "PILE PUSHOVER ANALYSIS DATA\n1\n2\n2\n0.5\n1.0\n30000.0\n"
                                                     "PILE BUCKLING ANALYSIS DATA\n2\n10\n1.0\n2.0\n3.0\n4.0\n5000.0\n"
                                                     "END\n");
  ASSERT_EQ(r.error, test::kStudyRefused) << ::testing::PrintToString(r.report);
  EXPECT_EQ(g_StiffnessControl.i_Kmatrix_Distribution, 1);
  EXPECT_EQ(g_StiffnessControl.rd_Kmatrix_Max_Rotation, 0.02);
  EXPECT_EQ(g_PushoverControl.rd_PO_User_Deflection(2), 1.0);
  EXPECT_EQ(g_PushoverControl.rd_PO_Axial_Thrust, 30000.0);
  EXPECT_EQ(g_BucklingControl.rd_Buckling_Head_Rot_Stiffness_Input, 4.0);
  EXPECT_EQ(g_BucklingControl.rd_Buckling_Max_Compression, 5000.0);
}

// The step tables hold 101 points; these generations write no notice before the error.
// The buckling block is read to its end and its number of axial loads checked at END, as
// in the current format, in the range of the trials.
TEST(EarlierBlocks, ASeriesOfMoreThan101PointsIsInputError92WithoutTheNotice) {
  const std::string options = Earlier_Options(
      18, {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}});
  // The buckling trials' controls are those of a full analysis with a load case.
  const std::string full_analysis =
      Earlier_Options(18, {{7, "ComputeEIOnly NO"}, {18, "ComputePileBuckling YES"}}) +
      "LOADING\n1\n1 1 1000.0 0.0 5000.0 0\n0\n";
  struct Case {
    std::string options;
    std::string block;
    Lines problem;  // the problem lines, the allowed range the last of them
  };
  const Case cases[] = {
      {options, "FOUNDATION STIFFNESS\n0\n102\n0\n",
       {"Problem:  In the FOUNDATION STIFFNESS data:",
        "          the number of points is 102, on line 22 of the input data file.",
        "          The allowed range is 0 to 101."}},
      {options, "PILE PUSHOVER ANALYSIS DATA\n0\n2\n102\n",
       {"Problem:  In the PILE PUSHOVER ANALYSIS DATA data:",
        "          the number of pushover points is 102, on line 23 of the input data",
        "          file.", "          The allowed range is 0 to 101."}},
      {full_analysis, "PILE BUCKLING ANALYSIS DATA\n0\n102\n1000.0\n0.0\n0.0\n0.0\n5000.0\n",
       {"Problem:  PILE BUCKLING ANALYSIS DATA block: the number of axial loads is 102.",
        "          The allowed range is 2 to 101."}},
  };
  for (const Case& c : cases) {
    const auto r = Read_Text(Read_Input_File_Gen2, c.options + c.block + "END\n");
    EXPECT_EQ(r.error, 192) << c.block;
    Lines block{"", "**** Input Data Error No. 92 ****", ""};
    block.insert(block.end(), c.problem.begin(), c.problem.end());
    ASSERT_GE(r.report.size(), block.size()) << c.block;
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block) << c.block;
    test::Expect_Error_Blocks_Within_Report_Width(r.report, c.block);
  }
}

// LOADING: always the common distributed-load table after the cases, its depths as read.
TEST(EarlierBlocks, LoadingAlwaysEndsWithTheCommonDistributedLoad) {
  const std::string cases = "LOADING\n1\n1 1 1000.0 0.0 5000.0 0\n";
  for (const Generation& g : kGenerations) {
    const std::string options = Options_With_Section(g.option_lines);
    // The table's points in inches, not converted.
    auto r = Read_Text(g.reader, options + cases + "2\n1 0.0 5.0\n2 120.0 6.0\nEND\n");
    ASSERT_EQ(r.error, 0) << g.name;
    EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(1), 5000.0);
    EXPECT_EQ(g_DistLoads.i_DistLoad_Num_Points(0), 2);
    EXPECT_EQ(g_DistLoads.rd_DistLoad_Depth(2, 0), 120.0);
    EXPECT_EQ(g_DistLoads.rd_DistLoad_Value(2, 0), 6.0);
    EXPECT_EQ(r.messages, (Lines{"Input of data begun", "Reading analysis options", "Reading section properties for Section 1",
                                 "Reading elastic section properties for Section 1", "Reading pile head loading data"}));
    // Without the count line the next keyword is read as the count.
    r = Read_Text(g.reader, options + cases + "END\n");
    EXPECT_EQ(r.error, 191) << g.name;
    // 51 points do not fit the table, nor 101 load cases theirs.
    r = Read_Text(g.reader, options + cases + "51\nEND\n");
    EXPECT_EQ(r.error, 192) << g.name;
    r = Read_Text(g.reader, options + "LOADING\n101\nEND\n");
    EXPECT_EQ(r.error, 192) << g.name;
  }
}

// The earlier readers read their data lines, their value option lines included, with the
// current reader's data read: a decimal comma on a line whose read leaves values unread
// stops as it does there.
TEST(EarlierBlocks, ADecimalCommaOnALineWithValuesLeftUnreadIsInputError91) {
  for (const Generation& g : kGenerations) {
    const std::string options = Options_With_Section(g.option_lines);
    auto r = Read_Text(g.reader, options + "LOADING\n1\n1 1 1000,5 0.0 5000.0 0\n0\nEND\n");
    EXPECT_EQ(r.error, 191) << g.name;
    r = Read_Text(g.reader, Options_With_Section(g.option_lines, {{10, "MaxDeflection 100,5"}}) + "END\n");
    EXPECT_EQ(r.error, 191) << g.name;
    r = Read_Text(g.reader, options + "LOADING\n1\n1,1,1000.0,0.0,5000.0,0\n0\nEND\n");
    EXPECT_EQ(r.error, 0) << g.name;
  }
}

// A count of 0 or less sets only points 1 and 2 of the common table to 0.
TEST(EarlierBlocks, LoadingWithNoDistributedPointsClearsOnlyTheFirstTwo) {
  const auto stale = [] {
    for (long i = 1; i <= 3; ++i) {
      g_DistLoads.rd_DistLoad_Depth(i, 0) = 10.0 * i;
      g_DistLoads.rd_DistLoad_Value(i, 0) = 1.0;
    }
    g_DistLoads.rd_DistLoad_Depth(1, 1) = 7.0;
  };
  const auto r = Read_Text(Read_Input_File_Gen2, kGen2 + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n0\nEND\n", false, stale);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(g_DistLoads.i_DistLoad_Num_Points(0), 0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Depth(1, 0), 0.0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Value(2, 0), 0.0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Depth(3, 0), 30.0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Depth(1, 1), 7.0);
}

TEST(EarlierBlocks, SoilMovementsReadTheCommonProfileWithUseSoilMovementYes) {
  for (const Generation& g : kGenerations) {
    const std::string si = Options_With_Section(g.option_lines, {{1, "Units SI"}, {5, "UseSoilMovement YES"},
                                                            {11, "Tolerance 0.0000001"}});
    auto r = Read_Text(g.reader, si + "SOIL MOVEMENTS\n2\n1 0.0 25.0\n2 6.0 0.0\nEND\n");
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    EXPECT_EQ(g_SoilMovements.i_SoilMove_NumPoints(0), 2);
    EXPECT_EQ(g_SoilMovements.rd_SoilMove_Value(1, 0), 0.025);  // millimetres to metres
    EXPECT_EQ(g_SoilMovements.rd_SoilMove_Depth(2, 0), 6.0);
    EXPECT_EQ(r.messages.back(), "Reading soil movement data");
    r = Read_Text(g.reader, si + "SOIL MOVEMENTS\n101\nEND\n");
    EXPECT_EQ(r.error, 153) << g.name;
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 5),
              (Lines{"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = 101",
                     "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""}));
  }
}

// The middle generation prepares, sorts and merges the printed depths as the current
// block does; the oldest keeps them as given.
TEST(EarlierBlocks, PrintedPYDepths) {
  const std::string block = "DEPTHS OF PRINTED P-Y CURVES\n3\n1 10.0\n2 5.0\n3 5.0\nEND\n";
  const auto stale = [] {
    g_PYOutputDepths.PYOutputDepths(1).i_PYOut_Num_y = 4;
    g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_y(1) = 0.5;
  };
  auto r = Read_Text(Read_Input_File_Gen2, Options_With_Section(18, {{15, "PrintPYCurves YES"}}) + block, false, stale);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 2);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth, 5.0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(2).rd_PYOut_Depth, 10.0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).i_PYOut_Num_y, 0);
  EXPECT_EQ(r.messages.back(), "Reading p-y output depths and optional y-values data");

  r = Read_Text(Read_Input_File_Gen1, Options_With_Section(16, {{15, "PrintPYCurves YES"}}) + block);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 3);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth, 10.0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(2).rd_PYOut_Depth, 5.0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(3).rd_PYOut_Depth, 5.0);
  EXPECT_EQ(r.messages.back(), "Reading p-y output depths data");

  r = Read_Text(Read_Input_File_Gen1,
                Options_With_Section(16, {{15, "PrintPYCurves YES"}}) + "DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n");
  EXPECT_EQ(r.error, 192);
}

TEST(EarlierBlocks, BothGroupEffectKeywordsReadTheMultipliers) {
  for (const Generation& g : kGenerations)
    for (const std::string keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
      const auto r = Read_Text(g.reader, Options_With_Section(g.option_lines, {{6, "UsePYModifiers YES"}}) + keyword +
                                             "\n2\n1 0.0 0.5 1.0\n2 10.0 0.6 1.0\nEND\n");
      ASSERT_EQ(r.error, 0) << g.name << keyword;
      EXPECT_EQ(g_Options.i_Num_PYMod_Rows, 2);
      EXPECT_EQ(g_PYModifiers.rd_PYMod_pMult(2), 0.6) << g.name << keyword;
    }
}

// The values that these grammars cannot give are set to their defaults before reading,
// so that nothing left from an earlier file acts on the analysis.
TEST(EarlierBlocks, ValuesTheGrammarLacksStartFromTheirDefaults) {
  const auto stale = [] {
    g_Sections(3).rd_Shear_Capacity = 100.0;
    g_Sections(20).rd_Shear_Capacity_Bottom = 200.0;
    g_SoilProfile.rd_k_rm(5) = 0.0005;
    g_SoilProfile.rd_Intact_Rock_Modulus(80) = 1.0;
    g_SoilProfile.rd_RockMass_Modulus(1) = 1.0;
    g_SoilProfile.rd_Residual_Strength(2) = 1.0;
    g_Options.b_UseSoilMovement_All = true;
    g_Options.b_UseDistributedLoading_One = true;
    g_Options.b_UseDistributedLoading_All = true;
    g_Options.b_PrintNarrowReport = true;
    g_Options.b_ComputeShearCapacity = true;
    g_Options.b_ComputePushover = true;
    g_Options.b_ComputePileBuckling = true;
    g_PYOutputDepths.PYOutputDepths(7).rd_PYOut_y(3) = 1.0;
    g_PYOutputDepths.PYOutputDepths(7).i_PYOut_Num_y = 3;
    // The elastic pile of an earlier run, which a run without SECTIONS keeps.
    g_Pile.i_Number_of_Sections = 1;
    g_Sections(1).i_Section_Type = kElastic;
  };
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Earlier_Options(g.option_lines) + "END\n", false, stale);
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    const test::ModelState state = test::Capture_Model_State();
    const bool oldest = g.option_lines == 16;
    Lines expected;
    // The middle generation prepares the y-values in its own DEPTHS block.
    if (!oldest)
      expected = {"PYOutput.PYOutputDepths(7).i_PYOut_Num_y: 3", "PYOutput.PYOutputDepths(7).rd_PYOut_y(3): 1"};
    expected.insert(expected.end(), {"Pile.i_Number_of_Sections: 1", "Sections(1).i_Section_Type: 11"});
    Lines found;
    for (const auto& [name, value] : state)
      if (name.compare(0, 8, "Options.") != 0) found.push_back(name + ": " + value);
    EXPECT_EQ(found, expected) << g.name;
    // Of the options, only those of the OPTIONS lines are set (the oldest generation has
    // no push-over and buckling lines).
    for (const char* name : {"b_UseSoilMovement_All", "b_UseDistributedLoading_One", "b_UseDistributedLoading_All",
                             "b_PrintNarrowReport", "b_ComputeShearCapacity", "b_ComputePushover",
                             "b_ComputePileBuckling"})
      EXPECT_EQ(state.count(std::string("Options.") + name), 0u) << g.name << " " << name;
  }
}

TEST(EarlierBlocks, AFileWithoutOptionsIsInputError92AtEnd) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, "TITLE\na\nb\nc\nd\ne\nEND\n");
    EXPECT_EQ(r.error, 192) << g.name;
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 7),
              (Lines{"", "**** Input Data Error No. 92 ****", "",
                     "Problem:  The unit system is 0: the input data have no OPTIONS block", "          to choose it.",
                     "          The allowed range is 1 (Units USCS) to 3 (Units GENERAL).",
                     "Solution: Add the OPTIONS block, which begins with the Units line."}));
    test::Expect_Error_Blocks_Within_Report_Width(r.report, g.name);
  }
}

// Micropile sections are read, but cannot be analysed: the file stops at END. The checks
// at END run in the current format's order, the sections before the unit system: without
// an OPTIONS block as well, the micropile is the error named.
TEST(EarlierBlocks, AMicropileSectionStopsTheReadingAtEnd) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Earlier_Options(g.option_lines) + "SECTIONS\n1\n1\n14\n10.0\nEND\n");
    EXPECT_EQ(r.error, 192) << g.name;
    EXPECT_EQ(g_Sections(1).i_Section_Type, 14);
    EXPECT_EQ(g_Sections(1).rd_Section_Length, 10.0);
    const auto no_options = Read_Text(g.reader, "SECTIONS\n1\n1\n14\n10.0\nEND\n");
    EXPECT_EQ(no_options.error, 192) << g.name;
    ASSERT_GT(no_options.report.size(), 3u);
    EXPECT_EQ(no_options.report[3], "Problem:  Section 1 of the SECTIONS data is a micropile section (type 14).")
        << g.name;
  }
}

}  // namespace
}  // namespace tarno
