#include "section/material_laws.h"

#include <cmath>
#include <cstdint>

#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;
constexpr double kCrushingStrain = ConcreteSliceLaw::kCrushingStrain;
constexpr double kCrushedStress = ConcreteSliceLaw::kCrushedStress;

double Parabola(double r) { return ConcreteSliceLaw::Parabola(r); }

// e / e0, with a strain at peak stress that is not positive giving 0 (no concrete).
double Strain_Ratio(double e, double eps0) { return eps0 > 0 ? e / eps0 : 0.0; }

// Elastic-perfectly-plastic steel over slices first..last. A clip raises the yielded
// flag when raise_flag is set.
void Clip_Steel_Stresses(SliceColumn& stress, double modulus, double fy, bool raise_flag, int32_t first = 1,
                         int32_t last = n) {
  const SliceColumn& strain = g_Slices.rd_Slice_Strain;
  const SteelSliceLaw law{modulus, fy};
  // The stresses as two selects, a loop without a branch; then, unless the flag is up
  // already, the first clipped slice raises it.
  for (int32_t k = first; k <= last; ++k) stress(k) = law.Stress(strain(k));
  bool& yielded = g_SectionCurves.b_Steel_Yielded;
  if (!raise_flag || yielded) return;
  for (int32_t k = first; k <= last; ++k) {
    if (law.Clips(strain(k))) {
      yielded = true;
      return;
    }
  }
}

struct StrandPowerLaw {
  double es, limit, fpu, a, b;
};

// Strand: elastic within (-L, L], beyond it |s| = fpu - a / (|e| - b) with the sign of e.
double Strand_Stress(const StrandPowerLaw& law, double e) {
  if (e > -law.limit && e <= law.limit) return law.es * e;
  const double s = law.fpu - law.a / (std::fabs(e) - law.b);
  return e < 0 ? -s : s;
}

// Bars of high-strength steel: 29000 e within (-L, L], +-fpu beyond, L = fpu / 29000.
double Bar_Stress(double fpu, double limit, double e) {
  if (e > limit) return fpu;
  if (e <= -limit) return -fpu;
  return 29000.0 * e;
}

}  // namespace

double Tension_Face_Strain() {
  const SectionCurveWork& c = g_SectionCurves;
  const double phi = c.rd_Sec_Curvature(c.i_Curvature_Step, c.i_Thrust_Index);
  return (c.rd_NA_Trial - g_SectionWork.rd_Depth) * phi + g_SectionWork.rd_Concrete_Prestrain;
}

SectionSliceLaws Section_Slice_Laws() {
  const SectionWorkingSet& w = g_SectionWork;
  SectionSliceLaws laws;
  laws.concrete = {w.rd_Work_Concrete_fc, g_Concrete.rd_Eps0, g_Concrete.rd_Concrete_Rupture_Modulus};
  laws.bars = {w.rd_Work_Steel_E, w.rd_Work_Steel_Strength};
  laws.concrete_by_slice = w.i_Concrete_Model == kConcreteModelUnconfined;
  laws.bars_by_slice = w.i_Steel_Model == kSteelModelRebar;
  laws.bars_raise_flag = w.i_Work_Number_of_Bars > 0;
  return laws;
}

void Compute_Concrete_Stress() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  SectionCurveWork& c = g_SectionCurves;
  if (w.i_Concrete_Model != kConcreteModelUnconfined) {
    s.rd_Concrete_Slice_Stress.fill(0.0);
    return;
  }
  const ConcreteSliceLaw law = Section_Slice_Laws().concrete;
  const double eT = Tension_Face_Strain();
  c.rd_Sec_Tension_Face_Strain(c.i_Curvature_Step, c.i_Thrust_Index) = eT;
  // Concrete in tension carries its stress until the first slice, from the compression
  // edge, whose stress passes the rupture modulus; that slice and those after it crack.
  // Once cracked, a slice's stress depends on its own strain alone, so that the rest of
  // the slices are one loop without a carried flag.
  SliceColumn& stress = s.rd_Concrete_Slice_Stress;
  bool cracked = eT < g_Concrete.rd_Concrete_Cracking_Strain;
  int32_t k = 1;
  for (; k <= n && !cracked; ++k) {
    const double e = s.rd_Slice_Strain(k);
    if (e > 0) {
      stress(k) = law.Compressed(e);
      continue;
    }
    const double t = law.Tension(e);
    if (law.Cracks(t, c.b_Thrust_Cracked_Section)) {
      cracked = true;
      stress(k) = 0;
    } else {
      stress(k) = t;
    }
  }
  for (; k <= n; ++k) {
    const double e = s.rd_Slice_Strain(k);
    stress(k) = e > 0 ? law.Compressed(e) : 0.0;
  }
  c.b_Concrete_Cracked = cracked;
}

