// Whole runs of piles beyond their critical axial thrust: a load case or an LRFD
// combination that converges there stops with runtime error 12 before the deflection
// limit is looked at; a buckling trial there ends the trials and is not recorded; a
// push-over step there is runtime error 48; a stiffness step there ends the stiffness
// matrix; a trial of the length study there ends the study. The threshold, through the
// whole run, is the critical thrust of the same discrete pile that the determinant of the
// solver's difference equations gives, at the five head conditions and two lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/difference_system.h"
#include "core/fortran_format.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Plot_Records;
using test::RunScope;
using Lines = std::vector<std::string>;

std::string Fixture(const std::string& name) {
  return test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/analysis/fixtures/" + name);
}

// The text with every occurrence of each `from` replaced.
std::string Edited(std::string text, std::initializer_list<std::pair<std::string, std::string>> edits) {
  for (const auto& [from, to] : edits) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  }
  return text;
}

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// A force as the error blocks write it: the report's field of width 12 without blanks.
std::string Force(double v, const std::string& unit) {
  std::string f = field::Real_Value(v, 12, '.');
  f.erase(0, f.find_first_not_of(' '));
  return f + " " + unit;
}

// The problem and the solution of runtime error 12 for a thrust (its text with its unit)
// and the line that names where the run stopped.
std::pair<std::string, std::string> Error_12(const std::string& thrust, const std::string& stopped) {
  return {"The pile buckles under the axial thrust of " + thrust +
              ": with the bending and soil stiffness that the analysis found, that thrust lies beyond the critical "
              "axial thrust of the pile, and the converged deflections are an unstable equilibrium, not a result. " +
              stopped,
          "Reduce the axial thrust, or find the buckling capacity of the pile with the buckling analysis "
          "(ComputePileBuckling YES)."};
}

// A run stopped by runtime error 12: its one error block, in the report and in the
// message file, within the report's width, and no result of any case.
void Expect_Error_12(const test::RunResult& r, const std::string& thrust, const std::string& stopped) {
  EXPECT_EQ(r.code, 212);
  for (const Lines* file : {&r.report, &r.messages}) {
    const auto blocks = test::Error_Blocks(*file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].front(), "**** Runtime Error No. 12 ****");
    EXPECT_EQ(test::Block_Sentences(blocks[0]), Error_12(thrust, stopped));
    test::Expect_Within_Report_Width(blocks[0]);
  }
  const std::string stop_line = "Tarno ended prematurely due to runtime error number RUN00012";
  EXPECT_EQ(std::count(r.report.begin(), r.report.end(), stop_line), 1);
  EXPECT_TRUE(Plot_Records(r.plot, "Line 13:").empty());
}

// The elastic pile of the threshold runs: EI = 1e10 lb-in2 (E 29e6 psi, I 344.8 in4),
// b = 20 in, in one elastic-subgrade layer of 50 pci over its length (k = Es = 1000 psi),
// 100 increments.
constexpr double kE = 29000000.0;
constexpr double kI = 344.827586207;
constexpr double kEs = 1000.0;
constexpr int32_t kIncrements = 100;

std::string Options_Block(bool lrfd, const std::string& studies = "ComputeKmatrix NO\nComputePushover NO\n") {
  return std::string("OPTIONS\nUnits USCS\nUseLRFD ") + (lrfd ? "YES" : "NO") +
         "\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\n" +
         studies +
         "ComputePileBuckling NO\nNumberPileIncrements\n" + std::to_string(kIncrements) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-9\nPrintPYCurves NO\n"
         "PrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n";
}

std::string Elastic_Pile(double length_ft) {
  return "SECTIONS\n1\n1\n11\n" + Num(length_ft) + "\n2\n" + Num(kE) + "\n20.0\n20.0\n314.159265\n314.159265\n" +
         Num(kI) + "\n" + Num(kI) + "\nPILE BATTER AND SLOPE\n0.0\n0.0\nSOIL LAYERS\n1\n13 0.0 " + Num(length_ft) +
         "\n60.0 50.0\n60.0 50.0\n";
}

const std::string kTitle = "TARNOV8\nTITLE\nelastic pile in elastic subgrade\n\n\n\n\n";

