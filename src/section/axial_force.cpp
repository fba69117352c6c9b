#include "section/axial_force.h"

#include <cstdint>

#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_capacities.h"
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

// The concrete and bar forces in one pass over the slices: the two sums run side by side,
// each in slice order as Sum_Forces adds.
void Compute_Concrete_And_Rebar_Forces() {
  SectionSlices& s = g_Slices;
  double concrete = 0;
  double rebar = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const double fc = s.rd_Concrete_Slice_Stress(k) * s.rd_Concrete_Slice_Area(k);
    const double fb = s.rd_Rebar_Slice_Stress(k) * s.rd_Rebar_Slice_Area(k);
    s.rd_Concrete_Slice_Force(k) = fc;
    s.rd_Rebar_Slice_Force(k) = fb;
    concrete += fc;
    rebar += fb;
  }
  g_SectionCurves.rd_Concrete_Force = concrete;
  g_SectionCurves.rd_Rebar_Force = rebar;
}

// Two doubles side by side: each operation on them is one instruction on both halves,
// each half rounded as the same operation on one double alone.
using ForcePair = double __attribute__((vector_size(16)));

// A section of main concrete and bars under their slice laws at Trials depths in one pass
// over the slices: for each depth, each slice's strain, the two stresses, the two forces
// and their sums in slice order, as Compute_Slice_Strains, the two column laws and
// Compute_Concrete_And_Rebar_Forces give them one after another, and its total as
// Compute_Axial_Thrust_Force adds it. The sums of the depths run side by side, so the
// work of one depth overlaps the sums of the others. The slices, forces and flags end as
// the calls for the depths one after another leave them: the columns, forces, cracked
// flag and tension-face strain of the last depth, the yielded flag raised by any.
template <int32_t Trials>
void Concrete_And_Bars_In_One_Pass(const SectionSliceLaws& laws, double curvature, const double (&depths)[Trials],
                                   double (&totals)[Trials]) {
  SectionSlices& s = g_Slices;
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  constexpr int32_t last = Trials - 1;
  const bool thrust_cracked = c.b_Thrust_Cracked_Section;
  // The depths and laws as values of their own, which the stores into the slice columns
  // cannot change: they stay in registers through the loop.
  double depth[Trials];
  for (int32_t t = 0; t < Trials; ++t) depth[t] = depths[t];
  const ConcreteSliceLaw concrete = laws.concrete;
  const SteelSliceLaw bars = laws.bars;
  // The tension-face strain of each depth, as Tension_Face_Strain gives it.
  double eT[Trials];
  bool cracked[Trials];
  // Each depth's concrete and bar forces summed side by side in the two halves of one
  // register: half the additions, and sums that stay in registers through the loop.
  ForcePair forces[Trials];
  for (int32_t t = 0; t < Trials; ++t) {
    eT[t] = (depth[t] - w.rd_Depth) * curvature + w.rd_Concrete_Prestrain;
    cracked[t] = eT[t] < g_Concrete.rd_Concrete_Cracking_Strain;
    forces[t] = ForcePair{0.0, 0.0};
  }
  bool clipped = false;
  for (int32_t k = 1; k <= n; ++k) {
    const double mid = s.rd_Slice_Mid_Depth(k);
    const ForcePair areas{s.rd_Concrete_Slice_Area(k), s.rd_Rebar_Slice_Area(k)};
    for (int32_t t = 0; t < Trials; ++t) {
      const double e = (depth[t] - mid) * curvature;
      double sc = 0;
      if (e > 0) {
        sc = concrete.Compressed(e);
      } else if (!cracked[t]) {
        const double tension = concrete.Tension(e);
        if (concrete.Cracks(tension, thrust_cracked))
          cracked[t] = true;
        else
          sc = tension;
      }
      const double sb = bars.Stress(e);
      clipped = clipped | bars.Clips(e);
      const ForcePair slice = ForcePair{sc, sb} * areas;
      forces[t] += slice;
      if (t == last) {
        s.rd_Slice_Strain(k) = e;
        s.rd_Concrete_Slice_Stress(k) = sc;
        s.rd_Rebar_Slice_Stress(k) = sb;
        s.rd_Concrete_Slice_Force(k) = slice[0];
        s.rd_Rebar_Slice_Force(k) = slice[1];
      }
    }
  }
  // The total adds the zero forces of the absent materials as the general sum adds them,
  // so that a negative zero sum comes out as the same positive zero.
  for (int32_t t = 0; t < Trials; ++t) totals[t] = forces[t][0] + forces[t][1] + 0.0 + 0.0 + 0.0;
  c.rd_NA_Trial = depth[last];
  c.rd_Sec_Tension_Face_Strain(c.i_Curvature_Step, c.i_Thrust_Index) = eT[last];
  c.b_Concrete_Cracked = cracked[last];
  if (laws.bars_raise_flag && clipped) c.b_Steel_Yielded = true;
  c.rd_Concrete_Force = forces[last][0];
  c.rd_Rebar_Force = forces[last][1];
  c.rd_Casing_Force = c.rd_Core_Force = c.rd_Core_Concrete_Force = 0;
  c.rd_Total_Axial_Force = totals[last];
}

