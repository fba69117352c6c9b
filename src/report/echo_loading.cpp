/*
 * Writes the control-data and loading chapters of the input echo, each function writing one
 * section from its global input block. Most sections start with a heading and a note from
 * Write_Replaced_Block_Note that names the reader of that block. Table row counts are clamped to
 * the stored capacity, so rows shown never exceed what the arrays hold, while the counts printed
 * in the text are the input values. Echo_Cyclic_Loading also checks the cycle count and stops the
 * run with input error 28 when it falls outside 2 to 5000.
 */
#include "report/echo_loading.h"

#include <algorithm>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/sloping_ground.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/read_control_blocks.h"
#include "input/read_soil_side_blocks.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"
#include "report/replaced_block_note.h"

namespace tarno {
namespace {

// Rows of a table that are both counted and stored.
int32_t Stored_Rows(int32_t count, int32_t room) { return std::clamp(count, 0, room); }

// The load cases that have a profile of their own.
int32_t Cases_With_Profiles() { return Stored_Rows(g_LoadCases.i_Number_of_Load_Cases, kMaxLoadCases); }

// Profile 0 is the one shared by all load cases, and profile c belongs to load case c.
void Write_Soil_Movement_Profile(int32_t p) {
  const SoilMovementProfile& m = g_SoilMovements;
  Write(report())
      .a("Point       Depth X     Soil Movement")
      .nl()
      .a(" No.")
      .t(16)
      .a(g_Labels.s_Label_Depth.view())
      .t(31)
      .a(g_Labels.s_Label_Length.view())
      .nl()
      .a("-----     ----------    -------------");
  // The row count is clamped, but the caller's "defined using" line shows the unclamped count.
  const int32_t rows = Stored_Rows(m.i_SoilMove_NumPoints(p), kMaxSoilMovePoints);
  for (int32_t i = 1; i <= rows; ++i)
    Write(report()).i(i, 3).x(2).f(m.rd_SoilMove_Depth(i, p), 15, 5).f(m.rd_SoilMove_Value(i, p), 15, 5);
}

void Write_Distributed_Load_Profile(int32_t p) {
  const DistributedLoadProfile& d = g_DistLoads;
  Write(report())
      .a("Point           Depth X            Dist. Load")
      .nl()
      .a(" No.")
      .t(20)
      .a(g_Labels.s_Label_Length.trimmed())
      .t(38)
      .a(g_Labels.s_Label_Force_per_Length.trimmed())
      .nl()
      .a("-----          ----------          ----------");
  // Clamped like the soil-movement rows, so a count above kMaxDistLoadPoints shows only the stored
  // points.
  const int32_t rows = Stored_Rows(d.i_DistLoad_Num_Points(p), kMaxDistLoadPoints);
  for (int32_t i = 1; i <= rows; ++i)
    Write(report()).i(i, 3).f(d.rd_DistLoad_Depth(i, p), 20, 3).f(d.rd_DistLoad_Value(i, p), 20, 3);
}

// The angle in degrees and in radians, each on its line with "= " from column 56.
void Write_Angle(std::string_view label, double radians) {
  // The degree value comes from Degrees(radians), so both lines show the same angle.
  Write(report())
      .a(label)
      .t(56)
      .a("= ")
      .f(Degrees(radians), 12, 3)
      .a(" degrees")
      .nl()
      .t(56)
      .a("= ")
      .f(radians, 12, 3)
      .a(" radians")
      .nl();
}

// Whether a layer of the profile has a p-y criterion that reads the ground slope.
bool Some_Layer_Reads_Ground_Slope() {
  const SoilLayers& l = g_Layers;
  // The layer count is clamped so that a corrupt count cannot index past kMaxLayers.
  for (int32_t c = 1; c <= std::clamp(l.i_Number_of_Layers, 0, kMaxLayers); ++c)
    if (Reads_Ground_Slope(l.i_SoilLayer_py_Type(c))) return true;
  return false;
}

}  // namespace

void Echo_Stiffness_Control_Data() {
  const StiffnessControl& k = g_StiffnessControl;
  Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
  Write_Replaced_Block_Note(Read_Foundation_Stiffness);
  static constexpr std::string_view kMethods[] = {
      "  Computation Method 0 - Use loads from Load Case 1",
      "  Computation Method 1 - Use maximum displacements computed for Load Case 1",
      "  Computation Method 2 - Use user-specified maximum pile-head displacements"};
  // A method outside 0 to 2 writes no method line, but the rest of the block is still written.
  if (k.i_Kmatrix_Method >= 0 && k.i_Kmatrix_Method <= 2) Write(report()).a(kMethods[k.i_Kmatrix_Method]).nl();
  // Only method 2 uses user limits, so only it writes the displacement and rotation lines.
  if (k.i_Kmatrix_Method == 2) {
    Write_Real_Value_Line("  - Maximum pile-head displacement", k.rd_Kmatrix_Max_Deflection,
                          g_Labels.s_Label_Length.trimmed());
    Write_Value_Label("  - Maximum pile-head rotation");
    Write_Real_Value(k.rd_Kmatrix_Max_Rotation, 12);
    Write(report()).a(" radians");
  }
  Write_Integer_Value_Line("  Number of K-matrix points to generate", k.i_Kmatrix_Num_Points, 12);
  // Codes 0 and 1 each write their line; any other code writes no distribution line.
  if (k.i_Kmatrix_Distribution == 0) Write_Text_Value_Line("  Point distribution method", "= logarithmic distribution");
  if (k.i_Kmatrix_Distribution == 1) Write_Text_Value_Line("  Point distribution method", "= arithmetic distribution");
  Write(report()).nl(2);
}

void Echo_Pushover_Control_Data() {
  const PushoverControl& p = g_PushoverControl;
  Write_Section_Heading("Control Data for Pushover Analysis");
  Write_Replaced_Block_Note(Read_Pushover_Data);
  static constexpr std::string_view kFixity[] = {"= free head", "= fixed head", "= free and fixed head"};
  if (p.i_PO_Fixity >= 0 && p.i_PO_Fixity <= 2) Write_Text_Value_Line("Pile-head fixity condition", kFixity[p.i_PO_Fixity]);
  const std::string_view length = g_Labels.s_Label_Length.trimmed();
  // Codes below 2 generate points between the minimum and maximum deflections. Codes 2 and above
  // list user-defined displacements instead.
  if (p.i_PO_Distribution < 2) {
    Write_Integer_Value_Line("Number of pushover points to generate", p.i_PO_Num_Points, 12);
    // A negative code writes no method line but still writes the count and the deflection range.
    if (p.i_PO_Distribution >= 0) {
      Write(report())
          .a("Pushover point distribution method")
          .t(56)
          .a(p.i_PO_Distribution == 0 ? "=  logarithmic" : "=   arithmetic")
          .nl();
    }
    Write_Real_Value_Line("Minimum pushover pile-head deflection", p.rd_PO_Min_Deflection, length);
    Write_Real_Value_Line("Maximum pushover pile-head deflection", p.rd_PO_Max_Deflection, length);
  } else {
    Write(report())
        .nl()
        .a("  Number of user-defined pushover displacement values = ")
        .i(p.i_PO_Num_Points)
        .nl(2)
        .a("     Point          Displacement")
        .nl()
        .a("      No.")
        .t(26)
        .a(length)
        .nl()
        .a("  ------------      ------------");
    // Rows stop at kMaxControlPoints even when the printed count is larger.
    const int32_t rows = Stored_Rows(p.i_PO_Num_Points, kMaxControlPoints);
    for (int32_t k = 1; k <= rows; ++k) {
      // The number is written without advancing, so the value and End_Report_Line finish the same
      // row.
      Write(report(), Advance::No).i(k, 9).x(11);
      Write_Real_Value(p.rd_PO_User_Deflection(k), 12);
      End_Report_Line();
    }
  }
  Write(report()).nl(2);
}

void Echo_Buckling_Control_Data() {
  const BucklingControl& b = g_BucklingControl;
  Write_Section_Heading("Control Data for Pile Buckling Analysis");
  Write_Replaced_Block_Note(Read_Buckling_Data);
  static constexpr std::string_view kFixity[] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
  // A fixity outside 0 to 2 gives only the heading, the note and blank lines, with none of the
  // values.
  if (b.i_Buckling_Fixity < 0 || b.i_Buckling_Fixity > 2) {
    Write(report()).nl(2);
    return;
  }
  // The leading blank separates the unit from the number written before it.
  const std::string force = " " + std::string(g_Labels.s_Label_Force.trimmed());
  const std::string moment(g_Labels.s_Label_Moment.trimmed());
  Write(report()).a("Pile-head fixity condition for pile buckling analysis  = ").a(kFixity[b.i_Buckling_Fixity]);
  Write(report()).a("Number of axial loads for buckling analysis            = ").i(b.i_Buckling_Num_Loads, 12);
  Write_Real_Value_After("Pile-head shear force for buckling analysis            = ", b.rd_Buckling_Head_Shear_Input,
                         force);
  switch (b.i_Buckling_Fixity) {
    case 0:
      Write_Real_Value_After("Pile-head moment for buckling analysis                 = ",
                             b.rd_Buckling_Head_Moment_Input, " " + moment);
      break;
    case 1:
      Write_Real_Value_After("Pile-head slope for buckling analysis                  = ",
                             b.rd_Buckling_Head_Slope_Input, " radians");
      break;
    // Case 2, rotational stiffness, is the only value that reaches the default branch, because of
    // the range check above.
    default:
      Write_Real_Value_After("Pile-head rotational stiffness for buckling analysis   = ",
                             b.rd_Buckling_Head_Rot_Stiffness_Input, " " + moment + "/radian");
      break;
  }
  Write_Real_Value_After("Maximum compression load for buckling analysis         = ", b.rd_Buckling_Max_Compression,
                         force);
  Write(report()).nl(2);
}

void Echo_Slope_And_Batter() {
  Write_Section_Heading("Ground Slope and Pile Batter Angles");
  Write_Replaced_Block_Note(Read_Batter_And_Slope);
  Write_Angle("Ground Slope Angle", rd_Ground_Slope);
  // The note appears only when a nonzero slope would be ignored, that is, when no layer's p-y type
  // reads it.
  if (rd_Ground_Slope != 0 && !Some_Layer_Reads_Ground_Slope())
    Write(report())
        .a("NOTE: The ground slope is not used: no soil layer's p-y criterion reads it.")
        .nl()
        .a("      Only the clay criteria, the two sands and cemented c-phi soil read it.")
        .nl();
  Write_Angle("Pile Batter Angle", rd_Pile_Batter);
  End_Report_Line();
}

void Echo_PY_Modifiers() {
  const int32_t n = g_Options.i_Num_PYMod_Rows;
  Write_Section_Heading("p-y Modification Factors for Group Action");
  Write_Replaced_Block_Note(Read_Group_Effect_Factors);
  Write(report())
      .a("Distribution of p-y modifiers with depth defined using ")
      .i(n)
      .a(" points")
      .nl(2)
      .a("Point      Depth X         p-mult         y-mult")
      .nl()
      .a(" No.          ")
      .a(g_Labels.s_Label_Depth.trimmed())
      .nl()
      .a("-----     ----------     ----------     ----------");
  const int32_t rows = Stored_Rows(n, kMaxPYModRows);
  // With no rows, a single empty line stands in for the table body.
  if (rows == 0) End_Report_Line();
  for (int32_t k = 1; k <= rows; ++k)
    Write(report())
        .i(k, 3)
        .f(g_PYModifiers.rd_PYMod_Depth(k), 17, 3)
        .f(g_PYModifiers.rd_PYMod_pMult(k), 15, 4)
        .f(g_PYModifiers.rd_PYMod_yMult(k), 15, 4);
  Write(report()).nl(2);
}

void Echo_Soil_Movements() {
  const SoilMovementProfile& m = g_SoilMovements;
  // The two flags are independent: one run can write both the shared profile and the per-case
  // profiles.
  if (g_Options.b_UseSoilMovement_One) {
    Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
    Write_Replaced_Block_Note(Read_Soil_Movements);
    Write(report()).a("Profile of soil movement with depth defined using ").i(m.i_SoilMove_NumPoints(0)).a(" points").nl();
    Write_Soil_Movement_Profile(0);
    Write(report()).nl(2);
  }
  if (g_Options.b_UseSoilMovement_All) {
    Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    Write_Replaced_Block_Note(Read_Soil_Movements);
    // Cases are clamped to kMaxLoadCases, the number with stored profiles.
    const int32_t cases = Cases_With_Profiles();
    for (int32_t c = 1; c <= cases; ++c) {
      Write(report())
          .a("Profile of soil movement with depth for load case ")
          .i(c)
          .a(" defined using ")
          .i(m.i_SoilMove_NumPoints(c))
          .a(" points")
          .nl();
      Write_Soil_Movement_Profile(c);
      End_Report_Line();
    }
    End_Report_Line();
  }
}

void Echo_Cyclic_Loading() {
  const double cycles = g_Options.rd_Number_of_Cycles;
  const std::string truncated = Truncated_Integer_Text(cycles, 0);
  Write_Section_Heading("Cyclic Loading Type");
  Write(report())
      .a("Cyclic loading criteria were used for computation of p-y curves for all analyses.")
      .nl(2)
      .a("Number of cycles of loading = ")
      .a(truncated)
      .nl();
  // The bounds are inclusive: 2 and 5000 pass, while 1 or 5001 stop the run.
  if (cycles >= 2 && cycles <= 5000) return;
  // The error text goes to both the messages file and the report, and it repeats the cycle count
  // as written above.
  Stop_On_Error(Input_Error_Stop(28), {&messages(), &report()}, [&truncated](TextFile& f) {
    Write(f)
        .nl(2)
        .a("**** Input Data Error No. 28 ****")
        .nl(2)
        .a("Problem:  Cyclic loading type was specified and the number of cycles of loading")
        .nl()
        .a("are outside the valid range of 2 to 5,000.")
        .nl(2)
        .a("Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.")
        .nl()
        .a("or specify static loading.")
        .nl()
        .a("Number of cycles of loading = ")
        .a(truncated)
        .nl(2);
  });
}

void Echo_Static_Loading() {
  Write_Section_Heading("Static Loading Type");
  Write(report()).a("Static loading criteria were used when computing p-y curves for all analyses.").nl(2);
}

void Echo_Distributed_Loads() {
  const DistributedLoadProfile& d = g_DistLoads;
  // The shared block also requires at least one point, so a flag with an empty profile writes
  // nothing.
  if (g_Options.b_UseDistributedLoading_One && d.i_DistLoad_Num_Points(0) > 0) {
    Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
    Write(report())
        .a("Distributed lateral load intensity defined using ")
        .i(d.i_DistLoad_Num_Points(0))
        .a(" points")
        .nl();
    Write_Distributed_Load_Profile(0);
    Write(report()).nl(2);
  }
  if (g_Options.b_UseDistributedLoading_All) {
    Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
    const int32_t cases = Cases_With_Profiles();
    for (int32_t c = 1; c <= cases; ++c) {
      Write(report())
          .a("Distributed lateral load intensity for Load Case ")
          .i(c)
          .a(" defined using ")
          .i(d.i_DistLoad_Num_Points(c))
          .a(" points")
          .nl();
      // Each case always gets its count line, but its table is written only when the case has more
      // than 2 points.
      if (d.i_DistLoad_Num_Points(c) > 2) {
        Write_Distributed_Load_Profile(c);
        Write(report()).nl();
      }
    }
    Write(report()).nl();
  }
}

}  // namespace tarno
