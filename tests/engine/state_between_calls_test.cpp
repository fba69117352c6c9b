// Calls in one process: what one call leaves, finished or failed, never changes the files
// of a later call beyond what the input of that call keeps on purpose, and never makes it
// fail inside the analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/load_case.h"
#include "support/masked_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Masked;
using test::Read_File;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

std::string Example(const std::string& name) { return Read_File(std::string(TARNO_EXAMPLES_DIR) + "/" + name); }

void Expect_Same_Files(const RunResult& a, const RunResult& b) {
  EXPECT_EQ(a.code, b.code);
  EXPECT_EQ(Masked(a.report), Masked(b.report));
  EXPECT_EQ(a.plot, b.plot);
  EXPECT_EQ(Masked(a.messages), Masked(b.messages));
}

// The example of the README: a steel pipe with nonlinear bending stiffness in soft clay.
// The first iteration of every call starts from the initial stiffness of the pipe, not
// from the curvature of the last solution of the call before.
TEST(StateBetweenCalls, ThreeCallsOfOneInputWriteTheSameFiles) {
  const std::string input = Example("steel-pipe-soft-clay.inp");
  EngineRun run(RunScope::Whole);
  const RunResult first = run.Run(input);
  ASSERT_EQ(first.code, 0);
  for (int call = 2; call <= 3; ++call) {
    SCOPED_TRACE(call);
    Expect_Same_Files(first, run.Run(input));
  }
}

// The sand example sets fewer options than the clay example, which sets every option
// the sand example sets: nothing of the sand run may reach the second clay run.
TEST(StateBetweenCalls, ARunOfAnotherInputInBetweenChangesNothing) {
  const std::string clay = Example("steel-pipe-soft-clay.inp");
  EngineRun run(RunScope::Whole);
  const RunResult before = run.Run(clay);
  ASSERT_EQ(before.code, 0);
  ASSERT_LE(run.Run(Example("pipe-pile-in-api-sand.inp")).code, 0);
  Expect_Same_Files(before, run.Run(clay));
}

// The clay example with its LOADING block replaced by the given text.
std::string Clay_With_Loading(const std::string& loading) {
  std::string input = Example("steel-pipe-soft-clay.inp");
  const size_t at = input.find("LOADING\n");
  return input.substr(0, at) + loading + "END\n";
}