void Compute_Concrete_Stress_Inside_Core() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  SectionCurveWork& c = g_SectionCurves;
  if (w.i_Core_Concrete_Model != 2) return;
  const double fc = w.rd_Work_Concrete_fc;
  const double eps0 = g_Concrete.rd_Eps0;
  const double fr = g_Concrete.rd_Concrete_Rupture_Modulus;
  if (Tension_Face_Strain() < g_Concrete.rd_Concrete_Cracking_Strain) c.b_Concrete_Cracked = true;
  for (int32_t k = 1; k <= n; ++k) {
    const double e = s.rd_Slice_Strain(k);
    double stress = 0;
    if (e <= 0) {
      if (!c.b_Concrete_Cracked) {
        const double t = -fc * Parabola(std::fabs(Strain_Ratio(e, eps0)));
        if (t < fr)
          c.b_Concrete_Cracked = true;
        else
          stress = t;
      }
    } else if (e <= kCrushingStrain) {
      // The parabola falls below zero beyond twice the strain at peak stress (f'c below
      // about 4 ksi); compressed concrete carries no tension, so it stops at zero.
      const double p = fc * Parabola(Strain_Ratio(e, eps0));
      stress = p > 0 ? p : 0.0;
    } else {
      stress = kCrushedStress;
    }
    s.rd_Inner_Concrete_Slice_Stress(k) = stress;
  }
}

void Compute_Rebar_Stress() {
  static constexpr StrandPowerLaw kStrand250{28500.0, 0.0076, 250.0, 0.04, 0.0064};
  static constexpr StrandPowerLaw kStrand270{28500.0, 0.0086, 270.0, 0.04, 0.007};
  static constexpr StrandPowerLaw kStrand300{28500.0, 0.0088846, 300.0, 0.0835, 0.0071};
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  SliceColumn& stress = s.rd_Rebar_Slice_Stress;
  const int32_t model = w.i_Steel_Model;
  if (model == kSteelModelRebar) {
    // Every slice gets its stress.
    Clip_Steel_Stresses(stress, w.rd_Work_Steel_E, w.rd_Work_Steel_Strength, w.i_Work_Number_of_Bars > 0);
    return;
  }
  stress.fill(0.0);
  if (model < 4 || model > 9) return;
  const double to_run_unit = w.i_Section_Units == 2 ? kKpaPerKsi : 1.0;
  const double prestrain = w.rd_Steel_Prestrain;
  if (model <= 6) {
    const StrandPowerLaw& law = model == 4 ? kStrand250 : model == 5 ? kStrand270 : kStrand300;
    for (int32_t k = 1; k <= n; ++k) stress(k) = Strand_Stress(law, s.rd_Slice_Strain(k) + prestrain) * to_run_unit;
    return;
  }
  // Deformed bars take the strength of their size from the strand table, the strength
  // of the section's working set that the report prints and the tensile capacity uses.
  const double fpu = model == 7 ? 145.0 : model == 8 ? 160.0 : w.rd_Work_Steel_Strength / to_run_unit;
  const double limit = model == 7 ? 0.005 : model == 8 ? 0.005517241379310344 : fpu / 29000.0;
  for (int32_t k = 1; k <= n; ++k) stress(k) = Bar_Stress(fpu, limit, s.rd_Slice_Strain(k) + prestrain) * to_run_unit;
}

void Compute_Core_Stress() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  const int32_t first = s.i_Core_First_Slice > 1 ? s.i_Core_First_Slice : 1;
  const int32_t last = s.i_Core_Last_Slice < n ? s.i_Core_Last_Slice : n;
  if (w.rd_Work_Core_Wall > 0)
    Clip_Steel_Stresses(s.rd_Core_Slice_Stress, w.rd_Work_Core_E, w.rd_Work_Core_Fy, true, first, last);
  else
    s.rd_Core_Slice_Stress.fill(first, last, 0.0);
}

void Compute_Casing_Stress() {
  const SectionWorkingSet& w = g_SectionWork;
  Clip_Steel_Stresses(g_Slices.rd_Casing_Slice_Stress, w.rd_Work_Casing_E, w.rd_Work_Casing_Fy, true);
}

}  // namespace tarno
