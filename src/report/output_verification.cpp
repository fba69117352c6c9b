/*
 * Checks the equilibrium of each pile segment as node results arrive, and keeps the largest moment
 * and lateral force imbalances, with the nodes that raised them, in g_Verify. Between calls,
 * g_Verify carries the moment, shear and slope of the segment's upper node, so the calls must run
 * in order of i. The head segment takes its shear and slope from differences over the two points
 * above the head. The tip segment uses a one-sided slope and a zero moment. After the tip, the
 * largest moment imbalance is set against the unit system's limit, and either a confirmation or
 * warning blocks are written.
 */
#include "report/output_verification.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/output_verification.h"
#include "model/pile_node.h"
#include "model/solution_step.h"
#include "model/unit_labels.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// The largest moment imbalance that counts as equilibrium: 1 in-lb, and the same moment
// in kN-m.
constexpr double kMomentLimitUSCS = 1.0;
constexpr double kMomentLimitSI = 0.00011298;

// Replaces current with value when value is larger in magnitude, or not finite while
// current is: a non-finite imbalance, once met, stays the maximum of the case.
bool Raise_Imbalance(double value, double& current) {
  // The sign of the value taken is kept: current 2.0 and value -3.0 give -3.0. Once current is not
  // finite, nothing replaces it.
  const bool take = std::isfinite(current) && (!std::isfinite(value) || std::fabs(value) > std::fabs(current));
  if (take) current = value;
  return take;
}

// The warning blocks: a headline, a problem line, the cause and the advice.
constexpr std::string_view kImbalanceProblem = "Force and moment imbalances may be too large for a good solution.";
constexpr std::string_view kCauseNearHead[] = {
    "The cause of the imbalance may be due to extreme changes in magnitude",
    "of nonlinear bending stiffness within three nodal points of the top of the pile",
    "which may affect the finite difference computation of shear force.",
};
constexpr std::string_view kCauseTopNodes[] = {
    "The cause of the imbalance may be due to extreme changes in magnitude",
    "of nonlinear bending stiffness within the top three nodal points of the pile",
    "which may affect the finite difference computation of shear force.",
};
constexpr std::string_view kAdvice[] = {
    "Please examine curves and printed output for deflection, moment, shear force,",
    "and number of iterations to determine if computed values are reasonable.",
    "If the shear force shows large changes, increase the number of nodal points",
    "(pile increments) and repeat the analysis.",
};
constexpr std::string_view kSolutionUSCS[] = {
    "Solution: Please examine curves and printed output for deflection, moment, ",
    "shear force, and number of iterations to determine if computed values are ",
    "reasonable. If the shear force shows large changes, increase the number of ",
    "pile increments and repeat the analysis.",
};

// The cause lines and the advice lines are each written as a group, and each group is closed by
// End_Line.
void Write_Warning_Block(TextFile& f, std::string_view headline, std::string_view problem,
                         std::span<const std::string_view> cause, std::span<const std::string_view> advice) {
  Write(f).nl(2).a(headline).nl(2).a(problem).nl();
  for (std::string_view line : cause) Write(f).a(line);
  f.End_Line();
  for (std::string_view line : advice) Write(f).a(line);
  f.End_Line();
}

// Joins the trimmed length, dash and force labels; the labels "in", "-" and "lb" give "in-lb".
std::string Moment_Unit() {
  const UnitLabels& u = g_Labels;
  std::string unit(u.s_Label_Length.trimmed());
  unit += u.s_Char_Dash.trimmed();
  unit += u.s_Label_Force.trimmed();
  return unit;
}

// The US block has its own headline, problem line and solution text under error 5501; other runs
// add an extra report line end after each value.
void Write_Report_Warning(bool us) {
  const OutputVerification& v = g_Verify;
  if (us)
    Write_Warning_Block(report(), "**** Warning - POSSIBLE Solution ERROR 5501 ****",
                        "Problem: The force and moment imbalances may be too large for a good solution.", kCauseNearHead,
                        kSolutionUSCS);
  else
    Write_Warning_Block(report(), "**** Warning - Possible Solution Error 5501 ****", kImbalanceProblem,
                        kCauseTopNodes, kAdvice);
  const std::string force(g_Labels.s_Label_Force.trimmed());
  Write_Real_Value_After("Maximum internal moment imbalance for pile        = ", v.rd_Max_Moment_Imbalance,
                         " " + Moment_Unit());
  if (!us) End_Report_Line();
  Write_Real_Value_After("Maximum internal lateral force imbalance for pile = ", v.rd_Max_Force_Imbalance,
                         " " + force);
  if (!us) End_Report_Line();
}

// Written to the run-time message file under error 550, with each maximum in E12.5 and the node of
// the call that raised it.
void Write_Message_Warning(bool us) {
  const OutputVerification& v = g_Verify;
  TextFile& f = messages();
  Write_Warning_Block(f, us ? "**** Warning - POSSIBLE Solution ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****",
                      kImbalanceProblem, kCauseNearHead, kAdvice);
  const std::string force(g_Labels.s_Label_Force.trimmed());
  Write(f)
      .a("Maximum internal moment imbalance for pile solution         = ")
      .e(v.rd_Max_Moment_Imbalance, 12, 5)
      .x(1)
      .a(Moment_Unit())
      .a(" at node ")
      .i(v.i_Node_Max_Moment_Imbalance);
  Write(f)
      .a("Maximum internal lateral force imbalance for pile  solution = ")
      .e(v.rd_Max_Force_Imbalance, 12, 5)
      .x(1)
      .a(force)
      .a(" at node ")
      .i(v.i_Node_Max_Force_Imbalance);
}

