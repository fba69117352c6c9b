// The massive-rock p-y model: the hyperbola with its Hoek-Brown ultimate resistance and
// its initial modulus in both options and unit systems, the pile's bending stiffness, the
// printed block, the ratio warnings and the input errors.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/warning_registry.h"
#include "soil/py_curve_checks.h"
#include "soil/py_dispatch.h"
#include "soil/py_massive_rock.h"
#include "soil/py_models.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Rock properties of one layer, written by Set_Rock into the Hoek-Brown qu, mi and GSI tables,
// Poisson's ratio, intact rock modulus and rock mass modulus. A zero em with a nonzero ei runs
// option 1, where the mass modulus is computed. A zero ei with a nonzero em runs option 2. Both
// zero stops with error 82.
struct MassRock {
  double qu, mi, gsi, nu, ei, em;
};

// Writes each property as the same value at the top and bottom of layer c, so it is constant
// through the layer.
void Set_Rock(int32_t c, const MassRock& r) {
  SoilPropertyProfile& p = g_SoilProfile;
  Set_Layer_Points(p.rd_HB_qu, c, r.qu, r.qu);
  Set_Layer_Points(p.rd_HB_mi, c, r.mi, r.mi);
  Set_Layer_Points(p.rd_HB_GSI, c, r.gsi, r.gsi);
  Set_Layer_Points(p.rd_Poisson_Ratio, c, r.nu, r.nu);
  Set_Layer_Points(p.rd_Intact_Rock_Modulus, c, r.ei, r.ei);
  Set_Layer_Points(p.rd_RockMass_Modulus, c, r.em, r.em);
}

// The reference rock in US units: option 1 (rock mass modulus computed).
constexpr MassRock kRockUS{5000, 10, 50, 0.25, 1e6, 0};
// The unit weight in lb/in^3: 62.4 lb/ft^3 divided by 1728 in^3 per ft^3; the printed block turns
// it back into 62.400 pcf.
constexpr double kGammaUS = 62.4 / 1728;
// The reference rock in SI units: option 2 (rock mass modulus given).
constexpr MassRock kRockSI{30000, 15, 65, 0.3, 0, 2e6};
// kN/m3, printed as 10.000 kN/m3.
constexpr double kGammaSI = 10;

// Sand above massive rock from 0.45 L to L, a pile of length L with 40 increments and the
// bending stiffness ei at every node; the same unit weight throughout.
void Profile(bool us, const MassRock& r, double length, double b, double ei, double gamma) {
  // For the US pile, L = 480, so the rock surface lies at 0.45 * 480 = 216 in; for the SI pile, L
  // = 12, so it lies at 5.4 m.
  Set_Soil_Layers({{kSandType, 0, 0.45 * length}, {kMassRockType, 0.45 * length, length}});
  SoilPropertyProfile& p = g_SoilProfile;
  // Zeroes these five tables so that the entries Set_Rock does not write hold no value left by an
  // earlier case.
  for (auto* t : {&p.rd_HB_mi, &p.rd_HB_GSI, &p.rd_Poisson_Ratio, &p.rd_Intact_Rock_Modulus, &p.rd_RockMass_Modulus})
    t->fill(0.0);
  // Forty increments make the node spacing L / 40, 12 in or 0.3 m, with node 1 at the head. Node
  // 17 then sits at 192 in, node 20 at 228 in and node 21 at 240 in.
  Lay_Out_Soil_Pile(40, length, b, b);
  g_Nodes.rd_Node_EI_Initial.fill(ei);
  // Unit system 1 is US and 2 is SI; it selects the units of the printed block and the plot
  // labels.
  Use_Units(us ? 1 : 2);
  Set_Rock(2, r);
  // Both layers get the same unit weight at top and bottom, so the overburden on the rock grows
  // linearly from the head.
  Set_Unit_Weight(1, gamma, gamma);
  Set_Unit_Weight(2, gamma, gamma);
}

