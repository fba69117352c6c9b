#include "pile/lrfd_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "pile/distributed_loads.h"
#include "model/lrfd.h"
#include "model/lrfd_node_loads.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/unit_labels.h"
#include "pile/distributed_loads.h"

namespace tarno {
namespace {

constexpr std::string_view kLoadTypeNames[kLrfdLoadTypes] = {
    "Dead Loads",      "Live Loads", "Earthquake Loads",  "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads", "Snow Loads",        "Temperature Loads",
    "Special Loads"};

// Adds load group j's integral over every node's tributary interval to its type's column.
void Add_Group_Integrals(int32_t j, int32_t nodes) {
  const LrfdLoadGroup& groups = g_LrfdLoads;
  const int32_t points = std::min(groups.i_LRFD_Num_Dist_Points(j), kMaxLrfdDistPoints);
  const int32_t k = groups.i_LRFD_Load_Type(j);
  if (points < 1 || k < 1 || k > kLrfdLoadTypes) return;
  const auto depth = [&](int32_t i) { return groups.rd_LRFD_Dist_Depth(i, j); };
  const auto load = [&](int32_t i) { return groups.rd_LRFD_Dist_Load(i, j); };
  const double h = g_Nodes.rd_Increment_Length;
  const double length = g_Pile.rd_Pile_Length;
  for (int32_t i = 1; i <= nodes; ++i) {
    const double x = g_Nodes.rd_Node_Depth(i);
    const double a = std::max(0.0, x - h / 2);
    const double b = std::min(length, x + h / 2);
    g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(i, k) += Integrate_Load_Profile(points, depth, load, a, b, false);
  }
}

// The table of load type k's nodal loads: the nodes whose load is not zero.
void Write_Load_Type_Table(int32_t k, int32_t nodes) {
  const auto& table = g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load;
  Write(report())
      .nl(2)
      .a("Distributed Lateral Loads for LRFD:")
      .nl()
      .a(std::string(35, '-'))
      .nl(3)
      .a("Sums of Distributed Lateral Load Per Unit Length due to ")
      .a(g_LrfdNodeLoads.s_LRFD_Load_Type_Name(k).view())
      .nl(2)
      .a("   Depth     Distributed Load");
  Write(report()).t(5).a(g_Labels.s_Label_Length.view()).t(19).a(g_Labels.s_Label_Force_per_Length.trimmed());
  Write(report()).a("----------   ----------------");
  for (int32_t i = 1; i <= nodes; ++i)
    if (table(i, k) != 0) Write(report()).f(g_Nodes.rd_Node_Depth(i), 10, 2).x(3).f(table(i, k), 10, 2);
  Write(report()).nl();
}

}  // namespace

void Compute_LRFD_Distributed_Loads() {
  LrfdNodeLoads& out = g_LrfdNodeLoads;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) out.s_LRFD_Load_Type_Name(k) = kLoadTypeNames[k - 1];
  out.rd_LRFD_Node_Dist_Load.fill(0.0);
  const int32_t nodes = std::clamp(g_Nodes.i_Number_of_Nodes, 0, kLrfdNodeRows);
  // Group by group: every element still sums its type's groups in input order.
  const int32_t groups = std::clamp(g_LrfdLoads.i_Number_of_LRFD_Loads, 0, kMaxLrfdLoads);
  for (int32_t j = 1; j <= groups; ++j) Add_Group_Integrals(j, nodes);

  const double h = g_Nodes.rd_Increment_Length;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
    for (int32_t i = 1; i <= nodes; ++i)
      out.rd_LRFD_Node_Dist_Load(i, k) /= i == 1 || i == nodes ? h / 2 : h;
  }
  // Loads too large to be integrated: the input's fault, before any table is written.
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
    for (int32_t i = 1; i <= nodes; ++i) {
      if (std::isfinite(out.rd_LRFD_Node_Dist_Load(i, k))) continue;
      Input_Error(93,
                  "In the LRFD LOADS data: the distributed loads of the " +
                      std::string(out.s_LRFD_Load_Type_Name(k).trimmed()) +
                      " give loads at the pile nodes\ntoo large to be represented as numbers.",
                  "Give the distributed loads of the LRFD load groups in the units of the input.");
      return;
    }
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
    bool loaded = false;
    for (int32_t i = 1; i <= nodes && !loaded; ++i) loaded = out.rd_LRFD_Node_Dist_Load(i, k) != 0;
    if (loaded) Write_Load_Type_Table(k, nodes);
  }
}

double fn_Factored_Load_at_Node(int32_t n, int32_t c) {
  if (n < 1 || n > kLrfdNodeRows || c < 1 || c > kMaxLrfdCombinations) return 0.0;
  double sum = 0;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
    sum += g_LrfdCombinations.rd_LRFD_Load_Factor(k, c) * g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(n, k);
  return sum;
}

}  // namespace tarno
