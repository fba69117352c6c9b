// One small input file per error path of the load, LRFD, soil-side and control blocks:
// the return code, the whole report and the message file (all but its last line, which
// holds the run time).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/input_fixtures.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

std::string Fixture(const std::string& name) {
  return test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/" + name);
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Where the problem of a count's block starts: on the line of the block's name, or, when
// the two are wider than the report together, on the next line.
// The house-form block of input error 92 for a value read by a block.
Lines Count_Error_Block(const std::string& block, const std::string& item, const std::string& value,
                        const std::string& lo, const std::string& hi) {
  return {"",
          "**** Input Data Error No. 92 ****",
          "",
          "Problem:  In the " + block + " data: the " + item + " is " + value + ".",
          "          The allowed range is " + lo + " to " + hi + ".",
          "Solution: Correct the input data.",
          ""};
}

// The same for a count, which names its line: the problem's lines below the block's name.
Lines Count_Line_Error_Block(const std::string& block, const Lines& problem, const std::string& lo,
                             const std::string& hi) {
  Lines lines{"", "**** Input Data Error No. 92 ****", "", "Problem:  In the " + block + " data:"};
  for (const std::string& line : problem) lines.push_back("          " + line);
  return Join(
      {lines, {"          The allowed range is " + lo + " to " + hi + ".", "Solution: Correct the input data.", ""}});
}

// The blocks of LRFD LOADS and LRFD FACTORS AND CASES: two empty lines, the headline,
// the body and two empty lines.
Lines LRFD_Block(int n, const Lines& body) {
  return Join({{"", "", "***** Input Data Error No. " + std::to_string(n) + " *****"}, body, {"", ""}});
}

Lines Block_53(const std::string& count) {
  return {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = " + count,
          "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
}

Lines Stop_Line(int n) {
  return {"", "", "Tarno ended prematurely due to input error number INP000" + std::to_string(n)};
}

Lines Report_End(int n) { return {"", "The analysis ended due to input error No. " + std::to_string(n) + ".", ""}; }

Lines Messages_End(int n) {
  return {"", "The analysis ended due to input error No. " + std::to_string(n) + ".", "",
          "Runtime for moment-curvature computations = 0.000 seconds", ""};
}

const Lines kOptions{"Input of data begun", "Reading analysis options"};

struct ErrorPath {
  std::string fixture;
  int error;
  Lines progress;        // message lines after "Reading analysis options"
  Lines report_block;    // the report up to the stop line
  Lines messages_block;  // what the message file receives of it
};

// The record of the error, which the terminal shows, holds recorded: the report's block
// whole, unless a block's notice came lines before its error.
void Check(const ErrorPath& p, const Lines& recorded) {
  SCOPED_TRACE(p.fixture);
  test::EngineRun run;
  const auto r = run.Run(Fixture(p.fixture));
  EXPECT_EQ(r.code, 100 + p.error);
  EXPECT_EQ(r.report, Join({p.report_block, Stop_Line(p.error), Report_End(p.error)}));
  EXPECT_EQ(test::Recorded_Report_Lines(), recorded);
  const Lines messages = Join({kOptions, p.progress, p.messages_block, Messages_End(p.error)});
  ASSERT_EQ(r.messages.size(), messages.size() + 1);
  EXPECT_EQ(Lines(r.messages.begin(), r.messages.end() - 1), messages);
}

void Check(const ErrorPath& p) { Check(p, p.report_block); }

// The LRFD blocks' errors stand in the message file as well as in the report.
TEST(BlockErrorPaths, LRFDLoads) {
  const Lines progress{"Reading LRFD unfactored load data"};
  const struct {
    std::string fixture;
    int error;
    Lines block;
  } paths[] = {
      {"lrfd_loads_count_0.inp", 98,
       LRFD_Block(98, {"", "Number of LRFD loads specified is 0", "This is outside of the valid range to 1 to 100"})},
      {"lrfd_load_out_of_order.inp", 97,
       LRFD_Block(97, {"", "Input appears to be out-of-order for LRFD loading", "",
                       "Input load number is 3 and the expected load number is 2"})},
      {"lrfd_one_distributed_point.inp", 95,
       LRFD_Block(95, {"",
                       "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 "
                       "or 2 to 100.",
                       "", "The input number of distributed load points is 1"})},
      {"lrfd_point_out_of_order.inp", 96,
       LRFD_Block(96, {"", "Input appears to be out-of-order for LRFD distributed load 1", "",
                       "Input distributed load point is 3", " and the expected point number is 2"})},
  };
  for (const auto& p : paths) Check({p.fixture, p.error, progress, p.block, p.block});
}

TEST(BlockErrorPaths, LRFDCombinations) {
  const Lines progress{"Reading LRFD load and resistance factor data "};
  const Lines block_94 = LRFD_Block(94, {"", "Number of LRFD load combinations outside of the valid range of 1 to 100.",
                                         "", "Number of LRFD load combinations input is 101"});
  Check({"lrfd_101_combinations.inp", 94, progress, block_94, block_94});
  // Combinations 1 and 3 have factors summing to 0: the first stops the run, and the
  // block is read no further.
  const Lines block_72 = LRFD_Block(72, {"", "All input load factors for LRFD analysis are zero.", "",
                                         "The number of the LRFD load combination in error is 1"});
  Check({"lrfd_zero_factors.inp", 72, progress, block_72, block_72});
}

TEST(BlockErrorPaths, SoilMovements) {
  Check({"soil_movement_count_1.inp", 53, {"Reading soil movement data"}, Block_53("1"), Block_53("1")});
  Check({"soil_movement_count_101.inp", 53, {"Reading soil movement data"}, Block_53("101"), Block_53("101")});
  Check({"soil_movement_second_case_count_1.inp", 53,
         {"Reading pile head loading data", "Reading multiple soil movement profile data"}, Block_53("1"),
         Block_53("1")});
}

// The block names the block before the line, the option line that switches it off and
// what to do.
TEST(BlockErrorPaths, DataLinesOfABlockSwitchedOffAreError99) {
  const Lines block = test::Unrecognized_Line_Block(
      "2", 13,
      {"It follows the SOIL MOVEMENTS block, whose keyword line is line 12 of",
       "the input data file. The block reads its data lines only with",
       "UseSoilMovement ONE or ALL: line 10 of the input data file,",
       "UseSoilMovement NO, switches soil movements off, so the block has read", "none of its lines.",
       "Switch soil movements on with UseSoilMovement ONE or ALL in the",
       "OPTIONS block, or leave out the block's data lines."});
  Check({"soil_movement_off_with_data.inp", 99, {}, block, block});
}

TEST(BlockErrorPaths, CountsOutsideTheirTables) {
  const auto path = [](const std::string& fixture, const Lines& progress, const Lines& block) {
    return ErrorPath{fixture, 92, progress, block, block};
  };
  const Lines loading{"Reading pile head loading data"};
  const ErrorPath paths[] = {
      path("loading_101_cases.inp", loading, Count_Line_Error_Block("LOADING", {"the number of load cases is 101, on line 12 of the input data file."}, "0",
                                  "100")),
      path("loading_load_type_6.inp", loading,
           Count_Error_Block("LOADING", "load type of load case 2", "6", "1", "5")),
      path("loading_51_common_points.inp", loading,
           Count_Line_Error_Block("LOADING",
                                  {"the number of distributed load points for all load cases is 51, on",
                                   "line 15 of the input data file."},
                                  "0", "50")),
      path("loading_51_case_points.inp", loading,
           Count_Line_Error_Block("LOADING",
                                  {"the number of distributed load points of load case 2 is 51, on line 17",
                                   "of the input data file."},
                                  "0", "50")),
      path("axial_thrusts_101.inp", {},
           Count_Line_Error_Block("AXIAL THRUST LOADS",
                                  {"the number of axial thrusts is 101, on line 12 of the input data file."}, "0", "100")),
      path("lrfd_load_type_14.inp", {"Reading LRFD unfactored load data"},
           Count_Error_Block("LRFD LOADS", "load type of LRFD load 1", "14", "1", "13")),
      path("lrfd_60_distributed_points.inp", {"Reading LRFD unfactored load data"},
           Count_Line_Error_Block("LRFD LOADS",
                                  {"the number of distributed load points of LRFD load 1 is 60, on line 13",
                                   "of the input data file."},
                                  "0", "50")),
      path("tip_shear_53_points.inp", {},
           Count_Line_Error_Block("TIP SHEAR",
                                  {"the number of tip shear points is 53, on line 12 of the input data", "file."}, "0",
                                  "52")),
      path("group_effect_81_rows.inp", {},
           Count_Line_Error_Block("GROUP EFFECT FACTORS",
                                  {"the number of p-y modifier rows is 81, on line 12 of the input data", "file."},
                                  "0", "80")),
      path("printed_depths_101.inp", {"Reading p-y output depths and optional y-values data"},
           Count_Line_Error_Block("DEPTHS OF PRINTED P-Y CURVES",
                                  {"the number of p-y output depths is 101, on line 13 of the input data", "file."},
                                  "0", "100")),
  };
  for (const ErrorPath& p : paths) Check(p);
}

// The stiffness and push-over series stop where they are read, their notice above the
// error; the buckling block, which reads no value per trial, is read to its end and its
// number of axial loads checked at END with the other controls of the trials, in the
// range of the trials (2 to 101), its notice left above the lines read after it.
TEST(BlockErrorPaths, SeriesOfMoreThan101PointsWriteTheirNoticeThenStop) {
  const auto notice = [](const std::string& problem) { return Lines{"**** INPUT ERROR ****", "", problem}; };
  struct Case {
    std::string fixture, notice;
    Lines block;
    bool notice_in_error;
  };
  const Case cases[] = {
      {"stiffness_102_points.inp", "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101",
       Count_Line_Error_Block("FOUNDATION STIFFNESS",
                              {"the number of points is 102, on line 13 of the input data file."}, "0", "101"), true},
      {"pushover_102_points.inp", "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101",
       Count_Line_Error_Block("PILE PUSHOVER ANALYSIS DATA",
                              {"the number of pushover points is 102, on line 15 of the input data", "file."}, "0",
                              "101"),
       true},
      {"buckling_102_loads.inp",
       "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101",
       {"", "**** Input Data Error No. 92 ****", "",
        "Problem:  PILE BUCKLING ANALYSIS DATA block: the number of axial loads is 102.",
        "          The allowed range is 2 to 101.", "Solution: Correct the PILE BUCKLING ANALYSIS DATA block.", ""},
       false},
  };
  for (const Case& c : cases) {
    const Lines report_block = Join({notice(c.notice), c.block});
    Check({c.fixture, 92, {}, report_block, c.block}, c.notice_in_error ? report_block : c.block);
  }
}

TEST(BlockErrorPaths, EndOfFileInsideABlockIsError91) {
  const Lines block{"",
                    "**** Input Data Error No. 91 ****",
                    "",
                    "Problem:  The input data file ends before its END line, while the",
                    "          LOADING data were being read.",
                    "          Its last line that is not blank is line 13 of the input data file:",
                    "          1 1 10000.0 0.0 0.0 1",
                    "Solution: Complete the input data and end the file with a line END.",
                    ""};
  Check({"loading_cut_by_eof.inp", 91, {"Reading pile head loading data"}, block, block});
}

// A soil line "50,0 400,0 0,02" written with decimal commas is read as 50, 0 and 400: the
// unit weight, a cohesion of 0 and an eps50 of 400. The line holds more values than its
// read takes and a comma between two digits, and the read stops with input error 91
// naming the first such comma and the line.
TEST(BlockErrorPaths, ADataLineWithDecimalCommasIsError91) {
  const Lines block{"",
                    "**** Input Data Error No. 91 ****",
                    "",
                    "Problem:  A data line of the SOIL LAYERS data holds more values than its read",
                    "          takes, and a comma between two digits (\"50,0\"): a comma is read as a",
                    "          separator, not as a decimal mark, so a number written with a decimal",
                    "          comma is read as two values and the values after it go to the wrong",
                    "          fields.",
                    "          The line as read, line 9 of the input data file:",
                    "          50,0 400,0 0,02",
                    "Solution: Write the decimal mark of every number with a point (50.0, not 50,0),",
                    "          and give the line no more values than its read takes: the input data",
                    "          file takes a decimal point whatever the decimal mark of the report.",
                    ""};
  Check({"soil_line_decimal_commas.inp", 91, {"Reading soil layering data"}, block, block});
  test::EngineRun run;
  test::Expect_Error_Blocks_Within_Report_Width(run.Run(Fixture("soil_line_decimal_commas.inp")).report);
}

// The problem and the solution of the one error block, input error 91 within the report's
// width, of an example run with one of its lines typed otherwise; empty where the run
// gives another.
std::pair<std::string, std::string> Sentences_Of_Error_91(const std::string& example, int line,
                                                          const std::string& typed) {
  test::EngineRun run;
  const auto r = run.Run(test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + example, {{line, typed}}));
  EXPECT_EQ(r.code, 191);
  const auto blocks = test::Error_Blocks(r.report);
  EXPECT_EQ(blocks.size(), 1u);
  if (r.code != 191 || blocks.size() != 1) return {};
  test::Expect_Error_Blocks_Within_Report_Width(r.report);
  return test::Block_Sentences(blocks[0]);
}

// A comma between two digits stops the read wherever it stands on a line whose read
// leaves a value unread: in the part read (50,5 is read as 50 and 5, and 0.02 is left),
// in a group row, an LRFD factor line and a load case, and in comma-separated values with
// one value more than the read takes; in the first, a middle or the last value of a line,
// and in the blocks of sections, tip shear, soil movements and the three studies. Each
// stops at its own line. A read over two lines names both.
TEST(BlockErrorPaths, ACommaBetweenDigitsOnALineWithValuesLeftUnreadIsError91) {
  struct Case {
    const char* example;
    int line;
    const char* typed;
    const char* block;
    const char* number;  // the number the block names
  };
  const Case cases[] = {
      {"steel-pipe-soft-clay.inp", 51, "50,5 400.0 0.02", "SOIL LAYERS", "50,5"},
      {"steel-pipe-soft-clay.inp", 51, "50.0 400,5 0.02", "SOIL LAYERS", "400,5"},
      {"steel-pipe-soft-clay.inp", 50, "1 0,5 20.0", "SOIL LAYERS", "0,5"},
      {"steel-pipe-soft-clay.inp", 58, "1 1 20000.0 0.0 100000,5 1", "LOADING", "100000,5"},
      {"steel-pipe-soft-clay.inp", 51, "50.0,400.0,0.02,7", "SOIL LAYERS", "50.0,400.0"},
      {"user-py-curves-group-row.inp", 86, "1 0.0 0,45 1.0", "GROUP EFFECT FACTORS", "0,45"},
      {"lrfd-drilled-shaft.inp", 74, "1 1,25 1,75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", "LRFD FACTORS AND CASES", "1,25"},
      {"lrfd-drilled-shaft.inp", 74, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0,9", "LRFD FACTORS AND CASES", "0,9"},
      {"lrfd-drilled-shaft.inp", 41, "36,5", "SECTIONS", "36,5"},
      {"short-shaft-tip-shear.inp", 67, "2 0,1 30000.0", "TIP SHEAR", "0,1"},
      {"pipe-pile-lateral-spreading-si.inp", 65, "1 0.0 400,5", "SOIL MOVEMENTS", "400,5"},
      {"pipe-pile-stiffness-pushover-buckling-si.inp", 57, "10,5", "FOUNDATION STIFFNESS", "10,5"},
      {"pipe-pile-stiffness-pushover-buckling-si.inp", 63, "0,3", "PILE PUSHOVER ANALYSIS DATA", "0,3"},
      {"pipe-pile-stiffness-pushover-buckling-si.inp", 73, "15000,0", "PILE BUCKLING ANALYSIS DATA", "15000,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " line " + std::to_string(c.line) + ": " + c.typed);
    const std::string problem = Sentences_Of_Error_91(c.example, c.line, c.typed).first;
    EXPECT_EQ(problem.rfind("A data line of the " + std::string(c.block) +
                                " data holds more values than its read takes, and a comma between two digits (\"" +
                                c.number + "\"): a comma is read as a separator, not as a decimal mark,",
                            0),
              0u)
        << problem;
    const std::string quoted = "line " + std::to_string(c.line) + " of the input data file: " + c.typed;
    EXPECT_EQ(problem.substr(problem.size() - std::min(problem.size(), quoted.size())), quoted);
  }
  const std::string two_lines =
      Sentences_Of_Error_91("lrfd-drilled-shaft.inp", 74, "1 1,25 1.75 0 0 0 0 0 0 0\n0 0 0 0 0.9 0.9").first;
  EXPECT_EQ(two_lines.rfind("A data read of the LRFD FACTORS AND CASES data takes its values from lines 74 to 75 of "
                            "the input data file; line 75 holds more values than the read takes, and line 74 holds "
                            "a comma between two digits (\"1,25\"):",
                            0),
            0u)
      << two_lines;
  EXPECT_TRUE(two_lines.ends_with("The line that holds the comma, line 74 of the input data file: "
                                  "1 1,25 1.75 0 0 0 0 0 0 0"))
      << two_lines;
}

// A decimal comma that shifts a real into an integer's field stops the read there, at its
// own line, and the block names the comma as well as the value: in a load case, an LRFD
// load and a load case written over two lines, whose comma stands on the first.
TEST(BlockErrorPaths, ARealShiftedIntoAnIntegersFieldByACommaIsError91NamingTheComma) {
  struct Case {
    const char* example;
    int line;
    const char* typed;
    const char* block;
    const char* value;   // the value that lands in the integer's field
    const char* comma;   // the number of the comma
    const char* where;   // where the comma stands
    int quoted;          // the line that the block quotes
    const char* quoted_text;
  };
  const Case cases[] = {
      {"steel-pipe-soft-clay.inp", 58, "1 1 20000,0 0.0 100000.0 1", "LOADING", "100000.0", "20000,0", "The line",
       58, "1 1 20000,0 0.0 100000.0 1"},
      {"steel-pipe-soft-clay.inp", 58, "1,5 1 20000.0 0.0 100000.0 1", "LOADING", "100000.0", "1,5", "The line", 58,
       "1,5 1 20000.0 0.0 100000.0 1"},
      {"lrfd-drilled-shaft.inp", 69, "1 1 5000,5 0.0 300000.0 0", "LRFD LOADS", "300000.0", "5000,5", "The line", 69,
       "1 1 5000,5 0.0 300000.0 0"},
      {"steel-pipe-soft-clay.inp", 58, "1 1 20000,0 0.0\n100000.0 1", "LOADING", "100000.0", "20000,0",
       "Line 58 of the input data file, which the read took before it,", 59, "100000.0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " line " + std::to_string(c.line) + ": " + c.typed);
    const auto [problem, solution] = Sentences_Of_Error_91(c.example, c.line, c.typed);
    EXPECT_EQ(problem, "A data value of the " + std::string(c.block) +
                           " data cannot be read as the number its field needs: \"" + c.value +
                           "\" is a real number where the field needs an integer. " + c.where +
                           " holds a comma between two digits (\"" + c.comma +
                           "\") before it: a comma is read as a separator, not as a decimal mark, so a number "
                           "written with a decimal comma is read as two values and the values after it go to the "
                           "wrong fields. The line as read, line " +
                           std::to_string(c.quoted) + " of the input data file: " + c.quoted_text);
    std::string with_point = c.comma;
    std::replace(with_point.begin(), with_point.end(), ',', '.');
    EXPECT_EQ(solution, "Write the decimal mark of every number with a point (" + with_point + ", not " + c.comma +
                            "): the input data file takes a decimal point whatever the decimal mark of the report.");
  }
}

// A field that takes a whole number (a count, a number, a code) says so of a value that it
// cannot read: a real number is told to be one, with the whole number it stands for where
// it is one; a real field keeps its text.
TEST(BlockErrorPaths, AFieldThatTakesAWholeNumberSaysSo) {
  struct Case {
    const char* what;
    int line;
    const char* typed;
    std::string problem;
  };
  const std::string quoted = " The line as read, line ";
  const std::string real = "\" is a real number, and the field takes a whole number written without a decimal point "
                           "or an exponent";
  const std::string loading = "A data value of the LOADING data cannot be read as the whole number its field needs: \"";
  const Case cases[] = {
      {"a load case numbered 1.0", 58, "1.0 1 20000.0 0.0 100000.0 1",
       loading + "1.0" + real + " (1, not 1.0)." + quoted + "58 of the input data file: 1.0 1 20000.0 0.0 100000.0 1"},
      {"a load type in the exponent form", 58, "1 1E0 20000.0 0.0 100000.0 1",
       loading + "1E0" + real + " (1, not 1E0)." + quoted + "58 of the input data file: 1 1E0 20000.0 0.0 100000.0 1"},
      {"a count of layers of 2.5", 49, "2.5",
       "A data value of the SOIL LAYERS data cannot be read as the whole number its field needs: \"2.5" + real + "." +
           quoted + "49 of the input data file: 2.5"},
      {"a word for a load case number", 58, "one 1 20000.0 0.0 100000.0 1",
       loading + "one\"." + quoted + "58 of the input data file: one 1 20000.0 0.0 100000.0 1"},
      {"a whole number beyond the field", 57, "3000000000",
       loading + "3000000000\"." + quoted + "57 of the input data file: 3000000000"},
      {"a word in a real field: the number its field needs", 51, "x 400.0 0.02",
       "A data value of the SOIL LAYERS data cannot be read as the number its field needs: \"x\"." + quoted +
           "51 of the input data file: x 400.0 0.02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [problem, solution] = Sentences_Of_Error_91("steel-pipe-soft-clay.inp", c.line, c.typed);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(solution, std::string(c.problem).find(real) != std::string::npos
                            ? "Write the value as a whole number in the input data file."
                            : "Correct the value in the input data file.");
  }
}

// A block keyword or END met where an item of a counted block is read shows the block to
// hold fewer items than its count: the block names the count's line, the item being read
// and how many stand before it, in the block's own items or in a counted part of an item
// (the points of a user p-y curve, the bars of a section). A keyword where no counted item
// is read keeps the text of any value that cannot be read.
TEST(BlockErrorPaths, AKeywordWhereACountedItemIsReadSaysTheBlockHoldsFewer) {
  struct Case {
    const char* example;
    int line;
    const char* typed;
    std::string problem;   // up to the quoted line
    std::string solution;  // what the count must be
  };
  const auto fewer = [](const std::string& block, const std::string& items, int count_line, const std::string& gives,
                        const std::string& keyword, const std::string& item, const std::string& after,
                        int keyword_line) {
    return "The " + block + " data hold fewer " + items + " than their count: line " + std::to_string(count_line) +
           " of the input data file gives " + gives + ", and the keyword line \"" + keyword + "\" stands where " +
           item + " is read, " + after + ". The line as read, line " + std::to_string(keyword_line) +
           " of the input data file: " + keyword;
  };
  const auto make = [](int count_line, const std::string& items, const std::string& missing) {
    return "Make the count on line " + std::to_string(count_line) + " the number of " + items +
           " that the block holds, or give the " + missing + " that are missing.";
  };
  const std::string curve = " of the user p-y curve at the top of soil layer 1";
  const Case cases[] = {
      {"steel-pipe-soft-clay.inp", 49, "3",
       fewer("SOIL LAYERS", "soil layers", 49, "3 soil layers", "LOADING", "soil layer 3", "after 2", 56),
       make(49, "soil layers", "soil layers")},
      {"steel-pipe-soft-clay.inp", 57, "3",
       fewer("LOADING", "load cases", 57, "3 load cases", "END", "load case 3", "after 2", 60),
       make(57, "load cases", "load cases")},
      {"short-shaft-tip-shear.inp", 65, "5",
       fewer("TIP SHEAR", "tip shear points", 65, "5 tip shear points", "LOADING", "tip shear point 5", "after 4", 70),
       make(65, "tip shear points", "tip shear points")},
      {"liquefied-sand-over-dense-sand-si.inp", 64, "3",
       fewer("DEPTHS OF PRINTED P-Y CURVES", "p-y output depths", 64, "3 p-y output depths", "END",
             "p-y output depth 3", "after 2", 67),
       make(64, "p-y output depths", "p-y output depths")},
      {"rc-shaft-interaction-diagram-si.inp", 58, "8",
       fewer("AXIAL THRUST LOADS", "axial thrusts", 58, "8 axial thrusts", "END", "axial thrust 8", "after 7", 66),
       make(58, "axial thrusts", "axial thrusts")},
      {"user-py-curves-group-row.inp", 85, "3",
       fewer("GROUP EFFECT FACTORS", "p-y modifier rows", 85, "3 p-y modifier rows", "LOADING", "p-y modifier row 3",
             "after 2", 88),
       make(85, "p-y modifier rows", "p-y modifier rows")},
      {"rectangular-concrete-pile-si.inp", 51, "9",
       fewer("SECTIONS", "bars of section 1", 51, "9 bars of section 1", "PILE BATTER AND SLOPE", "bar 9", "after 8",
             60),
       make(51, "bars of section 1", "bars")},
      // The curve takes every line below it as a point, up to the block keyword.
      {"user-py-curves-group-row.inp", 51, "110.0 40",
       fewer("SOIL LAYERS", "points" + curve, 51, "40 points" + curve, "GROUP EFFECT FACTORS", "point 33", "after 32",
             84),
       make(51, "points" + curve, "points")},
      {"lrfd-drilled-shaft.inp", 68, "4",
       fewer("LRFD LOADS", "LRFD loads", 68, "4 LRFD loads", "LRFD FACTORS AND CASES", "LRFD load 4", "after 3", 72),
       make(68, "LRFD loads", "LRFD loads")},
      {"steel-pipe-soft-clay.inp", 56, "LOADING\n1\nLOADING",
       fewer("LOADING", "load cases", 57, "1 load case", "LOADING", "load case 1", "the first of them", 58),
       make(57, "load cases", "load cases")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " line " + std::to_string(c.line) + ": " + c.typed);
    const auto [problem, solution] = Sentences_Of_Error_91(c.example, c.line, c.typed);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(solution, c.solution);
  }
  // The slope of PILE BATTER AND SLOPE is no counted item.
  const std::string problem = Sentences_Of_Error_91("steel-pipe-soft-clay.inp", 46, "SOIL LAYERS").first;
  EXPECT_EQ(problem, "A data value of the PILE BATTER AND SLOPE data cannot be read as the number its field needs: "
                     "\"SOIL\". The line as read, line 46 of the input data file: SOIL LAYERS");
}

// Values separated by commas alone are read as before: the example's soil line written
// "50.0,400.0,0.02" gives the example's files.
TEST(BlockErrorPaths, ValuesSeparatedByCommasAloneAreReadAsBefore) {
  const std::string example = std::string(TARNO_EXAMPLES_DIR) + "/steel-pipe-soft-clay.inp";
  ASSERT_EQ(test::Read_Lines(example).at(50), "50.0 400.0 0.02");
  test::EngineRun as_given(test::RunScope::Whole), with_commas(test::RunScope::Whole);
  const auto given = as_given.Run(test::Read_File(example));
  const auto commas = with_commas.Run(test::File_With_Lines(example, {{51, "50.0,400.0,0.02"}}));
  ASSERT_EQ(given.code, 0);
  EXPECT_EQ(commas.code, 0);
  EXPECT_EQ(commas.plot, given.plot);
}

TEST(BlockErrorPaths, NoUnitsLineIsError92AtEnd) {
  const Lines block{"",
                    "**** Input Data Error No. 92 ****",
                    "",
                    "Problem:  The input data file has no Units line in its OPTIONS block: its unit",
                    "          system is not chosen. Every input data file chooses its own; the",
                    "          choice of an earlier run is not kept.",
                    "          The allowed choices are 1 (Units USCS) and 2 (Units SI).",
                    "Solution: Add the line Units USCS or Units SI to the OPTIONS block.",
                    ""};
  Check({"no_units_line.inp", 92, {}, block, block});
  test::EngineRun run;
  test::Expect_Error_Blocks_Within_Report_Width(run.Run(Fixture("no_units_line.inp")).report);
}

}  // namespace
}  // namespace tarno