// One load case of the given head type and conditions at the thrust.
// The case's last field 0 asks for the length study, 1 does not.
std::string Elastic_Case(double length_ft, int32_t type, double c1, double c2, double thrust,
                         int32_t length_study_flag = 1,
                         const std::string& studies = "ComputeKmatrix NO\nComputePushover NO\n",
                         const std::string& study_blocks = "") {
  const std::string loading = "1 " + std::to_string(type) + " " + Num(c1) + " " + Num(c2) + " " + Num(thrust) + " " +
                              std::to_string(length_study_flag) + "\n";
  return kTitle + Options_Block(false, studies) + Elastic_Pile(length_ft) + "LOADING\n1\n" + loading + study_blocks +
         "END\n";
}

// The head types' loads: a shear of 100 lbs (types 1 to 3, with a rotational restraint
// of 1e9 in-lb/rad for type 3) or a head deflection of 0.01 in (types 4 and 5).
struct Head {
  int32_t type;
  double c1, c2;
};
const Head kHeads[] = {{1, 100, 0}, {2, 100, 0}, {3, 100, 1e9}, {4, 0.01, 0}, {5, 0.01, 0}};

// The first critical thrust of the elastic pile, from the determinant of its difference
// equations.
double Critical_Thrust(double length_ft, const Head& head) {
  const test::DiscretePile p = test::Uniform_Pile(kIncrements, length_ft * 12, kE * kI, kEs, head.type,
                                                  head.type == 3 ? head.c2 : 0);
  const double start = 0.25 * std::min(std::sqrt(kEs * kE * kI), 9.8696 * kE * kI / (4 * 144 * length_ft * length_ft));
  return test::Critical_Thrusts(p, start, 1)[0];
}

// Through the whole run: a case 0.5 % below the critical thrust of the discrete pile ends
// normally, one 0.5 % above it stops with runtime error 12, at every head condition, on
// a short pile (10 ft, beta L = 1.5) and a long one (40 ft, beta L = 6).
TEST(CriticalThrustRuns, ALoadCaseHalfAPercentBeyondTheCriticalThrustIsRuntimeError12) {
  for (const double length_ft : {10.0, 40.0}) {
    for (const Head& head : kHeads) {
      SCOPED_TRACE(std::to_string(length_ft) + " ft, head type " + std::to_string(head.type));
      const double critical = Critical_Thrust(length_ft, head);
      const double short_of = 0.995 * critical;
      const auto below = EngineRun(RunScope::Whole).Run(Elastic_Case(length_ft, head.type, head.c1, head.c2, short_of));
      EXPECT_EQ(below.code, 0) << below.messages.back();
      EXPECT_EQ(Plot_Records(below.plot, "Line 13:").size(), 1u);
      const double beyond = 1.005 * critical;
      const auto above = EngineRun(RunScope::Whole).Run(Elastic_Case(length_ft, head.type, head.c1, head.c2, beyond));
      Expect_Error_12(above, Force(beyond, "lbs"), "The analysis stopped in load case 1.");
    }
  }
}

// An LRFD combination whose factored thrust lies beyond the critical thrust (the free
// head's, 1.25 times the dead load's thrust) stops with runtime error 12 naming it.
TEST(CriticalThrustRuns, AnLrfdCombinationBeyondTheCriticalThrustIsRuntimeError12NamingIt) {
  const double critical = Critical_Thrust(40, kHeads[0]);
  const auto lrfd = [&](double factored) {
    return kTitle + Options_Block(true) + Elastic_Pile(40) + "LRFD LOADS\n1\n1 1 100.0 0.0 " + Num(factored / 1.25) +
           " 0\nLRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\nEND\n";
  };
  EXPECT_EQ(EngineRun(RunScope::Whole).Run(lrfd(0.99 * critical)).code, 0);
  const double beyond = 1.01 * critical;
  Expect_Error_12(EngineRun(RunScope::Whole).Run(lrfd(beyond)), Force(beyond, "lbs"),
                  "The analysis stopped in LRFD load combination 1, Strength I.");
}

