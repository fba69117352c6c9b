// Whole runs of the pile-head stiffness study whose steps stop without a result: the block
// names the step, what it imposes and holds, its two values under their own names and the
// cause; a step whose head deflection reaches the limit ends the run with warning 393, one
// at the iterations limit with runtime error 45; either way "Line 1" says that no matrix
// was computed. Studies whose steps, or the steps of one half of the matrix, move the pile
// head by nothing compute no matrix, or not in full. The prestressed pile of
// fixtures/prestressed_stiffness_si.inp, the pipe of
// examples/pipe-pile-stiffness-pushover-buckling-si.inp and the steel pipe of
// fixtures/buckling_pipe_us.inp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/buckling_pipe_fixture.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

const std::string kFailed = "A computational error occurred when computing the pile-head stiffness matrix";

// Lines of the prestressed pile: the stiffness switch, the iterations limit, the load
// case, the stiffness method and the distribution of the load levels (method 0, ten arithmetic levels).
constexpr int kKmatrixSwitch = 17, kIterationsLimit = 23, kLoadCase = 68, kMethod = 70, kDistribution = 72;

std::string Prestressed(std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  return test::File_With_Lines(test::Test_Data_Path("engine/fixtures/prestressed_stiffness_si.inp"),
                               replaced);
}

// The example's pipe with its stiffness block alone, which END follows: the reader reads
// no further.
std::string Pipe_Stiffness(const std::string& load_case, const std::string& block) {
  return test::File_With_Lines(test::Example_Path("pipe-pile-stiffness-pushover-buckling-si.inp"),
                               {{18, "ComputePushover NO"},
                                {19, "ComputePileBuckling NO"},
                                {54, load_case},
                                {55, "FOUNDATION STIFFNESS\n" + block + "\nEND"}});
}

// The lines of the block from its headline to the first empty line after the step's
// values.
Lines Step_Lines(const Lines& file) {
  const auto at = std::find(file.begin(), file.end(), kFailed);
  if (at == file.end() || file.end() - at < 6) return {};
  return Lines(at + 2, std::find(at + 5, file.end(), ""));
}

// The lines after the step's values up to the next empty line, as one paragraph.
std::string Cause(const Lines& file) {
  const auto at = std::find(file.begin(), file.end(), kFailed);
  if (at == file.end()) return "";
  auto from = std::find(at + 5, file.end(), "");
  std::string text;
  for (auto line = from + 1; line != file.end() && !line->empty(); ++line) text += (text.empty() ? "" : " ") + *line;
  return text;
}

// The third field of "Line 1": 1 when the stiffness matrix was computed.
std::string Stiffness_Flag(const RunResult& r) { return r.plot.empty() ? "" : r.plot[0].substr(10, 5); }