// US: node 21 at 240 in, 24 in into the rock. SI: node 21 at 6 m, 0.6 m into it.
void Reference_US() { Profile(true, kRockUS, 480, 24, 1e10, kGammaUS); }
// The SI pile: 0.3 m spacing, so node 21 at 6 m is 6 - 5.4 = 0.6 m into the rock.
void Reference_SI() { Profile(false, kRockSI, 12, 0.9, 2e6, kGammaSI); }

// The reference curves, from an independent evaluation of the method.
struct Hyperbola {
  // k_i is the initial slope of the curve, and p_u is the resistance it approaches as y grows.
  double k_i, p_u;
  // At y = p_u / k_i the denominator is 2 / k_i, so p = p_u / 2; at 30 such deflections p = 30/31
  // p_u.
  double p(double y) const { return y / (1 / k_i + y / p_u); }
};
// The same K_i and p_u appear in the US printed block, where p_u is p_ud because deep conditions
// control at node 21.
constexpr Hyperbola kCurveUS{86387.04357946005, 14050.754146969306};
constexpr Hyperbola kCurveSI{3653098.332945168, 5136.405681962392};

// The secant modulus p / y of layer 2's massive-rock model at the node for the given deflection;
// at zero deflection it is the initial slope.
double Es_At(int32_t node, double deflection) { return Es_At_Node(2, node, deflection, Compute_PY_MassRock); }

// The tolerance is one part in a million of the expected value, so an expected zero must match
// exactly.
void Expect_Relative(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected)) << what;
}

