// Whole runs of an elastic-plastic pipe in soft clay, with and without J, in both unit
// systems: every load converges at ordinary and at tight tolerances, and the SI pile and
// its US twin give the same pile-head deflections. Below 1e-5 y50 the curve continues as
// its own secant there; a limiting modulus that made p jump at that point left a node near
// the depth of zero deflection alternating between two states until the iteration limit.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Read_File;
using test::RunResult;
using test::RunScope;

constexpr double kInchesPerMetre = 1 / 0.0254;
constexpr double kPoundsPerKilonewton = 1 / 4.4482216152605e-3;

struct Twin {
  bool si;
  const char* fixture;
};
const Twin kTwins[] = {{true, "soft_clay_pipe_si.inp"}, {false, "soft_clay_pipe_us.inp"}};

std::string Fixture(const char* name) { return Read_File(std::string(TARNO_TEST_DATA_DIR) + "/soil/fixtures/" + name); }

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// Replaces the first occurrence of the text in the input.
void Replace_Line(std::string& input, const std::string& line, const std::string& by) {
  const size_t at = input.find(line);
  ASSERT_NE(at, std::string::npos) << line;
  input.replace(at, line.size(), by);
}

// The twin's input with both lateral loads set to load_kN, the convergence tolerance set
// to tolerance_in and, for plain soft clay, the J column of the layer dropped.
std::string Input(const Twin& t, bool with_j, double load_kN, double tolerance_in) {
  std::string input = Fixture(t.fixture);
  const std::string axial = t.si ? "300.0" : "67442.68293";
  const std::string lateral = t.si ? "90.0" : "20232.80488";
  const std::string load = Num(t.si ? load_kN : load_kN * kPoundsPerKilonewton);
  for (const char* head : {"1 1 ", "2 2 "})
    Replace_Line(input, head + lateral + " 0.0 " + axial, head + load + " 0.0 " + axial);
  const std::string tolerance = t.si ? "2.54E-7" : "1.0E-5";
  Replace_Line(input, "ConvergenceTolerance\n" + tolerance,
               "ConvergenceTolerance\n" + Num(t.si ? tolerance_in / kInchesPerMetre : tolerance_in));
  if (!with_j) {
    const std::string top = t.si ? "15 0.0 30.0" : "15 0.0 98.42519685";
    Replace_Line(input, top, "1" + top.substr(2));
    for (const char* point : {" 0.02 0.5", " 0.01 0.5"}) Replace_Line(input, point, std::string(point).substr(0, 5));
  }
  return input;
}

// The pile-head deflections of the load cases in inches.
std::vector<double> Head_Deflections(const RunResult& r, bool si) {
  std::vector<double> found;
  for (const std::string& line : r.report)
    if (line.rfind("Pile-head deflection             =", 0) == 0)
      found.push_back(std::stod(line.substr(34)) * (si ? kInchesPerMetre : 1));
  return found;
}

// Converged deflections of the two twins agree to well within the tolerance of the fit
// between them: the inputs are rounded to ten digits and the nodes lie at the same
// depths.
constexpr double kTwinRelativeTolerance = 1e-5;

void Expect_Converging_Twins(bool with_j, double load_kN, double tolerance_in) {
  SCOPED_TRACE(std::string(with_j ? "soft clay with J" : "soft clay") + ", " + Num(load_kN) + " kN, tolerance " +
               Num(tolerance_in) + " in");
  std::vector<double> deflections[2];
  for (int k = 0; k < 2; ++k) {
    const Twin& t = kTwins[k];
    EngineRun run(RunScope::Whole);
    const RunResult r = run.Run(Input(t, with_j, load_kN, tolerance_in));
    EXPECT_EQ(r.code, 0) << t.fixture;
    ASSERT_GE(r.report.size(), 2u);
    EXPECT_EQ(r.report[r.report.size() - 2], "This analysis ended normally ") << t.fixture;
    deflections[k] = Head_Deflections(r, t.si);
    ASSERT_EQ(deflections[k].size(), 2u) << t.fixture;
  }
  for (int c = 0; c < 2; ++c)
    EXPECT_NEAR(deflections[0][c], deflections[1][c], kTwinRelativeTolerance * deflections[1][c]) << "case " << c + 1;
}

TEST(SoftClayConvergence, EveryLoadConvergesInBothUnitSystems) {
  for (bool with_j : {true, false})
    for (double load_kN : {50.0, 60.0, 70.0, 80.0, 90.0, 130.0, 150.0, 175.0})
      Expect_Converging_Twins(with_j, load_kN, 1e-5);
}

TEST(SoftClayConvergence, TightTolerancesConverge) {
  for (bool with_j : {true, false})
    for (double load_kN : {60.0, 90.0})
      for (double tolerance_in : {1e-7, 1e-8}) Expect_Converging_Twins(with_j, load_kN, tolerance_in);
}

// The README's example, whose soft clay reaches 1e-5 y50 near the depth of zero
// deflection: converges at tolerances a hundred and a thousand times finer than its own.
TEST(SoftClayConvergence, TheSteelPipeExampleConvergesAtTightTolerances) {
  const std::string example = Read_File(std::string(TARNO_EXAMPLES_DIR) + "/steel-pipe-soft-clay.inp");
  for (const char* tolerance : {"1.0E-7", "1.0E-8"}) {
    SCOPED_TRACE(tolerance);
    std::string input = example;
    Replace_Line(input, "ConvergenceTolerance\n1.0E-5", std::string("ConvergenceTolerance\n") + tolerance);
    EngineRun run(RunScope::Whole);
    EXPECT_EQ(run.Run(input).code, 0);
  }
}

}  // namespace
}  // namespace tarno
