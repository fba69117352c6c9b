/*
 * Binds the results link's entries to the results chapters. Load case 1's head values come from
 * the kept case summary. A converged stiffness step marks the run as a stiffness-matrix run before
 * its per-case results are written. Push-over rows are copied field by field into the step store,
 * whose free- and fixed-head counts are set just before the chapter is written.
 * Register_Results_Chapters must run before any entry that writes a chapter, since those pointers
 * start null.
 */
#include "analysis/results_link.h"

#include "model/case_results.h"
#include "model/pushover_steps.h"
#include "model/stiffness_matrix.h"

namespace tarno {
namespace {

ResultsChapters g_ResultsChapters;

CaseHeadValues Kept_Case_1_Head() {
  const CaseSummary& cs = g_CaseSummary;
  return {cs.rd_Case_Head_Deflection(1), cs.rd_Case_Head_Rotation(1), cs.rd_Case_K_Head_Shear(1),
          cs.rd_Case_K_Head_Moment(1)};
}

void Report_Stiffness_Step(int32_t s, int32_t iterations) {
  b_Kmatrix_Run = true;
  g_ResultsChapters.write_load_case_results(s, iterations);
}

void Keep_Pushover_Step(int32_t s, const PushoverRow& row) {
  PushoverSteps& p = g_PushoverSteps;
  p.rd_PO_Head_Deflection(s) = row.head_deflection;
  p.rd_PO_Head_Moment(s) = row.head_moment;
  p.rd_PO_Head_Shear(s) = row.head_shear;
  p.rd_PO_Max_Moment(s) = row.max_moment;
  p.rd_PO_Depth_Max_Moment(s) = row.depth_max_moment;
  p.rd_PO_Max_Shear(s) = row.max_shear;
  p.rd_PO_Depth_Max_Shear(s) = row.depth_max_shear;
}

void Write_Pushover_Chapter(int32_t free_head_steps, int32_t fixed_head_steps) {
  g_PushoverSteps.i_PO_Num_Free_Head_Steps = free_head_steps;
  g_PushoverSteps.i_PO_Num_Fixed_Head_Steps = fixed_head_steps;
  g_ResultsChapters.write_pushover_results();
}

constexpr ResultsLink Chapter_Entries() {
  ResultsLink link;
  link.case_1_head = Kept_Case_1_Head;
  link.report_stiffness_step = Report_Stiffness_Step;
  link.keep_pushover_step = Keep_Pushover_Step;
  link.write_pushover_results = Write_Pushover_Chapter;
  return link;
}

// constinit makes the chapters' own entries during static initialization, so Results_Link never
// returns a link whose entries are still unset.
constinit ResultsLink g_ResultsLink = Chapter_Entries();

}  // namespace

ResultsLink& Results_Link() { return g_ResultsLink; }
void Reset_Results_Link() { g_ResultsLink = Chapter_Entries(); }
void Register_Results_Chapters(const ResultsChapters& chapters) { g_ResultsChapters = chapters; }

}  // namespace tarno