TEST(MassiveRock, HyperbolaInBothOptionsAndUnitSystems) {
  struct Case {
    const char* name;
    void (*profile)();
    Hyperbola curve;
  };
  for (const Case& t : {Case{"US option 1", Reference_US, kCurveUS}, Case{"SI option 2", Reference_SI, kCurveSI}}) {
    t.profile();
    // At zero deflection the secant modulus is the initial slope itself.
    Expect_Relative(Es_At(21, 0.0), t.curve.k_i, t.name);
    // y_r is where the hyperbola reaches half of p_u; for US it is about 14050.75 / 86387.04,
    // close to 0.163 in.
    const double y_r = t.curve.p_u / t.curve.k_i;
    // The points span the near-linear start (0.1 y_r) to near the asymptote (30 y_r), both for
    // positive deflections.
    for (double f : {0.1, 1.0, 5.0, 30.0}) Expect_Relative(Es_At(21, f * y_r), t.curve.p(f * y_r) / (f * y_r), t.name);
    // The printed points lie where p reaches the given fractions of p_u.
    RunFileCapture files;
    Set_Printed_Depths({g_Nodes.rd_Node_Depth(21)});
    Compute_PY_Printed_Curves();
    const Lines plot = files.Plot();
    // One header record followed by 17 curve points.
    ASSERT_EQ(plot.size(), 18u) << t.name;
    // Point 1 is the origin. Inverting the hyperbola, a point at p = f p_u lies at y = y_r f / (1
    // - f); for f = 0.96 that is 24 y_r.
    const double fractions[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    for (int32_t k = 1; k <= 16; ++k) {
      const auto [y, p] = Point_Of(plot[k]);
      EXPECT_NEAR(p, fractions[k - 1] * t.curve.p_u, 1e-6 * t.curve.p_u) << t.name << " point " << k;
      // The second check ties each printed y to its p through the same hyperbola, so the
      // deflections must be the inverse values rather than just any y.
      EXPECT_NEAR(p, t.curve.p(y), 1e-6 * t.curve.p_u) << t.name << " point " << k;
    }
    const auto [y17, p17] = Point_Of(plot[17]);
    // The last point lies beyond the 0.96 point, at 28.8 y_r, which is 1.2 times that point's 24
    // y_r.
    EXPECT_NEAR(y17, 28.8 * y_r, 1e-6 * y_r) << t.name;
    EXPECT_NEAR(p17, t.curve.p(y17), 1e-6 * t.curve.p_u) << t.name;
    // The stored number is 100 plus the number printed in the messages, as the error tests below
    // show (183 for No. 83 and so on); 0 means no stop.
    EXPECT_EQ(i_Error_Number, 0) << t.name;
  }
}

// The socket is the node's vertical depth into the rock, as the depth that chose its
// layer: node 20, 12 in below the rock surface, where the shallow wedge controls, takes
// the same curve on a battered pile whose node lies 300 in along it; a printed curve at
// 240 in under a batter of 60 degrees is 24 in into the rock, not 480 - 216 in.
TEST(MassiveRock, UnderABatterTheSocketIsTheVerticalDepthIntoTheRock) {
  Reference_US();
  const double y_r = kCurveUS.p_u / kCurveUS.k_i;
  // The modulus at 5 y_r with node 20 at its vertical depth of 228 in, 12 in below the rock
  // surface.
  const double vertical = Es_At(20, 5 * y_r);
  g_Nodes.rd_Node_Depth(20) = 300;
  // An exact comparison: the depth along the pile must not change the curve at all.
  EXPECT_EQ(Es_At(20, 5 * y_r), vertical);
  RunFileCapture files;
  // 60 degrees in radians.
  rd_Pile_Batter = 3.141592653589793 / 3;
  Set_Printed_Depths({240});
  Run_Layer_Model(2, Compute_PY_MassRock);
  // rd_Pile_Batter is shared state, so it is reset before the assertions can end the test.
  rd_Pile_Batter = 0;
  // Lines_After returns the matching line and the given number of lines from there; equality here
  // shows the 24 in socket line is present.
  EXPECT_EQ(Lines_After(files.Report(), Value_Line("H_socket", "      24.000", "in"), 1),
            Lines({Value_Line("H_socket", "      24.000", "in")}));
}

TEST(MassiveRock, MultipliersAndSoilMovement) {
  Reference_US();
  // p-multiplier 0.6 and y-multiplier 1.5 at every depth.
  Set_Uniform_Multipliers(0.6, 1.5);
  const double y_r = kCurveUS.p_u / kCurveUS.k_i;
  // At zero deflection only the y-multiplier applies.
  Expect_Relative(Es_At(21, 0.0), kCurveUS.k_i / 1.5, "y 0");
  // The deflection is divided by the y-multiplier before the curve is read: |-3 y_r| / 1.5 = 2
  // y_r, where p = 2/3 p_u. That p is scaled by 0.6 and divided by |y|, so a negative deflection
  // gives the same positive modulus as a positive one.
  Expect_Relative(Es_At(21, -3 * y_r), 0.6 * kCurveUS.p(2 * y_r) / (3 * y_r), "y -3 y_r");
  // Soil movement reduces the deflection; no load term is written.
  g_DistLoads.Clear();
  g_Options.b_UseSoilMovement_One = true;
  // The relative deflection is 4 y_r - y_r = 3 y_r, which gives the same 2 y_r after the
  // y-multiplier as the case above.
  g_Nodes.rd_SoilMove_AtNode(21) = y_r;
  // A value the model would not write, so any write to the load term shows up.
  g_Nodes.rd_Node_Load_Term.fill(-2.0);
  Expect_Relative(Es_At(21, 4 * y_r), 0.6 * kCurveUS.p(2 * y_r) / (3 * y_r), "y - ys = 3 y_r");
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(21), -2.0);
}

