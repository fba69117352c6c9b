#include "report/echo_pile_structure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/input_errors.h"
#include "input/read_sections_block.h"
#include "model/analysis_options.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "report/echo_elastic_sections.h"
#include "report/replaced_block_note.h"
#include "section/report_lines.h"
#include "section/study_thrusts.h"

namespace tarno {
namespace {

bool Si_Run() { return g_Options.IUNITS == g_Run.i_Units_SI; }

// a / b, or 0 when b is 0 or the quotient is not a finite number.
double Quotient_Or_Zero(double a, double b) {
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0;
}

std::string_view Length_Unit() { return g_Labels.s_Label_Length.trimmed(); }

void Write_Shear_Line(const PileSection& s) {
  Write_Real_Value_Line("   Shear capacity of section", s.rd_Shear_Capacity > 0 ? s.rd_Shear_Capacity : 0.0,
                        g_Labels.s_Label_Force.trimmed());
}

void Write_Diameter_Table() {
  const PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t n = pp.i_Number_of_Property_Points;
  Write(report())
      .a("Pile diameters used for p-y curve computations are defined using ")
      .i(n)
      .a(" points.")
      .nl(2)
      .a("p-y curves are computed using pile diameter values interpolated with depth over ")
      .nl()
      .a("the length of the pile. A summary of values of pile diameter vs. depth follows.")
      .nl();
  Write(report())
      .a("            Depth Below           Pile    ")
      .nl()
      .a("Point        Pile Head          Diameter  ")
      .nl()
      .a(Si_Run() ? "               meters         millimeters " : " No.            feet             inches   ")
      .nl()
      .a("-----      -------------     -------------");
  const int32_t rows = std::clamp(n, 0, kMaxPropertyPoints);
  for (int32_t k = 1; k <= rows; ++k) {
    int32_t width = 3;
    Write_Integer_Value(k, width);
    Write w(report());
    w.x(8).f(pp.rd_Point_Depth(k), 10, 3).x(5);
    if (Si_Run())
      w.f(pp.rd_Point_Diameter(k) * 1000.0, 13, 2);
    else
      w.f(pp.rd_Point_Diameter(k), 13, 4);
  }
}

// The table of curve j: its count line, head, unit line and rule, then one row per point
// with the point number, moment, EI and curvature.
struct CurveHead {
  std::string_view count_label;
  std::string_view head;
  std::string_view units_us;
  std::string_view units_si;
};

constexpr CurveHead kMomentEIHead = {
    "   Number of Moment-vs.-EI Points on Curve ",
    "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
    "    No.              in-lbs                  lb-in2                  radians/inch   ",
    "    No.            kN-meters                 kN-m2                  radians/meter   "};
constexpr CurveHead kMomentCurvatureHead = {
    "   Number of Moment-vs.-Curvature Points on Curve ",
    "   Point         Bending Moment            Computed EI            Bending Curvature ",
    "    No.              in-lbs                   lb-in2                 radians/inch   ",
    "    No.            kN-meters                  kN-m2                 radians/meter   "};

void Write_Curve_Table(const PileSection& s, int32_t j, int32_t points, const CurveHead& head) {
  Write_Integer_Value_Line(std::string(head.count_label) + field::I(j, 0), s.i_Input_Num_Points(j), 15);
  Write(report())
      .nl()
      .a(head.head)
      .nl()
      .a(Si_Run() ? head.units_si : head.units_us)
      .nl()
      .a("   -----      --------------------     --------------------     --------------------");
  for (int32_t i = 1; i <= points; ++i) {
    Write_Blanks(3);
    int32_t width = 4;
    Write_Integer_Value(i, width);
    Write_Blanks(7);
    Write_Real_Value(s.rd_Input_Moment(i, j), 20);
    Write_Blanks(5);
    Write_Real_Value(s.rd_Input_EI(i, j), 20);
    Write_Blanks(5);
    Write_Real_Value(s.rd_Input_Curvature(i, j), 20);
    End_Report_Line();
  }
}

// Numbers in input order as a list: a run of three or more consecutive numbers as "a to b",
// the last item after "and" ("1 to 3, 5 and 7").
std::string Number_List(const std::vector<int32_t>& numbers) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (j - i >= 2) {
      items.push_back(std::to_string(numbers[i]) + " to " + std::to_string(numbers[j]));
    } else {
      for (std::size_t k = i; k <= j; ++k) items.push_back(std::to_string(numbers[k]));
    }
    i = j + 1;
  }
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  return list;
}

