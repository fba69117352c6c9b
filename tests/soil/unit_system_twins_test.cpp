// Whole runs of one pile and soil in US customary units and again in SI units, the SI
// input being the US one converted: the two runs must give the same p-y curves and the
// same pile-head deflection. Checked where a slip of units would show: the wedge
// resistance of massive rock, each of whose terms is a force per length, and the unit
// weight that chooses the default subgrade modulus of the sands and of cemented c-phi
// soil above or below the water table, at unit weights just beside the limit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Plot_Reals;
using test::Plot_Records;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

// Exact factors from the US customary input units to the SI ones.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kKNPerPound = 4.4482216152605e-3;
constexpr double kKPaPerPsi = kKNPerPound / (kMetresPerInch * kMetresPerInch);
constexpr double kKPaPerPsf = kKPaPerPsi / 144;
constexpr double kKNm3PerPcf = kKNPerPound / (kMetresPerFoot * kMetresPerFoot * kMetresPerFoot);
constexpr double kKNm3PerPci = kKNPerPound / (kMetresPerInch * kMetresPerInch * kMetresPerInch);
constexpr double kKNPerMPerLbPerIn = kKNPerPound / kMetresPerInch;

// The SI twin gives every converted value to 7 significant digits, as the models' own SI
// constants are given: each lies within 5e-7 of the exact conversion. A result depends on
// a dozen such values, some through powers above one (the diameter, the subgrade
// modulus), so ten times that rounding is the tolerance of a twin. It covers the 8 digits
// of the plot file as well, and lies far below the per cents of a unit-system fault.
constexpr int kSIDigits = 7;
constexpr double kTwinTolerance = 5e-6;

// Writes the values of one input in its unit system: a value of the US input as it is, or
// in the SI twin multiplied by its factor to the US customary unit.
class UnitSystem {
 public:
  explicit UnitSystem(bool si) : si_(si) {}
  bool si() const { return si_; }
  std::string operator()(double us, double si_per_us = 1) const {
    char text[32];
    if (si_)
      std::snprintf(text, sizeof text, "%.*g", kSIDigits, us * si_per_us);
    else
      std::snprintf(text, sizeof text, "%.10g", us);
    return text;
  }

 private:
  bool si_;
};

// The soil layers of a twin: the lines of the SOIL LAYERS block after its count.
using SoilLines = std::function<std::string(const UnitSystem&)>;

struct Twin {
  int layers = 1;
  SoilLines soil;
  double shear = 20000;             // lb at the free head
  std::vector<double> printed_ft;  // depths of printed p-y curves
};

// A 40 ft elastic pipe of 24 in (E 29000 ksi, 36.91 in2, 2549.5 in4) with a free-head
// shear, in 100 increments, iterated to 1e-9 in.
std::string Twin_Input(const Twin& t, const UnitSystem& v) {
  std::string text = "TARNOV8\nTITLE\nunit-system twin\n\n\n\n\nOPTIONS\n";
  text += v.si() ? "Units SI\n" : "Units USCS\n";
  text += "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\n";
  text += "MaxDeflectionLimit\n" + v(100, kMetresPerInch) + "\nConvergenceTolerance\n" + v(1e-9, kMetresPerInch) + "\n";
  text += t.printed_ft.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n";
  text += "END OPTIONS\nSECTIONS\n1\n1\n11\n" + v(40, kMetresPerFoot) + "\n2\n" + v(29e6, kKPaPerPsi) + "\n";
  for (double value : {24.0, 24.0}) text += v(value, kMillimetresPerInch) + "\n";
  for (double value : {36.91, 36.91}) text += v(value, kMillimetresPerInch * kMillimetresPerInch) + "\n";
  for (double value : {2549.5, 2549.5}) text += v(value, std::pow(kMillimetresPerInch, 4)) + "\n";
  text += "SOIL LAYERS\n" + std::to_string(t.layers) + "\n" + t.soil(v);
  if (!t.printed_ft.empty()) {
    text += "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(t.printed_ft.size()) + "\n";
    for (std::size_t k = 0; k < t.printed_ft.size(); ++k)
      text += std::to_string(k + 1) + " " + v(t.printed_ft[k], kMetresPerFoot) + "\n";
  }
  text += "LOADING\n1\n1 1 " + v(t.shear, kKNPerPound) + " 0.0 0.0 1\nEND\n";
  return text;
}

struct TwinRuns {
  RunResult us;
  RunResult si;
};

TwinRuns Run_Twins(const Twin& t) {
  TwinRuns r;
  EngineRun us(RunScope::Whole);
  r.us = us.Run(Twin_Input(t, UnitSystem(false)));
  EngineRun si(RunScope::Whole);
  r.si = si.Run(Twin_Input(t, UnitSystem(true)));
  return r;
}

// The head deflection of the one load case (plot record Line 13), in inches.
double Head_Deflection_Inches(const RunResult& r, bool si) {
  const double y = Plot_Reals(Plot_Records(r.plot, "Line 13:").at(0), 2)[1];
  return si ? y / kMetresPerInch : y;
}

