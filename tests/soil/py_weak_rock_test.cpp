// The weak-rock p-y model: the curve against Reese (1997), compute and print mode, the
// depth into rock, the warnings and the errors.

#include <gtest/gtest.h>

#include <cmath>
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
#include "soil/py_models.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

struct Rock {
  // Stored in the layer's cohesion profile, as the weak-rock model reads strength from there.
  double qu = 1000;  // psi or kPa
  double rqd = 50;
  // Eir, stored below as the layer's k at top and bottom.
  double eir = 1e5;
  double krm = 0.0005;
  // 0.04 pci prints as 69.120 pcf.
  double gamma = 0.04;  // lb/in3 or kN/m3
};

void Set_Rock(int32_t c, const Rock& r) {
  SoilPropertyProfile& p = g_SoilProfile;
  Set_Layer_Points(p.rd_Cohesion, c, r.qu, r.qu);
  Set_Layer_Points(p.rd_RQD, c, r.rqd, r.rqd);
  Set_Layer_Points(p.rd_k_rm, c, r.krm, r.krm);
  Set_Unit_Weight(c, r.gamma, r.gamma);
  // Eir travels as the layer's k, both ends equal so it is uniform with depth.
  g_Layers.rd_k_Top(c) = g_Layers.rd_k_Bottom(c) = r.eir;
}

// The layers, with every weak-rock property cleared, and a pile with a node every
// length / increments.
void Profile(std::initializer_list<LayerSpec> layers, int32_t increments, double length, double b) {
  Set_Soil_Layers(layers);
  SoilPropertyProfile& p = g_SoilProfile;
  // Cleared so layers not given a Rock carry no RQD, k_rm or Eir from an earlier test.
  p.rd_RQD.fill(0.0);
  p.rd_k_rm.fill(0.0);
  g_Layers.rd_k_Top.fill(0.0);
  g_Layers.rd_k_Bottom.fill(0.0);
  // A node every length / increments: 240 in over 20 gives one every 12 in.
  Lay_Out_Soil_Pile(increments, length, b, b);
}

// One weak-rock layer from the pile head down to 10 b; a node every b / 2.
void Single_Layer(bool us, const Rock& r) {
  const double b = us ? 24 : 0.6;
  // 20 increments over 10 b put node 3 at 1 b and node 9 at 4 b.
  Profile({{kWeakRockType, 0, 10 * b}}, 20, 10 * b, b);
  Use_Units(us ? 1 : 2);
  Set_Rock(1, r);
}

// Reese (1997) for a depth xr into the rock.
struct ReeseCurve {
  // ya ends the linear range kir y; beyond it the power curve holds up to pu.
  double pu, kir, yrm, ya;
  double p(double y) const {
    if (y < ya) return kir * y;
    return std::min(pu, pu / 2 * std::pow(y / yrm, 0.25));
  }
};

ReeseCurve Reese(const Rock& r, double b, double xr) {
  // RQD 50 gives 1 - 1/3 = 0.667, the printed Alpha_r.
  const double alpha = 1 - 2.0 / 3.0 * r.rqd / 100;
  const bool shallow = xr <= 3 * b;
  // The default rock at xr 24 in, b 24 in: 0.667 x 1000 x 24 x 2.4 = 38400 lb/in.
  const double pu = shallow ? alpha * r.qu * b * (1 + 1.4 * xr / b) : 5.2 * alpha * r.qu * b;
  // For the same rock: 1e5 x (100 + 133.33) = 2.3333e7, and 500 Eir = 5e7 once deep.
  const double kir = shallow ? r.eir * (100 + 400 * xr / (3 * b)) : 500 * r.eir;
  // 0.0005 x 24 = 0.012 in, the printed Yrm.
  const double yrm = r.krm * b;
  // The deflection where kir y meets (pu / 2)(y / yrm)^(1/4), solved for y and raised to 1.333,
  // which gives the printed Y_A 3.37474e-4 in.
  return {pu, kir, yrm, std::pow(pu / (2 * std::pow(yrm, 0.25) * kir), 1.333)};
}

double Es_At(int32_t node, double deflection) { return Es_At_Node(1, node, deflection, Compute_PY_WeakRock); }

