// Whole runs of examples edited so that an input error's cause stands on a line other than
// the one its reads fail on: the error names the line of the cause, the block and what to
// do, in both unit systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/pile_section.h"
#include "model/soil_side.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using Lines = std::vector<std::string>;

// Lines first to last of the file (from 1) replaced by the lines of text; last = first - 1
// inserts them before line first, and an empty text removes the lines.
struct Edit {
  // The first line to replace, counted from 1 as in an editor; Edited turns it into the index
  // first - 1, so it must be at least 1.
  int first;
  // The last line to replace, inclusive, so that {30, 30, ...} replaces one line. Giving first -
  // 1, as {59, 58, ...} does, makes the erased range empty, so the text goes in before line first
  // and nothing is removed; last must not pass the example's line count.
  int last;
  // Split at each '\n' into lines: "A" gives one line, "\n" gives two empty lines, and a text that
  // ends in '\n' gives a last empty line. A single blank " " stays one line of one space, which is
  // not empty and therefore does not remove the line.
  std::string text;
};

// The example with the edits made, the lowest first in the list last: each edit's line
// numbers are those of the example as it stands.
std::string Edited(const std::string& example, const std::vector<Edit>& edits) {
  // The line numbers of every edit refer to this list as read, before any edit is made.
  Lines lines = test::Read_Lines(fs::path(TARNO_EXAMPLES_DIR) / example);
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
    // The edit's own lines, collected from its text before the example is changed.
    Lines added;
    // An empty text skips the loop, so the edit only erases its lines. The bound from <= size (not
    // <) gives one more, empty piece after a final '\n': "\n" has size 1, gives "" at from 0, then
    // "" at from 1, and ends at from 2.
    for (std::size_t from = 0; !edit->text.empty() && from <= edit->text.size();) {
      // For the last piece find gives npos; min clamps it to the text's size, so substr takes the
      // rest of the text.
      const std::size_t end = std::min(edit->text.find('\n', from), edit->text.size());
      added.push_back(edit->text.substr(from, end - from));
      // The next piece starts after the newline. After the last piece from is size + 1, which ends
      // the loop.
      from = end + 1;
    }
    // Erases the 0-based range [first - 1, last), which is the 1-based lines first to last. For
    // {21, 21, " "} that is index 20 only; for {59, 58, ...} it is the empty range at index 58.
    lines.erase(lines.begin() + edit->first - 1, lines.begin() + edit->last);
    // Inserting at the index where the erase began puts the new lines where the old ones stood. An
    // insert-only edit puts them before the line that was line first.
    lines.insert(lines.begin() + edit->first - 1, added.begin(), added.end());
  }
  // Every line, the last included, is joined with '\n', so the edited input always ends in a
  // newline, whether or not the example did.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What the first error of the file says: the problem, the solution and any note under
// them of a numbered block, or, under input error 99, the lines under the line's number.
Lines Error_Text(const Lines& report) {
  // The error's lines as this function collects them. It stays empty when no line starts the text,
  // so a run with no error gives an empty result.
  Lines text;
  // Whether the first line of the text has been met. Only the first error is taken, because the
  // loop stops at the end of its text.
  bool in = false;
  // An index loop rather than a range loop, because the end test looks at the line after the
  // current one.
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string& line = report[i];
    // rfind(prefix, 0) == 0 tests that the line starts with the prefix. A numbered block starts at
    // its "Problem:" line. Under error 99 the block's "This is line N of the input data file."
    // comes just before the lines that explain it, such as "It reads as ...".
    if (!in && (line.rfind("Problem:", 0) == 0 || line.rfind("This is line ", 0) == 0)) {
      in = true;
      // The "This is line" line is not kept, because its number only repeats the block above it:
      // under error 99 the text is the lines below it. A "Problem:" line falls through and is
      // kept.
      if (line.rfind("This is line ", 0) == 0) continue;
    }
    // Lines before the start, such as the headline and the echo of the line, are never kept.
    if (!in) continue;
    // An empty line ends the text unless the indented lines of a note follow it.
    if (line.empty() && (i + 1 == report.size() || report[i + 1].rfind("          ", 0) != 0)) break;
    // Lines are kept exactly, leading blanks included, so the expected texts must give each indent
    // as the file has it.
    text.push_back(line);
  }
  // Expect_Runs compares this result for the report and the message file alike.
  return text;
}

// One edited run: its input, the code it must end with and the error text both files must hold.
struct RunCase {
  // Passed to SCOPED_TRACE, so a failed check names the case.
  const char* what;
  // The whole input text, mostly built by Edited from an example file.
  std::string input;
  // The code the run must return, compared with RunResult::code. The cases here expect 191, 192,
  // 195 and 199.
  int32_t code;
  Lines text;  // Error_Text of the report, which the message file holds as well
};

// Each case gets a new engine, so no case's input is read after another's within one engine,
// unlike BlocksLeftOut below.
void Expect_Runs(const std::vector<RunCase>& cases) {
  // All cases run even after a check fails, because the checks are EXPECT, not ASSERT.
  for (const RunCase& c : cases) {
    // The trace covers all three checks of the case.
    SCOPED_TRACE(c.what);
    // The pile stays in g_Pile from one run to the next: BlocksLeftOut shows a run without
    // SECTIONS taking the earlier pile. Without this reset, the cases that leave SECTIONS out
    // would find a pile and would not stop with "no earlier run of the process gave a pile".
    g_Pile.i_Number_of_Sections = 0;  // no pile of an earlier run
    // A temporary engine with the default scope, whereas the tests that need a finished analysis
    // pass RunScope::Whole.
    const auto r = EngineRun().Run(c.input);
    // The code is checked apart from the text, so a run that stops with the right words under
    // another error number still fails.
    EXPECT_EQ(r.code, c.code);
    // The report and the message file must give the same words, line for line; the lines before
    // and after the text in each file are not compared.
    EXPECT_EQ(Error_Text(r.report), c.text);
    // An empty expected text would pass only if neither file holds a "Problem:" or "This is line"
    // line.
    EXPECT_EQ(Error_Text(r.messages), c.text);
  }
}

