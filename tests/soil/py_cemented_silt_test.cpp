// The cemented c-phi p-y model ("Cem Silt") in compute and print mode: its
// three curve shapes against the construction written out independently here,
// the default subgrade modulus, the printed block and plot records, and its
// errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_sand_fixture.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Converts a unit weight from pcf to pci, since a cubic foot holds 1728 cubic inches; kPsf
// converts psf to psi by the 144 square inches in a square foot.
constexpr double kPcf = 1.0 / 1728;
constexpr double kPsf = 1.0 / 144;

// The curve of a cemented c-phi soil on level ground, layer 1 (ze = z), J =
// 0.5: the frictional part is the Reese resistance, the cohesive part the
// soft-clay resistance.
struct CementedSilt {
  // ym and yu are the deflections of points m and u, and pm and pu are the resistances there. m is
  // the slope from m to u, and n and c are the exponent and coefficient of the parabola c*y^(1/n).
  // yk, ymu and yur are where the initial line kx*y meets the parabola, the line m-u and the
  // plateau pu.
  double kx = 0, ym = 0, yu = 0, pm = 0, pu = 0, m = 0, n = 0, c = 0, yk = 0, ymu = 0, yur = 0;
  // The shape: 1 is line, parabola, line and plateau; 2 is tri-linear; 3 is bi-linear. It stays 0
  // when no shape's conditions hold, and p() then returns NaN.
  int type = 0;

  // Builds the level-ground curve. The cohesive factor is 1, the depth coefficient a comes from
  // the Reese sand at the given k, and the initial slope is k*z, so it grows linearly with depth
  // and is 0 at the ground surface.
  CementedSilt(double phi_deg, double gamma, double cohesion, double b, double z, double k, bool cyclic)
      : CementedSilt(Frictional(phi_deg, gamma, b, z, cyclic), Cohesive(gamma, cohesion, b, z, 1.0),
                     ReeseSand(phi_deg, gamma, b, z, k, cyclic).a, b, k * z) {}

  // The frictional part on level ground.
  static double Frictional(double phi_deg, double gamma, double b, double z, bool cyclic) {
    // k is passed as 1.0 because only the two resistances pst and psd are read from this object.
    const ReeseSand sand(phi_deg, gamma, b, z, 1.0, cyclic);
    return std::min(sand.pst, sand.psd);
  }
  // The cohesive part with the factor f of a slope on Np.
  static double Cohesive(double gamma, double cohesion, double b, double z, double f) {
    // The soft-clay form c*b*(3 + gamma*z/c + J*z/b) with J = 0.5, scaled by f and capped at
    // 9*c*b. For 600 psf (4.1667 psi), 70 pcf, b = 24 and z = 120, the terms are 2.5 + 3 + 1.1667
    // = 6.6667, so c*b = 100 gives 666.667 lb/in, below the cap of 900.
    return std::min(cohesion * b * (0.5 * z / b + 3 + gamma * z / cohesion) * f, 9 * cohesion * b);
  }

  // The curve of the resistances pphi and pc with the depth coefficient a and
  // the initial slope kx.
  CementedSilt(double pphi, double pc, double a, double b, double kx_) {
    kx = kx_;
    // For b = 24 this gives ym = 0.4 in and yu = 0.9 in.
    ym = b / 60;
    yu = 3 * b / 80;
    // In the 10 ft example, pphi = 2131.666 and a = 0.88. So pm = 3197.5 + 666.667 = 3864.165 and
    // pu = 1875.866 + 666.667 = 2542.532, which makes m negative (-2643.27).
    pm = 1.5 * pphi + pc;
    pu = a * pphi + pc;
    m = (pu - pm) / (yu - ym);
    // fabs keeps n positive when m falls from pm to pu. The example gives n = 3864.165 / (2643.27
    // * 0.4) = 3.6547 and c = 3864.165 / 0.4^(1/3.6547), about 4965.
    n = pm / (std::fabs(m) * ym);
    c = pm / std::pow(ym, 1 / n);
    // yk solves kx*y = c*y^(1/n). With kx = 310 * 120 = 37200, it is (4965/37200)^(3.6547/2.6547),
    // about 0.0625 in.
    yk = std::pow(c / kx, n / (n - 1));
    // ymu is where kx*y meets pm + m*(y - ym), and yur is where kx*y reaches pu.
    ymu = (pm - m * ym) / (kx - m);
    yur = pu / kx;
    // The order of tests matters: tri-linear is chosen first, then bi-linear, then the parabolic
    // shape. At k = 310, ymu = 0.1235 < ym and yur = 0.0683 < yu, so only the type 1 test holds.
    // At k = 50, ymu = 0.569 lies between ym and yu, giving type 2. At k = 20, yur = 1.06 >= yu,
    // giving type 3.
    if (ym <= ymu && ymu < yu && yur < yu)
      type = 2;
    else if (yur >= yu)
      type = 3;
    else if (0 <= yk && yk < ym)
      type = 1;
  }

