/*
 * Writes the chapter "Summary of Input Soil Properties" from g_Layers and g_SoilProfile, two
 * report lines per layer, top then bottom. Write_Soil_Property_Summary first marks as active each
 * property column that at least one layer's keyword uses, then writes four head lines over only
 * those columns. For each layer it writes the number, caption, depth and unit weight, and
 * Write_Row_Cells fills the active columns through Write_Cell and Write_Test_Cells. Profile values
 * are indexed by point 2c - 1 for the top of layer c and 2c for its bottom. Notes on unused bottom
 * k values and defaulted ends follow the table.
 */
#include "report/soil_property_summary.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "soil/layer_end_defaults.h"

namespace tarno {
namespace {

// Every cell is 10 columns wide with a 3-column gap; kNoValue and kDefaultValue are 10 characters
// each, so either fills one cell exactly.
constexpr int32_t kCellWidth = 10;
constexpr int32_t kCellGap = 3;
constexpr std::string_view kNoValue = "    --    ";
constexpr std::string_view kDefaultValue = "  default ";

// The keywords of the layers that use a property column; unused entries are empty.
using Keywords = std::array<std::string_view, 7>;

// An empty keyword, as returned for a layer type out of range, matches nothing, even though the
// padding entries of a Keywords array are empty too.
bool Is_One_Of(std::string_view keyword, const Keywords& keywords) {
  if (keyword.empty()) return false;
  for (std::string_view k : keywords)
    if (keyword == k) return true;
  return false;
}

// Soil type captions by index: line 1 and line 2 of the table, and the one-line name.
struct Caption {
  std::string_view line1;
  std::string_view line2;
  std::string_view name;
};

// As wide as each caption line; written for a type with no caption so that the cells after it stay
// aligned.
constexpr std::string_view kBlankCaption = "                   ";

// Indexed by soil type minus 1 through Caption_Of, so types 1 to 18 have captions.
constexpr std::array<Caption, 18> kCaptions = {{
    {"       Soft        ", "       Clay        ", "Soft Clay"},
    {"    Stiff Clay     ", "  with Free Water  ", "Stiff Clay with Free Water"},
    {"    Stiff Clay     ", "  w/o Free Water   ", "Stiff Clay w/o Free Water"},
    {"  Stiff Clay w/o   ", "Free Water, using k", "Stiff Clay w/o Free Water, using k"},
    {"       Sand        ", "  (Reese, et al.)  ", "Sand (Reese, et al.)"},
    {"       API         ", "       Sand        ", "API Sand"},
    {"     Liquefied     ", "       Sand        ", "Liquefied Sand"},
    {"       Weak        ", "       Rock        ", "Weak Rock"},
    {"       Vuggy       ", "     Limestone     ", "Vuggy Limestone"},
    {"     Piedmont      ", "     Residual      ", "Piedmont Residual"},
    {"     Cemented      ", "       Silt        ", "Cemented Silt"},
    {"       Loess       ", "                   ", "Loess"},
    {"      Elastic      ", "      Subgrade     ", "Elastic Subgrade"},
    {"     User Input    ", "     p-y Curves    ", "User Input p-y Curves"},
    {"     Soft Clay     ", "with User-defined J", "Soft Clay with User-defined J"},
    {"      Massive      ", "       Rock        ", "Massive Rock"},
    {"  Hybrid Liquefied ", "       Sand        ", "Hybrid Liquefied Sand"},
    {"      Frozen       ", "       Soil        ", "Frozen Soil"},
}};

// Types outside 1..18 return nullptr, which the callers turn into blanks or an empty name.
const Caption* Caption_Of(int32_t type) {
  if (type < 1 || type > static_cast<int32_t>(kCaptions.size())) return nullptr;
  return &kCaptions[static_cast<std::size_t>(type - 1)];
}

// A property column: its three head cells, its unit cells and the keywords that use it.
struct Column {
  std::string_view head1, head2, unit_us, unit_si;
  Keywords keywords;
};

constexpr int32_t kColumns = 15;

// Entry n - 1 is column n. Its keyword list decides both whether the column is active and whether
// a layer's cell holds a value or "--"; columns 10 and 11 share one list because Write_Test_Cells
// writes them together.
constexpr std::array<Column, kColumns> kColumnTable = {{
    {" Undrained",
     " Cohesion ",
     "    psf   ",
     "    kPa   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", {"Sand", "API Sand", "Cem Silt"}},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", {"Vuggy LS", "WeakRock", "MassRock"}},
    {"          ", "   RQD %  ", "          ", "          ", {"WeakRock"}},
    {"    E50   ",
     "    or    ",
     "    krm   ",
     "    krm   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}},
    {"          ", "     J    ", "  Factor  ", "  Factor  ", {"SoftClyJ"}},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  ", {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", {"WeakRock", "MassRock"}},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", {"MassRock"}},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {"  In-situ ", "   Test   ", " Property ", " Property ", {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", {"Elast SG"}},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", {"MassRock"}},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", {"MassRock"}},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  ", {"MassRock"}},
}};

