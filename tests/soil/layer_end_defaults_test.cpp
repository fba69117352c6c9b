// Whole runs where an eps50 or a subgrade modulus k is typed 0 at one end of a layer and a
// value at the other: the end takes the default of its own values, the layer's block
// prints it there with "(default)", and a curve printed at mid-layer takes the mean of
// the two ends that the block prints. Where both ends are 0, each depth takes the default
// of its own values, and a top k of 0 in a sand takes the default over the whole layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// The property lines of one layer in each unit system: a cohesion that puts the two ends
// in different classes of the defaults, friction angles of 30 and 36 degrees, a unit
// weight above the water table.
struct Soil {
  const char* gamma;
  const char* soft_c[2];   // soft clay, psf or kPa
  const char* stiff_c[2];  // the stiff clays and cemented c-phi soil
  const char* k;           // a typed k
};
constexpr Soil kUS{"110.0", {"400.0", "1200.0"}, {"800.0", "2500.0"}, "500.0"};
constexpr Soil kSI{"18.0", {"20.0", "57.0"}, {"40.0", "120.0"}, "135000.0"};

enum class Value { Eps50, K };

struct EndCase {
  const char* name;
  bool si;
  bool cyclic;
  int criterion;
  Value value;
  bool zero_at_top;       // else at the bottom
  double default_value;   // the criterion's table for that end's values
  const char* printed;    // the label of the value on the printed curve
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Line `end` (0 the top, 1 the bottom) of the layer, with the tested value 0 at the end
// that the case gives it.
std::string Property_Line(const EndCase& c, int end) {
  const Soil& s = c.si ? kSI : kUS;
  const bool zero = (end == 0) == c.zero_at_top;
  const std::string eps = c.value == Value::Eps50 && zero ? "0.0" : "0.01";
  const std::string k = c.value == Value::K && zero ? "0.0" : s.k;
  const std::string phi = end == 0 ? "30.0" : "36.0";
  const std::string g = std::string(s.gamma) + " ";
  switch (c.criterion) {
    case 1: return g + s.soft_c[end] + " " + eps;
    case 15: return g + s.soft_c[end] + " " + eps + " 0.5";
    case 2: case 4: return g + s.stiff_c[end] + " " + eps + " " + k;
    case 3: return g + s.stiff_c[end] + " " + eps;
    case 5: case 6: return g + phi + " " + k;
    case 11: return g + s.stiff_c[end] + " " + phi + " " + eps + " " + k;
    default: return "";
  }
}

// A 24 in (610 mm) elastic steel pipe, 60 ft (18 m) long, in one layer to 70 ft (20 m),
// with the p-y curve printed at 35 ft (10 m), half way down the layer.
std::string Layer_Input(const EndCase& c, const std::string& top, const std::string& bottom) {
  std::string in = "TARNOV8\nOPTIONS\n";
  in += c.si ? "Units SI\n" : "Units USCS\n";
  in += "UseLRFD NO\nComputeEIOnly NO\n";
  in += c.cyclic ? "Loading CYCLIC\n10\n" : "Loading STATIC\n";
  in += "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
        "ComputePushover NO\nComputePileBuckling NO\n" + test::kLateralControls +
        "PrintPYCurves YES\nPrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
        "ComputeInteraction NO\nEND OPTIONS\nSECTIONS\n1\n1\n4\n";
  in += c.si ? "18.0\n0.0\n610.0\n16.0\n345000.0\n200000000.0\n" : "60.0\n300000.0\n24.0\n0.5\n50000.0\n29000000.0\n";
  in += "PILE BATTER AND SLOPE\n0.0\n0.0\nSOIL LAYERS\n1\n" + std::to_string(c.criterion) +
        (c.si ? " 0.0 20.0\n" : " 0.0 70.0\n") + top + "\n" + bottom + "\n";
  in += c.si ? "LOADING\n1\n1 1 90.0 0.0 0.0 1\n" : "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n";
  in += c.si ? "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n" : "DEPTHS OF PRINTED P-Y CURVES\n1\n1 35.0\n";
  return in + "END\n";
}

// A number as the report prints it, with half a unit of its last digit.
struct Printed {
  double value = NAN;
  double half_digit = 0;
  std::string rest;  // what follows it on the line
};

Printed Number_At(const std::string& line, std::size_t from) {
  Printed p;
  const char* start = line.c_str() + from;
  char* end = nullptr;
  p.value = std::strtod(start, &end);
  const std::string text(start, static_cast<const char*>(end));
  const std::size_t point = text.find('.');
  const std::size_t digits = point == std::string::npos ? 0 : text.size() - point - 1;
  p.half_digit = 0.5 * std::pow(10.0, -static_cast<double>(digits));
  p.rest = std::string(end);
  return p;
}

// The value of the first line that starts with the label and then "= " after blanks.
Printed Line_Value(const Lines& report, const std::string& label) {
  for (const std::string& line : report) {
    if (line.rfind(label, 0) != 0) continue;
    const std::size_t eq = line.find("= ", label.size());
    if (eq == std::string::npos || line.find_first_not_of(' ', label.size()) != eq) continue;
    return Number_At(line, eq + 2);
  }
  ADD_FAILURE() << "no line " << label;
  return {};
}

class LayerEndDefaults : public testing::TestWithParam<EndCase> {};

TEST_P(LayerEndDefaults, AMidLayerCurveTakesTheMeanOfTheEndsThatTheEchoPrints) {
  const EndCase& c = GetParam();
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(Layer_Input(c, Property_Line(c, 0), Property_Line(c, 1)));
  ASSERT_EQ(r.code, 0);
  const std::string name = c.value == Value::Eps50 ? "   Epsilon-50" : "   Subgrade k";
  const Printed top = Line_Value(r.report, name + " at top of layer");
  const Printed bottom = Line_Value(r.report, name + " at bottom of layer");
  const Printed& taken = c.zero_at_top ? top : bottom;
  const Printed& typed = c.zero_at_top ? bottom : top;
  EXPECT_NE(taken.rest.find("(default)"), std::string::npos);
  EXPECT_EQ(typed.rest.find("(default)"), std::string::npos);
  EXPECT_NEAR(taken.value, c.default_value, taken.half_digit + 1e-9 * c.default_value);
  const Printed mid = Line_Value(r.report, c.printed);
  EXPECT_NEAR(mid.value, (top.value + bottom.value) / 2,
              mid.half_digit + (top.half_digit + bottom.half_digit) / 2 + 1e-9 * mid.value);
  // The summary of soil properties says which end holds the default, where it shows the
  // value (not for soft clay with J, whose column shows "--").
  const std::string note = std::string("NOTE: The ") + (c.value == Value::Eps50 ? "Epsilon-50" : "subgrade k") +
                           " shown at the " + (c.zero_at_top ? "top" : "bottom") +
                           " of layer 1 is its default (typed 0).";
  EXPECT_EQ(std::find(r.report.begin(), r.report.end(), note) != r.report.end(), c.criterion != 15);
}

// The default k of the sands at 36 degrees above the water table, in pci.
const double kSandK36 = (0.4168 * 36 - 8.1254) * 36 - 83.664;

INSTANTIATE_TEST_SUITE_P(
    Criteria, LayerEndDefaults,
    testing::Values(
        EndCase{"SoftClayTopUS", false, false, 1, Value::Eps50, true, 0.02, "Epsilon_50"},
        EndCase{"SoftClayBottomUS", false, false, 1, Value::Eps50, false, 0.005, "Epsilon_50"},
        EndCase{"SoftClayTopSI", true, false, 1, Value::Eps50, true, 0.02, "Epsilon_50"},
        EndCase{"SoftClayBottomSI", true, false, 1, Value::Eps50, false, 0.005, "Epsilon_50"},
        EndCase{"SoftClayWithJTopUS", false, false, 15, Value::Eps50, true, 0.02, "Epsilon_50"},
        EndCase{"SoftClayWithJBottomSI", true, false, 15, Value::Eps50, false, 0.005, "Epsilon_50"},
        EndCase{"StiffClayFreeWaterEps50TopUS", false, false, 2, Value::Eps50, true, 0.011, "Epsilon50"},
        EndCase{"StiffClayFreeWaterEps50BottomSI", true, false, 2, Value::Eps50, false, 0.005, "Epsilon50"},
        EndCase{"StiffClayFreeWaterKTopUS", false, false, 2, Value::K, true, 250, "k"},
        EndCase{"StiffClayFreeWaterKBottomUS", false, false, 2, Value::K, false, 1000, "k"},
        EndCase{"StiffClayFreeWaterKTopSI", true, false, 2, Value::K, true, 67861.775, "k"},
        EndCase{"StiffClayFreeWaterKBottomSI", true, false, 2, Value::K, false, 271447.1, "k"},
        EndCase{"StiffClayFreeWaterKTopCyclicUS", false, true, 2, Value::K, true, 100, "k"},
        EndCase{"StiffClayFreeWaterKTopCyclicSI", true, true, 2, Value::K, true, 27144.71, "k"},
        EndCase{"StiffClayNoWaterTopUS", false, false, 3, Value::Eps50, true, 0.011, "Epsilon-50"},
        EndCase{"StiffClayNoWaterBottomSI", true, false, 3, Value::Eps50, false, 0.005, "Epsilon-50"},
        EndCase{"StiffClayWithKEps50BottomUS", false, false, 4, Value::Eps50, false, 0.005, "Epsilon_50"},
        EndCase{"StiffClayWithKEps50TopSI", true, false, 4, Value::Eps50, true, 0.011, "Epsilon_50"},
        EndCase{"StiffClayWithKTopUS", false, false, 4, Value::K, true, 250, "k_py"},
        EndCase{"StiffClayWithKBottomUS", false, false, 4, Value::K, false, 1000, "k_py"},
        EndCase{"StiffClayWithKTopSI", true, false, 4, Value::K, true, 67861.8, "k_py"},
        EndCase{"StiffClayWithKBottomSI", true, false, 4, Value::K, false, 271447.2, "k_py"},
        EndCase{"SandBottomUS", false, false, 5, Value::K, false, kSandK36, "k_py"},
        EndCase{"SandBottomSI", true, false, 5, Value::K, false, kSandK36 * 271.4471378, "k_py"},
        EndCase{"APISandBottomUS", false, false, 6, Value::K, false, kSandK36, "k_py"},
        EndCase{"APISandBottomSI", true, false, 6, Value::K, false, kSandK36 * 271.4471378, "k_py"},
        // 1000 pci (2500 psf) and 90 pci (heavier soil, 30 to 36 degrees).
        EndCase{"CementedSoilBottomUS", false, false, 11, Value::K, false, 1090, "k (interp. from input)"},
        EndCase{"CementedSoilBottomSI", true, false, 11, Value::K, false, 271447.2 + 24430.24,
                "k (interp. from input)"}));

struct ExampleCase {
  const char* name;
  const char* example;
  std::vector<std::pair<int, std::string>> replaced;
  const char* deflection;  // of load case 1, as the summary prints it
  const char* echoed;      // the echo's line of the end typed 0, or nothing
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class ExamplesWithA0AtOneEnd : public testing::TestWithParam<ExampleCase> {};

TEST_P(ExamplesWithA0AtOneEnd, RunOnTheDefaultThatTheEchoPrints) {
  const ExampleCase& c = GetParam();
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + c.example, c.replaced));
  ASSERT_EQ(r.code, 0);
  const std::string deflection = std::string("Pile-head deflection             =     ") + c.deflection + " inches";
  EXPECT_EQ(*std::find_if(r.report.begin(), r.report.end(),
                          [](const std::string& l) { return l.rfind("Pile-head deflection", 0) == 0; }),
            deflection);
  if (*c.echoed) {
    EXPECT_NE(std::find(r.report.begin(), r.report.end(), c.echoed), r.report.end());
  }
  const bool noted = std::any_of(r.report.begin(), r.report.end(),
                                 [](const std::string& l) { return l.find("(default)") != std::string::npos; });
  EXPECT_EQ(noted, *c.echoed != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExamplesWithA0AtOneEnd,
    testing::Values(
        // c = 400 psf at the top takes 0.02, the value typed at the bottom: the example's result.
        ExampleCase{"SoftClayTop",
                    "steel-pipe-soft-clay.inp",
                    {{51, "50.0 400.0 0.0"}},
                    "0.78456053",
                    "   Epsilon-50 at top of layer                          =     0.020000 (default)"},
        // c = 500 psf at the bottom takes 0.01.
        ExampleCase{"SoftClayBottom",
                    "steel-pipe-soft-clay.inp",
                    {{52, "50.0 500.0 0.0"}},
                    "0.72434155",
                    "   Epsilon-50 at bottom of layer                       =     0.010000 (default)"},
        // Both ends 0: each depth its own default, echoed as typed.
        ExampleCase{"SoftClayBothEnds", "steel-pipe-soft-clay.inp", {{51, "50.0 400.0 0.0"}, {52, "50.0 500.0 0.0"}},
                    "0.78456053", ""},
        // Stiff clay without free water, c = 1500 psf at the top: the typed 0.007.
        ExampleCase{"StiffClayTop",
                    "short-shaft-tip-shear.inp",
                    {{62, "120.0 1500.0 0.0"}},
                    "1.08788090",
                    "   Epsilon-50 at top of layer                          =     0.007000 (default)"},
        ExampleCase{"StiffClayBothEnds", "short-shaft-tip-shear.inp", {{62, "120.0 1500.0 0.0"}, {63, "120.0 2500.0 0.0"}},
                    "1.13072510", ""},
        // Reese sand of 33 degrees at 115 pcf below a typed 90 pci.
        ExampleCase{"SandBottom",
                    "pipe-pile-sand-slope-batter.inp",
                    {{52, "115.0 33.0 0.0"}},
                    "0.56764325",
                    "   Subgrade k at bottom of layer                       =   102.093000 pci (default)"}));

// examples/liquefied-sand-over-dense-sand-si.inp with its layer 2 (1 to 6 m) typed as
// hybrid liquefied sand, blow counts 8 and 10: an eps50 typed 0 at one end takes the
// eps50 of that end's blow count, and the curve printed at 3 m takes the line between the
// ends that the layer's block prints.
struct HybridCase {
  const char* name;
  const char* top_eps50;
  const char* bottom_eps50;
  bool zero_at_top;
  double blow_count;  // of the end typed 0
};

void PrintTo(const HybridCase& c, std::ostream* os) { *os << c.name; }

class HybridLiquefiedSandEnds : public testing::TestWithParam<HybridCase> {};

TEST_P(HybridLiquefiedSandEnds, TheEndTyped0TakesTheEpsilon50OfItsBlowCount) {
  const HybridCase& c = GetParam();
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(test::File_With_Lines(
      std::string(TARNO_EXAMPLES_DIR) + "/liquefied-sand-over-dense-sand-si.inp",
      {{53, "17 1.0 6.0"},
       {54, std::string("9.0 8.0 12.0 ") + c.top_eps50},
       {55, std::string("9.0 10.0 15.0 ") + c.bottom_eps50}}));
  ASSERT_EQ(r.code, 0);
  // The first layer's lines come first: those of layer 2 follow its heading.
  const auto layer_2 = std::find_if(r.report.begin(), r.report.end(), [](const std::string& l) {
    return l.find("is hybrid liquefied sand") != std::string::npos;
  });
  ASSERT_NE(layer_2, r.report.end());
  const Lines block(layer_2, r.report.end());
  const Printed top = Line_Value(block, "   Epsilon-50 at top of layer");
  const Printed bottom = Line_Value(block, "   Epsilon-50 at bottom of layer");
  const Printed& taken = c.zero_at_top ? top : bottom;
  EXPECT_NE(taken.rest.find("(default)"), std::string::npos);
  EXPECT_EQ((c.zero_at_top ? bottom : top).rest.find("(default)"), std::string::npos);
  const double from_blow_count = 0.1537 * std::exp(-0.229 * c.blow_count);
  EXPECT_NEAR(taken.value, from_blow_count, taken.half_digit);
  const Printed at_3m = Line_Value(r.report, "Input value for Epsilon_50");
  EXPECT_NEAR(at_3m.value, top.value + 0.4 * (bottom.value - top.value), at_3m.half_digit + top.half_digit);
  const std::string note = std::string("NOTE: The Epsilon-50 shown at the ") + (c.zero_at_top ? "top" : "bottom") +
                           " of layer 2 is its default (typed 0).";
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), note), r.report.end());
}

INSTANTIATE_TEST_SUITE_P(Ends, HybridLiquefiedSandEnds,
                         testing::Values(HybridCase{"Top", "0.0", "0.05", true, 8},
                                         HybridCase{"Bottom", "0.05", "0.0", false, 10}));

}  // namespace
}  // namespace tarno
