// Whole runs of load cases and study steps that fail (runtime errors 9, 10, 45 and 48)
// with their last iteration beyond the critical axial thrust of the stiffness it had:
// the block names the thrust as a cause only where it is one, with the critical thrusts
// of the step's first iteration and of its last. Beyond the first: the thrust exceeds
// the pile's critical thrust. Beyond the last alone: the lateral load softened the pile
// until it could not carry the thrust, where the step converges without its thrust, and
// nothing where it fails without it too. The SI pipe of
// examples/pipe-pile-stiffness-pushover-buckling-si.inp (initial critical thrust 11,100
// kN, its buckling study 6,316 kN) and an elastic pile in soft clay (US customary, the
// studies' initial critical thrust 61,120 kips).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

// The SI pipe with its studies off and one load case, under the iterations limit given.
const std::filesystem::path kPipe = test::Example_Path("pipe-pile-stiffness-pushover-buckling-si.inp");

std::string Pipe_Case(const std::string& load_case, const std::string& iterations = "200",
                      const std::vector<std::pair<int, std::string>>& more = {}) {
  std::vector<std::pair<int, std::string>> lines = {{17, "ComputeKmatrix NO"},
                                                    {18, "ComputePushover NO"},
                                                    {19, "ComputePileBuckling NO"},
                                                    {23, iterations},
                                                    {54, load_case},
                                                    {55, "END"}};
  lines.insert(lines.end(), more.begin(), more.end());
  return test::File_With_Lines(kPipe, lines, 55);
}

// The elastic pile in soft clay with its load case and a study switched on (line 17 the
// stiffness matrix, 18 the push-over) by its block.
std::string Soft_Clay_Study(int switch_line, const std::string& load_case, const std::string& block) {
  return test::File_With_Lines(test::Test_Data_Path("engine/fixtures/elastic_pile_soft_clay_us.inp"),
                               {{switch_line, switch_line == 17 ? "ComputeKmatrix YES" : "ComputePushover YES"},
                                {60, load_case},
                                {61, block + "END"}});
}

using test::Holds_Block;

// Each line behind the ten blanks of an error block's continuation lines (runtime error 9).
Lines Indented(Lines lines) {
  for (std::string& line : lines) line = "          " + line;
  return lines;
}

