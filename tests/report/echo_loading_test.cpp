/*
 * Checks the loading-related echo chapters (cyclic loading, stiffness, buckling, pushover, p-y
 * modifiers, soil movements and distributed loads) against exact lines. Each test reads the
 * lateral_us fixture, overwrites a few global model values and captures what the chapter writes.
 * It then compares the lines after the heading, the message file and, for input errors, the
 * recorded error number. Rereading the fixture at the start of every case keeps values that an
 * earlier case changed from leaking into the next one.
 */
#include "report/echo_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "report/echo_test_support.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// The lines after a chapter's heading.
Lines Body(const Captured& out) {
  // The first five lines are taken as the chapter heading; a report of five lines or fewer gives
  // an empty body rather than an iterator past the end.
  return out.report.size() > 5 ? Lines(out.report.begin() + 5, out.report.end()) : Lines{};
}

// Counts the lines from just after the first line equal to the rule up to the next empty line or
// the end; a rule, two rows and an empty line give 2, and a missing rule gives 0.
std::size_t Count_Rows(const Lines& lines, const std::string& prefix_free_rule) {
  const auto rule = std::find(lines.begin(), lines.end(), prefix_free_rule);
  std::size_t rows = 0;
  for (auto it = rule == lines.end() ? lines.end() : rule + 1; it != lines.end() && !it->empty(); ++it) ++rows;
  return rows;
}

void Read_Lateral_Us() { Read_Input(Fixture_Text("lateral_us.inp")); }

// The number of cycles is compared as a real number, and printed truncated.
TEST(LoadingType, CyclesOutsideTwoToFiveThousandAreErrorTwentyEight) {
  struct Case {
    double cycles;
    bool fails;
    std::string printed;
  };
  // 2 and 5000 are the inclusive bounds; 5000.5 and 1.99 fail even though they print as 5000 and
  // 1, so only the error block tells them apart from valid counts.
  const Case cases[] = {{2.0, false, "2"}, {5000.0, false, "5000"}, {5000.5, true, "5000"}, {1.99, true, "1"}};
  for (const Case& c : cases) {
    Read_Lateral_Us();
    g_Options.rd_Number_of_Cycles = c.cycles;
    const Captured out = Capture([] { Echo_Cyclic_Loading(); });
    const Lines chapter = {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                           "Number of cycles of loading = " + c.printed, ""};
    // On failure the same block goes to the report and, on its own, to the message file.
    const Lines error = {"",
                         "",
                         "**** Input Data Error No. 28 ****",
                         "",
                         "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                         "are outside the valid range of 2 to 5,000.",
                         "",
                         "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                         "or specify static loading.",
                         "Number of cycles of loading = " + c.printed,
                         "",
                         ""};
    Lines report = chapter;
    if (c.fails) report.insert(report.end(), error.begin(), error.end());
    // After the error block the report ends with two empty lines and the termination line that
    // names the error.
    if (c.fails) report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00028"});
    EXPECT_EQ(Body(out), report) << c.cycles;
    EXPECT_EQ(out.messages, c.fails ? error : Lines{}) << c.cycles;
    EXPECT_EQ(i_Error_Number, c.fails ? 128 : 0) << c.cycles;
  }
}

TEST(StiffnessControl, MethodOneHasNoDisplacementLines) {
  Read_Lateral_Us();
  g_StiffnessControl.i_Kmatrix_Method = 1;
  g_StiffnessControl.i_Kmatrix_Distribution = 0;
  const Captured out = Capture([] { Echo_Stiffness_Control_Data(); });
  EXPECT_EQ(Body(out), (Lines{"  Computation Method 1 - Use maximum displacements computed for Load Case 1", "",
                              At_56("  Number of K-matrix points to generate", "=           10"),
                              At_56("  Point distribution method", "= logarithmic distribution"), "", "", ""}));
}

