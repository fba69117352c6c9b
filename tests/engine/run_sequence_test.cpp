// Whole runs through TarnoRun: an elastic pile in an elastic subgrade against the closed
// forms of a long beam on an elastic foundation, a steel pipe in soft clay against the
// soft clay curve, the iteration's stopping rules and the order of the plot records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunScope;
using test::Plot_Reals;
using test::Plot_Records;
using test::Plot_Tag;
using Lines = std::vector<std::string>;

struct Options {
  int increments = 500;
  int iterations_limit = 100;
  double deflection_limit = 100.0;
  double tolerance = 1.0e-9;
  std::string ei_only = "ComputeEIOnly NO";
};

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

std::string Options_Block(const Options& o) {
  return "OPTIONS\nUnits USCS\nUseLRFD NO\n" + o.ei_only +
         "\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n" +
         std::to_string(o.increments) + "\nIterationsLimit\n" + std::to_string(o.iterations_limit) +
         "\nMaxDeflectionLimit\n" + Num(o.deflection_limit) + "\nConvergenceTolerance\n" +
         Num(o.tolerance) +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";
}

const std::string kTitle = "TARNOV8\nTITLE\nwhole run\n\n\n\n\n";

// A 100 ft elastic circular pile, EI = 1e10 lb-in2, b = 20 in, in one elastic-subgrade
// layer of 50 pci over its whole length: k = Es = 1000 psi, beta L = 15.1 (a long pile).
const std::string kElasticPile =
    "SECTIONS\n1\n1\n11\n100.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.827586207\n"
    "344.827586207\nSOIL LAYERS\n1\n13 0.0 100.0\n60.0 50.0\n60.0 50.0\n";
constexpr double kK = 1000.0;
constexpr double kEI = 1.0e10;
const double kBeta = std::pow(kK / (4 * kEI), 0.25);

// A 60 ft, 24 in x 0.5 in steel pipe in one soft clay layer, c = 500 psf, gamma' = 50 pcf,
// eps50 = 0.02, loaded by a free-head shear of 15 kips.
const std::string kPipeInSoftClay =
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n"
    "LOADING\n1\n1 1 15000.0 0.0 0.0 1\nEND\n";

struct Head {
  double y, m, v;
};

Head Head_Of_Case(const Lines& plot, int c, int nodes) {
  const Lines rows = Plot_Records(plot, "Line 10(");
  const auto v = Plot_Reals(rows.at(static_cast<size_t>((c - 1) * nodes)), 6);
  return {v[1], v[2], v[3]};
}

double Rotation_Of_Case(const Lines& plot, int c) {
  return Plot_Reals(Plot_Records(plot, "Line 13:").at(static_cast<size_t>(c - 1)), 5)[4];
}

double Relative(double value, double exact) { return std::fabs(value / exact - 1.0); }

