// Results kept per load case for the summaries at the end of the report.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr long kMaxLoadCases = 100;
inline constexpr long kMaxSections = 20;
inline constexpr long kCaseNodes = 505;
// Rows of the case summary: the load cases, or the steps of the stiffness-matrix
// analysis (two per point), which reuse the rows after the summary has been written.
inline constexpr long kCaseSummaryRows = 204;

// The pile-head response of each load case (row c = load case or stiffness step c).
// Depths are in inches in US customary runs, metres in SI runs; rotations in radians.
struct CaseSummary {
  Table1<double, kCaseSummaryRows> rd_Case_Head_Deflection{};
  Table1<double, kCaseSummaryRows> rd_Case_Head_Rotation{};
  Table1<double, kCaseSummaryRows> rd_Case_Head_Shear{};
  Table1<double, kCaseSummaryRows> rd_Case_Max_Moment{};  // signed value of the largest magnitude
  Table1<double, kCaseSummaryRows> rd_Case_Depth_Max_Moment{};
  Table1<double, kCaseSummaryRows> rd_Case_Max_Shear{};
  Table1<double, kCaseSummaryRows> rd_Case_Depth_Max_Shear{};
  // The pile-head values of a stiffness step, from which the stiffness terms are formed.
  Table1<double, kCaseSummaryRows> rd_Case_K_Head_Deflection{};
  Table1<double, kCaseSummaryRows> rd_Case_K_Head_Slope{};
  Table1<double, kCaseSummaryRows> rd_Case_K_Head_Moment{};
  Table1<double, kCaseSummaryRows> rd_Case_K_Head_Shear{};
  // Over all cases of the summary: signed values of the largest magnitude.
  double rd_Max_Head_Deflection_All = 0;
  double rd_Max_Head_Rotation_All = 0;

  void Clear() {
    for (auto* t : {&rd_Case_Head_Deflection, &rd_Case_Head_Rotation, &rd_Case_Head_Shear, &rd_Case_Max_Moment,
                    &rd_Case_Depth_Max_Moment, &rd_Case_Max_Shear, &rd_Case_Depth_Max_Shear,
                    &rd_Case_K_Head_Deflection, &rd_Case_K_Head_Slope, &rd_Case_K_Head_Moment,
                    &rd_Case_K_Head_Shear})
      t->fill(0);
    rd_Max_Head_Deflection_All = 0;
    rd_Max_Head_Rotation_All = 0;
  }
};

inline constinit CaseSummary g_CaseSummary;

// Node profiles (node k, case c) and section maxima (section s, case c) of the ordinary
// load cases, read by the LRFD performance tables.
struct CaseResults {
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_Case_Section_Max_Moment{};
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_Case_Section_Max_Shear{};
  // The node where the section maximum occurs.
  Table2_1<int32_t, kMaxSections, kMaxLoadCases> i_Case_Section_Max_Moment_Node{};
  Table2_1<int32_t, kMaxSections, kMaxLoadCases> i_Case_Section_Max_Shear_Node{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Deflection{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Moment{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Shear{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Soil_Reaction{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_EI{};
  // How far the writers of the results have reached since the tables were last cleared:
  // cases 1..i_Cases_Kept, node rows 1..i_Nodes_Kept. The tables are 2 MB; a run uses a
  // corner of them.
  int32_t i_Cases_Kept = 0;
  int32_t i_Nodes_Kept = 0;

  // Every writer of the tables notes the case (and the node row) it writes.
  void Note_Kept(int32_t node, int32_t c) {
    if (c > i_Cases_Kept) i_Cases_Kept = c > kMaxLoadCases ? static_cast<int32_t>(kMaxLoadCases) : c;
    if (node > i_Nodes_Kept) i_Nodes_Kept = node > kCaseNodes ? static_cast<int32_t>(kCaseNodes) : node;
  }

  // Clears every per-case result of the run, the case summary included.
  void Clear() {
    rd_Case_Section_Max_Moment.fill(0);
    rd_Case_Section_Max_Shear.fill(0);
    i_Case_Section_Max_Moment_Node.fill(0);
    i_Case_Section_Max_Shear_Node.fill(0);
    rd_Case_Node_Deflection.fill(0);
    rd_Case_Node_Moment.fill(0);
    rd_Case_Node_Shear.fill(0);
    rd_Case_Node_Soil_Reaction.fill(0);
    rd_Case_Node_EI.fill(0);
    i_Cases_Kept = i_Nodes_Kept = 0;
    g_CaseSummary.Clear();
  }

  // Clears what the writers have noted since the last clear, and the case summary: the
  // same tables as Clear() wherever the run's writers can have left a value.
  void Clear_Kept() {
    const int32_t c = i_Cases_Kept;
    const int32_t k = i_Nodes_Kept;
    rd_Case_Section_Max_Moment.fill(kMaxSections, c, 0);
    rd_Case_Section_Max_Shear.fill(kMaxSections, c, 0);
    i_Case_Section_Max_Moment_Node.fill(kMaxSections, c, 0);
    i_Case_Section_Max_Shear_Node.fill(kMaxSections, c, 0);
    for (auto* t : {&rd_Case_Node_Deflection, &rd_Case_Node_Moment, &rd_Case_Node_Shear,
                    &rd_Case_Node_Soil_Reaction, &rd_Case_Node_EI})
      t->fill(k, c, 0);
    i_Cases_Kept = i_Nodes_Kept = 0;
    g_CaseSummary.Clear();
  }
};

inline constinit CaseResults g_CaseResults;

}  // namespace tarno