TEST(StiffnessStudyRuns, AStepThatStopsNamesWhatItImposesAndWhyAndTheMatrixIsNotComputed) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines step;          // the block from "Loading step" through the step's values
    std::string cause;   // the start of the paragraph after the values
  };
  const std::string iterations_limit =
      "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
      "the analysis.";
  const Case cases[] = {
      // The shear of method 0 from a case whose head is pushed back by a moment: held at
      // a slope of 0 the head runs away.
      {"a shear step whose head deflection reaches the limit",
       Prestressed({{kLoadCase, "1 4 0.1 -600.0 600.0 1"}}), -393,
       {"Loading step = 1", "Iteration Count = 11", "", "Step 1 of 20 imposes a pile-head shear of 1229. kN, with the pile-head",
        "rotation held at 0.", "Shear      =           1229. kN", "Slope      =         0.00000"},
       "Its pile-head deflection of -23.23"},
      // A shear that the field of no decimals would round to 410 kN is given as the
      // sentence gives it.
      {"a shear step of a fraction of a kN", Prestressed({{kLoadCase, "1 4 0.001 -600.0 600.0 1"}}), -393,
       {"Loading step = 1", "Iteration Count = 11", "", "Step 1 of 20 imposes a pile-head shear of 409.600000 kN, with the",
        "pile-head rotation held at 0.", "Shear      =            409.6 kN", "Slope      =         0.00000"},
       "Its pile-head deflection of"},
      {"a deflection step at the iterations limit",
       Prestressed({{kIterationsLimit, "200"}, {kMethod, "2"}, {kDistribution, "1\n2.0\n0.01"}}), 245,
       {"Loading step = 2", "Iteration Count = 201", "", "Step 2 of 20 imposes a pile-head deflection of 0.400000 m, with the",
        "pile-head rotation held at 0.", "Deflection =         0.40000 m", "Slope      =         0.00000"},
       iterations_limit},
      {"a rotation step at the iterations limit", Pipe_Stiffness("1 1 100.0 0.0 2000.0 1", "2\n10\n0\n0.1\n0.5"), 245,
       {"Loading step = 13", "Iteration Count = 201", "",
        "Step 13 of 20 imposes a pile-head rotation of 0.264705 radians, with",
        "the pile-head deflection held at 0.", "Deflection =         0.00000 m", "Slope      =         0.264705"},
       iterations_limit},
      {"a moment step at the iterations limit", Pipe_Stiffness("1 5 0.1 0.05 0.0 1", "0\n10\n0"), 245,
       {"Loading step = 20", "Iteration Count = 201", "", "Step 20 of 20 imposes a pile-head moment of -3595. m-kN, with the",
        "pile-head deflection held at 0.", "Deflection =         0.00000 m", "Moment     =          -3595. m-kN"},
       iterations_limit},
      {"a deflection step at the iterations limit, US customary units",
       test::Buckling_Pipe({{17, "ComputeKmatrix YES"},
                            {19, "ComputePileBuckling NO"},
                            {test::kPipeBucklingBlock, "FOUNDATION STIFFNESS\n2\n10\n1\n20.0\n0.5\nEND"}}),
       245,
       {"Loading step = 7", "Iteration Count = 101", "",
        "Step 7 of 20 imposes a pile-head deflection of 14.000000 in, with the",
        "pile-head rotation held at 0.", "Deflection =        14.00000 in", "Slope      =         0.00000"},
       iterations_limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code) << r.messages.back();
    EXPECT_EQ(Step_Lines(r.report), c.step);
    const std::string cause = Cause(r.report);
    EXPECT_EQ(cause.substr(0, c.cause.size()), c.cause);
    test::Expect_Within_Report_Width(Step_Lines(r.report), c.what);
    // No matrix: no "Line 14", and "Line 1" says so.
    EXPECT_TRUE(test::Plot_Records(r.plot, "Line 14:").empty());
    EXPECT_EQ(Stiffness_Flag(r), "    0");
    if (c.code == 245) {
      // Runtime error 45 stands in the message file as well, with the step.
      EXPECT_EQ(Step_Lines(r.messages), c.step);
      continue;
    }
    // The step that stopped without an error: its cause, that no matrix was computed,
    // and the warning of its own, which the summary gives.
    EXPECT_NE(cause.find(" m reached the deflection limit (MaxDeflectionLimit) of 2.540000 m before the step "
                         "converged."),
              std::string::npos)
        << cause;
    EXPECT_NE(cause.find("The pile-head stiffness matrix was not computed: the steps after this one were not made."),
              std::string::npos)
        << cause;
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(), "The following warning was reported 1 times"), 1);
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                         "A step of the pile-head stiffness analysis stopped without a result: its"),
              1);
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(), "This analysis ended normally "), 1);
  }
}

// Where every step converges, the matrix is computed and "Line 1" keeps its 1; without
// the option it is 0 from the start.
TEST(StiffnessStudyRuns, LineOneSaysWhetherTheMatrixWasComputed) {
  const RunResult computed = EngineRun(RunScope::Whole).Run(Prestressed());
  ASSERT_EQ(computed.code, 0);
  EXPECT_EQ(Stiffness_Flag(computed), "    1");
  EXPECT_EQ(test::Plot_Records(computed.plot, "Line 14:").size(), 1u);
  EXPECT_EQ(std::count(computed.report.begin(), computed.report.end(), kFailed), 0);
  const RunResult without = EngineRun(RunScope::Whole).Run(Prestressed({{kKmatrixSwitch, "ComputeKmatrix NO"}}));
  ASSERT_EQ(without.code, 0);
  EXPECT_EQ(Stiffness_Flag(without), "    0");
}

