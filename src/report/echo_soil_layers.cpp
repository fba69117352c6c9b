/*
 * Writes the soil and rock layering chapter of the input echo from the shared g_Layers,
 * g_SoilProfile and g_UserPY state. Echo_Soil_Layers walks layers 1 to n and sets each next
 * layer's top from the current layer's bottom. It looks up each layer's keyword in kBlocks, which
 * picks the heading, the top/bottom value pairs, the default-value notes and one extra section.
 * Layer c reads profile points 2c-1 (top) and 2c (bottom). A massive rock layer whose rock type
 * code fails its check ends the chapter at once. Otherwise the chapter closes with the
 * lowest-layer depth line, the unit-weight check and, for wide reports, the property summary.
 */
#include "report/echo_soil_layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/vertical_depth.h"
#include "input/read_soil_layers_block.h"
#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "report/replaced_block_note.h"
#include "report/soil_property_summary.h"
#include "core/value_lines.h"
#include "report/soil_report_lines.h"
#include "soil/hoek_brown_rock_types.h"

namespace tarno {
namespace {

// The deepest layer bottom below the ground surface for which the liquefied-sand p-y
// criteria are recommended: 6 m, and 6 m expressed in feet.
constexpr double kLiquefiedDepthLimitFeet = 19.68503937007874;
constexpr double kLiquefiedDepthLimitMetres = 6.0;
constexpr int32_t kWarningLiquefiedSandDepth = 354;

// The unit system of the earlier input generations whose values carry no units.
constexpr int32_t kGenericUnits = 3;

enum class Unit { None, SoilStress, Stress, SubgradeModulus, Degrees, Percent, Blows };

// Unit::None gives an empty string, which later makes a defaulted value read just "(default)".
std::string Unit_Text(Unit unit) {
  const UnitLabels& l = g_Labels;
  switch (unit) {
    case Unit::SoilStress:
      return std::string(Trim_Right(l.s_Label_Soil_Stress.view()));
    case Unit::Stress:
      return std::string(Trim_Right(l.s_Label_Stress.view()));
    case Unit::SubgradeModulus:
      return std::string(Trim_Right(l.s_Label_Modulus_k.view()));
    case Unit::Degrees:
      return "deg.";
    case Unit::Percent:
      return "%";
    case Unit::Blows:
      // Every run that is not US customary, generic units included, gets the metric blow-count
      // label.
      return US_Customary_Run() ? "blows/ft" : "blows/0.3 m";
    case Unit::None:
      break;
  }
  return std::string();
}

using PointValues = Table1<double, kMaxSoilPoints> SoilPropertyProfile::*;
using PointMarks = Table1<bool, kMaxSoilPoints> SoilPropertyProfile::*;

// A top/bottom pair of value lines: the top value from the layer's top point, the bottom
// value from its bottom point. Without point values the pair prints the layer's
// subgrade modulus (for weak rock its initial modulus) at the top and the bottom. An end
// marked in `defaults` holds the default of its own values in place of a 0 typed beside
// a typed end, and its line says so.
struct ValuePair {
  std::string_view top_label;
  std::string_view bottom_label;
  // Null means the pair has no profile table and prints the layer's rd_k_Top and rd_k_Bottom
  // instead.
  PointValues values;
  Unit unit;
  // Null means no end is ever marked as defaulted.
  PointMarks defaults = nullptr;
};

// Rock strength (kRockStrength) reads this same cohesion table under other labels and units.
constexpr ValuePair kCohesion{"   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer",
                              &SoilPropertyProfile::rd_Cohesion, Unit::SoilStress};
constexpr ValuePair kEpsilon50{"   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer",
                               &SoilPropertyProfile::rd_Epsilon50, Unit::None, &SoilPropertyProfile::b_Epsilon50_Default};
constexpr ValuePair kJFactor{"   p-y J factor at top of layer", "   p-y J factor at bottom of layer",
                             &SoilPropertyProfile::rd_J_Factor, Unit::None};
// No values table, so Write_Pair prints the layer's k values from g_Layers.
constexpr ValuePair kSubgradeK{"   Subgrade k at top of layer", "   Subgrade k at bottom of layer", nullptr,
                               Unit::SubgradeModulus, &SoilPropertyProfile::b_k_Default};
constexpr ValuePair kFrictionAngle{"   Friction angle at top of layer", "   Friction angle at bottom of layer",
                                   &SoilPropertyProfile::rd_Friction_Angle, Unit::Degrees};
// Both SPT pairs (this one and kSPTN60) read rd_SPT_N, each with its own labels.
constexpr ValuePair kSPTN160cs{"   SPT (N1)60-cs at top of layer", "   SPT (N1)60-cs at bottom of layer",
                               &SoilPropertyProfile::rd_SPT_N, Unit::Blows};
constexpr ValuePair kResidualStrength{"   Residual Strength at top of layer", "   Residual Strength at bottom of layer",
                                      &SoilPropertyProfile::rd_Residual_Strength, Unit::SoilStress};
constexpr ValuePair kRockStrength{"   Uniaxial compressive strength at top of layer",
                                  "   Uniaxial compressive strength at bottom of layer",
                                  &SoilPropertyProfile::rd_Cohesion, Unit::Stress};
// No values table, so the pair prints the layer's k values from g_Layers under rock-modulus
// labels.
constexpr ValuePair kInitialRockModulus{"   Initial modulus of rock at top of layer",
                                        "   Initial modulus of rock at bottom of layer", nullptr, Unit::Stress};
constexpr ValuePair kRQD{"   RQD of rock at top of layer", "   RQD of rock at bottom of layer",
                         &SoilPropertyProfile::rd_RQD, Unit::Percent};
constexpr ValuePair kKrm{"   k rm of rock at top of layer", "   k rm of rock at bottom of layer",
                         &SoilPropertyProfile::rd_k_rm, Unit::None};
constexpr ValuePair kConeTip{"   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer",
                             &SoilPropertyProfile::rd_CPT_qc, Unit::Stress};
constexpr ValuePair kSPTN60{"   SPT N60 at top of layer", "   SPT N60 at bottom of layer",
                            &SoilPropertyProfile::rd_SPT_N, Unit::Blows};
constexpr ValuePair kDilatometer{"   Dilatometer modulus at top of layer", "   Dilatometer modulus at bottom of layer",
                                 &SoilPropertyProfile::rd_DMT_Modulus, Unit::Stress};
constexpr ValuePair kPressuremeter{"   Pressuremeter modulus at top of layer",
                                   "   Pressuremeter modulus at bottom of layer", &SoilPropertyProfile::rd_PMT_Modulus,
                                   Unit::Stress};
constexpr ValuePair kElasticSubgrade{"   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer",
                                     &SoilPropertyProfile::rd_Elastic_Subgrade, Unit::SubgradeModulus};
constexpr ValuePair kMassRockStrength{"   Uniaxial compressive strength at top of layer",
                                      "   Uniaxial compressive strength at bottom of layer",
                                      &SoilPropertyProfile::rd_HB_qu, Unit::Stress};
constexpr ValuePair kPoissonRatio{"   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer",
                                  &SoilPropertyProfile::rd_Poisson_Ratio, Unit::None};
constexpr ValuePair kIntactRockModulus{"   Option 1: Intact rock modulus at top of layer",
                                       "             Intact rock modulus at bottom of layer",
                                       &SoilPropertyProfile::rd_Intact_Rock_Modulus, Unit::Stress};
constexpr ValuePair kRockMassModulus{"   Option 2: Rock mass modulus at top of layer",
                                     "             Rock mass modulus at bottom of layer",
                                     &SoilPropertyProfile::rd_RockMass_Modulus, Unit::Stress};

void Write_Pair(const ValuePair& pair, int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  // Point indices follow the layer number. For example, layer 3 reads point 5 as its top and point
  // 6 as its bottom.
  const double top = pair.values ? (p.*pair.values)(2 * c - 1) : l.rd_k_Top(c);
  const double bottom = pair.values ? (p.*pair.values)(2 * c) : l.rd_k_Bottom(c);
  const std::string unit = Unit_Text(pair.unit);
  // Adds the default tag only when the pair has a marks table and the point is marked. For
  // example, a defaulted friction-angle end would read "deg. (default)", and a defaulted
  // epsilon-50 end reads "(default)".
  const auto unit_at = [&](int32_t point) {
    if (!pair.defaults || !(p.*pair.defaults)(point)) return unit;
    return unit.empty() ? std::string("(default)") : unit + " (default)";
  };
  Write_Real_Value_Line(pair.top_label, top, unit_at(2 * c - 1));
  Write_Real_Value_Line(pair.bottom_label, bottom, unit_at(2 * c));
}

// What a block prints after its value pairs, besides the general notes.
enum class Extra { None, LiquefiedSand, HybridLiquefiedSand, Piedmont, UserPYCurves, MassiveRock };

// The notes on default values: E (epsilon-50; E+ adds an empty line) and K (subgrade k).
enum Notes : unsigned { kNoNotes = 0, kNoteE = 1, kNoteEPlus = 2, kNoteK = 4 };

struct LayerBlock {
  std::string_view keyword;
  std::string_view heading;
  // Slots not listed in a block's initializer stay null, and Write_Layer_Block skips them.
  std::array<const ValuePair*, 4> pairs;
  unsigned notes;
  Extra extra;
};

// In the order in which the keywords are compared.
constexpr std::array<LayerBlock, 17> kBlocks = {{
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970", {&kCohesion, &kEpsilon50}, kNoteEPlus, Extra::None},
    {"SoftClyJ",
     " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     {&kCohesion, &kEpsilon50, &kJFactor},
     kNoteEPlus,
     Extra::None},
    {"StfClyBW",
     " is stiff clay with water-induced erosion",
     {&kCohesion, &kEpsilon50, &kSubgradeK},
     kNoteEPlus | kNoteK,
     Extra::None},
    {"StfClyAW", " is stiff clay without free water", {&kCohesion, &kEpsilon50}, kNoteE, Extra::None},
    {"StfClyAK",
     " is stiff clay with user-defined k-value",
     {&kCohesion, &kEpsilon50, &kSubgradeK},
     kNoteE | kNoteK,
     Extra::None},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974", {&kFrictionAngle, &kSubgradeK}, kNoteK, Extra::None},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987", {&kFrictionAngle, &kSubgradeK}, kNoteK, Extra::None},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004", {}, kNoNotes, Extra::LiquefiedSand},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013", {}, kNoNotes, Extra::HybridLiquefiedSand},
    {"WeakRock",
     " is weak rock, p-y criteria by Reese, 1997",
     {&kRockStrength, &kInitialRockModulus, &kRQD, &kKrm},
     kNoNotes,
     Extra::None},
    {"Vuggy LS", " is strong rock (vuggy limestone)", {&kRockStrength}, kNoNotes, Extra::None},
    {"Cem Silt",
     " is cemented silt with cohesion and friction",
     {&kCohesion, &kFrictionAngle, &kEpsilon50, &kSubgradeK},
     kNoteE | kNoteK,
     Extra::None},
    {"KS Loess", " is loess silt", {&kConeTip}, kNoNotes, Extra::None},
    {"Piedmont", " is Piedmont residual soil", {}, kNoNotes, Extra::Piedmont},
    {"Elast SG", " is modelled using an elastic subgrade modulus", {&kElasticSubgrade}, kNoNotes, Extra::None},
    {"User p-y", " is modelled using user-specified p-y curves", {}, kNoNotes, Extra::UserPYCurves},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009", {}, kNoNotes, Extra::MassiveRock},
}};

