/*
 * Writes three chapters of the input echo to the report: the pile-head loads, the shear resistance
 * curve at the pile tip, and the depths of printed p-y curves. Each public function writes a
 * section heading and the replaced-block note, then a table built from the global load, tip-shear
 * or p-y depth table, using the run's unit labels. The tip-shear and depth echoes check their
 * input after or while writing it, and hand any fault to Stop_On_Error, which writes the error
 * text to both the messages file and the report. Echo_PY_Output_Depths also rewrites the depth
 * table and the p-y print flags in g_Options.
 */
#include "report/echo_pile_head.h"

#include <algorithm>
#include <string>

#include "core/error_text.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/vertical_depth.h"
#include "input/layer_depth_checks.h"
#include "input/read_load_blocks.h"
#include "input/read_soil_side_blocks.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"
#include "model/unit_labels.h"
#include "report/replaced_block_note.h"

namespace tarno {
namespace {

// Writes one row of the loading table for case c, using fixed columns that line up under the
// header: tab stops at 39 and 65 start the second condition and the thrust. The first condition is
// a shear V in force units for types up to kShearAndRotationalStiffness, and otherwise a
// deflection y in length units. The second condition is M in length-force units by default, S in
// length/length units for the two slope types, or R for a rotational stiffness.
void Write_Load_Case_Row(int32_t c, bool wide) {
  const LoadCase& l = g_LoadCases;
  const int32_t type = l.i_Load_Type(c);
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const std::string force(g_Labels.s_Label_Force.trimmed());
  const bool shear_given = type <= kShearAndRotationalStiffness;
  const bool slope = type == kShearAndSlope || type == kDeflectionAndSlope;
  std::string_view condition_2 = "M = ";
  if (slope) condition_2 = "S = ";
  if (type == kShearAndRotationalStiffness) condition_2 = "R = ";
  Write w(report());
  w.i(c, 4)
      .x(5)
      .i(type, 1)
      .x(5)
      .a(shear_given ? "V = " : "y = ")
      .a(Real_Value_Text(l.rd_Load_Condition_1(c), 12))
      .x(1)
      .a(shear_given ? force : length)
      .t(39)
      .a(condition_2)
      .a(Real_Value_Text(l.rd_Load_Condition_2(c), 12))
      .x(1)
      .a(slope ? length + "/" + length : length + "-" + force)
      .t(65)
      .a(Real_Value_Text(l.rd_Axial_Thrust_Force(c), 15));
  // The narrow report stops at the thrust column, matching its shorter header.
  if (!wide) return;
  // The length study runs for a case of every load type that asks for it.
  w.x(9).a(c <= kMaxLoadCases && l.b_Compute_Top_y_vs_Length(c) ? " Yes" : " No");
}

// Writes input error 50 to the messages file and the report; point is the 1-based row number of
// the curve point that failed.
void Write_Tip_Shear_Error(int32_t point) {
  Stop_On_Error(Input_Error_Stop(50), {&messages(), &report()}, [point](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 50 ****")
        .nl(2)
        .a("Problem:   The input data for shear resistance at the pile tip appears to be in ")
        .nl()
        .a("           error at point ")
        .i(point)
        .a(".")
        .nl(2)
        .a("Solution:  Check that the first point is (0,0) and that the x-values sucessively ")
        .nl()
        .a("           increase in deflection and magnitude.");
  });
}

// Input error 30 for printed depth number `point`, below the vertical depth of the pile
// tip: the depth in the digits that tell it from the tip's, and under a batter the tip's
// vertical depth and its depth along the pile.
void Stop_Depth_Below_Tip(int32_t point, double depth) {
  const char mark = report().decimal_mark();
  const double tip = fn_Pile_Tip_Vertical_Depth();
  // The caller passes only depths below the tip, but both may round to the same text. The decimal
  // count is chosen so the two printed numbers differ.
  const int decimals = field::Decimals_Apart(depth, tip, 2, false, mark);
  const std::string where = Stripped_Fixed_Text(depth, 0, decimals, mark);
  const std::string tip_text = Stripped_Fixed_Text(tip, 0, decimals, mark);
  Stop_On_Error(Input_Error_Stop(30), {&messages(), &report()}, [point, &where, &tip_text](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 30 ****")
        .nl(3)
        .a("Problem:  Printing of a p-y curve was specified below the pile tip.")
        .nl(3)
        .a("Solution:  Specify printing depths only for depths above the pile tip.")
        .nl(3)
        .a("Input Point ")
        .i(point)
        .a(" at ")
        .a(where)
        .x(1)
        .a(g_Labels.s_Label_Depth.view())
        .a(" was not printed because it is below the pile tip.");
    // The note on the tip's vertical and along-pile depths is added only for a battered pile.
    if (rd_Pile_Batter == 0) return;
    Write(f).a(Wrap_Words("The tip of the pile lies at a vertical depth of " + tip_text + " " +
                              std::string(g_Labels.s_Label_Depth.trimmed()) + " below the pile head" +
                              Tip_Along_Pile_Note() + ".",
                          78));
  });
}

void Stop_Depth_Above_Ground() {
  Stop_On_Error(Input_Error_Stop(29), {&messages(), &report()}, [](TextFile& f) {
    // The same error is written to both files, with different layouts. The messages copy has
    // unindented continuation lines; the report copy indents them under "Problem:" and
    // "Solution:".
    if (&f == &messages())
      Write(f)
          .a("**** Input Data Error No. 29 ****")
          .nl(2)
          .a("Problem:  A depth above the ground surface was specified for the printing")
          .nl()
          .a("of a p-y curve.")
          .nl(2)
          .a("Solution:  Specify a depth between the ground surface and pile tip.")
          .nl();
    else
      Write(f)
          .a("**** Input Data Error No. 29 ****")
          .nl(2)
          .a("Problem:  A depth above the ground surface was specified for the printing ")
          .nl()
          .a("          of a p-y curve.")
          .nl(2)
          .a("Solution: Specify a depth between the ground surface and pile tip.")
          .nl();
  });
}

}  // namespace

// Echoes the loading table. The stated count covers every case, but rows are written only for
// types kShearAndMoment through kDeflectionAndSlope.
void Echo_Pile_Head_Loading() {
  const LoadCase& l = g_LoadCases;
  const bool wide = !g_Options.b_PrintNarrowReport;
  const bool si = g_Options.IUNITS == g_Run.i_Units_SI;
  Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  Write_Replaced_Block_Note(Read_Loading);
  Write(report()).a("Number of loads specified = ").i(l.i_Number_of_Load_Cases).nl();
  if (wide) {
    Write(report())
        .a("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ")
        .nl()
        .a(si ? " No.    Type             1                       2                 Force, kN       vs. Pile Length"
              : " No.    Type             1                       2                 Force, lbs      vs. Pile Length")
        .nl()
        .a("-----   ----   --------------------   -----------------------   ----------------   ---------------");
  } else {
    Write(report())
        .a("Load    Load         Condition               Condition            Axial Thrust  ")
        .nl()
        .a(si ? " No.    Type             1                       2                 Force, kN    "
              : " No.    Type             1                       2                 Force, lbs   ")
        .nl()
        .a("-----   ----   --------------------   -----------------------   ----------------");
  }
  // The clamp keeps the loop within the table rows when the stored count is negative or larger
  // than the table.
  const int32_t cases = std::clamp(l.i_Number_of_Load_Cases, 0, kLoadCaseRows);
  for (int32_t c = 1; c <= cases; ++c) {
    const int32_t type = l.i_Load_Type(c);
    // A case whose type falls outside this range is counted in the line above but gets no row.
    if (type >= kShearAndMoment && type <= kDeflectionAndSlope) Write_Load_Case_Row(c, wide);
  }
  Write(report())
      .nl()
      .a("V = shear force applied normal to pile axis")
      .nl()
      .a("M = bending moment applied to pile head")
      .nl()
      .a("y = lateral deflection normal to pile axis")
      .nl()
      .a("S = pile slope relative to original pile batter angle")
      .nl()
      .a("R = rotational stiffness applied to pile head")
      .nl()
      .a("Values of top y vs. pile lengths can be computed for every load type (1 to 5).");
  Write(report()).a("Thrust force is assumed to be acting axially for all pile batter angles.").nl(2);
}

void Echo_Tip_Shear_Curve() {
  const TipShearTable& t = g_TipShear;
  const int32_t n = std::clamp(t.i_Num_TipShear_Points, 0, kMaxTipShearPoints);
  Write_Section_Heading("Shear Resistance Curve at Pile Tip");
  Write_Replaced_Block_Note(Read_Tip_Shear);
  Write(report())
      .a("Point     Displacement     Tip Shear Force")
      .nl()
      .a(" No.")
      .t(16)
      .a(g_Labels.s_Label_Length.trimmed())
      .t(36)
      .a(g_Labels.s_Label_Force.trimmed())
      .nl()
      .a("-----     ------------     ---------------");
  // With no points, this only closes the header line, and no check below applies.
  if (n == 0) End_Report_Line();
  // All rows are printed before any check, so a rejected curve still appears in full in the
  // report, just ahead of its error.
  for (int32_t i = 1; i <= n; ++i) Write(report()).i(i, 4).x(5).f(t.rd_TipShear_y(i), 10, 3).x(10).f(t.rd_TipShear_V(i), 10, 3);
  // An empty curve has no first point to check. The curve starts at (0, 0), as the
  // error's solution says: a shear at no deflection would push the tip at rest.
  if (n >= 1 && (t.rd_TipShear_y(1) != 0 || t.rd_TipShear_V(1) != 0)) {
    Write_Tip_Shear_Error(1);
    return;
  }
  // Displacements must strictly increase from point to point. For example, y = 0, 0.5, 0.5 fails
  // at point 3. The negated comparison below also rejects a NaN displacement.
  for (int32_t i = 2; i <= n; ++i) {
    if (!(t.rd_TipShear_y(i - 1) < t.rd_TipShear_y(i))) {
      Write_Tip_Shear_Error(i);
      return;
    }
  }
  // This point is reached only for a curve that passed every check, or an empty one.
  Write(report()).nl(2);
}

void Echo_PY_Output_Depths() {
  PYOutputDepthTable& t = g_PYOutputDepths;
  const double ground = rd_Ground_Surface_Depth;
  Write_Section_Heading("Specified Depths for Output of p-y Curves");
  Write_Replaced_Block_Note(Read_Printed_PY_Depths);
  const int32_t n = std::clamp(t.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths);
  // The print flags and the kept count are cleared first. The table is then compacted in place:
  // kept never exceeds i, so each write lands on an entry that has already been read.
  g_Options.ib_PrintPYCurves = 0;
  g_Options.b_PrintPYCurves = false;
  t.i_Num_PY_Output_Depths = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double d = t.PYOutputDepths(i).rd_PYOut_Depth;
    // The depths of printed curves are vertical depths below the pile head, and one at
    // the ground or the tip within a few units in the last place lies on it.
    if (!fn_Depth_Above(d, ground) && d >= 0 && !fn_Below_Pile_Tip(d)) {
      const int32_t kept = ++t.i_Num_PY_Output_Depths;
      t.PYOutputDepths(kept).rd_PYOut_Depth = d;
      g_Options.ib_PrintPYCurves = 1;
      g_Options.b_PrintPYCurves = true;
    } else if (fn_Below_Pile_Tip(d)) {
      Stop_Depth_Below_Tip(i, d);
      return;
    } else {
      Stop_Depth_Above_Ground();
      return;
    }
  }
  // Only the depths kept by the filter above are counted and printed.
  const int32_t count = t.i_Num_PY_Output_Depths;
  const std::string_view depth_label = g_Labels.s_Label_Depth.trimmed();
  Write(report())
      .a("Lateral load-transfer (p-y) curves are computed and output at ")
      .i(count)
      .a(" depths.")
      .nl()
      .a("(Note that load-transfer values are computeded at the specified depths and ")
      .nl()
      .a("may differ from values computed at nodal points )")
      .nl(3)
      .a("Depth      Depth Below Pile Head      Depth Below Ground Surface")
      .nl()
      .a(" No.")
      .t(22)
      .a(depth_label)
      .t(49)
      .a(depth_label)
      .nl()
      .a("-----      ---------------------      --------------------------");
  for (int32_t i = 1; i <= count; ++i) {
    const double d = t.PYOutputDepths(i).rd_PYOut_Depth;
    // The second column is the depth below the ground surface. For example, with the ground
    // surface at 2.0 below the head, a depth of 5.0 prints as 3.0.
    Write(report()).i(i, 3).f(d, 22, 3).f(d - ground, 27, 3);
  }
  // Closes the chapter with the ground-surface depth that the second column was measured from.
  Write(report())
      .nl()
      .a("Depth of ground surface below top of pile = ")
      .a(Stripped_Fixed_Text(ground, 15, 4, report().decimal_mark()))
      .x(1)
      .a(depth_label)
      .nl(3);
}

}  // namespace tarno