  double p(double y) const {
    switch (type) {
      case 1:
        // Every piece joins the next one continuously. The line meets the parabola at yk by yk's
        // definition, the parabola gives pm at ym, and the line m-u gives pu at yu.
        return y < yk ? kx * y : y <= ym ? c * std::pow(y, 1 / n) : y <= yu ? pm + m * (y - ym) : pu;
      case 2:
        return y < ymu ? kx * y : y < yu ? pm + m * (y - ym) : pu;
      case 3:
        return y < yur ? kx * y : pu;
      default:
        return NAN;
    }
  }
};

// A layer from the pile head to 600 in with cohesion 600 psf, 70 pcf, 35
// degrees.
void Cemented_Layer(double k_top, double k_bottom, double gamma_pcf = 70, double c_psf = 600, double phi = 35) {
  // The layer is typed as cemented silt, with its unit weight converted to pci and the friction
  // angle in degrees.
  Single_Sand_Layer(kCemSiltType, 600, 50, 24, gamma_pcf * kPcf, phi, k_top, k_bottom);
  // Cohesion is given to the top and the bottom point of layer 1, converted from psf to psi.
  Set_Cohesion(1, c_psf / 144, c_psf / 144);
}

// Node 11 is compared with the curve built at z = 120 in.
TEST(CementedSilt, SecantOfEachShapeFollowsTheCurve) {
  struct ShapeCase {
    double k;
    int type;
  };
  // Each k picks one shape, as traced in the constructor's classification, and each case asserts
  // that shape before the run.
  for (const ShapeCase &t : {ShapeCase{310, 1}, ShapeCase{50, 2}, ShapeCase{20, 3}}) {
    Cemented_Layer(t.k, t.k);
    const CementedSilt curve(35, 70 * kPcf, 600 * kPsf, 24, 120, t.k, false);
    ASSERT_EQ(curve.type, t.type);
    // The deflections cross every segment, from below yk up to 5 in, far onto the plateau.
    for (const double y : {0.01, 0.05, 0.1, 0.3, 0.4, 0.5, 0.7, 0.95, 1.2, 5.0}) {
      Set_Deflections(y, true);
      Run_Layer(1, Compute_PY_CemSilt);
      ASSERT_EQ(i_Error_Number, 0);
      // The model stores a secant modulus, so Es times y must give the resistance p(y).
      EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * y, curve.p(y), 1e-9)) << t.k << " y " << y;
    }
  }
}

TEST(CementedSilt, InitialSlopeAtZeroDeflectionAndMultipliers) {
  Cemented_Layer(310, 310);
  // The first value is the p-multiplier and the second the y-multiplier, as the printed multiplier
  // lines of the type 2 case show.
  Set_Uniform_Multipliers(0.5, 1.25);
  Set_Deflections(0);
  Run_Layer(1, Compute_PY_CemSilt);
  // At zero deflection the modulus is the initial slope kx = 310 * 120 = 37200, and neither
  // multiplier changes it.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), 310 * 120.0);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);  // kx = 0 at the ground surface
  const CementedSilt curve(35, 70 * kPcf, 600 * kPsf, 24, 120, 310, false);
  // A negative deflection is taken by its magnitude. p is the p-multiplier times the curve at y
  // divided by the y-multiplier: 0.5 * p(0.5 / 1.25 = 0.4).
  Set_Deflections(-0.5);
  Run_Layer(1, Compute_PY_CemSilt);
  EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * 0.5, 0.5 * curve.p(0.5 / 1.25), 1e-9));
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
}