// The steel law of the casing, or of the wall of a steel pipe.
SteelSliceLaw Casing_Law() { return {g_SectionWork.rd_Work_Casing_E, g_SectionWork.rd_Work_Casing_Fy}; }

// A steel pipe (the casing alone) at Trials depths in one pass over the slices: for each
// depth, each slice's strain, its stress and, with a wall, its force without a branch, the
// sum of the forces in slice order and the test for yield, as Compute_Slice_Strains, the
// casing law and Compute_Casing_Force give them, and its total as
// Compute_Axial_Thrust_Force adds it. The sums of the depths run side by side. The slices,
// forces and flags end as the calls for the depths one after another leave them: the
// columns and forces of the last depth, the yielded flag raised by any.
template <int32_t Trials>
void Casing_In_One_Pass(double curvature, const double (&depths)[Trials], double (&totals)[Trials]) {
  SectionSlices& s = g_Slices;
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const SteelSliceLaw casing = Casing_Law();
  const bool wall = w.rd_Work_Casing_Wall > 0;
  constexpr int32_t last = Trials - 1;
  double force[Trials] = {};
  bool clipped = false;
  for (int32_t k = 1; k <= n; ++k) {
    const double mid = s.rd_Slice_Mid_Depth(k);
    const double area = s.rd_Casing_Slice_Area(k);
    for (int32_t t = 0; t < Trials; ++t) {
      const double e = (depths[t] - mid) * curvature;
      const double stress = casing.Stress(e);
      const double f = wall ? stress * area : 0.0;
      force[t] += f;
      clipped = clipped | casing.Clips(e);
      if (t == last) {
        s.rd_Slice_Strain(k) = e;
        s.rd_Casing_Slice_Stress(k) = stress;
        s.rd_Casing_Slice_Force(k) = f;
      }
    }
  }
  // The zero forces of the other materials added as the general sum adds them.
  for (int32_t t = 0; t < Trials; ++t) totals[t] = 0.0 + 0.0 + (wall ? force[t] : 0.0) + 0.0 + 0.0;
  c.rd_NA_Trial = depths[last];
  c.rd_Concrete_Force = c.rd_Rebar_Force = c.rd_Core_Force = c.rd_Core_Concrete_Force = 0;
  c.rd_Casing_Force = wall ? force[last] : 0.0;
  if (clipped) c.b_Steel_Yielded = true;
  c.rd_Total_Axial_Force = totals[last];
}

double Step_Curvature() {
  const SectionCurveWork& c = g_SectionCurves;
  return c.rd_Sec_Curvature(c.i_Curvature_Step, c.i_Thrust_Index);
}

// How the section under analysis is integrated: main concrete and bars alone, both under
// their slice laws, and a steel pipe (its casing alone) in one pass over the slices, every
// other section by the column laws of its materials.
struct SectionPass {
  enum class Kind { ConcreteAndBars, Casing, Columns };
  Kind kind = Kind::Columns;
  ShapeMaterials materials;
  SectionSliceLaws laws;  // of the concrete and bars
};

