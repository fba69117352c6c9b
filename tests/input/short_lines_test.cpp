// A data line with fewer values than its item needs makes its read go on to the next
// line, and every later read of the block begins a line late, so that the error this
// ends in names another, correct line. From the first read of a block that goes on to
// another line, an input error that stops the run says under its block where that read
// began, its item, the line it went on to, and that the first line may be short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using Lines = std::vector<std::string>;

std::string Example(const std::string& name) { return (fs::path(TARNO_EXAMPLES_DIR) / name).string(); }

// The lines of the note of the file's error about a read that went on to another line,
// from the first that begins so; none when the file holds no such note.
Lines Note_Lines(const Lines& file) {
  auto line = std::find_if(file.begin(), file.end(), [](const std::string& l) {
    return (l.rfind("          Line ", 0) == 0 || l.rfind("          Lines ", 0) == 0) &&
           (l.find(" of the input data file may be short") != std::string::npos ||
            l.find(" of the input data file is blank") != std::string::npos ||
            l.find(" of the input data file are blank") != std::string::npos);
  });
  Lines lines;
  for (; line != file.end() && line->rfind("          ", 0) == 0 && line->size() > 10; ++line) lines.push_back(*line);
  return lines;
}

// The note as one sentence: its lines without their indent, joined by blanks.
std::string Short_Line_Note(const Lines& file) {
  std::string note;
  for (const std::string& line : Note_Lines(file)) note += (note.empty() ? "" : " ") + line.substr(10);
  return note;
}

// The note that the block writes for the read of item that began on line `first` and
// went on to `went` ("line 59", "lines 59 to 60"), with later reads after it or not.
std::string Note(int first, const std::string& item, const std::string& went, bool later) {
  const std::string line = "line " + std::to_string(first);
  return "Line " + std::to_string(first) + " of the input data file may be short of values: the read of " + item +
         " began on it and went on to " + went + (later ? ", so each read after it may have begun a line late." : ".") +
         " Check that " + line + " holds every value that its read takes.";
}

// The note of a read that passed over the blank line `first` (or lines first to
// `last_blank`) before its first value and went on to `went`.
std::string Blank_Note(int first, const std::string& read, const std::string& went, bool later, int last_blank = 0) {
  const std::string line = "line " + std::to_string(first);
  const std::string blank = last_blank > first ? "Lines " + std::to_string(first) + " to " + std::to_string(last_blank) +
                                                     " of the input data file are blank: " + read + " passed over them"
                                               : "Line " + std::to_string(first) + " of the input data file is blank: " +
                                                     read + " passed over it";
  return blank + " and went on to " + went + (later ? ", so each read after it may have begun a line late." : ".") +
         " Check whether " + line + " lacks the values of that read.";
}

// The headline of a read that went on to another line and met a keyword line: `holds` is
// what the short line holds, `tail` what follows "The read went on to line n".
std::string Keyword_Headline(int first, const std::string& holds, int went, const std::string& tail) {
  return "Line " + std::to_string(first) + " of the input data file may be short of values: it holds " + holds +
         ". The read went on to line " + std::to_string(went) + tail;
}

// The tail where the keyword line stands where a later item of the count is read.
std::string Later_Item(const std::string& keyword, const std::string& item, const std::string& block,
                       const std::string& items, int count_line, const std::string& count) {
  return ", so each read after it began a line late, and the keyword line \"" + keyword + "\" stands where " + item +
         " is read. Else the " + block + " data hold fewer " + items + " than their count: line " +
         std::to_string(count_line) + " of the input data file gives " + count + ".";
}

// The line that the error's block quotes: the line under "line n of the input data file:".
std::string Quoted_Line_Number(const Lines& report) {
  for (const std::string& line : report) {
    const std::size_t at = line.find(", line ");
    if (at != std::string::npos && line.find(" of the input data file:") != std::string::npos)
      return line.substr(at + 7, line.find(' ', at + 7) - at - 7);
    if (line.rfind("This is line ", 0) == 0) return line.substr(13, line.find(' ', 13) - 13);
  }
  return "";
}

