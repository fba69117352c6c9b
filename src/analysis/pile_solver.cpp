#include "analysis/pile_solver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/pile_response_faults.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "pile/pile_properties.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/tip_shear.h"
#include "pile/pile_properties.h"

namespace tarno {
namespace {

// Working storage of the solution, reused by every call. Every deflection is expressed
// as y(m) = b(m) y(m-1) - a(m) y(m-2) + c(m) + t(m): c carries the load terms, t the tip
// shear. Entry n + 1 stands for the fictitious node below the tip.
using Coefficients = Table1<double, kMaxNodes + 1>;

struct SolverWork {
  Coefficients a, b, c, t, d;
  // The head system keeps its entries from one solution of a run to the next: a failure
  // dump shows all of them, the fifth row and column of a system of four unknowns as an
  // earlier solution of the run left them. Each run starts with all of them cleared.
  HeadMatrix head_a;
  HeadVector head_b;
  HeadVector head_x;
};

SolverWork s_Work;

constexpr double kSmallestPivot = 1e-50;

void Internal_Error(const std::string& problem) {
  Runtime_Error(8, problem,
                "This is an internal error of the engine. Please keep the input file\n"
                "and report the problem.");
}

// The recursion coefficients from the tip upwards.
void Eliminate_From_Tip(int32_t n, double h, double q, double vt) {
  const NodeArray& r = g_Nodes.rd_Node_EI;
  const NodeArray& k = g_Nodes.rd_Node_Es;
  const NodeArray& f = g_Nodes.rd_Node_Load_Term;
  SolverWork& w = s_Work;
  const double h3 = h * h * h;
  const double h4 = h3 * h;

  const double sn = r(n) + r(n - 1);
  w.d(n) = k(n) * h4 + sn - 2 * q;
  w.a(n) = sn / w.d(n);
  w.b(n) = 2 * (sn - q) / w.d(n);
  w.c(n) = f(n) * h4 / w.d(n);
  w.t(n) = -2 * vt * h3 / w.d(n);

  // The fictitious node below the tip carries the zero-moment condition.
  w.b(n + 1) = 2;
  w.a(n + 1) = 1;
  w.c(n + 1) = 0;
  w.t(n + 1) = 0;

  for (int32_t m = n - 1; m >= 1; --m) {
    const double r_above = m == 1 ? r(1) : r(m - 1);
    const double g = 2 * r(m) + (2 - w.b(m + 2)) * r(m + 1) - q;
    const double d = r_above + 4 * r(m) + (1 - w.a(m + 2)) * r(m + 1) - 2 * q + k(m) * h4 - w.b(m + 1) * g;
    w.d(m) = d;
    w.a(m) = r_above / d;
    w.b(m) = (2 * (r(m) + r_above) - q - w.a(m + 1) * g) / d;
    w.c(m) = (f(m) * h4 + g * w.c(m + 1) - r(m + 1) * w.c(m + 2)) / d;
    w.t(m) = (g * w.t(m + 1) - r(m + 1) * w.t(m + 2)) / d;
  }
}

// Sets the leading entries of one row of the head system; the entries beyond them keep
// what they held.
void Set_Row(HeadMatrix& a, HeadVector& rhs, int32_t row, std::initializer_list<double> entries, double value) {
  int32_t column = 0;
  for (const double entry : entries) a(row, ++column) = entry;
  rhs(row) = value;
}

// Solves the head system of the given order, whose last four unknowns are y(2), y(1),
// y(0) and y(-1). False when it could not be solved (the error is set).
bool Solve_Head_System(int32_t order) {
  HeadVector& x = s_Work.head_x;
  Solve_Gauss_Elimination(s_Work.head_a, s_Work.head_b, x, order);
  if (Failed()) return false;
  const int32_t j = order - 3;
  g_Nodes.rd_Node_Deflection(2) = x(j);
  g_Nodes.rd_Node_Deflection(1) = x(j + 1);
  g_SolutionStep.rd_Y_Above_Head_1 = x(j + 2);
  g_SolutionStep.rd_Y_Above_Head_2 = x(j + 3);
  return true;
}

// Solves the head condition for y(1), y(2) and the two fictitious nodes above the head.
// False when the head system could not be solved (the error is set).
bool Solve_Head_Condition(double h, double q) {
  const SolutionStep& st = g_SolutionStep;
  const SolverWork& w = s_Work;
  NodeArray& y = g_Nodes.rd_Node_Deflection;
  HeadMatrix& a = s_Work.head_a;
  HeadVector& rhs = s_Work.head_b;
  const double r1 = g_Nodes.rd_Node_EI(1);
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double e1 = w.c(1) + w.t(1);
  const double e2 = w.c(2) + w.t(2);
  const double e3 = w.c(3) + w.t(3);

  switch (st.i_Head_BC_Type) {
    case kHeadShearMoment:
    case kHeadShearSlope:
    case kHeadShearRotationalRestraint: {
      // Unknowns in the order y(3), y(2), y(1), y(0), y(-1).
      const double s = 2 - q / r1;
      Set_Row(a, rhs, 1, {1, -s, 0, s, -1}, 2 * st.rd_Head_Shear * h3 / r1);
      Set_Row(a, rhs, 2, {1, -w.b(3), w.a(3), 0, 0}, e3);
      Set_Row(a, rhs, 3, {0, 1, -w.b(2), w.a(2), 0}, e2);
      if (st.i_Head_BC_Type == kHeadShearMoment) {
        Set_Row(a, rhs, 4, {0, 1, -2, 1, 0}, st.rd_Head_Moment * h2 / r1);
      } else if (st.i_Head_BC_Type == kHeadShearSlope) {
        Set_Row(a, rhs, 4, {0, 1, 0, -1, 0}, 2 * h * st.rd_Head_Slope);
      } else {
        const double tau = h * st.rd_Head_Rot_Stiffness / (2 * r1);
        Set_Row(a, rhs, 4, {0, 1 - tau, -2, 1 + tau, 0}, 0);
      }
      Set_Row(a, rhs, 5, {0, 0, 1, -w.b(1), w.a(1)}, e1);
      return Solve_Head_System(5);
    }
    case kHeadDeflectionMoment:
      // Unknowns in the order y(2), y(1), y(0), y(-1).
      Set_Row(a, rhs, 1, {1, -2, 1, 0}, st.rd_Head_Moment * h2 / r1);
      Set_Row(a, rhs, 2, {0, 1, 0, 0}, st.rd_Head_Deflection);
      Set_Row(a, rhs, 3, {1, -w.b(2), w.a(2), 0}, e2);
      Set_Row(a, rhs, 4, {0, 1, -w.b(1), w.a(1)}, e1);
      return Solve_Head_System(4);
    case kHeadDeflectionSlope: {
      // The recursion rows of nodes 2 and 1 with the slope row eliminated; the prescribed
      // deflection is relative to the soil moving at the head.
      const double s2 = 2 * h * st.rd_Head_Slope;
      y(1) = st.rd_Head_Deflection + g_Nodes.rd_SoilMove_AtNode(1);
      y(2) = (w.b(2) * y(1) + w.a(2) * s2 + w.c(2) + w.t(2)) / (w.a(2) + 1);
      g_SolutionStep.rd_Y_Above_Head_1 = y(2) - s2;
      g_SolutionStep.rd_Y_Above_Head_2 =
          (w.b(1) * g_SolutionStep.rd_Y_Above_Head_1 + w.c(1) + w.t(1) - y(1)) / w.a(1);
      return true;
    }
    default:
      return false;  // refused before the solution starts
  }
}

void Write_Small_Pivot_Block(TextFile& file, std::string_view problem, const HeadMatrix& a,
                             const HeadVector& b, const HeadVector& x, int32_t k) {
  {
    Write w(file);
    w.nl(2).a("**** Runtime Error No. 11 ****").nl(2);
    w.a(problem).nl();
    w.a("          Node number = ").i(k).nl();
    w.a("          Pivot value = ").es(a(k, k), 12, 5).nl(2);
    w.a("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ").nl();
    w.a("          Reduce the load on the pile and repeat the analysis.").nl();
    w.a("          You may also consider increasing pile diameter or pile length.").nl(3);
    w.a("[A] matrix ").nl(2);
    for (int32_t i = 1; i <= 5; ++i) {
      for (int32_t j = 1; j <= 5; ++j) w.a("A[").i(i).a(",").i(j).a("] = ").es(a(i, j), 12, 4).x(5);
      if (i < 5) w.nl();
    }
  }
  const auto vector_lines = [&file](std::string_view title, std::string_view name, const HeadVector& v) {
    Write w(file);
    w.nl(2).a(title).nl(2);
    for (int32_t i = 1; i <= 5; ++i) {
      w.a(name).a("{").i(i).a("} = ").es(v(i), 12, 4);
      if (i < 5) w.nl();
    }
  };
  vector_lines("{b} vector ", "b", b);
  vector_lines("{x} vector ", "x", x);
}

// Whether the entries of the head system and the solution vector that its error block
// prints (all five rows) are finite.
bool Head_System_Finite(const HeadMatrix& a, const HeadVector& b, const HeadVector& x) {
  for (int32_t i = 1; i <= 5; ++i) {
    if (!std::isfinite(b(i)) || !std::isfinite(x(i))) return false;
    for (int32_t j = 1; j <= 5; ++j)
      if (!std::isfinite(a(i, j))) return false;
  }
  return true;
}

}  // namespace

void Solve_Gauss_Elimination(HeadMatrix& a, HeadVector& b, HeadVector& x, int32_t n) {
  // Every pivot is tested, the last one too: a zero last pivot would give infinite
  // deflections that pass for numbers.
  for (int32_t k = 1; k <= n; ++k) {
    if (std::fabs(a(k, k)) < kSmallestPivot) {
      // A system whose entries overflowed has no pivot worth reporting: the loading or
      // the properties are too large for the solution.
      if (!Head_System_Finite(a, b, x)) {
        Stop_Pile_Response_Not_Finite(0, "the pile-head system of its solution");
        return;
      }
      Stop_On_Error(Runtime_Error_Stop(11), {&report(), &messages()}, [&](TextFile& file) {
        Write_Small_Pivot_Block(file,
                                &file == &report()
                                    ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                                    : "Problem:  Solution failed due to small pivot value.",
                                a, b, x, k);
      });
      return;
    }
    for (int32_t i = k + 1; i <= n; ++i) {
      if (a(i, k) == 0) continue;
      const double f = a(i, k) / a(k, k);
      for (int32_t j = k + 1; j <= n; ++j) a(i, j) = a(i, j) - f * a(k, j);
      b(i) = b(i) - f * b(k);
    }
  }
  x(n) = b(n) / a(n, n);
  for (int32_t i = n - 1; i >= 1; --i) {
    double sum = 0;
    for (int32_t j = i + 1; j <= n; ++j) sum += a(i, j) * x(j);
    x(i) = (b(i) - sum) / a(i, i);
  }
}

double fn_Tip_Shear_At(double tip_deflection) {
  const TipShearTable& ts = g_TipShear;
  const int32_t p = std::min(ts.i_Num_TipShear_Points, kMaxTipShearPoints);
  if (p < 2) return 0;
  const double u = std::fabs(tip_deflection);
  double v = 0;
  int32_t row = 0;
  if (u <= ts.rd_TipShear_y(2)) {
    row = 2;
  } else {
    for (int32_t i = 3; i <= p; ++i) {
      if (ts.rd_TipShear_y(i) >= u) {
        row = i;
        break;
      }
    }
  }
  if (row != 0) {
    const double y1 = ts.rd_TipShear_y(row - 1);
    const double y2 = ts.rd_TipShear_y(row);
    const double v1 = ts.rd_TipShear_V(row - 1);
    const double v2 = ts.rd_TipShear_V(row);
    // Two rows at one deflection: their mean, rather than a division by zero.
    v = y2 == y1 ? (v1 + v2) / 2 : v1 + (u - y1) * (v2 - v1) / (y2 - y1);
  }
  if (u > ts.rd_TipShear_y(p)) v = ts.rd_TipShear_V(p);
  if (tip_deflection < 0) v = -v;
  return v;
}

void Clear_Pile_Solver_Work() { Reset_To_Fresh(s_Work); }

void Set_Pile_At_Rest() {
  g_Nodes.rd_Node_Deflection.fill(0.0);
  g_SolutionStep.rd_Y_Above_Head_1 = 0;
  g_SolutionStep.rd_Y_Above_Head_2 = 0;
}

void Solve_Pile_Deflections(int32_t iteration) {
  PileNodeTable& nodes = g_Nodes;
  SolutionStep& st = g_SolutionStep;
  const int32_t n = nodes.i_Number_of_Nodes;
  if (n < 3 || n > kMaxNodes) {
    Internal_Error("The pile has " + std::to_string(n) + " nodes; the pile solution needs 3 to " +
                   std::to_string(kMaxNodes) + ".");
    return;
  }
  if (st.i_Head_BC_Type < kHeadShearMoment || st.i_Head_BC_Type > kHeadDeflectionSlope) {
    Internal_Error("The pile-head boundary condition type is " + std::to_string(st.i_Head_BC_Type) +
                   "; the pile solution knows types 1 to 5.");
    return;
  }
  NodeArray& y = nodes.rd_Node_Deflection;
  const double h = nodes.rd_Increment_Length;
  const double q = st.rd_Current_Axial_Thrust * h * h;

  if (!fn_Is_Elastic_Section(nodes.i_SectionOfNode(2))) nodes.rd_Node_EI(2) = nodes.rd_Node_EI(1);
  if (iteration == 1) st.rd_Previous_Max_Change = 0;
  st.rd_Tip_Shear = g_Options.b_UseTipShear ? fn_Tip_Shear_At(y(n)) : 0.0;

  Eliminate_From_Tip(n, h, q, st.rd_Tip_Shear);

  const double old_y1 = y(1);
  const double old_y2 = y(2);
  if (!Solve_Head_Condition(h, q)) return;

  // Deflections downwards from the head, with the largest change of any node (nodes 1
  // and 2 count as node 2; the earlier node keeps a tie).
  const SolverWork& w = s_Work;
  double largest = std::max(std::fabs(y(1) - old_y1), std::fabs(y(2) - old_y2));
  int32_t node_of_largest = 2;
  for (int32_t m = 3; m <= n; ++m) {
    const double old_y = y(m);
    y(m) = w.b(m) * y(m - 1) - w.a(m) * y(m - 2) + w.c(m) + w.t(m);
    const double change = std::fabs(y(m) - old_y);
    if (change > largest) {
      largest = change;
      node_of_largest = m;
    }
  }
  st.rd_Max_Deflection_Change = largest;
  st.i_Node_of_Max_Change = node_of_largest;
  st.rd_Change_of_Max_Change = std::fabs(largest - st.rd_Previous_Max_Change);
  st.rd_Previous_Max_Change = largest;

  y(n + 1) = 2 * y(n) - y(n - 1);
}

}  // namespace tarno
