// Whole runs whose input prescribes a pile-head deflection at or beyond MaxDeflectionLimit
// (in either direction): a load case of type 4 or 5 (type 5 with the soil movement at the
// head added to it), the largest step of a pile-head stiffness study of method 2, or a
// step of a study of method 1 or 2 whose deflection, with the soil movement at the head
// added, lies there. The analysis takes such a deflection for a failure, so the case
// could give no result (runtime error 9, "computed deflection", before) and the study no
// stiffness at that step (warning 393): the END line stops them with input error 93
// naming the case, the study or the step, the deflection and the limit. The soil movement
// at the head is the one that the nodes take, read with the profile's depths in the units
// of the analysis (inches, metres), and a profile out of order is named for itself
// before any case reads it. Deflections within the limit run. Both unit systems: the
// steel pipe in soft clay (US), the pipe of the three studies and the pipe in spreading
// ground (SI).

#include "input/prescribed_deflection_checks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "input/input_error_93_runs.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

using Replaced = std::vector<std::pair<int, std::string>>;

// An example with some of its lines replaced (a text may hold several lines).
std::string Example(const std::string& name, const Replaced& replaced, std::size_t keep = 0) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced, keep);
}

// The steel pipe (US) under a limit of 2.0 in, with its cases (lines 58 and 59) or more
// replaced.
std::string Pipe_US(Replaced replaced) {
  replaced.emplace_back(25, "2.0");
  return Example("steel-pipe-soft-clay.inp", replaced);
}

// The SI pipe of the three studies (limit 2.54 m) with its stiffness study of method 2 to
// the given head deflection (lines 56 to 58), its case (line 54) as given or replaced.
std::string Studies_SI(const std::string& max_deflection, const std::string& load_case = "1 1 100.0 0.0 2000.0 1") {
  return Example("pipe-pile-stiffness-pushover-buckling-si.inp",
                 {{54, load_case}, {56, "2"}, {58, "0\n" + max_deflection + "\n0.01"}});
}

// The steel pipe (US) under a limit of 15.0 in (or the one given) with soil movements: its
// LOADING block (lines 56 to 59) replaced by the blocks given, "LOADING ...", then
// "SOIL MOVEMENTS ..." and a FOUNDATION STIFFNESS block (which switches the study on),
// under the option given, "UseSoilMovement ONE" or "ALL".
std::string Pipe_US_Moving(const std::string& option, const std::string& loading, const std::string& movements,
                           const std::string& stiffness = "", const std::string& limit = "15.0") {
  Replaced replaced = {{16, option}, {25, limit}, {56, loading}, {57, movements + stiffness}, {58, "END"}};
  if (!stiffness.empty()) replaced.emplace_back(17, "ComputeKmatrix YES");
  return Example("steel-pipe-soft-clay.inp", replaced, 58);
}

// The pile-head stiffness study of method 2 to 1.0 in and 0.001 radians in two steps of
// each kind, logarithmic, after a load case of a shear of 2,000 lbs.
constexpr const char* kShearCase = "LOADING\n1\n1 1 2000.0 0.0 0.0 1";
constexpr const char* kStudyTo1in = "\nFOUNDATION STIFFNESS\n2\n2\n0\n1.0\n0.001";

// The SI pipe of the three studies (limit 2.54 m) under the soil movements given (in
// millimetres) with "UseSoilMovement ONE", its stiffness study of method 2 to 0.1 m.
std::string Studies_SI_Moving(const std::string& movements) {
  return Example("pipe-pile-stiffness-pushover-buckling-si.inp",
                 {{16, "UseSoilMovement ONE"}, {56, "2"}, {58, "0\n0.1\n0.01\n" + movements}});
}

// The SI pipe in spreading ground (limit 2.54 m) with its first case (line 61) and the
// points of its soil movements (lines 64 to 68) replaced.
std::string Spreading_SI(const std::string& load_case, const std::string& points) {
  return Example("pipe-pile-lateral-spreading-si.inp", {{61, load_case}, {64, points + "\nEND"}}, 64);
}

// The problem's lines and the solution's, which asks for a deflection below the limit.
Lines With_Solution(Lines problem, const std::string& give) {
  problem.push_back("Solution: " + give + " below the limit, or raise");
  problem.push_back("          MaxDeflectionLimit above it.");
  return problem;
}
Lines Case_Block(const Lines& problem) { return With_Solution(problem, "Prescribe a pile-head deflection"); }
Lines Study_Block(const Lines& problem) { return With_Solution(problem, "Give a maximum pile-head deflection"); }

