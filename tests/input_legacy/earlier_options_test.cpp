// The fixed-sequence OPTIONS blocks of the earlier generations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "input_legacy/earlier_fixtures.h"
#include "input_legacy/earlier_input.h"
#include "input_legacy/reader_harness.h"
#include "support/run_harness.h"
#include "model/analysis_options.h"

namespace tarno {
namespace {

using test::Read_Text;
using Lines = std::vector<std::string>;

using test::Generation;
constexpr const auto& kGenerations = test::kEarlierGenerations;

// A file of the OPTIONS block with line k (counted from 1) replaced (an empty
// replacement list leaves the line out), then an elastic section, whose bending
// properties the run computes, and END.
std::string Options_File(const Generation& g, std::size_t k = 0, const Lines& replacement = {}) {
  const Lines lines = test::Earlier_Option_Lines();
  std::string text = "OPTIONS\n";
  for (std::size_t i = 1; i <= g.option_lines; ++i) {
    if (i != k) {
      text += lines[i - 1] + "\n";
      continue;
    }
    for (const std::string& line : replacement) text += line + "\n";
  }
  return text + test::kElasticSection + "END\n";
}

// The report of a stop that prints only a message: the message, two blank lines, then the closing
// line with the code, such as INP00095.
Lines Stopped_Report(const std::string& message, const std::string& code) {
  return {message, "", "", "Tarno ended prematurely due to input error number " + code};
}

// With no line replaced, the default lines read without error and give only four progress
// messages.
TEST(EarlierOptions, TheFixedSequenceSetsTheOptions) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Options_File(g));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    EXPECT_EQ(r.messages, (Lines{"Input of data begun", "Reading analysis options", "Reading section properties for Section 1",
                                 "Reading elastic section properties for Section 1"}));
    // g_Options is global state filled by the last Read_Text, so each check has to come right
    // after the reading it tests.
    const AnalysisOptions& o = g_Options;
    // IUNITS is 1 for USCS; the accepted-lines cases give 2 for SI and 3 for GENERAL.
    EXPECT_EQ(o.IUNITS, 1);
    // Type 2 goes with ComputeEIOnly YES; the NO case below gives 3.
    EXPECT_EQ(o.i_Analysis_Type, 2);
    EXPECT_EQ(o.i_IterationsLimit, 100);
    EXPECT_EQ(o.rd_MaxDeflectionLimit, 100.0);
    EXPECT_EQ(o.rd_ConvergenceTolerance, 0.00001);
    EXPECT_EQ(o.i_NumberPileIncrements, 100);
    EXPECT_EQ(o.i_Printing_Increment, 1);
    EXPECT_TRUE(o.b_PrintFullReport);
  }
}

