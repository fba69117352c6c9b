// Whole runs of the push-over and buckling studies on nonlinear piles, which take their
// bending stiffness at their own thrusts: a pipe's buckling trials within its moment
// capacity at each trial's thrust and below the thrust at which the same pile fails as a
// load case, push-over results that do not follow a load case's thrust, a push-over
// thrust beyond the axial capacity, a pipe beside a section of input bending curves (above
// it or below), whose load cases read the pipe at their own thrusts and whose trials are
// those load cases bit for bit, LRFD combinations that keep their curves, and the thrusts
// of a bending-properties-only LRFD run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/buckling_trials.h"
#include "model/case_results.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Plot_Reals;
using test::Plot_Records;
using test::Plot_Tag;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

std::string Example(const std::string& name) {
  return test::Read_File(std::filesystem::path(TARNO_EXAMPLES_DIR) / name);
}

// The text with its first `from` replaced; the test fails when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text with the block inserted before its closing END line.
std::string With_Block(std::string text, const std::string& block) {
  const std::size_t end = text.rfind("\nEND");
  EXPECT_NE(end, std::string::npos);
  if (end != std::string::npos) text.insert(end + 1, block);
  return text;
}

RunResult Run_Whole(const std::string& input) { return EngineRun(RunScope::Whole).Run(input); }

// The plot records without the section pass's curves and the given study's records.
Lines Records_Without(const Lines& plot, const std::vector<std::string>& tags) {
  Lines kept;
  for (const std::string& r : plot)
    if (std::find(tags.begin(), tags.end(), Plot_Tag(r)) == tags.end()) kept.push_back(r);
  return kept;
}

// The report lines from the first that starts with `first` to the next that starts with
// `last`, both included.
Lines Report_Part(const Lines& report, const std::string& first, const std::string& last) {
  auto from = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
  EXPECT_NE(from, report.end()) << first;
  if (from == report.end()) return {};
  auto to = std::find_if(from + 1, report.end(), [&](const std::string& l) { return l.rfind(last, 0) == 0; });
  EXPECT_NE(to, report.end()) << first << " ... " << last;
  return Lines(from, to == report.end() ? to : to + 1);
}

// The pile-head deflection and the largest moment of a step at its axial thrust (pounds or
// kN), as the run keeps them.
struct HeadResponse {
  double thrust = 0, deflection = 0, moment = 0;
};

// The trials that the last run recorded.
std::vector<HeadResponse> Recorded_Trials() {
  const BucklingTrial& bt = g_BucklingTrials;
  std::vector<HeadResponse> trials;
  for (int32_t t = 1; t <= bt.i_Buckling_Num_Trials; ++t)
    trials.push_back({bt.rd_Buckling_Axial_Thrust(t), bt.rd_Buckling_Head_Deflection(t), bt.rd_Buckling_Max_Moment(t)});
  return trials;
}

// The input of a pile without its buckling trials, with one load case of the trials' head
// loading at each of the thrusts given (pounds or kN), in their order.
using AsLoadCases = std::function<std::string(const std::vector<double>& thrusts)>;

// The thrust as an input field that reads back as the same double.
std::string Exact_Field(double v) {
  char field[32];
  std::snprintf(field, sizeof field, "%.17g", v);
  return field;
}

// Every recorded trial of a buckling run is the same pile as a load case of the trials'
// head loading at the trial's thrust: the cases end normally with the head deflection and
// the largest moment of their trials, bit for bit. Where the trials ended before their
// last at a trial that did not converge, the load case at that thrust fails too (it
// does not converge, passes the deflection limit or buckles: runtime error 9, 10 or 12).
void Expect_Trials_Match_Load_Cases(const std::vector<HeadResponse>& trials, const AsLoadCases& as_load_cases,
                                    double ended_at = 0) {
  ASSERT_FALSE(trials.empty());
  std::vector<double> thrusts;
  for (const HeadResponse& t : trials) thrusts.push_back(t.thrust);
  const RunResult cases = EngineRun(RunScope::Whole).Run(as_load_cases(thrusts));
  ASSERT_EQ(cases.code, 0);
  const CaseSummary& summary = g_CaseSummary;
  for (std::size_t t = 0; t < trials.size(); ++t) {
    const int32_t c = static_cast<int32_t>(t + 1);
    EXPECT_EQ(summary.rd_Case_Head_Deflection(c), trials[t].deflection) << "deflection at " << trials[t].thrust;
    EXPECT_EQ(summary.rd_Case_Max_Moment(c), trials[t].moment) << "moment at " << trials[t].thrust;
  }
  if (ended_at == 0) return;
  const int32_t failed = EngineRun(RunScope::Whole).Run(as_load_cases({ended_at})).code;
  EXPECT_TRUE(failed == 209 || failed == 210 || failed == 212) << failed << " at " << ended_at;
}

// The steel pipe in soft clay with its two load cases and a buckling study of ten trials
// under a 20 kip shear up to 2000 kips, which the squash load of 1329 kips lowers.
std::string Pipe_With_Buckling() {
  std::string text = Replaced(Example("steel-pipe-soft-clay.inp"), "ComputePileBuckling NO", "ComputePileBuckling YES");
  return With_Block(text, "PILE BUCKLING ANALYSIS DATA\n0\n10\n20000.0\n0.0\n0.0\n0.0\n2000000.0\n");
}

