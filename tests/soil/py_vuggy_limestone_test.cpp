// The vuggy-limestone p-y model: the curve, the modulus at zero deflection, soil
// movement, the strength warning, the printed curve and the starting pass of a case.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/warning_registry.h"
#include "soil/py_curve_checks.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// One vuggy-limestone layer from the pile head down to 10 b, a node every b / 2, qu and
// the unit weight uniform.
void Single_Layer(bool us, double qu, double gamma) {
  const double b = us ? 24 : 0.6;
  Set_Soil_Layers({{kVuggyLSType, 0, 10 * b}});
  Lay_Out_Soil_Pile(20, 10 * b, b, b);
  Use_Units(us ? 1 : 2);
  Set_Cohesion(1, qu, qu);
  Set_Unit_Weight(1, gamma, gamma);
}

// The strong-rock curve with c = qu / 2 at depth z below the ground.
struct StrongRockCurve {
  double c, b, gamma, z;
  double p(double y) const {
    const double y1 = 0.0004 * b;
    if (y < y1) return 2000 * c * y;
    if (y <= 0.0024 * b) return 0.8 * b * c + 100 * c * (y - y1);
    return 0.5 * gamma * b * z;
  }
};

double Es_At(int32_t node, double deflection) { return Es_At_Node(1, node, deflection, Compute_PY_VuggyLS); }

TEST(VuggyLimestone, CurveInBothUnitSystems) {
  struct Case {
    bool us;
    double qu, gamma;
  };
  for (const Case& t : {Case{true, 2000, 0.04}, Case{false, 10000, 9.0}}) {
    Single_Layer(t.us, t.qu, t.gamma);
    const double b = t.us ? 24 : 0.6;
    const StrongRockCurve r{t.qu / 2, b, t.gamma, 2 * b};  // node 5 lies 2 b deep
    const std::string name = t.us ? "US" : "SI";
    EXPECT_DOUBLE_EQ(Es_At(5, 0.0), 2000 * r.c) << name;
    for (double f : {0.0002, 0.0004, 0.001, 0.0023, 0.003, 0.1}) {
      const double y = f * b;
      EXPECT_NEAR(Es_At(5, y), r.p(y) / y, 1e-9 * r.p(y) / y) << name << " y/b " << f;
    }
    // The printed curve: 0, y1, then 14 equal steps on to y2 and y2 itself.
    RunFileCapture files;
    Set_Printed_Depths({2 * b});
    Compute_PY_Printed_Curves();
    const Lines plot = files.Plot();
    std::vector<double> y = {0};
    for (int32_t k = 2; k <= 16; ++k) y.push_back(0.0004 * b + (k - 2) * 0.002 * b / 15);
    y.push_back(0.0024 * b);
    Expect_Plot_Points(
        plot, y, [&](double v) { return r.p(v); }, name);
    EXPECT_NEAR(Point_Of(plot[2]).second, 0.8 * b * r.c, 1e-7 * b * r.c);
    EXPECT_NEAR(Point_Of(plot[17]).second, b * r.c, 1e-7 * b * r.c);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(g_Warnings.i_Warning_Count(308), 0);
  }
}

TEST(VuggyLimestone, MultipliersAndSoilMovement) {
  Single_Layer(true, 2000, 0.04);
  const StrongRockCurve r{1000, 24, 0.04, 48};
  Set_Uniform_Multipliers(0.5, 2);
  // At zero deflection only the y-multiplier applies; at any other both do.
  EXPECT_DOUBLE_EQ(Es_At(5, 0.0), 2000 * 1000 / 2.0);
  EXPECT_DOUBLE_EQ(Es_At(5, 5e-15), 2000 * 1000 / 2.0);
  EXPECT_NEAR(Es_At(5, -0.03), 0.5 * r.p(0.015) / 0.03, 1e-6);
  // Soil movement neither reduces the deflection nor writes a load term.
  g_DistLoads.Clear();
  g_Options.b_UseSoilMovement_All = true;
  g_Nodes.rd_SoilMove_AtNode(5) = 0.02;
  g_Nodes.rd_Node_Load_Term.fill(-3.0);
  EXPECT_NEAR(Es_At(5, -0.03), 0.5 * r.p(0.015) / 0.03, 1e-6);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(5), -3.0);
}

