#include "input/read_load_blocks.h"

#include <string>
#include <utility>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/exchange_sort.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {
namespace {

bool US_Customary() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

std::string Of_Case(std::string_view what, int32_t c) { return std::string(what) + " " + field::I(c, 0); }

// The values of the lines of the block, in turn.
constexpr std::string_view kLoadCaseValues[] = {"case number", "load type",    "condition 1",
                                                "condition 2", "axial thrust", "length-study flag"};
constexpr std::string_view kDistributedLoadValues[] = {"point number", "depth", "distributed load"};
constexpr std::string_view kAxialThrustValues[] = {"index", "axial thrust"};

// Points 1..m of profile k (0: the profile of every load case): point number (not kept),
// depth, load; with feet set the depths are converted from feet to inches.
void Read_Distributed_Load_Points(int32_t k, int32_t m, bool feet) {
  const std::string of =
      k == 0 ? " of the distributed load of every load case" : Of_Case(" of the distributed load of load case", k);
  CountedItems items("point", "points", of, "irr", m);
  for (int32_t i = 1; i <= m; ++i) {
    items.Begin(i);
    int32_t point = 0;
    double depth = 0, load = 0;
    DataRead(Of_Case("point", i) + of, kDistributedLoadValues) >> point >> depth >> load;
    g_DistLoads.rd_DistLoad_Depth(i, k) = feet ? depth * 12.0 : depth;
    g_DistLoads.rd_DistLoad_Value(i, k) = load;
  }
}

// Sets the depths and loads of points 1 and 2 of profile k to 0.
void Clear_First_Distributed_Points(int32_t k) {
  for (int32_t i = 1; i <= 2; ++i) {
    g_DistLoads.rd_DistLoad_Depth(i, k) = 0;
    g_DistLoads.rd_DistLoad_Value(i, k) = 0;
  }
}

long& Case_Count_Line() {
  static long line = 0;
  return line;
}

// One profile per load case. A count of 0 clears the profile's first two points. Where
// the block ends before its first profile, it gives none, which the checks at END name
// with the option; where it ends before a later one, the block holds fewer profiles than
// its cases.
void Read_Case_Distributed_Loads() {
  const int32_t cases = g_LoadCases.i_Number_of_Load_Cases;
  for (int32_t c = 1; c <= cases; ++c) {
    if (!Case_Profile_Follows("UseDistributedLoading ALL", c, cases, Case_Count_Line())) {
      for (int32_t k = 1; k <= cases; ++k) g_DistLoads.i_DistLoad_Num_Points(k) = 0;
      return;
    }
    int32_t m = 0;
    DataRead() >> m;
    if (!Count_Read_In_Range(Of_Case("number of distributed load points of load case", c), m, 0, kMaxDistLoadPoints))
      return;
    g_DistLoads.i_DistLoad_Num_Points(c) = m;
    if (m <= 0) Clear_First_Distributed_Points(c);
    Read_Distributed_Load_Points(c, m, US_Customary());  // of 0 points: none read
  }
}

}  // namespace

void Read_Common_Distributed_Load(bool earlier_generation) {
  // The current format reads the profile only with UseDistributedLoading ONE: a block
  // that ends before it gives none, which the checks at END name with the option.
  if (!earlier_generation && Block_Loop_Line_Follows()) {
    g_DistLoads.i_DistLoad_Num_Points(0) = 0;
    return;
  }
  int32_t m = 0;
  DataRead() >> m;
  if (!Count_Read_In_Range("number of distributed load points for all load cases", m, 0, kMaxDistLoadPoints)) return;
  g_DistLoads.i_DistLoad_Num_Points(0) = m;
  if (m < 1) {
    if (earlier_generation) {
      Clear_First_Distributed_Points(0);
    } else {
      g_DistLoads.rd_DistLoad_Depth.fill(0);
      g_DistLoads.rd_DistLoad_Value.fill(0);
    }
  }
  Read_Distributed_Load_Points(0, m, US_Customary() && !earlier_generation);  // of 0 points: none read
}

namespace {

template <class Column>
void Sort_Ascending(Column& v, int32_t n) {
  Exchange_Sort(n, [&v](int32_t i) { return v(i); }, [&v](int32_t i, int32_t j) { std::swap(v(i), v(j)); });
}

}  // namespace

long Load_Case_Count_Line() { return Case_Count_Line(); }