TEST(MassiveRock, BendingStiffnessOfThePile) {
  Reference_US();
  // A node whose EI is not a number takes the EI of the node before it in the call; the
  // first node of a call takes 0.
  g_Nodes.rd_Node_EI_Initial(20) = 2e10;
  // Node 21 has no valid EI, so it falls back on node 20's 2e10.
  g_Nodes.rd_Node_EI_Initial(21) = std::numeric_limits<double>::quiet_NaN();
  Run_Nodes(2, 20, 22, Compute_PY_MassRock);
  // K_i grows as EI^0.284: doubling EI from 1e10 to 2e10 multiplies it by 2^0.284, about 1.217.
  Expect_Relative(g_Nodes.rd_Node_Es(21), kCurveUS.k_i * std::pow(2.0, 0.284), "EI of node 20");
  Expect_Relative(g_Nodes.rd_Node_Es(22), kCurveUS.k_i, "EI of node 22");
  // A call that starts at node 21 has no earlier node to take EI from, so EI is 0 and so is the
  // modulus.
  Run_Nodes(2, 21, 21, Compute_PY_MassRock);
  EXPECT_EQ(g_Nodes.rd_Node_Es(21), 0.0);
  // Print mode: the EI of the top node of the first section reaching down to the depth.
  PilePropertyPoints& pp = g_PropertyPoints;
  // Points 2 and 3 share depth 300, which ends section 1 there; section 2 runs from 300 to 480 in
  // through points 3 and 4.
  pp.i_Number_of_Property_Points = 4;
  pp.rd_Point_Depth(2) = pp.rd_Point_Depth(3) = 300;
  pp.rd_Point_Depth(4) = 480;
  for (int32_t j = 3; j <= 4; ++j) {
    pp.rd_Point_Diameter(j) = 24;
    pp.rd_Point_Width2(j) = 0;
    pp.rd_Point_I(j) = pp.rd_Point_E(j) = pp.rd_Point_Area(j) = 1;
  }
  g_Pile.i_Number_of_Sections = 2;
  g_Sections(2).i_Section_Type = 1;
  // The printed EI comes from these top nodes: node 4 for section 1 at 1.5e10 and node 26 for
  // section 2 at 3e10.
  g_Nodes.i_TopNodeOfSection(1) = 4;
  g_Nodes.i_TopNodeOfSection(2) = 26;
  g_Nodes.rd_Node_EI_Initial(4) = 1.5e10;
  g_Nodes.rd_Node_EI_Initial(26) = 3e10;
  RunFileCapture files;
  // Depths 240 and 300 both fall in section 1, since 300 is the bottom of its reach, and 360 falls
  // in section 2; hence the expected 1.5e10, 1.5e10 and 3e10.
  Set_Printed_Depths({240, 300, 360});
  Run_Layer_Model(2, Compute_PY_MassRock);
  const Lines report = files.Report();
  std::vector<std::string> stiffness;
  for (const std::string& line : report)
    if (Label_Of(line) == "Bending Stiffness of pile") stiffness.push_back(line.substr(57));
  EXPECT_EQ(stiffness, Lines({field::Real_Value(1.5e10, 12) + " lb-in^2", field::Real_Value(1.5e10, 12) + " lb-in^2",
                              field::Real_Value(3e10, 12) + " lb-in^2"}));
}

