#include "section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_working_set.h"
#include "section/axial_force.h"

namespace tarno {
namespace {

constexpr int32_t kMaxIterations = 1000;
// The probes for a root double their distance from the best depth up to this many
// section depths. A tensile thrust near the capacity of the bars puts the neutral axis
// some hundred depths above the section at the first curvature; strands reach their
// strength only as their strain grows without bound, and a thrust within the force
// tolerance of their capacity needs strains of a few hundred, some ten million depths
// away for a small pile.
constexpr double kBracketReachInDepths = 1e9;
// Doublings of the probes' distance at most, whatever the reach (a reach that is not a
// finite number would never end the probes otherwise).
constexpr int32_t kMaxDoublings = 128;
// Halvings of a bracket: enough to bring any bracket the search can find down to the
// resolution of its end points.
constexpr int32_t kMaxHalvings = 200;

double Axial_Force_At(double depth) {
  Compute_Axial_Thrust_Force(depth);
  return g_SectionCurves.rd_Total_Axial_Force;
}

void Stop_Without_Neutral_Axis() {
  Stop_On_Error(Runtime_Error_Stop(16), {&messages(), &report()}, [](TextFile& file) {
    Write(file)
        .a("**** Runtime Error No. 16 ****")
        .nl(2)
        .a("Location of neutral axis was not found within 1,000 iterations.")
        .nl()
        .a("Convergence for location of neutral axis is not possible.");
  });
}

// A depth with its residual, the axial force there less the thrust.
struct Trial {
  double x = 0;
  double r = 0;
};

bool Opposite_Signs(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The search for one step: the thrust, its tolerances and the best depth so far.
class Search {
 public:
  Search(int32_t j, double thrust, double depth_tolerance)
      : j_(j),
        thrust_(thrust),
        tolerance_(depth_tolerance),
        force_tolerance_(fn_Neutral_Axis_Force_Tolerance(thrust)) {}

  double Residual(double x) const { return fn_Axial_Force_Residual(x, thrust_); }
  double Force_Tolerance() const { return force_tolerance_; }
  // The depth with the smallest finite residual so far.
  const Trial& Best() const { return best_; }

  // Keeps (x, r) when its residual is the smallest so far.
  void Consider(double x, double r) {
    if (!std::isfinite(r) || (have_best_ && !(std::fabs(r) < std::fabs(best_.r)))) return;
    have_best_ = true;
    best_ = {x, r};
  }

  // Takes depth x as the answer: the slices get its state, the next step starts there.
  void Take(double x) const {
    SectionCurveWork& c = g_SectionCurves;
    Axial_Force_At(x);
    c.rd_NA_Start = x;
    c.rd_Sec_NA_Depth(c.i_Curvature_Step, j_) = x;
  }

  // Takes the best depth when it balances the thrust.
  bool Take_Best_If_Balanced() const {
    if (!have_best_ || !(std::fabs(best_.r) <= force_tolerance_)) return false;
    Take(best_.x);
    return true;
  }

  // Where the Newton step stalls: the best depth when it balances the thrust, else a
  // root near it. When no depth carries the thrust at this curvature, the curve ends
  // at the step before; at the first step, and for a force that jumps past the thrust,
  // the search fails with runtime error 16.
  void Finish_Stalled_Search() const {
    if (Take_Best_If_Balanced()) return;
    // The probes of the fallback lie far from the answer: only the answer's own state
    // may mark the curve yielded.
    SectionCurveWork& c = g_SectionCurves;
    const bool yielded = c.b_Steel_Yielded;
    Trial root;
    const Outcome outcome = have_best_ ? Find_Root_Near(best_, root) : Outcome::NoRoot;
    c.b_Steel_Yielded = yielded;
    if (outcome == Outcome::Found)
      Take(root.x);
    else if (outcome == Outcome::NoCrossing && c.i_Curvature_Step > 1)
      c.b_End_Of_Curve = true;
    else
      Stop_Without_Neutral_Axis();
  }

 private:
  // Found: a depth balances the thrust. NoCrossing: the force stays on one side of the
  // thrust at every depth probed. NoRoot: the force jumps past the thrust, or is not a
  // number at a depth probed.
  enum class Outcome { Found, NoCrossing, NoRoot };

  // A root near the depth `from`: probes at distances doubling from the depth tolerance
  // on both sides of it (first on the side where a rising force meets the thrust) until
  // one balances the thrust or has a residual of the opposite sign, whose bracket is then
  // halved.
  Outcome Find_Root_Near(const Trial& from, Trial& root) const {
    const double reach = kBracketReachInDepths * std::fmax(g_SectionWork.rd_Depth, tolerance_);
    const double first_side = from.r < 0 ? 1.0 : -1.0;
    double distance = tolerance_;
    for (int32_t n = 1; n <= kMaxDoublings && distance <= reach; ++n, distance *= 2.0) {
      for (const double side : {first_side, -first_side}) {
        const Trial probe{from.x + side * distance, Residual(from.x + side * distance)};
        if (!std::isfinite(probe.r)) return Outcome::NoRoot;
        if (std::fabs(probe.r) <= force_tolerance_) {
          root = probe;
          return Outcome::Found;
        }
        if (Opposite_Signs(from.r, probe.r)) return Bisect(from, probe, root) ? Outcome::Found : Outcome::NoRoot;
      }
    }
    return Outcome::NoCrossing;
  }

  // Halves the bracket [a, b] until it is within the depth tolerance with an end that
  // balances the thrust. A force that jumps past the thrust inside the bracket leaves
  // it without a root: the halving ends when its ends can no longer be told apart.
  bool Bisect(Trial a, Trial b, Trial& root) const {
    for (int32_t n = 1; n <= kMaxHalvings; ++n) {
      if (std::fabs(b.x - a.x) <= tolerance_) {
        const Trial& closer = std::fabs(a.r) <= std::fabs(b.r) ? a : b;
        if (std::fabs(closer.r) <= force_tolerance_) {
          root = closer;
          return true;
        }
      }
      const double mid = 0.5 * (a.x + b.x);
      if (mid == a.x || mid == b.x) return false;
      const Trial m{mid, Residual(mid)};
      if (!std::isfinite(m.r)) return false;
      if (m.r == 0) {
        root = m;
        return true;
      }
      if (Opposite_Signs(a.r, m.r))
        b = m;
      else
        a = m;
    }
    return false;
  }

  int32_t j_;
  double thrust_;
  double tolerance_;
  double force_tolerance_;
  bool have_best_ = false;
  Trial best_;
};

}  // namespace

double fn_Axial_Force_Residual(double depth, double thrust) { return Axial_Force_At(depth) - thrust; }

double fn_Neutral_Axis_Force_Tolerance(double thrust) {
  const SectionCapacities& cap = g_Capacities;
  const double scale =
      std::max({std::fabs(thrust), std::fabs(cap.rd_Nom_Axial_Capacity), std::fabs(cap.rd_Nom_Tensile_Capacity), 1.0});
  return 1e-6 * scale;
}

void Find_Neutral_Axis(int32_t j) {
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const double d = w.rd_Depth;
  const double thrust = w.rd_Section_Thrust_List(j);
  c.b_End_Of_Curve = false;
  // The material flags that the force at half the depth raises; the iteration evaluates
  // the force afresh at its first depth.
  Raise_Axial_Thrust_Flags(0.5 * d);

  const bool us = w.i_Section_Units == 1;
  const double h = us ? 1e-7 : 2.54e-9;
  const double tolerance = us ? 1e-6 : 2.54e-8;
  Search search(j, thrust, tolerance);
  if (std::fabs(c.rd_NA_Start) > d) c.rd_NA_Start = 0.5 * d;

  for (int32_t iteration = 1;; ++iteration) {
    const double x = c.rd_NA_Start;
    const double depths[3] = {x, x - h, x + h};
    double forces[3];
    Compute_Axial_Thrust_Forces(depths, forces);
    const double r = forces[0] - thrust;
    const double below = forces[1];
    const double above = forces[2];
    const double slope = (above - below) / (2.0 * h);
    search.Consider(x, r);
    // A flat force (every bar yielded, every slice crushed or cracked) gives the Newton
    // step nothing to go on unless the depth already balances the thrust.
    const bool flat = slope == 0.0 && !(std::fabs(r) <= search.Force_Tolerance());
    if (!std::isfinite(r) || !std::isfinite(slope) || flat) return search.Finish_Stalled_Search();
    const double dx = slope == 0.0 ? 1e-8 : -r / slope;
    if (!std::isfinite(dx) || !std::isfinite(x + dx)) return search.Finish_Stalled_Search();
    c.rd_NA_Start = x + dx;
    if (iteration == kMaxIterations) return search.Finish_Stalled_Search();
    if (std::fabs(dx) > tolerance) continue;
    const Trial& best = search.Best();
    if (std::fabs(r) > std::fabs(best.r)) {
      // The step has settled on a worse residual than an earlier depth.
      if (search.Take_Best_If_Balanced()) return;
      c.rd_NA_Start = best.x;
      continue;
    }
    // A small step whose residual is still too large (a force that jumps) goes on.
    if (std::fabs(r) > search.Force_Tolerance()) continue;
    c.rd_Sec_NA_Depth(c.i_Curvature_Step, j) = x + dx;
    return;
  }
}

}  // namespace tarno