TEST(CementedSilt, SlopeReducesBothPartsOnTheSideOfTheDeflection) {
  // A 10 degree slope: a deflection towards the slope takes the wedge with D =
  // 1 + tan(t) tan(beta) and Np times 1 / (1 + tan t); against it D = 1 -
  // tan(t) tan(beta) and Np times cos t cos 45 / cos(t + 45).
  Cemented_Layer(310, 310);
  // The arguments are the ground slope and the pile batter; the slope error case shows the
  // effective slope as slope less batter.
  Set_Slope(10, 0);
  const double gamma = 70 * kPcf, c = 600 * kPsf, z = 120, t = Rad(10);
  // The flow value psd and the coefficient a are taken from level ground; only the wedge value pst
  // depends on the side of the slope.
  const double psd = ReeseSand(35, gamma, 24, z, 310, false).psd;
  const double a = ReeseSand(35, gamma, 24, z, 310, false).a;
  const double f1 = 1 / (1 + std::tan(t));
  const double f2 = std::cos(t) * std::cos(Rad(45)) / std::cos(t + Rad(45));
  std::vector<double> pu_by_side;
  // side +1 deflects towards the slope and uses factor f1 (about 0.850); side -1 uses f2 (about
  // 1.214).
  for (const double side : {1.0, -1.0}) {
    const double pst = Sloped_Reese_Wedge(35, gamma, 24, z, 10, side > 0);
    const double pc = CementedSilt::Cohesive(gamma, c, 24, z, side > 0 ? f1 : f2);
    // Keeps the cohesive part below the 9*c*b cap of 900 lb/in, so the slope factor shows in the
    // result.
    ASSERT_LT(pc, 9 * c * 24);
    const CementedSilt curve(std::min(pst, psd), pc, a, 24, 310 * z);
    ASSERT_NE(curve.type, 0);
    for (const double y : {0.05, 0.3, 0.6, 1.2}) {
      Set_Deflections(side * y);
      Run_Layer(1, Compute_PY_CemSilt);
      ASSERT_EQ(i_Error_Number, 0);
      EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * y, curve.p(y), 1e-9)) << side << " y " << y;
    }
    pu_by_side.push_back(curve.pu);
  }
  // The deflection against the slope (side -1) ends with the higher plateau.
  EXPECT_GT(pu_by_side[1], pu_by_side[0]);
}

TEST(CementedSilt, DefaultSubgradeModulusByCohesionUnitWeightAndFriction) {
  struct DefaultCase {
    double c_psf, gamma_pcf, phi;
    bool cyclic;
    double k;
  };
  // 1000, 2000 and 4000 psf are the limits of the cohesion classes, 30 and 36
  // degrees those of the friction columns.
  const DefaultCase cases[] = {
      {600, 70, 35, false, 310},  {600, 110, 35, false, 340}, {600, 110, 35, true, 190},
      {600, 70, 30, false, 270},  {600, 70, 36, false, 310},  {600, 70, 37, false, 375},
      {1000, 70, 35, false, 560}, {2000, 110, 25, true, 425}, {4000, 110, 40, false, 2225},
  };
  for (const DefaultCase &t : cases) {
    // Zero k at both points makes the model choose a default from the cohesion, unit weight,
    // friction angle and loading.
    Cemented_Layer(0, 0, t.gamma_pcf, t.c_psf, t.phi);
    g_Options.b_Loading_Cyclic = t.cyclic;
    Set_Deflections(0);
    Run_Layer(1, Compute_PY_CemSilt);
    // Es at zero deflection is the default k times the 120 in depth of node 11.
    EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), t.k * 120) << t.c_psf << " " << t.gamma_pcf << " " << t.phi;
    // The chosen default is used only for the run and is not written back into the layer.
    EXPECT_EQ(g_Layers.rd_k_Top(1), 0.0);  // nothing stored
  }
  // SI: 40 kPa, 18 kN/m3, 38 degrees, static.
  Single_Sand_Layer(kCemSiltType, 15, 50, 0.6, 18, 38, 0, 0);
  Set_Cohesion(1, 40, 40);
  // Unit system 2 is SI. In the expected value, the factor 3.0 plays the role that z = 120 plays
  // in the US cases.
  g_Options.IUNITS = 2;
  Set_Deflections(0);
  Run_Layer(1, Compute_PY_CemSilt);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), (67861.8 + 61075.6) * 3.0);
}