// The buckling capacity of the pipe lies above 0 and below the thrust (pounds) at which
// the same pile as a load case fails: no convergence, or the deflection limit.
void Expect_Capacity_Below_Failing_Load_Case(const RunResult& run, const std::string& thrust) {
  const Lines capacity_record = Plot_Records(run.plot, "Line 17a");
  ASSERT_EQ(capacity_record.size(), 1u);
  const double buckling = test::Plot_Reals(capacity_record[0].substr(5), 1)[0];
  EXPECT_GT(buckling, 0.0);
  EXPECT_LT(buckling, std::stod(thrust));
  const std::string as_load_case = Replaced(Example("steel-pipe-soft-clay.inp"),
                                            "2\n1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n",
                                            "1\n1 1 20000.0 0.0 " + thrust + " 1\n");
  const int32_t failed = Run_Whole(as_load_case).code;
  EXPECT_TRUE(failed == 209 || failed == 210) << failed;
}

TEST(StudyThrustRuns, PipeBucklingTrialsStayWithinTheMomentCapacityAtTheirOwnThrusts) {
  const RunResult run = Run_Whole(Pipe_With_Buckling());
  ASSERT_EQ(run.code, -356);  // warning 356: the maximum is lowered to the squash load

  // The nominal moment capacity of every curve, by its thrust in kips.
  std::vector<std::pair<double, double>> capacity;
  for (const std::string& r : Plot_Records(run.plot, "Line 4acd")) {
    const std::vector<double> v = Plot_Reals(r, 3);
    capacity.emplace_back(v[1], v[2]);
  }
  const Lines trials = Plot_Records(run.plot, "Line 18:");
  ASSERT_GE(trials.size(), 3u);
  for (const std::string& r : trials) {
    const std::vector<double> v = Plot_Reals(r, 3);
    const auto own = std::find_if(capacity.begin(), capacity.end(),
                                  [&](const auto& c) { return std::fabs(c.first * 1000 - v[0]) <= 1e-6 * v[0] + 1e-9; });
    ASSERT_NE(own, capacity.end()) << "no curve at the trial's thrust " << v[0];
    EXPECT_LE(std::fabs(v[2]), own->second * 1000) << "trial at " << v[0] << " lbs";
  }
  // The trial at the squash load itself has no curve and is not made.
  EXPECT_LT(Plot_Reals(trials.back(), 1)[0], 1328894.0);

  // The same pile as a load case fails to converge at 1100 kips: the capacity lies below.
  Expect_Capacity_Below_Failing_Load_Case(run, "1100000.0");

  // The count line counts the load cases' thrust; the line under it the trials' own.
  const auto count = std::find(run.report.begin(), run.report.end(),
                               "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 1");
  ASSERT_LT(count + 2, run.report.end());
  EXPECT_EQ(count[1], "Number of Axial Thrust Force Values Added for Push-over and Buckling Analyses = 9");
  EXPECT_EQ(count[2], "");
}

// The input with its LOADING block replaced by n free-head cases of the shear given and
// distinct thrusts first, first + step, ...
std::string With_Load_Cases(const std::string& input, int32_t n, const std::string& shear, double first, double step) {
  const std::size_t at = input.find("LOADING\n");
  EXPECT_NE(at, std::string::npos);
  const std::size_t count = input.find('\n', at) + 1;
  std::size_t end = input.find('\n', count) + 1;  // the first case's line
  for (int32_t c = std::stoi(input.substr(count)); c > 0; --c) end = input.find('\n', end) + 1;
  std::string cases = "LOADING\n" + std::to_string(n) + "\n";
  char thrust[32];
  for (int32_t c = 1; c <= n; ++c) {
    std::snprintf(thrust, sizeof thrust, "%.1f", first + step * (c - 1));
    cases += std::to_string(c) + " 1 " + shear + " 0.0 " + thrust + " 1\n";
  }
  return input.substr(0, at) + cases + input.substr(end);
}

// The nominal moment capacity (kip-in) at a thrust (kips) of section 1's curves, by
// their plot records: that of the curve at the thrust, or interpolated between the two
// around it.
double Capacity_At(const Lines& plot, double kips) {
  std::vector<std::pair<double, double>> curves;
  for (const std::string& r : Plot_Records(plot, "Line 4acd")) {
    if (r.find("Section 1,") == std::string::npos) continue;
    const std::vector<double> v = Plot_Reals(r, 3);
    curves.emplace_back(v[1], v[2]);
  }
  std::sort(curves.begin(), curves.end());
  for (std::size_t k = 0; k + 1 < curves.size(); ++k) {
    const auto [t1, m1] = curves[k];
    const auto [t2, m2] = curves[k + 1];
    if (t1 <= kips && kips <= t2) return m1 + (m2 - m1) * (kips - t1) / (t2 - t1);
  }
  return 0;
}