// The reproducers of the converged reversed deflection, and their neighbours: the SI
// pipe's case at 11,000 kN (-0.2135 m under +100 kN before), which fails to converge at
// 6,000 and 7,000 kN and stands at the example's 2,000 kN; the short shaft at 10,000 kips
// (-3.18 in under +150 kips before), which fails from 2,300 kips; the Piedmont pile whose
// soil has no resistance at all (its cone resistances 0), which stands under no soil and
// buckles under any thrust (1.67e12 in before, runtime error 9).
TEST(CriticalThrustRuns, TheLoadCasesThatConvergedOnTheReversedDeflectionStopWithRuntimeError12) {
  const std::string pipe = Fixture("pipe_beyond_critical_thrust_si.inp");
  const std::string shaft = Fixture("shaft_beyond_critical_thrust_us.inp");
  const std::string pipe_case = "1 1 100.0 0.0 11000.0 1";
  const std::string shaft_case = "1 1 150000.0 0.0 10000000.0 1";
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string thrust;  // of runtime error 12
  };
  const Case cases[] = {
      {"the pipe at 11000 kN", pipe, 212, "11000. kN"},
      {"the pipe at 7000 kN", Edited(pipe, {{pipe_case, "1 1 100.0 0.0 7000.0 1"}}), 209, ""},
      {"the pipe at 6000 kN", Edited(pipe, {{pipe_case, "1 1 100.0 0.0 6000.0 1"}}), 209, ""},
      {"the pipe at 2000 kN", Edited(pipe, {{pipe_case, "1 1 100.0 0.0 2000.0 1"}}), 0, ""},
      {"the shaft at 10000 kips", shaft, 212, "10000000. lbs"},
      {"the shaft at 5000 kips", Edited(shaft, {{shaft_case, "1 1 150000.0 0.0 5000000.0 1"}}), 209, ""},
      {"the Piedmont pile that no soil holds",
       Edited(test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/h-pile-piedmont-residual-soil.inp"),
              {{" 1 10.0 0.0 0.0 0.0", " 2 10.0 0.0 0.0 0.0"},
               {" 1 14.0 0.0 0.0 0.0", " 2 14.0 0.0 0.0 0.0"},
               {" 1 30.0 0.0 0.0 0.0", " 2 30.0 0.0 0.0 0.0"}}),
       212, "150000. lbs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun(RunScope::Whole).Run(c.input);
    if (c.code == 212) {
      Expect_Error_12(r, c.thrust, "The analysis stopped in load case 1.");
    } else {
      EXPECT_EQ(r.code, c.code);
    }
    if (c.code == 0) {
      EXPECT_GT(test::Plot_Reals(Plot_Records(r.plot, "Line 13:").at(0), 2)[1], 0);
    }
  }
}

// Two buckling trials to a maximum beyond the critical thrust: the second converged on
// the reversed deflection (-2.8758 in, -0.198 m) and gave the capacity (10,897,810 lbs
// "limited by the maximum compression loading", 5,755 kN). It is left out: one trial is
// recorded, the trials end at the second, and with no trial above zero carried no
// capacity is measured (warning 392).
TEST(CriticalThrustRuns, ABucklingTrialBeyondTheCriticalThrustIsLeftOut) {
  struct Case {
    const char* fixture;
    std::string ended;
  };
  const Case cases[] = {
      {"shaft_buckling_trial_beyond_critical_us.inp",
       "The trials ended at trial 2 of 2, at an axial thrust of 10897810. lbs:"},
      {"liquefied_sand_buckling_trial_beyond_critical_si.inp",
       "The trials ended at trial 2 of 2, at an axial thrust of 5755. kN:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto r = EngineRun(RunScope::Whole).Run(Fixture(c.fixture));
    ASSERT_EQ(r.code, -392) << r.messages.back();
    const Lines ended = {c.ended, "it converged beyond the critical thrust of the pile: the pile buckles",
                         "under that thrust with the bending and soil stiffness that the trial", "found."};
    const auto at = std::find(r.report.begin(), r.report.end(), c.ended);
    ASSERT_NE(at, r.report.end());
    EXPECT_TRUE(std::equal(ended.begin(), ended.end(), at));
    const Lines capacity = Plot_Records(r.plot, "Line 17a:");
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_EQ(capacity[0].substr(0, 5), "    1");
    EXPECT_EQ(test::Plot_Reals(capacity[0].substr(5), 1)[0], 0);  // no estimate
    const Lines trials = Plot_Records(r.plot, "Line 18:");
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_GT(test::Plot_Reals(trials[0], 2)[1], 0);
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                         "Axial Buckling capacity is limited by the maximum compression loading"),
              0);
  }
}