TEST(CementedSilt, ZeroCohesionAtTheGroundSurfaceGivesNoResistanceThere) {
  RunFileCapture files;
  Single_Sand_Layer(kCemSiltType, 600, 50, 24, 70 * kPcf, 35, 310, 310);
  // Cohesion is zero at the top point and 600 psf at the bottom, so only the ground surface node
  // has none.
  Set_Cohesion(1, 0, 600 * kPsf);
  for (const double y : {0.0, 0.3}) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_CemSilt);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
    EXPECT_GT(g_Nodes.rd_Node_Es(2), 0.0);
  }
  Set_Printed_Depths({0});
  Compute_PY_Printed_Curves();
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(Plot_Point(plot[k]).second, 0.0) << k;
}

// ---------------------------------------------------------------------------------------
// Errors.

TEST(CementedSilt, CohesionMustBePositiveBelowTheTopOfTheLayer) {
  // The message shows the error as 48, while i_Error_Number carries 148; input errors are offset
  // by 100.
  const auto block = [](const std::string &depth, const std::string &c) {
    return Lines{"**** Input Data Error No. 48 ****",
                 "",
                 "Problem:  A negative or zero value of cohesion was input for Layer 1,",
                 "          a soil defined as cemented silt.",
                 "",
                 "          Layer = 1, Depth = " + depth + " in , c = " + c + " psi ",
                 "",
                 "Solution: Please revise and correct the input data. ",
                 "          Both cohesion and friction angle should be non-zero for "
                 "cemented silt."};
  };
  {
    // Zero at the bottom: the top nodes pass, the last one stops the run.
    RunFileCapture files;
    Cemented_Layer(310, 310);
    // Cohesion is interpolated down the layer, so only the bottom node at 600 in reaches zero.
    Set_Cohesion(1, 600 * kPsf, 0);
    Run_Layer(1, Compute_PY_CemSilt);
    EXPECT_EQ(i_Error_Number, 148);
    EXPECT_EQ(files.Messages(), block("600.000", "0.0000"));
    EXPECT_EQ(files.Report(), With_Stop_Line(block("600.000", "0.0000"), "INP00048"));
  }
  {
    // Negative at the top: no exemption.
    RunFileCapture files;
    Cemented_Layer(310, 310);
    // Zero cohesion is accepted at the top point, but a negative value is rejected there, at depth
    // 0.
    Set_Cohesion(1, -1, 600 * kPsf);
    Run_Layer(1, Compute_PY_CemSilt);
    EXPECT_EQ(i_Error_Number, 148);
    EXPECT_EQ(files.Messages(), block("0.000", "-1.0000"));
  }
}