TEST(VuggyLimestone, BeyondFailureOnlyTheResidualRemains) {
  Single_Layer(true, 2000, 0.04);
  // 0.5 gamma b z: at the ground surface nothing.
  EXPECT_EQ(Es_At(1, 0.1), 0.0);
  EXPECT_DOUBLE_EQ(Es_At(11, 0.1), 0.5 * 0.04 * 24 * 120 / 0.1);
  EXPECT_LT(Es_At(11, 0.1), Es_At(11, 0.05) / 100);
}

TEST(VuggyLimestone, StrengthWarningBelowTheLayerTop) {
  struct Case {
    bool us;
    double qu;
    bool warned;
  };
  const Case cases[] = {{true, 1000, false},    {true, 2500, false},     {true, 999.99, true},
                        {true, 2500.01, true},  {false, 6894.76, false}, {false, 17236.89, false},
                        {false, 6894.75, true}, {false, 17236.9, true},  {true, 0, true}};
  for (const Case& t : cases) {
    Single_Layer(t.us, t.qu, 0.04);
    Es_At(3, 0.001);
    EXPECT_EQ(g_Warnings.i_Warning_Count(308), t.warned ? 1 : 0) << (t.us ? "US " : "SI ") << t.qu;
    // A curve at the top of the layer is never tested.
    Es_At(1, 0.001);
    EXPECT_EQ(g_Warnings.i_Warning_Count(308), t.warned ? 1 : 0) << (t.us ? "US " : "SI ") << t.qu;
    EXPECT_EQ(i_Error_Number, 0);
  }
  // Once per curve: a layer of 21 nodes records it 20 times.
  Single_Layer(true, 500, 0.04);
  Run_Layer_Model(1, Compute_PY_VuggyLS);
  EXPECT_EQ(g_Warnings.i_Warning_Count(308), 20);
}

TEST(VuggyLimestone, PrintedBlockAndRecords) {
  {
    RunFileCapture files;
    Single_Layer(true, 2000, 0.04);
    Set_Printed_Depths({24});
    Compute_PY_Printed_Curves();
    const Lines expected = Join({US_Block_Head("p-y Curve for Vuggy Limestone (Strong Rock) Criteria", 1,
                                               "           1", "       0.000", "       2.000", "       2.000"),
                                 {Value_Line("Pile diameter", "      24.000", "in"),
                                  Value_Line("Uniaxial compressive strength", "    2000.000", "psi")},
                                 US_Block_Tail_Without_Multipliers(),
                                 {"       0.00960       19200.00000"}});
    const Lines report = files.Report();
    // The block, 17 rows and the three empty lines of the print pass.
    Expect_Report_Begins(report, expected, 15 + 3);
    EXPECT_EQ(report[report.size() - 4], "       0.05760       24000.00000");
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], Plot_Record("  2.4000000E+01   17",
                                   "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(plot[17],
              Plot_Record("  5.7600000E-02  2.4000000E+04", "Line 8(17): y(in), p(lb/in), for vuggy limestone rock"));
  }
  RunFileCapture files;
  Single_Layer(false, 10000, 9);
  Set_Printed_Depths({1.2});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  EXPECT_EQ(Lines_After(report, Value_Line("Pile diameter", "     600.000", "mm"), 2),
            Lines({Value_Line("Pile diameter", "     600.000", "mm"),
                   Value_Line("Uniaxial compressive strength", "   10000.000", "kPa")}));
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[3].substr(104), "Line 8(3): y(m),  p(kN/m),  for vuggy limestone rock");
}

TEST(VuggyLimestone, StartingPassRunsTheModelOncePerPileNode) {
  // Sand above vuggy limestone; with zero deflections the rock nodes start from
  // 2000 c / ymult, the others from the starting modulus.
  Set_Soil_Layers({{kSandType, 0, 96}, {kVuggyLSType, 96, 240}});
  Lay_Out_Soil_Pile(20, 240, 24, 24);
  Set_Cohesion(2, 800, 800);  // outside the usual range
  Set_Unit_Weight(1, 0.04, 0.04);
  Set_Unit_Weight(2, 0.04, 0.04);
  Set_Uniform_Multipliers(0.5, 4);
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyOnly);
  EXPECT_EQ(i_Error_Number, 0);
  for (int32_t k = 1; k <= 21; ++k)
    EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(k), k < 9 ? kStartingSoilModulus : 2000 * 400 / 4.0) << k;
  // 21 passes over the layer's 13 nodes, of which 12 lie below its top.
  EXPECT_EQ(g_Warnings.i_Warning_Count(308), 21 * 12);
}

}  // namespace
}  // namespace tarno
