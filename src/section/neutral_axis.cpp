#include "section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "engine/errors.h"
#include "engine/run_files.h"
#include "engine/text_file.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_working_set.h"
#include "section/axial_force.h"

namespace tarno {
namespace {

constexpr int32_t kMaxIterations = 1000;

double Axial_Force_At(double depth) {
  Compute_Axial_Thrust_Force(depth);
  return g_SectionCurves.rd_Total_Axial_Force;
}

void Stop_Without_Neutral_Axis() {
  Write(report())
      .a("**** Runtime Error No. 16 ****")
      .nl(2)
      .a("Location of neutral axis was not found within 1,000 iterations.")
      .nl()
      .a("Convergence for location of neutral axis is not possible.");
  Stop_On_Error(Runtime_Error_Code(16), 216);
}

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
  // Evaluated for the material flags it raises; the iteration does not use the value.
  Axial_Force_At(0.5 * d);

  const bool us = w.i_Section_Units == 1;
  const double h = us ? 1e-7 : 2.54e-9;
  const double tolerance = us ? 1e-6 : 2.54e-8;
  const double force_tolerance = fn_Neutral_Axis_Force_Tolerance(thrust);
  if (std::fabs(c.rd_NA_Start) > d) c.rd_NA_Start = 0.5 * d;

  bool have_best = false;
  double best_x = 0;
  double best_r = 0;
  // The depth with the smallest residual so far, with its slice state, when it balances
  // the thrust.
  const auto accept_best = [&]() {
    if (!have_best || !(std::fabs(best_r) <= force_tolerance)) return false;
    Axial_Force_At(best_x);
    c.rd_NA_Start = best_x;
    c.rd_Sec_NA_Depth(c.i_Curvature_Step, j) = best_x;
    return true;
  };
  const auto give_up = [&]() {
    if (!accept_best()) Stop_Without_Neutral_Axis();
  };

  for (int32_t iteration = 1;; ++iteration) {
    const double x = c.rd_NA_Start;
    const double r = Axial_Force_At(x) - thrust;
    const double below = Axial_Force_At(x - h);
    const double above = Axial_Force_At(x + h);
    const double slope = (above - below) / (2.0 * h);
    if (std::isfinite(r) && (!have_best || std::fabs(r) < std::fabs(best_r))) {
      have_best = true;
      best_x = x;
      best_r = r;
    }
    if (!std::isfinite(r) || !std::isfinite(slope)) return give_up();
    const double dx = slope == 0.0 ? 1e-8 : -r / slope;
    if (!std::isfinite(dx) || !std::isfinite(x + dx)) return give_up();
    c.rd_NA_Start = x + dx;
    if (iteration == kMaxIterations) return give_up();
    if (std::fabs(dx) > tolerance) continue;
    if (std::fabs(r) > std::fabs(best_r)) {
      // The step has settled on a worse residual than an earlier depth.
      if (accept_best()) return;
      c.rd_NA_Start = best_x;
      continue;
    }
    // A small step whose residual is still too large (a flat or jumping force) goes on.
    if (std::fabs(r) > force_tolerance) continue;
    c.rd_Sec_NA_Depth(c.i_Curvature_Step, j) = x + dx;
    return;
  }
}

}  // namespace tarno