// An empty keyword never matches, even a block keyword that might be empty, so such a layer gets
// no block.
const LayerBlock* Block_Of(std::string_view keyword) {
  for (const LayerBlock& block : kBlocks)
    if (!keyword.empty() && keyword == block.keyword) return &block;
  return nullptr;
}

// Layer depths are measured from the pile top, so subtracting the ground surface depth gives the
// depth below ground. For example, a bottom at 25 ft with ground at 3 ft gives 22 ft, which is
// over the 19.685 ft limit.
double Depth_Below_Ground(int32_t c) { return g_Layers.XLayerBottom(c) - rd_Ground_Surface_Depth; }

// The depth warning of a liquefiable sand layer (L), with the unit system's text.
void Write_Liquefied_Sand_Warning(int32_t c) {
  // Only one unit branch can fire. A run that is neither US customary nor SI gets no depth check.
  if (US_Customary_Run() && Depth_Below_Ground(c) > kLiquefiedDepthLimitFeet) {
    Write(report())
        .a("   Warning : The depth of this layer is deeper than the recommended depth limit ")
        .nl()
        .a("             for using the p-y criteria for liquefied sand.")
        .nl(2)
        .a("   Please consult the Tarno Technical Manual for additional background ")
        .nl()
        .a("   information regarding limitations on the use of the liquefied sand criteria.")
        .nl();
    Record_Warning(-kWarningLiquefiedSandDepth);
  }
  if (SI_Run() && Depth_Below_Ground(c) > kLiquefiedDepthLimitMetres) {
    Write(report())
        .a("   Warning : The depth of this layer is deeper than the recommended depth ")
        .nl()
        .a("             limit for using the p-y criteria for liquefied sand.")
        .nl(2)
        .a("   Please consult the Tarno Technical Manual for additional background ")
        .nl()
        .a("   information regarding limitations on the use of the liquefied sand ")
        .nl()
        .a("   criteria.")
        .nl();
    Record_Warning(-kWarningLiquefiedSandDepth);
  }
}

