/*
 * Reads the soil-layer block into g_Layers, g_SoilProfile and g_UserPY. It reads a layer count,
 * then for each layer a line with its p-y criterion and its top and bottom depths, followed by
 * either two property lines or two user p-y curves. Layer c owns property points 2c-1 (its top)
 * and 2c (its bottom), and every per-point array here is indexed that way. A SoilLayersGrammar
 * sets the last allowed criterion, whether the top-layer check runs, and which rock-line column
 * order is read. Every reader returns as soon as a step reports failure, so later layers and the
 * block's totals stay unwritten.
 */
#include "input/read_soil_layers_block.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/run_files.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "model/input_text.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"

namespace tarno {
namespace {

// Error 61's text. It takes the file being written so that Stop_On_Error can call it once for the
// report and once for the messages file.
void Write_Error_61(TextFile& file) {
  Write(file)
      .nl()
      .a("**** INPUT ERROR NO. 61 ****")
      .nl(2)
      .a("There is an error in the definition of the depth range for the top soil layer.")
      .nl()
      .a("Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ")
      .nl()
      .a("          This may cause the algorithm  for layering correction to p-y curves to ")
      .nl()
      .a("          generate incorrect p-y curves for layers below the top layer.")
      .nl()
      .a("Solution: The top soil layer must extend from the ground surface to below the pile head. ")
      .nl()
      .a("          Soil layer 1 must be defined so that the vertical effective stress at the pile ")
      .nl()
      .a("          head is correctly generated with the correct vertical thickness for the top layer. ")
      .nl()
      .a("          One way to correct the input data is to combine the upper soil layers into a single ")
      .nl()
      .a("          layer with an effective unit weight that results in the correct effective stress ")
      .nl()
      .a("          at the pile head and to extend the upper layer to just below the top of the pile.")
      .nl();
}

// The values of the lines of the block, in turn: a layer's criterion line, the head and
// the points of a user p-y curve, and the property line of each criterion.
constexpr std::string_view kLayerValues[] = {"p-y criterion index", "depth of the layer top",
                                             "depth of the layer bottom"};
// A user p-y curve's head line gives its unit weight and point count, and each point line gives y
// then p, in the order Read_User_PY_Curve reads them.
constexpr std::string_view kUserCurveValues[] = {"effective unit weight", "number of points"};
constexpr std::string_view kUserPointValues[] = {"deflection y", "soil resistance p"};
// The two soft-clay criteria without J use only the first three names of this list;
// Property_Values slices it.
constexpr std::string_view kClayValues[] = {"effective unit weight", "cohesion", "strain eps50", "J factor"};
constexpr std::string_view kClayWithKValues[] = {"effective unit weight", "cohesion", "strain eps50",
                                                 "subgrade modulus k"};
constexpr std::string_view kSandValues[] = {"effective unit weight", "friction angle", "subgrade modulus k"};
constexpr std::string_view kHybridSandValues[] = {"effective unit weight", "blow count", "residual strength",
                                                  "strain eps50"};
// The current weak-rock line ends with k_rm, the earlier one with eps50; the other four values are
// read alike.
constexpr std::string_view kWeakRockValues[] = {"effective unit weight", "compressive strength qu",
                                                "initial rock mass modulus Eir", "RQD", "k_rm"};
constexpr std::string_view kEarlierWeakRockValues[] = {"effective unit weight", "compressive strength qu",
                                                       "initial rock mass modulus Eir", "RQD", "strain eps50"};
constexpr std::string_view kStrengthValues[] = {"effective unit weight", "compressive strength qu"};
constexpr std::string_view kPiedmontValues[] = {"effective unit weight", "test type",           "SPT N60",
                                                "cone tip resistance qc", "dilatometer modulus", "pressuremeter modulus"};
constexpr std::string_view kCementedValues[] = {"effective unit weight", "cohesion", "friction angle", "strain eps50",
                                                "subgrade modulus k"};
constexpr std::string_view kLoessValues[] = {"effective unit weight", "cone tip resistance qc"};
constexpr std::string_view kSubgradeValues[] = {"effective unit weight", "subgrade modulus"};
constexpr std::string_view kMassiveRockValues[] = {"effective unit weight", "compressive strength qu",
                                                   "rock type code", "Poisson's ratio", "GSI",
                                                   "intact modulus Ei", "rock mass modulus Em"};
// In the earlier massive-rock line, GSI comes before Poisson's ratio and the two moduli are
// absent.
constexpr std::string_view kEarlierMassiveRockValues[] = {"effective unit weight", "compressive strength qu",
                                                          "rock type code", "GSI", "Poisson's ratio"};
constexpr std::string_view kUnitWeightValues[] = {"effective unit weight"};

// The values of the property line of a criterion.
std::span<const std::string_view> Property_Values(const SoilLayersGrammar& grammar, int32_t criterion) {
  // Each case must give the same number and order of names as Read_Property_Line reads for the
  // criterion. For soft clay, for example, that is three names: unit weight, cohesion and eps50.
  switch (criterion) {
    case kSoftClay:
    case kStiffClayAboveWater:
      return std::span(kClayValues).first(3);
    case kSoftClayWithJ:
      return kClayValues;
    case kStiffClayBelowWater:
    case kStiffClayWithK:
      return kClayWithKValues;
    case kSand:
    case kApiSand:
      return kSandValues;
    case kHybridLiquefiedSand:
      return kHybridSandValues;
    case kWeakRock:
      if (grammar.earlier_rock_lines) return kEarlierWeakRockValues;
      return kWeakRockValues;
    case kVuggyLimestone:
      return kStrengthValues;
    case kPiedmont:
      return kPiedmontValues;
    case kCementedSilt:
      return kCementedValues;
    case kLoess:
      return kLoessValues;
    case kElasticSubgrade:
      return kSubgradeValues;
    case kMassiveRock:
      if (grammar.earlier_rock_lines) return kEarlierMassiveRockValues;
      return kMassiveRockValues;
    // A criterion with no case here has a line with the unit weight only, as the default of
    // Read_Property_Line also reads.
    default:
      return kUnitWeightValues;
  }
}

// One "User p-y" curve: its line of unit weight and point count, then one line per point.
void Read_User_PY_Curve(int32_t c, int32_t point, double depth) {
  SoilPropertyProfile& p = g_SoilProfile;
  UserPYCurve& u = g_UserPY;
  // Column 0 of a curve's p row holds the curve's depth, so its points fill columns 1 to n.
  u.rd_UserPY_p(point, 0) = depth;
  int32_t n = 0;
  // Odd points are a layer's top: point 5 is the top of layer 3.
  const std::string where = point % 2 == 1 ? "top" : "bottom";
  const std::string curve = "the user p-y curve at the " + where + " of soil layer " + std::to_string(c);
  DataRead("the unit weight and the number of points of " + curve, kUserCurveValues) >> p.rd_Gamma_Eff(point) >> n;
  // The item is broken by hand: its sentence is wider than the report behind the block's name.
  if (!Count_Read_In_Range("number of points of the user p-y curve\nat the " + where + " of layer " + std::to_string(c), n,
                      0, kMaxUserPYPoints))
    return;
  // The count is stored only after the range check passes; a count out of range leaves the earlier
  // value in place.
  u.i_UserPY_NumPoints(point) = n;
  CountedItems items("point", "points", " of " + curve, "rr", n);
  for (int32_t i = 1; i <= n; ++i) {
    // Each point line reads y into the curve's y row and p into its p row at column i.
    items.Begin(i);
    DataRead("point " + std::to_string(i) + " of " + curve, kUserPointValues) >> u.rd_UserPY_y(point, i) >>
        u.rd_UserPY_p(point, i);
  }
}

// The property line of one point (2c-1 the top of layer c, 2c its bottom); k is the
// layer's subgrade modulus at that point.
void Read_Property_Line(const SoilLayersGrammar& grammar, int32_t criterion, int32_t point, double& k) {
  SoilPropertyProfile& p = g_SoilProfile;
  // The layer is (point + 1) / 2 in integer division, so points 3 and 4 both name layer 2.
  DataRead line("the properties at the " + std::string(point % 2 == 1 ? "top" : "bottom") + " of soil layer " +
                    std::to_string((point + 1) / 2),
                Property_Values(grammar, criterion));
  // Every criterion's line starts with the effective unit weight; the switch reads the rest in the
  // order Property_Values names them.
  line >> p.rd_Gamma_Eff(point);
  switch (criterion) {
    case kSoftClay:
    case kStiffClayAboveWater:
      line >> p.rd_Cohesion(point) >> p.rd_Epsilon50(point);
      break;
    case kSoftClayWithJ:
      line >> p.rd_Cohesion(point) >> p.rd_Epsilon50(point) >> p.rd_J_Factor(point);
      break;
    case kStiffClayBelowWater:
    case kStiffClayWithK:
      // k refers to the layer's rd_k_Top or rd_k_Bottom, whichever the caller passed, not to a
      // per-point field.
      line >> p.rd_Cohesion(point) >> p.rd_Epsilon50(point) >> k;
      break;
    case kSand:
    case kApiSand:
      line >> p.rd_Friction_Angle(point) >> k;
      break;
    case kHybridLiquefiedSand:
      line >> p.rd_SPT_N(point) >> p.rd_Residual_Strength(point) >> p.rd_Epsilon50(point);
      break;
    case kWeakRock:
      // For weak rock, the compressive strength qu is stored in the cohesion field and the modulus
      // Eir in the layer's k. Check_Rock_Values tests those two fields.
      line >> p.rd_Cohesion(point) >> k >> p.rd_RQD(point) >>
          (grammar.earlier_rock_lines ? p.rd_Epsilon50(point) : p.rd_k_rm(point));
      break;
    case kVuggyLimestone:
      line >> p.rd_Cohesion(point);
      break;
    case kPiedmont:
      // All four field-test values are read whatever test type the line gives.
      line >> p.i_Field_Test_Type(point) >> p.rd_SPT_N(point) >> p.rd_CPT_qc(point) >> p.rd_DMT_Modulus(point) >>
          p.rd_PMT_Modulus(point);
      break;
    case kCementedSilt:
      line >> p.rd_Cohesion(point) >> p.rd_Friction_Angle(point) >> p.rd_Epsilon50(point) >> k;
      break;
    case kLoess:
      line >> p.rd_CPT_qc(point);
      break;
    case kElasticSubgrade:
      line >> p.rd_Elastic_Subgrade(point);
      break;
    case kMassiveRock:
      if (grammar.earlier_rock_lines)
        line >> p.rd_HB_qu(point) >> p.i_HB_Rock_Type(point) >> p.rd_HB_GSI(point) >> p.rd_Poisson_Ratio(point);
      else
        line >> p.rd_HB_qu(point) >> p.i_HB_Rock_Type(point) >> p.rd_Poisson_Ratio(point) >> p.rd_HB_GSI(point) >>
            p.rd_Intact_Rock_Modulus(point) >> p.rd_RockMass_Modulus(point);
      break;
    default:  // "Liq Sand": the unit weight only
      break;
  }
}

// A layer as the messages of its values name it: "layer 2 (Massive Rock)".
std::string Layer_Name(int32_t c, int32_t criterion) {
  // The keyword is trimmed so that padding in the criterion's name does not reach the message.
  return "layer " + std::to_string(c) + " (" + std::string(s_Soil_Keyword(criterion).trimmed()) + ")";
}

// Rock strength and moduli that the rock models divide by or take roots of.
void Check_Rock_Values(int32_t c, int32_t criterion) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const std::string layer = Layer_Name(c, criterion);
  const auto positive = [&](std::string_view what, double top, double bottom) {
    // Both ends must be above zero. For the message, the bad value is the bottom's when the top
    // passed and the top's otherwise: a top of 5 and a bottom of -1 reports -1.
    if (top > 0 && bottom > 0) return true;
    Stop_Input_Unusable("the " + std::string(what) + " of " + layer + " = " +
                            Value_Text(top > 0 ? bottom : top, ""),
                        "It must be greater than zero at the top and the bottom of the layer.");
    return false;
  };
  switch (criterion) {
    case kWeakRock:
      // A failed strength check stops here, so the modulus check runs only with both strengths
      // positive.
      if (!positive("uniaxial compressive strength", p.rd_Cohesion(2 * c - 1), p.rd_Cohesion(2 * c))) return;
      positive("initial rock mass modulus", l.rd_k_Top(c), l.rd_k_Bottom(c));
      break;
    case kVuggyLimestone:
      positive("uniaxial compressive strength", p.rd_Cohesion(2 * c - 1), p.rd_Cohesion(2 * c));
      break;
    case kMassiveRock:
      if (!positive("uniaxial compressive strength", p.rd_HB_qu(2 * c - 1), p.rd_HB_qu(2 * c))) return;
      // GSI must lie in 0 to 100 at both ends. In the current format the bottom's GSI has already
      // been replaced by the top's, so its check repeats the top's.
      for (const int32_t point : {2 * c - 1, 2 * c}) {
        const double gsi = p.rd_HB_GSI(point);
        if (gsi >= 0 && gsi <= 100) continue;
        Stop_Input_Unusable("the geological strength index GSI of " + layer + " = " + Value_Text(gsi, ""),
                            "It must lie between 0 and 100.");
        return;
      }
      break;
    default:
      break;
  }
}

// The two property lines of layer c (its top, then its bottom).
void Read_Layer_Properties(const SoilLayersGrammar& grammar, int32_t c, int32_t criterion) {
  SoilLayers& l = g_Layers;
  SoilPropertyProfile& p = g_SoilProfile;
  const int32_t top = 2 * c - 1;
  const int32_t bottom = 2 * c;
  if (criterion == kUserPY) {
    // A user p-y layer has no property lines; its two curves take the layer's top and bottom
    // depths as their depths.
    Read_User_PY_Curve(c, top, l.XLayerTop(c));
    // Without this check, the bottom curve would be read after a failed top curve.
    if (Failed()) return;
    Read_User_PY_Curve(c, bottom, l.XLayerBottom(c));
    return;
  }
  // The top line must be read before the bottom line, because the input gives them in that order.
  Read_Property_Line(grammar, criterion, top, l.rd_k_Top(c));
  Read_Property_Line(grammar, criterion, bottom, l.rd_k_Bottom(c));
  if (criterion == kMassiveRock && !grammar.earlier_rock_lines) {
    // The rock type and GSI of the bottom line are read and replaced by the top's: as
    // values read and not used, they may be anything of 0 or more.
    const std::string layer = Layer_Name(c, criterion);
    for (const auto& [what, v] : {std::pair{"rock type", static_cast<double>(p.i_HB_Rock_Type(bottom))},
                                  std::pair{"geological strength index GSI", p.rd_HB_GSI(bottom)}}) {
      // Written as !(v < 0), so any value of zero or more passes, and only a negative one stops.
      if (!(v < 0)) continue;
      Stop_Input_Unusable("the " + std::string(what) + " of the bottom line of " + layer + " = " +
                              Value_Text(v, ""),
                          "It is read and replaced by the top line's, and must be 0 or more.");
      return;
    }
    // The bottom point takes the top's rock type, so the layer has one rock type throughout.
    p.i_HB_Rock_Type(bottom) = p.i_HB_Rock_Type(top);
    // The bottom line's GSI as typed stays for the size rule at END, which names it.
    const double typed_gsi = p.rd_HB_GSI(bottom);
    p.rd_HB_GSI(bottom) = p.rd_HB_GSI(top);
    // When the typed bottom GSI differed from the top's, it is kept as the typed value so the size
    // rule at END can name it. Otherwise any earlier note for the field is dropped.
    if (typed_gsi != p.rd_HB_GSI(bottom))
      Note_Typed_Value(p.rd_HB_GSI(bottom), typed_gsi);
    else
      Forget_Typed_Value(p.rd_HB_GSI(bottom));
  }
  // The rock checks run after the bottom values are replaced, so massive rock's bottom GSI is
  // checked as the top's value.
  Check_Rock_Values(c, criterion);
}

}  // namespace

