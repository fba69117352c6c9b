#include "analysis/critical_thrust.h"

#include <cmath>
#include <utility>

#include "analysis/pile_solver.h"
#include "core/error_text.h"
#include "core/units.h"
#include "core/value_lines.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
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

namespace {

// The node whose value of the table is the smallest (the shallower one on a tie).
template <class Row>
int32_t Smallest_At(const Row& values) {
  int32_t at = 1;
  for (int32_t k = 2; k <= g_Nodes.i_Number_of_Nodes; ++k)
    if (values(k) < values(at)) at = k;
  return at;
}

// "X unit at node k (depth d)" of the value of node k, its depth in the unit of the
// input's depths.
std::string At_Node_Text(double value, std::string_view unit, int32_t k) {
  const double depth = g_Nodes.rd_Node_Depth(k) / (US_Input() ? kInchesPerFoot : 1.0);
  return Value_Text(value, unit) + " at node " + std::to_string(k) + " (depth " + Value_Text(depth, Depth_Unit()) + ")";
}

}  // namespace

std::string Stiffness_Not_Positive_Text(std::string_view found) {
  const PileNodeTable& nodes = g_Nodes;
  const bool us = US_Input();
  const int32_t es = Smallest_At(nodes.rd_Node_Es);
  const int32_t ei = Smallest_At(nodes.rd_Node_EI);
  return "The stiffness of the pile and soil that " + std::string(found) +
         " is not positive under an axial thrust of " + Force_Value_Text(g_SolutionStep.rd_Current_Axial_Thrust) +
         ", which cannot make the pile buckle: it is not positive for another cause. The smallest soil modulus "
         "found is " +
         At_Node_Text(nodes.rd_Node_Es(es), us ? "lbs/in^2" : "kN/m^2", es) + ", the smallest bending stiffness " +
         At_Node_Text(nodes.rd_Node_EI(ei), us ? "lbs-in^2" : "kN-m^2", ei) + ".";
}

std::string Last_Iteration_Stiffness_Text() {
  if (!fn_Beyond_Critical_Thrust()) return "";
  const double thrust = g_SolutionStep.rd_Current_Axial_Thrust;
  if (!(thrust > 0)) return Wrap_Words(Stiffness_Not_Positive_Text("the last iteration found"));
  return Wrap_Words("The axial thrust of " + Force_Value_Text(thrust) +
                    " lies beyond the critical axial thrust of the pile with the bending and soil stiffness of the "
                    "last iteration: that stiffness cannot carry the thrust. The buckling analysis "
                    "(ComputePileBuckling YES) finds the buckling capacity of the pile.");
}

}  // namespace tarno