// Line k read as the given text, and what it stores, in both generations.
TEST(EarlierOptions, AcceptedLines) {
  // Each case names the option line replaced, the lines put in its place and a check of the
  // options stored.
  struct Case {
    std::size_t line;
    Lines text;
    std::function<void(const AnalysisOptions&)> check;
  };
  const Case cases[] = {
      {1, {"Units SI   "}, [](const AnalysisOptions& o) { EXPECT_EQ(o.IUNITS, 2); }},
      {1, {"Units GENERAL"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.IUNITS, 3); }},
      {2, {"UseLRFD YES"}, [](const AnalysisOptions& o) { EXPECT_TRUE(o.b_UseLRFD); }},
      {3, {"ComputeKmatrix YES"}, [](const AnalysisOptions& o) { EXPECT_TRUE(o.b_ComputeKmatrix); }},
      {4, {"UseTipShear YES"}, [](const AnalysisOptions& o) { EXPECT_TRUE(o.b_UseTipShear); }},
      {5, {"UseSoilMovement YES"},
       [](const AnalysisOptions& o) {
         // YES sets only the One flag; All stays false.
         EXPECT_TRUE(o.b_UseSoilMovement_One);
         EXPECT_FALSE(o.b_UseSoilMovement_All);
       }},
      {6, {"UsePYModifiers YES"},
       [](const AnalysisOptions& o) {
         EXPECT_TRUE(o.b_UsePYModifiers);
         // YES alone gives one modifier row.
         EXPECT_EQ(o.i_Num_PYMod_Rows, 1);
       }},
      {7, {"ComputeEIOnly NO"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.i_Analysis_Type, 3); }},
      // The loading line is read in fixed columns: the type in 9 to 14, the cycles in 15 to 20.
      {8, {"Loading STATIC"},
       [](const AnalysisOptions& o) {
         EXPECT_FALSE(o.b_Loading_Cyclic);
         EXPECT_EQ(o.rd_Number_of_Cycles, 0.0);
       }},
      {8, {"Loading CYCLIC   100"},
       [](const AnalysisOptions& o) {
         // In "Loading CYCLIC   100" columns 15 to 20 hold "   100", read as 100. In the next two
         // cases " 2.5  " gives 2.5 and the text past column 20 is ignored, while "5 0" gives 50,
         // so the blank inside the field is skipped.
         EXPECT_TRUE(o.b_Loading_Cyclic);
         EXPECT_EQ(o.rd_Number_of_Cycles, 100.0);
       }},
      {8, {"Loading CYCLIC 2.5  and more"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.rd_Number_of_Cycles, 2.5); }},
      {8, {"Loading CYCLIC5 0"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.rd_Number_of_Cycles, 50.0); }},
      {8, {"........STATIC1.0E1"},
       [](const AnalysisOptions& o) {
         // Columns 1 to 8 are not checked, so the dots pass; STATIC in 9 to 14 leaves cyclic off,
         // yet 1.0E1 in 15 to 19 is still stored as 10 cycles.
         EXPECT_FALSE(o.b_Loading_Cyclic);
         EXPECT_EQ(o.rd_Number_of_Cycles, 10.0);
       }},
      // No range test of the limiting deflection; no tolerance test without US or SI units.
      {10, {"MaxDeflection 0.0"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.rd_MaxDeflectionLimit, 0.0); }},
      {10, {"MaxDeflection -5.0"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.rd_MaxDeflectionLimit, -5.0); }},
      {13, {"PrintSummaryOnly YES"},
       [](const AnalysisOptions& o) {
         // Summary-only also turns the full report off.
         EXPECT_TRUE(o.b_PrintSummaryOnly);
         EXPECT_FALSE(o.b_PrintFullReport);
         EXPECT_EQ(o.i_Printing_Increment, 1);  // read after YES as well
       }},
      {14, {"Every, 5"}, [](const AnalysisOptions& o) { EXPECT_EQ(o.i_Printing_Increment, 5); }},
      {15, {"PrintPYCurves YES"},
       [](const AnalysisOptions& o) {
         // One YES sets both the integer and the bool form of the flag.
         EXPECT_EQ(o.ib_PrintPYCurves, 1);
         EXPECT_TRUE(o.b_PrintPYCurves);
       }},
      {16, {"ComputeInteraction YES", "Code Eurocode2"},
       [](const AnalysisOptions& o) {
         // "Code Eurocode2" stores 3. In the next case "Code" and "AASHTO" stand on separate lines
         // and store 1, so the code name may come on the line after its word.
         EXPECT_TRUE(o.b_ComputeInteraction);
         EXPECT_EQ(o.i_Interaction_Code, 3);
       }},
      {16, {"ComputeInteraction YES", "Code", "AASHTO"},
       [](const AnalysisOptions& o) { EXPECT_EQ(o.i_Interaction_Code, 1); }},
  };
  for (const Generation& g : kGenerations)
    for (const Case& c : cases) {
      const auto r = Read_Text(g.reader, Options_File(g, c.line, c.text));
      // Once the options are read, END refuses a study of the bending-properties run and a
      // full analysis without a load case.
      const bool refused = c.text[0] == "ComputeKmatrix YES" || c.text[0] == "ComputeEIOnly NO";
      const int expected = refused ? test::kStudyRefused : 0;
      ASSERT_EQ(r.error, expected) << g.name << " " << c.text[0] << ::testing::PrintToString(r.report);
      // The check runs on refused files too, because the options read before END stay in
      // g_Options.
      c.check(g_Options);
    }
}

TEST(EarlierOptions, ANumberOfCyclesThatCannotBeReadIsInputError91) {
  for (const Generation& g : kGenerations) {
    // The letter O in "1O0" makes the field of columns 15 to 20 unreadable as a number.
    const auto r = Read_Text(g.reader, Options_File(g, 8, {"Loading CYCLIC 1O0"}));
    EXPECT_EQ(r.error, 191) << g.name;
    ASSERT_GE(r.report.size(), 7u);
    EXPECT_EQ(r.report[4], "          as the number its field needs: \" 1O0  \".");
    EXPECT_EQ(r.report[5], "          The line as read, line 9 of the input data file:");
    EXPECT_EQ(r.report[6], "          Loading CYCLIC 1O0");
  }
}