void Read_Soil_Layers(const SoilLayersGrammar& grammar) {
  Write(messages()).a("Reading soil layering data");
  SoilLayers& l = g_Layers;
  SoilPropertyProfile& p = g_SoilProfile;
  // The properties that a layer's criterion does not read (all but the unit weight of
  // liquefied sand) are a fresh process's, never those of the soil of an earlier call.
  if (Begin_Described_Records(DescribedRecords::SoilLayers)) {
    Reset_To_Fresh(p);
    g_UserPY.Clear();
    // The layer depths, both k columns and the criterion codes are zeroed with the profile, so a
    // criterion that reads no k leaves 0 there.
    for (auto* t : {&l.XLayerTop, &l.XLayerBottom, &l.rd_k_Top, &l.rd_k_Bottom}) t->fill(0.0);
    l.i_SoilLayer_py_Type.fill(0);
  }
  int32_t count = 0;
  DataRead() >> count;
  // The count is checked before it is stored, so an out-of-range count leaves the layer number
  // unchanged.
  if (!Count_Read_In_Range("number of soil layers", count, 0, kMaxLayers)) return;
  l.i_Number_of_Layers = count;
  // m counts property points, two for each layer whose lines were read without error.
  int32_t m = 0;  // property points stored so far
  CountedItems items("soil layer", "soil layers", "", "irr", count);
  for (int32_t c = 1; c <= count; ++c) {
    items.Begin(c);
    int32_t criterion = 0;
    double top = 0;
    double bottom = 0;
    DataRead("the p-y criterion and the depths of soil layer " + std::to_string(c), kLayerValues) >> criterion >>
        top >> bottom;
    // The criterion and depths are stored before they are checked, so a layer that fails still
    // leaves them in g_Layers.
    l.i_SoilLayer_py_Type(c) = criterion;
    l.XLayerTop(c) = top;
    l.XLayerBottom(c) = bottom;
    // Only layer 1 is checked, and only when the grammar asks. A top of -2 and a bottom of 0 stop
    // with error 61; a top of 0 and a bottom of 0 do not, because the top is not below zero.
    if (grammar.check_top_layer && c == 1 && top < 0 && bottom <= 0) {
      Stop_On_Error(Input_Error_Stop(61), {&report(), &messages()}, Write_Error_61);
      return;
    }
    // Criterion codes run from 1 to the grammar's last criterion; the grammar's text names the
    // allowed range.
    if (criterion < 1 || criterion > grammar.last_criterion) {
      Stop_Input_Out_Of_Range(
          "the p-y criterion index of layer " + std::to_string(c) + " is " + std::to_string(criterion) + ".",
          grammar.allowed_criteria);
      return;
    }
    Read_Layer_Properties(grammar, c, criterion);
    if (Failed()) return;
    m += 2;
    // The soil-data and unit-weight depths share the same points: layer c's top and bottom are
    // points m-1 and m, that is 2c-1 and 2c.
    p.rd_SoilData_Depth(m - 1) = p.rd_UnitWeight_Depth(m - 1) = top;
    p.rd_SoilData_Depth(m) = p.rd_UnitWeight_Depth(m) = bottom;
  }
  p.i_Num_SoilData_Points = p.i_Num_UnitWeight_Points = m;
  // Layers are stored only when the whole loop completes, so m / 2 here equals the count that was
  // read.
  l.i_Number_of_Layers = m / 2;
  // The ground surface is taken as the top depth of layer 1.
  rd_Ground_Surface_Depth = l.XLayerTop(1);
}

void Read_Soil_Layers_Block() {
  // The current format uses the current rock-line order and the layer-1 check. Its message gives
  // the range as 1 to 17 and refuses index 18.
  Read_Soil_Layers({.last_criterion = kHybridLiquefiedSand,
                    .allowed_criteria = "The allowed range is 1 to 17; index 18 (Frz Soil) has no p-y model.",
                    .check_top_layer = true,
                    .earlier_rock_lines = false});
}

}  // namespace tarno