TEST(FailedStepThrustRuns, TheThrustIsACauseOnlyBeyondTheFirstCriticalThrustOrWhereTheStepConvergesWithoutIt) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines lines;  // the block's lines of the thrust; none: the block names no thrust
  };
  const Lines exceeds_15000 = {
      "The axial thrust of 15000. kN exceeds the critical axial thrust of the",
      "pile, 11100. kN with its initial bending and soil stiffness",
      "(328.499171 kN with the stiffness of the last iteration): the pile",
      "cannot carry the thrust. The buckling analysis (ComputePileBuckling",
      "YES) finds the buckling capacity of the pile."};
  const std::vector<Case> cases = {
      {"error 9 at 1 kN under a shear of 1,000 kN: the pile fails in bending, and fails without the thrust too",
       Pipe_Case("1 1 1000.0 0.0 1.0 1"), 209, {}},
      {"error 9 at no thrust", Pipe_Case("1 1 1000.0 0.0 0.0 1"), 209, {}},
      {"error 9 at 15,000 kN, beyond the first critical thrust", Pipe_Case("1 1 100.0 0.0 15000.0 1"), 209,
       Indented(exceeds_15000)},
      {"error 10 at 10,000 kN, beyond the last critical thrust alone",
       Pipe_Case("1 1 100.0 0.0 10000.0 1"), 210,
       {"The lateral load softened the pile until its stiffness could not carry",
        "the axial thrust of 10000. kN: the critical axial thrust of the pile",
        "is 11100. kN with its initial bending and soil stiffness, 8033. kN",
        "with the stiffness of the last iteration, and the same loading without",
        "the axial thrust converges. The buckling analysis (ComputePileBuckling",
        "YES) finds the buckling capacity of the pile."}},
      {"error 10 at 12,000 kN in 30 iterations, beyond the first", Pipe_Case("1 1 100.0 0.0 12000.0 1", "30"), 210,
       {"The axial thrust of 12000. kN exceeds the critical axial thrust of the",
        "pile, 11100. kN with its initial bending and soil stiffness (6447. kN",
        "with the stiffness of the last iteration): the pile cannot carry the",
        "thrust. The buckling analysis (ComputePileBuckling YES) finds the",
        "buckling capacity of the pile."}},
      {"error 10 of an SI pile that converges no better without its thrust",
       test::Read_File(test::Test_Data_Path("report/fixtures/lateral_si.inp")), 210, {}},
      {"error 48 of a push-over to 1E+150 m at 2,000 kN: the head pushed beyond any pile's reach",
       test::File_With_Lines(kPipe, {{63, "1.0E+150"}}),
       248, {}},
      {"error 48 of a push-over at 3,000 kips, which the softened soil cannot carry",
       Soft_Clay_Study(18, "1 1 20000.0 0.0 500000.0 1",
                       "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n30.0\n0.01\n3000000.0\n"),
       248,
       {"The lateral load softened the pile until its stiffness could not carry",
        "the axial thrust of 3000000. lbs: the critical axial thrust of the",
        "pile is 61120011. lbs with its initial bending and soil stiffness,",
        "1340285. lbs with the stiffness of the last iteration, and the same",
        "loading without the axial thrust converges. The buckling analysis",
        "(ComputePileBuckling YES) finds the buckling capacity of the pile."}},
      {"error 48 of a push-over at 70,000 kips, beyond the first",
       Soft_Clay_Study(18, "1 1 20000.0 0.0 500000.0 1",
                       "PILE PUSHOVER ANALYSIS DATA\n0\n0\n3\n0.5\n0.01\n70000000.0\n"),
       248,
       {"The axial thrust of 70000000. lbs exceeds the critical axial thrust of",
        "the pile, 61120011. lbs with its initial bending and soil stiffness",
        "(61965566. lbs with the stiffness of the last iteration): the pile",
        "cannot carry the thrust. The buckling analysis (ComputePileBuckling",
        "YES) finds the buckling capacity of the pile."}},
      {"error 45 of a stiffness step at the case's 2,000 kips, pushed to 50 in",
       Soft_Clay_Study(17, "1 1 20000.0 0.0 2000000.0 1", "FOUNDATION STIFFNESS\n2\n5\n0\n50.0\n0.05\n"), 245,
       {"The lateral load softened the pile until its stiffness could not carry",
        "the axial thrust of 2000000. lbs: the critical axial thrust of the",
        "pile is 61120011. lbs with its initial bending and soil stiffness,",
        "1456186. lbs with the stiffness of the last iteration, and the same",
        "loading without the axial thrust converges. The buckling analysis",
        "(ComputePileBuckling YES) finds the buckling capacity of the pile."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    EXPECT_EQ(r.code, c.code);
    for (const Lines* file : {&r.report, &r.messages}) {
      EXPECT_NE(std::find(file->begin(), file->end(), "The analysis ended due to runtime error No. " +
                                                           std::to_string(c.code - 200) + "."),
                file->end());
      if (c.lines.empty()) {
        for (const std::string& line : *file) EXPECT_EQ(line.find("critical axial thrust"), std::string::npos) << line;
      } else {
        EXPECT_TRUE(Holds_Block(*file, c.lines));
        test::Expect_Within_Report_Width(c.lines);
      }
    }
  }
}

// The solve once more without the thrust, which the block of a failed step makes where the
// thrust lies beyond the critical thrust of the last iteration alone, leaves the warnings
// counted as the step left them. The SI pipe in API sand of 50 degrees, whose every p-y
// curve counts warning 303, stopped by an iterations limit of 30 (error 10): each run
// forms its curves at the 111 nodes in the sand in 31 passes, 3441 counts, whether its
// block solves once more (at 12,000 kN, which converges without the thrust; at 13,000
// kN, which does not) or not (at 9,000 kN, not beyond the last critical thrust). The
// same return code and the same summary of warnings in each.
TEST(FailedStepThrustRuns, TheSolveWithoutTheThrustLeavesTheWarningCountsAsTheStepLeftThem) {
  struct Case {
    const char* what;
    const char* thrust;
    bool softened;  // the block says that the step converges without its thrust
  };
  const Case cases[] = {
      {"not beyond the last critical thrust: no solve without it", "9000.0", false},
      {"beyond the last alone, converging without it", "12000.0", true},
      {"beyond the last alone, failing without it too", "13000.0", false},
  };
  const std::vector<std::pair<int, std::string>> sand_of_50_degrees = {{50, "9.5 50.0 0.0"}, {51, "10.0 50.0 0.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string load_case = "1 1 100.0 0.0 " + std::string(c.thrust) + " 1";
    const RunResult r = EngineRun(RunScope::Whole).Run(Pipe_Case(load_case, "30", sand_of_50_degrees));
    EXPECT_EQ(r.code, 210);
    // The counts of the summary, each with the first line of its warning's text.
    Lines counted;
    for (auto line = r.report.begin(); line != r.report.end(); ++line)
      if (line->rfind("The following warning was reported", 0) == 0 && r.report.end() - line > 4)
        counted.push_back(*line + " / " + *(line + 4));
    EXPECT_EQ(counted, Lines{"The following warning was reported 3441 times / An unreasonable value was input for "
                             "friction angle has been specified for a"});
    const auto softened = [](const std::string& line) {
      return line.rfind("The lateral load softened the pile", 0) == 0;
    };
    EXPECT_EQ(std::any_of(r.report.begin(), r.report.end(), softened), c.softened);
  }
}

}  // namespace
}  // namespace tarno