// A US example; the edits of the tests give their line numbers as this file stands.
const std::string kPipe = "steel-pipe-soft-clay.inp";                    // US
// An SI example whose line layout matches kPipe where the tests edit both: the same edit gives the
// same error text in both, as the shared expected texts show.
const std::string kLiquefied = "liquefied-sand-over-dense-sand-si.inp";  // SI

// Lines at the top of the input, where the title and the OPTIONS block meet, end up where a block
// keyword is expected.
TEST(LineCauses, ALineOfOptionsOrOfATitleWhereABlockKeywordIsExpected) {
  const Lines four_line_title = {"It is a line of the OPTIONS block, which reads it only between its",
                                 "keyword line OPTIONS and END OPTIONS. The TITLE block, whose keyword",
                                 "line is line 2, takes the five lines after it as the title, whatever",
                                 "they hold: it took lines 3 to 7, line 7 its last. Its last is the",
                                 "keyword line OPTIONS, taken as a title line: the title has fewer than",
                                 "five lines.",
                                 "Give the title exactly five lines (an empty line counts as one)",
                                 "between TITLE and OPTIONS."};
  Expect_Runs({
      {"a title of four lines takes OPTIONS as its last", Edited(kPipe, {{7, 7, ""}}), 199, four_line_title},
      {"a title of four lines in SI", Edited(kLiquefied, {{7, 7, ""}}), 199, four_line_title},
      {"a title of one line takes OPTIONS and the options after it",
       Edited(kPipe, {{4, 7, ""}}),
       199,
       {"It is a line of the OPTIONS block, which reads it only between its",
        "keyword line OPTIONS and END OPTIONS. The TITLE block, whose keyword",
        "line is line 2, takes the five lines after it as the title, whatever",
        "they hold: it took lines 3 to 7, line 7 its last. It took the keyword",
        "line OPTIONS at line 4 as a title line, and the option lines after it",
        "up to line 7 as well: the title has fewer than five lines.",
        "Give the title exactly five lines (an empty line counts as one)", "between TITLE and OPTIONS."}},
      {"a title of six lines leaves its sixth where a keyword is expected",
       Edited(kLiquefied, {{8, 7, "A sixth title line"}}),
       199,
       {"The TITLE block, whose keyword line is line 2, takes the five lines",
        "after it as the title, whatever they hold: it took lines 3 to 7, line",
        "7 its last. A title of more than five lines leaves the lines after its",
        "fifth where a block keyword is expected.",
        "Give the title exactly five lines (an empty line counts as one)."}},
      {"an option line after the OPTIONS block",
       Edited(kPipe, {{45, 44, "UseTipShear NO"}}),
       199,
       {"It is a line of the OPTIONS block, which reads it only between its", "keyword line OPTIONS and END OPTIONS.",
        "Write the option lines between OPTIONS and END OPTIONS, each from", "column 1."}},
  });
}

// An option that reads its value from the next line must name itself and its line when that line
// is missing, blank or another option.
TEST(LineCauses, AValueLineLeftOutNamesTheOptionLineThatReadsIt) {
  const Lines printing_increment = {"Problem:  The option line \"PrintSummaryOnly NO\" at line 29 of the input data",
                                    "          file reads the printing increment from the line after it, but line 30",
                                    "          is the option line \"PrintNarrowReport NO\": the value line is missing.",
                                    "          The line as read, line 30 of the input data file:",
                                    "          PrintNarrowReport NO",
                                    "Solution: Give the printing increment on the line after PrintSummaryOnly NO."};
  const Lines number_of_cycles = {"Problem:  The option line \"Loading CYCLIC\" at line 12 of the input data file",
                                  "          reads the number of cycles from the line after it, but line 13 is the",
                                  "          option line \"UsePYModifiers NO\": the value line is missing.",
                                  "          The line as read, line 13 of the input data file:",
                                  "          UsePYModifiers NO",
                                  "Solution: Give the number of cycles on the line after Loading CYCLIC."};
  Expect_Runs({
      {"PrintSummaryOnly NO before another option line", Edited(kPipe, {{30, 30, ""}}), 191, printing_increment},
      {"PrintSummaryOnly NO in SI", Edited(kLiquefied, {{30, 30, ""}}), 191, printing_increment},
      {"Loading CYCLIC before another option line", Edited("drilled-shaft-stiff-clay-cyclic.inp", {{13, 13, ""}}), 191,
       number_of_cycles},
      {"Loading CYCLIC in SI", Edited("pipe-pile-stiffness-pushover-buckling-si.inp", {{12, 12, "Loading CYCLIC"}}),
       191, number_of_cycles},
      // An emptied value line is passed over by the read, which names it.
      {"a value line emptied", Edited(kPipe, {{21, 21, " "}}), 191,
       {"Problem:  The option line \"NumberPileIncrements\" at line 20 of the input data",
        "          file reads the number of pile increments from the line after it, but",
        "          line 21 is blank, and line 22 after it is the option line",
        "          \"IterationsLimit\": the value line is empty or missing.",
        "          The line as read, line 22 of the input data file:", "          IterationsLimit",
        "Solution: Give the number of pile increments on the line after",
        "          NumberPileIncrements."}},
      {"two blank lines where the value line stands (SI)", Edited(kLiquefied, {{30, 30, "\n"}}), 191,
       {"Problem:  The option line \"PrintSummaryOnly NO\" at line 29 of the input data",
        "          file reads the printing increment from the line after it, but lines 30",
        "          to 31 are blank, and line 32 after them is the option line",
        "          \"PrintNarrowReport NO\": the value line is empty or missing.",
        "          The line as read, line 32 of the input data file:", "          PrintNarrowReport NO",
        "Solution: Give the printing increment on the line after PrintSummaryOnly NO."}},
      {"a value line left out before END OPTIONS",
       Edited(kPipe, {{33, 33, "PrintSummaryOnly NO"}}),
       191,
       {"Problem:  The option line \"PrintSummaryOnly NO\" at line 33 of the input data",
        "          file reads the printing increment from the line after it, but line 34",
        "          is the line \"END OPTIONS\": the value line is missing.",
        "          The line as read, line 34 of the input data file:", "          END OPTIONS",
        "Solution: Give the printing increment on the line after PrintSummaryOnly NO."}},
      // The line after the option is itself an option line mistyped.
      {"a value line left out before an option line of another letter case",
       Edited(kPipe, {{30, 31, "PrintNarrowreport NO"}}),
       191,
       {"Problem:  The option line \"PrintSummaryOnly NO\" at line 29 of the input data",
        "          file reads the printing increment from the line after it, but line 30",
        "          is the line \"PrintNarrowreport NO\": the value line is missing.",
        "          The line as read, line 30 of the input data file:", "          PrintNarrowreport NO",
        "Solution: Give the printing increment on the line after PrintSummaryOnly NO."}},
      {"a value line left out before an option keyword one letter off (SI)",
       Edited(kLiquefied, {{21, 22, "Iterationlimit"}}),
       191,
       {"Problem:  The option line \"NumberPileIncrements\" at line 20 of the input data",
        "          file reads the number of pile increments from the line after it, but",
        "          line 21 is the line \"Iterationlimit\": the value line is missing.",
        "          The line as read, line 21 of the input data file:", "          Iterationlimit",
        "Solution: Give the number of pile increments on the line after",
        "          NumberPileIncrements."}},
  });
}

