#include "analysis/critical_thrust.h"

#include <cmath>
#include <utility>

#include "analysis/pile_solver.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/solution_step.h"

namespace tarno {
namespace {

// The stiffness of the last solution, formed and factorised in place by every test.
SymmetricBand s_Band;

// Adds a term to H(i, j) and H(j, i) of the rows first..last (a row or column outside
// them is held fixed and drops out), its magnitude to the diagonal's.
class BandAssembly {
 public:
  explicit BandAssembly(SymmetricBand& band) : band_(band) {}
  void add(int32_t i, int32_t j, double value) {
    if (i > j) std::swap(i, j);
    if (i < band_.first || j > band_.last) return;
    if (i == j) {
      band_.diagonal(i) += value;
      band_.magnitude(i) += std::fabs(value);
    } else if (j == i + 1) {
      band_.next(i) += value;
    } else {
      band_.second(i) += value;
    }
  }

 private:
  SymmetricBand& band_;
};

// The head's rotational restraint on y(2) - y(1), as the solver's head rows give it.
double Head_Restraint(double r1, double h) {
  const SolutionStep& st = g_SolutionStep;
  switch (st.i_Head_BC_Type) {
    case kHeadShearSlope:
    case kHeadDeflectionSlope:
      return 2 * r1;
    case kHeadShearRotationalRestraint: {
      const double hk = h * st.rd_Head_Rot_Stiffness;
      return 2 * r1 * hk / (2 * r1 + hk);
    }
    default:
      return 0;
  }
}

}  // namespace

void Form_Converged_Stiffness(SymmetricBand& band) {
  const PileNodeTable& nodes = g_Nodes;
  const SolutionStep& st = g_SolutionStep;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double q = st.rd_Current_Axial_Thrust * h * h;
  const bool head_deflection_given =
      st.i_Head_BC_Type == kHeadDeflectionMoment || st.i_Head_BC_Type == kHeadDeflectionSlope;
  band.first = head_deflection_given ? 2 : 1;
  band.last = n;
  for (int32_t k = 1; k <= n; ++k) band.diagonal(k) = band.next(k) = band.second(k) = band.magnitude(k) = 0;
  BandAssembly add(band);
  for (int32_t k = 2; k <= n - 1; ++k) {
    const double r = nodes.rd_Node_EI(k);
    add.add(k - 1, k - 1, r);
    add.add(k, k, 4 * r);
    add.add(k + 1, k + 1, r);
    add.add(k - 1, k, -2 * r);
    add.add(k, k + 1, -2 * r);
    add.add(k - 1, k + 1, r);
  }
  for (int32_t k = 1; k <= n - 1; ++k) {
    add.add(k, k, -q);
    add.add(k + 1, k + 1, -q);
    add.add(k, k + 1, q);
  }
  for (int32_t k = 1; k <= n; ++k) add.add(k, k, (k == 1 || k == n ? 0.5 : 1.0) * nodes.rd_Node_Es(k) * h4);
  const double c = Head_Restraint(nodes.rd_Node_EI(1), h);
  add.add(1, 1, c);
  add.add(2, 2, c);
  add.add(1, 2, -c);
  // The tip shear's secant at the converged tip deflection (the solver took its shear at
  // the deflection of the solution before, which the convergence made the same).
  const double tip = nodes.rd_Node_Deflection(n);
  if (g_Options.b_UseTipShear && tip != 0) add.add(n, n, fn_Tip_Shear_At(tip) / tip * h3);
}

bool fn_Beyond_Critical_Thrust() {
  Form_Converged_Stiffness(s_Band);
  return Negative_Eigenvalue_Count(s_Band) > 0;
}

}  // namespace tarno
