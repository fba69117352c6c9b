#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "input/input_fixtures.h"
#include "model/analysis_options.h"
#include "support/error_blocks.h"
#include "support/fresh_engine_state.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// The option lines follow a ComputeEIOnly YES line: a run of the bending properties of one
// elastic section, which needs no other block, unless the lines choose otherwise.
test::RunResult Run_Options(const std::string& option_lines) {
  EngineRun run;
  return run.Run("TARNOV8\nOPTIONS\nComputeEIOnly YES\n" + option_lines + "END OPTIONS\n" + test::kElasticSection + "END\n");
}

// The first problem line of the input error 92 that the END checks raise.
std::string Problem_Of_92(const test::RunResult& r) {
  const auto head = std::find(r.report.begin(), r.report.end(), "**** Input Data Error No. 92 ****");
  return head + 2 < r.report.end() ? *(head + 2) : "";
}

Lines Head(const Lines& lines, std::size_t first, std::size_t count) {
  if (lines.size() < first + count) return lines;
  return Lines(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + count));
}

TEST(OptionsBlock, EveryOptionLineSetsItsFields) {
  const auto r = Run_Options(
      "Units SI\nUseLRFD YES\nComputeEIOnly YES\nLoading CYCLIC\n100\nUsePYModifiers YES\nUseTipShear YES\n"
      "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES\n"
      "ComputePileBuckling YES\nNumberPileIncrements\n120\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
      "ConvergenceTolerance\n2.54E-7\nPrintPYCurves YES\nPrintSummaryOnly YES\nPrintNarrowReport YES\n"
      "ComputeShearCapacity YES\nComputeInteraction YES\nACI318 more words\n");
  // Every line has been read when END refuses the studies of a run without a pile.
  ASSERT_EQ(r.code, 192);
  EXPECT_EQ(Problem_Of_92(r),
            "Problem:  ComputeKmatrix YES asks for a pile-head stiffness matrix,");
  const AnalysisOptions& o = g_Options;
  EXPECT_EQ(o.IUNITS, 2);
  EXPECT_TRUE(o.b_UseLRFD);
  EXPECT_EQ(o.i_Analysis_Type, 2);
  EXPECT_TRUE(o.b_Loading_Cyclic);
  EXPECT_EQ(o.rd_Number_of_Cycles, 100.0);
  EXPECT_TRUE(o.b_UsePYModifiers);
  EXPECT_EQ(o.i_Num_PYMod_Rows, 1);
  EXPECT_TRUE(o.b_UseTipShear);
  EXPECT_FALSE(o.b_UseDistributedLoading_One);
  EXPECT_TRUE(o.b_UseDistributedLoading_All);
  EXPECT_TRUE(o.b_UseSoilMovement_One);
  EXPECT_FALSE(o.b_UseSoilMovement_All);
  EXPECT_TRUE(o.b_ComputeKmatrix);
  EXPECT_TRUE(o.b_ComputePushover);
  EXPECT_TRUE(o.b_ComputePileBuckling);
  EXPECT_EQ(o.i_NumberPileIncrements, 120);
  EXPECT_EQ(o.i_IterationsLimit, 200);
  EXPECT_EQ(o.rd_MaxDeflectionLimit, 2.54);
  EXPECT_EQ(o.rd_ConvergenceTolerance, 2.54e-7);
  EXPECT_EQ(o.ib_PrintPYCurves, 1);
  EXPECT_TRUE(o.b_PrintPYCurves);
  EXPECT_TRUE(o.b_PrintSummaryOnly);
  EXPECT_FALSE(o.b_PrintFullReport);
  EXPECT_TRUE(o.b_PrintNarrowReport);
  EXPECT_TRUE(o.b_ComputeShearCapacity);
  EXPECT_TRUE(o.b_ComputeInteraction);
  EXPECT_EQ(o.i_Interaction_Code, 2);
  EXPECT_EQ(o.s_Interaction_Code_Text.trimmed(), "ACI318");
  EXPECT_EQ(Head(r.messages, 0, 2), (Lines{"Input of data begun", "Reading analysis options"}));
}

TEST(OptionsBlock, TheOtherChoicesAndTheLastLineWins) {
  const auto r = Run_Options(
      "Units USCS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
      "UseDistributedLoading ONE\nUseSoilMovement ALL\nComputeKmatrix NO\nComputePushover NO\n"
      "ComputePileBuckling NO\nPrintPYCurves NO\nPrintSummaryOnly NO\n5\nPrintNarrowReport NO\n"
      "ComputeShearCapacity NO\nComputeInteraction NO\nSomething else\n" + test::kLateralControls);
  // Every line has been read when END refuses a full analysis without a load case.
  ASSERT_EQ(r.code, 192);
  EXPECT_EQ(Problem_Of_92(r), "Problem:  The full analysis has no load case to solve:");
  const AnalysisOptions& o = g_Options;
  EXPECT_EQ(o.IUNITS, 1);
  EXPECT_FALSE(o.b_UseLRFD);
  EXPECT_EQ(o.i_Analysis_Type, 3);
  EXPECT_FALSE(o.b_Loading_Cyclic);
  EXPECT_FALSE(o.b_UsePYModifiers);
  EXPECT_EQ(o.i_Num_PYMod_Rows, 0);
  EXPECT_TRUE(o.b_UseDistributedLoading_One);
  EXPECT_FALSE(o.b_UseDistributedLoading_All);
  EXPECT_FALSE(o.b_UseSoilMovement_One);
  EXPECT_TRUE(o.b_UseSoilMovement_All);
  EXPECT_EQ(o.ib_PrintPYCurves, 0);
  EXPECT_FALSE(o.b_PrintSummaryOnly);
  EXPECT_TRUE(o.b_PrintFullReport);
  EXPECT_EQ(o.i_Printing_Increment, 5);
  EXPECT_FALSE(o.b_ComputeInteraction);
}