// A load case line with one value too few makes each later read start a line late, so the text
// names both the short line and the count.
TEST(LineCauses, AShortLoadCaseLineNamesItsLineAndTheValueItLacksBeforeTheCount) {
  // Each edit replaces load case 1's line with five of its six values. The count of 2 then reaches
  // a keyword line, at 60 in US and 63 in SI, in place of load case 2.
  Expect_Runs({
      {"US: load case 1 without its flag",
       Edited(kPipe, {{58, 58, "1 1 20000.0 0.0 100000.0"}}),
       191,
       {"Problem:  Line 58 of the input data file may be short of values: it holds 5 of",
        "          the 6 values of load case 1, without its length-study flag. The read",
        "          went on to line 59, so each read after it began a line late, and the",
        "          keyword line \"END\" stands where load case 2 is read.",
        "          Else the LOADING data hold fewer load cases than their count: line 57",
        "          of the input data file gives 2 load cases.",
        "          The line as read, line 60 of the input data file:", "          END",
        "Solution: Give line 58 every value that its read takes, or make the count on",
        "          line 57 the number of load cases that the block holds."}},
      {"SI: load case 1 without its flag",
       Edited(kLiquefied, {{61, 61, "1 1 250.0 0.0 500.0"}}),
       191,
       {"Problem:  Line 61 of the input data file may be short of values: it holds 5 of",
        "          the 6 values of load case 1, without its length-study flag. The read",
        "          went on to line 62, so each read after it began a line late, and the",
        "          keyword line \"DEPTHS OF PRINTED P-Y CURVES\" stands where load case 2", "          is read.",
        "          Else the LOADING data hold fewer load cases than their count: line 60",
        "          of the input data file gives 2 load cases.",
        "          The line as read, line 63 of the input data file:", "          DEPTHS OF PRINTED P-Y CURVES",
        "Solution: Give line 61 every value that its read takes, or make the count on",
        "          line 60 the number of load cases that the block holds."}},
  });
}

// Counts and codes outside their ranges stop the run with code 192. The text gives the value, its
// line and the allowed range.
TEST(LineCauses, ACountBelowZeroIsRefusedWithItsLine) {
  // Each edit replaces one count or code line. {56, 58, ...} replaces three lines with five, so
  // method 3 is followed by the lines of method 2, which the range check is shown to refuse first.
  Expect_Runs({
      {"soil layers",
       Edited(kPipe, {{49, 49, "-2"}}),
       192,
       {"Problem:  In the SOIL LAYERS data:",
        "          the number of soil layers is -2, on line 49 of the input data file.",
        "          The allowed range is 0 to 40.", "Solution: Correct the input data."}},
      {"axial thrusts (SI)",
       Edited("rc-shaft-interaction-diagram-si.inp", {{58, 58, "-1"}}),
       192,
       {"Problem:  In the AXIAL THRUST LOADS data:",
        "          the number of axial thrusts is -1, on line 58 of the input data file.",
        "          The allowed range is 0 to 100.", "Solution: Correct the input data."}},
      {"distributed-load points",
       Edited("pipe-pile-distributed-load.inp", {{56, 56, "-1"}}),
       192,
       {"Problem:  In the LOADING data:",
        "          the number of distributed load points for all load cases is -1, on",
        "          line 56 of the input data file.", "          The allowed range is 0 to 50.",
        "Solution: Correct the input data."}},
      {"the push-over's distribution code (SI)",
       Edited("pipe-pile-stiffness-pushover-buckling-si.inp", {{61, 61, "-1"}}),
       192,
       {"Problem:  In the PILE PUSHOVER ANALYSIS DATA data:",
        "          the distribution code of the pile-head deflections is -1, on line 61",
        "          of the input data file.", "          The allowed range is 0 to 2.",
        "Solution: Correct the input data."}},
      {"the push-over's distribution code above 2 (SI)",
       Edited("pipe-pile-stiffness-pushover-buckling-si.inp", {{61, 61, "3"}}),
       192,
       {"Problem:  In the PILE PUSHOVER ANALYSIS DATA data:",
        "          the distribution code of the pile-head deflections is 3, on line 61 of",
        "          the input data file.", "          The allowed range is 0 to 2.",
        "Solution: Correct the input data."}},
      // Method 3 typed for 2: its maximum deflection and rotation would be read as block
      // keyword lines.
      {"the stiffness study's method above 2, before the lines of method 2 (SI)",
       Edited("pipe-pile-stiffness-pushover-buckling-si.inp", {{56, 58, "3\n10\n0\n0.1\n0.01"}}),
       192,
       {"Problem:  In the FOUNDATION STIFFNESS data:",
        "          the stiffness matrix method is 3, on line 56 of the input data file.",
        "          The allowed range is 0 to 2.", "Solution: Correct the input data."}},
      {"the stiffness study's method below 0 (SI)",
       Edited("pipe-pile-stiffness-pushover-buckling-si.inp", {{56, 56, "-1"}}),
       192,
       {"Problem:  In the FOUNDATION STIFFNESS data:",
        "          the stiffness matrix method is -1, on line 56 of the input data file.",
        "          The allowed range is 0 to 2.", "Solution: Correct the input data."}},
  });
}

