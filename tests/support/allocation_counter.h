// Counts the allocations that the global operator new makes while counting is on: the
// test binary replaces operator new and operator delete once, here.
#pragma once

namespace tarno::test {

// Starts counting from zero.
void Start_Counting_Allocations();
// Stops counting and gives the number of allocations made since the start.
long Stop_Counting_Allocations();

}  // namespace tarno::test