// However many thrusts the load cases take, the studies keep theirs: with 100 load cases
// at distinct thrusts beside 50 buckling trials, each of the 49 trials within the squash
// load joins the curves, each trial stays within the nominal moment at its own thrust,
// and the capacity stays below the thrust at which the same pile fails as a load case.
TEST(StudyThrustRuns, TheTrialsKeepTheirThrustsBesideAHundredLoadCases) {
  std::string input = Replaced(Example("steel-pipe-soft-clay.inp"), "ComputePileBuckling NO", "ComputePileBuckling YES");
  input = With_Block(With_Load_Cases(input, 100, "20000.0", 1000.5, 1000.0),
                     "PILE BUCKLING ANALYSIS DATA\n0\n50\n20000.0\n0.0\n0.0\n1.0E10\n2000000.0\n");
  const RunResult run = Run_Whole(input);
  ASSERT_EQ(run.code, -356);
  const auto count = std::find(run.report.begin(), run.report.end(),
                               "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 100");
  ASSERT_LT(count + 1, run.report.end());
  EXPECT_EQ(count[1], "Number of Axial Thrust Force Values Added for Push-over and Buckling Analyses = 49");
  EXPECT_EQ(Plot_Records(run.plot, "Line 4acd").size(), 149u);

  const Lines trials = Plot_Records(run.plot, "Line 18:");
  ASSERT_GE(trials.size(), 10u);
  for (const std::string& r : trials) {
    const std::vector<double> v = Plot_Reals(r, 3);
    const double capacity = Capacity_At(run.plot, v[0] / 1000);
    ASSERT_GT(capacity, 0) << "no curves around the trial's thrust " << v[0];
    EXPECT_LE(std::fabs(v[2]), capacity * 1000 * (1 + 1e-6)) << "trial at " << v[0] << " lbs";
  }
  Expect_Capacity_Below_Failing_Load_Case(run, "1040000.0");
}

// The pipe of fixtures/fixed_head_pipe_buckling_si.inp: fifty buckling trials of a fixed
// head (fixity 1, or 2 with a rotational restraint of 1e6 kN-m/rad) under a 100 kN
// shear, rising to the squash load of 15300.7 kN, beside one load case or beside 100 load
// cases of the trials' head loading at distinct thrusts from 0 to 10679 kN.
std::string Fixed_Head_Pipe(int32_t fixity, int32_t load_cases = 1) {
  std::string text = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/engine/fixtures/fixed_head_pipe_buckling_si.inp");
  if (fixity == 2) text = Replaced(text, "PILE BUCKLING ANALYSIS DATA\n1\n", "PILE BUCKLING ANALYSIS DATA\n2\n");
  if (load_cases == 1) return text;
  std::string cases = "LOADING\n" + std::to_string(load_cases) + "\n";
  char row[96];
  for (int32_t c = 1; c <= load_cases; ++c) {
    std::snprintf(row, sizeof row, "%d %d 100.0 %s %.3f 1\n", c, fixity + 1, fixity == 2 ? "1000000.0" : "0.0",
                  10679.0 * (c - 1) / (load_cases - 1));
    cases += row;
  }
  return Replaced(text, "LOADING\n1\n1 1 100.0 0.0 2000.0 1\n", cases);
}

// The same pile as load cases of the trials' head loading at the thrusts (kN), without
// the trials.
std::string Fixed_Head_Pipe_As_Load_Cases(int32_t fixity, const std::vector<double>& thrusts) {
  std::string text = Replaced(Fixed_Head_Pipe(fixity), "ComputePileBuckling YES", "ComputePileBuckling NO");
  text.erase(text.find("PILE BUCKLING ANALYSIS DATA"), text.rfind("END") - text.find("PILE BUCKLING ANALYSIS DATA"));
  std::string cases = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
  for (std::size_t c = 0; c < thrusts.size(); ++c)
    cases += std::to_string(c + 1) + " " + std::to_string(fixity + 1) + " 100.0 " + (fixity == 2 ? "1000000.0" : "0.0") +
             " " + Exact_Field(thrusts[c]) + " 1\n";
  return Replaced(text, "LOADING\n1\n1 1 100.0 0.0 2000.0 1\n", cases);
}

// Every trial starts from a pile at rest and reads the curve of its own thrust, so it
// is the load case of its head loading at its thrust: the trials end at the first thrust
// at which that load case fails, and the capacity is the last thrust recorded. Once the
// trials started from the previous trial's deflected head and ended at 11554 kN, where
// the load case converges.
TEST(StudyThrustRuns, TheFixedHeadTrialsEndWhereTheSamePileFailsAsALoadCase) {
  for (const int32_t fixity : {1, 2}) {
    SCOPED_TRACE(fixity);
    const RunResult run = Run_Whole(Fixed_Head_Pipe(fixity));
    ASSERT_EQ(run.code, -356);
    const std::vector<HeadResponse> trials = Recorded_Trials();
    ASSERT_GE(trials.size(), 3u);
    ASSERT_LT(trials.size(), 49u);  // the trials end before the squash load
    const std::string ended = "The trials ended at trial " + std::to_string(trials.size() + 1) + " of 50, at an axial thrust of ";
    EXPECT_TRUE(std::any_of(run.report.begin(), run.report.end(),
                            [&](const std::string& line) { return line.rfind(ended, 0) == 0; }));
    const Lines capacity = Plot_Records(run.plot, "Line 17a");
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_EQ(Plot_Reals(capacity[0].substr(5), 1)[0], Plot_Reals(Plot_Records(run.plot, "Line 18:").back(), 1)[0]);
    const double step = trials[1].thrust;
    Expect_Trials_Match_Load_Cases(
        trials, [&](const std::vector<double>& thrusts) { return Fixed_Head_Pipe_As_Load_Cases(fixity, thrusts); },
        step * static_cast<double>(trials.size()));
  }
}

