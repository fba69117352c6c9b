#include "analysis/nonlinear_ei.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/node_response.h"
#include "core/ascending_place.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/py_depth_values.h"
#include "model/run_state.h"
#include "model/solution_step.h"

namespace tarno {
namespace {

// The table holds kip units in US customary runs, the solver pounds.
double Table_To_Solver() { return g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0; }

int32_t Section_Type(int32_t s) {
  return s >= 1 && s <= kMaxPileSections ? g_Sections(s).i_Section_Type : -1;
}

// Curvature of node k from the deflections of the last solution: the second difference
// (node 1 with the fictitious node above the head), 0 at the tip.
double Node_Curvature(int32_t k) {
  const PileNodeTable& nodes = g_Nodes;
  const double h = nodes.rd_Increment_Length;
  if (k >= nodes.i_Number_of_Nodes || h == 0) return 0;
  const NodeArray& y = nodes.rd_Node_Deflection;
  const double above = k == 1 ? g_SolutionStep.rd_Y_Above_Head_1 : y(k - 1);
  return std::fabs(y(k + 1) - 2.0 * y(k) + above) / (h * h);
}

bool Curve_Exists(int32_t s, int32_t j) {
  if (s < 1 || s > kMaxPileSections || j < 1 || j > kMaxSectionThrusts) return false;
  const int32_t points = g_MCTable.i_MC_NumPoints(s, j);
  return points >= 1 && points <= kMaxMCPoints;
}

void Stop_Without_Curve(int32_t s, int32_t j) {
  Runtime_Error(8,
                "The bending stiffness update has no moment-curvature curve for section " + std::to_string(s) +
                    "\nand axial thrust number " + std::to_string(j) + ".",
                "Report this run: the section analysis must compute every curve before the load cases.");
}

// What the solve loops keep of the update, each entry keyed by the loop generation that
// formed it: the section at a node's depth, the segment found last on each of a node's
// two curves, and whether a curve's curvatures rise.
struct KnownSection {
  int64_t generation = 0;
  double x = 0;
  int32_t section = 0;
};
struct KnownSegment {
  int64_t generation = 0;
  int32_t s = 0;
  int32_t j = 0;
  int32_t u = 0;
};
struct KnownRise {
  int64_t generation = 0;
  bool rises = false;
};
struct UpdateCaches {
  Table1<KnownSection, kMaxNodes> section{};
  Table2_1<KnownSegment, 2, kMaxNodes> segment{};
  Table2_1<KnownRise, kMaxPileSections, kMaxSectionThrusts> rise{};
};
constinit UpdateCaches s_Known;

// The first section whose bottom lies at or below depth x; 0 when none does.
int32_t Section_at_Depth(double x) {
  int32_t sections = g_Pile.i_Number_of_Sections;
  if (sections > kMaxPileSections) sections = kMaxPileSections;
  for (int32_t s = 1; s <= sections; ++s)
    if (g_PropertyPoints.rd_Point_Depth(2 * s) >= x) return s;
  return 0;
}

// Section_at_Depth at the depth of node k: within a solve loop the section found first
// at that depth, whose sections and points do not change within one.
int32_t Section_at_Node(int32_t k) {
  const double x = g_Nodes.rd_Node_Depth(k);
  const PYDepthValues& loop = g_PYDepthValues;
  if (!loop.b_Keeping || k < 1 || k > kMaxNodes) return Section_at_Depth(x);
  KnownSection& e = s_Known.section(k);
  if (e.generation != loop.i_Generation || !(e.x == x)) e = {loop.i_Generation, x, Section_at_Depth(x)};
  return e.section;
}

// The point u of curve (s, j) with c(u) < phi <= c(u + 1), on a curve whose curvatures
// rise strictly, so that there is one: the bisection's answer. Within a solve loop each
// node keeps, for each of the two curves of its update (the lower and the upper), the
// curve and the point found last on it, which the next pass tests first: deflections
// that settle keep their node on the same segment.
int32_t Segment_On_Rising_Curve(int32_t k, int32_t s, int32_t j, NodeCurve which, int32_t points, double phi) {
  const MomentCurvatureTable& t = g_MCTable;
  const auto c = [&](int32_t i) { return t.rd_MC_Curvature(s, j, i); };
  const PYDepthValues& loop = g_PYDepthValues;
  KnownSegment* e =
      loop.b_Keeping && k >= 1 && k <= kMaxNodes ? &s_Known.segment(which == NodeCurve::Upper ? 2 : 1, k) : nullptr;
  if (e != nullptr && e->generation == loop.i_Generation && e->s == s && e->j == j && c(e->u) < phi &&
      phi <= c(e->u + 1))
    return e->u;
  // The first point at or beyond phi, less one.
  int32_t lo = 2;
  int32_t hi = points;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (c(mid) < phi)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (e != nullptr) *e = {loop.i_Generation, s, j, lo - 1};
  return lo - 1;
}

// Whether the curvatures of curve (s, j) rise strictly from point to point, found once per
// solve loop (the curves do not change within one) and at every call outside a loop.
bool Curvatures_Rise(int32_t s, int32_t j, int32_t points) {
  const auto rise = [&] {
    const MomentCurvatureTable& t = g_MCTable;
    for (int32_t i = 1; i < points; ++i)
      if (!(t.rd_MC_Curvature(s, j, i) < t.rd_MC_Curvature(s, j, i + 1))) return false;
    return true;
  };
  const PYDepthValues& loop = g_PYDepthValues;
  if (!loop.b_Keeping) return rise();
  KnownRise& k = s_Known.rise(s, j);
  if (k.generation != loop.i_Generation) k = {loop.i_Generation, rise()};
  return k.rises;
}

// Value v1 of the lower and v2 of the upper curve interpolated in thrust at p, the curves'
// thrusts being those of the list: the curve list, or the input bending curves' thrusts.
template <class List>
double Between_Curves(const List& thrust, ThrustCurves c, double p, double v1, double v2) {
  return v2 - (v2 - v1) * (thrust(c.upper) - p) / (thrust(c.upper) - thrust(c.lower));
}

// Among n ascending thrusts t(i), each with its curve curve(i): the curve of the entry
// with t(i) <= p < t(i + 1) (the first when p is at most the first thrust, the last when
// it is at least the last), alone when p is that entry's thrust, else with the curve of
// the entry above, between which the values are interpolated in thrust.
template <class Thrust, class Curve>
ThrustCurves Curves_Around(const Thrust& t, int32_t n, double p, const Curve& curve) {
  if (n < 1 || std::isnan(p)) return {};
  const int32_t i = std::max(1, fn_Place_In_Ascending(t, n, p));
  const bool between = i < n && p > t(1) && t(i) != p && t(i + 1) != t(i);
  return {curve(i), between ? curve(i + 1) : 0};
}

}  // namespace

double fn_Secant_EI_at_Node(int32_t k, int32_t s, int32_t j, NodeCurve which) {
  PileNodeTable& nodes = g_Nodes;
  if (!Curve_Exists(s, j)) {
    Stop_Without_Curve(s, j);
    return nodes.rd_Node_EI(k);
  }
  const MomentCurvatureTable& t = g_MCTable;
  const double f = Table_To_Solver();
  const int32_t points = t.i_MC_NumPoints(s, j);
  const auto c = [&](int32_t i) { return t.rd_MC_Curvature(s, j, i); };
  const auto m = [&](int32_t i) { return t.rd_MC_Moment(s, j, i); };
  const double initial = f * t.rd_MC_Initial_EI(s, j);
  nodes.rd_Node_EI_Initial(k) = initial;
  if (std::fabs(nodes.rd_Node_Moment(k)) <= m(1)) return initial;
  // The curvature decides where on the curve the node lies; the moment only whether it
  // has left the initial stiffness.
  const double phi = Node_Curvature(k);
  if (phi <= c(1)) return initial;
  if (phi >= c(points)) return f * m(points) / phi;
  // The first point i with c(i) < phi <= c(i + 1); on a curve whose curvatures rise
  // strictly there is one such point, found by bisection: the first point at or beyond
  // phi, less one.
  int32_t u = points - 1;
  if (!std::isnan(phi) && Curvatures_Rise(s, j, points)) {
    u = Segment_On_Rising_Curve(k, s, j, which, points, phi);
  } else {
    for (int32_t i = 1; i <= points - 2; ++i) {
      if (c(i) < phi && phi <= c(i + 1)) {
        u = i;
        break;
      }
    }
  }
  const double moment = m(u) == m(u + 1) ? m(u) : m(u) + (m(u + 1) - m(u)) * (phi - c(u)) / (c(u + 1) - c(u));
  return f * moment / phi;
}

ThrustCurves fn_Thrust_Curves(double p, ThrustCurveSet set) {
  const CurveThrusts& c = g_CurveThrusts;
  if (set == ThrustCurveSet::AllCurves) {
    const int32_t n = std::clamp(c.i_Number_of_Curve_Thrusts, 0, kMaxCurveThrusts);
    return Curves_Around(c.rd_Curve_Thrust, n, p, [](int32_t j) { return j; });
  }
  const int32_t n = std::clamp(c.i_Number_of_Load_Thrusts, 0, kMaxUniqueThrusts);
  return Curves_Around([&](int32_t i) { return c.Load_Thrust(i); }, n, p, c.i_Curve_of_Load_Thrust);
}

ThrustCurves fn_Input_Curves(double p) {
  const CurveThrusts& c = g_CurveThrusts;
  const int32_t n = std::clamp(c.i_Number_of_Input_Thrusts, 0, kMaxUniqueThrusts);
  return Curves_Around(c.rd_Input_Curve_Thrust, n, p, [](int32_t i) { return i; });
}

namespace {

// The nominal moment capacity of section s at thrust p on curves c of the thrust list.
template <class List>
double Nominal_Moment_On(int32_t s, ThrustCurves c, const List& thrust, double p) {
  if (!Curve_Exists(s, c.lower)) return 0;
  const MomentCurvatureTable& table = g_MCTable;
  const double lower = table.rd_NomMomentCap(s, c.lower);
  if (c.upper == 0 || !Curve_Exists(s, c.upper)) return lower;
  const double upper = table.rd_NomMomentCap(s, c.upper);
  return Between_Curves(thrust, c, p, lower, upper);
}

}  // namespace

double fn_Nominal_Moment_At_Thrust(int32_t s, double p) {
  return Nominal_Moment_On(s, fn_Thrust_Curves(p, ThrustCurveSet::AllCurves), g_CurveThrusts.rd_Curve_Thrust, p);
}

double fn_Input_Curves_Nominal_Moment(int32_t s, double p) {
  return Nominal_Moment_On(s, fn_Input_Curves(p), g_CurveThrusts.rd_Input_Curve_Thrust, p);
}

StepCurves fn_Step_Curves(double p, ThrustCurveSet set) {
  return {fn_Thrust_Curves(p, set), fn_Input_Curves(p)};
}

void Update_Nodal_EI(const StepCurves& curves, double p) {
  const CurveThrusts& list = g_CurveThrusts;
  // The input curves are checked once a node reads them.
  const auto usable = [&](ThrustCurves c, int32_t count) {
    if (c.lower >= 1 && c.lower <= count && c.lower <= kMaxCurveThrusts && c.upper >= 0 && c.upper <= count &&
        c.upper <= kMaxCurveThrusts && std::isfinite(p))
      return true;
    Runtime_Error(8,
                  "The bending stiffness update was called for axial thrust number " + std::to_string(c.lower) +
                      " of " + std::to_string(count) + "\nwith the axial thrust " + field::ES(p, 0, 4) +
                      "; the thrust must be a number and its curve one of the run's curves.",
                  "Report this run: every axial thrust is checked when it is read.");
    return false;
  };
  if (!usable(curves.computed, list.i_Number_of_Curve_Thrusts)) return;
  bool input_checked = false;
  PileNodeTable& nodes = g_Nodes;
  const PilePropertyPoints& pp = g_PropertyPoints;
  const double f = Table_To_Solver();
  int32_t s = 0;
  for (int32_t k = 1; k <= nodes.i_Number_of_Nodes; ++k) {
    const int32_t own_section = nodes.i_SectionOfNode(k);
    const int32_t type = Section_Type(own_section);
    if (type == kElastic) continue;
    // The table section follows the depth; a node below every section keeps the one
    // before it, or its own section when it is the first.
    const int32_t at_depth = Section_at_Node(k);
    if (at_depth > 0)
      s = at_depth;
    else if (s == 0)
      s = own_section;
    const bool input_curves = Section_Type(s) == kUserBendingCurves;
    if (input_curves && !input_checked) {
      if (!usable(curves.input, list.i_Number_of_Input_Thrusts)) return;
      input_checked = true;
    }
    const ThrustCurves& c = input_curves ? curves.input : curves.computed;
    const int32_t j = c.lower;
    const int32_t upper = c.upper;
    if (!Curve_Exists(s, j)) {
      Stop_Without_Curve(s, j);
      return;
    }

    Compute_Node_Response(k);
    double moment = nodes.rd_Node_Moment(k);
    if (f != 1.0) {
      moment /= f;
      nodes.rd_Node_Moment(k) = moment;
    }
    moment = std::fabs(moment);

    if (type == kElasticPlastic) {
      const double reference = std::fmax(g_MCTable.rd_MC_Moment(s, j, 1), moment);
      const double plastic = nodes.rd_Node_Plastic_Moment(k) / f;
      const double phi = Node_Curvature(k);
      if (plastic > std::fabs(reference) || phi == 0) {
        nodes.rd_Node_EI(k) = pp.rd_EI_at_X;
        nodes.rd_Node_EI_Initial(k) = pp.rd_EI_at_X;
      } else {
        nodes.rd_Node_EI(k) = std::fabs(plastic / phi) * f;
      }
      continue;
    }

    const double ei1 = fn_Secant_EI_at_Node(k, s, j);
    nodes.rd_Node_EI(k) = ei1;
    if (upper == 0) continue;
    if (!Curve_Exists(s, upper)) {
      // A study's thrust beyond a section's range has no curve of that section.
      if (!input_curves && list.Load_Entry(upper) == 0) continue;
      Stop_Without_Curve(s, upper);
      return;
    }
    const double initial1 = nodes.rd_Node_EI_Initial(k);
    const double ei2 = fn_Secant_EI_at_Node(k, s, upper, NodeCurve::Upper);
    const auto between = [&](double v1, double v2) {
      return input_curves ? Between_Curves(list.rd_Input_Curve_Thrust, c, p, v1, v2)
                          : Between_Curves(list.rd_Curve_Thrust, c, p, v1, v2);
    };
    nodes.rd_Node_EI(k) = between(ei1, ei2);
    nodes.rd_Node_EI_Initial(k) = between(initial1, nodes.rd_Node_EI_Initial(k));
  }
}

void Clear_Nonlinear_EI_Caches() { s_Known = UpdateCaches{}; }

}  // namespace tarno
