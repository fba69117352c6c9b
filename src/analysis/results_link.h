// The hand-over between the stiffness-matrix and push-over analyses and the results
// chapters that report them: load case 1's computed pile-head values, the per-case
// results of a converged stiffness step (which form the stiffness terms after the last
// step), the rows of the push-over steps and the push-over chapter. The drivers reach the
// chapters only through these entries, so that a test can watch what they hand over. The
// chapters stand above the drivers: the run registers them before it starts.
#pragma once

#include <cstdint>

namespace tarno {

// The computed pile-head response of a solved load case.
struct CaseHeadValues {
  double deflection = 0;
  double rotation = 0;  // radians
  double shear = 0;
  double moment = 0;
};

// One converged push-over step.
struct PushoverRow {
  double head_deflection = 0;
  double head_moment = 0;
  double head_shear = 0;  // the push-over force
  double max_moment = 0;  // largest magnitude along the pile
  double depth_max_moment = 0;
  double max_shear = 0;  // largest magnitude along the pile
  double depth_max_shear = 0;
};

struct ResultsLink {
  // Load case 1's head values as its per-case results kept them.
  CaseHeadValues (*case_1_head)() = nullptr;
  // Stiffness step s has converged after the given iterations: its per-case results in
  // the stiffness-matrix mode (after the last step, the stiffness chapter).
  void (*report_stiffness_step)(int32_t s, int32_t iterations) = nullptr;
  // Push-over step s has converged.
  void (*keep_pushover_step)(int32_t s, const PushoverRow& row) = nullptr;
  // The push-over chapter, after the last step, with the counts of the steps solved with a
  // free and with a fixed head.
  void (*write_pushover_results)(int32_t free_head_steps, int32_t fixed_head_steps) = nullptr;
};

// The entries in use; Reset_Results_Link puts back the chapters' own.
ResultsLink& Results_Link();
void Reset_Results_Link();

// The two chapters that the chapters' own entries end in: the per-case results of load
// case c after the given iterations, and the push-over chapter of the steps kept in
// g_PushoverSteps.
struct ResultsChapters {
  void (*write_load_case_results)(int32_t c, int32_t iterations) = nullptr;
  void (*write_pushover_results)() = nullptr;
};
void Register_Results_Chapters(const ResultsChapters& chapters);

}  // namespace tarno
