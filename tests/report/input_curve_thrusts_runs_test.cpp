// Whole runs of piles with input bending curves (type 13) at thrusts outside their curves:
// the analysis takes the first curve below the first curve's thrust and the last above
// the last's, and the echo of the pile structure notes, after each such section's curves,
// every thrust of the run that does so, once, with what takes it and the curve taken.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// An input as lines (line 1 first), edited by line number before it runs.
struct Input {
  Lines lines;

  static Input Of(const std::string& path) { return {test::Read_Lines(path)}; }
  // Line n replaced by the given lines.
  Input& Replace(int n, const Lines& with) {
    lines.erase(lines.begin() + (n - 1));
    lines.insert(lines.begin() + (n - 1), with.begin(), with.end());
    return *this;
  }
  Input& Replace(int n, const std::string& with) { return Replace(n, Lines{with}); }
  // Lines first to last taken out.
  Input& Erase(int first, int last) {
    lines.erase(lines.begin() + (first - 1), lines.begin() + last);
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
  }
};

// examples/composite-pile-input-bending-curves.inp: one section of type 13 with curves at
// 0 and 60 kips (lines 36 to 66), its case on line 77.
const std::string kComposite = std::string(TARNO_EXAMPLES_DIR) + "/composite-pile-input-bending-curves.inp";

Input Composite_Case_At(const std::string& thrust) {
  return Input::Of(kComposite).Replace(77, "1 1 8000.0 0.0 " + thrust + " 1");
}

// The composite pile as two sections of type 13 of 25 ft each, with six load cases, a
// push-over at 100 kips and eleven buckling trials to 400 kips.
Input Composite_With_Studies() {
  Input in = Input::Of(kComposite);
  const Lines section(in.lines.begin() + 36, in.lines.begin() + 66);  // lines 37 to 66
  Lines second = section;
  second[0] = "2";
  second[2] = "25.0";
  Lines sections = {"2"};
  sections.insert(sections.end(), section.begin(), section.end());
  sections[3] = "25.0";
  sections.insert(sections.end(), second.begin(), second.end());
  return in.Erase(77, 77)
      .Replace(76, Lines{"6", "1 1 8000.0 0.0 -50000.0 0", "2 1 8000.0 0.0 0.0 0", "3 1 8000.0 0.0 30000.0 0",
                         "4 1 8000.0 0.0 200000.0 0", "5 1 8000.0 0.0 200000.0 0", "6 1 8000.0 0.0 -50000.0 0",
                         "PILE PUSHOVER ANALYSIS DATA", "0", "0", "5", "1.0", "0.01", "100000.0",
                         "PILE BUCKLING ANALYSIS DATA", "0", "11", "2000.0", "0.0", "0.0", "0.0", "400000.0"})
      .Erase(37, 66)
      .Replace(36, sections)
      .Replace(19, "ComputePileBuckling YES")
      .Replace(18, "ComputePushover YES");
}

// The composite pile with one curve, at 30 kips (its second curve, lines 55 to 66, out).
Input Composite_One_Curve(const std::string& case_lines_count, const Lines& cases) {
  Input in = Input::Of(kComposite);
  Lines loading = {case_lines_count};
  loading.insert(loading.end(), cases.begin(), cases.end());
  return in.Erase(77, 77).Replace(76, loading).Erase(55, 66).Replace(43, "30000.0").Replace(42, "1");
}

// The composite pile under LRFD: a dead load of 30 kips and a live load of -40 kips (an
// uplift) in three combinations, whose factored thrusts are -32.5, -43 and 30 kips.
Input Composite_LRFD() {
  return Input::Of(kComposite)
      .Erase(77, 77)
      .Replace(76, Lines{"2", "1 1 2000.0 0.0 30000.0 0", "2 2 3000.0 0.0 -40000.0 0", "LRFD FACTORS AND CASES", "3",
                         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", "Strength I",
                         "2 0.9 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", "Uplift",
                         "3 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", "Dead"})
      .Replace(75, "LRFD LOADS")
      .Replace(10, "UseLRFD YES");
}