// The points of every printed p-y curve (plot records Line 8), in inches and lb/in.
struct PYPoint {
  double y, p;
};
std::vector<PYPoint> Printed_Points(const RunResult& r, bool si) {
  std::vector<PYPoint> points;
  for (const std::string& record : Plot_Records(r.plot, "Line 8(")) {
    const std::vector<double> v = Plot_Reals(record, 2);
    points.push_back(si ? PYPoint{v[0] / kMetresPerInch, v[1] / kKNPerMPerLbPerIn} : PYPoint{v[0], v[1]});
  }
  return points;
}

// The US and the SI value (in US units) agree within the tolerance relative to scale.
void Expect_Twins_Agree(double us, double si, double scale, const std::string& what) {
  EXPECT_NEAR(si, us, kTwinTolerance * std::fabs(scale)) << what << ": US " << us << ", SI " << si;
}

// ---------------------------------------------------------------------------------------
// Massive rock: the wedge resistance near the top of the rock governs the curves printed
// 1.5 in and 3 in below it.

TEST(UnitSystemTwins, MassiveRockGivesTheSameWedgeResistanceAndCurves) {
  Twin t;
  t.layers = 2;
  // Sand (110 pcf, 36 degrees, k 90 pci) over massive rock from 10 ft: sandstone (rock
  // type 10), qu 2000 psi, Poisson's ratio 0.25, GSI 50, Ei 500000 psi, the rock mass
  // modulus computed; 140 pcf.
  t.soil = [](const UnitSystem& v) {
    std::string s = "5 0.0 " + v(10, kMetresPerFoot) + "\n";
    for (int k = 0; k < 2; ++k) s += v(110, kKNm3PerPcf) + " 36.0 " + v(90, kKNm3PerPci) + "\n";
    s += "16 " + v(10, kMetresPerFoot) + " " + v(40, kMetresPerFoot) + "\n";
    for (int k = 0; k < 2; ++k)
      s += v(140, kKNm3PerPcf) + " " + v(2000, kKPaPerPsi) + " 10 0.25 50.0 " + v(500000, kKPaPerPsi) + " 0.0\n";
    return s;
  };
  t.printed_ft = {10.125, 10.25};
  const TwinRuns r = Run_Twins(t);
  ASSERT_EQ(r.us.code, 0) << r.us.messages.back();
  ASSERT_EQ(r.si.code, 0) << r.si.messages.back();
  // Both curves are the wedge's.
  for (const RunResult* run : {&r.us, &r.si}) {
    int shallow = 0;
    for (const std::string& line : run->report) shallow += line.rfind("p_u (shallow conditions control)", 0) == 0;
    EXPECT_EQ(shallow, 2);
  }
  const std::vector<PYPoint> us = Printed_Points(r.us, false);
  const std::vector<PYPoint> si = Printed_Points(r.si, true);
  ASSERT_EQ(us.size(), 34u);
  ASSERT_EQ(si.size(), us.size());
  for (std::size_t k = 0; k < us.size(); ++k) {
    // Each curve's last point is at 0.966 of its ultimate resistance.
    const PYPoint& last = us[k < 17 ? 16 : 33];
    Expect_Twins_Agree(us[k].y, si[k].y, last.y, "y of point " + std::to_string(k + 1));
    Expect_Twins_Agree(us[k].p, si[k].p, last.p, "p of point " + std::to_string(k + 1));
  }
  Expect_Twins_Agree(Head_Deflection_Inches(r.us, false), Head_Deflection_Inches(r.si, true),
                       Head_Deflection_Inches(r.us, false), "head deflection");
}

// ---------------------------------------------------------------------------------------
// The default subgrade modulus: unit weights a few hundredths of a pcf above the sands'
// limit of 0.045 lb/in3 (77.76 pcf) and below cemented c-phi soil's 77.88 pcf, where an
// SI limit rounded to 12.225 kN/m3 (77.82 pcf) would put the twins on different sides.

struct DefaultKCase {
  const char* name;
  int32_t type;
  double gamma_pcf;
  double c_psf;  // cemented c-phi soil only
};

TEST(UnitSystemTwins, DefaultSubgradeModulusInsideTheBandOfTheLimits) {
  const DefaultKCase cases[] = {
      {"Reese sand", 5, 77.80, 0},
      {"API sand", 6, 77.80, 0},
      {"cemented c-phi soil", 11, 77.85, 200},
  };
  for (const DefaultKCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One layer over the whole pile, 35 degrees, no subgrade modulus given; a 5 kip shear
    // keeps the soil near its initial modulus.
    Twin t;
    t.shear = 5000;
    t.soil = [&c](const UnitSystem& v) {
      std::string s = std::to_string(c.type) + " 0.0 " + v(40, kMetresPerFoot) + "\n";
      for (int k = 0; k < 2; ++k) {
        s += v(c.gamma_pcf, kKNm3PerPcf);
        s += c.type == 11 ? " " + v(c.c_psf, kKPaPerPsf) + " 35.0 0.0 0.0\n" : " 35.0 0.0\n";
      }
      return s;
    };
    const TwinRuns r = Run_Twins(t);
    ASSERT_EQ(r.us.code, 0) << r.us.messages.back();
    ASSERT_EQ(r.si.code, 0) << r.si.messages.back();
    const double us = Head_Deflection_Inches(r.us, false);
    Expect_Twins_Agree(us, Head_Deflection_Inches(r.si, true), us, "head deflection");
  }
}

}  // namespace
}  // namespace tarno