// The depth warning (H) and the notes N1 to N3 of a hybrid liquefied sand layer.
void Write_Hybrid_Sand_Notes(int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  // Top and bottom profile points of layer c.
  const int32_t top = 2 * c - 1;
  const int32_t bottom = 2 * c;
  if ((US_Customary_Run() && Depth_Below_Ground(c) > kLiquefiedDepthLimitFeet) ||
      (SI_Run() && Depth_Below_Ground(c) > kLiquefiedDepthLimitMetres)) {
    Write(report())
        .a("   Warning: The depth of this layer is deeper than the recommended depth ")
        .nl()
        .a("             limit for using the p-y criteria for liquefied sand.")
        .nl(2)
        .a("   Please consult the Tarno Technical Manual for additional background ")
        .nl()
        .a("   information regarding limitations on the use of the hybrid liquefied ")
        .nl()
        .a("   sand model.")
        .nl();
    Record_Warning(-kWarningLiquefiedSandDepth);
  }
  // The first note needs both SPT ends at or below 0; one nonzero end suppresses it.
  if (p.rd_SPT_N(top) <= 0 && p.rd_SPT_N(bottom) <= 0)
    Write(report())
        .a("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.")
        .nl()
        .a("          so values of residual strength and epsilon-50 will be computed ")
        .nl()
        .a("          from the correlations documented in the Tarno Technical Manual. ")
        .nl();
  // The second note needs all four values positive: SPT and residual strength at both ends.
  if (p.rd_SPT_N(top) > 0 && p.rd_SPT_N(bottom) > 0 && p.rd_Residual_Strength(top) > 0 &&
      p.rd_Residual_Strength(bottom) > 0)
    Write(report())
        .a("   Note:  Non-zero values were input for both SPT blowcount and residual ")
        .nl()
        .a("          shear strength. In this case, the input values for residual shear ")
        .nl()
        .a("          will be used in lieu of the values of SPT blowcount in computation ")
        .nl()
        .a("          of the hybrid p-y curves for the liquefied sand. ")
        .nl();
  // The note follows the top as typed, not the default that a top typed 0 holds.
  if (p.rd_Epsilon50(top) > 0 && !p.b_Epsilon50_Default(top))
    Write(report())
        .a("   Note:  Non-zero values were input for epsilon-50. In this case, the input ")
        .nl()
        .a("          values of epsilon-50 will be used in lieu of SPT blowcount when ")
        .nl()
        .a("          computing the hybrid p-y curves for liquefied sand. ")
        .nl();
}