// The problem of the file's first error block up to the line it quotes.
std::string Problem_Head(const Lines& file) {
  const auto blocks = test::Error_Blocks(file);
  if (blocks.empty()) return "";
  const std::string problem = test::Block_Sentences(blocks.at(0)).first;
  return problem.substr(0, problem.find(" The line as read"));
}

struct Case {
  const char* what;
  std::string input;
  int32_t code;
  std::string quoted;  // the number of the line that the error quotes ("" for none)
  std::string note;    // "" where the block writes none
  // Where a keyword line stands where a value is read, the problem itself, up to the
  // line it quotes, says where the short read began; "" where the problem is another.
  std::string headline = "";
};

void Expect_Cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun().Run(c.input);
    EXPECT_EQ(r.code, c.code);
    if (!c.quoted.empty()) {
      EXPECT_EQ(Quoted_Line_Number(r.report), c.quoted);
    }
    EXPECT_EQ(Short_Line_Note(r.report), c.note);
    if (!c.headline.empty()) {
      EXPECT_EQ(Problem_Head(r.report), c.headline);
    }
    EXPECT_EQ(Short_Line_Note(r.messages), c.note);
    // The note stands in the error's record, which the terminal shows.
    EXPECT_EQ(Short_Line_Note(test::Recorded_Report_Lines()), c.note);
    test::Expect_Within_Report_Width(Note_Lines(r.report), c.what);
  }
}

const std::string kPipe = Example("steel-pipe-soft-clay.inp");
const std::string kCaseOneShort = "5 of the 6 values of load case 1, without its length-study flag";

TEST(ShortLines, TheBlockNamesTheLineWhereTheReadBeganAndTheLineItWentOnTo) {
  const auto pipe = [](std::initializer_list<std::pair<int, std::string>> lines) {
    return test::File_With_Lines(kPipe, lines);
  };
  const std::string top_1 = "the properties at the top of soil layer 1";
  Expect_Cases({
      {"load case 1 without its length-study flag: END two lines below", pipe({{58, "1 1 20000.0 0.0 100000.0"}}), 191,
       "60", "",
       Keyword_Headline(58, kCaseOneShort, 59, Later_Item("END", "load case 2", "LOADING", "load cases", 57, "2 load cases"))},
      {"the soft clay line without eps50: the next layer's line three below", pipe({{51, "50.0 400.0"}}), 191, "54",
       Note(51, top_1, "line 52", true)},
      {"two values short", pipe({{51, "50.0"}}), 191, "54", Note(51, top_1, "line 52", true)},
      {"the last case short, followed by END: the case and its count stand", pipe({{59, "2 2 20000.0 0.0 100000.0"}}),
       191, "60", "",
       Keyword_Headline(59, "5 of the 6 values of load case 2, without its length-study flag", 60,
                        ", which is the keyword line \"END\".")},
      {"the last line of a block short, followed by a keyword", pipe({{55, "55.0 900.0"}}), 191, "56", "",
       Keyword_Headline(55, "2 of the 3 values of the properties at the bottom of soil layer 2, without its strain eps50",
                        56, ", which is the keyword line \"LOADING\".")},
      {"a blank line between the short line and the next", pipe({{58, "1 1 20000.0 0.0 100000.0\n"}}), 191, "61", "",
       Keyword_Headline(58, kCaseOneShort, 60, Later_Item("END", "load case 2", "LOADING", "load cases", 57, "2 load cases"))},
      {"the read goes on to two more lines, past a blank one", pipe({{51, "50.0\n400.0"}, {52, ""}}), 191, "56",
       Note(51, top_1, "lines 52 to 54", true)},
      {"the first such read of the block is named", pipe({{51, "50.0 400.0"}, {54, "55.0 600.0"}}), 191, "",
       Note(51, top_1, "line 52", true)},
      {"a criterion read from a shifted line: input error 92", pipe({{52, "50.0 500.0"}, {54, "55 600.0 0.01"}}), 192,
       "", Note(52, "the properties at the bottom of soil layer 1", "line 53", true)},
      {"a block that reads to its end a line late, then an unknown keyword line",
       pipe({{57, "1"}, {58, "1 1 20000.0 0.0 100000.0"}, {59, "1 more"}, {60, "LOAD CASES\nEND"}}), 199, "60",
       Note(58, "load case 1", "line 59", true)},
      {"the end of the file",
       "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nAXIAL THRUST LOADS\n2\n1 10.0\n2\n\n", 191, "",
       "Line 9 of the input data file may be short of values: the read of axial thrust 2 began on it and found the end "
       "of the file before all its values. Check that line 9 holds every value that its read takes."},
  });
}