// Tolerance relative to the expected value, so moduli of 1e7 and reactions of a few hundred share
// one check.
void Expect_Near_Relative(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected)) << what;
}

// ---------------------------------------------------------------------------------------

TEST(WeakRock, CurveFollowsReeseInBothUnitSystems) {
  struct Case {
    bool us;
    Rock rock;
    int32_t node;  // at 1 b (shallow) or 4 b (deep) below the rock surface
  };
  const Case cases[] = {
      {true, {1000, 50, 1e5, 0.0005, 0.04}, 3},
      {true, {400, 10, 5e4, 0.0001, 0.03}, 9},
      {false, {5000, 20, 3e5, 0.0002, 9.0}, 3},
      {false, {2000, 80, 1e5, 0.0004, 8.0}, 9},
  };
  for (const Case& t : cases) {
    Single_Layer(t.us, t.rock);
    // The diameter in the run's units, 24 in or 0.6 m.
    const double b = g_PropertyPoints.rd_Point_Diameter(1);
    // The rock starts at the pile head, so the node's depth is its depth into rock.
    const double x = g_Nodes.rd_Node_Depth_Vertical(t.node);
    const ReeseCurve r = Reese(t.rock, b, x);
    // This case is the default Rock at 1 b, whose pu, kir and ya are known.
    if (t.us && t.node == 3) {
      // The published numbers of this rock.
      EXPECT_NEAR(r.pu, 38400.0, 1e-3);
      EXPECT_NEAR(r.kir, 2.3333333e7, 1.0);
      EXPECT_NEAR(r.ya, 3.37474e-4, 1e-9);
    }
    const std::string name = (t.us ? "US node " : "SI node ") + std::to_string(t.node);
    Expect_Near_Relative(Es_At(t.node, 0.0), r.kir, name);
    // Points on both sides of ya and past 16 yrm, where (1/2) x 16^(1/4) = 1 puts p at pu; 40 yrm
    // checks that it stays there.
    for (double y : {0.5 * r.ya, 2 * r.ya, 3 * r.yrm, 10 * r.yrm, 40 * r.yrm})
      Expect_Near_Relative(Es_At(t.node, y), r.p(y) / y, name + " y " + std::to_string(y / r.yrm) + " yrm");
    // The printed curve at the same depth, point by point.
    RunFileCapture files;
    Set_Printed_Depths({x});
    Compute_PY_Printed_Curves();
    const Lines plot = files.Plot();
    // Seventeen points: 0, ya, 13 fractions of the span to 16 yrm, 16 yrm and 20 yrm.
    std::vector<double> y = {0, r.ya};
    for (double f : {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9})
      y.push_back(r.ya + f * (16 * r.yrm - r.ya));
    y.insert(y.end(), {16 * r.yrm, 20 * r.yrm});
    Expect_Plot_Points(
        plot, y, [&](double v) { return r.p(v); }, name);
    // Record 0 is the heading, so record 17 is the last point, at 20 yrm on pu.
    EXPECT_NEAR(Point_Of(plot[17]).second, r.pu, 1e-7 * r.pu) << name;
    EXPECT_EQ(i_Error_Number, 0) << name;
  }
}

TEST(WeakRock, LinearRangeStoresKirWithoutTheMultipliers) {
  Single_Layer(true, {});
  const ReeseCurve r = Reese({}, 24, 24);
  Set_Uniform_Multipliers(0.5, 2);
  // Below y_A (in curve units, deflection / 2) neither multiplier applies.
  Expect_Near_Relative(Es_At(3, 0.0), r.kir, "y 0");
  // -1.9 ya on the pile is 0.95 ya on the curve, still linear, so Es is kir with neither
  // multiplier and the sign ignored.
  Expect_Near_Relative(Es_At(3, -1.9 * r.ya), r.kir, "y -1.9 y_A");
  // Above it both do: Es = 0.5 p(y / 2) / y.
  for (double y : {2.1 * r.ya, -0.1, 3.0})
    Expect_Near_Relative(Es_At(3, y), 0.5 * r.p(std::fabs(y) / 2) / std::fabs(y), "y " + std::to_string(y));
}