bool Any_Buckling_Trial(const std::vector<RunThrust>& takers) {
  const auto trial = [](const RunThrust& t) { return t.taker == ThrustTaker::BucklingTrial; };
  return std::any_of(takers.begin(), takers.end(), trial);
}

// One thrust of the run outside a section's curves and what takes it.
struct OutsideThrust {
  double thrust;
  std::vector<RunThrust> takers;

  bool One_Buckling_Trial() const { return takers.size() == 1 && takers[0].taker == ThrustTaker::BucklingTrial; }
};

// What takes a thrust, taker by taker: "load cases 1 and 3, push-over analysis".
std::string Takers_Text(const std::vector<RunThrust>& takers) {
  constexpr struct {
    ThrustTaker taker;
    std::string_view one, many;
  } kNames[] = {{ThrustTaker::LoadCase, "load case ", "load cases "},
                {ThrustTaker::LrfdCombination, "load combination ", "load combinations "},
                {ThrustTaker::Pushover, "push-over analysis", "push-over analysis"},
                {ThrustTaker::BucklingTrial, "buckling trial ", "buckling trials "}};
  std::string text;
  for (const auto& name : kNames) {
    std::vector<int32_t> numbers;
    for (const RunThrust& t : takers)
      if (t.taker == name.taker) numbers.push_back(t.number);
    if (numbers.empty()) continue;
    if (!text.empty()) text += ", ";
    text += numbers.size() == 1 ? name.one : name.many;
    if (name.taker != ThrustTaker::Pushover) text += Number_List(numbers);
  }
  return text;
}

// The lines of the thrusts on one side of the curves, in rising thrust: each distinct
// thrust with what takes it, and consecutive buckling trials that nothing else shares
// a thrust with as one line of their first and last thrusts. A thrust that would read as
// the curve's thrust taken (at the curve's side) is written in the digits that tell the
// two apart.
void Write_Outside_Thrusts(const std::vector<OutsideThrust>& thrusts, double curve_thrust) {
  const std::string_view unit = g_Labels.s_Label_Force.trimmed();
  const auto value = [&](double thrust, std::string_view with) {
    return Value_Texts_Apart(thrust, curve_thrust, with).first;
  };
  for (std::size_t i = 0; i < thrusts.size();) {
    std::size_t j = i;
    if (thrusts[i].One_Buckling_Trial())
      while (j + 1 < thrusts.size() && thrusts[j + 1].One_Buckling_Trial() &&
             thrusts[j + 1].takers[0].number == thrusts[j].takers[0].number + 1)
        ++j;
    std::vector<RunThrust> takers;
    for (std::size_t k = i; k <= j; ++k)
      takers.insert(takers.end(), thrusts[k].takers.begin(), thrusts[k].takers.end());
    std::string text = value(thrusts[j].thrust, unit);
    if (j > i) text = value(thrusts[i].thrust, "") + " to " + text;
    // Lines of 80 columns at most, each behind the indent of the first.
    std::string lines = Wrap_Words(text + " (" + Takers_Text(takers) + ")", 74);
    for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 1))
      lines.insert(at + 1, 6, ' ');
    Write(report()).x(6).a(lines);
    i = j + 1;
  }
}