// The property columns by number, in table order.
enum ColumnNumber : int32_t {
  // Numbers start at 1 to match the indexes of active[] and the n - 1 index into kColumnTable.
  kCohesionColumn = 1,
  kFrictionColumn = 2,
  kQuColumn = 3,
  kRQDColumn = 4,
  kE50Column = 5,
  kJColumn = 6,
  kKpyColumn = 7,
  kRockMassColumn = 8,
  kGSIColumn = 9,
  kTestTypeColumn = 10,
  kTestValueColumn = 11,
  kSubgradeColumn = 12,
  kIntactRockColumn = 13,
  kMiColumn = 14,
  kPoissonColumn = 15,
};

void Value_Cell(double v) { Write_Real_Value(v, kCellWidth); }
void Text_Cell(std::string_view text) { Write_Text_10(text); }
// A value, or "default" when it is exactly zero (the analysis computes one).
void Value_Or_Default_Cell(double v) {
  // Exactly 0 marks a default, so a value typed as 0 also shows "default".
  if (v == 0.0)
    Text_Cell(kDefaultValue);
  else
    Value_Cell(v);
}

// The cell of column n (other than the in-situ test columns 10 and 11) for layer c in
// row 1 (its top) or row 2 (its bottom). A layer whose keyword does not use one of the
// columns 1 to 12 shows "--" there; columns 13 to 15 show every layer's stored value.
void Write_Cell(int32_t n, int32_t c, int32_t row) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const std::string_view kw = Layer_Keyword(c);
  // The top of layer c is point 2c - 1 and its bottom 2c; layer 3 in row 2 gives point 6.
  const int32_t point = 2 * c - 2 + row;
  const double k = row == 1 ? l.rd_k_Top(c) : l.rd_k_Bottom(c);
  // Columns 13 to 15 skip the keyword check, so a layer of another keyword, in a table where a
  // MassRock layer activates them, shows its stored values there instead of "--".
  if (n < kIntactRockColumn && !Is_One_Of(kw, kColumnTable[static_cast<std::size_t>(n - 1)].keywords)) {
    Text_Cell(kNoValue);
    return;
  }
  switch (n) {
    case kCohesionColumn:
      Value_Cell(p.rd_Cohesion(point));
      break;
    case kFrictionColumn:
      Value_Cell(p.rd_Friction_Angle(point));
      break;
    case kQuColumn:  // weak rock and vuggy limestone keep their strength as the cohesion
      // MassRock reads its own qu values; the other two keywords of this column read the cohesion.
      Value_Cell(kw == "MassRock" ? p.rd_HB_qu(point) : p.rd_Cohesion(point));
      break;
    case kRQDColumn:
      Value_Cell(p.rd_RQD(point));
      break;
    case kE50Column:
      // Weak rock shows krm here with no default rule; the other keywords show epsilon-50, where 0
      // becomes "default".
      if (kw == "WeakRock")
        Value_Cell(p.rd_k_rm(point));
      else
        Value_Or_Default_Cell(p.rd_Epsilon50(point));
      break;
    case kJColumn:
      Value_Cell(p.rd_J_Factor(point));
      break;
    case kKpyColumn:
      // When the default k covers the whole layer, both rows show "default" in place of the typed
      // k; the notes after the table name the unused bottom value.
      Value_Or_Default_Cell(Bottom_Subgrade_k_Unused(c) ? 0.0 : k);
      break;
    case kRockMassColumn:
      // Weak rock shows k as its initial modulus under the same default rule; for other keywords
      // the input modulus at the layer's top point chooses between a value and the two-row text
      // "Internally" / "Computed".
      if (kw == "WeakRock") {
        Value_Or_Default_Cell(k);  // the initial rock mass modulus
      } else if (p.rd_RockMass_Modulus(2 * c - 1) > 0) {
        // An input rock mass modulus is shown once, in the top row.
        if (row == 1)
          Value_Cell(p.rd_RockMass_Modulus(2 * c - 1));
        else
          Write_Blanks(kCellWidth);
      } else {
        Text_Cell(row == 1 ? "Internally" : " Computed ");
      }
      break;
    case kGSIColumn:
      Value_Cell(p.rd_HB_GSI(point));
      break;
    case kSubgradeColumn:
      Value_Cell(p.rd_Elastic_Subgrade(point));
      break;
    case kIntactRockColumn:
      Value_Cell(p.rd_Intact_Rock_Modulus(point));
      break;
    case kMiColumn:
      Value_Cell(p.rd_HB_mi(point));
      break;
    case kPoissonColumn:
      Value_Cell(p.rd_Poisson_Ratio(point));
      break;
    default:
      break;
  }
}

