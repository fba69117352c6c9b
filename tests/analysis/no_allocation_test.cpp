// The pile solution and the node walk run once per iteration of every load case and
// every analysis step: they must not allocate. This test binary counts the allocations
// of the global operator new while a solution and a walk run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "analysis/pile_harness.h"
#include "analysis/pile_solver.h"
#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/tip_shear.h"

namespace {
bool s_Counting = false;
long s_Allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (s_Counting) ++s_Allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tarno {
namespace {

TEST(PileSolverAllocation, ASolutionAndAWalkAllocateNothing) {
  // The count sees an allocation.
  s_Counting = true;
  void* volatile probe = ::operator new(16);
  ::operator delete(probe);
  s_Counting = false;
  ASSERT_EQ(s_Allocations, 1);

  for (int32_t type = 1; type <= 5; ++type) {
    test::Lay_Out_Pile({500, 1200, 1e10, 1000, 2});
    g_Options.b_UseTipShear = true;
    g_TipShear.i_Num_TipShear_Points = 2;
    g_TipShear.rd_TipShear_y(2) = 1;
    g_TipShear.rd_TipShear_V(2) = 100;
    test::Set_Head(type, type <= 3 ? 1e4 : 0.5, type == 3 ? 1e9 : 0, 1e5);
    s_Allocations = 0;
    s_Counting = true;
    Solve_Pile_Deflections(1);
    Solve_Pile_Deflections(2);
    test::Walk_Nodes();
    s_Counting = false;
    EXPECT_FALSE(Failed());
    EXPECT_EQ(s_Allocations, 0) << "head type " << type;
  }
}

}  // namespace
}  // namespace tarno