// Every block whose reads take more than one value on a line, with the last value of one
// of its lines left out.
TEST(ShortLines, EveryBlockOfLinesOfSeveralValues) {
  const auto cut = [](const std::string& example, int line, const std::string& text) {
    return test::File_With_Lines(Example(example), {{line, text}});
  };
  const std::string user = "user-py-curves-group-row.inp";
  Expect_Cases({
      {"a soil layer's criterion and depths, its layer the last", cut("composite-pile-input-bending-curves.inp", 72, "5 0.0"),
       191, "75", "",
       Keyword_Headline(72, "2 of the 3 values of the p-y criterion and the depths of soil layer 1, without its depth of "
                            "the layer bottom",
                        73,
                        ", so each read after it began a line late, and the keyword line \"LOADING\" stands where the "
                        "rest of soil layer 1 is read.")},
      {"a user p-y curve's unit weight and count, its count then a real", cut(user, 51, "110.0"), 191, "52",
       Note(51, "the unit weight and the number of points of the user p-y curve at the top of soil layer 1", "line 52",
            false)},
      {"a user p-y point", cut(user, 52, "0.0"), 191, "60",
       Note(52, "point 1 of the user p-y curve at the top of soil layer 1", "line 53", true)},
      {"a p-y modifier row", cut(user, 86, "1 0.0 0.45"), 191, "88", "",
       Keyword_Headline(86, "3 of the 4 values of p-y modifier row 1, without its y-multiplier", 87,
                        Later_Item("LOADING", "p-y modifier row 2", "GROUP EFFECT FACTORS", "p-y modifier rows", 85,
                                   "2 p-y modifier rows"))},
      {"a tip shear point", cut("short-shaft-tip-shear.inp", 66, "1 0.0"), 191, "70", "",
       Keyword_Headline(66, "2 of the 3 values of tip shear point 1, without its tip shear force", 67,
                        Later_Item("LOADING", "tip shear point 4", "TIP SHEAR", "tip shear points", 65,
                                   "4 tip shear points"))},
      {"a printed p-y depth", cut("liquefied-sand-over-dense-sand-si.inp", 65, "1"), 191, "67", "",
       Keyword_Headline(65, "1 of the 2 values of p-y output depth 1, without its depth", 66,
                        Later_Item("END", "p-y output depth 2", "DEPTHS OF PRINTED P-Y CURVES", "p-y output depths", 64,
                                   "2 p-y output depths"))},
      {"an axial thrust", cut("rc-shaft-interaction-diagram-si.inp", 59, "1"), 191, "66", "",
       Keyword_Headline(59, "1 of the 2 values of axial thrust 1, without its axial thrust", 60,
                        Later_Item("END", "axial thrust 7", "AXIAL THRUST LOADS", "axial thrusts", 58, "7 axial thrusts"))},
      {"a distributed load point", cut("pipe-pile-distributed-load.inp", 57, "1 0.0"), 191, "59", "",
       Keyword_Headline(57, "2 of the 3 values of point 1 of the distributed load of every load case, without its "
                            "distributed load",
                        58,
                        Later_Item("END", "point 2 of the distributed load of every load case", "LOADING",
                                   "points of the distributed load of every load case", 56,
                                   "2 points of the distributed load of every load case"))},
      {"a soil movement point", cut("pipe-pile-lateral-spreading-si.inp", 65, "1 0.0"), 191, "69", "",
       Keyword_Headline(65, "2 of the 3 values of point 1 of the soil movement profile, without its soil movement", 66,
                        Later_Item("END", "point 4 of the soil movement profile", "SOIL MOVEMENTS",
                                   "points of the soil movement profile", 64, "4 points of the soil movement profile"))},
      {"a bar", cut("rectangular-concrete-pile-si.inp", 52, "1 0 25.0 491.0 137.5"), 191, "60", "",
       Keyword_Headline(52, "5 of the 6 values of bar 1 of section 1, without its y coordinate", 53,
                        Later_Item("PILE BATTER AND SLOPE", "bar 8 of section 1", "SECTIONS", "bars of section 1", 51,
                                   "8 bars of section 1"))},
      {"an LRFD load: input error 96, a block of its own form", cut("lrfd-drilled-shaft.inp", 69, "1 1 5000.0 0.0 300000.0"),
       196, "", Note(69, "LRFD load 1", "line 70", true)},
      {"the factors of an LRFD combination, followed by its name",
       cut("lrfd-drilled-shaft.inp", 74, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9"), 191, "75",
       Note(74, "the factors of LRFD load combination 1", "line 75", false)},
  });
}

// A read that takes all its values from one line, or whose lines the block reads without
// error, writes no note: the controls of the studies take one value a line, a missing
// line makes no read go on to another, and a note ends with its block.
TEST(ShortLines, NoNoteWhereNoReadWentOnToAnotherLine) {
  const std::string pipe = kPipe;
  Expect_Cases({
      {"a value that cannot be read on its own line", test::File_With_Lines(pipe, {{58, "1 1 20000.0 0.0 100000.0 x"}}),
       191, "58", ""},
      {"a buckling control left out: one value a line",
       "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nComputePileBuckling YES\nEND OPTIONS\n"
       "PILE BUCKLING ANALYSIS DATA\n0\n20\n1000.0\n0.0\n0.0\n0.0\nEND\n",
       191, "14", ""},
      {"values wrapped onto the next line, then an error in another block",
       test::File_With_Lines(pipe, {{51, "50.0 400.0\n0.02"}, {59, "2 2 20000.0 0.0 100000.0 x"}}), 191, "60", ""},
      {"a bar read that went on to another line, then a runtime error of the same block (a bar circle's cover "
       "below 0): the note belongs to input errors alone",
       test::File_With_Lines(Example("rectangular-concrete-pile-si.inp"),
                             {{36, "2"},
                              {59, "8 0 25.0 491.0\n0.0 -237.5\n2\n1\n5.0\n0.0\n600.0\n35000.0\n20.0\n"
                                   "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                                   "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000.0\n200000000.0\n"
                                   "8\n1\n25.0\n491.0\n-10.0\n0.0"}}),
       241, "", ""},
  });
}

// A read that goes on to another line and stops at a comma between two digits names its
// lines in its own words (the comma, not a short line); a comma of a later read keeps the
// note of the earlier one.
TEST(ShortLines, ACommaBetweenDigitsKeepsItsOwnText) {
  auto r = EngineRun().Run(test::File_With_Lines(kPipe, {{51, "50,5"}, {52, "400.0 0.02 x"}}));
  EXPECT_EQ(r.code, 191);
  EXPECT_EQ(Short_Line_Note(r.report), "");
  const auto sentences = test::Block_Sentences(test::Error_Blocks(r.report).at(0));
  EXPECT_NE(sentences.first.find("takes its values from lines 51 to 52"), std::string::npos) << sentences.first;

  // A real shifted into the length-study flag by a decimal comma, on a line wrapped onto
  // the next.
  r = EngineRun().Run(test::File_With_Lines(kPipe, {{58, "1 1 20000,0\n0.0 100000.0 1"}}));
  EXPECT_EQ(r.code, 191);
  EXPECT_EQ(Short_Line_Note(r.report), "");
  EXPECT_NE(test::Block_Sentences(test::Error_Blocks(r.report).at(0)).first.find("Line 58 of the input data file, which "
                                                                                 "the read took before it,"),
            std::string::npos);

  r = EngineRun().Run(test::File_With_Lines(kPipe, {{51, "50.0 400.0"}, {55, "55,5 900.0 0.01"}}));
  EXPECT_EQ(r.code, 191);
  EXPECT_EQ(Short_Line_Note(r.report), Note(51, "the properties at the top of soil layer 1", "line 52", true));
}

// A read passes over blank lines before its first value: an emptied value line makes it
// go on from that line to the next, as a line short of values does, and every later read
// of the block begins a line late. The blank line is named where the read began.
TEST(ShortLines, AnEmptiedValueLineIsNamedWhereItsReadBegan) {
  const auto pipe = [](std::initializer_list<std::pair<int, std::string>> lines) {
    return test::File_With_Lines(kPipe, lines);
  };
  const auto liquefied = [](std::initializer_list<std::pair<int, std::string>> lines) {
    return test::File_With_Lines(Example("liquefied-sand-over-dense-sand-si.inp"), lines);
  };
  const auto in_section = [](int blank, int went) {
    return "Line " + std::to_string(blank) +
           " of the input data file is blank: a read of the SECTIONS data passed over it and went on to line " +
           std::to_string(went) +
           ", so each read after it began a line late, and the keyword line \"PILE BATTER AND SLOPE\" stands where "
           "the rest of pile section 1 is read.";
  };
  const std::string top_1 = "the read of the properties at the top of soil layer 1";
  Expect_Cases({
      {"a section's shear capacity emptied: the keyword line after the section (SI)", liquefied({{40, ""}}), 191,
       "45", "", in_section(40, 41)},
      {"the same in US units, a line of blanks", pipe({{40, "   "}}), 191, "45", "", in_section(40, 41)},
      {"a pipe's diameter emptied", pipe({{41, ""}}), 191, "45", "", in_section(41, 42)},
      {"a soil property line emptied: the next layer's criterion line read as a real", pipe({{51, ""}}), 191, "54",
       Blank_Note(51, top_1, "line 52", true)},
      {"two lines emptied", pipe({{51, ""}, {52, ""}}), 191, "",
       Blank_Note(51, top_1, "line 53", true, 52)},
      {"the first load case emptied: END where load case 2 is read", pipe({{58, ""}}), 191, "60", "",
       "Line 58 of the input data file is blank: the read of load case 1 passed over it and went on to line 59, so "
       "each read after it began a line late, and the keyword line \"END\" stands where load case 2 is read. Else the "
       "LOADING data hold fewer load cases than their count: line 57 of the input data file gives 2 load cases."},
      {"the last load case emptied: END is the line the read went on to", pipe({{59, ""}}), 191, "60", "",
       "Line 59 of the input data file is blank: the read of load case 2 passed over it and went on to line 60, "
       "which is the keyword line \"END\", where load case 2 is read. Else the LOADING data hold fewer load cases "
       "than their count: line 57 of the input data file gives 2 load cases."},
      {"the section count emptied: the section out of order, input error 99", pipe({{36, ""}}), 199, "38",
       Blank_Note(36, "a read of the SECTIONS data", "line 37", true)},
      {"the batter emptied (SI): the next keyword read as the slope", liquefied({{46, ""}}), 191, "48",
       Blank_Note(46, "a read of the PILE BATTER AND SLOPE data", "line 47", true)},
      {"an error block of a form of its own: the soil movement count emptied (SI)",
       test::File_With_Lines(Example("pipe-pile-lateral-spreading-si.inp"), {{64, ""}}), 153, "",
       Blank_Note(64, "a read of the SOIL MOVEMENTS data", "line 65", false)},
  });
}

// A blank line where a keyword is expected is called blank.
TEST(ShortLines, ABlankLineBetweenBlocksIsCalledBlank) {
  const auto r = EngineRun().Run(test::File_With_Lines(kPipe, {{55, "55.0 900.0 0.01\n"}}));
  EXPECT_EQ(r.code, 199);
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 11),
            test::Unrecognized_Line_Block(
                "", 56, {"The line is blank: a keyword line is expected here, and a blank line is none."}));
}

}  // namespace
}  // namespace tarno
