// The two strength functions: cohesion (or the strength of weak rock and vuggy
// limestone) and the strength of massive rock. Within a layer they interpolate with a
// tolerance of 1e-6 on the depths; at an interface they decide by the kinds of the two
// layers that meet there. A point of the profile where no two layers meet (the top of a
// layer given below the bottom of the layer above) has the value of that point.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/last_place.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/vertical_depth.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

enum class Strength { Cohesion, RockQu };

// Kinds of layer at an interface.
enum LayerKind : int32_t {
  kUnclassed = 0,
  kCohesive = 1,
  kCohesionless = 2,
  kRock = 3,
  kUserCurves = 4,
  kElasticSubgrade = 5,
};

// What the interface takes for an upper and a lower kind.
enum class Take { Mean, Upper, Lower, UpperPlusHalfLower, LowerPlusHalfUpper, NoCommonStrength };

// Rows: the upper layer's kind, columns: the lower layer's kind, both 0 (unclassed) to 5.
constexpr Take kNo = Take::NoCommonStrength;
constexpr Take kInterfaceRule[6][6] = {
    /* 0 */ {kNo, kNo, kNo, kNo, kNo, kNo},
    /* 1 */ {kNo, Take::Mean, Take::Upper, Take::UpperPlusHalfLower, Take::Upper, Take::Upper},
    /* 2 */ {kNo, Take::Lower, kNo, Take::Lower, kNo, kNo},
    /* 3 */ {kNo, Take::LowerPlusHalfUpper, Take::Upper, Take::Mean, Take::Upper, Take::Upper},
    /* 4 */ {kNo, Take::Lower, kNo, Take::Lower, kNo, kNo},
    /* 5 */ {kNo, Take::Lower, kNo, Take::Lower, kNo, kNo},
};