// Setting a switch to NO leaves blocks unread, and the text names them by line together with the
// switch's line.
TEST(LineCauses, ASwitchSetToNoNamesTheBlocksItLeavesUnread) {
  // Each edit replaces the switch's own line, 11 or 10, with its NO form.
  Expect_Runs({
      {"ComputeEIOnly NO with the thrusts of a section-only run",
       Edited("rc-shaft-section-only.inp", {{11, 11, "ComputeEIOnly NO"}}),
       192,
       {"Problem:  The full analysis (ComputeEIOnly NO at line 11) solves the load cases",
        "          of a LOADING block, but the input data hold none: the 4 axial thrusts",
        "          of the AXIAL THRUST LOADS block at line 56 of the input data file are",
        "          those of a run of the bending properties alone (ComputeEIOnly YES),",
        "          and give no pile-head loads.",
        "Solution: Set ComputeEIOnly YES to compute the bending properties at these",
        "          thrusts, or give the load cases in a LOADING block."}},
      {"ComputeEIOnly NO in SI",
       Edited("rc-shaft-interaction-diagram-si.inp", {{11, 11, "ComputeEIOnly NO"}}),
       192,
       {"Problem:  The full analysis (ComputeEIOnly NO at line 11) solves the load cases",
        "          of a LOADING block, but the input data hold none: the 7 axial thrusts",
        "          of the AXIAL THRUST LOADS block at line 57 of the input data file are",
        "          those of a run of the bending properties alone (ComputeEIOnly YES),",
        "          and give no pile-head loads.",
        "Solution: Set ComputeEIOnly YES to compute the bending properties at these",
        "          thrusts, or give the load cases in a LOADING block."}},
      {"UseLRFD NO with the LRFD blocks",
       Edited("lrfd-drilled-shaft.inp", {{10, 10, "UseLRFD NO"}}),
       192,
       {"Problem:  The full analysis has no load case to solve: the input data hold no",
        "          LOADING block. They hold the LRFD LOADS block at line 67 and the LRFD",
        "          FACTORS AND CASES block at line 72, which give the load combinations",
        "          of an LRFD analysis: line 10 of the input data file, UseLRFD NO,", "          switches it off.",
        "Solution: Set UseLRFD YES to solve the LRFD load combinations, or add a LOADING",
        "          block with the load cases to solve."}},
  });
}

// An option, or a full analysis, stops at END when the block it needs is missing.
TEST(LineCauses, ASwitchOrAFullAnalysisWithoutTheBlockItNeedsStopsAtEnd) {
  const std::string group = "user-py-curves-group-row.inp";
  Expect_Runs({
      {"UsePYModifiers YES without GROUP EFFECT FACTORS",
       Edited(group, {{84, 87, ""}}),
       192,
       {"Problem:  UsePYModifiers YES needs at least one row",
        "          in the GROUP EFFECT FACTORS block, but the input data give none.",
        "Solution: Add at least one row to the GROUP EFFECT FACTORS block,",
        "          or switch the option off with UsePYModifiers NO."}},
      {"the same with the head above the ground",
       Edited(group, {{50, 50, "14 2.0 10.0"}, {84, 87, ""}}),
       192,
       {"Problem:  UsePYModifiers YES needs at least one row",
        "          in the GROUP EFFECT FACTORS block, but the input data give none.",
        "Solution: Add at least one row to the GROUP EFFECT FACTORS block,",
        "          or switch the option off with UsePYModifiers NO."}},
      {"UseLRFD YES without LRFD LOADS",
       Edited("lrfd-drilled-shaft.inp", {{67, 71, ""}}),
       192,
       {"Problem:  UseLRFD YES needs at least one load group",
        "          in the LRFD LOADS block, but the input data give none.",
        "Solution: Add at least one load group to the LRFD LOADS block,",
        "          or switch the option off with UseLRFD NO."}},
      {"a full analysis without SECTIONS",
       Edited(kPipe, {{35, 44, ""}}),
       192,
       {"Problem:  The input data hold no SECTIONS block, and no earlier run of the",
        "          process gave a pile: the full analysis has no pile to analyse.",
        "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the pile's sections, from the pile head down, in a SECTIONS", "          block."}},
      {"a full analysis without SECTIONS in SI",
       Edited(kLiquefied, {{35, 44, ""}}),
       192,
       {"Problem:  The input data hold no SECTIONS block, and no earlier run of the",
        "          process gave a pile: the full analysis has no pile to analyse.",
        "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the pile's sections, from the pile head down, in a SECTIONS", "          block."}},
      {"a run of the bending properties alone without SECTIONS",
       Edited("rc-shaft-section-only.inp", {{35, 55, ""}}),
       192,
       {"Problem:  The input data hold no SECTIONS block, and no earlier run of the",
        "          process gave a pile: the run of the bending properties alone",
        "          (ComputeEIOnly YES) has no section to compute.",
        "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the sections whose bending properties to compute in a SECTIONS", "          block."}},
      {"the same in SI", Edited("rc-shaft-interaction-diagram-si.inp", {{36, 56, ""}}),
       192,
       {"Problem:  The input data hold no SECTIONS block, and no earlier run of the",
        "          process gave a pile: the run of the bending properties alone",
        "          (ComputeEIOnly YES) has no section to compute.",
        "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the sections whose bending properties to compute in a SECTIONS", "          block."}},
      {"a SECTIONS block of 0 sections in a run of the bending properties alone",
       Edited("rc-shaft-section-only.inp", {{36, 55, "0"}}),
       192,
       {"Problem:  The SECTIONS block gives 0 pile sections: the run of the bending",
        "          properties alone (ComputeEIOnly YES) has no section to compute.",
        "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the sections whose bending properties to compute in a SECTIONS", "          block."}},
      {"a SECTIONS block of 0 sections in a full analysis", Edited(kPipe, {{36, 44, "0"}}),
       192,
       {"Problem:  The SECTIONS block gives 0 pile sections: the full analysis has no",
        "          pile to analyse.", "          The allowed number of pile sections is 1 to 20.",
        "Solution: Give the pile's sections, from the pile head down, in a SECTIONS", "          block."}},
      {"UseDistributedLoading ONE without its profile",
       Edited("pipe-pile-distributed-load.inp", {{56, 58, ""}}),
       192,
       {"Problem:  UseDistributedLoading ONE needs a distributed load profile of at least",
        "          one point in the LOADING block, but the input data give none.",
        "Solution: Add a distributed load profile of at least one point to the LOADING",
        "          block, or switch the option off with UseDistributedLoading NO."}},
      {"UseDistributedLoading ALL without profiles",
       Edited("pipe-pile-distributed-load.inp", {{15, 15, "UseDistributedLoading ALL"}, {56, 58, ""}}),
       192,
       {"Problem:  UseDistributedLoading ALL needs a distributed load profile of at least",
        "          one point for one of its load cases in the LOADING block, but the",
        "          input data give none.",
        "Solution: Add a distributed load profile of at least one point for one of its",
        "          load cases to the LOADING block, or switch the option off with",
        "          UseDistributedLoading NO."}},
      {"UseDistributedLoading ONE without its profile in SI",
       Edited(kLiquefied, {{15, 15, "UseDistributedLoading ONE"}}),
       192,
       {"Problem:  UseDistributedLoading ONE needs a distributed load profile of at least",
        "          one point in the LOADING block, but the input data give none.",
        "Solution: Add a distributed load profile of at least one point to the LOADING",
        "          block, or switch the option off with UseDistributedLoading NO."}},
      {"UseSoilMovement ALL: SOIL MOVEMENTS before LOADING (SI)",
       Edited("pipe-pile-lateral-spreading-si.inp",
              {{16, 16, "UseSoilMovement ALL"},
               {59, 58, "SOIL MOVEMENTS\n4\n1 0.0 400.0\n2 2.0 400.0\n3 6.0 0.0\n4 24.0 0.0"},
               {63, 68, ""}}),
       192,
       {"Problem:  UseSoilMovement ALL (line 16) reads one soil movement profile for each",
        "          load case of the LOADING block, but the SOIL MOVEMENTS block at line",
        "          59 of the input data file comes before any LOADING block: it has no",
        "          load case to read a profile for.",
        "Solution: Put the LOADING block with its load cases above the SOIL MOVEMENTS",
        "          block, or use UseSoilMovement ONE for one profile for every load case."}},
      {"SOIL MOVEMENTS before LOADING in US units",
       Edited(kPipe, {{16, 16, "UseSoilMovement ALL"}, {56, 55, "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0"}}),
       192,
       {"Problem:  UseSoilMovement ALL (line 16) reads one soil movement profile for each",
        "          load case of the LOADING block, but the SOIL MOVEMENTS block at line",
        "          56 of the input data file comes before any LOADING block: it has no",
        "          load case to read a profile for.",
        "Solution: Put the LOADING block with its load cases above the SOIL MOVEMENTS",
        "          block, or use UseSoilMovement ONE for one profile for every load case."}},
  });
}