TEST(WeakRock, SoilMovementReducesTheDeflectionAndSetsTheLoadTerm) {
  Single_Layer(true, {});
  const ReeseCurve r = Reese({}, 24, 24);
  // No distributed load, so the load term holds only the soil-movement part.
  g_DistLoads.Clear();
  // Preset to -7 so a write by the model shows.
  g_Nodes.rd_Node_Load_Term.fill(-7.0);
  g_Nodes.rd_SoilMove_AtNode(3) = 0.04;
  // Without soil movement the movement is ignored and the load term stays.
  Expect_Near_Relative(Es_At(3, 0.05), r.p(0.05) / 0.05, "movement off");
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(3), -7.0);
  g_Options.b_UseSoilMovement_One = true;
  const double es = Es_At(3, 0.05);
  // With movement on, the modulus is taken at 0.05 - 0.04 = 0.01 in.
  Expect_Near_Relative(es, r.p(0.01) / 0.01, "movement on");
  // The load term is the modulus times the movement: es x 0.04.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(3), es * 0.04);  // no distributed load
}

TEST(WeakRock, DepthIntoRockRunsThroughAdjacentRockLayers) {
  struct Case {
    const char* name;
    std::initializer_list<LayerSpec> layers;
    double x;
    const char* xr;
  };
  const Case cases[] = {
      {"weak rock, vuggy limestone, weak rock",
       {{kWeakRockType, 0, 48}, {kVuggyLSType, 48, 96}, {kWeakRockType, 96, 240}},
       120,
       "     120.000"},
      {"sand between two weak rock layers",
       {{kWeakRockType, 0, 48}, {kSandType, 48, 96}, {kWeakRockType, 96, 240}},
       120,
       "      24.000"},
      {"soil above the weak rock",
       {{kSoftClayType, 0, 48}, {kSandType, 48, 96}, {kWeakRockType, 96, 240}},
       150,
       "      54.000"},
  };
  for (const Case& t : cases) {
    RunFileCapture files;
    Profile(t.layers, 20, 240, 24);
    // Every layer gets the rock values so only the layer types differ between cases.
    for (int32_t c = 1; c <= 3; ++c) Set_Rock(c, {});
    Set_Printed_Depths({t.x});
    Run_Layer_Model(3, Compute_PY_WeakRock);
    const Lines report = files.Report();
    // One line found means Xr was printed with the expected value.
    const Lines xr = Lines_After(report, Value_Line("Xr", t.xr, "in"), 1);
    EXPECT_EQ(xr.size(), 1u) << t.name;
    EXPECT_EQ(i_Error_Number, 0) << t.name;
  }
  // In the lower of two thick weak-rock layers the rock is deep from its top on.
  Profile({{kWeakRockType, 0, 96}, {kWeakRockType, 96, 240}}, 20, 240, 24);
  Set_Rock(1, {});
  Set_Rock(2, {});
  // Node 9 lies at 96 in, the top of layer 2; xr is 96 in, past 3 b, so kir is 500 Eir.
  Run_Nodes(2, 9, 9, Compute_PY_WeakRock);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(9), 500 * 1e5);
}

