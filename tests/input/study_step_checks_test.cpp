// Whole runs of studies whose steps all move the pile head by nothing: a pile-head
// stiffness study of method 2 whose two maxima are 0, and a push-over whose pile-head
// deflections are all 0 (a series from 0 to 0, a series of one point from a minimum of 0,
// a user-defined list of zeros). Before, they ran to rows of 0 ("Undefined" stiffnesses,
// and the largest moment of a push-over of nothing "at" the pile tip) with return code 0;
// the END line stops them with input error 93 naming the study and its values. A study
// with one step that moves the head runs. Both unit systems: the SI pipe of the three
// studies and the steel pipe in soft clay (US).

#include "input/study_step_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/input_error_93_runs.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;
using Replaced = std::vector<std::pair<int, std::string>>;

// The SI pipe of the three studies with the lines of its stiffness block (method 1, ten
// logarithmic points) and of its push-over block (free head, logarithmic, 15 points from
// 0.001 to 0.3 m, 2000 kN) as given, and without its buckling study.
std::string Studies_SI(const std::string& stiffness, const std::string& pushover = "") {
  return test::File_With_Lines(
      test::Example_Path("pipe-pile-stiffness-pushover-buckling-si.inp"),
      {{19, "ComputePileBuckling NO"},
       {55, "FOUNDATION STIFFNESS\n" + (stiffness.empty() ? std::string("1\n10\n0") : stiffness) +
                "\nPILE PUSHOVER ANALYSIS DATA\n" +
                (pushover.empty() ? std::string("0\n0\n15\n0.3\n0.001\n2000.0") : pushover) + "\nEND"}},
      55);
}

// The US steel pipe in soft clay with a study block after its load cases.
std::string Pipe_US(const std::string& switch_line, const std::string& block) {
  return test::File_With_Lines(test::Example_Path("steel-pipe-soft-clay.inp"),
                               {{switch_line.rfind("ComputeKmatrix", 0) == 0 ? 17 : 18, switch_line}, {60, block + "\nEND"}});
}

const Lines kStiffnessSolution = {
    "Solution: Give the maximum pile-head deflection and rotation that the steps are",
    "          to reach (one of them may be 0, not both), or switch the study off",
    "          with ComputeKmatrix NO."};

Lines Stiffness_Block(const std::string& unit, const std::string& steps) {
  Lines block = {"Problem:  FOUNDATION STIFFNESS block: the pile-head stiffness study of method 2",
                 "          steps up to a maximum pile-head deflection of 0.0000 " + unit + " and a maximum",
                 "          pile-head rotation of 0.0000 radians.",
                 "          Each of its " + steps + " steps is a fraction of its maximum and moves the pile",
                 "          head by nothing: the study measures no stiffness."};
  block.insert(block.end(), kStiffnessSolution.begin(), kStiffnessSolution.end());
  return block;
}