// The error of a profile out of order, named for itself.
const Lines kMovementsOutOfOrderUS = {
    "Problem:  In the SOIL MOVEMENTS data: point 3 of the soil movements lies at a",
    "          depth of 2.000000 ft, above point 2 at 10.000000 ft: the points of a",
    "          table in depth are interpolated from the top down, in the order of",
    "          their depths.",
    "Solution: Give the points in the order of increasing depth below the pile head;",
    "          two points at one depth make a step."};

TEST(PrescribedDeflectionChecks, ADeflectionAtOrBeyondTheLimitIsInputError93) {
  struct Case {
    const char* what;
    std::string input;
    Lines block;
  };
  const Case cases[] = {
      {"type 4, 3.0 in under a limit of 2.0 in",
       Pipe_US({{58, "1 4 3.0 0.0 100000.0 1"}}),
       Case_Block({"Problem:  In the LOADING data: load case 1 (load type 4) prescribes a pile-head",
                   "          deflection of 3.000000 in, at or beyond the limiting pile deflection",
                   "          of 2.000000 in (MaxDeflectionLimit): the analysis takes a pile-head",
                   "          deflection there for a failure, and the case can give no result."})},
      {"type 4 exactly at the limit, the second case",
       Pipe_US({{59, "2 4 2.0 0.0 100000.0 1"}}),
       Case_Block({"Problem:  In the LOADING data: load case 2 (load type 4) prescribes a pile-head",
                   "          deflection of 2.000000 in, at or beyond the limiting pile deflection",
                   "          of 2.000000 in (MaxDeflectionLimit): the analysis takes a pile-head",
                   "          deflection there for a failure, and the case can give no result."})},
      {"type 5 at the limit in the negative direction",
       Pipe_US({{59, "2 5 -2.0 0.0 100000.0 1"}}),
       Case_Block({"Problem:  In the LOADING data: load case 2 (load type 5) prescribes a pile-head",
                   "          deflection of -2.000000 in, at or beyond the limiting pile deflection",
                   "          of 2.000000 in (MaxDeflectionLimit): the analysis takes a pile-head",
                   "          deflection there for a failure, and the case can give no result."})},
      {"in SI, type 4 of 3.0 m under 2.54 m, before the study",
       Studies_SI("2.0", "1 4 3.0 0.0 2000.0 1"),
       Case_Block({"Problem:  In the LOADING data: load case 1 (load type 4) prescribes a pile-head",
                   "          deflection of 3.000000 m, at or beyond the limiting pile deflection of",
                   "          2.540000 m (MaxDeflectionLimit): the analysis takes a pile-head",
                   "          deflection there for a failure, and the case can give no result."})},
      {"in SI, a method-2 stiffness study to 3.0 m under 2.54 m",
       Studies_SI("3.0"),
       Study_Block({"Problem:  In the FOUNDATION STIFFNESS data: the maximum pile-head deflection of",
                    "          the stiffness study (method 2), the deflection of its largest step, is",
                    "          3.000000 m, at or beyond the limiting pile deflection of 2.540000 m",
                    "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                    "          for a failure, and the study can give no stiffness at that step."})},
      {"in SI, a method-2 stiffness study exactly to the limit",
       Studies_SI("2.54"),
       Study_Block({"Problem:  In the FOUNDATION STIFFNESS data: the maximum pile-head deflection of",
                    "          the stiffness study (method 2), the deflection of its largest step, is",
                    "          2.540000 m, at or beyond the limiting pile deflection of 2.540000 m",
                    "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                    "          for a failure, and the study can give no stiffness at that step."})},
      {"a method-2 stiffness study to -2.0 in under 2.0 in",
       Pipe_US({{17, "ComputeKmatrix YES"}, {60, "FOUNDATION STIFFNESS\n2\n10\n1\n-2.0\n0.01\nEND"}}),
       Study_Block({"Problem:  In the FOUNDATION STIFFNESS data: the maximum pile-head deflection of",
                    "          the stiffness study (method 2), the deflection of its largest step, is",
                    "          -2.000000 in, at or beyond the limiting pile deflection of 2.000000 in",
                    "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                    "          for a failure, and the study can give no stiffness at that step."})},
      // A deflection and slope are given relative to the soil, which moves at the head.
      {"type 5 of 1.5 in on soil that moves 0.5 in at the head",
       Pipe_US({{16, "UseSoilMovement ONE"},
                {59, "2 5 1.5 0.0 100000.0 1"},
                {60, "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 20.0 0.0\nEND"}}),
       Case_Block({"Problem:  In the LOADING data: load case 2 (load type 5) prescribes a pile-head",
                   "          deflection of 1.500000 in relative to the soil, which moves 0.500000",
                   "          in at the pile head (SOIL MOVEMENTS): the head deflects 2.000000 in,",
                   "          at or beyond the limiting pile deflection of 2.000000 in",
                   "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                   "          for a failure, and the case can give no result."})},
      {"in SI, type 5 of 2.3 m on the spreading ground's 400 mm, a profile per case",
       Example("pipe-pile-lateral-spreading-si.inp", {{16, "UseSoilMovement ALL"},
                                                      {61, "1 5 2.3 0.0 500.0 1"},
                                                      {69, "2\n1 0.0 0.0\n2 24.0 0.0\nEND"}}),
       Case_Block({"Problem:  In the LOADING data: load case 1 (load type 5) prescribes a pile-head",
                   "          deflection of 2.300000 m relative to the soil, which moves 400.000000",
                   "          mm at the pile head (SOIL MOVEMENTS): the head deflects 2.700000 m, at",
                   "          or beyond the limiting pile deflection of 2.540000 m",
                   "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                   "          for a failure, and the case can give no result."})},
      // A stiffness study prescribes its steps' deflections as type 5 does, relative to the
      // soil: its first step, 0.5 in, takes the head to the limit.
      {"a method-2 stiffness study to 1.0 in on soil that moves 14.5 in at the head, under 15.0 in",
       Pipe_US_Moving("UseSoilMovement ONE", kShearCase, "SOIL MOVEMENTS\n2\n1 0.0 14.5\n2 30.0 0.0", kStudyTo1in),
       {"Problem:  In the FOUNDATION STIFFNESS data: step 1 of the 4 steps of the",
        "          stiffness study (method 2), which deflects the pile head with its",
        "          rotation held at 0, prescribes a pile-head deflection of 0.500000 in",
        "          relative to the soil, which moves 14.500000 in at the pile head (SOIL",
        "          MOVEMENTS): the head deflects 15.000000 in, at or beyond the limiting",
        "          pile deflection of 15.000000 in (MaxDeflectionLimit): the analysis",
        "          takes a pile-head deflection there for a failure, and the study can",
        "          give no stiffness at that step.",
        "Solution: Give a maximum pile-head deflection that keeps the head deflection of",
        "          every step, with the soil movement at the pile head, below the limit,",
        "          or raise MaxDeflectionLimit above it."}},
      {"in SI, a method-2 stiffness study to 0.1 m on soil that moves 2,500 mm, its third step the first beyond",
       Studies_SI_Moving("SOIL MOVEMENTS\n2\n1 0.0 2500.0\n2 10.0 0.0"),
       {"Problem:  In the FOUNDATION STIFFNESS data: step 3 of the 20 steps of the",
        "          stiffness study (method 2), which deflects the pile head with its",
        "          rotation held at 0, prescribes a pile-head deflection of 0.052941 m",
        "          relative to the soil, which moves 2500. mm at the pile head (SOIL",
        "          MOVEMENTS): the head deflects 2.552941 m, at or beyond the limiting",
        "          pile deflection of 2.540000 m (MaxDeflectionLimit): the analysis takes",
        "          a pile-head deflection there for a failure, and the study can give no",
        "          stiffness at that step.",
        "Solution: Give a maximum pile-head deflection that keeps the head deflection of",
        "          every step, with the soil movement at the pile head, below the limit,",
        "          or raise MaxDeflectionLimit above it."}},
      // The rotation steps of methods 1 and 2 hold the deflection at 0 relative to the soil.
      {"the rotation steps of a method-1 study on soil that moves 15.5 in at the head",
       Pipe_US_Moving("UseSoilMovement ONE", kShearCase, "SOIL MOVEMENTS\n2\n1 0.0 15.5\n2 30.0 0.0",
                      "\nFOUNDATION STIFFNESS\n1\n2\n0"),
       {"Problem:  In the FOUNDATION STIFFNESS data: step 3 of the 4 steps of the",
        "          stiffness study (method 1), which rotates the pile head with its",
        "          deflection held at 0, prescribes a pile-head deflection of 0.0000 in",
        "          relative to the soil, which moves 15.500000 in at the pile head (SOIL",
        "          MOVEMENTS): the head deflects 15.500000 in, at or beyond the limiting",
        "          pile deflection of 15.000000 in (MaxDeflectionLimit): the analysis",
        "          takes a pile-head deflection there for a failure, and the study can",
        "          give no stiffness at that step.",
        "Solution: Give a soil movement at the pile head below the limit, or raise",
        "          MaxDeflectionLimit above it."}},
      // A profile out of order is named for itself, whatever case reads it at the head.
      {"soil movements out of order under a case of type 5",
       Pipe_US_Moving("UseSoilMovement ONE", "LOADING\n1\n1 5 1.0 0.0 100000.0 1",
                      "SOIL MOVEMENTS\n3\n1 -5.0 40.0\n2 10.0 0.0\n3 2.0 0.0"),
       kMovementsOutOfOrderUS},
      {"the same soil movements under a case of type 1",
       Pipe_US_Moving("UseSoilMovement ONE", "LOADING\n1\n1 1 2000.0 0.0 100000.0 1",
                      "SOIL MOVEMENTS\n3\n1 -5.0 40.0\n2 10.0 0.0\n3 2.0 0.0"),
       kMovementsOutOfOrderUS},
      {"in SI, soil movements out of order under a case of type 5",
       Spreading_SI("1 5 2.0 0.0 500.0 1", "3\n1 -2.0 1500.0\n2 4.0 0.0\n3 1.0 0.0"),
       {"Problem:  In the SOIL MOVEMENTS data: point 3 of the soil movements lies at a",
        "          depth of 1.000000 m, above point 2 at 4.000000 m: the points of a",
        "          table in depth are interpolated from the top down, in the order of",
        "          their depths.",
        "Solution: Give the points in the order of increasing depth below the pile head;",
        "          two points at one depth make a step."}},
      // Points 5E-6 ft (6E-5 in) apart are a slope in the inches that the nodes read: the
      // head moves with the first point's 20 in, not with the mean of the two.
      {"points 5E-6 ft apart, 20 then 0 in, under a case of type 5 of 1.0 in",
       Pipe_US_Moving("UseSoilMovement ONE", "LOADING\n1\n1 5 1.0 0.0 100000.0 1",
                      "SOIL MOVEMENTS\n3\n1 0.0 20.0\n2 0.000005 0.0\n3 30.0 0.0"),
       Case_Block({"Problem:  In the LOADING data: load case 1 (load type 5) prescribes a pile-head",
                   "          deflection of 1.000000 in relative to the soil, which moves 20.000000",
                   "          in at the pile head (SOIL MOVEMENTS): the head deflects 21.000000 in,",
                   "          at or beyond the limiting pile deflection of 15.000000 in",
                   "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                   "          for a failure, and the case can give no result."})},
      // In SI points closer than 1E-5 m are a step at the head, whose mean moves it.
      {"in SI, points 5E-6 m apart, 0 then 600 mm, under a case of type 5 of 2.3 m",
       Spreading_SI("1 5 2.3 0.0 500.0 1", "3\n1 0.0 0.0\n2 0.000005 600.0\n3 24.0 0.0"),
       Case_Block({"Problem:  In the LOADING data: load case 1 (load type 5) prescribes a pile-head",
                   "          deflection of 2.300000 m relative to the soil, which moves 300.000000",
                   "          mm at the pile head (SOIL MOVEMENTS): the head deflects 2.600000 m, at",
                   "          or beyond the limiting pile deflection of 2.540000 m",
                   "          (MaxDeflectionLimit): the analysis takes a pile-head deflection there",
                   "          for a failure, and the case can give no result."})},
  };
  for (const Case& c : cases) test::Expect_Input_Error_93_Block(c.input, c.block, c.what);
}

// Within the limit the cases and the study run; so does a deflection beyond it in a run of
// the section analysis alone, which analyses no load case. The soil movement at the head
// moves a head of type 5 alone (-2.6 m given, -2.2 m in all), and the steps of a
// stiffness study under "UseSoilMovement ONE" alone. The cases whose soil moves at the
// head run whole: the head deflects as the check judged it, and every step of a study
// gives its stiffness.
TEST(PrescribedDeflectionChecks, DeflectionsThatNoAnalysisTakesAtTheLimitRun) {
  struct Case {
    const char* what;
    std::string input;
    test::RunScope scope = test::RunScope::InputOnly;
    std::string report_line = "";
  };
  constexpr test::RunScope kWhole = test::RunScope::Whole;
  const Case cases[] = {
      {"type 4 just within the limit", Pipe_US({{59, "2 4 1.999 0.0 100000.0 1"}})},
      {"type 5 just within the limit, negative", Pipe_US({{59, "2 5 -1.999 0.0 100000.0 1"}})},
      {"the section analysis alone", Pipe_US({{11, "ComputeEIOnly YES"}, {58, "1 4 3.0 0.0 100000.0 1"}})},
      {"type 4 of 1.5 in on soil that moves 0.5 in at the head, taken as given",
       Pipe_US({{16, "UseSoilMovement ONE"},
                {59, "2 4 1.5 0.0 100000.0 1"},
                {60, "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 20.0 0.0\nEND"}})},
      {"type 5 of 1.5 in on soil that moves from 1 ft down",
       Pipe_US({{16, "UseSoilMovement ONE"},
                {59, "2 5 1.5 0.0 100000.0 1"},
                {60, "SOIL MOVEMENTS\n2\n1 1.0 0.5\n2 20.0 0.0\nEND"}})},
      {"in SI, type 5 of -2.6 m against the soil's 400 mm",
       Example("pipe-pile-lateral-spreading-si.inp", {{61, "1 5 -2.6 0.0 500.0 1"}})},
      {"in SI, a method-2 stiffness study within the limit", Studies_SI("0.3")},
      // Points 5E-6 ft (6E-5 in) apart are a slope in the inches that the nodes read: the
      // head moves with the first point's 0, not with the mean of 9 in, under a limit of 10.
      {"points 5E-6 ft apart, 0 then 18 in, under a case of type 5 of 1.0 in",
       Pipe_US_Moving("UseSoilMovement ONE", "LOADING\n1\n1 5 1.0 0.0 100000.0 1",
                      "SOIL MOVEMENTS\n3\n1 0.0 0.0\n2 0.000005 18.0\n3 30.0 0.0", "", "10.0"),
       kWhole, "Pile-head deflection             =     1.00000000 inches"},
      {"in SI, points 1.2E-5 m apart, 0 then 600 mm, under a case of type 5 of 2.3 m",
       Spreading_SI("1 5 2.3 0.0 500.0 1", "3\n1 0.0 0.0\n2 0.000012 600.0\n3 24.0 0.0"), kWhole,
       "Pile-head deflection             =     2.30000000 meters"},
      {"a method-2 stiffness study whose last step takes the head just within the limit",
       Pipe_US_Moving("UseSoilMovement ONE", kShearCase, "SOIL MOVEMENTS\n2\n1 0.0 14.0\n2 30.0 0.0",
                      "\nFOUNDATION STIFFNESS\n2\n2\n0\n0.999\n0.001"),
       kWhole},
      {"a method-2 stiffness study to 16.0 in against soil that moves -14.5 in",
       Pipe_US_Moving("UseSoilMovement ONE", kShearCase, "SOIL MOVEMENTS\n2\n1 0.0 -14.5\n2 30.0 0.0",
                      "\nFOUNDATION STIFFNESS\n2\n2\n0\n16.0\n0.001"),
       kWhole},
      {"a stiffness study under profiles per case, which carries none",
       Pipe_US_Moving("UseSoilMovement ALL", kShearCase, "SOIL MOVEMENTS\n2\n1 0.0 14.5\n2 30.0 0.0", kStudyTo1in),
       kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(c.scope);
    const test::RunResult r = run.Run(c.input);
    EXPECT_EQ(r.code, 0);
    if (!c.report_line.empty()) {
      EXPECT_TRUE(test::Holds_Block(r.report, {c.report_line}));
    }
  }
}

}  // namespace
}  // namespace tarno