// A real of the free-format diagnostic blocks.
std::string Free_Real(double v) {
  const std::string text = field::ES(v, 16, 8, report().decimal_mark());
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

std::string_view Free_Logical(bool v) { return v ? "T" : "F"; }

const Table1<double, kMaxSoilPoints>& Values(Strength s) {
  return s == Strength::Cohesion ? g_SoilProfile.rd_Cohesion : g_SoilProfile.rd_HB_qu;
}

// The kind of layer c; "Cem Silt" is cohesive when its cohesion at the interface point
// is positive.
int32_t Layer_Kind(int32_t c, int32_t point) {
  const int32_t type = g_Layers.i_SoilLayer_py_Type(c);
  if (type < 1 || type > 20) return kUnclassed;
  const FixedText<10>& k = s_Soil_Keyword(type);
  for (std::string_view w : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"})
    if (k.equals(w)) return kCohesive;
  if (k.equals("Cem Silt")) return g_SoilProfile.rd_Cohesion(point) > 0 ? kCohesive : kCohesionless;
  for (std::string_view w : {"Sand", "API Sand", "Liq Sand", "KS Loess"})
    if (k.equals(w)) return kCohesionless;
  for (std::string_view w : {"WeakRock", "Vuggy LS", "MassRock"})
    if (k.equals(w)) return kRock;
  if (k.equals("User p-y")) return kUserCurves;
  if (k.equals("Elast SG")) return kElasticSubgrade;
  return kUnclassed;
}

// The depth as F0.d, one blank and the length label.
void Depth_With_Label(Write& w, double x, int d) { w.f(x, 0, d).a(" ").a(g_Labels.s_Label_Length.view()); }

void Write_Error_5(TextFile& file, Strength s, double x, double deepest) {
  Write w(file);
  w.a("**** Input Data Error No. 5 ****").nl(2);
  if (s == Strength::Cohesion) {
    w.a("An error was detected that is related to an incompatibility between ").nl();
    w.a("the input data defining pile embedment depth and values of shear ").nl();
    w.a("strength of soil versus depth.").nl(2);
    w.a("Problem:  The value for a pile station depth is ");
    Depth_With_Label(w, x, 4);
    w.nl().a("          This depth is below the deepest extent of the input curve for ").nl();
    w.a("          shear strength of soil versus depth at ");
    Depth_With_Label(w, deepest, 4);
    w.nl(2).a("Solution: Please revise the input data by either extending the ").nl();
    w.a("          maximum depth for shear strength of soil or shorten the ").nl();
    w.a("          pile to be entirely within the defined soil layers.").nl();
    return;
  }
  const bool in_report = &file == &report();
  if (in_report) {
    w.a("An error was detected that is related to an incompatibility between ").nl();
    w.a("the input data defining pile embedment depth and values of uniaxial ").nl();
    w.a("compressive strength of rock versus depth.").nl(2);
  } else {
    w.a("An error was detected that is related to an incompatibility ").nl();
    w.a("between the input data defining pile embedment depth and rock ").nl();
    w.a("uniaxial compressive strength values versus depth.").nl(2);
  }
  w.a("Problem:  The value for a pile station depth is ");
  Depth_With_Label(w, x, 4);
  w.nl().a("This depth is below the deepest extent of the input curve for ").nl();
  w.a("uniaxial compressive strength versus depth at ");
  Depth_With_Label(w, deepest, 4);
  w.nl(2);
  if (in_report) {
    w.a("Solution:  Please revise the input data by either extending the ").nl();
    w.a("maximum depth for uniaxial compressive strength or shorten the ").nl();
  } else {
    w.a("Solution:  Please revise the input data by either extending ").nl();
    w.a("the maximum depth for uniaxial compressive strength or shorten the ").nl();
  }
  w.a("pile to be entirely within the defined soil layers.").nl();
}

void Write_Error_60(TextFile& file, Strength s, double x) {
  const bool soil = s == Strength::Cohesion;
  const std::string_view indent = soil ? "          " : "";
  Write w(file);
  w.a("**** Input Data Error No. 60 ****").nl(2);
  w.a("An error was found in the strength of soil input data when interpolating ").nl();
  w.a("to obtain values of cohesion or uniaxial compressive strength.").nl(2);
  w.a("Problem:  The depth increment between the upper and lower soil depths in a ").nl();
  w.a(indent).a("layer is zero. The depth of computation is ");
  if (soil)
    Depth_With_Label(w, x, 3);
  else
    w.f(x, 0, 3);
  w.nl(2).a(soil ? "Solution: " : "Solution:  ").a("Examine the program output file to find the depth in question").nl();
  w.a(indent).a("and correct the soil layer depth values. ").nl();
}

void Write_Runtime_Error_30(TextFile& file, Strength s, double x, int32_t upper, int32_t lower, int32_t k,
                            bool at_tip) {
  const Table1<int32_t, kLayerTableSize>& type = g_Layers.i_SoilLayer_py_Type;
  Write w(file);
  w.nl(2).a(" ***** Runtime Error No. 30 *****").nl(2);
  if (s == Strength::Cohesion)
    w.a("Error in fn_c, please report by email to the program's maintainers").nl(2).a(" X value for f(c) = ");
  else
    w.a(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
        "the program's maintainers")
        .nl(2)
        .a(" X value for f(qu) = ");
  w.a(Free_Real(x)).nl();
  w.a(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)").nl();
  w.a(" Soil type above        = ").i(upper).nl();
  w.a(" Soil type below        = ").i(lower).nl();
  w.a(" cohesionless           = ").i(kCohesionless).nl();
  w.a(" cohesive               = ").i(kCohesive).nl();
  w.a(" JBOT index             = ").i(k).a(" = index number of strength value below depth in question").nl();
  w.a(" At tip condition       = ").a(Free_Logical(at_tip)).a(", T = true, F = false").nl();
  w.a(" i_SoilLayer_py_Type(JBOT/2)          = ").i(type(k / 2)).nl();
  w.a(" i_SoilLayer_py_Type(JBOT/2+1)        = ").i(type(k / 2 + 1));
}

void Write_Internal_Error_999(TextFile& file, Strength s, double x, bool at_tip) {
  const SoilLayers& l = g_Layers;
  const bool soil = s == Strength::Cohesion;
  const int32_t above = l.i_Number_of_Layers;
  const int32_t below = above + 1;
  Write w(file);
  w.nl(2).a("Internal error in function C (undrained shear strength)").nl();
  w.a("The layer interface cannot be located").nl();
  w.a("Please contact Volmar for support").nl(2);
  w.a("Elevation             = ").a(Free_Real(x)).nl();
  w.a(soil ? "b_AtInterface         = " : "b_XElevAtLayerInterface         = ").a(Free_Logical(b_AtNode)).nl();
  w.a(soil ? "b_InMiddle            = " : "b_XElevInPileMiddle            = ").a(Free_Logical(!b_AtNode)).nl();
  w.a(soil ? "b_AtTip               = " : "b_XElevAtPileTip               = ").a(Free_Logical(at_tip)).nl();
  w.a("b_AtNode              = ").a(Free_Logical(b_AtNode)).nl();
  w.a("Layer index above     = ").i(above).nl();
  w.a("Layer index below     = ").i(below).nl();
  w.a("DABS(X-XLayerBottom(KTOP))    = ").a(Free_Real(std::fabs(x - l.XLayerBottom(std::max(above, 1))))).nl();
  w.a("DABS(X-XLayerTop(KBOT))    = ").a(Free_Real(std::fabs(x - l.XLayerTop(below))));
}

// The strength at x, which lies on the inner point `on` of the profile (the first within
// the tolerance): at the interface below point k (the bottom of the upper layer; point
// k + 1 is the top of the lower layer), or the value of point `on` when it is the top of
// a layer as given and no two layers meet at x.
double Interface_Strength(Strength s, double x, int32_t k, int32_t on, bool at_tip) {
  const SoilLayers& l = g_Layers;
  const int32_t n = g_SoilProfile.i_Num_SoilData_Points;
  int32_t c = 0;
  // Within the tolerance as on the points, the limit included.
  for (int32_t j = 1; j <= l.i_Number_of_Layers - 1; ++j) {
    if (std::fabs(x - l.XLayerBottom(j)) <= kSoilDepthTolerance &&
        std::fabs(x - l.XLayerTop(j + 1)) <= kSoilDepthTolerance) {
      c = j;
      break;
    }
  }
  if (c == 0 && on % 2 == 1) {
    // The top of a layer as given, below the bottom of the layer above (a gap, or a step
    // within the tolerance): the layer begins at that bottom, so the point lies inside
    // it, and the profile runs through the point's value from both sides. It is no
    // interface for the models either.
    b_AtNode = false;
    return Values(s)(on);
  }
  // Point k + 1 must exist as well: a profile whose depths are out of order can put the
  // interface flag on a depth below the last point but one.
  if (c == 0 || k + 1 > n) {
    Stop_On_Error({999, "RUN00999"}, {&messages(), &report()},
                  [&](TextFile& file) { Write_Internal_Error_999(file, s, x, at_tip); });
    return 0.0;
  }
  const int32_t upper = Layer_Kind(c, k);
  const int32_t lower = Layer_Kind(c + 1, k + 1);
  const double vu = Values(s)(k);
  const double vl = Values(s)(k + 1);
  // The pile tip takes the value of its own layer: the upper one where it ends that
  // layer, else the lower one, which it lies in.
  if (at_tip) return fn_Tip_Ends_Layer(x, c) ? vu : vl;
  // A layer of a kind that has no strength rule defers to the classified layer on the
  // other side: the integrals of the layering correction and the interface nodes ask
  // for the strength there, and the classified layer's value is the one it needs.
  if (upper == kUnclassed && lower != kUnclassed) return vl;
  if (lower == kUnclassed && upper != kUnclassed) return vu;
  switch (kInterfaceRule[upper][lower]) {
    case Take::Mean:
      return (vu + vl) * 0.5;
    case Take::Upper:
      return vu;
    case Take::Lower:
      return vl;
    case Take::UpperPlusHalfLower:
      return (2 * vu + vl) * 0.5;
    case Take::LowerPlusHalfUpper:
      return (2 * vl + vu) * 0.5;
    case Take::NoCommonStrength:
      break;
  }
  Stop_On_Error({230, "RUN00024"}, {&messages(), &report()},
                [&](TextFile& file) { Write_Runtime_Error_30(file, s, x, upper, lower, k, at_tip); });
  return 0.0;
}

double Strength_at_Depth(Strength s, double x) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const int32_t n = p.i_Num_SoilData_Points;
  const Table1<double, kMaxSoilPoints>& v = Values(s);
  int32_t on = 0;  // the first inner point that x lies on
  for (int32_t j = 2; j <= n - 1; ++j)
    if (std::fabs(x - p.rd_SoilData_Depth(j)) <= kSoilDepthTolerance) {
      on = j;
      break;
    }
  b_AtNode = on != 0;
  const bool at_tip = fn_Within_Last_Place(x, fn_Pile_Tip_Vertical_Depth());
  int32_t k = 0;
  for (int32_t j = 2; j <= n; ++j) {
    if (x <= p.rd_SoilData_Depth(j) + kSoilDepthTolerance) {
      k = j;
      break;
    }
  }
  if (k == 0) {
    const double deepest = n >= 1 ? p.rd_SoilData_Depth(n) : 0.0;
    Stop_On_Error(Input_Error_Stop(5), {&report(), &messages()},
                  [&](TextFile& file) { Write_Error_5(file, s, x, deepest); });
    return 0.0;
  }
  if (std::fabs(x - p.rd_SoilData_Depth(n)) <= kSoilDepthTolerance) return v(n);
  if (b_AtNode) return Interface_Strength(s, x, k, on, at_tip);
  const double dz = p.rd_SoilData_Depth(k) - p.rd_SoilData_Depth(k - 1);
  if (dz <= 0) {
    Stop_On_Error(Input_Error_Stop(60), {&report(), &messages()}, [&](TextFile& file) { Write_Error_60(file, s, x); });
    return 0.0;
  }
  return fn_Value_Between(p.rd_SoilData_Depth(k - 1), p.rd_SoilData_Depth(k), v(k - 1), v(k), x);
}

}  // namespace

double fn_Cu_at_Depth_X(double x) { return Strength_at_Depth(Strength::Cohesion, x); }

double fn_HB_qu_at_Depth_X(double x) { return Strength_at_Depth(Strength::RockQu, x); }

}  // namespace tarno