void Read_Load_Cases() {
  Write(messages()).a("Reading pile head loading data");
  Note_Block_Given(GivenBlock::Loading);
  int32_t n = 0;
  DataRead() >> n;
  Case_Count_Line() = input().line_number();
  if (!Count_Read_In_Range("number of load cases", n, 0, kMaxLoadCases)) return;
  LoadCase& cases = g_LoadCases;
  if (Begin_Described_Records(DescribedRecords::LoadCases)) cases.Clear();
  cases.i_Number_of_Load_Cases = n;
  CountedItems items("load case", "load cases", "", "iirrri", n);
  for (int32_t c = 1; c <= n; ++c) {
    items.Begin(c);
    int32_t number = 0, type = 0, flag = 0;
    double condition_1 = 0, condition_2 = 0, thrust = 0;
    DataRead(Of_Case("load case", c), kLoadCaseValues) >> number >> type >> condition_1 >> condition_2 >> thrust >>
        flag;
    if (!Count_In_Range(Of_Case("load type of load case", c), type, kShearAndMoment, kDeflectionAndSlope)) return;
    cases.i_Load_Type(c) = type;
    cases.rd_Load_Condition_1(c) = condition_1;
    cases.rd_Load_Condition_2(c) = condition_2;
    cases.rd_Axial_Thrust_Force(c) = thrust;
    cases.b_Compute_Top_y_vs_Length(c) = flag != 1;  // 1 switches the length study off
  }
}

void Read_Loading() {
  Read_Load_Cases();
  if (Failed()) return;
  if (g_Options.b_UseDistributedLoading_One) {
    Read_Common_Distributed_Load(false);
    if (Failed()) return;
  }
  if (g_Options.b_UseDistributedLoading_All) Read_Case_Distributed_Loads();
}

void Read_Axial_Thrust_Loads() {
  Note_Block_Given(GivenBlock::AxialThrustLoads);
  if (Begin_Described_Records(DescribedRecords::LoadCases)) g_LoadCases.Clear();
  g_AxialThrusts.rd_Unique_Axial_Thrust.fill(0);
  int32_t n = 0;
  DataRead() >> n;
  if (!Count_Read_In_Range("number of axial thrusts", n, 0, kMaxLoadCases)) return;
  CountedItems items("axial thrust", "axial thrusts", "", "ir", n);
  if (n < 1) {
    g_LoadCases.i_Number_of_Load_Cases = 1;  // row 1 keeps its thrust
    return;
  }
  g_LoadCases.i_Number_of_Load_Cases = n;
  Write(messages()).a("Reading axial thrust force data for EI-only computations");
  for (int32_t k = 1; k <= n; ++k) {
    items.Begin(k);
    int32_t index = 0;
    double thrust = 0;
    DataRead(Of_Case("axial thrust", k), kAxialThrustValues) >> index >> thrust;
    g_LoadCases.rd_Axial_Thrust_Force(k) = thrust;
  }
  Sort_Ascending(g_LoadCases.rd_Axial_Thrust_Force, n);
}

void Build_Distinct_Axial_Thrusts() {
  if (g_Pile.i_Number_of_Sections < 1) return;
  // A bending-properties-only run forms no LRFD combination: its thrusts are those of
  // the load-case table with LRFD as without.
  const bool from_lrfd = fn_Thrusts_From_LRFD_Loads();
  const int32_t n = from_lrfd ? g_LrfdLoads.i_Number_of_LRFD_Loads : g_LoadCases.i_Number_of_Load_Cases;
  if (n > kMaxUniqueThrusts) {
    // Only an analysis driver of an earlier call that stopped with its steps in the
    // load-case table leaves such a count.
    Runtime_Error(8,
                  "An internal consistency check failed: the thrust list would take " + field::I(n, 0) +
                      " values,\nmore than its " + field::I(kMaxUniqueThrusts, 0) + " entries.",
                  "Please report this problem together with the input data file.");
    return;
  }
  Table1<double, kMaxUniqueThrusts>& list = g_AxialThrusts.rd_Unique_Axial_Thrust;
  list.fill(0);
  const bool kips = US_Customary();
  for (int32_t k = 1; k <= n; ++k) {
    const double thrust = from_lrfd ? g_LrfdLoads.rd_LRFD_Axial_Force(k) : g_LoadCases.rd_Axial_Thrust_Force(k);
    list(k) = kips ? thrust / 1000.0 : thrust;
  }
  Sort_Ascending(list, n);
  int32_t kept = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const double thrust = list(k);
    bool seen = false;
    for (int32_t i = 1; i <= kept && !seen; ++i) seen = list(i) == thrust;
    if (!seen) list(++kept) = thrust;
  }
  if (kept < kMaxUniqueThrusts) list.fill(kept + 1, kMaxUniqueThrusts, 0.0);
  g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = kept;
}

}  // namespace tarno
