// The p-y curves printed at the depths the input lists, after load case 1 has converged.
//
// For the time of the printing the node table describes the listed depths instead of the
// pile: depth k goes to node entry k and to printed-curve slot k, every layer gets the
// range of slots that lie in it, and each layer's model prints its curves. The regular
// nodes and their maps are laid out again afterwards.

#include <algorithm>

#include "analysis/analysis_drivers.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/vertical_depth.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"
#include "pile/node_layout.h"
#include "soil/py_dispatch.h"

namespace tarno {
namespace {

// The non-fatal block of a listed depth above the ground surface, on one file.
void Write_Depth_Above_Ground(TextFile& file, int32_t k, double depth) {
  const char mark = file.decimal_mark();
  const std::string_view length = g_Labels.s_Label_Length.trimmed();
  const double ground = rd_Ground_Surface_Depth;
  const int d = field::Decimals_Apart(depth, ground, 3, false, mark);
  Write(file).a("**** Input Data Error No. 23 (This error is non-fatal) ****").nl();
  Write(file).a("p-y curves cannot be generated at depth number ").i(k);
  Write(file).a("The specified depth for the generated p-y curve is ").a(field::F(depth, 0, d, mark)).x(1).a(length);
  Write(file).a("This depth is above the ground surface for this soil profile.").nl();
  Write(file)
      .a("The elevation of the ground surface is ")
      .a(field::F(ground, 0, d, mark))
      .x(1)
      .a(length)
      .a(" below the top of the pile.")
      .nl();
}

// The regular nodes of the pile and their maps, as the load case laid them out.
void Restore_Pile_Nodes() {
  Lay_Out_Pile_Nodes();
  if (Failed()) return;
  Assign_Nodes_To_Layers(g_Nodes.i_Number_of_Nodes);
  Assign_Nodes_To_Sections(g_Nodes.i_Number_of_Nodes);
}

}  // namespace

void Write_PY_Curves_At_Specified_Depths() {
  const PYOutputDepthTable& depths = g_PYOutputDepths;
  const int32_t n = std::clamp(depths.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths);
  PlotRecord().i5(n).label("Line 6 : number of output p-y curves");
  Write(messages()).nl().a("Computing p-y curves for output at user-specified depths.");
  Write_Section_Heading("p-y Curves Reported for Specified Depths");
  for (int32_t k = 1; k <= n; ++k) {
    const double depth = depths.PYOutputDepths(k).rd_PYOut_Depth;
    // A depth at the ground within a few units in the last place lies on it.
    if (fn_Depth_Above(depth, rd_Ground_Surface_Depth)) {
      // One depth above the ground and no curve is printed at any depth.
      Write_Depth_Above_Ground(report(), k, depth);
      Write_Depth_Above_Ground(messages(), k, depth);
      PlotRecord().es(depth).i5(0).label("Line 7:  p-y curve depth, no. p-y points");
      Restore_Pile_Nodes();
      return;
    }
    g_Nodes.rd_Node_Depth(k) = depth;
    rd_PY_Output_X(k) = depth;
  }
  if (n >= 1) {
    Assign_PY_Output_Depths_To_Layers(n);
    Compute_PY_Printed_Curves();
    if (Failed()) return;
  }
  Restore_Pile_Nodes();
}

}  // namespace tarno
