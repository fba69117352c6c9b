// Whole runs of the study of pile-head deflection against pile length: the chapter says at
// which trial and length, and why, the series ended before its last length, and nothing
// where it reached it. The study runs for a case of every load type that asks for it, and
// the table of the load cases says so: its column gives "Yes" or "No" for every case (load
// types 4 and 5 had "N.A." beside a study that ran), and its legend says that every load
// type can have the study (it said, false wherever it stood, that only the types loaded
// by a shear could).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

using test::Example_Path;
using test::Test_Data_Path;

// The steel pipe in soft clay with its two load cases replaced.
std::string Steel_Pipe(const std::string& case_1, const std::string& case_2) {
  return test::File_With_Lines(Example_Path("steel-pipe-soft-clay.inp"), {{58, case_1}, {59, case_2}});
}

// The lines of the study's chapter of load case c after its table, up to the next
// chapter's rule, without the empty lines that end it.
Lines After_Table(const Lines& report, int32_t c) {
  const auto title = std::find(report.begin(), report.end(),
                               "            Pile-head Deflection vs. Pile Length for Load Case " + std::to_string(c));
  if (title == report.end()) return {"no chapter"};
  const auto rule = std::find(title, report.end(), "------------  ------------  ------------  ------------");
  if (rule == report.end()) return {"no table"};
  const auto rows_end = std::find(rule, report.end(), "");
  Lines after(rows_end, std::find(rows_end, report.end(), std::string(80, '-')));
  while (!after.empty() && after.back().empty()) after.pop_back();
  return after;
}

TEST(LengthStudyRuns, TheChapterSaysWhereAndWhyTheSeriesEndedBeforeItsLastLength) {
  struct Case {
    const char* what;
    std::string input;
    int32_t load_case;
    Lines after;  // the lines after the table
  };
  const Case cases[] = {
      {"the steel pipe's free head: trial 15 reaches the deflection limit",
       Steel_Pipe("1 1 20000.0 0.0 100000.0 0", "2 2 20000.0 0.0 100000.0 1"), 1,
       {"", "The trials ended at trial 15 of 19, at a pile length of 18.000000 ft:",
        "its pile-head deflection reached the limit of 100.000000 in."}},
      {"the rectangular pile in SI: trial 18 of 19 reaches the deflection limit",
       test::Read_File(Example_Path("rectangular-concrete-pile-si.inp")), 1,
       {"", "The trials ended at trial 18 of 19, at a pile length of 2.250000 m:",
        "its pile-head deflection reached the limit of 2.540000 m."}},
      {"the rectangular pile in SI at 30 iterations: trial 18 does not converge",
       test::File_With_Lines(Example_Path("rectangular-concrete-pile-si.inp"), {{23, "30"}}), 1,
       {"", "The trials ended at trial 18 of 19, at a pile length of 2.250000 m:",
        "it did not converge within the limit of 30 iterations."}},
      {"every length made", test::Read_File(Test_Data_Path("soil/fixtures/loess_near_head_si.inp")), 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, 0) << r.messages.back();
    EXPECT_EQ(After_Table(r.report, c.load_case), c.after);
  }
}

TEST(LengthStudyRuns, TheLoadCaseTableSaysWhichCasesGetTheStudyOfEveryLoadType) {
  const std::string legend = "Values of top y vs. pile lengths can be computed for every load type (1 to 5).";
  struct Case {
    const char* what;
    std::string input;
    std::vector<bool> study;  // whether each case asks for it (flag 0) and gets its chapter
  };
  const Case cases[] = {
      {"types 1 and 2, one with the study", Steel_Pipe("1 1 20000.0 0.0 100000.0 0", "2 2 20000.0 0.0 100000.0 1"),
       {true, false}},
      {"a type-5 case with its own study", Steel_Pipe("1 5 0.25 0.0 0.0 0", "2 2 20000.0 0.0 100000.0 1"),
       {true, false}},
      {"a type-4 case without a study", Steel_Pipe("1 1 20000.0 0.0 100000.0 1", "2 4 0.25 0.0 0.0 1"),
       {false, false}},
      {"a type-4 case with a study", Steel_Pipe("1 1 20000.0 0.0 100000.0 1", "2 4 0.25 0.0 0.0 0"), {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, 0) << r.messages.back();
    const auto table = std::find(r.report.begin(), r.report.end(),
                                 "-----   ----   --------------------   -----------------------   ----------------   "
                                 "---------------");
    for (std::size_t k = 0; k < c.study.size(); ++k) {
      const std::string number = std::to_string(k + 1);
      const auto row = std::find_if(table, r.report.end(),
                                    [&](const std::string& l) { return l.starts_with("   " + number + "     "); });
      ASSERT_NE(row, r.report.end());
      EXPECT_TRUE(row->ends_with(c.study[k] ? "          Yes" : "          No")) << *row;
      EXPECT_EQ(After_Table(r.report, static_cast<int32_t>(k + 1)) != Lines{"no chapter"}, c.study[k]);
    }
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(), legend), 1);
    EXPECT_EQ(std::count_if(r.report.begin(), r.report.end(),
                            [](const std::string& l) { return l.find("only for load types with") != std::string::npos; }),
              0);
    // The legend's other lines stand in every run.
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                         "Thrust force is assumed to be acting axially for all pile batter angles."),
              1);
  }
}

}  // namespace
}  // namespace tarno