TEST(WeakRock, PrintedBlockAndRecordsInBothUnitSystems) {
  {
    RunFileCapture files;
    Single_Layer(true, {});
    Set_Printed_Depths({24});
    Compute_PY_Printed_Curves();
    const Lines expected = Join({US_Block_Head("p-y Curve Computed Using Weak Rock Criteria", 1, "           1",
                                               "       0.000", "       2.000", "       2.000"),
                                 {Value_Line("Pile diameter", "      24.000", "in"),
                                  Value_Line("Average effective unit weight", "      69.120", "pcf"),
                                  Value_Line("Unconfined compressive strength", "    1000.000", "psi"),
                                  Value_Line("Eir", "     100000.", "psi"), Value_Line("RQD", "      50.000", "%"),
                                  Value_Line("k_rm", "     0.00050"), Value_Line("Alpha_r", "       0.667"),
                                  Value_Line("Xr", "      24.000", "in"), Value_Line("K_ir", " 2.33333E+07", "lb/in"),
                                  Value_Line("Yu", "     0.90000", "in"), Value_Line("Yrm", "     0.01200", "in"),
                                  Value_Line("Y_A", " 3.37474E-04", "in"), Value_Line("Pu", "   38400.000", "lb/in")},
                                 US_Block_Tail_Without_Multipliers()});
    const Lines report = files.Report();
    // The block, 17 rows, the empty line after them and the three of the print pass.
    Expect_Report_Begins(report, expected, 16 + 1 + 3);
    EXPECT_EQ(Lines(report.end() - 4, report.end()), Lines(4, ""));
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], Plot_Record("  2.4000000E+01   17",
                                   "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1"));
    // The first point is always the origin.
    EXPECT_EQ(plot[1], Plot_Record("  0.0000000E+00  0.0000000E+00", "Line 8(1): y(in), p(lb/in), for weak rock"));
    EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for weak rock");
  }
  RunFileCapture files;
  Single_Layer(false, {5000, 20, 3e5, 0.0002, 9.0});
  // Multipliers that print in the block and scale the printed points.
  Set_Uniform_Multipliers(0.8, 1.5);
  Set_Printed_Depths({0.6});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  EXPECT_EQ(Lines_After(report, Value_Line("Pile diameter", "     600.000", "mm"), 2),
            Lines({Value_Line("Pile diameter", "     600.000", "mm"),
                   Value_Line("Average effective unit weight", "     9.00000", "kN/m3")}));
  // Xr 0.6 m is 1 b, node 3 of the SI layer.
  EXPECT_EQ(Lines_After(report, Value_Line("Xr", "       0.600", "m"), 1).size(), 1u);
  EXPECT_EQ(Lines_After(report, Value_Line("p-multiplier", "     0.80000"), 2),
            Lines({Value_Line("p-multiplier", "     0.80000"), Value_Line("y-multiplier", "     1.50000")}));
  EXPECT_EQ(Lines_After(report, "   y, meters          p, kN/m    ", 1).size(), 1u);
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[5].substr(104), "Line 8(5): y(m),  p(kN/m),  for weak rock");
  // The printed points are (ymult y, pmult p(y)).
  const ReeseCurve r = Reese({5000, 20, 3e5, 0.0002, 9.0}, 0.6, 0.6);
  const auto [y, p] = Point_Of(plot[17]);
  // The last point, 20 yrm, with yrm = 0.0002 x 0.6 = 1.2e-4 m, scaled by the y-multiplier 1.5.
  EXPECT_NEAR(y, 1.5 * 20 * r.yrm, 1e-12);
  EXPECT_NEAR(p, 0.8 * r.pu, 1e-6 * r.pu);
}

TEST(WeakRock, StrengthWarningsByUnitSystem) {
  struct Case {
    bool us;
    double qu;
    int32_t warning;  // 0: none
  };
  // Accepted strengths run from 100 to 1000 psi and from 689.5 to 6895 kPa; below and above each
  // range one of four codes is recorded.
  const Case cases[] = {{true, 99, 3071},   {true, 100, 0},    {true, 1000, 0},  {true, 1001, 3072},
                        {false, 689, 3073}, {false, 689.5, 0}, {false, 6895, 0}, {false, 6896, 3074},
                        {true, 5000, 3072}, {false, 50, 3073}};
  for (const Case& t : cases) {
    Single_Layer(t.us, {t.qu, 50, 1e5, 0.0005, 0.04});
    Es_At(3, 0.01);
    int32_t recorded = 0;
    // At most one code, recorded once for the one curve.
    for (int32_t w : {3071, 3072, 3073, 3074}) {
      if (g_Warnings.i_Warning_Count(w) == 0) continue;
      EXPECT_EQ(recorded, 0) << "qu " << t.qu;
      recorded = w;
      EXPECT_EQ(g_Warnings.i_Warning_Count(w), 1) << "qu " << t.qu;
    }
    EXPECT_EQ(recorded, t.warning) << (t.us ? "US" : "SI") << " qu " << t.qu;
    EXPECT_EQ(i_Error_Number, 0);
  }
}

// Weak rock over weak rock whose strength falls to 0 at the interface at 120 in.
void Zero_Strength_Interface() {
  Profile({{kWeakRockType, 0, 120}, {kWeakRockType, 120, 240}}, 20, 240, 24);
  Set_Rock(1, {50, 50, 1e5, 0.0005, 0.04});
  Set_Rock(2, {50, 50, 1e5, 0.0005, 0.04});
  // Layer 1 falls from 500 psi at its top to 0 at 120 in; layer 2 rises from 0 there to 500 at 240
  // in.
  Set_Layer_Points(g_SoilProfile.rd_Cohesion, 1, 500, 0);
  Set_Layer_Points(g_SoilProfile.rd_Cohesion, 2, 0, 500);
}

