#include "report/stiffness_matrix_chapter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_controls.h"
#include "model/case_results.h"
#include "model/stiffness_matrix.h"
#include "report/result_values.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// Each column is 13 characters wide, matching one group of kRule (two blanks and eleven dashes),
// so six columns fill 78 characters.
constexpr int kStiffnessColumnWidth = 13;
constexpr std::string_view kNoValue = "Undefined";

// Indexed by i_Kmatrix_Method; only 0, 1 and 2 have a line.
constexpr std::string_view kMethodLines[] = {
    "  Computations Based on Loads Defined in Load Case 1",
    "  Computations Based Maximum Displacements Computed in Load Case 1",
    "  Computations Based on Input Maximum Displacements",
};

constexpr std::string_view kRule = "  -----------  -----------  -----------  -----------  -----------  -----------";

// The caption, the two definitions and the four heading lines of one table, and the note
// under it where a term has no value.
struct StiffnessTable {
  std::string_view caption_1, caption_2, definition_1, definition_2;
  // head_2_si and units_si replace head_2 and units_us in any run that is not US customary; head_1
  // and the captions serve both unit systems.
  std::string_view head_1, head_2, units_us, units_si, head_2_si;
  std::string_view no_value_1, no_value_2;
};

constexpr StiffnessTable kTranslationTable = {
    "  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ",
    "  shear pile-head condition. ",
    "  K[2,2] = abs(Shear Reaction/Top y)",
    "  K[3,2] = abs(Moment Reaction/Top y)",
    "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
    "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ",
    "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
    "  Undefined: a step whose Top y is 0 moved the pile head by nothing, and",
    "  gives K[2,2] and K[3,2] no value.",
};

constexpr StiffnessTable kRotationTable = {
    "  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacment and ",
    "  moment pile-head condition. ",
    "  K[2,3] = abs(Shear Reaction/Top Rotation) ",
    "  K[3,3] = abs(Moment Reaction/Top Rotation)",
    "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
    "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ",
    "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
    "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
    "  Undefined: a step whose Top Rotation is 0 moved the pile head by nothing,",
    "  and gives K[2,3] and K[3,3] no value.",
};

// Rows first..last of one table: the four head values and the two stiffness terms, the
// shear and the moment over the row's divisor (head deflection or rotation). Returns the
// number of terms without a value, which the note under the rows explains.
int32_t Write_Stiffness_Table(const StiffnessTable& t, int32_t first, int32_t last,
                              const Table1<double, kCaseSummaryRows>& divisor) {
  const CaseSummary& cs = g_CaseSummary;
  const bool us = US_Customary_Run();
  Write(report()).nl().a(t.caption_1).nl().a(t.caption_2).nl(2).a(t.definition_1).nl().a(t.definition_2).nl();
  Write(report()).a(t.head_1).nl().a(us ? t.head_2 : t.head_2_si).nl().a(us ? t.units_us : t.units_si).nl().a(kRule);
  int32_t without_value = 0;
  for (int32_t k = first; k <= last; ++k) {
    // The deflection is written with its sign, while slope, shear and moment are written as
    // magnitudes, matching the absolute values of the stiffness terms.
    Write_Real_Value(cs.rd_Case_K_Head_Deflection(k), kStiffnessColumnWidth);
    Write_Real_Value(std::fabs(cs.rd_Case_K_Head_Slope(k)), kStiffnessColumnWidth);
    Write_Real_Value(std::fabs(cs.rd_Case_K_Head_Shear(k)), kStiffnessColumnWidth);
    Write_Real_Value(std::fabs(cs.rd_Case_K_Head_Moment(k)), kStiffnessColumnWidth);
    // Shear first, then moment, so the fifth column holds V over the divisor and the sixth M over
    // it; each missing term counts once, so a row adds 0, 1 or 2 to the count.
    for (const double reaction : {cs.rd_Case_K_Head_Shear(k), cs.rd_Case_K_Head_Moment(k)}) {
      double term = 0;
      // term starts at 0 so a quotient without a value leaves 0, which Write_Real_Value_Or_Text
      // replaces with "Undefined" when has_value is false.
      const bool has_value = Magnitude_Of_Quotient(reaction, divisor(k), term);
      Write_Real_Value_Or_Text(term, has_value, kNoValue, kStiffnessColumnWidth);
      if (!has_value) ++without_value;
    }
    End_Report_Line();
  }
  if (without_value > 0) Write(report()).a(t.no_value_1).nl().a(t.no_value_2);
  return without_value;
}

}  // namespace