TEST(MassiveRock, PrintedBlockInUSUnits) {
  RunFileCapture files;
  Reference_US();
  Set_Printed_Depths({240});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  // Reals are printed in a field of width 12.
  auto rv = [](double v) { return field::Real_Value(v, 12); };
  const Lines head = US_Block_Head("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", 2,
                                   "         2", "      18.000", "      20.000", "      20.000");
  // At 240 in p_us is 56289.818 and p_ud is 14050.754, so the smaller p_ud is taken as p_u and
  // deep conditions control.
  const Lines block = {
      Value_Line("Pile diameter", "      24.000", "in"),
      Value_Line("Bending Stiffness of pile", rv(1e10), "lb-in^2"),
      Value_Line("Uniaxial compressive strength", "    5000.000", "psi"),
      Value_Line("Average Effective Unit Weight", "      62.400", "pcf"),
      Value_Line("Poisson's Ratio", "      0.2500"),
      Value_Line("Hoek-Brown Material Index, mi", "        10"),
      Value_Line("Geological Strength Index, GSI", "      50.000"),
      Value_Line("H_socket", "      24.000", "in"),
      Value_Line("Blast damage factor", "       0.000"),
      Value_Line("m_b", "       1.677"),
      Value_Line("a", rv(0.5)),
      Value_Line("s", rv(0.0038659201394728076)),
      Value_Line("Intact Rock Modulus", rv(1e6), "psi"),
      Value_Line("Rock Mass Modulus (computed)", rv(100156.35935834446), "psi"),
      Value_Line("Sigma_1 for p_us", "     315.043", "psi"),
      Value_Line("Sigma at H_socket/3 for p_us", "       0.289", "psi"),
      Value_Line("Sigma_1 for p_ud", "     420.137", "psi"),
      Value_Line("Sigma_3 used for p_ud", "       8.667", "psi"),
      Value_Line("Maximum interface shear stress, Tau_max", "     383.209", "psi"),
      Value_Line("P_active", "       0.000", "psi"),
      Value_Line("Effective cohesion for p_us", "      41.082", "psi"),
      Value_Line("Effective friction in radians for p_us", "       1.054", "rad"),
      Value_Line("Effective friction in degrees for p_us", "      60.393", "deg"),
      Value_Line("C1", rv(4334.057480304995), "lb/in"),
      Value_Line("C2", rv(14765.523804457953), "lb/in"),
      Value_Line("C3", rv(46838.57700515303), "lb/in"),
      Value_Line("C4", rv(9.90792166131618), "lb/in"),
      Value_Line("C5", rv(0), "lb/in"),
      Value_Line("Effective cohesion for p_ud", "      48.310", "psi"),
      Value_Line("Effective friction angle in radians for p_ud", "       0.990", "rad"),
      Value_Line("Effective friction angle in degrees for p_ud", "      56.710", "deg"),
      Value_Line("p_us", "   56289.818", "lb/in"),
      Value_Line("p_ud", "   14050.754", "lb/in"),
      Value_Line("p_u (deep conditions control)", "   14050.754", "lb/in"),
      Value_Line("K_i", "   86387.044", "psi"),
      Value_Line("p-multiplier", "     1.00000"),
      Value_Line("y-multiplier", "     1.00000"),
      "",
      "Computation Option 1: Rock mass modulus value computed internally.",
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
  };
  const Lines expected = Join({head, block});
  Expect_Report_Begins(report, expected, 16 + 3);
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  // The header record carries the depth, 240 in, and the point count, 17.
  EXPECT_EQ(plot[0], Plot_Record("  2.4000000E+02   17",
                                 "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"));
  // From column 104 a record holds its descriptive label.
  EXPECT_EQ(plot[9].substr(104), "Line 8(9): y (in), p (lb/in), for Massive Rock");
}

TEST(MassiveRock, PrintedBlockInSIUnitsWithTheInputRockMassModulus) {
  RunFileCapture files;
  Reference_SI();
  Set_Printed_Depths({6});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  // Each line only has to occur somewhere in the report; the SI block is checked at its
  // unit-dependent lines rather than line by line.
  for (const std::string& line :
       {Value_Line("Pile diameter", "     900.000", "mm"),
        Value_Line("Bending Stiffness of pile", field::Real_Value(2e6, 12), "kN-m^2"),
        Value_Line("Average Effective Unit Weight", "      10.000", "kN/m3"),
        Value_Line("Rock Mass Modulus (from input)", field::Real_Value(2e6, 12), "kPa"),
        Value_Line("H_socket", "       0.600", "m"), Value_Line("p_ud", "    5136.406", "kN/m"),
        Value_Line("p_u (deep conditions control)", "    5136.406", "kN/m"), Value_Line("K_i", " 3653098.333", "kPa"),
        std::string("Computation Option 2: Input value for rock mass modulus used in computations."),
        std::string("   y, meters          p, kN/m    ")})
    EXPECT_EQ(Lines_After(report, line, 1).size(), 1u) << line;
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(104), "Line 8(1): y (m),  p (kN/m),  for Massive Rock");
}

