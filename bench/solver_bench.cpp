// One finite-difference solution of the pile, at 101 and 501 nodes: an elastic pile in
// uniform springs, free head, with axial thrust.
#include <benchmark/benchmark.h>

#include "analysis/pile_solver.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"

namespace {

// Lays a 1200 long pile into the node tables and sets a head shear of 1e4 with an axial thrust of
// 1e5.
void Set_Up_Pile(int32_t nodes) {
  using namespace tarno;
  const double length = 1200;
  g_Nodes.i_Number_of_Nodes = nodes;
  // The increment is 1200/100 = 12 at 101 nodes and 1200/500 = 2.4 at 501 nodes.
  g_Nodes.rd_Increment_Length = length / (nodes - 1);
  // The loop also fills row nodes + 1, one row beyond the last node.
  for (int32_t k = 1; k <= nodes + 1; ++k) {
    g_Nodes.rd_Node_Depth(k) = (k - 1) * g_Nodes.rd_Increment_Length;
    g_Nodes.rd_Node_EI(k) = 1e10;
    g_Nodes.rd_Node_Es(k) = 1000;
    g_Nodes.rd_Node_Load_Term(k) = 0;
    g_Nodes.rd_Node_Deflection(k) = 0;
    g_Nodes.i_SectionOfNode(k) = 1;
  }
  g_Sections(1).i_Section_Type = kElastic;
  g_SolutionStep.i_Head_BC_Type = kHeadShearMoment;
  g_SolutionStep.rd_Head_Shear = 1e4;
  g_SolutionStep.rd_Head_Moment = 0;
  g_SolutionStep.rd_Current_Axial_Thrust = 1e5;
}

void Solve_Pile(benchmark::State& state) {
  Set_Up_Pile(static_cast<int32_t>(state.range(0)));
  // Each timed call gets the next iteration number, 1, 2, 3 and so on, and the deflections it
  // leaves stay in place for the next call.
  int32_t iteration = 1;
  for (auto _ : state) {
    tarno::Solve_Pile_Deflections(iteration++);
    benchmark::DoNotOptimize(tarno::g_Nodes.rd_Node_Deflection(1));
  }
  if (tarno::i_Error_Number != 0) state.SkipWithError("the solution failed");
}

}  // namespace

// The two arguments give the node counts that Set_Up_Pile receives.
BENCHMARK(Solve_Pile)->Arg(101)->Arg(501)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
