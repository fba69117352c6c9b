// The pile solution and the node walk run once per iteration of every load case and
// every analysis step: they must not allocate. The test counts the allocations of the
// global operator new while a solution and a walk run.
#include <gtest/gtest.h>

#include "analysis/pile_harness.h"
#include "analysis/pile_solver.h"
#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/tip_shear.h"
#include "support/allocation_counter.h"

namespace tarno {
namespace {

TEST(PileSolverAllocation, ASolutionAndAWalkAllocateNothing) {
  // The count sees an allocation.
  test::Start_Counting_Allocations();
  void* volatile probe = ::operator new(16);
  ::operator delete(probe);
  ASSERT_EQ(test::Stop_Counting_Allocations(), 1);

  for (int32_t type = 1; type <= 5; ++type) {
    test::Lay_Out_Pile({500, 1200, 1e10, 1000, 2});
    g_Options.b_UseTipShear = true;
    g_TipShear.i_Num_TipShear_Points = 2;
    g_TipShear.rd_TipShear_y(2) = 1;
    g_TipShear.rd_TipShear_V(2) = 100;
    test::Set_Head(type, type <= 3 ? 1e4 : 0.5, type == 3 ? 1e9 : 0, 1e5);
    test::Start_Counting_Allocations();
    Solve_Pile_Deflections(1);
    Solve_Pile_Deflections(2);
    test::Walk_Nodes();
    const long allocations = test::Stop_Counting_Allocations();
    EXPECT_FALSE(Failed());
    EXPECT_EQ(allocations, 0) << "head type " << type;
  }
}

}  // namespace
}  // namespace tarno
