/*
 * Replaces the global operator new and delete for the test binary: between
 * Start_Counting_Allocations and Stop_Counting_Allocations, each call of this operator new adds
 * one to a file-local count.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool s_Counting = false;
long s_Allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (s_Counting) ++s_Allocations;
  // A request of zero bytes asks malloc for one, so a non-null pointer comes back for it too; a
  // failed malloc throws std::bad_alloc.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tarno::test {

void Start_Counting_Allocations() {
  s_Allocations = 0;
  s_Counting = true;
}

long Stop_Counting_Allocations() {
  s_Counting = false;
  return s_Allocations;
}

}  // namespace tarno::test