TEST(MassiveRock, ShallowResistanceControlsNearTheRockSurface) {
  RunFileCapture files;
  Reference_US();
  // The socket depth is 0 at the rock surface, and there p_us of 7461.183 is below p_ud of
  // 13866.164. The smaller p_us becomes p_u, and the label says shallow conditions control.
  Set_Printed_Depths({216});  // at the rock surface
  Run_Layer_Model(2, Compute_PY_MassRock);
  EXPECT_EQ(Lines_After(files.Report(), Value_Line("p_us", "    7461.183", "lb/in"), 3),
            Lines({Value_Line("p_us", "    7461.183", "lb/in"), Value_Line("p_ud", "   13866.164", "lb/in"),
                   Value_Line("p_u (shallow conditions control)", "    7461.183", "lb/in")}));
}

TEST(MassiveRock, ModulusRatioWarnings) {
  struct Case {
    double ei, em;
    int32_t warning;
  };
  // qu = 5000: option 2 (Em given) against 10..350, option 1 (Ei) against 75..350.
  const Case cases[] = {{1e6, 49950, 330}, {1e6, 50000, 0}, {0, 1.75e6, 0}, {0, 1.755e6, 330},
                        {370000, 0, 331},  {375000, 0, 0},  {1.75e6, 0, 0}, {1.76e6, 0, 331}};
  // With qu = 5000, the ratios are Em/qu = 9.99, 10, 350 and 351, then Ei/qu = 74, 75, 350 and
  // 352. Only the ratios outside the limits warn, so both limits are inclusive.
  for (const Case& t : cases) {
    Profile(true, {5000, 10, 50, 0.25, t.ei, t.em}, 480, 24, 1e10, kGammaUS);
    // The modulus is not needed; the call is made for the warnings it records.
    Es_At(21, 0.0);
    // A ratio warning does not stop the run.
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(g_Warnings.i_Warning_Count(330), t.warning == 330 ? 1 : 0) << t.ei << " " << t.em;
    EXPECT_EQ(g_Warnings.i_Warning_Count(331), t.warning == 331 ? 1 : 0) << t.ei << " " << t.em;
  }
}

// The report and the message file both hold the block, and the report no line of its own
// for the stop: the number is stored directly.
void Expect_Block_In_Both(RunFileCapture& files, const Lines& block) {
  // Exact equality: each file holds this block and nothing else.
  EXPECT_EQ(files.Report(), block);
  EXPECT_EQ(files.Messages(), block);
}

TEST(MassiveRock, DepthErrors83And84) {
  {
    RunFileCapture files;
    Reference_US();
    // Node 17 at 192 in lies above the rock layer's top of 216 in. Asking layer 2 for a curve
    // there is out of range for the depth interpolation of Poisson's ratio.
    Es_At(17, 0.0);  // 192 in, above the rock
    EXPECT_EQ(i_Error_Number, 183);
    Expect_Block_In_Both(
        files, {"", "", "***** Input Error No. 83 *****", "",
                "The nodal point depth is out-of-range for Poisson's ratio for layer 2.", "",
                "Top depth of layer         = ,216.000 in ", "Bottom depth of layer      = ,480.000 in ",
                "Nodal point depth of layer = ,192.000 in ", "Please revise the input data for this layer.", ""});
  }
  RunFileCapture files;
  // Layer 2 runs from 3 to 3 m and so has no thickness; layer 3 holds the rest of the rock.
  Set_Soil_Layers({{kSandType, 0, 3}, {kMassRockType, 3, 3}, {kMassRockType, 3, 12}});
  Lay_Out_Soil_Pile(40, 12, 0.9, 0.9);
  Use_Units(2);
  for (int32_t c = 2; c <= 3; ++c) Set_Rock(c, kRockSI);
  for (int32_t c = 1; c <= 3; ++c) Set_Unit_Weight(c, kGammaSI, kGammaSI);
  g_Nodes.rd_Node_EI_Initial.fill(2e6);
  // Node 11 at 10 * 0.3 = 3 m; layer 2 is chosen by Es_At, not by the depth.
  Es_At(11, 0.0);  // 3 m
  EXPECT_EQ(i_Error_Number, 184);
  Expect_Block_In_Both(files, {"", "", "***** Input Error No. 84 *****", "",
                               "The depth range for Poisson's ratio is less than or equal to zero for layer 2.", "",
                               "Top depth of layer         = ,3.000 m  ", "Bottom depth of layer      = ,3.000 m  ", "",
                               "Please revise the input data for this layer.", ""});
}