// The trials read their curves at their own thrusts, whatever thrusts the load cases
// take: beside 100 load cases the trials, their fit and the capacity are those beside one.
TEST(StudyThrustRuns, TheBucklingCapacityDoesNotDependOnTheLoadCasesThrusts) {
  const RunResult one = Run_Whole(Fixed_Head_Pipe(1));
  const RunResult hundred = Run_Whole(Fixed_Head_Pipe(1, 100));
  ASSERT_EQ(one.code, -356);
  ASSERT_EQ(hundred.code, -356);
  EXPECT_EQ(Plot_Records(hundred.plot, "Line 18:"), Plot_Records(one.plot, "Line 18:"));
  EXPECT_EQ(Plot_Records(hundred.plot, "Line 17a"), Plot_Records(one.plot, "Line 17a"));
}

// A push-over thrust beyond the pipe's axial capacity of 15300.7 kN is checked however
// many thrusts the load cases take.
TEST(StudyThrustRuns, APushoverThrustBeyondTheCapacityStopsBesideAHundredLoadCases) {
  const std::string example =
      Replaced(Example("pipe-pile-stiffness-pushover-buckling-si.inp"), "0.3\n0.001\n2000.0\n", "0.3\n0.001\n20000.0\n");
  for (const int32_t n : {99, 100}) {
    SCOPED_TRACE(n);
    const RunResult run = Run_Whole(With_Load_Cases(example, n, "100.0", 10.5, 10.0));
    EXPECT_EQ(run.code, 224);
    EXPECT_NE(std::find(run.report.begin(), run.report.end(), "Problem:  The axial thrust load of the push-over analysis"),
              run.report.end());
  }
}

// The example's push-over and twenty buckling trials beside its one load case's thrust.
TEST(StudyThrustRuns, TheCountLinesTellTheLoadCasesThrustsFromTheStudies) {
  const RunResult run = Run_Whole(Example("pipe-pile-stiffness-pushover-buckling-si.inp"));
  ASSERT_LE(run.code, 0);
  const auto count = std::find(run.report.begin(), run.report.end(),
                               "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 1");
  ASSERT_LT(count + 1, run.report.end());
  EXPECT_EQ(count[1], "Number of Axial Thrust Force Values Added for Push-over and Buckling Analyses = 20");
}

// A load case between two listed thrusts takes every bending value of the node at its
// own thrust, the initial stiffness that the massive-rock criterion reads included: a
// third case of a higher thrust, which puts case 2 between two curves, leaves case 2's
// results as they are.
TEST(StudyThrustRuns, ALoadCaseDoesNotMoveWithAnotherCasesThrust) {
  const std::string example = Example("shaft-massive-rock-hoek-brown.inp");
  const std::string two = "LOADING\n2\n1 1 250000.0 0.0 0.0 1\n2 1 250000.0 0.0 494204.15 1\n";
  const std::string three = "LOADING\n3\n1 1 250000.0 0.0 0.0 1\n2 1 250000.0 0.0 494204.15 1\n3 1 250000.0 0.0 988408.3 1\n";
  const std::string loading = "LOADING\n2\n1 1 250000.0 0.0 300000.0 1\n2 2 350000.0 0.0 300000.0 1\n";
  const RunResult a = Run_Whole(Replaced(example, loading, two));
  const RunResult b = Run_Whole(Replaced(example, loading, three));
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  const auto summary = [](const Lines& report) {
    const auto at = std::find(report.begin(), report.end(), "Output Summary for Load Case No. 2:");
    EXPECT_LT(at + 10, report.end());
    return at + 10 < report.end() ? Lines(at, at + 10) : Lines{};
  };
  const Lines case_2 = summary(a.report);
  ASSERT_EQ(case_2.size(), 10u);
  EXPECT_EQ(case_2[2], "Pile-head deflection             =     0.56926859 inches");
  EXPECT_EQ(summary(b.report), case_2);
}

TEST(StudyThrustRuns, ATrialBeyondAWeakerLowerSectionsRangeEndsTheTrials) {
  // The lower half of the pile has half the wall and a squash load of 671.5 kips: the
  // trials at 738 kips and above have no curve there, and the first of them is not made.
  const std::string two_sections = Replaced(
      Pipe_With_Buckling(), "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n",
      "SECTIONS\n2\n1\n4\n30.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n2\n4\n30.0\n0.0\n24.0\n0.25\n36000.0\n"
      "29000000.0\n");
  const RunResult run = Run_Whole(two_sections);
  ASSERT_EQ(run.code, -356);
  const Lines trials = Plot_Records(run.plot, "Line 18:");
  ASSERT_EQ(trials.size(), 5u);
  EXPECT_NEAR(Plot_Reals(trials.back(), 1)[0], 4 * 1328894.0 / 9, 1.0);
  EXPECT_EQ(std::count(run.report.begin(), run.report.end(),
                       "This buckling trial thrust lies outside the axial capacities of the section:"),
            4);
}