TEST(OptionsBlock, LimitsOfTheNumericControls) {
  struct Case {
    const char* lines;
    int32_t code;
  };
  const Case cases[] = {
      {"Units USCS\nNumberPileIncrements\n40\n", 0},        {"Units USCS\nNumberPileIncrements\n500\n", 0},
      {"NumberPileIncrements\n39\n", 155},      {"NumberPileIncrements\n501\n", 156},
      {"Units USCS\nIterationsLimit\n30\n", 0},             {"Units USCS\nIterationsLimit\n1000\n", 0},
      {"IterationsLimit\n29\n", 181},           {"IterationsLimit\n1001\n", 181},
      {"Units USCS\nMaxDeflectionLimit\n1e-30\n", 0},       {"MaxDeflectionLimit\n0\n", 175},
      {"MaxDeflectionLimit\n-1\n", 175},        {"Units USCS\nConvergenceTolerance\n1e-20\n", 0},
      {"Units USCS\nConvergenceTolerance\n0.1\n", 0}, {"Units USCS\nConvergenceTolerance\n0.1000001\n", 166},
      {"Units USCS\nConvergenceTolerance\n1e-21\n", 165}, {"Units SI\nConvergenceTolerance\n2.54e-22\n", 0},
      {"Units SI\nConvergenceTolerance\n0.00254\n", 0},   {"Units SI\nConvergenceTolerance\n0.003\n", 168},
      {"Units SI\nConvergenceTolerance\n2e-22\n", 167},
  };
  for (const Case& c : cases) EXPECT_EQ(Run_Options(c.lines).code, c.code) << c.lines;
}

