// Running the result chapters on model state filled directly: the report, the plot file
// and the run-time message file are opened on temporary files around the chapter, and a
// fixture puts back what the tests change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

struct ResultFiles {
  std::vector<std::string> report;
  std::vector<std::string> plot;
  std::vector<std::string> messages;
};

// What body writes on the three files, with the given decimal mark on the report and the
// message file. The error number is cleared before body runs.
ResultFiles Capture_Files(const std::function<void()>& body, char decimal_mark = '.');

// Options of a full analysis in the unit system (1 US customary, 2 SI) with its unit
// labels; every other option as in the first run of a process, printing every node.
void Set_Full_Analysis(int32_t units);

// A solved elastic pile, 1200 long, of EI 1e10 and soil modulus 1000 (lb and in, or the
// same numbers in the SI units), under the head condition of the given load case, whose
// load-case row is filled to match; returns the number of solutions made.
int32_t Solve_Case(int32_t type, double condition1, double condition2, double thrust = 0, int32_t case_number = 1,
                   int32_t increments = 40);

// "text" padded with blanks to the given width.
std::string Padded(const std::string& text, std::size_t width);


// The field of Write_Real_Value as the report writes it with the point.
std::string Real(double v, int n);

// Puts back, after each test, the options, tables and flags that result chapters read.
class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace tarno::test
