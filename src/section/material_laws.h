// Stress-strain laws of the section's materials. Each law turns the slice strains of the
// trial neutral axis into one stress column of the slices (compression positive; ksi in
// US customary runs, kPa in SI runs) and raises the cracked and yielded flags of the
// curvature step. They keep no state and allocate nothing: the neutral-axis search
// evaluates them many times per step.
#pragma once

#include <cmath>

namespace tarno {

// The slice laws of the main concrete and of bars, one slice at a time: the column laws
// below and the section force's single pass over the slices (section/axial_force.h) both
// evaluate them.
struct ConcreteSliceLaw {
  static constexpr double kCrushingStrain = 0.0038;
  static constexpr double kCrushedStress = 0.001;  // what crushed concrete keeps, in the run's stress unit

  double fc = 0;
  double eps0 = 0;  // strain at peak stress; not positive: no concrete
  double fr = 0;    // rupture modulus

  static double Parabola(double r) { return 2.0 * r - r * r; }
  // e / e0, with a strain at peak stress that is not positive giving 0 (no concrete).
  double Ratio(double e) const { return eps0 > 0 ? e / eps0 : 0.0; }

  // Compressed concrete, e > 0: the parabola to the peak, the falling line to the
  // crushing strain (none when the peak lies at it), then crushed concrete.
  double Compressed(double e) const {
    if (e > kCrushingStrain) return kCrushedStress;
    const double r = Ratio(e);
    if (r < 1.0) return fc * Parabola(r);
    if (kCrushingStrain > eps0) return fc - 0.15 * fc * (e - eps0) / (kCrushingStrain - eps0);
    return fc;
  }
  // Uncracked concrete in tension, e <= 0: the parabola's stress, negative.
  double Tension(double e) const { return -fc * Parabola(std::fabs(Ratio(e))); }
  // Whether that tension stress cracks the slice.
  bool Cracks(double t, bool thrust_cracked) const { return t < fr || thrust_cracked; }
};

// Elastic-perfectly-plastic steel: E e clipped to +-fy (strictly beyond).
struct SteelSliceLaw {
  double modulus = 0;
  double fy = 0;
  double Stress(double e) const {
    const double s = modulus * e;
    const double low = s < -fy ? -fy : s;
    return s > fy ? fy : low;
  }
  bool Clips(double e) const {
    const double s = modulus * e;
    return s > fy || s < -fy;
  }
};

// The laws of the main concrete and the bars of the section set up last, and whether
// each applies as a slice law: unconfined concrete, and bars of the reinforcing steel
// model (whose clip raises the yielded flag when the section has bars).
struct SectionSliceLaws {
  ConcreteSliceLaw concrete;
  SteelSliceLaw bars;
  bool concrete_by_slice = false;
  bool bars_by_slice = false;
  bool bars_raise_flag = false;
};
SectionSliceLaws Section_Slice_Laws();

// The tension-face strain of the current step at the trial neutral axis, which the main
// concrete law keeps and tests against the cracking strain.
double Tension_Face_Strain();

void Compute_Concrete_Stress();              // the main concrete
void Compute_Concrete_Stress_Inside_Core();  // the concrete filling a core
void Compute_Rebar_Stress();                 // bars or prestressing steel
void Compute_Core_Stress();                  // the steel core, over the core's slices
void Compute_Casing_Stress();                // the casing, or the wall of a steel pipe

}  // namespace tarno