TEST(OptionsBlock, IncrementErrorsGoToTheMessageFileThenTheReport) {
  const auto r = Run_Options("NumberPileIncrements\n39\n");
  ASSERT_EQ(r.code, 155);
  const Lines block{"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
                    "          The value was read from line 5 of the input data file.", "",
                    "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                    "increments."};
  EXPECT_EQ(Head(r.messages, 2, 6), block);
  EXPECT_EQ(Head(r.report, 0, 6), block);
  EXPECT_EQ(r.report[8], "Tarno ended prematurely due to input error number INP00055");
  EXPECT_EQ(Head(Run_Options("NumberPileIncrements\n501\n").report, 0, 6),
            (Lines{"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
                   "          The value was read from line 5 of the input data file.", "",
                   "Solution: Limit the number of pile increments to 500 or less."}));
}

TEST(OptionsBlock, IterationsLimitErrorGoesToTheReportAndTheMessageFile) {
  auto r = Run_Options("IterationsLimit\n29\n");
  const Lines block{"***** Input Data Error No. 81 *****", "",
                    "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
                    "         The value was read from line 5 of the input data file.",
                    "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
  EXPECT_EQ(Head(r.report, 0, 7), block);
  EXPECT_EQ(Head(r.messages, 2, 7), block);
  EXPECT_EQ(r.messages[10], "The analysis ended due to input error No. 81.");
  r = Run_Options("IterationsLimit\n1001\n");
  EXPECT_EQ(r.report[2], "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions");
}

TEST(OptionsBlock, DeflectionAndToleranceErrorBlocks) {
  auto r = Run_Options("MaxDeflectionLimit\n0.0\n");
  const Lines b75{"", "**** Input Data Error No. 75 ****", "",
                  "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                  "          The value was read from line 5 of the input data file.",
                  "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
  EXPECT_EQ(Head(r.report, 0, 7), b75);
  EXPECT_EQ(Head(r.messages, 2, 7), b75);

  struct Case {
    const char* lines;
    Lines block;
  };
  const Case cases[] = {
      {"Units USCS\nConvergenceTolerance\n1e-21\n",
       {"", "**** Input Data Error No. 65 ****", "",
        "Input value for convergence tolerance is too small (less than 1E-10 inches).",
        "The value was read from line 6 of the input data file.",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
      {"Units USCS\nConvergenceTolerance\n0.2\n",
       {"", "**** Input Data Error No. 66 ****", "",
        "Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The value was read from line 6 of the input data file.",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
      {"Units SI\nConvergenceTolerance\n1e-23\n",
       {"", "**** Input Data Error No. 67 ****", "",
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
        "The value was read from line 6 of the input data file.",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
      {"Units SI\nConvergenceTolerance\n0.003\n",
       {"", "**** Input Data Error No. 68 ****", "",
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
        "The value was read from line 6 of the input data file.",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
  };
  for (const Case& c : cases) {
    r = Run_Options(c.lines);
    EXPECT_EQ(Head(r.messages, 2, 7), c.block) << c.lines;
    EXPECT_EQ(Head(r.report, 0, 7), c.block) << c.lines;
  }
}

TEST(OptionsBlock, InteractionCodes) {
  EXPECT_EQ(Run_Options("Units USCS\nComputeInteraction YES\nAASHTO foo\n").code, 0);
  EXPECT_EQ(g_Options.i_Interaction_Code, 1);
  EXPECT_EQ(Run_Options("Units USCS\nComputeInteraction YES\nEurocode2\n").code, 0);
  EXPECT_EQ(g_Options.i_Interaction_Code, 3);

  // An unknown code is input error 99 quoting the line the code was read from, padded to
  // 256 characters, with the codes accepted. The code line is a data line, in which a tab
  // stands for a blank. Without a code line (END OPTIONS or an option line follows) the
  // block quotes the option line that asks for one.
  const std::string codes = "The codes accepted are AASHTO, ACI318 and Eurocode2, written exactly so.";
  const std::string left_out = "The line after it must give one of the codes AASHTO, ACI318 and Eurocode2.";
  struct Case {
    std::string lines, quoted;
    long number;
    Lines further;
  };
  const Case cases[] = {
      {"ComputeInteraction YES\naashto\n", "aashto", 5, {codes}},
      {"ComputeInteraction YES\n\n  aci318 AASHTO\n", "  aci318 AASHTO", 6, {codes}},
      {"ComputeInteraction YES\naci318\tAASHTO\n", "aci318\tAASHTO", 5, {"It holds a tab in column 7.", codes}},
      {"Units USCS\nComputeInteraction YES\n", "ComputeInteraction YES", 5, {left_out}},
      {"ComputeInteraction YES\nUnits USCS\n", "ComputeInteraction YES", 4, {left_out}},
  };
  for (const Case& c : cases) {
    const auto r = Run_Options(c.lines);
    ASSERT_EQ(r.code, 199) << c.lines;
    Lines block{"INPUT ERROR - Unrecognized command for interaction code option"};
    for (const std::string& line : test::Unrecognized_Line_Block(c.quoted, c.number, c.further)) block.push_back(line);
    EXPECT_EQ(Head(r.report, 0, block.size()), block) << c.lines;
    EXPECT_EQ(Head(r.messages, 2, block.size()), block) << c.lines;
  }
}

std::string Fixture(const std::string& name) {
  return test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/" + name);
}

// The lines of the report that the engine writes under the quoted line of an input error
// 99 block: the line's number and what follows it, up to the block's end.
Lines Lines_Under_Quoted_Line(const Lines& report) {
  const auto quoted = std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.size() == 256; });
  if (quoted == report.end()) return {};
  return Lines(quoted + 1, std::find(quoted + 1, report.end(), ""));
}

// A line that would be an option line (or END OPTIONS) but for its letter case, blanks or
// tabs stops the block at once with input error 99: passed over, it would leave its
// option as it was (a static analysis for "Loading Cyclic"). The block quotes the line
// with its number and says how it must be written; the lines after it are not read (the
// increments line would be input error 55).
TEST(OptionsBlock, ALineThatIsAnOptionLineButForCaseOrBlanksIsError99) {
  const auto r = test::EngineRun().Run(Fixture("options_line_in_other_case.inp"));
  ASSERT_EQ(r.code, 199);
  const Lines block = test::Unrecognized_Line_Block(
      "Loading Cyclic", 4, {"Write it exactly as the option line \"Loading CYCLIC\", from column 1."});
  EXPECT_EQ(Head(r.report, 0, block.size()), block);
  EXPECT_EQ(Head(r.messages, 2, block.size()), block);
  EXPECT_FALSE(g_Options.b_Loading_Cyclic);

  const std::string tab_in = "It holds a tab in column ";
  const std::string blanks = ": a keyword line takes blanks, not tabs.";
  struct Case {
    std::string line;
    Lines further;
  };
  const Case cases[] = {
      {"Loading  CYCLIC", {"Write it exactly as the option line \"Loading CYCLIC\", from column 1."}},
      {"Units\tUSCS", {tab_in + "6" + blanks, "Write it exactly as the option line \"Units USCS\", from column 1."}},
      {"Units SI\t", {tab_in + "9" + blanks, "Write it exactly as the option line \"Units SI\", from column 1."}},
      {"Units  USCS", {"Write it exactly as the option line \"Units USCS\", from column 1."}},
      {"UseLRFD Yes", {"Write it exactly as the option line \"UseLRFD YES\", from column 1."}},
      {" ComputeEIOnly NO", {"Write it exactly as the option line \"ComputeEIOnly NO\", from column 1."}},
      {"UseDistributedLoading one",
       {"Write it exactly as the option line \"UseDistributedLoading ONE\", from column 1."}},
      {"numberpileincrements", {"Write it exactly as the option line \"NumberPileIncrements\", from column 1."}},
      {"End Options", {"Write it exactly as the line \"END OPTIONS\", from column 1."}},
  };
  for (const Case& c : cases) {
    const auto run = Run_Options(c.line + "\nNumberPileIncrements\n39\nUnits USCS\n");
    ASSERT_EQ(run.code, 199) << c.line;
    const Lines want = test::Unrecognized_Line_Block(c.line, 4, c.further);
    EXPECT_EQ(Head(run.report, 0, want.size()), want) << c.line;
    EXPECT_EQ(Head(run.messages, 2, want.size()), want) << c.line;
    test::Expect_Within_Report_Width(Lines_Under_Quoted_Line(run.report), c.line);
  }
}

// Any other line that is not an option line is passed over, as the block passes over
// every line it does not know, with warning 390: the warning summary names each such line
// with its number. Blank lines are passed over without a word.
TEST(OptionsBlock, OtherLinesArePassedOverWithAWarningThatNamesThem) {
  const auto r = test::EngineRun(test::RunScope::Whole).Run(Fixture("options_unknown_lines.inp"));
  ASSERT_EQ(r.code, -390);
  EXPECT_FALSE(g_Options.b_Loading_Cyclic);
  const auto summary = std::find(r.report.begin(), r.report.end(), "The following warning was reported 3 times");
  ASSERT_NE(summary, r.report.end());
  EXPECT_EQ(Lines(summary, summary + 11),
            (Lines{"The following warning was reported 3 times", "", "**** Warning - Possible Input Data Error ****",
                   "", "A line of the OPTIONS block is not one of its option lines and was passed",
                   "over: it set no option, and the options it may have been meant for keep",
                   "their values. Each such line, with its line number in the input data file:",
                   "Line 5: Cyclic loading", "Line 6: 100", "Line 8: PrintReport YES", ""}));
  EXPECT_EQ(r.report.end()[-2], "This analysis ended normally ");
}

// An error of the same input keeps the warning, and its summary names the line that
// caused the error: a Units line that the block did not take, whatever unit system an
// earlier run chose.
TEST(OptionsBlock, TheWarningNamesALineThatAnErrorOfTheInputFollowsFrom) {
  ASSERT_EQ(Run_Options("Units USCS\n").code, 0);
  const auto r = Run_Options("SI units\n");
  ASSERT_EQ(r.code, 192);
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), "Line 4: SI units"), r.report.end());
}

std::string Example(const std::string& name) { return std::string(TARNO_EXAMPLES_DIR) + "/" + name; }

// What input error 99 says under a line that is near option lines: each of them as it
// must be written.
Lines Near(const Lines& listed) {
  Lines lines = listed.size() == 1 ? Lines{"It is not an option line. It is near the option line below: write it",
                                           "exactly as it stands there, from column 1:"}
                                   : Lines{"It is not an option line. It is near the option lines below: write the",
                                           "one that is meant exactly as it stands there, from column 1:"};
  for (const std::string& line : listed) lines.push_back("  \"" + line);
  return lines;
}

const std::string kValueLine = "\", with its value on the line after it";

// A line near an option line stops the block at once with input error 99 at its own
// line, naming every option line of the keyword it is near: passed over, it would leave
// its option as it was (static p-y curves for "Loadng CYCLIC", no tip shear for
// "UseTipShears YES"). So does a block keyword or END before END OPTIONS, which would
// otherwise let the blocks below pass as unknown option lines.
TEST(OptionsBlock, ALineNearAnOptionLineIsError99NamingTheLinesItIsNear) {
  const Lines loading = Near({"Loading STATIC\"", "Loading CYCLIC" + kValueLine});
  const Lines units = Near({"Units USCS\"", "Units SI\""});
  const Lines lrfd = Near({"UseLRFD YES\"", "UseLRFD NO\""});
  const Lines iterations = Near({"IterationsLimit" + kValueLine});
  const Lines tip_shear = Near({"UseTipShear YES\"", "UseTipShear NO\""});
  const Lines no_end{"The OPTIONS block has no \"END OPTIONS\" line before this line, which",
                     "begins another block. Write END OPTIONS above it, from column 1."};
  struct Case {
    std::string example;
    int line;
    std::string text;
    long quoted;  // the line that the block quotes
    Lines further;
  };
  const std::string cyclic = "drilled-shaft-stiff-clay-cyclic.inp", pipe = "steel-pipe-soft-clay.inp";
  const Case cases[] = {
      {cyclic, 12, "Loadng CYCLIC", 12, loading},
      {cyclic, 12, "Lodaing CYCLIC", 12, loading},
      {cyclic, 12, "Loading CYCLE", 12, loading},
      {cyclic, 12, "Loading CYCLICAL", 12, loading},
      {cyclic, 12, "Loading CYCLIC 100", 12, loading},
      {cyclic, 12, "loading cycle", 12, loading},
      {cyclic, 12, "Loading: CYCLIC", 12, loading},
      {cyclic, 12, "Loading=CYCLIC", 12, loading},
      {cyclic, 12, "Loading\xC2\xA0" "CYCLIC", 12, loading},  // a no-break space in UTF-8
      {cyclic, 12, "Loading\xA0" "CYCLIC", 12, loading},      // and as one byte
      {"short-shaft-tip-shear.inp", 14, "UseTipShears YES", 14, tip_shear},
      {"user-py-curves-group-row.inp", 13, "UsePYModifier YES", 13,
       Near({"UsePYModifiers YES\"", "UsePYModifiers NO\""})},
      {"lrfd-drilled-shaft.inp", 10, "UseLRFDs YES", 10, lrfd},
      {pipe, 10, "UseLRFD N", 10, lrfd},
      {pipe, 9, "Units US", 9, units},
      {pipe, 9, "Unit USCS", 9, units},
      {pipe, 9, "Units: USCS", 9, units},
      {pipe, 9, "Unt USCS", 9, units},   // two letters left out of the short keyword
      {pipe, 9, "Its USCS", 9, units},
      {pipe, 9, "UnitsUS", 9, units},    // the keyword with more letters after it
      {cyclic, 12, "LoadingCYCLE", 12, loading},
      {pipe, 20, "NumberPileIncrements 120", 20, Near({"NumberPileIncrements" + kValueLine})},
      {pipe, 20, "NumberPileIncrements120", 20, Near({"NumberPileIncrements" + kValueLine})},
      {pipe, 22, "IterationsLimit 100", 22, iterations},
      {pipe, 22, "IterationLimit", 22, iterations},
      {pipe, 22, "IteratonLimit", 22, iterations},  // two letters left out
      // The whole first word up to its first blank, its marks counted as letters.
      {cyclic, 12, "Load.ing CYCLIC", 12, loading},
      {cyclic, 12, "Load-ing CYCLIC", 12, loading},
      {cyclic, 12, "Load_ing CYCLIC", 12, loading},
      {cyclic, 12, "L.oading CYCLIC", 12, loading},
      {cyclic, 12, "Lo-ading CYCLIC", 12, loading},
      {cyclic, 12, ".Loading CYCLIC", 12, loading},
      {cyclic, 12, "Lo:ad=ing CYCLIC", 12, loading},
      {"short-shaft-tip-shear.inp", 14, "Use_TipShear YES", 14, tip_shear},
      {pipe, 10, "Use-LRFD YES", 10, lrfd},
      // Only the swap of two neighbouring letters, one edit, makes it near: as three
      // edits apart it would be passed over.
      {pipe, 10, "UseLFRDs YES", 10, lrfd},
      // A keyword cut short to five letters or more.
      {pipe, 15, "UseDistributedLoad YES", 15,
       Near({"UseDistributedLoading ONE\"", "UseDistributedLoading ALL\"", "UseDistributedLoading NO\""})},
      {pipe, 18, "ComputePush YES", 18, Near({"ComputePushover YES\"", "ComputePushover NO\""})},
      {pipe, 28, "PrintPY YES", 28, Near({"PrintPYCurves YES\"", "PrintPYCurves NO\""})},
      {pipe, 9, "Units", 9, units},
      {pipe, 34, "END OPTION", 34, {"Write it exactly as the line \"END OPTIONS\", from column 1."}},
      {pipe, 34, "", 35, no_end},  // no END OPTIONS: the SECTIONS line
      {pipe, 34, "END", 34,
       {"The OPTIONS block has no \"END OPTIONS\" line before this line, which",
        "ends the input data. Write END OPTIONS above it, from column 1."}},
  };
  for (const Case& c : cases) {
    const std::string quoted = c.quoted == c.line ? c.text : "SECTIONS";
    SCOPED_TRACE(c.example + " line " + std::to_string(c.line) + ": " + c.text);
    const auto r = EngineRun().Run(test::File_With_Lines(Example(c.example), {{c.line, c.text}}));
    ASSERT_EQ(r.code, 199);
    const Lines block = test::Unrecognized_Line_Block(quoted, c.quoted, c.further);
    EXPECT_EQ(Head(r.report, 0, block.size()), block);
    // The message file: after the lines of the title and the options.
    EXPECT_EQ(Head(r.messages, 3, block.size()), block);
    test::Expect_Within_Report_Width(Lines_Under_Quoted_Line(r.report));
  }
}

// A NUL byte counts as a letter of the first word, and no file takes it: the files show
// it as a blank, and the block that quotes its line says so. A line passed over names it
// in its note likewise, and so does a title line.
TEST(OptionsBlock, ANulByteIsALetterOfTheWordAndIsShownAsABlank) {
  const std::string nul_loading = "Loa\0ding CYCLIC"s;
  auto r = EngineRun().Run(test::File_With_Lines(Example("drilled-shaft-stiff-clay-cyclic.inp"), {{12, nul_loading}}));
  ASSERT_EQ(r.code, 199);
  Lines further{"It holds a NUL byte in column 4, shown as a blank."};
  for (const std::string& line : Near({"Loading STATIC\"", "Loading CYCLIC" + kValueLine})) further.push_back(line);
  const Lines block = test::Unrecognized_Line_Block("Loa ding CYCLIC", 12, further);
  EXPECT_EQ(Head(r.report, 0, block.size()), block);
  EXPECT_EQ(Head(r.messages, 3, block.size()), block);

  const std::string fixture = std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/options_unknown_lines.inp";
  r = test::EngineRun(test::RunScope::Whole)
          .Run(test::File_With_Lines(fixture, {{1, "TARNOV8\nTITLE\nA NUL\0 in a title\n\n\n\n"s},
                                               {5, "Narrow\0Report YES"s}}));
  ASSERT_EQ(r.code, -390);
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), "Line 11: Narrow Report YES"), r.report.end());
  for (const Lines* file : {&r.report, &r.messages, &r.plot})
    for (const std::string& line : *file) EXPECT_EQ(line.find('\0'), std::string::npos) << line;
}

// A line near no option line is passed over with warning 390, as before: a first word
// three edits from a keyword (a mark counting as a letter) is no longer near it, nor is one
// that holds a keyword after other letters, nor a beginning of a keyword shorter than five
// letters.
TEST(OptionsBlock, ALineNearNoOptionLineIsPassedOverWithTheWarning) {
  const std::string fixture = std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/options_unknown_lines.inp";
  for (const std::string line :
       {"Limits SI", "SI units", "UseTpShr YES", "TheUnits SI", "NarrowReport YES", "Comp YES", "Use.TpShr YES"}) {
    const auto r = test::EngineRun(test::RunScope::Whole).Run(test::File_With_Lines(fixture, {{5, line}}));
    EXPECT_EQ(r.code, -390) << line;
    EXPECT_NE(std::find(r.report.begin(), r.report.end(), "Line 5: " + line), r.report.end()) << line;
  }
}

// The checks of the numeric controls are made on the values as they stand: at END
// OPTIONS for every value that the block gave, a tolerance above the Units line checked
// in the unit system that the block chooses; at END for a control that a full analysis
// takes but no OPTIONS block gave (0), which stops with its input error naming the option
// line that gives it, where the analysis would otherwise run without increments,
// iterations or a deflection limit. A tolerance that no input gave is the analysis's
// default; a run of the bending properties alone takes none of them.
TEST(OptionsBlock, TheNumericControlsAreCheckedAsTheyStand) {
  const std::string pipe = Example("steel-pipe-soft-clay.inp");
  const std::string no_line = "No OPTIONS block of the input data file holds the option line";
  const std::string after = ", which gives the value on the line after it.";
  struct Case {
    std::string input;
    int32_t code;
    Lines problem;  // the problem lines of the block, from its first one
  };
  const Case cases[] = {
      {test::File_With_Lines(pipe, {{9, "ConvergenceTolerance\n1.0\nUnits USCS"}, {26, ""}, {27, ""}}), 166,
       {"Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The value was read from line 10 of the input data file."}},
      {test::File_With_Lines(pipe, {{27, "1.0"}}), 166,
       {"Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The value was read from line 27 of the input data file."}},
      {"TARNOV8\nOPTIONS\nComputeEIOnly YES\nConvergenceTolerance\n0.003\nUnits SI\nEND OPTIONS\nEND\n", 168,
       {"Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
        "The value was read from line 5 of the input data file."}},
      {test::File_With_Lines(pipe, {{20, ""}, {21, ""}}), 155,
       {"Problem:  The number of pile increments is less than 40.", "          " + no_line,
        "          NumberPileIncrements" + after}},
      {test::File_With_Lines(pipe, {{22, ""}, {23, ""}}), 181,
       {"Problem: Input value for iterations limit = 0 and is less than 30 iteractions", "         " + no_line,
        "         IterationsLimit" + after}},
      {test::File_With_Lines(pipe, {{24, ""}, {25, ""}}), 175,
       {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "          " + no_line, "          MaxDeflectionLimit" + after}},
      {test::File_With_Lines(pipe, {{26, ""}, {27, ""}}), 0, {}},
      {"TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + test::kElasticSection + "END\n", 0, {}},
      // The value as it stands at END OPTIONS is the last one given, wherever it stands.
      {test::File_With_Lines(pipe, {{9, "IterationsLimit\n10\nUnits USCS"}}), 0, {}},
      {test::File_With_Lines(pipe, {{9, "IterationsLimit\n100\nUnits USCS"}, {23, "10"}}), 181,
       {"Problem: Input value for iterations limit = 10 and is less than 30 iteractions",
        "         The value was read from line 25 of the input data file."}},
      {test::File_With_Lines(pipe, {{9, "MaxDeflectionLimit\n0.0\nUnits USCS"}, {24, ""}, {25, ""}}), 175,
       {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "          The value was read from line 10 of the input data file."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 400));
    test::Reset_Engine_To_Fresh_Process();
    const auto r = EngineRun().Run(c.input);
    ASSERT_EQ(r.code, c.code);
    if (c.problem.empty()) continue;
    EXPECT_NE(std::search(r.report.begin(), r.report.end(), c.problem.begin(), c.problem.end()), r.report.end());
    EXPECT_NE(std::search(r.messages.begin(), r.messages.end(), c.problem.begin(), c.problem.end()), r.messages.end());
    // The lines that say where the value came from; the first is the block's own.
    test::Expect_Within_Report_Width(Lines(c.problem.begin() + 1, c.problem.end()));
  }
}

// The example with option lines moved out of its OPTIONS block (lines 9 to 34) into a
// second one after it, and other lines replaced.
std::string Pipe_With_Second_Options(const std::vector<int>& moved, const std::string& more,
                                     std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  const Lines lines = test::Lines(test::File_With_Lines(Example("steel-pipe-soft-clay.inp"), replaced));
  std::string text, second;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    const bool taken = std::find(moved.begin(), moved.end(), n) != moved.end();
    (taken ? second : text) += lines[static_cast<std::size_t>(n - 1)] + "\n";
    if (n == 34) text += "OPTIONS\n" + second + more + "END OPTIONS\n";
  }
  return text;
}

// The plot records of a whole run from a fresh process, without the date and time; the
// run ends normally.
Lines Plot_Of(const std::string& input) {
  test::Reset_Engine_To_Fresh_Process();
  const auto r = EngineRun(test::RunScope::Whole).Run(input);
  EXPECT_EQ(r.code, 0);
  Lines numbers;
  for (const std::string& line : r.plot)
    if (line.find("Date") == std::string::npos && line.find("Time") == std::string::npos) numbers.push_back(line);
  return numbers;
}

// An input may hold more than one OPTIONS block: each value is checked where its own
// block ends, and a control that no block has given yet is checked at END, after every
// block, so that a control of a second block is not missed at the first END OPTIONS. A
// tolerance is checked again at END in the unit system that the input chose, which a
// later block may give.
TEST(OptionsBlock, EachOptionsBlockChecksItsOwnValuesAndEndChecksTheRest) {
  const Lines example = Plot_Of(test::Read_File(Example("steel-pipe-soft-clay.inp")));
  ASSERT_FALSE(example.empty());
  for (const std::vector<int>& moved : std::vector<std::vector<int>>{{22, 23}, {20, 21}, {24, 25}, {26, 27}, {20, 21, 22, 23, 24, 25, 26, 27}, {9, 26, 27}}) {
    SCOPED_TRACE("moved line " + std::to_string(moved.front()));
    EXPECT_EQ(Plot_Of(Pipe_With_Second_Options(moved, "")), example);
  }

  const std::string no_line = "No OPTIONS block of the input data file holds the option line";
  struct Case {
    std::string what, input;
    int32_t code;
    Lines problem;
    std::string last_message;  // the message file's line above the block
  };
  const Case cases[] = {
      {"a value of the second block, checked at its end", Pipe_With_Second_Options({22, 23}, "", {{23, "10"}}), 181,
       {"Problem: Input value for iterations limit = 10 and is less than 30 iteractions",
        "         The value was read from line 35 of the input data file."},
       "Reading analysis options"},
      {"a value of the first block, checked at its end although the second corrects it",
       Pipe_With_Second_Options({}, "IterationsLimit\n100\n", {{23, "10"}}), 181,
       {"Problem: Input value for iterations limit = 10 and is less than 30 iteractions",
        "         The value was read from line 23 of the input data file."},
       "Reading analysis options"},
      {"a value of no block, checked at END", Pipe_With_Second_Options({}, "UseLRFD NO\n", {{24, ""}, {25, ""}}), 175,
       {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "          " + no_line, "          MaxDeflectionLimit, which gives the value on the line after it."},
       "Reading pile head loading data"},
      {"a tolerance above a later block's Units line, checked at END in its units",
       Pipe_With_Second_Options({9}, "", {{27, "1.0"}}), 166,
       {"Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The value was read from line 26 of the input data file."},
       "Reading pile head loading data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Reset_Engine_To_Fresh_Process();
    const auto r = EngineRun().Run(c.input);
    ASSERT_EQ(r.code, c.code);
    const auto at = std::search(r.messages.begin(), r.messages.end(), c.problem.begin(), c.problem.end());
    ASSERT_NE(at, r.messages.end());
    const auto headline = std::find_if(r.messages.begin(), at, [](const std::string& l) { return l.find("Error No.") != std::string::npos; });
    ASSERT_NE(headline, r.messages.begin());
    const auto above = std::find_if(std::make_reverse_iterator(headline), r.messages.rend(), [](const std::string& l) { return !l.empty(); });
    ASSERT_NE(above, r.messages.rend());
    EXPECT_EQ(*above, c.last_message);
    EXPECT_NE(std::search(r.report.begin(), r.report.end(), c.problem.begin(), c.problem.end()), r.report.end());
  }
}

// An input is read in one unit system from its first value on: its first Units line
// stands above every block that reads a value with a unit, and another Units line may
// only name the same system again. A late Units line, or one of another system, stops at
// its own line with input error 99, naming the block read before it or the first Units
// line.
TEST(OptionsBlock, AnInputIsReadInOneUnitSystem) {
  const std::string pipe = test::Read_File(Example("steel-pipe-soft-clay.inp"));
  const std::string last_block = "OPTIONS\nUnits SI\nEND OPTIONS\nEND";
  const std::string one_system =
      "An input is read in one unit system from its first value on: keep the one Units line of the system that "
      "its values are given in.";
  struct Case {
    std::string what, input;
    long line;  // the line quoted
    std::string advice;
  };
  const Case cases[] = {
      {"the Units line moved to a block after the sections",
       test::File_With_Lines(Example("rc-shaft-interaction-diagram-si.inp"), {{9, ""}, {66, last_block}}), 67,
       "It comes after the SECTIONS block at line 36, whose values were read before the input chose a unit "
       "system. An input is read in one unit system from its first value on: give the Units line in the first "
       "OPTIONS block, above every block that reads a value with a unit."},
      {"a second block of another system", test::File_With_Lines(Example("steel-pipe-soft-clay.inp"), {{60, last_block}}),
       61, "It names another unit system than the line \"Units USCS\" at line 9. " + one_system},
      {"a second line of another system in the same block",
       test::File_With_Lines(Example("steel-pipe-soft-clay.inp"), {{9, "Units USCS\nUnits SI"}}), 10,
       "It names another unit system than the line \"Units USCS\" at line 9. " + one_system},
      {"a US line after an SI one, in a block of its own before the sections",
       test::File_With_Lines(Example("rc-shaft-interaction-diagram-si.inp"), {{35, "END OPTIONS\nOPTIONS\nUnits USCS\nEND OPTIONS"}}), 37,
       "It names another unit system than the line \"Units SI\" at line 9. " + one_system},
      {"the only Units line after the soil layers and loads",
       test::File_With_Lines(Example("steel-pipe-soft-clay.inp"), {{9, ""}, {60, "OPTIONS\nUnits USCS\nEND OPTIONS\nEND"}}), 61,
       "It comes after the SECTIONS block at line 35, whose values were read before the input chose a unit "
       "system. An input is read in one unit system from its first value on: give the Units line in the first "
       "OPTIONS block, above every block that reads a value with a unit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Reset_Engine_To_Fresh_Process();
    const auto r = EngineRun().Run(c.input);
    ASSERT_EQ(r.code, 199);
    const Lines quoted = test::Lines(Wrap_Words(c.advice));
    std::string as_read = test::Lines(c.input)[static_cast<std::size_t>(c.line - 1)];
    as_read.resize(256, ' ');  // a keyword line is quoted as read, in all its columns
    Lines block{"***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
                as_read,
                "This is line " + std::to_string(c.line) + " of the input data file."};
    block.insert(block.end(), quoted.begin(), quoted.end());
    EXPECT_NE(std::search(r.report.begin(), r.report.end(), block.begin(), block.end()), r.report.end());
    EXPECT_NE(std::search(r.messages.begin(), r.messages.end(), block.begin(), block.end()), r.messages.end());
  }

  // The same system given again, in the first block, in a later one or after every
  // block, runs as the example does.
  const Lines example = Plot_Of(pipe);
  ASSERT_FALSE(example.empty());
  EXPECT_EQ(Plot_Of(test::File_With_Lines(Example("steel-pipe-soft-clay.inp"),
                                          {{9, "Units USCS\nUnits USCS"}, {45, "OPTIONS\nUnits USCS\nEND OPTIONS\nPILE BATTER AND SLOPE"},
                                           {60, "OPTIONS\nUnits USCS\nEND OPTIONS\nEND"}})),
            example);
  // The blocks of no unit (the title, the slope and the batter) may stand above the
  // Units line.
  const Lines moved = test::Lines(pipe);
  std::string slope_first = "TARNOV8\n";
  for (std::size_t n = 45; n <= 47; ++n) slope_first += moved[n - 1] + "\n";
  for (std::size_t n = 2; n <= moved.size(); ++n)
    if (n < 45 || n > 47) slope_first += moved[n - 1] + "\n";
  EXPECT_EQ(Plot_Of(slope_first), example);
}

// A value that an earlier call gave stands for an input that gives none, and is checked
// in the units of the input that takes it.
TEST(OptionsBlock, AControlThatAnEarlierCallGaveStands) {
  const std::string pipe = Example("steel-pipe-soft-clay.inp");
  ASSERT_EQ(EngineRun().Run(test::Read_File(pipe)).code, 0);
  const auto r = EngineRun().Run(test::File_With_Lines(pipe, {{20, ""}, {21, ""}, {22, ""}, {23, ""}, {24, ""}, {25, ""}}));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(g_Options.i_NumberPileIncrements, 100);
  EXPECT_EQ(g_Options.i_IterationsLimit, 100);
  EXPECT_EQ(g_Options.rd_MaxDeflectionLimit, 100.0);

  // 0.05 in is a tolerance within the US range; as 0.05 m it is above the SI one.
  test::Reset_Engine_To_Fresh_Process();
  ASSERT_EQ(Run_Options("Units USCS\nConvergenceTolerance\n0.05\n").code, 0);
  const auto si = Run_Options("Units SI\nComputeEIOnly NO\n" + test::kLateralControls);
  ASSERT_EQ(si.code, 168);
  const Lines problem{"Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                      "No OPTIONS block of the input data file holds the option line",
                      "ConvergenceTolerance, which gives the value on the line after it."};
  EXPECT_NE(std::search(si.report.begin(), si.report.end(), problem.begin(), problem.end()), si.report.end());
}

TEST(OptionsBlock, UnreadableOrMissingValueLinesAreInputError91) {
  // The cycles line is missing: the error names the option line that reads it.
  auto r = Run_Options("Loading CYCLIC\nUseLRFD NO\n");
  EXPECT_EQ(r.code, 191);
  EXPECT_EQ(r.report[3], "Problem:  The option line \"Loading CYCLIC\" at line 4 of the input data file");
  EXPECT_EQ(r.report[4], "          reads the number of cycles from the line after it, but line 5 is the");
  EXPECT_EQ(r.report[5], "          option line \"UseLRFD NO\": the value line is missing.");
  EXPECT_EQ(r.report[6], "          The line as read, line 5 of the input data file:");
  EXPECT_EQ(r.report[7], "          UseLRFD NO");
  // A value line that holds a word is quoted as a value that cannot be read.
  r = Run_Options("Loading CYCLIC\nmany\n");
  EXPECT_EQ(r.code, 191);
  EXPECT_EQ(r.report[3], "Problem:  A data value of the OPTIONS data cannot be read");
  EXPECT_EQ(Run_Options("NumberPileIncrements\n100.0\n").code, 191);  // a real where an integer is needed

  EngineRun run;
  EXPECT_EQ(run.Run("TARNOV8\nOPTIONS\nUnits SI\n").code, 191);  // no END OPTIONS
}

}  // namespace
}  // namespace tarno
