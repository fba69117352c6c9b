#include "report/echo_program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "report/echo_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

Captured Options_Chapter() {
  return Capture([] { Echo_Program_Options(); });
}

// A pile and one unloaded load case, which a full analysis needs to be read to its end.
std::string Pile_And_Loading(const std::string& units = "USCS") {
  return One_Pipe_Section(units) + "LOADING\n1\n1 1 0.0 0.0 0.0 1\n";
}

bool Has_Line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A tolerance of 0 or less, also a negative one given before the units, is replaced by
// the default of the run's units after its value line shows the tolerance as input.
TEST(ProgramOptions, NonPositiveToleranceIsReplacedByTheDefault) {
  struct Case {
    std::string units;
    std::string analysis;
    double tolerance;
    double replaced;
    std::string shown;  // the value line, or empty in a bending-properties run
    std::string note;
  };
  const Case cases[] = {
      {"USCS", "NO", 0.0, 1e-6, "   0.0000E+00 in",
       "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
      {"SI", "NO", -1e-5, 2.54e-8, "  -0.1000E-04 m",
       "(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)"},
      {"USCS", "YES", 0.0, 1e-6, "", "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
  };
  for (const Case& c : cases) {
    Read_Input(Echo_Input("Units " + c.units + "\nComputeEIOnly " + c.analysis + "\n" + kLateralControls, Pile_And_Loading(c.units)));
    g_Options.rd_ConvergenceTolerance = c.tolerance;
    const Captured out = Options_Chapter();
    EXPECT_EQ(g_Options.rd_ConvergenceTolerance, c.replaced) << c.units;
    const auto note = std::find(out.report.begin(), out.report.end(), c.note);
    ASSERT_NE(note, out.report.end()) << c.units;
    EXPECT_EQ(Lines(note + 1, out.report.end()), (Lines{"", "", "", ""}));
    const std::string value_line = At_56(" - Deflection tolerance for convergence", "=" + c.shown);
    EXPECT_EQ(Has_Line(out.report, value_line), !c.shown.empty()) << c.units;
  }
}

TEST(ProgramOptions, PositiveToleranceIsKept) {
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly NO\n" + kLateralControls + "ConvergenceTolerance\n0.00001\n", Pile_And_Loading()));
  const Captured out = Options_Chapter();
  EXPECT_EQ(g_Options.rd_ConvergenceTolerance, 0.00001);
  EXPECT_EQ(std::count_if(out.report.begin(), out.report.end(),
                          [](const std::string& l) { return l.find("reset by program") != std::string::npos; }),
            0);
}

TEST(ProgramOptions, BendingPropertiesRunWithLrfdListsBothComputationLines) {
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly YES\nUseLRFD YES\n", kElasticSection));
  const Captured out = Options_Chapter();
  const Lines expected = {"Computational Options:", " - Use Load and Resistance Factors (LRFD) in computations",
                          " - Compute nonlinear bending properties of pile only",
                          "Engineering Units Used for Data Input and Computations:"};
  EXPECT_EQ(Lines(out.report.begin() + 5, out.report.begin() + 9), expected);
}

TEST(ProgramOptions, DistributedLoadsAndSoilMovementLines) {
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly NO\n" + kLateralControls + "UseDistributedLoading ALL\nUseSoilMovement NO\n",
                        Pile_And_Loading() + "2\n1 0.0 1.0\n2 10.0 1.0\n"));
  const Captured out = Options_Chapter();
  EXPECT_TRUE(Has_Line(out.report, " - Analysis includes loading by multiple distributed lateral loads acting on pile"));
  EXPECT_TRUE(Has_Line(out.report, " - Loading by lateral soil movements acting on pile not selected"));
  EXPECT_TRUE(Has_Line(out.report, " - Static loading specified"));
}

// A number of cycles is truncated as a real number, so that no value, however large,
// is converted to an integer that cannot hold it.
TEST(ProgramOptions, TruncatedCountsOfAnySize) {
  struct Case {
    double value;
    int width;
    std::string text;
  };
  const Case cases[] = {
      {2.9, 12, "           2"},  {1.99, 0, "1"},   {5000.5, 0, "5000"},
      {-0.5, 0, "0"},             {1e20, 0, "100000000000000000000"},
      {1e300, 12, "************"}, {-3.7, 4, "  -3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Truncated_Integer_Text(c.value, c.width), c.text) << c.value;

  // The largest count that the input may give (a larger one is refused at END).
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly NO\n" + kLateralControls + "Loading CYCLIC\n1e200\n", Pile_And_Loading()));
  const Captured out = Options_Chapter();
  EXPECT_TRUE(Has_Line(out.report, At_56(" - Number of cycles of loading", "= ************ cycles ")));
}

}  // namespace
}  // namespace tarno::test
