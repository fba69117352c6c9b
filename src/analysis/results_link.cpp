#include "analysis/results_link.h"

namespace tarno {
namespace {

// The results chapters of the per-case results, the stiffness matrix and the push-over
// analysis live with the report writers; until they are linked into this build, these
// entries hand over nothing and load case 1 has no kept head values.
CaseHeadValues No_Case_Head() { return {}; }
void No_Stiffness_Report(int32_t, int32_t) {}
void No_Pushover_Row(int32_t, const PushoverRow&) {}
void No_Pushover_Chapter(int32_t, int32_t) {}

ResultsLink Chapter_Entries() {
  ResultsLink link;
  link.case_1_head = No_Case_Head;
  link.report_stiffness_step = No_Stiffness_Report;
  link.keep_pushover_step = No_Pushover_Row;
  link.write_pushover_results = No_Pushover_Chapter;
  return link;
}

ResultsLink g_ResultsLink = Chapter_Entries();

}  // namespace

ResultsLink& Results_Link() { return g_ResultsLink; }
void Reset_Results_Link() { g_ResultsLink = Chapter_Entries(); }

}  // namespace tarno
