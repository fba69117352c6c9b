#include "input/read_section_materials.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "input/bar_placement.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/read_input_file.h"
#include "input/section_input.h"
#include "input/value_check_support.h"
#include "model/input_text.h"

namespace tarno {
namespace {

struct StrandSize {
  double diameter;  // inches
  double area;      // square inches
  double fpu;       // psi; used by the deformed bars only
};

struct StrandSteel {
  double fpu;  // psi
  int32_t sizes;
  StrandSize size[8];
};

constexpr StrandSize kSmoothBars[] = {{0.75, 0.442, 0},   {0.875, 0.601, 0}, {1.0, 0.785, 0},
                                      {1.125, 0.994, 0}, {1.25, 1.227, 0},  {1.375, 1.485, 0}};

constexpr StrandSteel kStrandSteels[] = {
    {250000,
     7,
     {{0.34, 0.058, 0},
      {0.25, 0.036, 0},
      {0.3125, 0.058, 0},
      {0.375, 0.08, 0},
      {0.4375, 0.108, 0},
      {0.5, 0.144, 0},
      {0.6, 0.216, 0}}},
    {270000,
     8,
     {{0.34, 0.058, 0},
      {0.375, 0.085, 0},
      {0.4375, 0.115, 0},
      {0.5, 0.153, 0},
      {0.5, 0.167, 0},
      {0.5625, 0.192, 0},
      {0.6, 0.217, 0},
      {0.7, 0.294, 0}}},
    {300000, 5, {{0.375, 0.085, 0}, {0.438, 0.115, 0}, {0.5, 0.153, 0}, {0.5, 0.167, 0}, {0.6, 0.217, 0}}},
    {145000, 6, {kSmoothBars[0], kSmoothBars[1], kSmoothBars[2], kSmoothBars[3], kSmoothBars[4], kSmoothBars[5]}},
    {160000, 6, {kSmoothBars[0], kSmoothBars[1], kSmoothBars[2], kSmoothBars[3], kSmoothBars[4], kSmoothBars[5]}},
    {0,
     6,
     {{0.625, 0.28, 157000},
      {1.0, 0.85, 150000},
      {1.0, 0.85, 160000},
      {1.25, 1.25, 150000},
      {1.25, 1.25, 160000},
      {1.375, 1.58, 150000}}},
};

constexpr int32_t kDeformedBars = 5;
constexpr double kMetresPerInch = 0.0254;
constexpr double kSquareMetresPerSquareInch = 0.00064516;

// The section number for the progress lines.
int32_t Section_Number() { return g_Pile.i_Current_Section; }

// The concrete errors: the message after an empty line on the report and, when
// to_messages is set, on the message file. The current format follows it in each file
// with the input error 99 block quoting the line and stops with input error 99; the
// earlier generations write the message on the report only and stop with input error 95.
void Stop_Concrete_Input(LineErrorStyle errors, std::string_view message, bool to_messages, const QuotedLine& line) {
  const bool quoted = errors == LineErrorStyle::Quoted99;
  Stop_On_Error(Input_Error_Stop(quoted ? 99 : 95), {&report(), &messages()}, [&](TextFile& file) {
    const bool to_report = &file == &report();
    if (!to_report && !quoted) return;
    if (to_report || to_messages) Write(file).nl().a(message);
    if (quoted) Write_Unrecognized_Line_Block(file, line);
  });
}

// The values of the lines of the sub-readers, in turn.
constexpr std::string_view kCurvePointValues[] = {"point number", "strain", "stress"};
constexpr std::string_view kBarValues[] = {"bar number", "bar size index", "diameter",
                                           "area",       "x coordinate",   "y coordinate"};
constexpr std::string_view kStrandValues[] = {"strand number", "size code", "x coordinate", "y coordinate"};

void Read_Concrete_Curve(const QuotedLine& option_line, LineErrorStyle errors) {
  PileSection& sec = Current_Section();
  int32_t m = 0;
  DataRead() >> m;
  if (!Count_Read_In_Range("number of points of the concrete stress-strain curve of section " +
                             std::to_string(Section_Number()),
                         m, 0, kMaxConcreteCurvePoints))
    return;
  sec.i_Concrete_Curve_Points = m;
  const std::string curve = "the concrete stress-strain curve of section " + std::to_string(Section_Number());
  CountedItems items("point", "points", " of " + curve, "irr", m);
  for (int32_t i = 1; i <= m; ++i) {
    items.Begin(i);
    int32_t number = 0;
    double strain = 0;
    double stress = 0;
    DataRead("point " + std::to_string(i) + " of the concrete stress-strain curve of section " +
                 std::to_string(Section_Number()),
             kCurvePointValues) >>
        number >> strain >> stress;
    if (number != i) {
      Stop_Concrete_Input(errors,
                          "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
                          "Expecting line no. " +
                              field::I(i, 0) + " but line no. " + field::I(number, 0) + " was read\n\n",
                          true, option_line);
      return;
    }
    sec.rd_Concrete_Curve_Strain(i) = strain;
    sec.rd_Concrete_Curve_Stress(i) = stress;
  }
}

// Whether the placement of bars or strands may derive their positions from the section's
// diameter, the cover and the bar diameter as read: a section whose diameter is below 0,
// or a value beyond the usable sizes as typed, places nothing here, and the checks at END
// name the value as typed before any quantity is derived from it (the section analysis
// places the bars again). A diameter of 0 is placed: the placement's own errors judge it
// (a bar larger than the section, runtime error 39).
bool Placement_Inputs_Usable(const PileSection& sec, const double& cover, const double& bar_diameter) {
  return sec.rd_Section_Diameter >= 0 && Usable_Dimension(sec.rd_Section_Diameter) && Usable_Dimension(cover) &&
         Usable_Dimension(bar_diameter);
}

void Read_Bar_Circle() {
  PileSection& sec = Current_Section();
  sec.b_Rebar_In_Circle = true;
  int32_t bundles = 0;
  int32_t per_bundle = 0;
  sec.rd_Rebar_Fy = Read_Real_Line();
  sec.rd_Steel_E = Read_Real_Line();
  DataRead() >> bundles;
  DataRead() >> per_bundle;
  sec.i_Number_of_Bundles = bundles;
  sec.i_Bars_per_Bundle = per_bundle;
  const double typed_diameter = Read_Real_Line();
  Store_mm(sec.rd_Bar_Diameter_Circle, typed_diameter);
  Store_mm2(sec.rd_Bar_Area_Circle, Read_Real_Line());
  Read_Dimension_Line(sec.rd_Rebar_Cover);
  Read_Dimension_Line(sec.rd_Rebar_Cage_Offset);
  // Counts that the placement itself refuses are left to it; a product of valid counts
  // beyond the bar table is refused here, before any bar is filled.
  const bool counts_valid = bundles >= 1 && bundles <= kMaxBars && per_bundle >= 1 && per_bundle <= 3;
  const int64_t bars = counts_valid ? static_cast<int64_t>(bundles) * per_bundle : 0;
  if (!Count_In_Range("number of bars of the bar circle of section " + std::to_string(Section_Number()) + " (" +
                             std::to_string(bundles) + " bundles of " + std::to_string(per_bundle) + ")",
                         bars, 0, kMaxBars))
    return;
  sec.i_Number_of_Bars = static_cast<int32_t>(bars);
  for (int32_t i = 1; i <= sec.i_Number_of_Bars; ++i) {
    sec.rd_Bar_Diameter(i) = sec.rd_Bar_Diameter_Circle;
    sec.rd_Bar_Area(i) = sec.rd_Bar_Area_Circle;
  }
  if (!Placement_Inputs_Usable(sec, sec.rd_Rebar_Cover, sec.rd_Bar_Diameter_Circle)) return;
  bool placed = false;
  Compute_Circular_Bar_Positions(sec.rd_Bar_X, sec.rd_Bar_Y, sec.rd_Section_Diameter, sec.rd_Rebar_Cover,
                                 sec.rd_Bar_Diameter_Circle, bundles, per_bundle, placed);
  // The placement takes a diameter above 100 in magnitude as 0: a negative one, which the
  // checks at END refuse, is named there as typed.
  if (typed_diameter < 0 && sec.rd_Bar_Diameter_Circle == 0)
    Note_Typed_Value(sec.rd_Bar_Diameter_Circle, typed_diameter);
  if (!placed || Failed()) return;
  if (sec.rd_Rebar_Cage_Offset != 0)
    for (int32_t i = 1; i <= sec.i_Number_of_Bars; ++i) sec.rd_Bar_Y(i) += sec.rd_Rebar_Cage_Offset;
}

void Read_Bar_List() {
  PileSection& sec = Current_Section();
  sec.b_Rebar_In_Circle = false;
  int32_t n = 0;
  DataRead() >> sec.rd_Rebar_Fy;
  DataRead() >> sec.rd_Steel_E;
  DataRead() >> n;
  if (!Count_Read_In_Range("number of bars of section " + std::to_string(Section_Number()), n, 0, kMaxBars)) return;
  sec.i_Number_of_Bars = n;
  CountedItems items("bar", "bars", " of section " + std::to_string(Section_Number()), "iirrrr", n);
  for (int32_t i = 1; i <= n; ++i) {
    items.Begin(i);
    int32_t number = 0;  // read and not compared with anything
    double d = 0;
    double area = 0;
    double x = 0;
    double y = 0;
    DataRead("bar " + std::to_string(i) + " of section " + std::to_string(Section_Number()), kBarValues) >> number >>
        sec.i_Bar_Index(i) >> d >> area >> x >> y;
    Store_mm(sec.rd_Bar_Diameter(i), d);
    Store_mm2(sec.rd_Bar_Area(i), area);
    Store_mm(sec.rd_Bar_X(i), x);
    Store_mm(sec.rd_Bar_Y(i), y);
  }
}

// Input error 95, a line that the rebar or strand reader cannot take where it stands: on
// the message file and the report, the reader's message, then the line quoted as it was
// read, its number in the input data file and what the reader accepts there.
void Stop_On_Unaccepted_Line(std::string_view message, const QuotedLine& line, std::string_view accepted) {
  const std::string notes = Quoted_Line_Notes(line, accepted);
  Stop_On_Error(Input_Error_Stop(95), {&messages(), &report()}, [&](TextFile& file) {
    Write(file).a(message).nl(2).a(kUnrecognizedLineText).nl(2).a(line.text).nl().a(notes).nl();
  });
}

// Input error 95 for a keyword line that is none of the keyword lines accepted, which it
// lists.
void Stop_On_Unaccepted_Keyword_Line(std::string_view message, const FixedText<256>& line,
                                     std::initializer_list<std::string_view> keywords) {
  std::string accepted = "The lines accepted here, each written exactly so from column 1:";
  for (const std::string_view keyword : keywords) accepted += "\n\"" + std::string(keyword) + "\"";
  Stop_On_Unaccepted_Line(message, Last_Keyword_Line(line), accepted);
}

bool Check_Strand_Type(int32_t type) {
  return Count_In_Range("strand type code of section " + std::to_string(Section_Number()), type, 0, 5);
}

void Stop_Strand_Size(int32_t i, int32_t type, int32_t size) {
  Stop_Input_Out_Of_Range("the size code of strand " + std::to_string(i) + " of section " +
                              std::to_string(Section_Number()) + " is " + std::to_string(size) + ".",
                          "Strand type " + std::to_string(type) + " has the size codes 0 to " +
                              std::to_string(kStrandSteels[type].sizes - 1) + ".");
}

void Read_Autopositioned_Strands() {
  PileSection& sec = Current_Section();
  sec.b_Autoposition_Strands = true;
  int32_t type = 0;
  int32_t size = 0;
  int32_t n = 0;
  double cover = 0;
  int32_t pattern = 0;
  DataRead() >> type;
  DataRead() >> size;
  DataRead() >> n;
  const long count_line = input().line_number();
  DataRead() >> sec.rd_Initial_Prestress_Force;
  DataRead() >> sec.rd_Prestress_Loss_Fraction;
  DataRead() >> cover;
  DataRead() >> pattern;
  if (!Check_Strand_Type(type)) return;
  if (!Is_Strand_Size(type, size)) {
    Stop_Strand_Size(1, type, size);
    return;
  }
  if (!Count_Read_In_Range("number of strands of section " + std::to_string(Section_Number()), n, 0, kMaxBars,
                           count_line))
    return;
  if (!Count_In_Range("strand placement pattern of section " + std::to_string(Section_Number()), pattern, 0, 2))
    return;
  if (pattern != 0 && n < 4) {
    Stop_Input_Unusable("section " + std::to_string(Section_Number()) + " places " + std::to_string(n) +
                            " strands on a square (pattern " + std::to_string(pattern) + ").",
                        "A square pattern needs at least 4 strands.");
    return;
  }
  sec.i_Strand_Type = type;
  sec.i_Strand_Size = size;
  sec.i_Number_of_Strands = n;
  Store_mm(sec.rd_Strand_Cover, cover);
  sec.i_Strand_Pattern = pattern;
  for (int32_t i = 1; i <= n; ++i) {
    sec.i_Strand_Size_Code(i) = size;
    Set_Strand_Properties(i, type, size);
  }
  sec.rd_Strand_Area = sec.rd_Bar_Area(1);
  double diameter = sec.rd_Bar_Diameter(1);
  if (!Placement_Inputs_Usable(sec, sec.rd_Strand_Cover, diameter)) return;
  bool placed = false;
  if (pattern == 0)
    Compute_Circular_Bar_Positions(sec.rd_Bar_X, sec.rd_Bar_Y, sec.rd_Section_Diameter, sec.rd_Strand_Cover, diameter,
                                   n, 1, placed,
                                   sec.i_Section_Type <= kRoundPrestressedVoid ? "the diameter of the pile"
                                                                               : "the width of the pile");
  else if (pattern == 1)
    Autoposition_Strands_Pattern1(sec.rd_Bar_X, sec.rd_Bar_Y, sec.rd_Section_Diameter, sec.rd_Strand_Cover, diameter,
                                  n, placed);
  else
    Autoposition_Strands_Pattern2(sec.rd_Bar_X, sec.rd_Bar_Y, sec.rd_Section_Diameter, sec.rd_Strand_Cover, diameter,
                                  n, placed);
}

void Read_Manual_Strands() {
  PileSection& sec = Current_Section();
  // The coordinates are the input's: no earlier autopositioning applies.
  sec.b_Autoposition_Strands = false;
  int32_t type = 0;
  int32_t n = 0;
  DataRead() >> type;
  DataRead() >> n;
  const long count_line = input().line_number();
  DataRead() >> sec.rd_Initial_Prestress_Force;
  DataRead() >> sec.rd_Prestress_Loss_Fraction;
  if (!Check_Strand_Type(type)) return;
  if (!Count_Read_In_Range("number of strands of section " + std::to_string(Section_Number()), n, 0, kMaxBars,
                           count_line))
    return;
  sec.i_Strand_Type = type;
  sec.i_Number_of_Strands = n;
  CountedItems items("strand", "strands", " of section " + std::to_string(Section_Number()), "iirr", n, count_line);
  for (int32_t i = 1; i <= n; ++i) {
    items.Begin(i);
    int32_t number = 0;
    int32_t size = 0;
    double x = 0;
    double y = 0;
    FixedText<256> strand_line;
    {
      DataRead read("strand " + std::to_string(i) + " of section " + std::to_string(Section_Number()), kStrandValues);
      read >> number >> size >> x >> y;
      strand_line = read.line();
    }
    sec.i_Strand_Size_Code(i) = size;
    Store_mm(sec.rd_Bar_X(i), x);
    Store_mm(sec.rd_Bar_Y(i), y);
    Set_Strand_Properties(i, type, size);
    if (number != i) {
      // A data line, in which a tab stands for a blank.
      Stop_On_Unaccepted_Line("INPUT ERROR - Input lines out-of-order for strand no. ",
                              {strand_line.view(), input().line_number(), false},
                              "The line of strand " + std::to_string(i) + " is due here, beginning with its number, " +
                                  std::to_string(i) + ".");
      return;
    }
    if (!Is_Strand_Size(type, size)) {
      Stop_Strand_Size(i, type, size);
      return;
    }
  }
}

}  // namespace

bool Is_Strand_Size(int32_t type, int32_t size) {
  return type >= 0 && type <= 5 && size >= 0 && size < kStrandSteels[type].sizes;
}

void Set_Strand_Properties(int32_t i, int32_t type, int32_t size) {
  if (type < 0 || type > 5) return;
  PileSection& sec = Current_Section();
  const StrandSteel& steel = kStrandSteels[type];
  if (type != kDeformedBars) sec.rd_Strand_fpu = steel.fpu;
  if (SI_Input())
    sec.rd_Steel_E = type <= 2 ? 193053204.0 : 199947761.3;
  else
    sec.rd_Steel_E = type <= 2 ? 28000.0 : 29000.0;
  if (!Is_Strand_Size(type, size)) return;
  const StrandSize& s = steel.size[size];
  const bool si = SI_Input();
  sec.rd_Bar_Diameter(i) = si ? s.diameter * kMetresPerInch : s.diameter;
  sec.rd_Bar_Area(i) = si ? s.area * kSquareMetresPerSquareInch : s.area;
  if (type == kDeformedBars) sec.rd_Strand_fpu = s.fpu;
}

void Read_Concrete_Lines(LineErrorStyle errors) {
  PileSection& sec = Current_Section();
  Write(messages()).a("Reading concrete property data for Section ").i(Section_Number());
  double aggregate = 0;
  DataRead() >> sec.rd_Concrete_fc;
  DataRead() >> aggregate;
  Store_mm(sec.rd_Max_Aggregate_Size, aggregate);
  const FixedText<256> tensile = Read_Keyword_Line();
  if (Is_Keyword(tensile, "Use default concrete tensile strength")) {
    sec.b_Default_Tensile_Strength = true;
  } else if (Is_Keyword(tensile, "Override concrete tensile strength")) {
    sec.b_Default_Tensile_Strength = false;
    DataRead() >> sec.rd_Concrete_Tensile_Override;
  } else {
    Stop_Concrete_Input(errors, "INPUT ERROR - Unrecognized command for concrete tensile strength option", false,
                        Last_Keyword_Line(tensile));
    return;
  }
  const FixedText<256> curve = Read_Keyword_Line();
  if (Is_Keyword(curve, "Input stress-strain curve for concrete")) {
    sec.b_Input_Concrete_Curve = true;
    Read_Concrete_Curve(Last_Keyword_Line(curve), errors);
  } else if (Is_Keyword(curve, "Use internal stress-strain curve for concrete")) {
    sec.b_Input_Concrete_Curve = false;
  } else {
    Stop_Concrete_Input(errors, "INPUT ERROR - Unrecognized input for concrete stress-strain option", true,
                        Last_Keyword_Line(curve));
  }
}

void Read_Concrete_Properties() { Read_Concrete_Lines(LineErrorStyle::Quoted99); }

void Read_Rebar_Arrangement() {
  PileSection& sec = Current_Section();
  Write(messages()).a("Reading rebar property data for Section ").i(Section_Number());
  const FixedText<256> continuation = Read_Keyword_Line();
  if (Is_Keyword(continuation, "No rebar")) {
    sec.i_Number_of_Bars = 0;
    return;
  }
  if (Is_Keyword(continuation, "Rebar Arrangement Same As Section Above")) {
    sec.b_Rebar_Same_As_Above = true;
  } else if (Is_Keyword(continuation, "Rebar Arrangement Not Same As Section Above")) {
    sec.b_Rebar_Same_As_Above = false;
  } else {
    Stop_On_Unaccepted_Keyword_Line(
        "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option", continuation,
        {"No rebar", "Rebar Arrangement Same As Section Above", "Rebar Arrangement Not Same As Section Above"});
    return;
  }
  const FixedText<256> arrangement = Read_Keyword_Line();
  if (Is_Keyword(arrangement, "Rebar in circle")) {
    Read_Bar_Circle();
  } else if (Is_Keyword(arrangement, "Rebar in noncircular pattern")) {
    Read_Bar_List();
  } else {
    // The bars would keep another section's values and the following lines would be
    // taken for keywords: refused, quoting the line.
    Stop_On_Unaccepted_Keyword_Line("\nINPUT ERROR - Unrecognized command for rebar arrangement option", arrangement,
                                    {"Rebar in circle", "Rebar in noncircular pattern"});
  }
}

void Read_Prestressing_Strands() {
  Write(messages()).a("Reading prestressing strand data for Section ").i(Section_Number());
  const FixedText<256> line = Read_Keyword_Line();
  if (Is_Keyword(line, "Autoposition strands")) {
    Read_Autopositioned_Strands();
  } else if (Is_Keyword(line, "Manually-positioned strands")) {
    Read_Manual_Strands();
  } else {
    // No strand has been read at this point, so the message names none.
    Stop_On_Unaccepted_Keyword_Line("INPUT ERROR - Unrecognized input for strand no. ", line,
                                    {"Autoposition strands", "Manually-positioned strands"});
  }
}

}  // namespace tarno