void Write_Verdict(int32_t report_flag) {
  const bool us = US_Customary_Run();
  if (!us && !SI_Run()) return;
  const OutputVerification& v = g_Verify;
  const double m = v.rd_Max_Moment_Imbalance;
  // The force imbalance is bounded only by being finite; only the moment has a numeric limit.
  const bool within = std::isfinite(m) && std::isfinite(v.rd_Max_Force_Imbalance) &&
                      std::fabs(m) <= (us ? kMomentLimitUSCS : kMomentLimitSI);
  if (within) {
    // The confirmation is left out in summary-only output and when the stiffness matrix is
    // computed; a result within the limit never gets a warning.
    if (!g_Options.b_PrintSummaryOnly && !g_Options.b_ComputeKmatrix)
      Write(report()).nl().a("Output Verification: Computed forces and moments are within specified convergence limits.").nl();
    return;
  }
  if (report_flag != 1) return;
  // US runs write the report block before the message block, other runs the reverse.
  if (us) {
    Write_Report_Warning(us);
    Write_Message_Warning(us);
  } else {
    Write_Message_Warning(us);
    Write_Report_Warning(us);
  }
}

}  // namespace

void Verify_Output_Equilibrium(int32_t i, int32_t report_flag) {
  const PileNodeTable& nodes = g_Nodes;
  const SolutionStep& st = g_SolutionStep;
  OutputVerification& v = g_Verify;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  // Outside 3..n+1, or with more nodes than the table holds, nothing is checked and no verdict is
  // written.
  if (i < 3 || i > n + 1 || n > kMaxNodes) return;

  // A pile of at least one segment with a length: otherwise there is nothing to balance.
  if (n >= 2 && h != 0) {
    const double q = st.rd_Current_Axial_Thrust;
    // Indices 0 and -1 are the two points above the head; every other index is a node deflection.
    const auto y = [&](int32_t k) {
      if (k == 0) return st.rd_Y_Above_Head_1;
      if (k == -1) return st.rd_Y_Above_Head_2;
      return nodes.rd_Node_Deflection(k);
    };
    // Net lateral load per unit length: distributed load plus soil reaction.
    const auto w = [&](int32_t k) { return nodes.rd_Node_Load_Term(k) - nodes.rd_Node_Es(k) * y(k); };
    const int32_t a = i - 2;
    const int32_t b = i - 1;
    double ma = v.rd_Verify_Moment_A;
    double va = v.rd_Verify_Shear_A;
    double sa = v.rd_Verify_Slope_A;
    // Only the call for i = 3 starts from the head: moment from the head moment, slope by the
    // central difference around node 1, and shear as EI of node 1 times the third difference of
    // deflection around node 1.
    if (i <= 3) {
      ma = st.rd_Head_Moment;
      sa = (y(2) - y(0)) / (2 * h);
      va = nodes.rd_Node_EI(1) * (y(3) - 2 * y(2) + 2 * y(0) - y(-1)) / (2 * h * h * h);
    }
    double mb = v.rd_Verify_Moment_B;
    double vb = 0;
    double sb = 0;
    // Inside the pile, the shear at node b is the central difference of the moments at nodes a and
    // i, and the slope at b is the central difference of their deflections.
    if (i <= n) {
      vb = (g_NodeResponse.rd_Moment_at_Node - ma) / (2 * h);
      sb = (y(i) - y(i - 2)) / (2 * h);
    } else {
      // At the tip no node lies beyond b, so the slope is one-sided, the moment is zero, and the
      // shear is set so that shear plus thrust times slope is zero.
      sb = (y(n) - y(n - 1)) / h;
      vb = -q * sb;
      mb = 0;
    }
    // The change of effective shear (V + Q times slope) across the segment, plus the net
    // distributed load by the trapezoid rule; the tip call also subtracts the tip shear.
    double force = (va + q * sa) - (vb + q * sb) + h * (w(a) + w(b)) / 2;
    if (i > n) force -= st.rd_Tip_Shear;
    // Sums the effective shear and half the load at a over the length h, the thrust acting through
    // the deflection difference, and the change of moment from a to b.
    const double moment = h * (va + q * sa + h * w(a) / 2) + q * (y(a) - y(b)) + (ma - mb);
    // The imbalance is recorded against i, the node of the call, not against the segment's end
    // nodes.
    if (Raise_Imbalance(moment, v.rd_Max_Moment_Imbalance)) v.i_Node_Max_Moment_Imbalance = i;
    if (Raise_Imbalance(force, v.rd_Max_Force_Imbalance)) v.i_Node_Max_Force_Imbalance = i;
    // Moving node b's values to the A side readies the next call, whose node a is this call's node
    // b; the new node's moment becomes the next B moment.
    v.rd_Verify_Moment_A = mb;
    v.rd_Verify_Moment_B = g_NodeResponse.rd_Moment_at_Node;
    v.rd_Verify_Shear_A = vb;
    v.rd_Verify_Slope_A = sb;
    v.rd_Verify_Shear_B = vb;
    v.rd_Verify_Slope_B = sb;
  }
  // The tip call writes the verdict even when the segment check above was skipped.
  if (i > n) Write_Verdict(report_flag);
}

void Verify_Output_Equilibrium_2(int32_t i, int32_t report_flag) { Verify_Output_Equilibrium(i, report_flag); }

}  // namespace tarno