// The pipe over a section of one input bending curve at the load case's 100 kips of
// fixtures/pipe_over_input_curves_us.inp, with its nine buckling trials 166110 lbs apart
// at the fixity given.
std::string Pipe_Over_Input_Curves(int32_t fixity) {
  const std::string text =
      test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/engine/fixtures/pipe_over_input_curves_us.inp");
  return Replaced(text, "PILE BUCKLING ANALYSIS DATA\n0\n", "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(fixity) + "\n");
}

// The same pile without the trials.
std::string Pipe_Over_Input_Curves_Without_Trials() {
  std::string text = Replaced(Pipe_Over_Input_Curves(0), "ComputePileBuckling YES", "ComputePileBuckling NO");
  const std::size_t block = text.find("PILE BUCKLING ANALYSIS DATA");
  return text.erase(block, text.rfind("END") - block);
}

// The same pile without the trials, as load cases of the trials' head loading at the
// thrusts given (pounds); the input section keeps its one curve at 100 kips.
std::string Pipe_Over_Input_Curves_As_Load_Cases(int32_t fixity, const std::vector<double>& thrusts) {
  std::string cases = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
  for (std::size_t c = 0; c < thrusts.size(); ++c)
    cases += std::to_string(c + 1) + " " + std::to_string(fixity + 1) + " 20000.0 0.0 " + Exact_Field(thrusts[c]) + " 1\n";
  return Replaced(Pipe_Over_Input_Curves_Without_Trials(), "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n", cases);
}

// A section of input bending curves beside the pipe keeps its one curve, but the pipe
// takes a curve at every trial's thrust: each trial is the load case of its head loading
// at its thrust, the trials end at the first thrust at which that load case fails, and
// the capacity lies below it. Once every trial read the pipe's curve at the load case's
// 100 kips, and all nine converged up to 99.999 % of the squash load.
TEST(StudyThrustRuns, APipeOverInputCurvesBucklesWhereItsLoadCasesFail) {
  for (const int32_t fixity : {0, 1}) {
    SCOPED_TRACE(fixity);
    const RunResult run = Run_Whole(Pipe_Over_Input_Curves(fixity));
    ASSERT_EQ(run.code, 0);
    const Lines count = Plot_Records(run.plot, "Line 3a");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].substr(0, 5), "   10");  // the load case's thrust and the nine trials'
    const std::vector<HeadResponse> trials = Recorded_Trials();
    ASSERT_GE(trials.size(), 3u);
    ASSERT_LT(trials.size(), 9u);
    const std::string ended = "The trials ended at trial " + std::to_string(trials.size() + 1) + " of 9, at an axial thrust of ";
    EXPECT_TRUE(std::any_of(run.report.begin(), run.report.end(),
                            [&](const std::string& line) { return line.rfind(ended, 0) == 0; }));
    const double failing = 166110.0 * static_cast<double>(trials.size());
    const Lines capacity = Plot_Records(run.plot, "Line 17a");
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_LT(Plot_Reals(capacity[0].substr(5), 1)[0], failing);
    Expect_Trials_Match_Load_Cases(
        trials, [&](const std::vector<double>& thrusts) { return Pipe_Over_Input_Curves_As_Load_Cases(fixity, thrusts); },
        failing);
  }
}

// fixtures/input_curves_over_pipe_us.inp: pile section 1 of one input bending curve at
// 100 kips over a pipe of squash load 671.515 kips, two load cases of 20 kips at 300 kips
// (free and fixed head) and nine buckling trials up to 664 kips.
std::string Input_Curves_Over_Pipe() {
  return test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/engine/fixtures/input_curves_over_pipe_us.inp");
}

constexpr const char* kInputCurveAt100Kips = "1\n100000.0\n3\n";
constexpr const char* kInputCurveSection = "1\n13\n20.0\n0.0\n24.0\n1\n100000.0\n3\n1000000.0\n7.39E10\n8000000.0\n"
                                           "6.0E10\n10000000.0\n1.0E10\n";
constexpr const char* kPipeSection = "2\n4\n40.0\n0.0\n24.0\n0.25\n36000.0\n29000000.0\n";

// The fixture without its trials, its two load cases at the thrust given (pounds), the
// input curve at the thrust given, and the pipe above the input curves where asked.
std::string Input_Curves_Over_Pipe_Cases(const std::string& thrust, const std::string& curve_thrust = "100000.0",
                                         bool pipe_first = false) {
  std::string text = Replaced(Input_Curves_Over_Pipe(), "ComputePileBuckling YES", "ComputePileBuckling NO");
  text.erase(text.find("PILE BUCKLING ANALYSIS DATA"), text.rfind("END") - text.find("PILE BUCKLING ANALYSIS DATA"));
  text = Replaced(text, "2 2 20000.0 0.0 300000.0 1\n", "2 2 20000.0 0.0 " + thrust + " 1\n");
  text = Replaced(text, "1 1 20000.0 0.0 300000.0 1\n", "1 1 20000.0 0.0 " + thrust + " 1\n");
  text = Replaced(text, kInputCurveAt100Kips, "1\n" + curve_thrust + "\n3\n");
  if (!pipe_first) return text;
  std::string curves = Replaced(kInputCurveSection, "1\n13\n20.0\n", "2\n13\n20.0\n");
  curves = Replaced(curves, kInputCurveAt100Kips, "1\n" + curve_thrust + "\n3\n");
  const std::string pipe = Replaced(kPipeSection, "2\n4\n40.0\n", "1\n4\n40.0\n");
  const std::string sections = Replaced(std::string(kInputCurveSection), kInputCurveAt100Kips, "1\n" + curve_thrust + "\n3\n") + kPipeSection;
  return Replaced(text, sections, pipe + curves);
}