// The Piedmont layer's field tests by type code 1 to 4: the line that names the test and
// the value pair of its result.
struct FieldTest {
  std::string_view line;
  const ValuePair* values;
};

constexpr std::array<FieldTest, 4> kFieldTests = {{
    {"   The type of field test is the Standard Penetration Test (SPT)", &kSPTN60},
    {"   The type of field test is the Cone Penetration Test (CPT)", &kConeTip},
    {"   The type of field test is the Dilatometer Test (DMT)", &kDilatometer},
    {"   The type of field test is the Pressuremeter Test (PMT)", &kPressuremeter},
}};

// A Piedmont layer with another test type shows no test.
void Write_Piedmont_Values(int32_t c) {
  // The test type is taken from the layer's top point only.
  const int32_t t = g_SoilProfile.i_Field_Test_Type(2 * c - 1);
  // Codes outside 1 to 4 are skipped silently. For example, code 2 selects index 1, the CPT line
  // with the cone tip pair.
  if (t < 1 || t > static_cast<int32_t>(kFieldTests.size())) return;
  const FieldTest& test = kFieldTests[static_cast<std::size_t>(t - 1)];
  Write(report()).a(test.line);
  Write_Pair(*test.values, c);
}

// The massive rock layer's values, its rock-mass modulus option and its rock type with
// the mi it gives (which the layer took before the echo); false when the layer's rock
// type code names no rock and has stopped the run.
bool Write_Massive_Rock(int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  Write_Pair(kMassRockStrength, c);
  Write_Pair(kPoissonRatio, c);
  Write_Pair(kIntactRockModulus, c);
  // The geologic strength index is a single value per layer, read from the top point.
  Write_Real_Value_Line("   Option 1: Geologic Strength Index for layer ", p.rd_HB_GSI(2 * c - 1), "");
  Write_Pair(kRockMassModulus, c);
  // The choice of option looks only at the top rock-mass modulus: 0 or less selects Option 1.
  if (p.rd_RockMass_Modulus(2 * c - 1) <= 0)
    Write(report()).a("   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
  else
    Write(report()).a("   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  Write(report()).a("            in massive rock.");
  // A failed check returns before the rock type line and the closing line. The false result makes
  // Echo_Soil_Layers stop the whole chapter.
  if (!Check_Rock_Type_Code(c)) return false;
  Write_Text_Line(Rock_Type_Line(p.i_HB_Rock_Type(2 * c - 1), p.rd_HB_mi(2 * c - 1)));
  End_Report_Line();
  return true;
}

// The table of user p-y curve k (2c-1 the top, 2c the bottom of layer c).
void Write_User_PY_Curve(int32_t c, int32_t k) {
  const UserPYCurve& u = g_UserPY;
  // k is the profile point: 2c-1 for the top curve, 2c for the bottom. The top heading gets two
  // line breaks before it, the bottom heading one.
  const bool top = k == 2 * c - 1;
  Write w(report());
  if (top)
    w.nl(2).a("User-specified p-y curve at top of layer ");
  else
    w.nl().a("User-specified p-y curve at bottom of layer ");
  // Entry 0 of the curve's p table is printed as the curve's depth; the points start at index 1.
  w.i(c).a(" at depth = ").f(u.rd_UserPY_p(k, 0), 0, 4).x(1).a(g_Labels.s_Label_Depth.view()).nl();
  w.nl().a("Point                y                     p     ");
  // The unit row depends on the run. A run that is neither US customary nor SI gets no unit row.
  if (US_Customary_Run()) w.nl().a(" No.              inches                lb/inch  ");
  if (SI_Run()) w.nl().a(" No.              meters                  kN/m   ");
  w.nl().a("-----          ------------          ------------");
  // The stored point count is capped at kMaxUserPYPoints, so the loop never reads past the table.
  const int32_t points = std::min(u.i_UserPY_NumPoints(k), kMaxUserPYPoints);
  for (int32_t i = 1; i <= points; ++i) {
    w.nl();
    int32_t width = 3;
    Write_Integer_Value(i, width);
    Write_Blanks(12);
    Write_Real_Value(u.rd_UserPY_y(k, i), 12);
    Write_Blanks(10);
    Write_Real_Value(u.rd_UserPY_p(k, i), 12);
  }
}

void Write_Default_Notes(unsigned notes, int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  // Only the top epsilon-50 is tested, against a tolerance of 1e-10 rather than exact zero. With
  // kNoteE alone the note gets no line break of its own; kNoteEPlus adds one.
  if ((notes & (kNoteE | kNoteEPlus)) && std::abs(p.rd_Epsilon50(2 * c - 1)) <= 1e-10) {
    Write w(report());
    w.a("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (notes & kNoteEPlus) w.nl();
  }
  if (!(notes & kNoteK)) return;
  // Asked once and used twice: an unused bottom k forces the default-k note even when typed k
  // values exist, and it also adds the lines for the unused bottom value.
  const bool unused_bottom = Bottom_Subgrade_k_Unused(c);
  // Without an unused bottom, the default-k note needs both k ends within 1e-10 of zero.
  if ((std::abs(l.rd_k_Top(c)) <= 1e-10 && std::abs(l.rd_k_Bottom(c)) <= 1e-10) || unused_bottom)
    Write(report()).a("   NOTE: Default values for subgrade k will be computed for this layer.");
  if (unused_bottom) Write_Unused_Bottom_k_Lines(c, "         ", "         ");
}

// A Piedmont layer whose bottom line names another test than its top line: the top
// line's test stands at both ends.
void Write_Piedmont_Bottom_Test_Line(int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const int32_t top = p.i_Field_Test_Type(2 * c - 1);
  const int32_t bottom = p.i_Field_Test_Type(2 * c);
  // Silent when both ends name the same test, or when the top code is outside 1 to 4, because then
  // no test was shown at all.
  if (bottom == top || top < 1 || top > static_cast<int32_t>(kFieldTests.size())) return;
  Write(report())
      .a("   NOTE: The test type of the bottom line, ")
      .i(bottom)
      .a(", is not used: the test of the top line")
      .nl()
      .a("         stands at both ends, with the bottom line's value of that test.");
}

// The block of layer c; a layer whose keyword names no block gets none. False when the
// block has stopped the run.
bool Write_Layer_Block(int32_t c) {
  // A keyword with no block returns true, so the loop continues and only the blank line follows
  // for that layer.
  const LayerBlock* block = Block_Of(Layer_Keyword(c));
  if (!block) return true;
  const SoilLayers& l = g_Layers;
  const SoilPropertyProfile& p = g_SoilProfile;
  const std::string depth(Trim_Right(g_Labels.s_Label_Depth.view()));
  const std::string weight(Trim_Right(g_Labels.s_Label_Unit_Weight.view()));
  Write(report()).a("Layer ").i(c).a(block->heading).nl();
  Write_Real_Value_Line("   Distance from top of pile to top of layer", l.XLayerTop(c), depth);
  Write_Real_Value_Line("   Distance from top of pile to bottom of layer", l.XLayerBottom(c), depth);
  // Unit weights follow the same top/bottom point indexing as the value pairs.
  Write_Real_Value_Line("   Effective unit weight at top of layer", p.rd_Gamma_Eff(2 * c - 1), weight);
  Write_Real_Value_Line("   Effective unit weight at bottom of layer", p.rd_Gamma_Eff(2 * c), weight);
  // Pairs print in block order; null slots mark unused entries.
  for (const ValuePair* pair : block->pairs)
    if (pair) Write_Pair(*pair, c);
  switch (block->extra) {
    // Hybrid liquefied sand has no pairs in its block entry. Its values are chosen here, with
    // epsilon-50 always printed last.
    case Extra::HybridLiquefiedSand:
      // The residual strength is shown when one was input; otherwise the blow count.
      if (p.rd_Residual_Strength(2 * c - 1) == 0.0 && p.rd_Residual_Strength(2 * c) == 0.0)
        Write_Pair(kSPTN160cs, c);
      else
        Write_Pair(kResidualStrength, c);
      Write_Pair(kEpsilon50, c);
      break;
    case Extra::Piedmont:
      Write_Piedmont_Values(c);
      break;
    case Extra::MassiveRock:
      return Write_Massive_Rock(c);  // its notes follow without an empty line
    default:
      break;
  }
  // Closes the value lines. Every block reaches this except massive rock, which returned above.
  End_Report_Line();
  Write_Default_Notes(block->notes, c);
  // The second switch runs after the default notes, so warnings and curve tables always follow the
  // notes.
  switch (block->extra) {
    case Extra::LiquefiedSand:
      Write_Liquefied_Sand_Warning(c);
      break;
    case Extra::HybridLiquefiedSand:
      Write_Hybrid_Sand_Notes(c);
      break;
    case Extra::Piedmont:
      Write_Piedmont_Bottom_Test_Line(c);
      break;
    case Extra::UserPYCurves:
      // Both curves of the layer are written, top first, and then one closing line.
      Write_User_PY_Curve(c, 2 * c - 1);
      Write_User_PY_Curve(c, 2 * c);
      End_Report_Line();
      break;
    default:
      break;
  }
  return true;
}

// How far the bottom of the lowest layer n lies below the pile tip's vertical depth, at
// which the nodes take their layers (negative above it; 0 at it).
void Write_Lowest_Layer_Line(int32_t n) {
  Write(report())
      .a(" (Depth of the lowest soil layer extends ")
      .f(fn_Depth_Below_Pile_Tip(g_Layers.XLayerBottom(n)), 0, 3)
      .x(1)
      .a(Trim_Right(g_Labels.s_Label_Depth.view()))
      .a(" below the pile tip)")
      .nl();
}

// The plausibility check of the effective unit weights (a warning only).
void Check_Unit_Weights() {
  const SoilPropertyProfile& p = g_SoilProfile;
  // The count is clamped to at least 1, so point 1 is read even when no unit weight points are
  // recorded.
  const int32_t points = std::clamp(p.i_Num_UnitWeight_Points, 1, kMaxSoilPoints);
  double lowest = p.rd_Gamma_Eff(1);
  double highest = p.rd_Gamma_Eff(1);
  for (int32_t k = 2; k <= points; ++k) {
    lowest = std::min(lowest, p.rd_Gamma_Eff(k));
    highest = std::max(highest, p.rd_Gamma_Eff(k));
  }
  const std::string_view head = "**** Warning - Possible Input Data Error ****";
  const std::string_view limits = "Values entered for effective unit weights of soil were outside the limits of ";
  const std::string_view check = "This data may be erroneous. Please check your data.";
  if (US_Customary_Run()) {
    // Both bounds are strict, so a weight of exactly 20 or 140 pcf triggers the warning. The
    // warning goes to the messages file and, with the extreme values, to the report.
    if (lowest > 20.0 && highest < 140.0) return;
    Write(messages()).nl().a(head).nl(2).a(limits).nl().a("20 pcf or 140 pcf.").nl(2).a(check).nl();
    Write(report()).nl().a(head).nl(2).a(limits).nl().a("20 pcf to 140 pcf.").nl();
    if (lowest <= 20.0)
      Write(report()).a("The minimum input value for effective unit weight = ").f(lowest, 0, 2).a(" pcf").nl();
    if (highest >= 140.0)
      Write(report()).a("The maximum input value for effective unit weight = ").f(highest, 0, 2).a(" pcf").nl();
    Write(report()).a(check).nl();
  } else if (SI_Run()) {
    // Same strict bounds check for SI: 3.15 and 22 kN/m3 themselves are flagged.
    if (lowest > 3.15 && highest < 22.0) return;
    for (TextFile* file : {&messages(), &report()})
      Write(*file)
          .nl()
          .a(head)
          .nl(2)
          .a(limits)
          .nl()
          .a("3.15 kN/m3 to 22 kN/m3.")
          .nl()
          .a("The input data may be erroneous. Please check your data.")
          .nl();
    if (lowest <= 3.15)
      Write(report()).a("The minimum input value for effective unit weight = ").f(lowest, 0, 2).a(" kN/cu. m").nl();
    if (highest >= 22.0)
      Write(report()).a("The maximum input value for effective unit weight = ").f(highest, 0, 2).a(" kN/cu. m").nl();
  } else if (g_Options.IUNITS == kGenericUnits) {
    for (TextFile* file : {&messages(), &report()})
      Write(*file)
          .nl()
          .a("**** Warning ****")
          .nl(2)
          .a("Values of effective unit weight cannot be checked because ")
          .nl()
          .a("generic units have been selected.")
          .nl();
  }
}

}  // namespace

// A code that fails fn_Is_Rock_Type gives an empty string. A rock type with an empty name is
// written as "User-defined".
std::string Rock_Type_Line(int32_t t, double mi) {
  if (!fn_Is_Rock_Type(t)) return std::string();
  const RockType rock = Rock_Type(t);
  const std::string head = "   The rock type is (" + std::string(rock.group) + ") ";
  const std::string constant = "Hoek-Brown Material Constant mi = " + Truncated_Integer_Text(mi, 0);
  return rock.name.empty() ? head + "User-defined " + constant : head + std::string(rock.name) + ", " + constant;
}

void Echo_Soil_Layers() {
  SoilLayers& l = g_Layers;
  // The loop is capped at kMaxLayers, while the heading below prints the stored count as it is.
  const int32_t layers = std::min(l.i_Number_of_Layers, kMaxLayers);
  Write_Framed_Title(80, 23, "Soil and Rock Layering Information");
  Write_Replaced_Block_Note(Read_Soil_Layers_Block);
  Write(report()).a("The soil profile is modelled using ").i(l.i_Number_of_Layers).a(" layers").nl();
  for (int32_t c = 1; c <= layers; ++c) {
    // Every layer begins where the layer above it ends.
    l.XLayerTop(c + 1) = l.XLayerBottom(c);
    // Stops the chapter at once when a block fails. The lowest-layer line, the unit-weight check,
    // the summary and the closing line are then all skipped.
    if (!Write_Layer_Block(c)) return;
    End_Report_Line();
  }
  // Without layers there is no lowest layer and no unit weight to check.
  if (layers > 0) {
    // The lowest layer is the last one looped over, the capped count.
    Write_Lowest_Layer_Line(layers);
    Check_Unit_Weights();
  }
  // Narrow reports leave out the soil property summary.
  if (!g_Options.b_PrintNarrowReport) Write_Soil_Property_Summary();
  End_Report_Line();
}

}  // namespace tarno
