#include "analysis/critical_thrust.h"

#include <cmath>
#include <limits>
#include <utility>

#include "analysis/pile_iteration.h"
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
  Form_Stiffness(band, g_Nodes, g_SolutionStep.rd_Current_Axial_Thrust);
}

void Form_Stiffness(SymmetricBand& band, const PileNodeTable& nodes, double thrust) {
  const SolutionStep& st = g_SolutionStep;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double q = thrust * h * h;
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

double fn_Critical_Axial_Thrust(const PileNodeTable& nodes) {
  const auto beyond = [&nodes](double thrust) {
    Form_Stiffness(s_Band, nodes, thrust);
    return Negative_Eigenvalue_Count(s_Band) > 0;
  };
  if (beyond(0)) return 0;
  // A bracket from the step's own thrust, doubled until the stiffness has a negative
  // eigenvalue, then halved to a part in 1e10: the count rises with the thrust, which
  // takes from the stiffness.
  const double step_thrust = g_SolutionStep.rd_Current_Axial_Thrust;
  double low = 0, high = step_thrust > 0 && step_thrust < 1e300 ? step_thrust : 1.0;
  while (!beyond(high)) {
    if (high > 1e300) return std::numeric_limits<double>::infinity();
    low = high;
    high *= 2;
  }
  while (high - low > 1e-10 * high) {
    const double middle = 0.5 * (low + high);
    (beyond(middle) ? high : low) = middle;
  }
  return 0.5 * (low + high);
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

std::string Thrust_Cause_Text(double thrust, double first_critical, double last_critical,
                              bool (*converges_without_thrust)()) {
  const std::string buckling =
      " The buckling analysis (ComputePileBuckling YES) finds the buckling capacity of the pile.";
  const std::string first = Force_Value_Text(first_critical), last = Force_Value_Text(last_critical);
  if (first_critical > 0 && thrust > first_critical)
    return "The axial thrust of " + Force_Value_Text(thrust) + " exceeds the critical axial thrust of the pile, " +
           first + " with its initial bending and soil stiffness (" + last +
           " with the stiffness of the last iteration): the pile cannot carry the thrust." + buckling;
  if (!converges_without_thrust()) return "";
  return "The lateral load softened the pile until its stiffness could not carry the axial thrust of " +
         Force_Value_Text(thrust) + ": the critical axial thrust of the pile is " + first +
         " with its initial bending and soil stiffness, " + last +
         " with the stiffness of the last iteration, and the same loading without the axial thrust converges." +
         buckling;
}

std::string Last_Iteration_Stiffness_Text() {
  if (!fn_Beyond_Critical_Thrust()) return "";
  const double thrust = g_SolutionStep.rd_Current_Axial_Thrust;
  if (!(thrust > 0)) return Wrap_Words(Stiffness_Not_Positive_Text("the last iteration found"));
  const double first = fn_Critical_Axial_Thrust(Step_Start_Nodes());
  const double last = fn_Critical_Axial_Thrust(g_Nodes);
  return Wrap_Words(Thrust_Cause_Text(thrust, first, last, fn_Step_Converges_Without_Thrust));
}

}  // namespace tarno