TEST(EarlierOptions, UnitsGeneralIsNotTestedForTheConvergenceTolerance) {
  for (const Generation& g : kGenerations) {
    std::string text = Options_File(g, 1, {"Units GENERAL"});
    // 17 is the length of "Tolerance 0.00001", so the whole tolerance line is swapped. 5.0 passes
    // with GENERAL units, while under SI the test below refuses 0.01.
    text.replace(text.find("Tolerance 0.00001"), 17, "Tolerance 5.0");
    EXPECT_EQ(Read_Text(g.reader, text).error, 0) << g.name;
    EXPECT_EQ(g_Options.rd_ConvergenceTolerance, 5.0);
  }
}

TEST(EarlierOptions, AnUnrecognizedLineStopsWithInputError95OnTheReportOnly) {
  struct Case {
    std::size_t line;
    Lines text;
    std::string what;
  };
  // Words must match exactly. Lower case, a missing value, a trailing dot and a leading blank each
  // fail. An extra blank before CYCLIC shifts it out of columns 9 to 14, and that fails too.
  const Case cases[] = {
      {2, {"UseLRFD yes"}, "LRFD analysis option"},
      {3, {"ComputeKmatrix"}, "compute pile-head stiffness matrix option"},
      {4, {"UseTipShear NO."}, "tip shear option"},
      {5, {"UseSoilMovement ONE"}, "soil movement option"},
      {6, {" UsePYModifiers NO"}, "use of p-y modifiers option"},
      {7, {"ComputeEIOnly"}, "compute nonlinear EI only option"},
      {8, {"Loading cyclic 100"}, "loading type option"},
      {8, {"Loading  CYCLIC 100"}, "loading type option"},
      {8, {"Loading"}, "loading type option"},
      {13, {"PrintSummaryOnly N"}, "print summary only option"},
      {15, {"PrintPYCurves"}, "p-y curve output depths option"},
      {16, {"ComputeInteraction"}, "compute interaction option"},
      {16, {"ComputeInteraction YES", "Code ACI"}, "interaction code option"},
  };
  for (const Generation& g : kGenerations)
    for (const Case& c : cases) {
      const auto r = Read_Text(g.reader, Options_File(g, c.line, c.text));
      // The returned error is 100 above the number in the report: 195 for INP00095.
      EXPECT_EQ(r.error, 195) << g.name << " " << c.text[0];
      EXPECT_EQ(r.report, Stopped_Report("INPUT ERROR - Unrecognized command for " + c.what, "INP00095"))
          << g.name << " " << c.text[0];
      // The message goes to the report only; the progress messages stop at the options line.
      EXPECT_EQ(r.messages, (Lines{"Input of data begun", "Reading analysis options"})) << g.name;
    }
}

TEST(EarlierOptions, AnUnrecognizedUnitsLineIsInputError76) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Options_File(g, 1, {"Units si"}));
    EXPECT_EQ(r.error, 176);
    // The refused line is echoed padded with blanks to 256 characters, 8 plus 248.
    const Lines block = {"", "", "***** Input Error No. 76 *****", "", "The value for engineering units is unrecognized.",
                         "", "Units si" + std::string(248, ' '), "", ""};
    Lines report = block;
    for (const char* line : {"", "", "Tarno ended prematurely due to input error number INP00076"})
      report.push_back(line);
    EXPECT_EQ(r.report, report) << g.name;
    Lines messages = {"Input of data begun", "Reading analysis options"};
    // Unlike the report-only stops, this block is also written to the progress messages; the
    // report adds two blank lines and the closing line.
    messages.insert(messages.end(), block.begin(), block.end());
    EXPECT_EQ(r.messages, messages) << g.name;
  }
}