SectionPass Pass_Of_Section() {
  SectionPass pass;
  const ShapeMaterials& m = pass.materials = fn_Shape_Materials(g_SectionWork.i_Section_Shape);
  if (m.concrete && m.bars && !m.casing && !m.core && !m.inner) {
    pass.laws = Section_Slice_Laws();
    if (pass.laws.concrete_by_slice && pass.laws.bars_by_slice) pass.kind = SectionPass::Kind::ConcreteAndBars;
  } else if (m.casing && !m.concrete && !m.bars && !m.core && !m.inner) {
    pass.kind = SectionPass::Kind::Casing;
  }
  return pass;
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

ShapeMaterials fn_Shape_Materials(int32_t shape) {
  ShapeMaterials m;
  switch (shape) {
    case kShapeSquare:
    case kShapeRound:
    case kShapeNoncircular:
    case kShapeComposite:
      m.concrete = m.bars = true;
      break;
    case kShapeSquareWithCore:
      m.concrete = m.bars = m.core = true;
      break;
    case kShapeRoundWithPipe:
      m.concrete = m.bars = m.core = m.inner = true;
      break;
    case kShapeCased:
      m.concrete = m.bars = m.casing = true;
      break;
    case kShapeCasedWithCore:
      m.concrete = m.bars = m.casing = m.core = m.inner = true;
      break;
    case kShapeSteelPipe:
      m.casing = true;
      break;
    default:
      break;  // no section to integrate
  }
  return m;
}

namespace {

// Every material of the section by its column laws at one depth: the general path.
void Axial_Thrust_Force_By_Columns(const ShapeMaterials& m, double curvature, double depth) {
  SectionCurveWork& c = g_SectionCurves;
  c.rd_NA_Trial = depth;
  c.rd_Concrete_Force = c.rd_Rebar_Force = c.rd_Casing_Force = c.rd_Core_Force = c.rd_Core_Concrete_Force = 0;
  Compute_Slice_Strains(curvature, depth);
  // The laws run in this order: the main concrete law sets the cracked flag afresh, the
  // laws after it only raise flags. The forces follow from the stresses alone.
  if (m.concrete) Compute_Concrete_Stress();
  if (m.casing) Compute_Casing_Stress();
  if (m.bars) Compute_Rebar_Stress();
  if (m.core) Compute_Core_Stress();
  if (m.inner) Compute_Concrete_Stress_Inside_Core();
  if (m.concrete && m.bars) {
    Compute_Concrete_And_Rebar_Forces();
  } else {
    if (m.concrete) Compute_Concrete_Force();
    if (m.bars) Compute_Rebar_Force();
  }
  if (m.casing) Compute_Casing_Force();
  if (m.core) Compute_Core_Force();
  if (m.inner) Compute_Concrete_Force_Inside_Core();
  c.rd_Total_Axial_Force = c.rd_Concrete_Force + c.rd_Rebar_Force + c.rd_Casing_Force + c.rd_Core_Force +
                           c.rd_Core_Concrete_Force;
}

// The axial force at each of the depths in turn, the slices and flags left as the last
// depth leaves them: the sections of one pass over the slices take all depths in it, the
// others one depth after another.
template <int32_t Trials>
void Axial_Thrust_Forces(const double (&depths)[Trials], double (&totals)[Trials]) {
  const double curvature = Step_Curvature();
  const SectionPass pass = Pass_Of_Section();
  switch (pass.kind) {
    case SectionPass::Kind::ConcreteAndBars:
      Concrete_And_Bars_In_One_Pass(pass.laws, curvature, depths, totals);
      return;
    case SectionPass::Kind::Casing:
      Casing_In_One_Pass(curvature, depths, totals);
      return;
    case SectionPass::Kind::Columns:
      for (int32_t t = 0; t < Trials; ++t) {
        Axial_Thrust_Force_By_Columns(pass.materials, curvature, depths[t]);
        totals[t] = g_SectionCurves.rd_Total_Axial_Force;
      }
      return;
  }
}

// Whether law clips the strain of any slice at depth, the curvature that of the step.
bool Clips_Any_Slice(const SteelSliceLaw& law, double curvature, double depth) {
  const SectionSlices& s = g_Slices;
  bool clipped = false;
  for (int32_t k = 1; k <= n; ++k) clipped = clipped | law.Clips((depth - s.rd_Slice_Mid_Depth(k)) * curvature);
  return clipped;
}

}  // namespace

void Raise_Axial_Thrust_Flags(double depth) {
  // The one pass of a section raises no flag but the yielded flag: the cracked flag and
  // everything else it leaves is set afresh by the next evaluation.
  const SectionPass pass = Pass_Of_Section();
  switch (pass.kind) {
    case SectionPass::Kind::ConcreteAndBars:
      if (pass.laws.bars_raise_flag && Clips_Any_Slice(pass.laws.bars, Step_Curvature(), depth))
        g_SectionCurves.b_Steel_Yielded = true;
      return;
    case SectionPass::Kind::Casing:
      if (Clips_Any_Slice(Casing_Law(), Step_Curvature(), depth)) g_SectionCurves.b_Steel_Yielded = true;
      return;
    case SectionPass::Kind::Columns:
      Compute_Axial_Thrust_Force(depth);
      return;
  }
}

void Compute_Axial_Thrust_Forces(const double (&depths)[3], double (&totals)[3]) { Axial_Thrust_Forces(depths, totals); }

void Compute_Axial_Thrust_Force(double depth) {
  const double depths[1] = {depth};
  double totals[1];
  Axial_Thrust_Forces(depths, totals);
}

}  // namespace tarno