// Where the pile analysis reads a section of input bending curves at a thrust of the run
// outside the curves' thrusts, it takes the first or the last curve alone: the thrusts
// that do so, below the first curve's and above the last's, each once.
void Write_Thrusts_Outside_Curves(const PileSection& s) {
  if (!fn_Nonlinear_Bending()) return;
  const int32_t n = std::clamp(s.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  if (n < 1) return;
  std::vector<RunThrust> run = Run_Thrusts();
  // In rising thrust, and in the order of Run_Thrusts (taker by taker, by number) on a tie.
  const auto rising = [](const RunThrust& a, const RunThrust& b) {
    if (a.thrust != b.thrust) return a.thrust < b.thrust;
    return a.taker != b.taker ? a.taker < b.taker : a.number < b.number;
  };
  std::sort(run.begin(), run.end(), rising);
  std::vector<OutsideThrust> below, above;
  for (const RunThrust& r : run) {
    if (fn_Input_Curve_Outside(s, r.thrust) == 0) continue;
    std::vector<OutsideThrust>& side = r.thrust < s.rd_Input_Thrust(1) ? below : above;
    if (side.empty() || !(side.back().thrust == r.thrust))
      side.push_back({r.thrust, {r}});
    else
      side.back().takers.push_back(r);
  }
  if (below.empty() && above.empty()) return;
  End_Report_Line();
  const auto head = [&](std::string_view side, int32_t curve) {
    Write(report())
        .a("   Thrusts of the run ")
        .a(side)
        .a(" that of curve ")
        .i(curve)
        .a(" (")
        .a(Value_Text(s.rd_Input_Thrust(curve), g_Labels.s_Label_Force.trimmed()))
        .a(") take curve ")
        .i(curve)
        .a(" alone:");
  };
  if (!below.empty()) {
    head("below", 1);
    Write_Outside_Thrusts(below, s.rd_Input_Thrust(1));
  }
  if (!above.empty()) {
    head("above", n);
    Write_Outside_Thrusts(above, s.rd_Input_Thrust(n));
  }
  // The trials' thrusts are known here as the maximum typed forms them; the buckling
  // analysis lowers that maximum to the axial capacity of a pile section 1 that has one,
  // where the capacity is less.
  const auto trial = [](const OutsideThrust& t) { return Any_Buckling_Trial(t.takers); };
  const bool trials = std::any_of(below.begin(), below.end(), trial) || std::any_of(above.begin(), above.end(), trial);
  if (trials && fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type))
    Write(report())
        .a("      (the buckling trials of the maximum compression load as typed, which the")
        .nl()
        .a("      buckling analysis lowers to the axial capacity of pile section 1 where")
        .nl()
        .a("      that capacity is less)");
}

