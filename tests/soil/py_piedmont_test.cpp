// The Piedmont residual-soil p-y model: the initial modulus of each field test in both
// unit systems, the three branches of the curve, the printed curve and the test type.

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
#include "soil/py_curve_checks.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_piedmont.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

constexpr double kKPaPerPsi = 6.894757293168;

Table1<double, kMaxSoilPoints>& Test_Array(int32_t type) {
  SoilPropertyProfile& p = g_SoilProfile;
  switch (type) {
    case 1:
      return p.rd_SPT_N;
    case 2:
      return p.rd_CPT_qc;
    case 3:
      return p.rd_DMT_Modulus;
    default:
      return p.rd_PMT_Modulus;
  }
}

// One Piedmont layer from the pile head down to 10 b, a node every b / 2, the test value
// from top to bottom.
void Single_Layer(bool us, int32_t type, double top, double bottom) {
  const double b = us ? 24 : 0.6096;
  Set_Soil_Layers({{kPiedmontType, 0, 10 * b}});
  Lay_Out_Soil_Pile(20, 10 * b, b, b);
  Use_Units(us ? 1 : 2);
  g_SoilProfile.i_Field_Test_Type(1) = g_SoilProfile.i_Field_Test_Type(2) = type;
  for (int32_t t = 1; t <= 4; ++t) Set_Layer_Points(Test_Array(t), 1, 0, 0);
  Set_Layer_Points(Test_Array(type), 1, top, bottom);
}

// The curve of initial p-y modulus e (force per length squared).
struct ResidualSoilCurve {
  double b, e;
  double p(double y) const {
    if (y < 0.001 * b) return b * e * y;
    if (y < 0.0375 * b) return e * y * (1 - std::log(1000 * y / b) / (1 + std::log(37.5))) * b;
    return 0.00811202840151955 * b * b * e;
  }
};

double Es_At(int32_t node, double deflection) { return Es_At_Node(1, node, deflection, Compute_PY_Piedmont); }

TEST(Piedmont, InitialModulusOfEachFieldTestInBothUnitSystems) {
  struct Case {
    int32_t type;
    double v;       // US value: blows per foot or psi
    double factor;  // E_py = factor v in psi per inch
  };
  const Case cases[] = {{1, 20, 22}, {2, 800, 0.118 * kKPaPerPsi}, {3, 3000, 0.076}, {4, 1500, 0.235}};
  for (const Case& t : cases) {
    Single_Layer(true, t.type, t.v, t.v);
    const ResidualSoilCurve r{24, t.factor * t.v};
    const std::string name = "type " + std::to_string(t.type);
    EXPECT_NEAR(Es_At(5, 0.0), 24 * r.e, 1e-9 * r.e) << name;
    std::vector<double> us_es;
    for (double f : {0.0005, 0.001, 0.01, 0.03, 0.05}) {
      const double es = Es_At(5, f * 24);
      EXPECT_NEAR(es, r.p(f * 24) / (f * 24), 1e-9 * es) << name << " y/b " << f;
      us_es.push_back(es);
    }
    // The SI twin: the same test in kPa (blows per 0.3 m), the same pile in metres.
    Single_Layer(false, t.type, t.type == 1 ? t.v : t.v * kKPaPerPsi, t.type == 1 ? t.v : t.v * kKPaPerPsi);
    std::size_t k = 0;
    for (double f : {0.0005, 0.001, 0.01, 0.03, 0.05}) {
      EXPECT_NEAR(Es_At(5, f * 0.6096), us_es[k] * kKPaPerPsi, 1e-6 * us_es[k] * kKPaPerPsi) << name << " SI y/b " << f;
      ++k;
    }
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(Piedmont, BranchesMeetAtTheBreaks) {
  const ResidualSoilCurve r{24, 440};
  const double y1 = 0.024;
  const double y2 = 0.9;
  EXPECT_NEAR(r.p(y1 * (1 - 1e-12)), r.p(y1), 1e-6 * r.p(y1));
  // At y2 the logarithmic branch is 0.0081092637 b^2 E_py, just below the constant.
  EXPECT_NEAR(r.p(y2 * (1 - 1e-12)) / (24 * 24 * 440), 0.0081092637, 1e-9);
  // The model's curve through its moduli agrees.
  Single_Layer(true, 1, 20, 20);
  EXPECT_NEAR(Es_At(5, y1) * y1, r.p(y1), 1e-9 * r.p(y1));
  EXPECT_NEAR(Es_At(5, 0.95) * 0.95, 0.00811202840151955 * 24 * 24 * 440, 1e-6);
}

TEST(Piedmont, TheTestValueVariesThroughTheLayer) {
  Single_Layer(true, 3, 1000, 3000);
  // Node 11 lies half-way: 2000 psi.
  EXPECT_NEAR(Es_At(11, 0.0), 24 * 0.076 * 2000, 1e-9);
  // A layer of no thickness takes its top value.
  Set_Soil_Layers({{kSandType, 0, 120}, {kPiedmontType, 120, 120}, {kSandType, 120, 240}});
  Lay_Out_Soil_Pile(20, 240, 24, 24);
  g_SoilProfile.i_Field_Test_Type(3) = 4;
  Set_Layer_Points(g_SoilProfile.rd_PMT_Modulus, 2, 700, 900);
  g_Nodes.rd_Node_Deflection(11) = 0;
  Run_Nodes(2, 11, 11, Compute_PY_Piedmont);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), 24 * 0.235 * 700, 1e-9);
}