using PointValues = Table1<double, kMaxSoilPoints> SoilPropertyProfile::*;

// The values whose ends may take the default of their own values beside a typed end.
struct EndDefault {
  std::string_view name;
  Table1<bool, kMaxSoilPoints> SoilPropertyProfile::*taken;
  int32_t column;
};
constexpr std::array<EndDefault, 2> kEndDefaults = {{
    {"Epsilon-50", &SoilPropertyProfile::b_Epsilon50_Default, kE50Column},
    {"subgrade k", &SoilPropertyProfile::b_k_Default, kKpyColumn},
}};

// The in-situ tests of a Piedmont layer by type code 1 to 4: the 13-character name and
// the values of its result.
struct InSituTest {
  std::string_view name;
  PointValues values;
};

constexpr std::array<InSituTest, 4> kPiedmontTests = {{
    {"    SPT      ", &SoilPropertyProfile::rd_SPT_N},
    {"    CPT      ", &SoilPropertyProfile::rd_CPT_qc},
    {"    DMT      ", &SoilPropertyProfile::rd_DMT_Modulus},
    {"    PMT      ", &SoilPropertyProfile::rd_PMT_Modulus},
}};

// The in-situ test columns 10 and 11 together: a 13-character test name that fills the
// cell of column 10 and its gap, then the test value as the cell of column 11. A
// Piedmont layer with an unknown test type writes neither cell.
void Write_Test_Cells(int32_t c, int32_t row) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const std::string_view kw = Layer_Keyword(c);
  const int32_t point = 2 * c - 2 + row;
  // The name is 13 characters, the width of one cell plus its gap, so the value lands in the cell
  // of column 11.
  const auto test = [point](std::string_view name, PointValues values) {
    Write(report(), Advance::No).a(name);
    Value_Cell((g_SoilProfile.*values)(point));
  };
  if (kw == "Piedmont") {
    // The test of the top line at both ends, the bottom line giving its value there.
    const int32_t t = p.i_Field_Test_Type(2 * c - 1);
    if (t >= 1 && t <= static_cast<int32_t>(kPiedmontTests.size()))
      test(kPiedmontTests[static_cast<std::size_t>(t - 1)].name,
           kPiedmontTests[static_cast<std::size_t>(t - 1)].values);
  } else if (kw == "KS Loess") {
    test("    CPT      ", &SoilPropertyProfile::rd_CPT_qc);
  } else if (kw == "HyLiqSnd") {
    test(" (N1)60-cs   ", &SoilPropertyProfile::rd_SPT_N);
  } else {
    // A layer without an in-situ test still fills both columns: "--", the gap, "--".
    Text_Cell(kNoValue);
    Write_Blanks(kCellGap);
    Text_Cell(kNoValue);
  }
}