TEST(WeakRock, NoStrengthChecksAtAnInterfaceButError16AfterTheFirstNode) {
  RunFileCapture files;
  Zero_Strength_Interface();
  // Node 11 lies on the interface and is the first of layer 2: no warning, no error.
  Run_Layer_Model(2, Compute_PY_WeakRock);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Warnings.i_Warning_Count(3071), 1);                 // node 12, 50 psi
  EXPECT_EQ(files.Messages(), Lines({"ERROR 2 BEFORE EQN 11"}));  // the curve of no strength
  // The same interface node after another node of the range.
  RunFileCapture again;
  Zero_Strength_Interface();
  // Nodes 10 and 11 of layer 1: node 11 now follows another node, so its zero strength is checked
  // and stops the run with error 16.
  Run_Nodes(1, 10, 11, Compute_PY_WeakRock);
  EXPECT_EQ(i_Error_Number, 116);
  const Lines block = {"**** Input Data Error No. 16 ****",
                       "",
                       "An error was detected when computing the p-y curve for weak rock.",
                       "Problem:   The input value for the compressive strength of a weak rock was ",
                       "           input as negative or zero (0).",
                       "",
                       "Solution:  Check the depth values for soil layering and soil shear strength ",
                       "           values and correct the input data.",
                       ""};
  EXPECT_EQ(again.Messages(), block);
  Lines report = block;
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00016"});
  EXPECT_EQ(again.Report(), report);
}

TEST(WeakRock, TipOnTheRockSurfaceBelowSand) {
  // The tip lies on the top of a weak-rock layer below sand: its strength there is the
  // sand's (none), so the curve has no linear range and no resistance; k_rm is the
  // rock's, as the sand gives none.
  Profile({{kSandType, 0, 120}, {kWeakRockType, 120, 240}}, 10, 120, 24);
  Set_Rock(2, {});
  Set_Unit_Weight(1, 0.04, 0.04);
  ASSERT_EQ(g_Layers.i_TopNodeInLayer(2), 11);
  g_Nodes.rd_Node_Deflection(11) = 0;
  RunFileCapture files;
  Run_Layer_Model(2, Compute_PY_WeakRock);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Warnings.i_Warning_Count(316) + g_Warnings.i_Warning_Count(317), 0);
  // At xr 0 kir is 100 Eir = 1e7.
  Expect_Near_Relative(g_Nodes.rd_Node_Es(11), 100 * 1e5, "Kir at the rock surface");
  g_Nodes.rd_Node_Deflection(11) = 0.01;
  Run_Layer_Model(2, Compute_PY_WeakRock);
  // With no strength pu is 0, so any deflection beyond the linear range gives no resistance.
  EXPECT_EQ(g_Nodes.rd_Node_Es(11), 0.0);
  // One such message per run of the layer.
  EXPECT_EQ(files.Messages(), Lines(2, "ERROR 2 BEFORE EQN 11"));
}