// tests/report/fixtures/input_curves_si.inp: the composite pile in SI units, curves at 0
// and 270 kN, its case on line 77.
Input SI_Case_At(const std::string& thrust) {
  return Input::Of(test::Test_Data_Path("report/fixtures/input_curves_si.inp").string())
      .Replace(77, "1 1 35.0 0.0 " + thrust + " 0");
}

// The notes of every section: each "Thrusts of the run" line and the thrust lines below it.
Lines Notes(const Lines& report) {
  Lines notes;
  bool in_note = false;
  for (const std::string& line : report) {
    if (line.rfind("   Thrusts of the run ", 0) == 0) {
      in_note = true;
    } else if (!in_note || line.rfind("      ", 0) != 0) {
      in_note = false;
      continue;
    }
    notes.push_back(line);
  }
  return notes;
}

// The value of the summary line of the head deflection of load case 1, as printed.
std::string Head_Deflection(const Lines& report) {
  for (const std::string& line : report)
    if (line.rfind("Pile-head deflection ", 0) == 0) return line.substr(line.find_first_not_of(" =", line.find('=')));
  return "";
}

struct ThrustCase {
  std::string name;
  std::string input;
  Lines notes;
  std::string deflection = "";  // as printed, where the row gives it
  int32_t decimal_selector = 1;
};

const Lines kStudyNotes = {
    "   Thrusts of the run below that of curve 1 (0.0000 lbs) take curve 1 alone:",
    "      -50000. lbs (load cases 1 and 6)",
    "   Thrusts of the run above that of curve 2 (60000. lbs) take curve 2 alone:",
    "      80000. lbs (buckling trial 3)",
    "      100000. lbs (push-over analysis)",
    "      120000. to 160000. lbs (buckling trials 4 and 5)",
    "      200000. lbs (load cases 4 and 5, buckling trial 6)",
    "      240000. to 400000. lbs (buckling trials 7 to 11)",
};

Lines Twice(const Lines& lines) {
  Lines both = lines;
  both.insert(both.end(), lines.begin(), lines.end());
  return both;
}

TEST(InputCurveThrustRuns, ThrustsOutsideTheCurvesAreNotedWithTheCurveTaken) {
  const std::string below1 = "   Thrusts of the run below that of curve 1 (0.0000 lbs) take curve 1 alone:";
  const std::string above2 = "   Thrusts of the run above that of curve 2 (60000. lbs) take curve 2 alone:";
  const ThrustCase cases[] = {
      {"a case below the first curve", Composite_Case_At("-50000.0").Text(),
       {below1, "      -50000. lbs (load case 1)"}, "0.22105795 inches"},
      {"a case above the last curve", Composite_Case_At("200000.0").Text(), {above2, "      200000. lbs (load case 1)"},
       "0.25118142 inches"},
      {"a case far above the last curve", Composite_Case_At("400000.0").Text(),
       {above2, "      400000. lbs (load case 1)"}, "0.28973801 inches"},
      {"a case on the first curve's thrust", Composite_Case_At("0.0").Text(), {}, "0.22731132 inches"},
      {"a case on the last curve's thrust", Composite_Case_At("60000.0").Text(), {}, "0.23051884 inches"},
      {"a case between the curves", Composite_Case_At("30000.0").Text(), {}},
      {"a case a thousandth of a pound below the first curve", Composite_Case_At("-0.001").Text(),
       {below1, "      -0.0010000 lbs (load case 1)"}},
      {"a case a thousandth of a pound above the last curve, in the digits that tell the two apart",
       Composite_Case_At("60000.001").Text(), {above2, "      60000.001 lbs (load case 1)"}},
      {"a bending-properties-only run reads no curve at a thrust",
       Composite_Case_At("200000.0").Replace(11, "ComputeEIOnly YES").Text(), {}},
      {"two sections, load cases, a push-over and buckling trials", Composite_With_Studies().Text(),
       Twice(kStudyNotes)},
      {"one curve, taken below and above its thrust",
       Composite_One_Curve("3", {"1 1 8000.0 0.0 0.0 0", "2 1 8000.0 0.0 30000.0 0", "3 1 8000.0 0.0 60000.0 0"})
           .Text(),
       {"   Thrusts of the run below that of curve 1 (30000. lbs) take curve 1 alone:",
        "      0.0000 lbs (load case 1)",
        "   Thrusts of the run above that of curve 1 (30000. lbs) take curve 1 alone:",
        "      60000. lbs (load case 3)"}},
      {"LRFD combinations at their factored thrusts", Composite_LRFD().Text(),
       {below1, "      -43000. lbs (load combination 2)", "      -32500. lbs (load combination 1)"}},
      {"SI, a case below the first curve", SI_Case_At("-220.0").Text(),
       {"   Thrusts of the run below that of curve 1 (0.0000 kN) take curve 1 alone:",
        "      -220.000000 kN (load case 1)"},
       "0.00545838 meters"},
      {"SI, a case above the last curve", SI_Case_At("900.0").Text(),
       {"   Thrusts of the run above that of curve 2 (270.000000 kN) take curve 2 alone:",
        "      900.000000 kN (load case 1)"},
       "0.00620353 meters"},
      {"SI, a case on the last curve's thrust", SI_Case_At("270.0").Text(), {}, "0.00569059 meters"},
      {"SI with decimal commas", SI_Case_At("900.0").Text(),
       {"   Thrusts of the run above that of curve 2 (270,000000 kN) take curve 2 alone:",
        "      900,000000 kN (load case 1)"},
       "0,00620353 meters", 2},
  };
  for (const ThrustCase& c : cases) {
    SCOPED_TRACE(c.name);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(c.input, c.decimal_selector);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(Notes(r.report), c.notes);
    if (!c.deflection.empty()) {
      EXPECT_EQ(Head_Deflection(r.report), c.deflection);
    }
  }
}