// The curves of a section with input bending curves, completing each point's third value.
void Write_Input_Bending_Curves(PileSection& s) {
  const int32_t curves = std::clamp(s.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  Write_Integer_Value_Line("   Number of axial thrust force values", s.i_Input_Num_Thrusts, 12);
  for (int32_t j = 1; j <= curves; ++j) {
    End_Report_Line();
    Write_Real_Value_Line("   Axial Thrust Force No. (" + field::I(j, 0) + ")", s.rd_Input_Thrust(j),
                          g_Labels.s_Label_Force.trimmed());
    const int32_t points = std::clamp(s.i_Input_Num_Points(j), 0, kMaxInputCurvePoints);
    if (s.b_Input_M_vs_EI) {
      for (int32_t i = 1; i <= points; ++i)
        s.rd_Input_Curvature(i, j) = Quotient_Or_Zero(s.rd_Input_Moment(i, j), s.rd_Input_EI(i, j));
      Write_Curve_Table(s, j, points, kMomentEIHead);
    }
    if (s.b_Input_M_vs_Curvature) {
      for (int32_t i = 1; i <= points; ++i)
        s.rd_Input_EI(i, j) = Quotient_Or_Zero(s.rd_Input_Moment(i, j), s.rd_Input_Curvature(i, j));
      // A curve that starts at zero curvature takes the EI of its second point.
      if (points >= 2 && s.rd_Input_EI(1, j) == 0) s.rd_Input_EI(1, j) = s.rd_Input_EI(2, j);
      Write_Curve_Table(s, j, points, kMomentCurvatureHead);
    }
  }
  Write_Thrusts_Outside_Curves(s);
  Write(report()).nl();
}

// The first line's ending and the dimension lines (after the length of the section) of
// the section types whose blocks are a list of dimensions.
struct DimensionLine {
  std::string_view label;
  double PileSection::*value;
};

struct DimensionBlock {
  int count;
  DimensionLine lines[3];
};

constexpr DimensionLine kDiameter(std::string_view label) { return {label, &PileSection::rd_Section_Diameter}; }
constexpr DimensionLine kVoid = {"   Void Diameter", &PileSection::rd_Void_Diameter};
constexpr DimensionLine kChamfer = {"   Corner Chamfer", &PileSection::rd_Corner_Chamfer};

// By section type 0..10.
constexpr DimensionBlock kDimensionBlocks[] = {
    {0, {}},
    {1, {kDiameter("   Shaft Diameter")}},
    {1, {kDiameter("   Casing outside diameter")}},
    {1, {kDiameter("   Section Diameter")}},
    {1, {kDiameter("   Pile diameter")}},
    {1, {kDiameter("   Pile Diameter")}},
    {2, {kDiameter("   Pile Diameter"), kVoid}},
    {2, {kDiameter("   Pile Width"), kChamfer}},
    {3, {kDiameter("   Pile Width"), kVoid, kChamfer}},
    {1, {kDiameter("   Pile Width")}},
    {2, {kDiameter("   Pile Width"), kVoid}},
};

// The block of section k after its "Pile Section No." caption.
void Write_Section_Block(int32_t k) {
  PileSection& s = g_Sections(k);
  const int32_t type = s.i_Section_Type;
  if (type < kRectangularConcrete || type > kMicropile) return;
  const std::string_view length = Length_Unit();
  const auto section_length = [&s] {
    Write_Real_Value_Line("   Length of section", s.rd_Section_Length, g_Labels.s_Label_Depth.trimmed());
  };
  const auto first_line = [k, &s, type] {
    Write(report()).a("   Section ").i(k).a(" is ").a(fn_Section_Type_Name(type, !s.b_FillCoreWithConcrete));
  };
  if (type <= kOctagonalPrestressedVoid) {
    const DimensionBlock& block = kDimensionBlocks[type];
    first_line();
    section_length();
    for (int i = 0; i < block.count; ++i) Write_Real_Value_Line(block.lines[i].label, s.*block.lines[i].value, length);
    Write_Shear_Line(s);
    return;
  }
  switch (type) {
    case kElastic:
    case kElasticPlastic:
      first_line();
      Echo_Elastic_Section_Block(k);
      return;
    case kUserBendingCurves:
      first_line();
      section_length();
      Write_Real_Value_Line("   Section diameter", s.rd_Section_Diameter, length);
      Write_Shear_Line(s);
      Write_Input_Bending_Curves(s);
      return;
    default:  // micropile
      Write_Text_Value_Line("   Section type", "= Micropile");
      section_length();
      Write_Real_Value_Line("   Section Width", s.rd_Section_Diameter, length);
      return;
  }
}

bool Any_Diameter_Not_Positive() {
  const PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t n = std::clamp(pp.i_Number_of_Property_Points, 0, kMaxPropertyPoints);
  for (int32_t k = 1; k <= n; ++k)
    if (!(pp.rd_Point_Diameter(k) > 0)) return true;
  return false;
}

}  // namespace

void Echo_Pile_Structure() {
  const std::string_view depth = g_Labels.s_Label_Depth.view();
  Write_Section_Heading("Pile Structural Properties and Geometry");
  Write_Replaced_Block_Note(Read_Sections_Block);
  Write_Integer_Value_Line("Number of pile sections defined ", g_Pile.i_Number_of_Sections, 12);
  Write_Value_Line("Total length of pile ", g_Pile.rd_Pile_Length, 12, 3, depth);
  Write_Value_Line("Depth of ground surface below top of pile", rd_Ground_Surface_Depth, 12, 4, depth);
  End_Report_Line();
  Write_Diameter_Table();
  Write(report()).nl(2).a("Input Structural Properties for Pile Sections:").nl().a(std::string(46, '-'));

  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t k = 1; k <= sections; ++k) {
    g_Pile.i_Current_Section = k;
    Write(report()).nl().a("Pile Section No. ").i(k).a(":").nl();
    Write_Section_Block(k);
  }

  if (Any_Diameter_Not_Positive()) {
    const auto block = [](TextFile& f) {
      Write(f)
          .nl()
          .a("**** Input Data Error No. 27 ****")
          .nl(2)
          .a("Problem:  Zero values for one of the following values were entered for ")
          .nl()
          .a("          one or more values of pile diameter.")
          .nl(2)
          .a("Solution: NONE of these values may be zero. Correct the pile property ")
          .nl()
          .a("          data in your input data.")
          .nl();
    };
    Stop_On_Error(Input_Error_Stop(27), {&report(), &messages()}, block);
    return;
  }
  Write(report()).nl(2);
}

}  // namespace tarno