// The studies on the short elastic pile (10 ft), whose critical thrusts are 0.37 (free
// head), 0.89 (shear and slope), 1.21 (deflection and moment) and 1.26 (deflection and
// slope) times sqrt(k EI): a push-over of a free head at a thrust beyond its critical
// one stops with runtime error 48, which says so; a stiffness step with the head held at
// its slope beyond its critical thrust ends the stiffness matrix, its block on the
// report, and the run goes on to end with warning 393; and on the long pile (40 ft) a
// length study whose shorter piles fall below the case's thrust ends at the first of them.
TEST(CriticalThrustRuns, AStudyStepBeyondTheCriticalThrustFailsAsTheStudyFails) {
  const double root_ke = std::sqrt(kEs * kE * kI);
  {
    SCOPED_TRACE("push-over");
    const double thrust = 1.3 * root_ke;
    const auto r = EngineRun(RunScope::Whole).Run(Elastic_Case(
        10, 5, 0.01, 0, 0, 1, "ComputeKmatrix NO\nComputePushover YES\n",
        "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.3\n0.1\n" + Num(thrust) + "\n"));
    EXPECT_EQ(r.code, 248);
    const Lines expected = {
        "**** Runtime Error No. 48 ****",
        "",
        "The push-over step converged at an axial thrust of " + Force(thrust, "lbs") + " beyond",
    };
    for (const Lines* file : {&r.report, &r.messages}) {
      const auto at = std::find(file->begin(), file->end(), expected[0]);
      ASSERT_NE(at, file->end());
      ASSERT_GE(file->end() - at, 10);
      EXPECT_EQ(Lines(at, at + 3), expected);
      const auto step = std::find(at, file->end(), "The push-over step that failed is step 1 of 3: free head, with a");
      ASSERT_NE(step, file->end());
      EXPECT_LT(step - at, 9);
      test::Expect_Within_Report_Width(Lines(at, step + 2));
    }
  }
  {
    SCOPED_TRACE("stiffness matrix");
    const double thrust = 1.0 * root_ke;
    const auto r = EngineRun(RunScope::Whole).Run(
        Elastic_Case(10, 5, 0.01, 0, thrust, 1, "ComputeKmatrix YES\nComputePushover NO\n",
                     "FOUNDATION STIFFNESS\n0\n3\n0\n"));
    EXPECT_EQ(r.code, -393) << r.messages.back();
    EXPECT_TRUE(Plot_Records(r.plot, "Line 14:").empty());
    const auto at = std::find(r.report.begin(), r.report.end(),
                              "A computational error occurred when computing the pile-head stiffness matrix");
    ASSERT_NE(at, r.report.end());
    ASSERT_GE(r.report.end() - at, 12);
    EXPECT_EQ(*(at + 2), "Loading step = 1");
    const auto converged =
        std::find(at, r.report.end(), "The step converged at an axial thrust of " + Force(thrust, "lbs") + " beyond the");
    EXPECT_LT(converged - at, 12);
    test::Expect_Within_Report_Width(Lines(at, at + 12));
  }
  {
    SCOPED_TRACE("length study");
    const double thrust = 0.9 * root_ke;
    const auto study = EngineRun(RunScope::Whole).Run(Elastic_Case(40, 1, 100, 0, thrust, 0));
    ASSERT_EQ(study.code, 0) << study.messages.back();
    const Lines rows = Plot_Records(study.plot, "Line 12:");
    ASSERT_GE(rows.size(), 1u);
    ASSERT_LT(rows.size(), 19u);
    // Every row recorded deflects the head with the shear, and is a pile whose critical
    // thrust lies above the case's; the next shorter pile's lies below it.
    for (const std::string& row : rows) EXPECT_GT(test::Plot_Reals(row, 2)[1], 0);
    const double last_ft = test::Plot_Reals(rows.back(), 1)[0] / 12;
    EXPECT_GT(Critical_Thrust(last_ft, kHeads[0]), thrust);
    EXPECT_LT(Critical_Thrust(last_ft - 2, kHeads[0]), thrust);  // 5 % of 40 ft
  }
}

}  // namespace
}  // namespace tarno