TEST(RunSequence, ElasticLongPileReproducesTheClosedFormsOfEachHeadCondition) {
  const double b = kBeta, P = 1.0e4, M = 1.0e6, Kr = 1.0e9, yt = 0.5;
  const double m4 = -2 * P * b * b * Kr / (kK + 4 * Kr * b * b * b);
  EngineRun run(RunScope::Whole);
  const auto r = run.Run(kTitle + Options_Block({}) + kElasticPile +
                         "LOADING\n6\n1 1 10000.0 0.0 0.0 1\n2 1 0.0 1000000.0 0.0 1\n3 2 10000.0 0.0 0.0 1\n"
                         "4 3 10000.0 1.0E9 0.0 1\n5 4 0.5 0.0 0.0 1\n6 5 0.5 0.0 0.0 1\nEND\n");
  ASSERT_EQ(r.code, 0) << r.messages.back();
  const int nodes = 501;
  ASSERT_EQ(Plot_Records(r.plot, "Line 10(").size(), 6u * nodes);
  // The finite-difference error at 500 increments is below 0.05 % for every quantity.
  const double tol = 1.0e-3;
  struct Check {
    const char* what;
    double value, exact;
  };
  const Head h1 = Head_Of_Case(r.plot, 1, nodes), h2 = Head_Of_Case(r.plot, 2, nodes), h3 = Head_Of_Case(r.plot, 3, nodes),
             h4 = Head_Of_Case(r.plot, 4, nodes), h5 = Head_Of_Case(r.plot, 5, nodes), h6 = Head_Of_Case(r.plot, 6, nodes);
  const double mmax1 = Plot_Reals(Plot_Records(r.plot, "Line 13:").at(0), 3)[2];
  const Check checks[] = {
      {"free head: y0 = 2 P beta / k", h1.y, 2 * P * b / kK},
      {"free head: S0 = -2 P beta^2 / k", Rotation_Of_Case(r.plot, 1), -2 * P * b * b / kK},
      {"free head: Mmax = 0.32240 P / beta", mmax1, P / b * std::exp(-M_PI / 4) * std::sin(M_PI / 4)},
      {"head moment: y0 = 2 M beta^2 / k", h2.y, 2 * M * b * b / kK},
      {"fixed head: y0 = P beta / k", h3.y, P * b / kK},
      {"fixed head: M0 = -P / (2 beta)", h3.m, -P / (2 * b)},
      {"rotational restraint: M0", h4.m, m4},
      {"rotational restraint: y0", h4.y, 2 * P * b / kK + 2 * m4 * b * b / kK},
      {"given deflection, no moment: V0 = k yt / (2 beta)", h5.v, kK * yt / (2 * b)},
      {"given deflection, no moment: S0 = -beta yt", Rotation_Of_Case(r.plot, 5), -b * yt},
      {"given deflection and zero slope: V0 = k yt / beta", h6.v, kK * yt / b},
      {"given deflection and zero slope: M0 = -k yt / (2 beta^2)", h6.m, -kK * yt / (2 * b * b)},
  };
  for (const Check& c : checks) EXPECT_LT(Relative(c.value, c.exact), tol) << c.what << ": " << c.value << " against " << c.exact;
  EXPECT_DOUBLE_EQ(h5.y, yt);
  EXPECT_DOUBLE_EQ(h6.y, yt);

  // The largest moment of the free-head pile lies at pi / (4 beta) below the head.
  const Lines rows = Plot_Records(r.plot, "Line 10(");
  double depth_of_max = 0, largest = 0;
  for (int k = 0; k < nodes; ++k) {
    const auto v = Plot_Reals(rows[static_cast<size_t>(k)], 3);
    if (std::fabs(v[2]) > largest) largest = std::fabs(v[2]), depth_of_max = v[0];
  }
  EXPECT_NEAR(depth_of_max, M_PI / (4 * b), 2.4);
}

TEST(RunSequence, TheLengthStudyOfAGivenHeadDeflectionShowsThatDeflectionInEveryRow) {
  // The steel pipe in soft clay under a given head deflection, with no head moment (load
  // type 4) and with a fixed head (type 5), each with the length study.
  struct Case {
    const char* load_line;
    const char* heading;
    const char* condition_lines[2];
  };
  const Case cases[] = {
      {"1 4 0.5 0.0 0.0 0", "Boundary Condition Type 4, Deflection and Moment",
       {"Deflection =         0.50000 in", "Moment     =              0. in-lbs"}},
      {"1 5 0.25 0.0 0.0 0", "Boundary Condition Type 5, Deflection and Slope",
       {"Deflection =         0.25000 in", "Slope      =         0.00000"}},
  };
  Options o;
  o.increments = 100;
  o.tolerance = 1.0e-5;
  const std::string pile = kPipeInSoftClay.substr(0, kPipeInSoftClay.find("LOADING"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load_line);
    EngineRun run(RunScope::Whole);
    const auto r = run.Run(kTitle + Options_Block(o) + pile + "LOADING\n1\n" + c.load_line + "\nEND\n");
    ASSERT_EQ(r.code, 0) << r.messages.back();
    const auto title = std::find(r.report.begin(), r.report.end(),
                                 "            Pile-head Deflection vs. Pile Length for Load Case 1");
    ASSERT_NE(title, r.report.end());
    EXPECT_EQ(Lines(title + 3, title + 8), (Lines{c.heading, "", c.condition_lines[0], c.condition_lines[1],
                                                  "Axial Load =              0. lbs"}));
    const auto rule = std::find(title, r.report.end(), "------------  ------------  ------------  ------------");
    ASSERT_NE(rule, r.report.end());
    const std::string given = std::string(c.condition_lines[0]).substr(13);
    int rows = 0;
    for (auto row = rule + 1; row != r.report.end() && !row->empty(); ++row, ++rows)
      EXPECT_EQ(std::stod(row->substr(11, 14)), std::stod(given)) << *row;
    const Lines plotted = Plot_Records(r.plot, "Line 12:");
    EXPECT_EQ(plotted.size(), static_cast<size_t>(rows));
    EXPECT_GE(rows, 2);
    double previous_length = 1e300;
    for (const std::string& record : plotted) {
      const auto v = Plot_Reals(record, 2);
      EXPECT_LT(v[0], previous_length) << record;
      EXPECT_EQ(v[1], std::stod(given)) << record;
      previous_length = v[0];
    }
  }
}