// A count one below or one above its rows: the extra row met by the block loop gives code 199, and
// a later read that fails gives 191 with a note naming the count.
TEST(LineCauses, ACountTooLowOrTooHighIsNamedWithItsLineAndItem) {
  // Each edit replaces only the count line, or for a user p-y curve the line whose second value is
  // the point count.
  Expect_Runs({
      {"one soil layer counted of two",
       Edited(kPipe, {{49, 49, "1"}}),
       199,
       {"It reads as one more soil layer of the SOIL LAYERS block, whose",
        "keyword line is line 48 of the input data file: the block may hold",
        "more soil layers than their count, 1 on line 49.",
        "Make the count on line 49 the number of soil layers that the block", "holds."}},
      {"three soil movement points counted of four (SI)",
       Edited("pipe-pile-lateral-spreading-si.inp", {{64, 64, "3"}}),
       199,
       {"It reads as one more point of the soil movement profile of the SOIL",
        "MOVEMENTS block, whose keyword line is line 63 of the input data file:",
        "the block may hold more points of the soil movement profile than their", "count, 3 on line 64.",
        "Make the count on line 64 the number of points of the soil movement", "profile that the block holds."}},
      {"one printed depth counted of two (SI)",
       Edited(kLiquefied, {{64, 64, "1"}}),
       199,
       {"It reads as one more p-y output depth of the DEPTHS OF PRINTED P-Y",
        "CURVES block, whose keyword line is line 63 of the input data file:",
        "the block may hold more p-y output depths than their count, 1 on line", "64.",
        "Make the count on line 64 the number of p-y output depths that the", "block holds."}},
      {"a bending curve's points one too many",
       Edited("composite-pile-input-bending-curves.inp", {{44, 44, "6"}}),
       191,
       {"Problem:  A data value of the SECTIONS data cannot be read as the whole number",
        "          its field needs: \"6.2E9\" is a real number, and the field takes a whole",
        "          number written without a decimal point or an exponent.",
        "          The line as read, line 58 of the input data file:", "          6.2E9",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 44 of the input data file gives 6 points of bending curve 1 of",
        "          section 1, and point 6, the last of them, was read from lines 55 to",
        "          56: if there are fewer points of bending curve 1 of section 1 than",
        "          that count, that read took lines that follow them, and each read after",
        "          it began later. Check the count on line 44."}},
      {"a user p-y curve's points one too many",
       Edited("user-py-curves-group-row.inp", {{51, 51, "110.0 8"}}),
       191,
       {"Problem:  A data value of the SOIL LAYERS data cannot be read as the whole",
        "          number its field needs: \"0.0\" is a real number, and the field takes a",
        "          whole number written without a decimal point or an exponent (0, not", "          0.0).",
        "          The line as read, line 60 of the input data file:", "          0.0 0.0",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 51 of the input data file gives 8 points of the user p-y curve at",
        "          the top of soil layer 1, and point 8, the last of them, was read from",
        "          line 59: if there are fewer points of the user p-y curve at the top of",
        "          soil layer 1 than that count, that read took lines that follow them,",
        "          and each read after it began later. Check the count on line 51."}},
      {"a section's bars one too many (SI)",
       Edited("rectangular-concrete-pile-si.inp", {{51, 51, "9"}}),
       191,
       {"Problem:  The SECTIONS data hold fewer bars of section 1 than their count: line",
        "          51 of the input data file gives 9 bars of section 1, and the keyword",
        "          line \"PILE BATTER AND SLOPE\" stands where bar 9 is read, after 8.",
        "          The line as read, line 60 of the input data file:", "          PILE BATTER AND SLOPE",
        "Solution: Make the count on line 51 the number of bars of section 1 that the",
        "          block holds, or give the bars that are missing.", "",
        "          Line 38 of the input data file, \"0\", gives pile section 1 the type 0,",
        "          a rectangular concrete pile, and the reads after it took the lines of",
        "          that type: if pile section 1 is of another type, they took lines that",
        "          are not its own. Check the type code on line 38."}},
  });
}

