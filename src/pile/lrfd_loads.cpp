/*
 * Turns the LRFD input into the loads that the analysis of each combination takes.
 * Form_LRFD_Factored_Loads sums the unfactored loads by type and forms each combination's factored
 * head loads. It then builds an ascending list of distinct axial thrusts, records where each
 * combination's thrust sits in it, and copies the list to the section analysis.
 * Compute_LRFD_Distributed_Loads integrates every load group over each node's tributary interval
 * into one column per load type, turns those integrals into averages, and reports the loaded
 * types. fn_Factored_Load_at_Node reads the columns that Compute_LRFD_Distributed_Loads fills and
 * weights them by a combination's load factors.
 */
#include "pile/lrfd_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/exchange_sort.h"
#include "input/lrfd_load_sums.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_node_loads.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"
#include "pile/distributed_loads.h"

namespace tarno {
namespace {

// Use_LRFD_Thrusts_For_Sections copies index by index up to kMaxUniqueThrusts from a list sized
// kMaxLrfdCombinations, so the two sizes must match for the copy to stay inside both tables.
static_assert(kMaxUniqueThrusts == kMaxLrfdCombinations, "every combination's thrust needs its entry");

// Sorts entries 1..m of the list ascending and removes every entry that lies within the
// thrust tolerance of an earlier kept entry, the later entries moving up. Returns the
// number of entries kept.
int32_t Sort_Distinct(Table1<double, kMaxLrfdCombinations>& list, int32_t m) {
  // The sort reaches the list only through these index accessors, so it works on entries 1..m of
  // the table in place.
  Exchange_Sort(
      m, [&](int32_t i) { return list(i); }, [&](int32_t i, int32_t j) { std::swap(list(i), list(j)); });
  // The callback moves entry k+1 into k when an entry is dropped. For example, thrusts 5, 3, 5
  // sort to 3, 5, 5, the second 5 is removed, and the result is 2.
  return Remove_Close_Entries(
      m, kThrustTolerance, [&](int32_t i) { return list(i); }, [&](int32_t k) { list(k) = list(k + 1); });
}

// The position of the kept entry that a thrust was merged into: the first entry within
// the tolerance (for a kept thrust, its own entry). 0 when there is none.
int32_t Kept_Position(const Table1<double, kMaxLrfdCombinations>& list, int32_t n, double thrust) {
  // The scan returns the lowest index within the tolerance, so a thrust lying close to two kept
  // entries takes the first of them.
  for (int32_t i = 1; i <= n; ++i)
    if (std::abs(list(i) - thrust) < kThrustTolerance) return i;
  return 0;
}

// Hands the distinct factored thrusts to the section analysis, whose curves are in kips
// in US customary runs and in kN in SI runs.
void Use_LRFD_Thrusts_For_Sections() {
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  // Factored loads are in the input's force unit. In US customary runs this is pounds, so 250000
  // lb becomes 250 kips; SI values pass through unchanged.
  const double per_list_unit = g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0;  // lbs to kips
  UniqueAxialThrusts& thrusts = g_AxialThrusts;
  // All kMaxUniqueThrusts entries are copied, including the zeros beyond the distinct count that
  // Form_LRFD_Factored_Loads writes.
  for (int32_t i = 1; i <= kMaxUniqueThrusts; ++i)
    thrusts.rd_Unique_Axial_Thrust(i) = f.rd_LRFD_Sorted_Axial_Thrust(i) / per_list_unit;
  thrusts.i_Number_of_Unique_Axial_Thrusts = f.i_Number_of_LRFD_Unique_Thrusts;
}

// Entry k-1 names load type k. The order must follow the type numbers used by i_LRFD_Load_Type and
// by the factor rows rd_LRFD_Load_Factor(k, c).
constexpr std::string_view kLoadTypeNames[kLrfdLoadTypes] = {
    "Dead Loads",      "Live Loads", "Earthquake Loads",  "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads", "Snow Loads",        "Temperature Loads",
    "Special Loads"};

// Adds load group j's integral over every node's tributary interval to its type's column.
void Add_Group_Integrals(int32_t j, int32_t nodes) {
  const LrfdLoadGroup& groups = g_LrfdLoads;
  // The point count is capped at the table size, so a larger count given in the input reads only
  // the stored points.
  const int32_t points = std::min(groups.i_LRFD_Num_Dist_Points(j), kMaxLrfdDistPoints);
  const int32_t k = groups.i_LRFD_Load_Type(j);
  // A group with no points, or with a type number outside 1..kLrfdLoadTypes, adds nothing.
  if (points < 1 || k < 1 || k > kLrfdLoadTypes) return;
  const auto depth = [&](int32_t i) { return groups.rd_LRFD_Dist_Depth(i, j); };
  const auto load = [&](int32_t i) { return groups.rd_LRFD_Dist_Load(i, j); };
  const double h = g_Nodes.rd_Increment_Length;
  const double length = g_Pile.rd_Pile_Length;
  for (int32_t i = 1; i <= nodes; ++i) {
    const double x = g_Nodes.rd_Node_Depth(i);
    // The interval is clipped to the pile. With h = 0.5 and a length of 20, node 1 covers 0 to
    // 0.25 and the tip covers 19.75 to 20.
    const double a = std::max(0.0, x - h / 2);
    const double b = std::min(length, x + h / 2);
    // Groups of the same type add into one column, so the column must be zeroed before the first
    // group.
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

bool Form_LRFD_Factored_Loads() {
  const LrfdCombination& combinations = g_LrfdCombinations;
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  // The whole record is reset, so no thrust or index left from an earlier run survives into this
  // one.
  f = LrfdFactoredLoads{};
  LrfdTypeSums sums;
  Sum_LRFD_Loads_By_Type(g_LrfdLoads, sums);

  const int32_t m = std::clamp(combinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  for (int32_t c = 1; c <= m; ++c) {
    const LrfdFactoredHeadLoads l = Factored_Head_Loads(combinations, c, sums, rd_Pile_Batter);
    // A combination with a non-finite load stops the run before its values are stored.
    // Combinations before it have already been written.
    if (!std::isfinite(l.horizontal) || !std::isfinite(l.moment) || !std::isfinite(l.vertical)) {
      Input_Error(93,
                  "In the LRFD data: the factored loads of load combination " + field::I(c, 0) +
                      " are too large\nto be represented as numbers.",
                  "Reduce the unfactored loads or the load factors of the combination.");
      return false;
    }
    f.rd_LRFD_Factored_Horiz_Force(c) = l.horizontal;
    f.rd_LRFD_Factored_Vert_Force(c) = l.vertical;
    f.rd_LRFD_Factored_Moment(c) = l.moment;
    f.rd_LRFD_Factored_Shear(c) = l.shear;
    f.rd_LRFD_Factored_Axial(c) = l.axial;
  }

  // The sorted list starts as a copy, so rd_LRFD_Factored_Axial keeps the combinations in their
  // input order.
  for (int32_t c = 1; c <= m; ++c) f.rd_LRFD_Sorted_Axial_Thrust(c) = f.rd_LRFD_Factored_Axial(c);
  const int32_t n = Sort_Distinct(f.rd_LRFD_Sorted_Axial_Thrust, m);
  // Entries past the distinct count become 0. With m = 3 and n = 2, entries 3 through
  // kMaxLrfdCombinations are zeroed.
  if (n < kMaxLrfdCombinations) f.rd_LRFD_Sorted_Axial_Thrust.fill(n + 1, kMaxLrfdCombinations, 0.0);
  f.i_Number_of_LRFD_Unique_Thrusts = n;
  for (int32_t c = 1; c <= m; ++c) {
    // Every dropped thrust lay within the tolerance of a kept one, so 0 here means the merge and
    // this lookup disagree.
    const int32_t i = Kept_Position(f.rd_LRFD_Sorted_Axial_Thrust, n, f.rd_LRFD_Factored_Axial(c));
    if (i == 0) {
      Runtime_Error(8,
                    "An internal consistency check failed: the factored thrust of LRFD load\ncombination " +
                        field::I(c, 0) + " is missing from the list of distinct thrusts.",
                    "Please report this problem together with the input data file.");
      return false;
    }
    f.i_LRFD_Thrust_Index(c) = i;
  }
  // The list is handed on only after every combination has its index, so a failed check leaves the
  // section analysis's thrusts untouched.
  Use_LRFD_Thrusts_For_Sections();
  return true;
}

void Compute_LRFD_Distributed_Loads() {
  LrfdNodeLoads& out = g_LrfdNodeLoads;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) out.s_LRFD_Load_Type_Name(k) = kLoadTypeNames[k - 1];
  // Cleared before accumulating, since Add_Group_Integrals adds to each cell rather than storing
  // into it.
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
      // The check runs after the division, so a finite integral made infinite by a tiny increment
      // is caught as well.
      if (std::isfinite(out.rd_LRFD_Node_Dist_Load(i, k))) continue;
      Input_Error(93,
                  "In the LRFD LOADS data: the distributed loads of the " +
                      std::string(out.s_LRFD_Load_Type_Name(k).trimmed()) +
                      " give loads at the pile nodes\ntoo large to be represented as numbers.",
                  "Give the distributed loads of the LRFD load groups in the units of the input.");
      // Returning here means no table is written for any type, even for types that are finite.
      return;
    }
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
    bool loaded = false;
    for (int32_t i = 1; i <= nodes && !loaded; ++i) loaded = out.rd_LRFD_Node_Dist_Load(i, k) != 0;
    if (loaded) Write_Load_Type_Table(k, nodes);
  }
}

double fn_Factored_Load_at_Node(int32_t n, int32_t c) {
  // Indices outside the tables give 0 instead of reading past them. For example, factors 1.25 and
  // 1.75 on node loads 2 and 1 give 2.5 + 1.75 = 4.25.
  if (n < 1 || n > kLrfdNodeRows || c < 1 || c > kMaxLrfdCombinations) return 0.0;
  double sum = 0;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
    sum += g_LrfdCombinations.rd_LRFD_Load_Factor(k, c) * g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(n, k);
  return sum;
}

}  // namespace tarno
