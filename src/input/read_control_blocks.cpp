#include "input/read_control_blocks.h"

#include <string_view>

#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// Above 101 points the block's own notice, which begins with the given text, goes to the
// report when the format writes it.
void Write_Series_Notice(TextFile& file, int32_t n, SeriesNotice written, std::string_view notice) {
  if (&file == &report() && n > kMaxControlPoints && written == SeriesNotice::Written)
    Write(file)
        .a("**** INPUT ERROR ****")
        .nl(2)
        .a(notice)
        .a(field::I(n, 0))
        .a(" and exceeds the maximum of ")
        .a(field::I(kMaxControlPoints, 0));
}

// Checks the number of points of a series, whose points the block goes on to read: the
// notice above the error.
bool Series_Points_In_Range(std::string_view item, int32_t n, SeriesNotice written, std::string_view notice) {
  return Count_Read_In_Range(item, n, 0, kMaxControlPoints, 0,
                             [&](TextFile& file) { Write_Series_Notice(file, n, written, notice); });
}

}  // namespace

void Read_Foundation_Stiffness() { Read_Foundation_Stiffness_Lines(SeriesNotice::Written); }
void Read_Pushover_Data() { Read_Pushover_Lines(SeriesNotice::Written); }
void Read_Buckling_Data() { Read_Buckling_Lines(SeriesNotice::Written); }

void Read_Foundation_Stiffness_Lines(SeriesNotice notice) {
  StiffnessControl& k = g_StiffnessControl;
  if (Begin_Described_Records(DescribedRecords::Stiffness)) k.Clear();
  DataRead() >> k.i_Kmatrix_Method;
  // The method decides which lines follow: one outside its codes would read the lines
  // after it as others. (With the study off its lines are read and not used.)
  if (g_Options.b_ComputeKmatrix && !Count_Read_In_Range("stiffness matrix method", k.i_Kmatrix_Method, 0, 2)) return;
  int32_t n = 0;
  DataRead() >> n;
  if (!Series_Points_In_Range("number of points", n, notice, "Problem:  The number of point for K matrix  = "))
    return;
  k.i_Kmatrix_Num_Points = n;
  DataRead() >> k.i_Kmatrix_Distribution;
  if (k.i_Kmatrix_Method == 2) {
    DataRead() >> k.rd_Kmatrix_Max_Deflection;
    DataRead() >> k.rd_Kmatrix_Max_Rotation;
  }
}

void Read_Pushover_Lines(SeriesNotice notice) {
  if (!g_Options.b_ComputePushover) return;
  PushoverControl& p = g_PushoverControl;
  if (Begin_Described_Records(DescribedRecords::Pushover)) p.Clear();
  DataRead() >> p.i_PO_Fixity;
  DataRead() >> p.i_PO_Distribution;
  // The code decides which lines follow: one outside its codes would read the lines
  // after it as others.
  if (!Count_Read_In_Range("distribution code of the pile-head deflections", p.i_PO_Distribution, 0, 2)) return;
  int32_t n = 0;
  DataRead() >> n;
  if (!Series_Points_In_Range("number of pushover points", n, notice, "Problem:  The number of pushover steps = "))
    return;
  p.i_PO_Num_Points = n;
  if (p.i_PO_Distribution == 0 || p.i_PO_Distribution == 1) {
    DataRead() >> p.rd_PO_Max_Deflection;
    DataRead() >> p.rd_PO_Min_Deflection;
  } else if (p.i_PO_Distribution == 2) {
    CountedItems items("push-over deflection", "push-over deflections", "", "r", n);
    for (int32_t k = 1; k <= n; ++k) {
      items.Begin(k);
      DataRead() >> p.rd_PO_User_Deflection(k);
    }
  }
  DataRead() >> p.rd_PO_Axial_Thrust;
}

void Read_Buckling_Lines(SeriesNotice notice) {
  if (!g_Options.b_ComputePileBuckling) return;
  BucklingControl& b = g_BucklingControl;
  if (Begin_Described_Records(DescribedRecords::Buckling)) b.Clear();
  DataRead() >> b.i_Buckling_Fixity;
  // The block reads no value per axial load: the number is checked at the END line, with
  // the other controls of the trials.
  DataRead() >> b.i_Buckling_Num_Loads;
  Write_Series_Notice(report(), b.i_Buckling_Num_Loads, notice, "Problem:  The number of pile buckling steps = ");
  DataRead() >> b.rd_Buckling_Head_Shear_Input;
  DataRead() >> b.rd_Buckling_Head_Moment_Input;
  DataRead() >> b.rd_Buckling_Head_Slope_Input;
  DataRead() >> b.rd_Buckling_Head_Rot_Stiffness_Input;
  DataRead() >> b.rd_Buckling_Max_Compression;
}

}  // namespace tarno