// active is indexed 1..kColumns, with slot 0 unused. Column 10 writes both in-situ cells without a
// gap of its own and column 11 writes only its gap, so together they span two cells and two gaps
// like any other pair of columns.
void Write_Row_Cells(const std::array<bool, kColumns + 1>& active, int32_t c, int32_t row) {
  for (int32_t n = 1; n <= kColumns; ++n) {
    if (!active[static_cast<std::size_t>(n)]) continue;
    if (n == kTestTypeColumn) {
      Write_Test_Cells(c, row);
      continue;
    }
    if (n != kTestValueColumn) Write_Cell(n, c, row);
    Write_Blanks(kCellGap);
  }
  End_Report_Line();
}

// One head line: the fixed beginning, then the chosen cell of every active column with
// its gap.
template <class Cell>
void Write_Head_Line(std::string_view beginning, const std::array<bool, kColumns + 1>& active, Cell cell) {
  // Only active columns get head cells, so the head lines skip the same columns that
  // Write_Row_Cells skips.
  Write w(report());
  w.a(beginning);
  for (int32_t n = 1; n <= kColumns; ++n)
    if (active[static_cast<std::size_t>(n)]) w.a(cell(kColumnTable[static_cast<std::size_t>(n - 1)])).x(kCellGap);
}

}  // namespace

// The bottom k counts as unused only when the default k stands over the layer and a nonzero bottom
// k was typed; a bottom typed as 0 needs no note.
bool Bottom_Subgrade_k_Unused(int32_t c) { return Default_k_Over_Layer(c) && g_Layers.rd_k_Bottom(c) != 0; }

void Write_Unused_Bottom_k_Lines(int32_t c, std::string_view first, std::string_view indent) {
  // Number_Text formats the bottom k for the note, and the trimmed modulus label follows it as the
  // unit.
  const std::string bottom = Number_Text(g_Layers.rd_k_Bottom(c));
  const std::string_view unit = g_Labels.s_Label_Modulus_k.trimmed();
  Write(report())
      .a(first)
      .a("The top k of layer ")
      .i(c)
      .a(" is 0: the default k stands over the whole layer,")
      .nl()
      .a(indent)
      .a("and the k typed for its bottom, ")
      .a(bottom)
      .a(" ")
      .a(unit)
      .a(", is not used.");
}

std::string_view Layer_Keyword(int32_t c) {
  const int32_t type = g_Layers.i_SoilLayer_py_Type(c);
  // Types outside 1..20 give an empty keyword, which matches no column, so every keyword-checked
  // cell of that layer shows "--".
  if (type < 1 || type > 20) return std::string_view();
  return s_Soil_Keyword(type).trimmed();
}

void Write_Soil_Caption_Line1(int32_t type) {
  const Caption* caption = Caption_Of(type);
  Write(report(), Advance::No).a(caption ? caption->line1 : kBlankCaption);
}

void Write_Soil_Caption_Line2(int32_t type) {
  const Caption* caption = Caption_Of(type);
  Write(report(), Advance::No).a(caption ? caption->line2 : kBlankCaption);
}

void Write_Soil_Type_Caption(int32_t type) {
  constexpr int32_t kWidth = 34;
  const Caption* caption = Caption_Of(type);
  const std::string_view name = caption ? caption->name : std::string_view();
  // The name is centred in 34 columns, any odd blank going after it: the 9-character "Soft Clay"
  // gets 12 blanks before and 13 after, and an empty name gives 34 blanks.
  const int32_t before = (kWidth - static_cast<int32_t>(name.size())) / 2;
  const int32_t after = kWidth - static_cast<int32_t>(name.size()) - before;
  Write(report(), Advance::No).x(before).a(name).x(after);
}