TEST(RunSequence, ALinearPileIteratesToTheSixthIterationBeforeItConverges) {
  EngineRun run(RunScope::Whole);
  const auto r = run.Run(kTitle + Options_Block({}) + kElasticPile + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n");
  ASSERT_EQ(r.code, 0);
  Lines trace;
  for (const std::string& line : r.messages)
    if (line.rfind("Iteration ", 0) == 0) trace.push_back(line.substr(0, 16));
  EXPECT_EQ(trace, (Lines{"Iteration 1,    ", "Iteration 2,    ", "Iteration 3,    ", "Iteration 4,    ",
                          "Iteration 5,    ", "Iteration 6,    "}));
}

// The soft clay curve of a uniform layer at depth x (in) and deflection y (in), in lb/in.
double Soft_Clay_p(double x, double y) {
  const double b = 24, c = 500.0 / 144, gamma = 50.0 / 1728, eps50 = 0.02, J = 0.5;
  const double pu = std::min((3 + gamma * x / c + J * x / b) * c * b, 9 * c * b);
  const double y50 = 2.5 * eps50 * b;
  const double ratio = std::fabs(y) / y50;
  return ratio >= 8 ? pu : 0.5 * pu * std::cbrt(ratio);
}

TEST(RunSequence, SoftClayPileConvergesOnTheSoftClayCurve) {
  EngineRun run(RunScope::Whole);
  Options o;
  o.increments = 100;
  o.tolerance = 1.0e-7;
  const auto r = run.Run(kTitle + Options_Block(o) + kPipeInSoftClay);
  ASSERT_EQ(r.code, 0) << r.messages.back();

  // The section pass, then the trace lines of the case, numbered from 1 without a gap,
  // then the convergence line.
  const auto section = std::find(r.messages.begin(), r.messages.end(), "Reading of input data completed");
  ASSERT_NE(section, r.messages.end());
  const auto pass = std::find(section, r.messages.end(), "Starting computation of nonlinear bending stiffness for section 1");
  ASSERT_GT(r.messages.end() - pass, 1);
  EXPECT_EQ(pass[1], "");
  const auto done = std::find(pass, r.messages.end(), "Completed computation of nonlinear bending stiffness for section 1");
  ASSERT_NE(done, r.messages.end());
  EXPECT_EQ(Lines(done + 1, done + 5), (Lines{"", "Starting computations of layering depth corrections", "",
                                               "Computing lateral response of pile for load number 1"}));
  const auto start = done + 4;
  int k = 0;
  auto line = start + 1;
  for (; line != r.messages.end() && line->rfind("Iteration ", 0) == 0; ++line) {
    ++k;
    EXPECT_EQ(line->substr(0, line->find(',')), "Iteration " + std::to_string(k));
    EXPECT_NE(line->find("Y(top) ="), std::string::npos);
  }
  EXPECT_GT(k, 6);
  ASSERT_NE(line, r.messages.end());
  EXPECT_EQ(*line, "");
  EXPECT_EQ(*(line + 1), "The convergence criteria have been met for load case 1");
  EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), "This analysis ended normally "), r.messages.end());

  // Every node's soil reaction is the curve's resistance at the node's deflection,
  // opposing it.
  int checked = 0;
  for (const std::string& row : Plot_Records(r.plot, "Line 10(")) {
    const auto v = Plot_Reals(row, 5);
    const double x = v[0], y = v[1], p = v[4];
    if (std::fabs(y) < 1e-3) continue;  // the small-deflection rule of the curve's start
    const double expected = -std::copysign(Soft_Clay_p(x, y), y);
    EXPECT_NEAR(p, expected, 1e-4 * std::fabs(expected) + 1e-6) << "depth " << x << " y " << y;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST(RunSequence, HeadDeflectionBeyondTheLimitAfterTenIterationsIsRuntimeError9) {
  EngineRun run(RunScope::Whole);
  Options o;
  o.increments = 100;
  o.deflection_limit = 0.05;
  const auto r = run.Run(kTitle + Options_Block(o) + kPipeInSoftClay);
  EXPECT_EQ(r.code, 209);
  int iterations = 0;
  for (const std::string& line : r.messages) iterations += line.rfind("Iteration ", 0) == 0;
  EXPECT_EQ(iterations, 11);
  const auto block = std::find(r.report.begin(), r.report.end(), "**** Runtime Error No. 9 ****");
  ASSERT_NE(block, r.report.end());
  ASSERT_GT(r.report.end() - block, 9);
  EXPECT_EQ(block[1], "");
  EXPECT_EQ(block[2], "An error in the analysis was detected by the program. ");
  EXPECT_EQ(block[4], "Problem:  The computed deflection is larger than the specified excess deflection limit.");
  EXPECT_EQ(block[7], "          The specified excess deflection limit is      5.0000E-02 in ");
  EXPECT_EQ(block[8], "          This error may be due to overloading the pile or bad input data.");
}

// examples/steel-pipe-soft-clay.inp deflects its head 0.78456053 in under load case 1:
// under a limit of 0.78456 in, which the field of four decimals prints as that
// deflection, the block gives both in the digits that tell them apart.
TEST(RunSequence, ADeflectionAndALimitThatPrintAlikeAreGivenInTheDigitsThatTellThemApart) {
  EngineRun run(RunScope::Whole);
  const auto r = run.Run(test::File_With_Lines(test::Example_Path("steel-pipe-soft-clay.inp"), {{25, "0.78456"}}));
  EXPECT_EQ(r.code, 209);
  const Lines values = {"          The computed deflection of the pile head is   7.84561E-01 in ",
                        "          The specified excess deflection limit is      7.84560E-01 in "};
  EXPECT_TRUE(test::Holds_Block(r.messages, values));
  EXPECT_TRUE(test::Holds_Block(r.report, values));
}

TEST(RunSequence, NoConvergenceWithinTheLimitIsRuntimeError10WithTheLastIterationsInTheReport) {
  EngineRun run(RunScope::Whole);
  Options o;
  o.increments = 100;
  o.iterations_limit = 30;
  o.tolerance = 1.0e-10;  // the smallest tolerance the options admit
  const auto r = run.Run(kTitle + Options_Block(o) + kPipeInSoftClay);
  EXPECT_EQ(r.code, 210);
  const auto head = std::find(r.report.begin(), r.report.end(), "Analysis Case 1 has failed to converge within 30 iterations.");
  ASSERT_NE(head, r.report.end());
  EXPECT_EQ(head[2], "The following lines are a few of the results from the last five iterations.");
  Lines copies;
  for (auto line = head; line != r.report.end(); ++line)
    if (line->rfind("Iteration ", 0) == 0) copies.push_back(line->substr(0, 24));
  EXPECT_EQ(copies, (Lines{"Iteration 26,    Y(top) ", "Iteration 27,    Y(top) ", "Iteration 28,    Y(top) ",
                           "Iteration 29,    Y(top) ", "Iteration 30,    Y(top) "}));
  EXPECT_TRUE(Plot_Records(r.plot, "Line 6").empty());
}

// An iteration whose change no longer falls (the rock socket under a tension of 1,800 kN,
// whose change settles between about 4E-07 and 2E-06 m against a tolerance of 2.54E-07 m,
// at 200 iterations and at 1,000) says that it cycles, that more iterations will not
// help, and what may; a raised tolerance above the changes it names converges. One whose
// change still falls (the pipe in soft clay at 30 iterations) keeps the estimate.
TEST(RunSequence, AnIterationThatCyclesAboveTheToleranceSaysMoreIterationsWillNotHelp) {
  const auto socket = [](const std::string& iterations, const std::string& tolerance) {
    return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/rock-socket-weak-rock-si.inp",
                                 {{23, iterations}, {27, tolerance}, {69, "1 1 600.0 100.0 -1800.0 1"}});
  };
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines lines;  // the lines after "convergence performance for the last analysis. " and an empty line
  };
  Options o;
  o.increments = 100;
  o.iterations_limit = 30;
  o.tolerance = 1.0e-10;
  const std::vector<Case> cases = {
      {"200 iterations", socket("200", "2.54E-7"), 210,
       {"The largest change in nodal deflections has not fallen below its smallest",
        "value of 4.2604E-07 m, reached at iteration 65, in the 135 iterations since,",
        "where it ranged from 5.0026E-07 m to 2.0559E-06 m: the iteration cycles above",
        "the convergence tolerance, and more iterations will not give a solution.", "",
        "A solution may be obtained by raising the convergence tolerance above",
        "2.0559E-06 m, the largest of those changes, which lies below the recommended",
        "upper limit of 0.00000254 meters, or by changing the number of pile increments",
        "(NumberPileIncrements).", ""}},
      {"1,000 iterations", socket("1000", "2.54E-7"), 210,
       {"The largest change in nodal deflections has not fallen below its smallest",
        "value of 4.0960E-07 m, reached at iteration 210, in the 790 iterations since,",
        "where it ranged from 4.2852E-07 m to 2.0507E-06 m: the iteration cycles above",
        "the convergence tolerance, and more iterations will not give a solution.", "",
        "A solution may be obtained by raising the convergence tolerance above",
        "2.0507E-06 m, the largest of those changes, which lies below the recommended",
        "upper limit of 0.00000254 meters, or by changing the number of pile increments",
        "(NumberPileIncrements).", ""}},
      {"the tolerance raised above those changes", socket("200", "2.1E-6"), 0, {}},
      {"a change that still falls", kTitle + Options_Block(o) + kPipeInSoftClay, 210,
       {"The estimated number of iterations needed to obtain a solution for the current convergence "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun(RunScope::Whole).Run(c.input);
    EXPECT_EQ(r.code, c.code);
    for (const Lines* file : {&r.report, &r.messages}) {
      const auto at = std::find(file->begin(), file->end(), "convergence performance for the last analysis. ");
      if (c.lines.empty()) {
        EXPECT_EQ(at, file->end());
        continue;
      }
      ASSERT_NE(at, file->end());
      ASSERT_GE(file->end() - at, static_cast<std::ptrdiff_t>(c.lines.size()) + 2);
      EXPECT_EQ(Lines(at + 2, at + 2 + static_cast<std::ptrdiff_t>(c.lines.size())), c.lines);
      EXPECT_EQ(std::find_if(at, file->end(),
                             [](const std::string& l) { return l.find("cycles") != std::string::npos; }) != file->end(),
                c.lines.size() > 1);
    }
  }
}

// Every load case starts from a pile at rest, the fictitious node above the head
// included: the second case of the steel pipe in soft clay (a fixed head) gives the same
// node results and head line after the first case (a free head) as alone, where its first
// bending-stiffness update once read the head curvature that the first case left.
TEST(RunSequence, ALoadCaseGivesTheSameResultsAloneAndAfterAnotherCase) {
  const std::string example =
      test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/steel-pipe-soft-clay.inp");
  const std::string two_cases = "LOADING\n2\n1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n";
  const std::size_t at = example.find(two_cases);
  ASSERT_NE(at, std::string::npos);
  std::string alone = example;
  alone.replace(at, two_cases.size(), "LOADING\n1\n1 2 20000.0 0.0 100000.0 1\n");
  const auto both = EngineRun(RunScope::Whole).Run(example);
  const auto second = EngineRun(RunScope::Whole).Run(alone);
  ASSERT_EQ(both.code, 0);
  ASSERT_EQ(second.code, 0);
  const Lines nodes_alone = Plot_Records(second.plot, "Line 10(");
  const Lines nodes_both = Plot_Records(both.plot, "Line 10(");
  ASSERT_EQ(nodes_both.size(), 2 * nodes_alone.size());
  EXPECT_EQ(Lines(nodes_both.begin() + static_cast<std::ptrdiff_t>(nodes_alone.size()), nodes_both.end()),
            nodes_alone);
  EXPECT_EQ(Plot_Records(both.plot, "Line 13:").at(1), Plot_Records(second.plot, "Line 13:").at(0));
}

// Runtime errors 9 and 10 say in which load case or LRFD combination (its number and name)
// they stopped the run, in lines of the engine's width, in the report and in the message
// file: the second case of the steel pipe in soft clay, whose first case converges (in 28
// iterations at a tolerance of 1e-6 in), and combination 2 of the LRFD shaft ("Strength
// III", or a name too long for one line; for the iterations limit a load factor of 2.0 on
// its second load group), whose first combination converges.
TEST(RunSequence, RuntimeErrors9And10NameTheLoadCaseOrTheLrfdCombination) {
  const auto example = [](const std::string& name, std::initializer_list<std::pair<std::string, std::string>> edits) {
    std::string text = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/" + name);
    for (const auto& [from, to] : edits) {
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
  };
  const std::string swapped = "1 2 20000.0 0.0 100000.0 1\n2 1 20000.0 0.0 100000.0 1\n";
  const std::string cases_in_order = "1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n";
  const std::string long_name =
      "Strength III, wind on the structure at its design speed with the load factors of the owner's own rules";
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines stopped;  // the lines that name the case, as the block holds them
  };
  const Case cases[] = {
      {"the deflection limit in load case 2",
       example("steel-pipe-soft-clay.inp", {{cases_in_order, swapped}, {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.5"}}),
       209, {"          The analysis stopped in load case 2."}},
      {"the iterations limit in load case 2",
       example("steel-pipe-soft-clay.inp", {{cases_in_order, swapped},
                                            {"IterationsLimit\n100", "IterationsLimit\n30"},
                                            {"ConvergenceTolerance\n1.0E-5", "ConvergenceTolerance\n1.0E-6"}}),
       210, {"The analysis stopped in load case 2."}},
      {"the deflection limit in LRFD combination 2",
       example("lrfd-drilled-shaft.inp", {{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.15"}}), 209,
       {"          The analysis stopped in LRFD load combination 2, Strength III."}},
      {"the iterations limit in LRFD combination 2",
       example("lrfd-drilled-shaft.inp", {{"IterationsLimit\n200", "IterationsLimit\n30"},
                                          {"ConvergenceTolerance\n1.0E-5", "ConvergenceTolerance\n1.0E-9"},
                                          {"2 1.25 0 0 0 1.4 ", "2 1.25 0 0 0 2.0 "}}),
       210,
       {"The analysis stopped in LRFD load combination 2, Strength III."}},
      {"the deflection limit in LRFD combination 2 of a long name",
       example("lrfd-drilled-shaft.inp",
               {{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.15"}, {"Strength III\n", long_name + "\n"}}),
       209,
       {"          The analysis stopped in LRFD load combination 2, Strength III, wind on",
        "          the structure at its design speed with the load factors of the owner's",
        "          own rules."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code);
    const std::string headline = c.code == 209 ? "**** Runtime Error No. 9 ****" : "  ****  Runtime Error No. 10  ****  ";
    for (const Lines* file : {&r.report, &r.messages}) {
      const auto block = std::find(file->begin(), file->end(), headline);
      ASSERT_NE(block, file->end());
      const auto first = std::find(block, file->end(), c.stopped[0]);
      ASSERT_NE(first, file->end());
      ASSERT_GE(static_cast<std::size_t>(file->end() - first), c.stopped.size());
      const Lines stopped(first, first + static_cast<std::ptrdiff_t>(c.stopped.size()));
      EXPECT_EQ(stopped, c.stopped);
      test::Expect_Within_Report_Width(stopped, c.what);
      EXPECT_EQ(std::count(block, file->end(), c.stopped[0]), 1);
    }
  }
}

// A load case or an LRFD combination whose iteration converges with the head deflection at
// or beyond MaxDeflectionLimit stops the run with runtime error 9 naming it, as one that
// has not converged does: a head deflection beyond the limit in the negative direction,
// and the LRFD shaft's first combination (6 iterations to 0.083 in). A given head
// deflection at or beyond the limit is refused at END (input error 93, see
// prescribed_deflection_checks_test.cpp); one just within it runs. The length study still
// drops its trials beyond the limit and the run ends normally: the pile's 10 ft trial
// (0.349 in against 0.3 in) is left out.
TEST(RunSequence, ACaseThatConvergesAtOrBeyondTheDeflectionLimitIsRuntimeError9NamingIt) {
  const auto example = [](const std::string& name, std::initializer_list<std::pair<std::string, std::string>> edits) {
    std::string text = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/" + name);
    for (const auto& [from, to] : edits) {
      std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    }
    return text;
  };
  const auto elastic_pile = [](double limit, const std::string& loading) {
    Options o;
    o.increments = 100;
    o.deflection_limit = limit;
    return kTitle + Options_Block(o) + kElasticPile + "LOADING\n" + loading + "END\n";
  };
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string stopped;     // the line of the error block that names the case
    std::string deflection;  // its head deflection line
    std::size_t results;      // cases whose results were written (a record "Line 11" each)
    std::size_t length_rows;  // rows of the length study, where it runs
  };
  const Case cases[] = {
      {"a given head deflection within the limit", elastic_pile(2.001, "2\n1 4 1.0 0.0 0.0 1\n2 4 2.0 0.0 0.0 1\n"), 0,
       "", "", 2, 0},
      {"a negative head deflection beyond the limit", elastic_pile(2.0, "1\n1 1 -100000.0 0.0 0.0 1\n"), 209,
       "          The analysis stopped in load case 1.",
       "          The computed deflection of the pile head is  -2.5006E+00 in ", 0, 0},
      {"LRFD combination 1 beyond the limit",
       example("lrfd-drilled-shaft.inp", {{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.08"}}), 209,
       "          The analysis stopped in LRFD load combination 1, Strength I.",
       "          The computed deflection of the pile head is   8.3155E-02 in ", 0, 0},
      {"a length study whose shortest trial passes the limit", elastic_pile(0.3, "1\n1 1 10000.0 0.0 0.0 0\n"), 0, "",
       "", 1, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun(RunScope::Whole).Run(c.input);
    EXPECT_EQ(r.code, c.code) << r.messages.back();
    if (r.code != c.code) continue;
    EXPECT_EQ(Plot_Records(r.plot, "Line 12:").size(), c.length_rows);
    EXPECT_EQ(Plot_Records(r.plot, "Line 11").size(), c.results);
    for (const Lines* file : {&r.report, &r.messages}) {
      const auto block = std::find(file->begin(), file->end(), "**** Runtime Error No. 9 ****");
      if (c.code == 0) {
        EXPECT_EQ(block, file->end());
        EXPECT_EQ(std::count(file->begin(), file->end(), "This analysis ended normally "), 1);
        continue;
      }
      ASSERT_NE(block, file->end());
      EXPECT_NE(std::find(block, file->end(), c.deflection), file->end());
      EXPECT_EQ(std::count(block, file->end(), c.stopped), 1);
      EXPECT_EQ(std::count(file->begin(), file->end(), "The analysis ended due to runtime error No. 9."), 1);
    }
  }
}

// The tags of the plot records in file order, each run of one tag counted once.
Lines Tag_Sequence(const Lines& plot) {
  Lines tags;
  for (const std::string& record : plot) {
    const std::string tag = Plot_Tag(record);
    if (tags.empty() || tags.back() != tag) tags.push_back(tag);
  }
  return tags;
}

TEST(RunSequence, PlotRecordsFollowTheRunOrder) {
  EngineRun run(RunScope::Whole);
  Options o;
  o.increments = 100;
  const auto full = run.Run(kTitle + Options_Block(o) + kElasticPile + "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 2 10000.0 0.0 0.0 1\nEND\n");
  ASSERT_EQ(full.code, 0);
  EXPECT_EQ(Tag_Sequence(full.plot), (Lines{"Line 1", "Line 2", "Line 3e", "Line 4e", "Line 5e", "Line 6", "Line 9",
                                            "Line 10", "Line 11", "Line 10", "Line 11", "Line 13", "Line 16",
                                            "Line 18"}));
  EXPECT_EQ(full.plot.front().substr(0, 15), "    3    1    0");
  EXPECT_EQ(Plot_Records(full.plot, "Line 13:").size(), 2u);
  EXPECT_EQ(full.plot.back().substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");

  // A section-only run writes the run's head records and the sections' curves, nothing else.
  o.ei_only = "ComputeEIOnly YES";
  EngineRun section_only(RunScope::Whole);
  const std::string thrusts = "AXIAL THRUST LOADS\n1\n1 0.0\n";
  const auto eio = section_only.Run(kTitle + Options_Block(o) + kPipeInSoftClay.substr(0, kPipeInSoftClay.size() - 4) +
                                    thrusts + "END\n");
  ASSERT_EQ(eio.code, 0) << eio.messages.back();
  EXPECT_EQ(Tag_Sequence(eio.plot), (Lines{"Line 1", "Line 2", "Line 3d", "Line 4acd", "Line 5acd"}));
}

TEST(RunSequence, ClosingAnalysesOfAnElasticPileFollowTheLoadCasesInTheirOrder) {
  Options o;
  o.increments = 100;
  std::string options = Options_Block(o);
  for (const char* name : {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}) {
    const std::string off = std::string(name) + " NO";
    options.replace(options.find(off), off.size(), std::string(name) + " YES");
  }
  const double root_k_ei = std::sqrt(kK * kEI);
  EngineRun run(RunScope::Whole);
  const auto r = run.Run(kTitle + options + kElasticPile +
                         "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
                         "FOUNDATION STIFFNESS\n0\n5\n0\n"
                         "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n1.0\n0.1\n0.0\n"
                         "PILE BUCKLING ANALYSIS DATA\n0\n11\n1000.0\n0.0\n0.0\n0.0\n" +
                         Num(0.8 * root_k_ei) + "\nEND\n");
  ASSERT_EQ(r.code, 0) << r.messages.back();
  EXPECT_EQ(Tag_Sequence(r.plot),
            (Lines{"Line 1", "Line 2", "Line 3e", "Line 4e", "Line 5e", "Line 6", "Line 9", "Line 10", "Line 11",
                   "Line 13", "Line 14", "Line 15", "Line 16", "Line 17", "Line 17a", "Line 18"}));

  // With linear soil every load level gives the stiffness of the long pile, k / beta
  // (1 % is twice the discretisation error at 100 increments).
  const Lines stiffness = Plot_Records(r.plot, "Line 14");
  ASSERT_EQ(stiffness.size(), 1u);
  for (const std::string& line : r.plot)
    if (line.find("Line 15:") != std::string::npos) {
      EXPECT_LT(Relative(Plot_Reals(line, 3)[2], kK / kBeta), 0.01) << line;
    }
  // Free-head push-over: the head shear is k y / (2 beta) at every step.
  const Lines pushover = Plot_Records(r.plot, "Line 17:");
  ASSERT_EQ(pushover.size(), 5u);
  for (const std::string& row : pushover) {
    const double y = std::stod(row.substr(10, 15)), v = std::stod(row.substr(55, 15));
    EXPECT_LT(Relative(v / y, kK / (2 * kBeta)), 0.01) << row;
  }
  // The hyperbolic fit of the buckling trials of a free-head pile gives 1 / a near
  // sqrt(k EI); the capacity is the largest thrust tried, which stays below it.
  const auto fit = Plot_Records(r.plot, "Line 17a");
  ASSERT_EQ(fit.size(), 1u);
  const double capacity = std::stod(fit[0].substr(5, 15)), a = std::stod(fit[0].substr(20, 15));
  EXPECT_NEAR(capacity / root_k_ei, 0.8, 1e-6) << fit[0];
  EXPECT_NEAR(1 / a / root_k_ei, 1.0, 0.03) << fit[0];
  // The stiffness analysis puts load case 1 back as the summary wrote it.
  EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), "Computing pile-head stiffness matrix components."),
            r.messages.end());
}


TEST(RunSequence, AStudyThatFailsEndsTheRunBeforeTheNextStudyStarts) {
  // The steel pipe in soft clay, its load case converging. At a tolerance of 1e-9 in the
  // stiffness steps of method 2, up to 20 in of head deflection, cannot converge within 100
  // iterations (runtime error 45); at
  // 1e-5 in the push-over's second step, 30 in against a 20 in limit, runs past its tenth
  // iteration (runtime error 48). Neither run goes on to the next study.
  struct Case {
    const char* name;
    double tolerance, deflection_limit;
    std::vector<const char*> studies;
    std::string blocks;
    int32_t code;
    const char* last_started;
    const char* never_started;
    const char* record_not_written;
  };
  const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n30.0\n10.0\n0.0\n";
  const std::vector<Case> cases = {
      {"stiffness, then push-over", 1.0e-9, 100.0, {"ComputeKmatrix", "ComputePushover"},
       "FOUNDATION STIFFNESS\n2\n5\n0\n20.0\n0.05\n" + pushover, 245, "Computing pile response for pile-head stiffness case 1",
       "Computing pile response for pushover case", "Line 16"},
      {"push-over, then buckling", 1.0e-5, 20.0, {"ComputePushover", "ComputePileBuckling"},
       pushover + "PILE BUCKLING ANALYSIS DATA\n0\n11\n1000.0\n0.0\n0.0\n0.0\n100000.0\n", 248,
       "Computing pile response for pushover case 2", "Computing lateral response of pile buckling trial", "Line 18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    o.increments = 100;
    o.tolerance = c.tolerance;
    o.deflection_limit = c.deflection_limit;
    std::string options = Options_Block(o);
    for (const char* name : c.studies) {
      const std::string off = std::string(name) + " NO";
      options.replace(options.find(off), off.size(), std::string(name) + " YES");
    }
    std::string pile = kPipeInSoftClay;
    pile.erase(pile.rfind("END\n"));
    EngineRun run(RunScope::Whole);
    const auto r = run.Run(kTitle + options + pile + c.blocks + "END\n");
    EXPECT_EQ(r.code, c.code);
    const auto started = [&](const std::string& text) {
      return std::any_of(r.messages.begin(), r.messages.end(),
                         [&](const std::string& line) { return line.rfind(text, 0) == 0; });
    };
    EXPECT_TRUE(started(c.last_started));
    EXPECT_FALSE(started(c.never_started));
    EXPECT_TRUE(Plot_Records(r.plot, c.record_not_written).empty());
  }
}
}  // namespace
}  // namespace tarno
