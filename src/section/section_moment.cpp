/*
 * Sums the moments about mid-depth of the slice stresses and forces of each material at one
 * curvature step, and records the section moment, secant stiffness and edge strains in the curve
 * tables. Compute_Section_Moment zeroes every material moment, asks the shape which materials it
 * has, and runs the matching routines, each of which writes into the shared curve work. It reads
 * slice stresses, areas and forces already in the slice tables, and the curvature and neutral-axis
 * depth already stored for step i, so those must be filled before it runs.
 */
#include "section/section_moment.h"

#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/axial_force.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;

// Lever arm of slice k about the mid-depth: positive above it, towards the compression edge.
double Lever_Arm(int32_t k) { return 0.5 * g_SectionWork.rd_Depth - g_Slices.rd_Slice_Mid_Depth(k); }

// The moment is the sum of slice force times lever arm, so a positive force above mid-depth adds a
// positive moment.
double Force_Moment(const SliceColumn& force, int32_t first, int32_t last) {
  double m = 0;
  for (int32_t k = first; k <= last; ++k) m += force(k) * Lever_Arm(k);
  return m;
}

// The concrete tables hold stresses, so each one is multiplied by its slice area to get a force.
double Stress_Moment(const SliceColumn& stress, const SliceColumn& area) {
  double m = 0;
  for (int32_t k = 1; k <= n; ++k) m += stress(k) * area(k) * Lever_Arm(k);
  return m;
}

}  // namespace

void Compute_Concrete_Moment() {
  g_SectionCurves.rd_Concrete_Moment = Stress_Moment(g_Slices.rd_Concrete_Slice_Stress, g_Slices.rd_Concrete_Slice_Area);
}

void Compute_Concrete_Moment_Inside_Core() {
  g_SectionCurves.rd_Core_Concrete_Moment =
      Stress_Moment(g_Slices.rd_Inner_Concrete_Slice_Stress, g_Slices.rd_Inner_Concrete_Slice_Area);
}

void Compute_Rebar_Moment() { g_SectionCurves.rd_Rebar_Moment = Force_Moment(g_Slices.rd_Rebar_Slice_Force, 1, n); }

void Compute_Core_Moment() {
  const SectionSlices& s = g_Slices;
  // The core slice range is clamped to 1..n.
  const int32_t first = s.i_Core_First_Slice > 1 ? s.i_Core_First_Slice : 1;
  const int32_t last = s.i_Core_Last_Slice < n ? s.i_Core_Last_Slice : n;
  g_SectionCurves.rd_Core_Moment = Force_Moment(s.rd_Core_Slice_Force, first, last);
}

void Compute_Casing_Moment() { g_SectionCurves.rd_Casing_Moment = Force_Moment(g_Slices.rd_Casing_Slice_Force, 1, n); }

void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Section_Moment(int32_t j) {
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const int32_t shape = w.i_Section_Shape;
  c.rd_Concrete_Moment = c.rd_Core_Concrete_Moment = c.rd_Rebar_Moment = c.rd_Core_Moment = c.rd_Casing_Moment = 0;
  const ShapeMaterials m = fn_Shape_Materials(shape);
  if (m.concrete) Compute_Concrete_Moment();
  if (m.bars) Compute_Rebar_Moment();
  if (m.casing) {
    if (shape == kShapeSteelPipe)
      Compute_Steel_Pipe_Moment();
    else
      Compute_Casing_Moment();
  }
  if (m.core) Compute_Core_Moment();
  if (m.inner) Compute_Concrete_Moment_Inside_Core();
  const double total = c.rd_Concrete_Moment + c.rd_Rebar_Moment + c.rd_Casing_Moment + c.rd_Core_Moment +
                       c.rd_Core_Concrete_Moment;

  const int32_t i = c.i_Curvature_Step;
  double& moment = c.rd_Sec_Moment(i, j);
  moment = total;
  // Except for steel pipes, the moment at a step is never lower than the one at the step before.
  if (shape != kShapeSteelPipe && i > 1 && c.rd_Sec_Moment(i - 1, j) > total) moment = c.rd_Sec_Moment(i - 1, j);
  const double phi = c.rd_Sec_Curvature(i, j);
  const double na = c.rd_Sec_NA_Depth(i, j);
  c.rd_Sec_EI(i, j) = moment / phi;
  c.rd_Sec_Comp_Strain(i, j) = phi * na + (shape == kShapeSteelPipe ? 0.0 : w.rd_Concrete_Prestrain);
  // With phi = 0.0001, na = 10 and depth = 24, the tension-face strain is -0.0014 and the
  // compression strain is 0.001 plus the prestrain.
  c.rd_Sec_Tension_Face_Strain(i, j) = phi * (na - w.rd_Depth);
}

}  // namespace tarno
