#include "section/axial_force.h"

#include <cstdint>

#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/material_laws.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;

// Stress times area into force over slices first..last; the sum of those forces.
double Sum_Forces(const SliceColumn& stress, const SliceColumn& area, SliceColumn& force, int32_t first,
                  int32_t last) {
  double total = 0;
  for (int32_t k = first; k <= last; ++k) {
    const double f = stress(k) * area(k);
    force(k) = f;
    total += f;
  }
  return total;
}

double Sum_Forces(const SliceColumn& stress, const SliceColumn& area, SliceColumn& force) {
  return Sum_Forces(stress, area, force, 1, n);
}

}  // namespace

void Compute_Slice_Strains(double curvature, double depth) {
  SectionSlices& s = g_Slices;
  for (int32_t k = 1; k <= n; ++k) s.rd_Slice_Strain(k) = (depth - s.rd_Slice_Mid_Depth(k)) * curvature;
}

void Compute_Concrete_Force() {
  SectionSlices& s = g_Slices;
  g_SectionCurves.rd_Concrete_Force =
      Sum_Forces(s.rd_Concrete_Slice_Stress, s.rd_Concrete_Slice_Area, s.rd_Concrete_Slice_Force);
}

void Compute_Rebar_Force() {
  SectionSlices& s = g_Slices;
  g_SectionCurves.rd_Rebar_Force = Sum_Forces(s.rd_Rebar_Slice_Stress, s.rd_Rebar_Slice_Area, s.rd_Rebar_Slice_Force);
}

void Compute_Casing_Force() {
  SectionSlices& s = g_Slices;
  if (g_SectionWork.rd_Work_Casing_Wall > 0) {
    g_SectionCurves.rd_Casing_Force =
        Sum_Forces(s.rd_Casing_Slice_Stress, s.rd_Casing_Slice_Area, s.rd_Casing_Slice_Force);
    return;
  }
  g_SectionCurves.rd_Casing_Force = 0;
  s.rd_Casing_Slice_Force.fill(0.0);
}

void Compute_Core_Force() {
  SectionSlices& s = g_Slices;
  if (g_SectionWork.rd_Station_Inner_Diameter(1) > 0) {
    const int32_t first = s.i_Core_First_Slice > 1 ? s.i_Core_First_Slice : 1;
    const int32_t last = s.i_Core_Last_Slice < n ? s.i_Core_Last_Slice : n;
    g_SectionCurves.rd_Core_Force = Sum_Forces(s.rd_Core_Slice_Stress, s.rd_Core_Slice_Area, s.rd_Core_Slice_Force,
                                               first, last);
    return;
  }
  // Without a core no force of an earlier section may reach the section moment.
  g_SectionCurves.rd_Core_Force = 0;
  s.rd_Core_Slice_Force.fill(0.0);
}

void Compute_Concrete_Force_Inside_Core() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  if (w.i_Core_Concrete_Model != 1 && w.b_Work_Core_Filled) {
    g_SectionCurves.rd_Core_Concrete_Force =
        Sum_Forces(s.rd_Inner_Concrete_Slice_Stress, s.rd_Inner_Concrete_Slice_Area, s.rd_Inner_Concrete_Slice_Force);
    return;
  }
  g_SectionCurves.rd_Core_Concrete_Force = 0;
}

void Compute_Axial_Thrust_Force(double depth) {
  SectionCurveWork& c = g_SectionCurves;
  c.rd_NA_Trial = depth;
  c.rd_Concrete_Force = c.rd_Rebar_Force = c.rd_Casing_Force = c.rd_Core_Force = c.rd_Core_Concrete_Force = 0;
  Compute_Slice_Strains(c.rd_Sec_Curvature(c.i_Curvature_Step, c.i_Thrust_Index), depth);
  // The main concrete law comes first: it sets the cracked flag afresh, the laws after it
  // only raise flags.
  switch (g_SectionWork.i_Section_Shape) {
    case kShapeSquare:
    case kShapeRound:
    case kShapeNoncircular:
    case kShapeComposite:
      Compute_Concrete_Stress();
      Compute_Rebar_Stress();
      Compute_Concrete_Force();
      Compute_Rebar_Force();
      c.rd_Total_Axial_Force = c.rd_Concrete_Force + c.rd_Rebar_Force;
      break;
    case kShapeSquareWithCore:
      Compute_Concrete_Stress();
      Compute_Rebar_Stress();
      Compute_Core_Stress();
      Compute_Concrete_Force();
      Compute_Rebar_Force();
      Compute_Core_Force();
      c.rd_Total_Axial_Force = c.rd_Concrete_Force + c.rd_Rebar_Force + c.rd_Core_Force;
      break;
    case kShapeRoundWithPipe:
      Compute_Concrete_Stress();
      Compute_Concrete_Force();
      Compute_Rebar_Stress();
      Compute_Rebar_Force();
      Compute_Core_Stress();
      Compute_Core_Force();
      Compute_Concrete_Stress_Inside_Core();
      Compute_Concrete_Force_Inside_Core();
      c.rd_Total_Axial_Force = c.rd_Concrete_Force + c.rd_Rebar_Force + c.rd_Core_Force + c.rd_Core_Concrete_Force;
      break;
    case kShapeCased:
      Compute_Concrete_Stress();
      Compute_Concrete_Force();
      Compute_Casing_Stress();
      Compute_Casing_Force();
      Compute_Rebar_Stress();
      Compute_Rebar_Force();
      c.rd_Total_Axial_Force = c.rd_Concrete_Force + c.rd_Casing_Force + c.rd_Rebar_Force;
      break;
    case kShapeCasedWithCore:
      Compute_Concrete_Stress();
      Compute_Concrete_Force();
      Compute_Casing_Stress();
      Compute_Casing_Force();
      Compute_Rebar_Stress();
      Compute_Rebar_Force();
      Compute_Core_Stress();
      Compute_Core_Force();
      Compute_Concrete_Stress_Inside_Core();
      Compute_Concrete_Force_Inside_Core();
      c.rd_Total_Axial_Force =
          c.rd_Rebar_Force + c.rd_Core_Force + c.rd_Core_Concrete_Force + c.rd_Concrete_Force + c.rd_Casing_Force;
      break;
    case kShapeSteelPipe:
      Compute_Casing_Stress();
      Compute_Casing_Force();
      c.rd_Total_Axial_Force = c.rd_Casing_Force;
      break;
    default:
      c.rd_Total_Axial_Force = 0;  // no section to integrate
      break;
  }
}

}  // namespace tarno
