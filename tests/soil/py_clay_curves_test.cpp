// The pieces the clay p-y models share: the depth-ratio coefficients of stiff clay with
// free water, the defaults chosen by the cohesion, the subgrade modulus of a layer and
// the Matlock curve.

#include "soil/py_clay_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/analysis_options.h"
#include "model/soil_layer.h"
#include "soil/clay_test_support.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

using namespace test;

TEST(ClayCurves, DepthRatioCoefficientsOfStiffClayWithFreeWater) {
  const struct {
    double r;
    double as;
    double ac;
  } cases[] = {
      {0, 0.2345, 0.2},
      {1, 0.4586666, 0.29},
      {1.5, 0.2345 + 0.2958796 * 1.5 - 0.0786111 * 2.25 + 0.0068981 * 3.375, 0.3},  // Ac's cubic gives 0.3006
      {2, 0.5669996, 0.3},
      {2.9, 0.2345 + 0.2958796 * 2.9 - 0.0786111 * 8.41 + 0.0068981 * 24.389, 0.3},
      {2.95, 0.6, 0.3},  // the cubic passes 0.6 near 2.925
      {3.3, 0.6, 0.3},
      {10, 0.6, 0.3},
  };
  for (const auto& t : cases) {
    EXPECT_NEAR(fn_As_at_Depth_Ratio(t.r), t.as, 1e-12) << t.r;
    EXPECT_NEAR(fn_Ac_at_Depth_Ratio(t.r), t.ac, 1e-12) << t.r;
  }
  EXPECT_LT(fn_As_at_Depth_Ratio(2.9), 0.6);
  EXPECT_LT(fn_Ac_at_Depth_Ratio(1.4), 0.3);
}

TEST(ClayCurves, DefaultsFollowEachModelsOwnCohesionLimits) {
  // Cohesion (psi or kPa) and the class each table puts it in.
  const struct {
    const char* name;
    const ClayDefaults* table;
    bool us;
    double c;
    int32_t cls;
  } cases[] = {
      {"soft US below 500 psf", &kSoftClayDefaults, true, 3.4722222222222, 0},
      {"soft US 500 psf", &kSoftClayDefaults, true, 500 / 144.0, 1},
      {"soft US 1000 psf", &kSoftClayDefaults, true, 1000 / 144.0, 2},
      {"soft US 4000 psf", &kSoftClayDefaults, true, 4000 / 144.0, 3},
      {"soft SI 500 psf", &kSoftClayDefaults, false, 23.94012949016667, 1},
      {"soft SI below 500 psf", &kSoftClayDefaults, false, 23.9401294901666, 0},
      {"free water US 1000 psf", &kStiffClayFreeWaterDefaults, true, 1000 / 144.0, 1},
      {"free water US 2000 psf", &kStiffClayFreeWaterDefaults, true, 2000 / 144.0, 2},
      {"free water SI between the limits", &kStiffClayFreeWaterDefaults, false, 95.7605139, 1},
      {"no water SI between the limits", &kStiffClayNoWaterDefaults, false, 95.7605139, 2},
      {"no water SI 4000 psf", &kStiffClayNoWaterDefaults, false, 191.5210278, 3},
      {"no water SI below 4000 psf", &kStiffClayNoWaterDefaults, false, 191.5210277, 2},
  };
  for (const auto& t : cases) {
    g_Options.IUNITS = t.us ? 1 : 2;
    EXPECT_EQ(Cohesion_Class(t.table->classes, t.c), t.cls) << t.name;
    EXPECT_EQ(Default_Epsilon_50(*t.table, t.c), t.table->eps50[t.cls]) << t.name;
  }
  g_Options.IUNITS = 1;
  // Soft clay takes 0.02 in its lowest class, the stiff clays 0.011.
  EXPECT_EQ(Default_Epsilon_50(kSoftClayDefaults, 1.0), 0.02);
  EXPECT_EQ(Default_Epsilon_50(kStiffClayFreeWaterDefaults, 1.0), 0.011);
  EXPECT_EQ(Default_Epsilon_50(kStiffClayNoWaterDefaults, 1.0), 0.011);
}

TEST(ClayCurves, LayerSubgradeModulus) {
  Set_Soil_Layers({{kStfClyAKType, 0, 100}, {kStfClyAKType, 100, 100}});
  Set_k(1, 200, 600);
  EXPECT_DOUBLE_EQ(fn_Layer_k_at_Depth(1, 25), 300.0);
  // A layer of no thickness takes its top value.
  Set_k(2, 300, 900);
  EXPECT_DOUBLE_EQ(fn_Layer_k_at_Depth(2, 100), 300.0);
}

TEST(ClayCurves, MatlockCurveReachesItsPlateausWhereTheMethodSays) {
  g_Options.IUNITS = 1;
  g_Options.b_Loading_Cyclic = false;
  const MatlockCurve st = Matlock_Curve(500, 1.2, 100, 200, MatlockEnd::CappedAtPlateau);
  EXPECT_EQ(st(8 * 1.2), 500.0);  // 0.5 x 8^(1/3) = 1 exactly
  EXPECT_EQ(st(9 * 1.2), 500.0);
  EXPECT_DOUBLE_EQ(st(1.2), 250.0);
  EXPECT_DOUBLE_EQ(st.pcyc, 0.5 * std::cbrt(3.0) * 500);
  g_Options.b_Loading_Cyclic = true;
  // Above the transition depth (ze = xr / 2) the curve falls to half the plateau at
  // 15 y50; below it stays at the plateau.
  const MatlockCurve shallow = Matlock_Curve(500, 1.2, 100, 200, MatlockEnd::CappedAtPlateau);
  EXPECT_DOUBLE_EQ(shallow(3 * 1.2), shallow.pcyc);
  EXPECT_DOUBLE_EQ(shallow(9 * 1.2), 0.75 * shallow.pcyc);
  EXPECT_DOUBLE_EQ(shallow(15 * 1.2), 0.5 * shallow.pcyc);
  EXPECT_DOUBLE_EQ(shallow(40 * 1.2), 0.5 * shallow.pcyc);
  const MatlockCurve deep = Matlock_Curve(500, 1.2, 200, 200, MatlockEnd::Proportional);
  EXPECT_DOUBLE_EQ(deep(20 * 1.2), deep.pcyc);
  // The limiting modulus: the static curve's secant at 1e-5 y50 in both unit systems, so
  // that the curve has no step there.
  const double secant = 500 / 1.2 / 2 * std::pow(1e-5, -2.0 / 3);
  for (int32_t units : {1, 2}) {
    g_Options.IUNITS = units;
    const MatlockCurve c = Matlock_Curve(500, 1.2, 200, 200, MatlockEnd::Proportional);
    EXPECT_NEAR(c.elim, secant, 1e-12 * secant) << units;
    const double y = 1e-5 * 1.2;
    EXPECT_NEAR(c(std::nextafter(y, 0.0)), c(y), 1e-12 * c(y)) << units;
  }
  g_Options.IUNITS = 1;
  g_Options.b_Loading_Cyclic = false;
}

}  // namespace
}  // namespace tarno