TEST(WeakRock, Error62ForNoStrengthAwayFromAnInterface) {
  RunFileCapture files;
  // SI rock of zero strength at node 3.
  Single_Layer(false, {0, 50, 1e5, 0.0005, 9});
  Es_At(3, 0.001);
  EXPECT_EQ(i_Error_Number, 162);
  EXPECT_EQ(g_Warnings.i_Warning_Count(3073), 0);  // SI: the error comes first
  const Lines block = {"**** Input Data Error No. 62 ****", "",
                       "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                       "Solution:  Check the input values for layer 1"};
  EXPECT_EQ(files.Messages(), block);
  Lines report = block;
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00062"});
  EXPECT_EQ(files.Report(), report);
  // US: the low-strength warning is recorded before the error.
  Single_Layer(true, {-5, 50, 1e5, 0.0005, 0.04});
  Es_At(3, 0.001);
  EXPECT_EQ(i_Error_Number, 162);
  EXPECT_EQ(g_Warnings.i_Warning_Count(3071), 1);
  // A strength above 0 but below 1e-10 passes the check and stops on error 16 instead.
  Single_Layer(true, {5e-11, 50, 1e5, 0.0005, 0.04});
  // Nodes 2 and 3: the second node's curve then hits error 16.
  Run_Nodes(1, 2, 3, Compute_PY_WeakRock);
  EXPECT_EQ(i_Error_Number, 116);
}

TEST(WeakRock, StrainFactorWarningsAndError63) {
  struct Case {
    double krm;
    int32_t warning;  // 0 none, -1 error 63
  };
  // k_rm from 0.00005 to 0.0005 passes; below it code 316, above it up to 0.01 code 317; above
  // 0.01 or not positive, error 63.
  const Case cases[] = {{0.00005, 0}, {0.0005, 0},     {0.0002, 0}, {0.00004, 316}, {0.0006, 317},
                        {0.01, 317},  {0.0100001, -1}, {0, -1},     {-0.001, -1}};
  for (const Case& t : cases) {
    Single_Layer(true, {1000, 50, 1e5, t.krm, 0.04});
    Es_At(3, 0.01);
    EXPECT_EQ(i_Error_Number, t.warning < 0 ? 163 : 0) << t.krm;
    EXPECT_EQ(g_Warnings.i_Warning_Count(316), t.warning == 316 ? 1 : 0) << t.krm;
    EXPECT_EQ(g_Warnings.i_Warning_Count(317), t.warning == 317 ? 1 : 0) << t.krm;
  }
  RunFileCapture files;
  Single_Layer(true, {1000, 50, 1e5, 0.02, 0.04});
  Es_At(3, 0.01);
  const Lines problem = {"**** Input Data Error No. 63 ****", "",
                         "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                         "          or greater than 0.01 at depth = 24.000 in"};
  EXPECT_EQ(files.Messages(), problem);
  Lines report = problem;
  report.insert(report.end(), {"Solution: Check the input values for layer 1", "", "The input data are:", "",
                               "   Depth        k_rm   ", "   in", "----------   ----------"});
  // The report lists the layer's k_rm at its two points, 0 and 240 in.
  for (double d : {0.0, 240.0}) report.push_back(field::Real_Value(d, 10) + "   " + field::Real_Value(0.02, 10));
  report.insert(report.end(), {"", "", "", "Tarno ended prematurely due to input error number INP00163"});
  EXPECT_EQ(files.Report(), report);
}

TEST(WeakRock, RQDErrors31And49) {
  {
    // Half a millionth below the last point: the strength takes the last value, the RQD
    // search finds no point.
    RunFileCapture files;
    Single_Layer(true, {});
    // The last node moved 5e-7 in below the data's deepest point, 240 in.
    g_Nodes.rd_Node_Depth_Vertical(21) = 240 + 5e-7;
    Es_At(21, 0.01);
    EXPECT_EQ(i_Error_Number, 131);
    const Lines block = {"**** Input Data Error No. 31 ****",
                         "",
                         "An error was detected that is related to an incompatibility",
                         "between the input data defining the embedment of the pile and",
                         "the maximum depth of the soil shear strength data.",
                         "",
                         "Problem:  The value for a pile station depth is   2.4000E+02",
                         "This depth is below the deepest extent of the input data for",
                         "RQD versus depth.",
                         "",
                         "Solution:  Revise the input data by either extending the ",
                         "maximum depth for RQD or shorten the pile to correct this ",
                         "problem.",
                         ""};
    EXPECT_EQ(files.Messages(), block);
    EXPECT_EQ(Lines_After(files.Report(), block[0], block.size()), block);
  }
  RunFileCapture files;
  Single_Layer(true, {});
  // RQD rises from 90 at the top to 140 at 240 in, so it passes 100 at 48 in.
  Set_Layer_Points(g_SoilProfile.rd_RQD, 1, 90, 140);
  Es_At(3, 0.01);  // 90 + 50 x 24 / 240 = 95: accepted
  EXPECT_EQ(i_Error_Number, 0);
  Es_At(11, 0.01);  // 115
  EXPECT_EQ(i_Error_Number, 149);
  const Lines block = {"**** Input Data Error No. 49 ****",
                       "",
                       "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                       "was found to be invalid because it was either less than zero or more than ",
                       "100 percent.",
                       "",
                       "Solution:  Check your input data and revise in the data for RQD.",
                       "",
                       "The interpolated value of RQD =   1.1500E+02 %",
                       ""};
  EXPECT_EQ(files.Messages(), block);
  EXPECT_EQ(Lines_After(files.Report(), block[0], block.size()), block);
}

TEST(WeakRock, RQDAtAnInterfaceIsTheMeanOfTheGivenValues) {
  struct Case {
    double upper, lower, alpha;
  };
  // alpha_r = 1 - 0.006666666667 RQD, printed F12.3.
  const Case cases[] = {{30, 60, 0.700}, {0, 60, 0.600}, {30, 0, 0.800}};
  for (const Case& t : cases) {
    RunFileCapture files;
    Profile({{kWeakRockType, 0, 120}, {kWeakRockType, 120, 240}}, 20, 240, 24);
    Set_Rock(1, {});
    Set_Rock(2, {});
    Set_Layer_Points(g_SoilProfile.rd_RQD, 1, t.upper, t.upper);
    Set_Layer_Points(g_SoilProfile.rd_RQD, 2, t.lower, t.lower);
    Set_Printed_Depths({120});
    Run_Layer_Model(2, Compute_PY_WeakRock);
    EXPECT_EQ(Lines_After(files.Report(), Value_Line("Alpha_r", field::F(t.alpha, 12, 3)), 1).size(), 1u)
        << t.upper << " over " << t.lower;
  }
}

TEST(WeakRock, RuntimeErrors20And22) {
  {
    // A pile of no width: yrm is 0.
    RunFileCapture files;
    // Diameter 0 makes yrm = k_rm x 0 = 0.
    Profile({{kWeakRockType, 0, 240}}, 20, 240, 0);
    Set_Rock(1, {});
    Es_At(3, 0.01);
    // Runtime errors are recorded 200 above their number.
    EXPECT_EQ(i_Error_Number, 222);
    const Lines block = {"**** Runtime Error No. 22 ****",
                         "",
                         "An error was detected when computing the p-y curve for weak rock. ",
                         "Problem:  The input value for k_rm is less than or equal to zero. ",
                         "Solution: Check the input values for weak rock properties in soil layer 1",
                         ""};
    EXPECT_EQ(files.Messages(), block);
    Lines report = block;
    report.insert(report.end(), {"", "", "Tarno ended prematurely due to runtime error number RUN00022"});
    EXPECT_EQ(files.Report(), report);
  }
  // A weak-rock layer of no thickness asked for a curve at its depth.
  RunFileCapture files;
  // The middle layer starts and ends at 120 in, where node 11 lies.
  Profile({{kWeakRockType, 0, 120}, {kWeakRockType, 120, 120}, {kWeakRockType, 120, 240}}, 20, 240, 24);
  for (int32_t c = 1; c <= 3; ++c) Set_Rock(c, {});
  Run_Nodes(2, 11, 11, Compute_PY_WeakRock);
  EXPECT_EQ(i_Error_Number, 220);
  const Lines block = {"**** Runtime Error No. 20 ****", "",
                       "Problem:  The top and bottom elevations for weak rock layer are equal.",
                       "Solution: Correct the input data for elevations defining weak rock layer.", ""};
  EXPECT_EQ(files.Messages(), block);
  // For this error the stop line comes before the block.
  Lines report = {"", "", "Tarno ended prematurely due to runtime error number RUN00020"};
  report.insert(report.end(), block.begin(), block.end());
  EXPECT_EQ(files.Report(), report);
  // The block follows the stop line, and it is still the error's: the run's record of
  // its error holds it for the terminal.
  EXPECT_EQ(test::Recorded_Report_Lines(), block);
}

TEST(WeakRock, NonPositiveNumberOfCyclesBecomesOne) {
  // Counts of 0 or below become 1; positive ones, even below 1, are kept.
  for (const auto& [before, after] : std::vector<std::pair<double, double>>{{0, 1}, {-3, 1}, {0.5, 0.5}, {7, 7}}) {
    Single_Layer(true, {});
    g_Options.rd_Number_of_Cycles = before;
    Es_At(3, 0.01);
    EXPECT_EQ(g_Options.rd_Number_of_Cycles, after) << before;
  }
}

}  // namespace
}  // namespace tarno