TEST(Piedmont, InitialModulusAtADepthByUnitSystem) {
  // Layer 2 of three, a cone test from 500 to 1500 psi (kPa in SI) over 120 to 240 in.
  Set_Soil_Layers({{kSandType, 0, 120}, {kPiedmontType, 120, 240}, {kSandType, 240, 360}});
  g_SoilProfile.i_Field_Test_Type(3) = 2;
  Set_Layer_Points(g_SoilProfile.rd_CPT_qc, 2, 500, 1500);
  struct Case {
    int32_t units;
    double e_py;
  };
  const Case cases[] = {{1, 0.813581360593824 * 1000}, {2, 0.813581360593824 * 1000 / 0.0254}, {3, 0}};
  for (const Case& t : cases) {
    g_PYWork = PYWorkValues{};
    EXPECT_NEAR(fn_Initial_PY_Modulus_at_Depth_X(2, t.units, 180), t.e_py, 1e-9 * t.e_py) << t.units;
    EXPECT_EQ(g_PYWork.rd_PY_Test_Value, 1000) << t.units;
    EXPECT_EQ(g_PYWork.i_PY_Test_Type, 2);
    EXPECT_EQ(g_PYWork.i_PY_Point_Top, 3);
    EXPECT_EQ(g_PYWork.i_PY_Point_Bottom, 4);
  }
  // A test type the model does not know gives no modulus.
  g_SoilProfile.i_Field_Test_Type(3) = 7;
  EXPECT_EQ(fn_Initial_PY_Modulus_at_Depth_X(2, 1, 180), 0.0);
  EXPECT_EQ(g_PYWork.i_PY_Test_Type, 7);
}

TEST(Piedmont, MultipliersAndSoilMovement) {
  Single_Layer(true, 1, 20, 20);
  const ResidualSoilCurve r{24, 440};
  Set_Uniform_Multipliers(0.7, 1.25);
  EXPECT_DOUBLE_EQ(Es_At(5, 0.0), 24 * 440 / 1.25);  // without the p-multiplier
  EXPECT_NEAR(Es_At(5, 0.25), 0.7 * r.p(0.2) / 0.25, 1e-9);
  g_DistLoads.Clear();
  g_Options.b_UseSoilMovement_All = true;
  g_Nodes.rd_SoilMove_AtNode(5) = 0.1;
  g_Nodes.rd_Node_Load_Term.fill(-4.0);
  EXPECT_NEAR(Es_At(5, 0.35), 0.7 * r.p(0.2) / 0.25, 1e-9);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(5), -4.0);
}

TEST(Piedmont, PrintedBlockAndRecords) {
  {
    RunFileCapture files;
    Single_Layer(true, 1, 20, 20);
    Set_Printed_Depths({24});
    Compute_PY_Printed_Curves();
    const Lines expected = Join({US_Block_Head("p-y Curve Computed Using the Piedmont Residual Soil Criteria", 1,
                                               "         1", "       0.000", "       2.000", "       2.000"),
                                 {Value_Line("Pile diameter", "      24.000", "in"),
                                  Value_Line("Type of Field Test", "Standard Penetration Test"),
                                  Value_Line("SPT  N60-value", "      20.000", " blows/ft"),
                                  Value_Line("Initial p-y Modulus from Field Tests", "     440.000", "psi/in")},
                                 US_Block_Tail_Without_Multipliers(),
                                 {"       0.02400         253.44000"}});
    const Lines report = files.Report();
    Expect_Report_Begins(report, expected, 15 + 3);
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], Plot_Record("  2.4000000E+01   17",
                                   "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"));
    // Points 3 to 15 step evenly from y1 to y2; the last two both carry p_u.
    const ResidualSoilCurve r{24, 440};
    std::vector<double> y = {0, 0.024};
    for (int32_t k = 3; k <= 15; ++k) y.push_back(0.024 + (k - 2) * (0.9 - 0.024) / 14);
    y.insert(y.end(), {0.9 * (1 + 1e-12), 0.945});
    Expect_Plot_Points(
        plot, y, [&](double v) { return r.p(v); }, "US");
    EXPECT_EQ(plot[16],
              Plot_Record("  9.0000000E-01  2.0559125E+03", "Line 8(16): y(in), p(lb/in), for Piedmont residual soil"));
    EXPECT_EQ(plot[17],
              Plot_Record("  9.4500000E-01  2.0559125E+03", "Line 8(17): y(in), p(lb/in), for Piedmont residual soil"));
  }
  RunFileCapture files;
  Single_Layer(false, 3, 20000, 20000);
  Set_Printed_Depths({1.2192});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  EXPECT_EQ(Lines_After(report, Value_Line("Type of Field Test", "Dilatometer Test"), 3),
            Lines({Value_Line("Type of Field Test", "Dilatometer Test"), Value_Line("DMT Edmt", "   20000.000", " kPa"),
                   Value_Line("Initial p-y Modulus from Field Tests", "   59842.520", "kPa/m")}));
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(2): y(m),  p(kN/m),  for Piedmont residual soil");
}

TEST(Piedmont, FieldTestTypeOutsideOneToFourStops) {
  for (int32_t type : {0, 5, -1}) {
    RunFileCapture files;
    Single_Layer(true, 1, 20, 20);
    g_SoilProfile.i_Field_Test_Type(1) = type;
    Run_Layer_Model(1, Compute_PY_Piedmont);
    EXPECT_EQ(i_Error_Number, 192) << type;
    const Lines report = files.Report();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[1], "**** Input Data Error No. 92 ****");
    EXPECT_EQ(report[3],
              "Problem:  The field test type of Piedmont residual soil layer 1 is " + std::to_string(type) + ".");
  }
}

}  // namespace
}  // namespace tarno