TEST(EarlierOptions, AnIterationsLimitOutside30To1000IsInputError95WithItsTexts) {
  struct Case {
    std::string value;
    std::string problem;
  };
  // 29 and 1001 fail. The loop after the cases shows that 30 and 1000 pass, so both bounds are
  // inclusive.
  const Case cases[] = {{"29", "Problem: Input value for iterations limit = 29 and is less than 30 iteractions"},
                        {"1001", "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"}};
  for (const Generation& g : kGenerations)
    for (const Case& c : cases) {
      const auto r = Read_Text(g.reader, Options_File(g, 9, {"IterationsLimit " + c.value}));
      EXPECT_EQ(r.error, 195);
      const Lines block{"***** Input Data Error No. 95 *****", "", c.problem,
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
      Lines report = block;
      report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00095"});
      EXPECT_EQ(r.report, report) << g.name;
      Lines messages = {"Input of data begun", "Reading analysis options"};
      // The error block appears in the messages as well as the report.
      messages.insert(messages.end(), block.begin(), block.end());
      EXPECT_EQ(r.messages, messages) << g.name;
    }
  for (const Generation& g : kGenerations)
    for (const std::string value : {"30", "1000"})
      EXPECT_EQ(Read_Text(g.reader, Options_File(g, 9, {"IterationsLimit " + value})).error, 0) << value;
}

// The tolerance and the pile increments are checked as in the current OPTIONS block.
TEST(EarlierOptions, ToleranceAndIncrementsAreCheckedAsInTheCurrentFormat) {
  struct Case {
    std::size_t line;
    Lines text;
    int32_t error;
    std::string headline;
  };
  // Only the headline is looked for, anywhere in the report and in the messages; the rest of each
  // text is not pinned.
  const Case cases[] = {
      {11, {"Tolerance 0.5"}, 166, "**** Input Data Error No. 66 ****"},
      {12, {"Increments 39"}, 155, "**** Input Data Error No. 55 ****"},
      {12, {"Increments 501"}, 156, "**** Input Data Error No. 56 ****"},
  };
  for (const Generation& g : kGenerations)
    for (const Case& c : cases) {
      const auto r = Read_Text(g.reader, Options_File(g, c.line, c.text));
      EXPECT_EQ(r.error, c.error) << g.name << " " << c.text[0];
      EXPECT_NE(std::find(r.report.begin(), r.report.end(), c.headline), r.report.end()) << c.text[0];
      EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), c.headline), r.messages.end()) << c.text[0];
    }
  // In SI, with the unit system of line 1 (always known by then).
  for (const Generation& g : kGenerations) {
    std::string text = Options_File(g, 1, {"Units SI"});
    text.replace(text.find("Tolerance 0.00001"), 17, "Tolerance 0.01");
    EXPECT_EQ(Read_Text(g.reader, text).error, 168) << g.name;
  }
}

// A value line holds a word first: a line with only the number takes the number for the
// word and looks for the value on the next line.
TEST(EarlierOptions, AValueLineNeedsItsWord) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Options_File(g, 9, {"100"}));
    EXPECT_EQ(r.error, 191) << g.name;
    // After PrintSummaryOnly YES the printing-increment line is still read: without it the
    // next line's keyword is taken for the word and YES or NO for the number.
    std::string text = Options_File(g, 13, {"PrintSummaryOnly YES"});
    // 20 is the length of "PrintingIncrement 1\n", so the whole line goes.
    text.erase(text.find("PrintingIncrement 1\n"), 20);
    EXPECT_EQ(Read_Text(g.reader, text).error, 191) << g.name;
  }
}

TEST(EarlierOptions, PushoverAndBucklingLinesSwitchOnOnlyWithYes) {
  const Generation& g = kGenerations[0];
  // Each of these lines, even an empty one or one without a value, reads without error and leaves
  // push-over off. The unrecognized lines of 2 to 16 stop instead with error 195.
  for (const std::string line : {"ComputePushover NO", "ComputePushover", "", "ComputePushover yes"}) {
    const auto r = Read_Text(g.reader, Options_File(g, 17, {line}));
    EXPECT_EQ(r.error, 0) << line;
    EXPECT_FALSE(g_Options.b_ComputePushover) << line;
  }
  // YES is stored before END refuses the study.
  EXPECT_EQ(Read_Text(g.reader, Options_File(g, 17, {"ComputePushover YES"})).error, test::kStudyRefused);
  EXPECT_TRUE(g_Options.b_ComputePushover);
  EXPECT_FALSE(g_Options.b_ComputePileBuckling);
  // Trailing blanks after YES are allowed.
  EXPECT_EQ(Read_Text(g.reader, Options_File(g, 18, {"ComputePileBuckling YES  "})).error, test::kStudyRefused);
  EXPECT_TRUE(g_Options.b_ComputePileBuckling);
}

// The oldest generation's block ends after line 16: the middle generation's last two
// lines reach the keyword loop.
TEST(EarlierOptions, TheOldestGenerationRefusesTheMiddleGenerationsBlock) {
  // A middle-generation block read by the oldest reader: its 17th line reaches the keyword loop,
  // and error 199 echoes it padded to 256 characters, 19 plus 237.
  const auto r = Read_Text(Read_Input_File_Gen1, Options_File(kGenerations[0], 17, {"ComputePushover YES"}));
  EXPECT_EQ(r.error, 199);
  ASSERT_GE(r.report.size(), 7u);
  EXPECT_EQ(r.report[2], "***** Input Error No. 99 *****");
  EXPECT_EQ(r.report[6], "ComputePushover YES" + std::string(237, ' '));
}

}  // namespace
}  // namespace tarno