void Write_Pile_Head_Stiffness_Matrix() {
  const CaseSummary& cs = g_CaseSummary;
  StiffnessMatrixTerms& km = g_KMatrix;
  const int32_t n = std::clamp<int32_t>(g_StiffnessControl.i_Kmatrix_Num_Points, 0, kCaseSummaryRows / 2);
  const std::string rule(80, '-');
  Write(report())
      .nl(2)
      .a(rule)
      .nl()
      .x(19)
      .a("    Computed Pile-head Stiffness Matrix Values   ")
      .nl()
      .x(19)
      .a("   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ")
      .nl()
      .a(rule)
      .nl(2)
      .a("Computation Method Used for Pile-head Stiffnesses")
      .nl()
      .a("-------------------------------------------------")
      .nl();
  const int32_t method = g_StiffnessControl.i_Kmatrix_Method;
  // A method outside 0..2 leaves the heading without a method line.
  if (method >= 0 && method <= 2) Write(report()).a(kMethodLines[method]).nl();

  // A term without a value (zero divisor) stays 0: "Line 15" writes it as 0, and the
  // matrix, not computed in full, is marked so in "Line 1" by the stiffness analysis.
  for (int32_t k = 1; k <= n; ++k) {
    const double y = cs.rd_Case_K_Head_Deflection(k);
    Magnitude_Of_Quotient(cs.rd_Case_K_Head_Shear(k), y, km.rd_K22(k));
    Magnitude_Of_Quotient(cs.rd_Case_K_Head_Moment(k), y, km.rd_K32(k));
  }
  // Steps n+1..2n are the zero-deflection steps, so their terms divide by the head slope rather
  // than the deflection.
  for (int32_t k = n + 1; k <= 2 * n; ++k) {
    const double t = cs.rd_Case_K_Head_Slope(k);
    Magnitude_Of_Quotient(cs.rd_Case_K_Head_Shear(k), t, km.rd_K23(k));
    Magnitude_Of_Quotient(cs.rd_Case_K_Head_Moment(k), t, km.rd_K33(k));
  }

  PlotRecord().i5(n).label("Line 14: Number of stiffness matrix K-values computed");
  // Each record pairs step k with step n+k: for n = 3 the second record takes V, K22, K32 and ytop
  // of step 2 and M, K23, K33 and theta of step 5. It reads the terms stored by the loops above,
  // so it must come after them.
  for (int32_t k = 1; k <= n; ++k)
    PlotRecord()
        .es(std::fabs(cs.rd_Case_K_Head_Shear(k)))
        .es(std::fabs(cs.rd_Case_K_Head_Moment(n + k)))
        .es(km.rd_K22(k))
        .es(km.rd_K23(n + k))
        .es(km.rd_K32(k))
        .es(km.rd_K33(n + k))
        .es(std::fabs(cs.rd_Case_K_Head_Deflection(k)))
        .es(std::fabs(cs.rd_Case_K_Head_Slope(n + k)))
        .label_after_numbers("Line 15: V, M, K22, K23, K32, K33, ytop, theta");

  // Assigning the first count replaces any count left from an earlier call before the second
  // table's count is added.
  km.i_Terms_Without_Value = Write_Stiffness_Table(kTranslationTable, 1, n, cs.rd_Case_K_Head_Deflection);
  km.i_Terms_Without_Value += Write_Stiffness_Table(kRotationTable, n + 1, 2 * n, cs.rd_Case_K_Head_Slope);
  End_Report_Line();
}

}  // namespace tarno