// The note stands after the section's last curve, an empty line before it, and the two
// empty lines that close the section's block follow it.
TEST(InputCurveThrustRuns, TheNoteClosesTheSectionsCurves) {
  const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(Composite_Case_At("200000.0").Text());
  EXPECT_TRUE(test::Holds_Block(
      r.report, {"      5                   2000000.              2600000000.         0.00076923076923", "",
                 "   Thrusts of the run above that of curve 2 (60000. lbs) take curve 2 alone:",
                 "      200000. lbs (load case 1)", "", ""}));
}

// A pipe above a section of type 13: the trials noted are those that the maximum typed
// forms, which the buckling analysis keeps while the pipe's axial capacity lies above it
// (the thrusts of its table) and lowers to that capacity beyond it (other thrusts); the
// note says so.
TEST(InputCurveThrustRuns, TheBucklingTrialsNotedAreThoseOfTheMaximumTyped) {
  const Lines lowered = {"      (the buckling trials of the maximum compression load as typed, which the",
                         "      buckling analysis lowers to the axial capacity of pile section 1 where",
                         "      that capacity is less)"};
  const std::string fixture = test::Test_Data_Path("engine/fixtures/pipe_over_input_curves_us.inp").string();
  struct Case {
    std::string maximum;  // line 80
    std::string trials;
    std::string trial_2;  // of the buckling chapter's table
  };
  const Case cases[] = {
      {"1328880.0", "      166110. to 1328880. lbs (buckling trials 2 to 9)",
       "       2            166110.       0.801242       1762811.         20000."},
      {"3.0E7", "      3750000. to 30000000. lbs (buckling trials 2 to 9)",
       "       2            166112.       0.801243       1762812.         20000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    const test::RunResult r =
        test::EngineRun(test::RunScope::Whole).Run(test::File_With_Lines(fixture, {{80, c.maximum}}));
    Lines notes = {"   Thrusts of the run below that of curve 1 (100000. lbs) take curve 1 alone:",
                   "      0.0000 lbs (buckling trial 1)",
                   "   Thrusts of the run above that of curve 1 (100000. lbs) take curve 1 alone:", c.trials};
    notes.insert(notes.end(), lowered.begin(), lowered.end());
    EXPECT_EQ(Notes(r.report), notes);
    EXPECT_TRUE(test::Holds_Block(r.report, {c.trial_2}));
  }
}

}  // namespace
}  // namespace tarno