// A half of the matrix whose steps move the pile head by nothing (a maximum of 0 in
// method 2, or in method 1 a load case 1 that holds the head deflection at 0) measures
// no stiffness: its terms have no value, "Undefined" in its table with a note under it,
// and written as 0 in "Line 15", and "Line 1" says that the matrix was not computed in
// full. The other half is computed. Both unit systems.
TEST(StiffnessStudyRuns, AHalfWhoseStepsMoveNothingHasNoValueAndTheMatrixIsNotComputedInFull) {
  struct Case {
    const char* what;
    std::string input;
    bool translation_defined;  // K[2,2] and K[3,2]; K[2,3] and K[3,3] are the other half
  };
  const Case cases[] = {
      {"in SI, method 2 with a maximum rotation of 0", Pipe_Stiffness("1 1 100.0 0.0 2000.0 1", "2\n3\n1\n0.1\n0.0"),
       true},
      {"in US units, method 2 with a maximum deflection of 0",
       test::Buckling_Pipe({{17, "ComputeKmatrix YES"},
                            {19, "ComputePileBuckling NO"},
                            {test::kPipeBucklingBlock, "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.001\nEND"}}),
       false},
      {"in SI, method 1 from a load case 1 that holds the head deflection at 0",
       Pipe_Stiffness("1 4 0.0 100.0 2000.0 1", "1\n3\n1"), false},
  };
  const Lines translation_note = {"  Undefined: a step whose Top y is 0 moved the pile head by nothing, and",
                                  "  gives K[2,2] and K[3,2] no value."};
  const Lines rotation_note = {"  Undefined: a step whose Top Rotation is 0 moved the pile head by nothing,",
                               "  and gives K[2,3] and K[3,3] no value."};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, 0) << r.messages.back();
    std::size_t undefined_rows = 0;
    for (const std::string& line : r.report) undefined_rows += line.ends_with("    Undefined    Undefined");
    EXPECT_EQ(undefined_rows, 3u);
    EXPECT_EQ(test::Holds_Block(r.report, translation_note), !c.translation_defined);
    EXPECT_EQ(test::Holds_Block(r.report, rotation_note), c.translation_defined);
    EXPECT_EQ(Stiffness_Flag(r), "    0");
    Lines records;  // "Line 15" follows its numbers, not at column 105
    std::copy_if(r.plot.begin(), r.plot.end(), std::back_inserter(records),
                 [](const std::string& l) { return l.find("  Line 15: ") != std::string::npos; });
    ASSERT_EQ(records.size(), 3u);
    ASSERT_EQ(test::Plot_Records(r.plot, "Line 14:").size(), 1u);
    for (const std::string& record : records) {
      const std::vector<double> v = test::Plot_Reals(record, 8);  // V, M, K22, K23, K32, K33, y, theta
      const bool k22_k32 = v[2] > 0 && v[4] > 0, k23_k33 = v[3] > 0 && v[5] > 0;
      EXPECT_EQ(k22_k32, c.translation_defined) << record;
      EXPECT_EQ(k23_k33, !c.translation_defined) << record;
      // The terms without a value are 0, as are the head movements of their steps.
      EXPECT_EQ(c.translation_defined ? v[3] + v[5] + v[7] : v[2] + v[4] + v[6], 0.0) << record;
    }
  }
}

// Method 1 steps up to the head deflection and rotation of load case 1: where that case
// moved the pile head by nothing, every step would be 0. Before, the matrix was rows of 0
// and "Undefined" with "Line 1" at 1 and return code 0; the study now makes no step, says
// why and what to change, and the run ends with warning 396. Both unit systems.
TEST(StiffnessStudyRuns, MethodOneAfterALoadCaseThatMovesNothingMakesNoStepAndEndsWithWarning396) {
  struct Case {
    const char* what;
    std::string input;
    std::string values;  // the line of the block that gives load case 1's head movements
  };
  const Case cases[] = {
      {"in SI, a load case 1 of no shear and no moment", Pipe_Stiffness("1 1 0.0 0.0 2000.0 1", "1\n10\n0"),
       "pile-head deflection and rotation that load case 1 reached, 0.0000 m and"},
      {"in US units, a load case 1 of no deflection and no moment",
       test::Buckling_Pipe({{17, "ComputeKmatrix YES"},
                            {19, "ComputePileBuckling NO"},
                            {test::kPipeLoadCase, "1 4 0.0 0.0 100000.0 1"},
                            {test::kPipeBucklingBlock, "FOUNDATION STIFFNESS\n1\n5\n0\nEND"}}),
       "pile-head deflection and rotation that load case 1 reached, 0.0000 in and"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, -396) << r.messages.back();
    EXPECT_TRUE(test::Holds_Block(
        r.report, {"The pile-head stiffness matrix was not computed: method 1 steps up to the", c.values,
                   "0.0000 radians, so that each of its steps would move the pile head by nothing.",
                   "Give load case 1 a loading that moves the pile head, or give the maximum",
                   "pile-head deflection and rotation of the steps in the FOUNDATION STIFFNESS",
                   "block (method 2)."}));
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                         "The pile-head stiffness analysis of method 1 steps up to the pile-head"),
              1);
    // No step was made and no matrix written.
    EXPECT_EQ(std::count_if(r.messages.begin(), r.messages.end(),
                            [](const std::string& l) {
                              return l.starts_with("Computing pile response for pile-head stiffness case");
                            }),
              0);
    EXPECT_TRUE(test::Plot_Records(r.plot, "Line 14:").empty());
    EXPECT_EQ(Stiffness_Flag(r), "    0");
  }
}

}  // namespace
}  // namespace tarno
