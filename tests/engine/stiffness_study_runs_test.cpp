// Whole runs of the pile-head stiffness study whose steps stop without a result: the block
// names the step, what it imposes and holds, its two values under their own names and the
// cause; a step whose head deflection reaches the limit ends the run with warning 393, one
// at the iterations limit with runtime error 45; either way "Line 1" says that no matrix
// was computed. The prestressed pile of fixtures/prestressed_stiffness_si.inp, the pipe of
// examples/pipe-pile-stiffness-pushover-buckling-si.inp and the steel pipe of
// fixtures/buckling_pipe_us.inp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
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

}  // namespace
}  // namespace tarno