void Write_Soil_Property_Summary() {
  const SoilLayers& l = g_Layers;
  const SoilPropertyProfile& p = g_SoilProfile;
  // Layers past kMaxLayers are left out of both the table and the notes.
  const int32_t layers = std::min(l.i_Number_of_Layers, kMaxLayers);

  // A column becomes active once any layer's keyword uses it; a column no layer uses is left out
  // of every head line and row.
  std::array<bool, kColumns + 1> active{};
  for (int32_t c = 1; c <= layers; ++c)
    for (int32_t n = 1; n <= kColumns; ++n)
      if (Is_One_Of(Layer_Keyword(c), kColumnTable[static_cast<std::size_t>(n - 1)].keywords))
        active[static_cast<std::size_t>(n)] = true;

  const std::string rule(80, '-');
  Write(report()).nl(2).a(rule).nl().t(25).a("Summary of Input Soil Properties").nl().a(rule).nl();

  // When IUNITS matches neither unit system, the unit head line is left out.
  const bool us = g_Options.IUNITS == g_Run.i_Units_USCS;
  const bool si = g_Options.IUNITS == g_Run.i_Units_SI;
  Write_Head_Line("Layer         Soil Type          Layer      Effective   ", active,
                  [](const Column& col) { return col.head1; });
  Write_Head_Line("Layer           Name             Depth       Unit Wt.   ", active,
                  [](const Column& col) { return col.head2; });
  if (us)
    Write_Head_Line(" Num.     (p-y Curve Type)        ft           pcf      ", active,
                    [](const Column& col) { return col.unit_us; });
  else if (si)
    Write_Head_Line(" Num.     (p-y Curve Type)         m          kN/m3     ", active,
                    [](const Column& col) { return col.unit_si; });
  Write_Head_Line("-----   -------------------   ----------   ----------   ", active,
                  [](const Column&) { return std::string_view("----------"); });

  for (int32_t c = 1; c <= layers; ++c) {
    const int32_t type = l.i_SoilLayer_py_Type(c);
    int32_t width = 3;
    Write_Integer_Value(c, width);
    Write_Blanks(5);
    Write_Soil_Caption_Line1(type);
    Write_Blanks(kCellGap);
    // The top line carries the layer top and the unit weight at point 2c - 1; the line below
    // carries the bottom and point 2c.
    Value_Cell(l.XLayerTop(c));
    Write_Blanks(kCellGap);
    Value_Cell(p.rd_Gamma_Eff(2 * c - 1));
    Write_Blanks(kCellGap);
    Write_Row_Cells(active, c, 1);

    // Eight blanks cover the layer-number field of the top line (three for the number, five after
    // it), so the second caption line sits under the first.
    Write_Blanks(8);
    Write_Soil_Caption_Line2(type);
    Write_Blanks(kCellGap);
    Value_Cell(l.XLayerBottom(c));
    Write_Blanks(kCellGap);
    Value_Cell(p.rd_Gamma_Eff(2 * c));
    Write_Blanks(kCellGap);
    Write_Row_Cells(active, c, 2);
  }
  // Only the first note is preceded by an end of the report line, which separates the notes from
  // the table; later notes follow directly.
  bool first_note = true;
  const auto begin_note = [&first_note] {
    if (first_note) End_Report_Line();
    first_note = false;
  };
  for (int32_t c = 1; c <= layers; ++c) {
    if (Bottom_Subgrade_k_Unused(c)) {
      begin_note();
      Write_Unused_Bottom_k_Lines(c, "NOTE: ", "      ");
    }
    for (const EndDefault& d : kEndDefaults)
      for (const int32_t point : {2 * c - 1, 2 * c}) {
        // Only where the layer's column shows the value ("--" for soft clay with J).
        if (!(p.*d.taken)(point) || !Is_One_Of(Layer_Keyword(c), kColumnTable[d.column - 1].keywords)) continue;
        begin_note();
        Write(report())
            .a("NOTE: The ")
            .a(d.name)
            .a(" shown at the ")
            .a(point == 2 * c - 1 ? "top" : "bottom")
            .a(" of layer ")
            .i(c)
            .a(" is its default (typed 0).");
      }
  }
}

}  // namespace tarno