TEST(CementedSilt, FrictionAngleAndSlopeErrors) {
  {
    RunFileCapture files;
    Cemented_Layer(310, 310, 70, 600, 0);
    Run_Layer(1, Compute_PY_CemSilt);
    // A zero friction angle gives 110, shown as input error 10.
    EXPECT_EQ(i_Error_Number, 110);
    const Lines block = {"**** Input Data Error No. 10 ****",
                         "",
                         "Problem:  A negative or zero value was input for the friction angle "
                         "for a silt.",
                         "",
                         "Solution:  Please revise and correct the input data. ",
                         "Both cohesion and friction angle must be non-zero for the cemented "
                         "silt soil."};
    EXPECT_EQ(files.Messages(), block);
    EXPECT_EQ(files.Report(), With_Stop_Line(block, "INP00010"));
  }
  {
    // An effective slope steeper than phi.
    RunFileCapture files;
    Cemented_Layer(310, 310);
    // The effective slope is 16 - (-20) = 36 degrees, above phi = 35, which gives runtime error
    // 223, shown as 23 (offset 200).
    Set_Slope(16, -20);
    Run_Layer(1, Compute_PY_CemSilt);
    EXPECT_EQ(i_Error_Number, 223);
    const Lines block = {"**** Runtime Error No. 23 ****",
                   "",
                   "A runtime error occurred due to the effective slope angle being "
                   "greater ",
                   "than the angle of friction for cemented silt for layer 1.",
                   "",
                   "Problem:  The effective slope angle, the ground slope less the pile batter, can ",
                   "          not be greater than the angle of friction for cemented silt.",
                   "",
                   "Solution: Set the ground slope and the pile batter so that the effective slope ",
                   "          angle is less than the angle of friction, or convert the layer into ",
                   "          an equivalent strength clay layer.",
                   ""};
    Expect_Slope_Error(files, block, Effective_Slope_Lines("36.00", "16.00", "-20.00", "35.00"), "RUN00023");
  }
  {
    // A slope equal to phi passes with cohesion and stops at a point without
    // it.
    RunFileCapture files;
    Cemented_Layer(310, 310);
    Set_Cohesion(1, 0, 600 * kPsf);
    Set_Slope(35, 0);
    // Nodes 2 to 51 exclude the ground surface node, so every node in this first run has cohesion
    // and the slope equal to phi passes.
    i_Current_TopNode = 2;
    i_Current_BottomNode = 51;
    Compute_PY_CemSilt(1);
    EXPECT_EQ(i_Error_Number, 0);
    // The full layer adds node 1, where c = 0, and stops with 111, shown as input error 11.
    Run_Layer(1, Compute_PY_CemSilt);
    EXPECT_EQ(i_Error_Number, 111);
    const Lines block = {"**** Input Data Error No. 11 ****",
                   "",
                   "An error was detected in the input data when computing a p-y.",
                   "curve using the criteria for silt for layer 1.",
                   "",
                   "Problem:  The effective slope angle, the ground slope less the pile ",
                   "batter, can not be greater than the internal friction angle of ",
                   "cohesionless silt.",
                   "",
                   "Solution:  Set the ground slope and the pile batter so that the ",
                   "effective slope angle is less than the angle of friction.",
                   ""};
    Expect_Slope_Error(files, block, Effective_Slope_Lines("35.00", "35.00", "0.00", "35.00"), "INP00011");
  }
}

// A subgrade modulus too large for the curve's values to be finite (once it left the
// shape open, runtime error 46, which finite curve values never meet): the input's
// fault, input error 93.
TEST(CementedSilt, ASubgradeModulusTooLargeForTheCurveIsInputError93) {
  RunFileCapture files;
  // Extreme moduli at the two points make the curve values unrepresentable; only the first four
  // report lines and the width of the blocks are checked.
  Cemented_Layer(1e308, -1e308);
  Run_Layer(1, Compute_PY_CemSilt);
  EXPECT_EQ(i_Error_Number, 193);
  const Lines report = files.Report();
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(Lines(report.begin(), report.begin() + 4),
            (Lines{"", "**** Input Data Error No. 93 ****", "",
                   "Problem:  In the SOIL LAYERS data: soil layer 1 gives the soil modulus of its"}));
  test::Expect_Error_Blocks_Within_Report_Width(report);
}

TEST(CementedSilt, NegativeSubgradeModulusStopsWithInputError93) {
  // A negative modulus at the bottom point stops the run with the same error 193.
  Cemented_Layer(100, -100);
  Run_Layer(1, Compute_PY_CemSilt);
  EXPECT_EQ(i_Error_Number, 193);
}

// ---------------------------------------------------------------------------------------
// Print mode.