TEST(StudyStepChecks, AStudyWhoseStepsAllMoveNothingIsInputError93) {
  struct Case {
    const char* what;
    std::string input;
    Lines block;
  };
  const Lines series_solution = {
      "Solution: Give the maximum pile-head deflection that the push-over is to reach,",
      "          other than 0, or switch the push-over off with ComputePushover NO."};
  const Lines list_solution = {
      "Solution: Give the pile-head deflections that the push-over is to reach, one of",
      "          them at least other than 0, or switch the push-over off with",
      "          ComputePushover NO."};
  const auto with = [](Lines problem, const Lines& solution) {
    problem.insert(problem.end(), solution.begin(), solution.end());
    return problem;
  };
  const Case cases[] = {
      {"in SI, method 2 to 0.0 m and 0.0 radians", Studies_SI("2\n10\n0\n0.0\n0.0"), Stiffness_Block("m", "20")},
      {"in US units, method 2 of 3 arithmetic points to 0 in and 0 radians",
       Pipe_US("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.0"), Stiffness_Block("in", "6")},
      {"in SI, the push-over from 0.0 to 0.0 m",
       Studies_SI("", "0\n0\n15\n0.0\n0.0\n2000.0"),
       with({"Problem:  PILE PUSHOVER ANALYSIS DATA block: the push-over's minimum and maximum",
             "          pile-head deflections are 0.0000 m and 0.0000 m: each of its 15",
             "          steps pushes the pile head by nothing, so the push-over measures",
             "          nothing."},
            series_solution)},
      {"in US units, an arithmetic push-over with both heads, from 0 to 0 in",
       Pipe_US("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n10\n0.0\n0.0\n100000.0"),
       with({"Problem:  PILE PUSHOVER ANALYSIS DATA block: the push-over's minimum and maximum",
             "          pile-head deflections are 0.0000 in and 0.0000 in: each of its 20",
             "          steps pushes the pile head by nothing, so the push-over measures",
             "          nothing."},
            series_solution)},
      // A series of one point takes its minimum alone, whatever the maximum.
      {"in SI, a push-over of one point from a minimum of 0 to 0.3 m",
       Studies_SI("", "0\n0\n1\n0.3\n0.0\n2000.0"),
       with({"Problem:  PILE PUSHOVER ANALYSIS DATA block: the push-over of one point pushes",
             "          the pile head to its minimum pile-head deflection alone, 0.0000 m:",
             "          its one step pushes the pile head by nothing, so the push-over",
             "          measures nothing."},
            {"Solution: Give a minimum pile-head deflection other than 0 (a push-over of one",
             "          point takes it), or switch the push-over off with ComputePushover NO."})},
      {"in US units, three user-defined deflections of 0",
       Pipe_US("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.0\n-0.0\n0.0\n100000.0"),
       with({"Problem:  PILE PUSHOVER ANALYSIS DATA block: each of the push-over's 3",
             "          user-defined pile-head deflections is 0.0000 in: every step pushes",
             "          the pile head by nothing, so the push-over measures nothing."},
            list_solution)},
      {"in SI, one user-defined deflection of 0", Studies_SI("", "0\n2\n1\n0.0\n2000.0"),
       with({"Problem:  PILE PUSHOVER ANALYSIS DATA block: the push-over's one user-defined",
             "          pile-head deflection is 0.0000 m: its one step pushes the pile head",
             "          by nothing, so the push-over measures nothing."},
            list_solution)},
  };
  for (const Case& c : cases) test::Expect_Input_Error_93_Block(c.input, c.block, c.what);
}

// A study with one step that moves the pile head measures something, and END lets it run:
// a stiffness study with one maximum of 0 (the other half of its matrix then has no
// value), or tiny or negative maxima; a push-over from 0 to a tiny deflection, one with a
// single 0 among its deflections, or of one point whose minimum is not 0. Codes out of
// range and blocks without points are the errors of the readers and switch checks.
TEST(StudyStepChecks, AStudyWithAStepThatMovesTheHeadPassesEnd) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
  };
  const Case cases[] = {
      {"method 2 with a rotation of 0", Studies_SI("2\n10\n0\n0.1\n0.0"), 0},
      {"method 2 with a deflection of 0, US units", Pipe_US("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.001"), 0},
      {"method 2 to 1E-9 m and 1E-9 radians", Studies_SI("2\n10\n0\n1.0E-9\n1.0E-9"), 0},
      {"method 2 to negative maxima", Studies_SI("2\n10\n1\n-0.1\n-0.01"), 0},
      {"method 0, whose maxima are not typed", Studies_SI("0\n10\n0"), 0},
      {"the push-over from 0 to 1E-9 m", Studies_SI("", "0\n0\n15\n1.0E-9\n0.0\n2000.0"), 0},
      {"the push-over of one point from -0.1 m", Studies_SI("", "0\n1\n1\n0.0\n-0.1\n2000.0"), 0},
      {"a single 0 among the user-defined deflections", Studies_SI("", "0\n2\n3\n0.0\n0.1\n0.2\n2000.0"), 0},
      {"with ComputeKmatrix NO the block is read and not judged",
       Pipe_US("ComputeKmatrix NO", "FOUNDATION STIFFNESS\n2\n10\n0\n0.0\n0.0"), 0},
      {"a count of 0 is the switch's own error", Studies_SI("2\n0\n0\n0.0\n0.0"), 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run;
    EXPECT_EQ(run.Run(c.input).code, c.code);
  }
}

}  // namespace
}  // namespace tarno
