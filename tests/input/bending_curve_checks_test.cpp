// Whole runs of the composite pile of input bending curves (a section of type 13 with
// curves at 0 and 60 kips of thrust, five points each) whose curves are changed. Curves
// whose thrusts do not rise, a section without a curve and a curve of fewer than two
// points stop at the END line with input error 93 naming the section and the curves; the
// interpolation would otherwise read the wrong curves (a falling pair gave 0.2273 in for
// the 0.3384 in of the rising one) or none (runtime error 8). Both unit systems.

#include "input/bending_curve_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "input/input_error_93_runs.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

const std::string kDelete = "<deleted>";

// The example with some of its lines replaced (a text may hold several lines) or deleted.
std::string Composite_Pile(const std::map<int, std::string>& edits) {
  const Lines lines =
      test::Read_Lines(std::string(TARNO_EXAMPLES_DIR) + "/composite-pile-input-bending-curves.inp");
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto edit = edits.find(static_cast<int>(i + 1));
    if (edit == edits.end()) {
      text += lines[i] + "\n";
    } else if (edit->second != kDelete) {
      text += edit->second + "\n";
    }
  }
  return text;
}

// The lines from..to deleted, with other edits.
std::map<int, std::string> Deleting(int from, int to, std::map<int, std::string> edits = {}) {
  for (int line = from; line <= to; ++line) edits.emplace(line, kDelete);
  return edits;
}

// Lines 36 to 66 hold the section: its count (36), number, type, length, ..., the number
// of curves (42), curve 1's thrust (43) and points (44, then 45-54), curve 2's (55, 56,
// then 57-66). Line 9 holds the units.
TEST(BendingCurveChecks, CurvesThatCannotBeInterpolatedAreInputError93) {
  const Lines order_solution = {"Solution: Give the bending curves in the order of increasing axial thrust, each",
                                "          at a thrust of its own."};
  const Lines points_solution = {"Solution: Give each bending curve two points or more."};
  struct Case {
    const char* what;
    std::map<int, std::string> edits;
    Lines block;
  };
  const Case cases[] = {
      {"curves in falling thrust (60 kips, then 0 with EI about halved)",
       {{43, "60000.0"}, {55, "0.0"}},
       {"Problem:  SECTIONS block, Section 1: bending curve 2 is given for the axial",
        "          thrust 0.0000 lbs, below the thrust of bending curve 1, 60000. lbs:",
        "          the bending stiffness is interpolated between the curves in the order",
        "          of rising thrust.", order_solution[0], order_solution[1]}},
      {"two curves at one thrust",
       {{55, "0.0"}},
       {"Problem:  SECTIONS block, Section 1: bending curve 2 is given for the axial",
        "          thrust 0.0000 lbs, the thrust of bending curve 1, 0.0000 lbs: the",
        "          bending stiffness is interpolated between the curves in the order of",
        "          rising thrust.", order_solution[0], order_solution[1]}},
      {"thrusts apart in their sixth figure only",
       {{43, "60000.1"}, {55, "60000.0"}},
       {"Problem:  SECTIONS block, Section 1: bending curve 2 is given for the axial",
        "          thrust 60000.0 lbs, below the thrust of bending curve 1, 60000.1 lbs:",
        "          the bending stiffness is interpolated between the curves in the order",
        "          of rising thrust.", order_solution[0], order_solution[1]}},
      {"in SI, curves in falling thrust (kN as typed)",
       {{9, "Units SI"}, {41, "406.0"}, {43, "266.9"}, {55, "0.0"}},
       {"Problem:  SECTIONS block, Section 1: bending curve 2 is given for the axial",
        "          thrust 0.0000 kN, below the thrust of bending curve 1, 266.900000 kN:",
        "          the bending stiffness is interpolated between the curves in the order",
        "          of rising thrust.", order_solution[0], order_solution[1]}},
      {"a section of input bending curves with no curve",
       Deleting(43, 66, {{42, "0"}}),
       {"Problem:  SECTIONS block, Section 1: the section of input bending curves has no",
        "          bending curve; its bending stiffness is read from its curves, and it",
        "          needs one at least.",
        "Solution: Give the section one bending curve or more, each of two points at", "          least."}},
      {"a second curve of one point",
       Deleting(59, 66, {{56, "1"}}),
       {"Problem:  SECTIONS block, Section 1: bending curve 2 has 1 point; the bending",
        "          stiffness is interpolated between the points of a curve, which needs",
        "          two at least.", points_solution[0]}},
      {"in SI, a first curve of no point",
       Deleting(45, 54, {{9, "Units SI"}, {41, "406.0"}, {44, "0"}}),
       {"Problem:  SECTIONS block, Section 1: bending curve 1 has 0 points; the bending",
        "          stiffness is interpolated between the points of a curve, which needs",
        "          two at least.", points_solution[0]}},
      {"the second of two sections, in falling thrust",
       {{36, "2"},
        {39, "25.0"},
        {66, "2.6E9\n2\n13\n25.0\n0.0\n16.0\n2\n60000.0\n2\n100000.0\n6.0E9\n500000.0\n5.6E9\n0.0\n2\n100000.0\n"
             "6.2E9\n500000.0\n5.8E9"}},
       {"Problem:  SECTIONS block, Section 2: bending curve 2 is given for the axial",
        "          thrust 0.0000 lbs, below the thrust of bending curve 1, 60000. lbs:",
        "          the bending stiffness is interpolated between the curves in the order",
        "          of rising thrust.", order_solution[0], order_solution[1]}},
  };
  for (const Case& c : cases) {
    test::Expect_Input_Error_93_Block(Composite_Pile(c.edits), c.block, c.what);
  }
}

// Curves in rising thrust, of two points or more, run: the example as given (0.2305 in at
// 60 kips), a curve of two points, and one curve alone.
TEST(BendingCurveChecks, CurvesOfRisingThrustAndTwoPointsRun) {
  struct Case {
    const char* what;
    std::map<int, std::string> edits;
  };
  const Case cases[] = {
      {"the example as given", {}},
      {"a second curve of two points", Deleting(61, 66, {{56, "2"}})},
      {"one curve alone", Deleting(55, 66, {{42, "1"}})},
      {"thrusts apart in their sixth figure only", {{43, "59999.9"}, {55, "60000.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run;
    const test::RunResult r = run.Run(Composite_Pile(c.edits));
    EXPECT_EQ(r.code, 0);
  }
}

}  // namespace
}  // namespace tarno