TEST(CementedSilt, PrintedBlockOfAType1CurveInUSUnits) {
  RunFileCapture files;
  // Zero k selects the default, which the block reports as 310 pci.
  Cemented_Layer(0, 0);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const Lines expected =
      Joined({Block_Head_At_10_ft("p-y Curve Computed Using the Static Criteria for Cemented Silt"),
              {
                  Value_Line("Equiv. depth of top of Layer 1 below pile head", "       0.000", "ft"),
                  Value_Line("Equiv. depth of top of Layer 1 below ground surface", "       0.000", "ft"),
                  Value_Line("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
                  Value_Line("Pile diameter", "      24.000", "in"),
                  Value_Line("Avg. eff. unit weight to depth", "     0.04051", "pci"),
                  Value_Line("Average Effective Unit Weight", "      70.000", "pcf"),
                  Value_Line("Undrained cohesion", "       4.167", "psi"),
                  Value_Line("Undrained cohesion", "     600.000", "psf"),
                  Value_Line("Angle of friction, phi", "      35.000", " deg."),
                  Value_Line("k (interp. from input)", "     310.000", "pci"),
                  Value_Line("x/B ratio", "       5.000"),
                  Value_Line("A parameter = fn(x/B)", "     0.88000"),
                  Value_Line("B parameter = fn(x/B)", "     0.50000"),
                  Value_Line("ym = b/60", "     0.40000", "in"),
                  Value_Line("yu = 3b/80", "     0.90000", "in"),
                  Value_Line("Pu,phi", "    2131.666", "lb/in"),
                  Value_Line("Pu,c", "     666.667", "lb/in"),
                  Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", "    3864.165", "lb/in"),
                  Value_Line("Pu = A Pu,phi + Pu,c", "    2542.532", "lb/in"),
                  "This is a type 1 curve, including the parabolic section, with Yk < "
                  "Ym < Yu.",
                  Value_Line("Slope m from point m to point u", " -2643.26541"),
                  Value_Line("Parabola exponent n", "     3.65473"),
                  Value_Line("S", "  4965.22957"),
                  Value_Line("yk", "     0.06251", "in"),
                  Value_Line("Pk", "    2325.348", "lb/in"),
                  Value_Line("p-multiplier", "     1.00000"),
                  Value_Line("y-multiplier", "     1.00000"),
                  "",
                  "   y, inches         p, lbs/in   ",
                  "---------------   ---------------",
                  "       0.00000           0.00000",
              }});
  const Lines report = files.Report();
  // The 16 table rows after the (0, 0) row, plus three more lines, follow the checked head.
  ASSERT_EQ(report.size(), expected.size() + 16 + 3);
  EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Cemented silt p-y curve depth (in), "
                               "no. p-y points on curve no. 1"));
  // Plot labels start at column 105, hence substr(104).
  EXPECT_EQ(plot[16].substr(104), "Line 8(16): y(in), p(lb/in), for cemented c-phi");
  const CementedSilt curve(35, 70 * kPcf, 600 * kPsf, 24, 120, 310, false);
  // The points are 0 and yk, then twelve points between them, then ym, yu and 1.05*yu = 0.945. The
  // zeros at slots 3 to 14 are replaced by the formula below.
  const double y_expected[] = {0, curve.yk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.4, 0.9, 0.945};
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Plot_Point(plot[k]);
    // Slots 3 to 14 step by (ym - yk) / 13 from yk, so the last of them stays below ym = 0.4.
    const double want = k >= 3 && k <= 14 ? curve.yk + (k - 2) * (0.4 - curve.yk) / 13 : y_expected[k - 1];
    EXPECT_TRUE(Near(y, want, 1e-7)) << k;
    // Each p is checked against the curve at the y read back from the same record, not at the
    // expected y.
    EXPECT_TRUE(Near(p, curve.p(y), 1e-6)) << k;
  }
}