TEST(MassiveRock, RockMassModulusAtADepth) {
  Reference_SI();
  // Option 2 with em constant through the layer, so any depth inside it returns the given 2e6.
  EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth_X(2, 9), 2e6);
  EXPECT_EQ(i_Error_Number, 0);
  {
    RunFileCapture files;
    Reference_US();
    // 500 in is below the layer bottom of 480 in, so the function returns 0 and records error 87.
    EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth_X(2, 500), 0.0);  // below the layer
    EXPECT_EQ(i_Error_Number, 187);
    Expect_Block_In_Both(
        files, {"", "", "***** Input Error No. 87 *****", "",
                "The nodal point depth is out-of-range for rock mass modulus for layer 2.", "",
                "Top depth of layer         = ,216.000 in ", "Bottom depth of layer      = ,480.000 in ",
                "Nodal point depth of layer = ,500.000 in ", "Please revise the input data for this layer.", ""});
  }
  RunFileCapture files;
  // Only the layer depths matter here, so no pile is laid out.
  Set_Soil_Layers({{kSandType, 0, 3}, {kMassRockType, 3, 3}, {kMassRockType, 3, 12}});
  Use_Units(2);
  EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth_X(2, 3), 0.0);
  EXPECT_EQ(i_Error_Number, 188);
  Expect_Block_In_Both(files, {"", "", "***** Input Error No. 88 *****", "",
                               "The depth range for rock mass modulus is less than or equal to zero for layer 2.", "",
                               "Top depth of layer         = ,3.000 m  ", "Bottom depth of layer      = ,3.000 m  ", "",
                               "Please revise the input data for this layer.", ""});
}

TEST(MassiveRock, ValueErrors85To89And82) {
  struct Case {
    double nu, ei, em;
    int32_t error;
    Lines block;
  };
  // Poisson's ratio must lie strictly between 0 and 0.5, and the rock mass modulus must not be
  // negative. Each case breaks one of these rules and expects its own block.
  const Case cases[] = {
      {0,
       1e6,
       0,
       185,
       {"", "", "***** Input Error No. 85 *****", "",
        "The interpolated value for Poisson's ratio is less than or equal to zero for layer 2.", "",
        "Interpolated value of Poisson's ratio =  0.000E+00", "Please revise the input data for this layer.", ""}},
      {0.5,
       1e6,
       0,
       186,
       {"", "", "***** Input Error No. 86 *****", "",
        "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.", "",
        "Interpolated value of Poisson's ratio =  5.000E-01", "Please revise the input data for this layer.", ""}},
      {0.25,
       1e6,
       -1,
       189,
       {"", "", "***** Input Error No. 89 *****", "",
        "The interpolated value for rock mass modulus is less than zero for layer 2.", "",
        "Interpolated value of rock mass modulus = -1.000E+00", "Please revise the input data for this layer.", ""}},
  };
  for (const Case& t : cases) {
    RunFileCapture files;
    Profile(true, {5000, 10, 50, t.nu, t.ei, t.em}, 480, 24, 1e10, kGammaUS);
    Es_At(21, 0.0);
    EXPECT_EQ(i_Error_Number, t.error);
    Expect_Block_In_Both(files, t.block);
  }
  // Poisson's ratio just below 0.5 is accepted.
  Profile(true, {5000, 10, 50, 0.4999, 1e6, 0}, 480, 24, 1e10, kGammaUS);
  Es_At(21, 0.0);
  EXPECT_EQ(i_Error_Number, 0);
  // Neither modulus given: the ratio warning first, then error 82.
  RunFileCapture files;
  // Both moduli zero runs option 1 with Ei/qu = 0, below 75, so warning 331 comes before error 82.
  Profile(true, {5000, 10, 50, 0.25, 0, 0}, 480, 24, 1e10, kGammaUS);
  Es_At(21, 0.0);
  EXPECT_EQ(i_Error_Number, 182);
  EXPECT_EQ(g_Warnings.i_Warning_Count(331), 1);
  const Lines tail = {"          for massive rock properties are both equal to zero.", "",
                      "Solution: Correct the input data so that the input data for either Option ",
                      "          1 or 2 input is valid."};
  Lines report = {"**** Input Data Error No. 82 ****", "",
                  "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "};
  report.insert(report.end(), tail.begin(), tail.end());
  // The message file's wording differs from the report's only by the comma after Intact Rock
  // Modulus.
  Lines messages = {"**** Input Data Error No. 82 ****", "",
                    "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "};
  messages.insert(messages.end(), tail.begin(), tail.end());
  EXPECT_EQ(files.Report(), report);
  EXPECT_EQ(files.Messages(), messages);
}