// A section's type code decides the lines that its reads take: an error in those lines,
// a keyword line that they reach, the next section's number read from a line that they
// left, or a line after the block that they left, names the type line as read and the
// type it gave.
TEST(LineCauses, AnErrorInTheLinesOfASectionNamesItsTypeLine) {
  Expect_Runs({
      {"a drilled shaft given type 0 reads a text line as a value",
       Edited("drilled-shaft-stiff-clay-cyclic.inp", {{39, 39, "0"}}),
       191,
       {"Problem:  A data value of the SECTIONS data cannot be read",
        "          as the number its field needs: \"Use\".",
        "          The line as read, line 45 of the input data file:",
        "          Use default concrete tensile strength", "Solution: Correct the value in the input data file.", "",
        "          Line 39 of the input data file, \"0\", gives pile section 1 the type 0,",
        "          a rectangular concrete pile, and the reads after it took the lines of",
        "          that type: if pile section 1 is of another type, they took lines that",
        "          are not its own. Check the type code on line 39."}},
      {"a steel pipe given type 11 (SI)",
       Edited("pipe-pile-lateral-spreading-si.inp", {{38, 38, "11"}}),
       191,
       {"Problem:  A data value of the SECTIONS data cannot be read as the whole number",
        "          its field needs: \"0.0\" is a real number, and the field takes a whole",
        "          number written without a decimal point or an exponent (0, not 0.0).",
        "          The line as read, line 40 of the input data file:", "          0.0",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 38 of the input data file, \"11\", gives pile section 1 the type",
        "          11, an elastic pile, and the reads after it took the lines of that",
        "          type: if pile section 1 is of another type, they took lines that are",
        "          not its own. Check the type code on line 38."}},
      {"a drilled shaft given type 5 meets a rebar line where a strand line stands (SI)",
       Edited("rc-shaft-interaction-diagram-si.inp", {{39, 39, "5"}}),
       195,
       {"The lines accepted here, each written exactly so from column 1:", "\"Autoposition strands\"",
        "\"Manually-positioned strands\"", "",
        "          Line 39 of the input data file, \"5\", gives pile section 1 the type 5,",
        "          a round prestressed concrete pile, and the reads after it took the",
        "          lines of that type: if pile section 1 is of another type, they took",
        "          lines that are not its own. Check the type code on line 39."}},
      {"a section's value line blanked: the blank line is named, not the type line (SI)",
       Edited(kLiquefied, {{40, 40, " "}}),
       191,
       {"Problem:  Line 40 of the input data file is blank: a read of the SECTIONS data",
        "          passed over it and went on to line 41, so each read after it began a",
        "          line late, and the keyword line \"PILE BATTER AND SLOPE\" stands where",
        "          the rest of pile section 1 is read.",
        "          The line as read, line 45 of the input data file:", "          PILE BATTER AND SLOPE",
        "Solution: Give line 40 every value that its read takes."}},
      {"a section's value line left out: its lines are fewer than its type reads (SI)",
       Edited(kLiquefied, {{40, 40, ""}}),
       191,
       {"Problem:  The keyword line \"PILE BATTER AND SLOPE\" stands where a read of pile",
        "          section 1 takes its values: line 38 of the input data file, \"4\", gives",
        "          pile section 1 the type 4, a steel pipe pile, and pile section 1 holds",
        "          fewer lines than the reads of that type take.",
        "          The line as read, line 44 of the input data file:", "          PILE BATTER AND SLOPE",
        "Solution: Give line 38 the type code of pile section 1, or give it every line of",
        "          its type."}},
      {"a steel pipe given type 2 reaches the next keyword line (SI)",
       Edited(kLiquefied, {{38, 38, "2"}}),
       191,
       {"Problem:  The keyword line \"PILE BATTER AND SLOPE\" stands where a read of pile",
        "          section 1 takes its values: line 38 of the input data file, \"2\", gives",
        "          pile section 1 the type 2, a drilled shaft with permanent casing, and",
        "          pile section 1 holds fewer lines than the reads of that type take.",
        "          The line as read, line 45 of the input data file:", "          PILE BATTER AND SLOPE",
        "Solution: Give line 38 the type code of pile section 1, or give it every line of",
        "          its type."}},
      {"an elastic H-pile given type -3, a void core",
       Edited("h-pile-piedmont-residual-soil.inp", {{38, 38, "-3"}}),
       191,
       {"Problem:  The keyword line \"PILE BATTER AND SLOPE\" stands where a read of pile",
        "          section 1 takes its values: line 38 of the input data file, \"-3\",",
        "          gives pile section 1 the type -3, a drilled shaft with casing and void",
        "          core, and pile section 1 holds fewer lines than the reads of that type",
        "          take.",
        "          The line as read, line 48 of the input data file:", "          PILE BATTER AND SLOPE",
        "Solution: Give line 38 the type code of pile section 1, or give it every line of",
        "          its type."}},
      {"a cased shaft given type 4 leaves lines that the next section's number is read from",
       Edited("steel-cased-shaft.inp", {{38, 38, "4"}}),
       191,
       {"Problem:  A data value of the SECTIONS data cannot be read as the whole number",
        "          its field needs: \"4000.0\" is a real number, and the field takes a",
        "          whole number written without a decimal point or an exponent (4000, not",
        "          4000.0).",
        "          The line as read, line 45 of the input data file:", "          4000.0",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 45 follows the lines of pile section 1: line 38 of the input data",
        "          file, \"4\", gives pile section 1 the type 4, a steel pipe pile, whose",
        "          reads took lines 39 to 44. If pile section 1 is of another type, line",
        "          45 may be one of its lines. Check the type code on line 38."}},
      {"a section of bending curves given type 4 leaves lines after the block",
       Edited("composite-pile-input-bending-curves.inp", {{38, 38, "4"}}),
       199,
       {"It follows the lines of pile section 1, the last of the SECTIONS",
        "block, whose keyword line is line 35 of the input data file: line 38",
        "of the input data file, \"4\", gives pile section 1 the type 4, a steel",
        "pipe pile, whose reads took lines 39 to 44. If pile section 1 is of",
        "another type, this line may be one of its lines.", "Check the type code on line 38."}},
      {"a rectangular section given type 4 leaves its concrete lines after the block (SI)",
       Edited("rectangular-concrete-pile-si.inp", {{38, 38, "4"}}),
       199,
       {"It follows the lines of pile section 1, the last of the SECTIONS",
        "block, whose keyword line is line 35 of the input data file: line 38",
        "of the input data file, \"4\", gives pile section 1 the type 4, a steel",
        "pipe pile, whose reads took lines 39 to 44. If pile section 1 is of",
        "another type, this line may be one of its lines.", "Check the type code on line 38."}},
  });
}