TEST(CementedSilt, PrintedType2And3CurvesAndSIUnits) {
  {
    RunFileCapture files;
    Cemented_Layer(50, 50);
    g_Options.b_Loading_Cyclic = true;
    // The p-multiplier is 0.9 and the y-multiplier 1.1, so each plotted p equals 0.9 * p(y / 1.1).
    Set_Uniform_Multipliers(0.9, 1.1);
    Set_Printed_Depths({120});
    Compute_PY_Printed_Curves();
    const Lines report = files.Report();
    ASSERT_GT(report.size(), 31u);
    EXPECT_EQ(report[2], "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt");
    const CementedSilt curve(35, 70 * kPcf, 600 * kPsf, 24, 120, 50, true);
    ASSERT_EQ(curve.type, 2);
    EXPECT_EQ(report[27], "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
    EXPECT_EQ(report[28].substr(0, 3), "Ymu");
    EXPECT_EQ(report[29].substr(0, 3), "Pmu");
    EXPECT_EQ(report[30], Value_Line("p-multiplier", "     0.90000"));
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    for (int k = 1; k <= 17; ++k) {
      const auto [y, p] = Plot_Point(plot[k]);
      EXPECT_TRUE(Near(p, 0.9 * curve.p(y / 1.1), 1e-6)) << k;
    }
    // The 15th point is the point ymu, stretched by the y-multiplier.
    EXPECT_TRUE(Near(Plot_Point(plot[15]).first, 1.1 * curve.ymu, 1e-7));
  }
  {
    RunFileCapture files;
    // An SI layer with k = 5000; the printed depth is 3 m.
    Single_Sand_Layer(kCemSiltType, 15, 50, 0.6, 18, 35, 5000, 5000);
    Set_Cohesion(1, 30, 30);
    g_Options.IUNITS = 2;
    Set_Unit_Labels(2);
    Set_Printed_Depths({3});
    Compute_PY_Printed_Curves();
    const Lines report = files.Report();
    ASSERT_GT(report.size(), 30u);
    EXPECT_EQ(report[11], Value_Line("Pile diameter", "     600.000", "mm"));
    EXPECT_EQ(report[12], Value_Line("Avg. eff. unit weight to depth", "    18.00000", "kN/m3"));
    EXPECT_EQ(report[13], Value_Line("Undrained cohesion", "      30.000", "kPa"));
    EXPECT_EQ(report[14], Value_Line("Angle of friction, phi", "      35.000", " deg."));
    EXPECT_EQ(report[25], "This is a type 3 (bi-linear) curve with Yu < Yur.");
    EXPECT_EQ(report[26].substr(0, 3), "Yur");
    // SI units are printed from column 70 of the value lines.
    EXPECT_EQ(report[26].substr(69), " m");
    EXPECT_EQ(report[27].substr(69), " kN/m");
    EXPECT_EQ(report[31], "   y, meters          p, kN/m    ");
    EXPECT_EQ(files.Plot()[0].substr(104),
              "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on "
              "curve no. 1");
  }
}

TEST(CementedSilt, PrintedCurveAtTheGroundSurfaceIsFinite) {
  RunFileCapture files;
  Cemented_Layer(310, 310);
  Set_Printed_Depths({0});
  Compute_PY_Printed_Curves();
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Plot_Point(plot[k]);
    // With kx = 0 at the surface, the points are 16 even steps from 0 to yu = 0.9, then 1.05*yu.
    EXPECT_TRUE(Near(y, k <= 16 ? (k - 1) * 0.9 / 15 : 1.05 * 0.9, 1e-7)) << k;
    EXPECT_EQ(p, 0.0) << k;
  }
  // The flat initial line never reaches Pu: the curve is p = 0 from y = 0.
  const Lines report = files.Report();
  // The report's Yur line, found by its exact text, must sit between the type 3 line and the Pur
  // line, both of which are 0.
  const auto yur = std::find(report.begin(), report.end(), Value_Line("Yur", "     0.00000", "in"));
  ASSERT_NE(yur, report.end());
  EXPECT_EQ(*(yur - 1), "This is a type 3 (bi-linear) curve with Yu < Yur.");
  EXPECT_EQ(*(yur + 1), Value_Line("Pur", "     0.00000", "lb/in"));
}

}  // namespace
}  // namespace tarno