// A call that stops with the load-case table half set is followed by a call without a
// LOADING block: the later call stops at its END line, before any analysis. A full
// analysis drops the table and has no load case; a run of the bending properties alone
// keeps it, and its count of 120 push-over steps is refused.
TEST(StateBetweenCalls, ALoadCaseTableLeftHalfSetStopsTheNextCallAtItsEnd) {
  struct Case {
    const char* what;
    std::string first;
    int32_t first_code;
    bool bending_only;  // the later call computes the bending properties alone
    Lines problem;
  };
  // A push-over with a free and a fixed head fills 120 rows of the table with its
  // steps and stops at the deflection limit in its first step.
  std::string pushover = Clay_With_Loading("LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n"
                                           "PILE PUSHOVER ANALYSIS DATA\n2\n0\n60\n30.0\n0.1\n100000.0\n");
  pushover.replace(pushover.find("ComputePushover NO"), 18, "ComputePushover YES");
  pushover.replace(pushover.find("MaxDeflectionLimit\n100.0"), 24, "MaxDeflectionLimit\n10.0");
  const Case cases[] = {
      {"a LOADING block cut after two of its three cases",
       Clay_With_Loading("LOADING\n3\n1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n"), 191, false,
       {"Problem:  The full analysis has no load case to solve:", "          the input data hold no LOADING block.",
        "          Without one the analysis could only print p-y curves (PrintPYCurves"}},
      {"a push-over stopped in its first step", pushover, 248, true,
       {"Problem:  The number of load cases is 120, left by the steps of an analysis",
        "          that stopped in an earlier run.", "          The allowed range is 0 to 100."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_LoadCases.Clear();  // as in a new process: no row is kept from an earlier test
    EngineRun run(RunScope::Whole);
    ASSERT_EQ(run.Run(c.first).code, c.first_code);
    std::string next_input = Clay_With_Loading("");
    if (c.bending_only) next_input.replace(next_input.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    const RunResult next = run.Run(next_input);
    ASSERT_EQ(next.code, 192);
    EXPECT_EQ(Lines(next.report.begin() + 1, next.report.begin() + 6),
              (Lines{"**** Input Data Error No. 92 ****", "", c.problem[0], c.problem[1], c.problem[2]}));
    // A call with its own LOADING block is not troubled by what the table held.
    EXPECT_EQ(run.Run(Example("steel-pipe-soft-clay.inp")).code, 0);
  }
}

// An input with no block of load cases that prints p-y curves solves no load case, in an
// LRFD run no combination, whatever cases or combinations the call before left: its
// files are those of a fresh process.
TEST(StateBetweenCalls, ARunThatOnlyPrintsPYCurvesSolvesNoCaseOfTheCallBefore) {
  const std::string depths = "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 25.0\nEND\n";
  std::string clay_curves = Clay_With_Loading(depths);
  clay_curves.replace(clay_curves.find("PrintPYCurves NO"), 16, "PrintPYCurves YES");
  clay_curves.erase(clay_curves.rfind("END\n"));
  std::string lrfd_curves = Example("lrfd-drilled-shaft.inp");
  lrfd_curves.replace(lrfd_curves.find("PrintPYCurves NO"), 16, "PrintPYCurves YES");
  lrfd_curves.replace(lrfd_curves.find("LRFD FACTORS AND CASES"), std::string::npos, depths);
  struct Case {
    const char* what;
    std::string earlier;
    std::string curves;
  };
  const Case cases[] = {
      {"two LOADING cases before", Example("steel-pipe-soft-clay.inp"), clay_curves},
      {"four LRFD combinations before", Example("lrfd-drilled-shaft.inp"), lrfd_curves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    const RunResult fresh = run.Run(c.curves);
    ASSERT_EQ(fresh.code, 0) << fresh.messages.back();
    ASSERT_EQ(run.Run(c.earlier).code, 0);
    Expect_Same_Files(fresh, run.Run(c.curves));
  }
}

// The head system of a deflection-and-moment head has four unknowns, of the five rows and
// columns that the solver holds: its fifth row and column, which the dump of runtime
// error 11 prints and the test for a system that overflowed reads, are those of no
// earlier call. A pile that no soil resists (an elastic subgrade of modulus 0), whose
// system is singular, ends in runtime error 11 with the fresh process's dump after a call
// that solved five unknowns, and after one whose head system overflowed.
TEST(StateBetweenCalls, ASingularHeadSystemOfFourUnknownsEndsAsInAFreshProcess) {
  const std::string singular =
      Read_File(std::string(TARNO_TEST_DATA_DIR) + "/engine/fixtures/head_deflection_no_soil_us.inp");
  EngineRun run(RunScope::Whole);
  const RunResult fresh = run.Run(singular);
  ASSERT_EQ(fresh.code, 211);
  // The dump as the singular system leaves it: nothing in its fifth row and column.
  const Lines dump = {
      "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   0.0000E+00     A[5,4] =   0.0000E+00     "
      "A[5,5] =   0.0000E+00     ",
      "",
      "",
      "{b} vector ",
      "",
      "b{1} =   0.0000E+00",
      "b{2} =   5.0000E-01",
      "b{3} =   0.0000E+00",
      "b{4} =  -5.0000E-01",
      "b{5} =   0.0000E+00",
      "",
      "",
      "{x} vector ",
      "",
      "x{1} =   0.0000E+00",
      "x{2} =   0.0000E+00",
      "x{3} =   0.0000E+00",
      "x{4} =   0.0000E+00",
      "x{5} =   0.0000E+00",
  };
  const auto row_5 = std::find(fresh.messages.begin(), fresh.messages.end(), dump[0]);
  ASSERT_NE(row_5, fresh.messages.end());
  EXPECT_EQ(Lines(row_5, std::min(row_5 + static_cast<long>(dump.size()), fresh.messages.end())), dump);
  for (const std::string line : {"A[1,5] =   0.0000E+00", "A[4,5] =   0.0000E+00"})
    EXPECT_NE(std::find_if(fresh.messages.begin(), row_5,
                           [&](const std::string& l) { return l.find(line) != std::string::npos; }),
              row_5)
        << line;

  struct Earlier {
    const char* what;
    std::string input;
    int32_t code;
  };
  const Earlier earlier[] = {
      {"the clay example, free and fixed heads of five unknowns", Example("steel-pipe-soft-clay.inp"), 0},
      {"a free head whose shear of 1e200 lbs overflows the head system",
       Clay_With_Loading("LOADING\n1\n1 1 1e200 0.0 100000.0 0\n"), 193},
  };
  for (const Earlier& e : earlier) {
    SCOPED_TRACE(e.what);
    ASSERT_EQ(run.Run(e.input).code, e.code);
    Expect_Same_Files(fresh, run.Run(singular));
  }
}

// The LRFD performance table of a run: from its heading to the line that counts the
// combinations that passed or failed.
Lines Lrfd_Performance(const Lines& report) {
  const auto first = std::find_if(report.begin(), report.end(), [](const std::string& line) {
    return line.find("LRFD Performance by Load Case Combination") != std::string::npos;
  });
  const auto last = std::find_if(first, report.end(), [](const std::string& line) {
    return line.find("LRFD load combinations have") != std::string::npos;
  });
  EXPECT_NE(last, report.end());
  return last == report.end() ? Lines{} : Lines(first, last + 1);
}

// An LRFD run of elastic sections without a "ComputeEIOnly" line has no section pass: its
// combinations find the curve list and its map of their thrusts made for the call all
// the same. The LRFD shaft with the elastic H-pile section (type 11) of the Piedmont
// example ends normally in a fresh state, with its performance table; after the
// nonlinear clay example, whose "ComputeEIOnly NO" the call keeps, the section pass makes
// the map of this call's thrusts, and the table is the same.
TEST(StateBetweenCalls, AnLrfdRunWithoutASectionPassFindsTheMapOfItsThrusts) {
  const std::string shaft = Example("lrfd-drilled-shaft.inp");
  const std::string h_pile = Example("h-pile-piedmont-residual-soil.inp");
  const auto block = [](const std::string& text) {
    return text.substr(text.find("SECTIONS\n"), text.find("PILE BATTER AND SLOPE\n") - text.find("SECTIONS\n"));
  };
  std::string input = shaft;
  input.replace(input.find(block(shaft)), block(shaft).size(), block(h_pile));
  input.erase(input.find("ComputeEIOnly NO\n"), std::string("ComputeEIOnly NO\n").size());
  EngineRun run(RunScope::Whole);
  const RunResult fresh = run.Run(input);
  ASSERT_EQ(fresh.code, 0);
  const Lines table = Lrfd_Performance(fresh.report);
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.back(), "All LRFD load combinations have passed for all pile sections.");
  ASSERT_EQ(run.Run(Example("steel-pipe-soft-clay.inp")).code, 0);
  const RunResult after = run.Run(input);
  EXPECT_EQ(after.code, 0);
  EXPECT_EQ(Lrfd_Performance(after.report), table);
}

}  // namespace
}  // namespace tarno