// A count of 0 before the rows that it counts: the line after it that reads as the first
// row, whether the block loop or a read after the count meets it, names the count.
TEST(LineCauses, ACountOfZeroBeforeItsRowsIsNamedWithItsLine) {
  // A count of 0 before its rows: when the block loop meets the first row the code is 199; when a
  // read after the count meets it, the code is 191 with a note.
  Expect_Runs({
      {"0 soil layers",
       Edited(kPipe, {{49, 49, "0"}}),
       199,
       {"It reads as the first soil layer of the SOIL LAYERS block, whose",
        "keyword line is line 48 of the input data file: the block may hold",
        "more soil layers than their count, 0 on line 49.",
        "Make the count on line 49 the number of soil layers that the block", "holds."}},
      {"0 soil layers (SI)",
       Edited(kLiquefied, {{49, 49, "0"}}),
       199,
       {"It reads as the first soil layer of the SOIL LAYERS block, whose",
        "keyword line is line 48 of the input data file: the block may hold",
        "more soil layers than their count, 0 on line 49.",
        "Make the count on line 49 the number of soil layers that the block", "holds."}},
      {"0 pile sections (SI)",
       Edited("rc-shaft-nonlinear-ei-si.inp", {{36, 36, "0"}}),
       199,
       {"It reads as the first pile section of the SECTIONS block, whose",
        "keyword line is line 35 of the input data file: the block may hold",
        "more pile sections than their count, 0 on line 36.",
        "Make the count on line 36 the number of pile sections that the block", "holds."}},
      {"0 bars of a section (SI)",
       Edited("rectangular-concrete-pile-si.inp", {{51, 51, "0"}}),
       199,
       {"It reads as the first bar of section 1 of the SECTIONS block, whose",
        "keyword line is line 35 of the input data file: the block may hold",
        "more bars of section 1 than their count, 0 on line 51.",
        "Make the count on line 51 the number of bars of section 1 that the", "block holds."}},
      {"0 points of a section's last bending curve",
       Edited("composite-pile-input-bending-curves.inp", {{56, 56, "0"}}),
       199,
       {"It reads as the first point of bending curve 2 of section 1 of the",
        "SECTIONS block, whose keyword line is line 35 of the input data file:",
        "the block may hold more points of bending curve 2 of section 1 than",
        "their count, 0 on line 56.",
        "Make the count on line 56 the number of points of bending curve 2 of",
        "section 1 that the block holds."}},
      {"0 points of a bending curve before another curve: a read after the count meets them",
       Edited("composite-pile-input-bending-curves.inp", {{44, 44, "0"}}),
       191,
       {"Problem:  A data value of the SECTIONS data cannot be read as the whole number",
        "          its field needs: \"6.0E9\" is a real number, and the field takes a whole",
        "          number written without a decimal point or an exponent.",
        "          The line as read, line 46 of the input data file:", "          6.0E9",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 44 of the input data file gives 0 points of bending curve 1 of",
        "          section 1, and line 45, which the read after the count took, reads as",
        "          the first of them: if there are points of bending curve 1 of section",
        "          1, the reads after the count took their lines. Check the count on line",
        "          44."}},
      {"0 points of a user p-y curve",
       Edited("user-py-curves-group-row.inp", {{51, 51, "110.0 0"}}),
       191,
       {"Problem:  A data value of the SOIL LAYERS data cannot be read as the whole",
        "          number its field needs: \"0.0\" is a real number, and the field takes a",
        "          whole number written without a decimal point or an exponent (0, not", "          0.0).",
        "          The line as read, line 52 of the input data file:", "          0.0 0.0",
        "Solution: Write the value as a whole number in the input data file.", "",
        "          Line 51 of the input data file gives 0 points of the user p-y curve at",
        "          the top of soil layer 1, and line 52, which the read after the count",
        "          took, reads as the first of them: if there are points of the user p-y",
        "          curve at the top of soil layer 1, the reads after the count took their",
        "          lines. Check the count on line 51."}},
      {"0 load cases before a distributed load: the line after the count read as one",
       Edited("pipe-pile-distributed-load.inp", {{54, 54, "0"}}),
       199,
       {"Line 55 of the input data file, which a read after the count on line",
        "54 took, reads as the first load case of the LOADING block, whose",
        "keyword line is line 53 of the input data file: the block may hold",
        "more load cases than their count, 0 on line 54.",
        "Make the count on line 54 the number of load cases that the block", "holds."}},
      {"0 points of the distributed load",
       Edited("pipe-pile-distributed-load.inp", {{56, 56, "0"}}),
       199,
       {"It reads as the first point of the distributed load of every load case",
        "of the LOADING block, whose keyword line is line 53 of the input data",
        "file: the block may hold more points of the distributed load of every",
        "load case than their count, 0 on line 56.",
        "Make the count on line 56 the number of points of the distributed load",
        "of every load case that the block holds."}},
      {"0 axial thrusts (SI)",
       Edited("rc-shaft-interaction-diagram-si.inp", {{58, 58, "0"}}),
       199,
       {"It reads as the first axial thrust of the AXIAL THRUST LOADS block,",
        "whose keyword line is line 57 of the input data file: the block may",
        "hold more axial thrusts than their count, 0 on line 58.",
        "Make the count on line 58 the number of axial thrusts that the block", "holds."}},
      {"0 printed depths (SI)",
       Edited(kLiquefied, {{64, 64, "0"}}),
       199,
       {"It reads as the first p-y output depth of the DEPTHS OF PRINTED P-Y",
        "CURVES block, whose keyword line is line 63 of the input data file:",
        "the block may hold more p-y output depths than their count, 0 on line", "64.",
        "Make the count on line 64 the number of p-y output depths that the", "block holds."}},
      {"0 tip shear points",
       Edited("short-shaft-tip-shear.inp", {{65, 65, "0"}}),
       199,
       {"It reads as the first tip shear point of the TIP SHEAR block, whose",
        "keyword line is line 64 of the input data file: the block may hold",
        "more tip shear points than their count, 0 on line 65.",
        "Make the count on line 65 the number of tip shear points that the", "block holds."}},
  });
}