TEST(MassiveRock, ErrorsStopTheStartingPassOfACase) {
  RunFileCapture files;
  Profile(true, {5000, 10, 50, 0.5, 1e6, 0}, 480, 24, 1e10, kGammaUS);
  // The starting pass runs the massive-rock model on the layer and stops at the invalid Poisson's
  // ratio of 0.5.
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyAndMassiveRock);
  EXPECT_EQ(i_Error_Number, 186);
  // Nine lines, the length of one error block as in the cases above.
  EXPECT_EQ(files.Messages().size(), 9u);  // one block
  // The models of a valid layer give every rock node K_i / ymult.
  Reference_US();
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyAndMassiveRock);
  EXPECT_EQ(i_Error_Number, 0);
  // No multipliers are set, so the y-multiplier is 1 and node 21 gets K_i.
  Expect_Relative(g_Nodes.rd_Node_Es(21), kCurveUS.k_i, "node 21");
  // Node 10 at 108 in is in the sand and keeps the starting value.
  EXPECT_EQ(g_Nodes.rd_Node_Es(10), kStartingSoilModulus);
  // The drivers' starting pass leaves massive rock alone.
  Reference_US();
  // With VuggyOnly the massive-rock layer is not visited, so its nodes keep the starting value.
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyOnly);
  EXPECT_EQ(g_Nodes.rd_Node_Es(21), kStartingSoilModulus);
}

TEST(MassiveRock, TipOnTheRockSurfaceBelowSand) {
  // At the tip on the interface the strength is the sand's, none: the curve there gives
  // no resistance beyond its initial modulus, and nothing is not a number.
  Profile(true, kRockUS, 480, 24, 1e10, kGammaUS);
  // 18 increments over 216 in keep the 12 in spacing, so node 19 is the tip, on the rock surface.
  Lay_Out_Soil_Pile(18, 216, 24, 24);
  g_Nodes.rd_Node_EI_Initial.fill(1e10);
  ASSERT_EQ(g_Layers.i_TopNodeInLayer(2), 19);
  EXPECT_GT(Es_At(19, 0.0), 0.0);
  // Any deflection beyond zero gives a secant modulus of exactly 0, so the curve carries no
  // resistance there.
  EXPECT_EQ(Es_At(19, 0.01), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
  RunFileCapture files;
  Set_Printed_Depths({216});
  Run_Layer_Model(2, Compute_PY_MassRock);
  // Neither output may carry a value that is not a number.
  for (const std::string& line : files.Report()) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos) << line;
  for (const std::string& line : files.Plot()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(MassiveRock, RockTooWeakForTheCriterionStops) {
  RunFileCapture files;
  // qu is 0.2 psi, and node 41 is the tip at 4800 in, 4800 - 2160 = 2640 in into the rock.
  Profile(true, {0.2, 10, 50, 0.25, 1e6, 0}, 4800, 24, 1e10, 0.09);
  Es_At(41, 0.0);
  EXPECT_EQ(i_Error_Number, 193);
  EXPECT_EQ(Lines_After(files.Report(), "**** Input Data Error No. 93 ****", 1).size(), 1u);
}

}  // namespace
}  // namespace tarno
