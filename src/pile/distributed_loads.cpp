#include "pile/distributed_loads.h"

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_section.h"

namespace tarno {

double fn_Distributed_Load_at_Depth_X(double x, int32_t p) {
  if (p < 0 || p > kMaxLoadCases) return 0.0;
  // A profile acts only while its option is on: the profiles are kept between calls, and
  // one read in an earlier call must not load the pile of a call that has none.
  const AnalysisOptions& o = g_Options;
  if (p == 0 ? !o.b_UseDistributedLoading_One : !o.b_UseDistributedLoading_All) return 0.0;
  const int32_t n = std::min(g_DistLoads.i_DistLoad_Num_Points(p), kMaxDistLoadPoints);
  if (n <= 0) return 0.0;
  const double h = g_Nodes.rd_Increment_Length;
  const double length = g_Pile.rd_Pile_Length;
  const double a = std::max(0.0, x - h / 2);
  const double b = std::min(length, x + h / 2);
  const auto depth = [p](int32_t i) { return g_DistLoads.rd_DistLoad_Depth(i, p); };
  const auto load = [p](int32_t i) { return g_DistLoads.rd_DistLoad_Value(i, p); };
  const double f = Integrate_Load_Profile(n, depth, load, a, b, x == 0);
  return x == 0 || x == length ? f / (h / 2) : f / h;
}

}  // namespace tarno