// The lines from the one that begins with `first` to the first empty one after it.
Lines Paragraph(const Lines& report, const std::string& first) {
  // rfind(first, 0) == 0 is a prefix test. When no line starts with first, line is end, and the
  // range below is empty.
  auto line = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
  // Runs to the first empty line, or to the end of the report when there is none. An empty result
  // means no line has the prefix, which the last check of BlocksGivenTwice relies on.
  return Lines(line, std::find(line, report.end(), std::string()));
}

// A block given twice: the later one stands, and its chapter says under its heading that
// it replaced the earlier one; a block given once has no such note.
TEST(BlocksGivenTwice, TheEchoOfTheLaterBlockSaysThatItReplacedTheEarlier) {
  // One input that gives a block twice, with what the echo of the later block must show.
  struct Case {
    // Passed to SCOPED_TRACE.
    const char* what;
    // Built by an insert-only edit, so the later block goes in before the line after the earlier
    // one.
    std::string input;
    std::string heading;  // the chapter's title line, with its leading blanks
    // The note's lines, exactly as the report holds them.
    Lines note;
    std::string stands;  // a line of the chapter that only the later block gives
  };
  // In each case the first block stays in place and the second is inserted below it, so the note
  // gives both lines: 48 and 56, 59 and 63, 84 and 88.
  const Case cases[] = {
      {"a second SOIL LAYERS block of one layer",
       Edited(kPipe, {{56, 55, "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.02\n55.0 900.0 0.01"}}),
       "                       Soil and Rock Layering Information",
       {"Note: the SOIL LAYERS block at line 56 of the input data file, echoed here,",
        "replaced an earlier SOIL LAYERS block at line 48; the later block stands."},
       "The soil profile is modelled using 1 layers"},
      {"a second LOADING block of one case (SI)",
       Edited(kLiquefied, {{63, 62, "LOADING\n1\n1 1 100.0 0.0 500.0 1"}}),
       "                Pile-head Loading and Pile-head Fixity Conditions",
       {"Note: the LOADING block at line 63 of the input data file, echoed here,",
        "replaced an earlier LOADING block at line 59; the later block stands."},
       "Number of loads specified = 1"},
      {"GROUPEFF after GROUP EFFECT FACTORS, one block under two keywords",
       Edited("user-py-curves-group-row.inp", {{88, 87, "GROUPEFF\n2\n1 0.0 0.5 1.0\n2 40.0 0.5 1.0"}}),
       "                    p-y Modification Factors for Group Action",
       {"Note: the GROUPEFF block at line 88 of the input data file, echoed here,",
        "replaced an earlier GROUP EFFECT FACTORS block at line 84; the later block", "stands."},
       "Distribution of p-y modifiers with depth defined using 2 points"},
  };
  // A new engine with RunScope::Whole for each case, so the echo chapters are written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A temporary engine, so nothing carries over from one case to the next.
    const auto r = EngineRun(test::RunScope::Whole).Run(c.input);
    // A block given twice must not stop the run. ASSERT ends the test here, because the later
    // checks use the report.
    ASSERT_EQ(r.code, 0);
    // Matched whole, with the heading's leading blanks.
    const auto heading = std::find(r.report.begin(), r.report.end(), c.heading);
    // A missing heading ends the test before heading + 3 is used below.
    ASSERT_NE(heading, r.report.end());
    // The note stands under the heading and its empty line.
    EXPECT_EQ(Paragraph(r.report, "Note: the"), c.note);
    // Three lines below the heading: this checks where the note stands, while the line above
    // checks that the first note in the report is this one.
    EXPECT_EQ(Lines(heading + 3, heading + 3 + static_cast<long>(c.note.size())), c.note);
    // Proves that the later block's values were used, not only that the note was written.
    EXPECT_NE(std::find(r.report.begin(), r.report.end(), c.stands), r.report.end());
  }
  // The unedited example gives each block once.
  const auto once = EngineRun(test::RunScope::Whole).Run(test::Read_File(fs::path(TARNO_EXAMPLES_DIR) / kPipe));
  // ASSERT, so no later check reads the report of a failed run.
  ASSERT_EQ(once.code, 0);
  // An empty paragraph means no line starts with "Note: the".
  EXPECT_TRUE(Paragraph(once.report, "Note: the").empty());
}

// A slope and a batter are 0 in a run whose input leaves PILE BATTER AND SLOPE out, also
// after a run of the process that gave others; SECTIONS left out takes the earlier pile.
TEST(BlocksLeftOut, PileBatterAndSlopeMeansLevelGroundAndAVerticalPile) {
  // One engine for both runs, and g_Pile is not reset, so the second run sees what the first left
  // behind.
  EngineRun run;
  ASSERT_EQ(run.Run(Edited(kPipe, {{46, 47, "10.0\n10.0"}})).code, 0);
  // An exact comparison, since 10.0 reads as the same double each time.
  EXPECT_EQ(rd_Ground_Slope_Degrees, 10.0);
  EXPECT_EQ(rd_Pile_Batter_Degrees, 10.0);
  ASSERT_EQ(run.Run(Edited(kPipe, {{35, 47, ""}})).code, 0);
  // The angles the first run left at 10 are reset to 0, not kept.
  EXPECT_EQ(rd_Ground_Slope_Degrees, 0.0);
  EXPECT_EQ(rd_Pile_Batter_Degrees, 0.0);
  // The effective slope must also be 0, not derived from the first run's angles.
  EXPECT_EQ(rd_Effective_Slope, 0.0);
  // The one section of the first run's pile is still there, which is the pile the second run
  // analysed.
  EXPECT_EQ(g_Pile.i_Number_of_Sections, 1);
}

}  // namespace
}  // namespace tarno