// The same as an LRFD run of one combination, 1.25 times the dead load's thrust (pounds)
// under a 20 kip shear.
std::string Input_Curves_Over_Pipe_Lrfd(const std::string& dead_thrust) {
  std::string text = Replaced(Input_Curves_Over_Pipe_Cases("300000.0"), "UseLRFD NO", "UseLRFD YES");
  return Replaced(text, "LOADING\n2\n1 1 20000.0 0.0 300000.0 1\n2 2 20000.0 0.0 300000.0 1\n",
                  "LRFD LOADS\n1\n1 1 20000.0 0.0 " + dead_thrust +
                      " 0\nLRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n");
}

// The load cases read the pipe below pile section 1 of input curves at their own thrust,
// with its axial range checked, as they would were the input curves given at that thrust
// or below the pipe; the input curves keep their own thrust wherever the section stands.
// Once the cases read the pipe on the input curve's 100 kips: at 1500 kips, 2.23 times
// its squash load, they ended normally (2.17883 and 0.23788 in).
TEST(StudyThrustRuns, LoadCasesReadTheSectionsBesideInputCurvesAtTheirOwnThrust) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::vector<std::string> lines;  // report lines, in order
  };
  const std::string thrust = "          Axial thrust load                  =        1500.000 kips    ";
  const std::string capacity = "          Nominal axial compressive capacity =         671.515 kips    ";
  const std::vector<Case> cases = {
      {"at 300 kips", Input_Curves_Over_Pipe_Cases("300000.0"), 0,
       {"Pile-head deflection             =     0.91697983 inches", "Pile-head deflection             =     0.21429443 inches"}},
      // Once 0.98897093 in: the pipe yields on its curve at 480 kips, less on 100 kips'.
      {"at 480 kips", Input_Curves_Over_Pipe_Cases("480000.0"), 0,
       {"Pile-head deflection             =     0.98930939 inches", "Pile-head deflection             =     0.21747722 inches"}},
      {"at 1500 kips", Input_Curves_Over_Pipe_Cases("1500000.0"), 224,
       {"Problem:  The axial thrust load for load cases 1 and 2",
        "          exceeds the axial structural capacity in compression.", thrust, capacity}},
      {"at 1500 kips, the curve there", Input_Curves_Over_Pipe_Cases("1500000.0", "1500000.0"), 224, {thrust, capacity}},
      {"at 1500 kips, the pipe first", Input_Curves_Over_Pipe_Cases("1500000.0", "100000.0", true), 224,
       {thrust, capacity}},
      {"at -700 kips", Input_Curves_Over_Pipe_Cases("-700000.0"), 225,
       {"Problem:  The axial thrust load for load cases 1 and 2",
        "          exceeds the axial structural capacity in tension.",
        "          Axial thrust load              =        -700.000 kips    "}},
      {"LRFD at 1.25 x 1000 kips", Input_Curves_Over_Pipe_Lrfd("1000000.0"), 226,
       {"Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression capacity.",
        "          Factored axial thrust loading      =        1250.000 kips    "}},
      {"LRFD at 1.25 x -600 kips", Input_Curves_Over_Pipe_Lrfd("-600000.0"), 227,
       {"Problem:  The axial thrust load for LRFD load case no. 1 exceeds the nominal axial tension capacity.",
        "          Factored axial thrust load     =        -750.000 kips    "}},
      {"LRFD at 1.25 x 300 kips", Input_Curves_Over_Pipe_Lrfd("300000.0"), 0, {"All LRFD load combinations have passed for all pile sections."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = Run_Whole(c.input);
    EXPECT_EQ(run.code, c.code);
    auto at = run.report.begin();
    for (const std::string& line : c.lines) {
      at = std::find(at, run.report.end(), line);
      ASSERT_NE(at, run.report.end()) << line;
    }
  }

  // Within the pipe's range a case reads the same as with the input curve at the case's
  // thrust, which is every thrust of one curve, and as below the pipe.
  const auto heads = [](const std::string& input) {
    EXPECT_EQ(Run_Whole(input).code, 0);
    const CaseSummary& s = g_CaseSummary;
    return std::vector<double>{s.rd_Case_Head_Deflection(1), s.rd_Case_Max_Moment(1), s.rd_Case_Head_Deflection(2),
                               s.rd_Case_Max_Moment(2)};
  };
  for (const auto& [t, pipe_first] : std::vector<std::pair<std::string, bool>>{
           {"300000.0", false}, {"480000.0", false}, {"300000.0", true}, {"400000.0", true}}) {
    SCOPED_TRACE(t + (pipe_first ? ", the pipe first" : ""));
    EXPECT_EQ(heads(Input_Curves_Over_Pipe_Cases(t, "100000.0", pipe_first)), heads(Input_Curves_Over_Pipe_Cases(t, t, pipe_first)));
  }
}

// Each trial of the pile is its load case at the trial's thrust, bit for bit, whichever
// curve the input section gives; once the load cases read the pipe at the input curve's
// thrust and the trial at 498 kips deflected 0.99961 in where its load case took 0.99694.
TEST(StudyThrustRuns, TrialsBesideInputCurvesOfPileSection1AreTheirLoadCases) {
  for (const int32_t fixity : {0, 1}) {
    SCOPED_TRACE(fixity);
    const std::string input =
        Replaced(Input_Curves_Over_Pipe(), "PILE BUCKLING ANALYSIS DATA\n0\n", "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(fixity) + "\n");
    const RunResult run = Run_Whole(input);
    ASSERT_EQ(run.code, 0);
    const std::vector<HeadResponse> trials = Recorded_Trials();
    ASSERT_GE(trials.size(), 5u);
    Expect_Trials_Match_Load_Cases(trials, [&](const std::vector<double>& thrusts) {
      std::string cases = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
      for (std::size_t c = 0; c < thrusts.size(); ++c)
        cases += std::to_string(c + 1) + " " + std::to_string(fixity + 1) + " 20000.0 0.0 " + Exact_Field(thrusts[c]) + " 1\n";
      return Replaced(Input_Curves_Over_Pipe_Cases("300000.0"),
                      "LOADING\n2\n1 1 20000.0 0.0 300000.0 1\n2 2 20000.0 0.0 300000.0 1\n", cases);
    }, trials.size() < 9 ? 83000.0 * static_cast<double>(trials.size()) : 0.0);
  }
}

// Two sections of input bending curves of one pile give their curves at the same
// thrusts, which the pile analysis reads them both between.
TEST(StudyThrustRuns, SectionsOfInputCurvesOfOnePileShareTheirThrusts) {
  std::string curves = Replaced(kInputCurveSection, "1\n13\n20.0\n", "2\n13\n20.0\n");
  const std::string two = Replaced(Input_Curves_Over_Pipe_Cases("300000.0"), kPipeSection, curves);
  EXPECT_EQ(Run_Whole(two).code, 0);
  const RunResult other = Run_Whole(Replaced(two, "2\n13\n20.0\n0.0\n24.0\n1\n100000.0\n", "2\n13\n20.0\n0.0\n24.0\n1\n200000.0\n"));
  EXPECT_EQ(other.code, 193);
  EXPECT_NE(std::find(other.report.begin(), other.report.end(),
                      "Problem:  SECTIONS block, Section 2: the input bending curves are given at 1"),
            other.report.end());
}

// The push-over's thrust of 2.3 times the pipe's squash load is checked on the pipe
// beside the input curves as on the pipe alone.
TEST(StudyThrustRuns, APushoverThrustBeyondThePipesCapacityStopsBesideInputCurves) {
  const std::string text = Replaced(Pipe_Over_Input_Curves_Without_Trials(), "ComputePushover NO", "ComputePushover YES");
  const RunResult run = Run_Whole(With_Block(text, "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n1.0\n0.1\n3.0E6\n"));
  EXPECT_EQ(run.code, 224);
  const auto problem =
      std::find(run.report.begin(), run.report.end(), "Problem:  The axial thrust load of the push-over analysis");
  ASSERT_NE(problem, run.report.end());
  EXPECT_EQ(problem[2], "          Push-over axial thrust load        =        3000.000 kips    ");
  EXPECT_EQ(problem[3], "          Nominal axial compressive capacity =        1328.894 kips    ");
}

// A shaft of plain concrete has a tensile capacity of 0. A thrust of 0 lies within its
// axial range, as it does for a load case: the push-over at 0 runs and the buckling trials
// start at 0. The maximum compression, lowered to the squash load, leaves the last trial
// at that load and outside the range, whatever the rounding of the trials' thrusts.
TEST(StudyThrustRuns, AShaftWithoutTensileStrengthTakesTheStudiesThrustOfZero) {
  const RunResult run = Run_Whole(
      test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/engine/fixtures/plain_concrete_shaft_studies_si.inp"));
  ASSERT_EQ(run.code, -356);  // warning 356: the maximum is lowered to the squash load
  EXPECT_NE(std::find(run.report.begin(), run.report.end(), "Axial thrust force for pushover analysis               =       0.0000 kN"),
            run.report.end());
  EXPECT_EQ(Plot_Records(run.plot, "Line 17:").size(), 5u);
  const Lines trials = Plot_Records(run.plot, "Line 18:");
  ASSERT_EQ(trials.size(), 9u);
  EXPECT_EQ(Plot_Reals(trials[0], 2)[0], 0.0);
  EXPECT_GT(Plot_Reals(trials[0], 2)[1], 0.0);
  const auto ended = std::find(run.report.begin(), run.report.end(),
                               "The trials ended at trial 10 of 10, at an axial thrust of 992.335927 kN:");
  ASSERT_LT(ended + 1, run.report.end());
  EXPECT_EQ(ended[1], "it was not made: the thrust lies outside the axial range of pile section 1.");
}

TEST(StudyThrustRuns, TheLoadCasesKeepTheirResults) {
  const RunResult without = Run_Whole(Example("steel-pipe-soft-clay.inp"));
  const RunResult with = Run_Whole(Pipe_With_Buckling());
  ASSERT_EQ(without.code, 0);
  ASSERT_EQ(with.code, -356);
  const std::vector<std::string> studies = {"Line 3a", "Line 4acd", "Line 5acd", "Line 17a", "Line 18"};
  EXPECT_EQ(Records_Without(with.plot, studies), Records_Without(without.plot, studies));
  EXPECT_EQ(Report_Part(with.report, "Output Summary for Load Case No. 1:", "Output Summary for Load Case No. 2:"),
            Report_Part(without.report, "Output Summary for Load Case No. 1:", "Output Summary for Load Case No. 2:"));
}

// The nonlinear shaft with one load case at the thrust given and a free-head push-over
// of eight steps to 0.08 m at a thrust of its own.
std::string Shaft_With_Pushover(const std::string& load_case_thrust, const std::string& pushover_thrust) {
  std::string text = Replaced(Example("rc-shaft-nonlinear-ei-si.inp"), "ComputePushover NO", "ComputePushover YES");
  return Replaced(text, "LOADING\n2\n1 1 700.0 400.0 1000.0 1\n2 1 250.0 0.0 1000.0 1\n",
                  "LOADING\n1\n1 1 250.0 0.0 " + load_case_thrust + " 1\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n8\n0.08\n0.01\n" +
                      pushover_thrust + "\n");
}

TEST(StudyThrustRuns, PushoverResultsDoNotFollowALoadCasesThrust) {
  const RunResult a = Run_Whole(Shaft_With_Pushover("1000.0", "0.0"));
  const RunResult b = Run_Whole(Shaft_With_Pushover("10000.0", "0.0"));
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  const Lines steps = Plot_Records(a.plot, "Line 17");
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps, Plot_Records(b.plot, "Line 17"));
  EXPECT_EQ(Plot_Records(a.plot, "Line 16"), Plot_Records(b.plot, "Line 16"));
}

TEST(StudyThrustRuns, APushoverThrustBeyondTheAxialCapacityStopsAtTheSectionPass) {
  const RunResult run = Run_Whole(Shaft_With_Pushover("1000.0", "1.0E6"));
  EXPECT_EQ(run.code, 224);
  const auto problem =
      std::find(run.report.begin(), run.report.end(), "Problem:  The axial thrust load of the push-over analysis");
  ASSERT_NE(problem, run.report.end());
  EXPECT_EQ(problem[1], "          exceeds the axial structural capacity in compression.");
  EXPECT_EQ(problem[2].substr(0, 46), "          Push-over axial thrust load        =");
  EXPECT_EQ(problem[3].substr(0, 46), "          Nominal axial compressive capacity =");
  for (auto line = problem - 2; line != problem + 4; ++line) EXPECT_LE(line->size(), 80u) << *line;

  // In an LRFD run the thrust is the push-over's own, not a factored load.
  const std::string lrfd = With_Block(Replaced(Example("lrfd-drilled-shaft.inp"), "ComputePushover NO", "ComputePushover YES"),
                                      "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n1.0\n0.1\n1.0E9\n");
  const RunResult factored = Run_Whole(lrfd);
  EXPECT_EQ(factored.code, 226);
  const auto loading =
      std::find(factored.report.begin(), factored.report.end(), "Problem:  The axial thrust loading of the push-over analysis");
  ASSERT_NE(loading, factored.report.end());
  EXPECT_EQ(loading[1], "          exceeds the nominal axial compression capacity.");
  EXPECT_EQ(loading[2].substr(0, 46), "          Push-over axial thrust loading     =");
}

TEST(StudyThrustRuns, LrfdCombinationsKeepTheirCurvesBesideAPushoverThrust) {
  const std::string lrfd = Example("lrfd-drilled-shaft.inp");
  const std::string pushover = With_Block(Replaced(lrfd, "ComputePushover NO", "ComputePushover YES"),
                                          "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n1.0\n0.1\n0.0\n");
  const RunResult without = Run_Whole(lrfd);
  const RunResult with = Run_Whole(pushover);
  ASSERT_EQ(without.code, 0);
  ASSERT_EQ(with.code, 0);
  ASSERT_EQ(Plot_Records(with.plot, "Line 4acd").size(), Plot_Records(without.plot, "Line 4acd").size() + 1);
  const std::string first = "                   Summary of Pile Responses for LRFD Analyses";
  const std::string last = "All LRFD load combinations have passed";
  EXPECT_EQ(Report_Part(with.report, first, last), Report_Part(without.report, first, last));
}

TEST(StudyThrustRuns, ABendingPropertiesOnlyLrfdRunTakesTheAxialThrustLoads) {
  const std::string plain = Example("rc-shaft-section-only.inp");
  const RunResult without = Run_Whole(plain);
  const RunResult with = Run_Whole(Replaced(plain, "UseLRFD NO", "UseLRFD YES"));
  ASSERT_EQ(with.code, 0);
  const Lines expected = {"Number of Axial Thrust Force Values Determined from Input Data = 4"};
  EXPECT_EQ(std::count(with.report.begin(), with.report.end(), expected[0]), 1);
  EXPECT_EQ(std::count(with.report.begin(), with.report.end(),
                       "Axial thrust force values were determined from pile-head loading conditions"),
            1);
  EXPECT_EQ(with.plot, without.plot);
}

}  // namespace
}  // namespace tarno