TEST(BucklingControl, ShearAndMomentFixity) {
  Read_Lateral_Us();
  g_BucklingControl.i_Buckling_Fixity = 0;
  g_BucklingControl.rd_Buckling_Head_Moment_Input = 250000.0;
  const Captured out = Capture([] { Echo_Buckling_Control_Data(); });
  EXPECT_EQ(Body(out)[0], "Pile-head fixity condition for pile buckling analysis  = shear and moment");
  EXPECT_EQ(Body(out)[3], "Pile-head moment for buckling analysis                 =      250000. in-lb");

  // There is no reread here, so the head moment stays set; fixity 3 still prints only three empty
  // lines.
  g_BucklingControl.i_Buckling_Fixity = 3;
  EXPECT_EQ(Body(Capture([] { Echo_Buckling_Control_Data(); })), (Lines{"", "", ""}));
}

// Counts larger than their tables list the rows the tables hold.
TEST(LoadingChapters, CountsBeyondTheTablesListTheTableRows) {
  Read_Lateral_Us();
  g_PushoverControl.i_PO_Num_Points = 150;
  Captured out = Capture([] { Echo_Pushover_Control_Data(); });
  // 150 pushover points give 101 rows, while the count line at index 7 still prints 150.
  EXPECT_EQ(Count_Rows(out.report, "  ------------      ------------"), 101u);
  EXPECT_EQ(out.report[7], "  Number of user-defined pushover displacement values = 150");

  g_Options.i_Num_PYMod_Rows = 90;
  out = Capture([] { Echo_PY_Modifiers(); });
  EXPECT_EQ(Count_Rows(out.report, "-----     ----------     ----------     ----------"), 80u);

  g_SoilMovements.i_SoilMove_NumPoints(1) = 120;
  g_LoadCases.i_Number_of_Load_Cases = 150;
  g_DistLoads.i_DistLoad_Num_Points(100) = 60;
  out = Capture([] {
    Echo_Soil_Movements();
    Echo_Distributed_Loads();
  });
  // Only the first table with this rule is counted: the soil movement of load case 1 with its 120
  // points.
  EXPECT_EQ(Count_Rows(out.report, "-----     ----------    -------------"), 100u);
  // The rows of case 100 are counted from its own heading onward, because Count_Rows stops at the
  // first table it finds.
  const auto last_profile = std::find(out.report.begin(), out.report.end(),
                                      "Distributed lateral load intensity for Load Case 100 defined using 60 points");
  ASSERT_NE(last_profile, out.report.end());
  EXPECT_EQ(Count_Rows(Lines(last_profile, out.report.end()), "-----          ----------          ----------"), 50u);
  // rfind at position 0 is a prefix test; 100 profile headings are expected even though 150 load
  // cases were set.
  EXPECT_EQ(std::count_if(out.report.begin(), out.report.end(),
                          [](const std::string& l) { return l.rfind("Distributed lateral load intensity for", 0) == 0; }),
            100);
}

TEST(LoadingChapters, SoilMovementsOfEveryCaseEndWithAnEmptyLine) {
  Read_Lateral_Us();
  g_LoadCases.i_Number_of_Load_Cases = 2;
  const Captured out = Capture([] { Echo_Soil_Movements(); });
  // The depths and movements come from the fixture; only the count of load cases is changed.
  const Lines profile = {"Point       Depth X     Soil Movement", " No.           ft             in ",
                         "-----     ----------    -------------", "  1          0.00000        1.00000",
                         "  2         20.00000        0.00000", ""};
  Lines expected = {"Profile of soil movement with depth for load case 1 defined using 2 points", ""};
  expected.insert(expected.end(), profile.begin(), profile.end());
  expected.push_back("Profile of soil movement with depth for load case 2 defined using 2 points");
  expected.push_back("");
  Lines second = profile;
  // The profile of the second case differs from the first only in its top movement.
  second[3] = "  1          0.00000        2.00000";
  expected.insert(expected.end(), second.begin(), second.end());
  // After the last profile's own empty line, one more empty line ends the chapter.
  expected.push_back("");
  EXPECT_EQ(Body(out), expected);
}

}  // namespace
}  // namespace tarno::test
