/*
 * Tests the input echo and the report's front matter. Read_Input loads an input text into the
 * program's global state, and Echo or Capture run the writers and collect report lines and run
 * messages separately. The tests compare chapters with expected fixture files, list chapter titles
 * in order, and check the header's banner and file list, path splitting, wrapped text, the date
 * and time line and the problem title. The input cross-checks must set i_Error_Number and write
 * the same error block to both outputs. State such as g_Layers and g_PropertyPoints outlives a
 * test, so most tests read an input first and some set fields directly afterwards.
 */
#include "report/input_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/pile_property_points.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "pile/pile_properties.h"
#include "report/echo_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// The report from the options chapter to its end.
Lines From_Options_Chapter(const Lines& report) {
  // The chapter starts where two consecutive report lines equal the first two heading lines.
  // Without a match the result is empty, so the fixture comparison fails instead of comparing the
  // wrong lines.
  const Lines heading = Heading("Program Options and Settings");
  // Writing the bound as k + 1 < size avoids unsigned underflow of size - 1, and an empty or
  // one-line report runs no iteration.
  for (std::size_t k = 0; k + 1 < report.size(); ++k)
    if (report[k] == heading[0] && report[k + 1] == heading[1]) return Lines(report.begin() + static_cast<long>(k), report.end());
  return {};
}

// Every chapter title of the report, in order.
Lines Chapter_Titles(const Lines& report) {
  // A title is any line that has an 80-dash rule both directly above and directly below it, taken
  // from its first non-blank character.
  const std::string rule(80, '-');
  Lines titles;
  for (std::size_t k = 0; k + 2 < report.size(); ++k)
    if (report[k] == rule && report[k + 2] == rule) titles.push_back(report[k + 1].substr(report[k + 1].find_first_not_of(' ')));
  return titles;
}

// The echo as a run writes it: after the elastic sections' ends have taken the values
// that their nodes use.
Captured Echo() {
  // The end values are derived first, so the echo prints what the run would have.
  return Capture([] {
    Derive_Elastic_Section_End_Values();
    Write_Input_Echo();
  });
}

// A full analysis of a 50 ft elastic pile in one soft clay layer from top to bottom.
std::string Lateral_Input(const std::string& options, const std::string& top, const std::string& bottom,
                          const std::string& more = "") {
  // The options go after the fixed controls, top and bottom become the depths of the single clay
  // layer, and more is appended after LOADING. Top "0.0" with bottom "40.0" leaves the soil short
  // of the 50 ft tip, which error 18 reports.
  return Echo_Input("Units USCS\nComputeEIOnly NO\n" + kLateralControls + options,
                    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n"
                    "SOIL LAYERS\n1\n1 " + top + " " + bottom + "\n60.0 500.0 0.02\n60.0 500.0 0.02\n"
                    "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n" + more);
}

// name selects both "<name>.inp" and "<name>.expected". decimal_selector is passed to Read_Input:
// 1 for the US fixtures and 2 for the SI one.
struct FixtureCase {
  std::string name;
  int32_t decimal_selector;
};

class EchoFixture : public ::testing::TestWithParam<FixtureCase> {};

// The chapters from the options onwards, line by line, for inputs that reach every
// chapter this echo writes itself (US and SI, wide and narrow, decimal point and comma).
TEST_P(EchoFixture, ChaptersMatchTheExpectedLines) {
  const FixtureCase& c = GetParam();
  Read_Input(Fixture_Text(c.name + ".inp"), c.decimal_selector);
  const Captured out = Echo();
  // Only the options chapter onward is compared, so the front-matter chapters before it are not
  // part of the fixture match.
  EXPECT_EQ(From_Options_Chapter(out.report), Fixture(c.name + ".expected"));
  EXPECT_EQ(i_Error_Number, 0);
  // The size check comes first because front() and end() - 2 need at least two messages.
  ASSERT_GE(out.messages.size(), 2u);
  EXPECT_EQ(out.messages.front(), "Output of input data begun");
  // The echo's last two messages are the completion line and an empty line.
  EXPECT_EQ(Lines(out.messages.end() - 2, out.messages.end()), (Lines{"Output of input data completed", ""}));
}

// The parameter name becomes the test name, so a failure names its fixture.
INSTANTIATE_TEST_SUITE_P(Inputs, EchoFixture,
                         ::testing::Values(FixtureCase{"sections_us", 1}, FixtureCase{"elastic_sections_us", 1},
                                           FixtureCase{"lateral_us", 1}, FixtureCase{"lateral_si", 2}),
                         [](const auto& info) { return info.param.name; });

// A run that only computes bending properties stops the echo after the pile structure chapter,
// five chapters in all.
TEST(InputEcho, BendingPropertiesRunHasOnlyFrontMatterOptionsAndPileStructure) {
  // No soil layers: a lateral analysis would fail the soil-profile check.
  Read_Input(Fixture_Text("sections_us.inp"));
  const Captured out = Echo();
  EXPECT_EQ(Chapter_Titles(out.report),
            (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title", "Program Options and Settings",
                   "Pile Structural Properties and Geometry"}));
  EXPECT_EQ(i_Error_Number, 0);
}

// Eighteen chapters in a fixed order: the front matter, the options, then the pile, control, soil,
// loading and output chapters.
TEST(InputEcho, LateralAnalysisChaptersFollowInTheirOrder) {
  Read_Input(Fixture_Text("lateral_us.inp"));
  const Captured out = Echo();
  EXPECT_EQ(Chapter_Titles(out.report),
            (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title", "Program Options and Settings",
                   "Pile Structural Properties and Geometry", "Control Data for Pile-head Stiffness Computations",
                   "Control Data for Pushover Analysis", "Control Data for Pile Buckling Analysis",
                   "Ground Slope and Pile Batter Angles", "Soil and Rock Layering Information",
                   "Summary of Input Soil Properties", "p-y Modification Factors for Group Action",
                   "Lateral Soil Movements Applied to Individual Load Cases", "Cyclic Loading Type",
                   "Distributed Lateral Loading for Individual Load Cases",
                   "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip",
                   "Specified Depths for Output of p-y Curves"}));
}

// All four files share the directory, which the header lists once before the bare names.
void Set_Run_File_Names(const std::string& directory) {
  g_RunFiles.s_Input_File_Name = directory + "job.inp";
  g_RunFiles.s_Report_File_Name = directory + "job.report";
  g_RunFiles.s_Plot_File_Name = directory + "job-plot";
  g_RunFiles.s_Run_Message_File_Name = directory + "job.messages.txt";
}

// The wide header is a banner between two 80-character '=' rules, with each line centred by
// leading blanks, then a blank line, the file heading and the list.
TEST(ReportHeader, WideBannerAndFileListOnBothFiles) {
  Read_Input(Fixture_Text("sections_us.inp"));
  Set_Run_File_Names("/home/user/piles/");
  g_Run.s_Program_Version = "8.0.1";  // trailing blanks in the field do not count
  const Captured out = Capture([] { Write_Report_Header(); });
  const std::string equals(80, '=');
  Lines expected = {equals,
                    "",
                    std::string(24, ' ') + "Tarno for Windows, Version 8.0.1",
                    "",
                    std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts",
                    std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method",
                    "",
                    equals,
                    ""};
  const Lines heading = Heading("Files Used for Analysis");
  expected.push_back("");
  expected.insert(expected.end(), heading.begin(), heading.end());
  // Each entry is a label, a value and a blank line, and one more blank ends the list. The report
  // file appears as "job.repo" because, as the split cases show, the extension keeps at most four
  // characters after the dot.
  const Lines files = {"Path to file locations:", "/home/user/piles/", "", "Name of input data file:", "job.inp", "",
                       "Name of output report file:", "job.repo", "", "Name of plot output file:", "job-plot", "",
                       "Name of runtime message file:", "job.messages.txt", "", ""};
  expected.insert(expected.end(), files.begin(), files.end());
  EXPECT_EQ(out.report, expected);
  // The message file gets the same list under its own title line and a blank line.
  Lines messages = {"File Path and Names Used for Analysis:", ""};
  messages.insert(messages.end(), files.begin(), files.end());
  EXPECT_EQ(out.messages, messages);
}

// The narrow list uses longer labels and pads every value to 80 columns. The 97-character
// directory (6 + 90 + 1) is cut into an 80-character piece and a 17-character piece padded to 80.
TEST(ReportHeader, NarrowFileListWrapsLongPaths) {
  Read_Input(Fixture_Text("elastic_sections_us.inp"));  // a narrow report
  const std::string directory = "/data/" + std::string(90, 'd') + "/";
  Set_Run_File_Names(directory);
  const Captured out = Capture([] { Write_Report_Header(); });
  // Precondition: s is at most 80 characters, or the size_t subtraction wraps.
  const auto pad = [](const std::string& s) { return s + std::string(80 - s.size(), ' '); };
  const Lines files = {"Path to file locations on this computer:",
                       directory.substr(0, 80),
                       pad(directory.substr(80)),
                       "",
                       "Name of the input data file:",
                       pad("job.inp"),
                       "",
                       "Name of the output report file:",
                       pad("job.repo"),
                       "",
                       "Name of the plot output file:",
                       pad("job-plot"),
                       "",
                       "Name of the runtime message file:",
                       pad("job.messages.txt")};
  // Only the last 15 report lines are compared, so the narrow report ends with the padded
  // message-file name and no trailing blank lines.
  const Lines tail(out.report.end() - static_cast<long>(files.size()), out.report.end());
  EXPECT_EQ(tail, files);
  // The message file keeps the whole directory on one line, unwrapped, and ends with two empty
  // lines.
  const Lines messages = {"File Path and Names Used for Analysis:",
                          "",
                          "Path to file locations on this computer:",
                          directory,
                          "",
                          "Name of the input data file:",
                          "job.inp",
                          "",
                          "Name of the output report file:",
                          "job.repo",
                          "",
                          "Name of the plot output file:",
                          "job-plot",
                          "",
                          "Name of the runtime message file:",
                          "job.messages.txt",
                          "",
                          ""};
  EXPECT_EQ(out.messages, messages);
}

TEST(ReportHeader, SplitsPathsAtTheLastSlashAndDot) {
  struct Case {
    std::string path, directory, name, extension;
  };
  // The directory runs through the last slash. The extension comes from the last dot after that
  // slash, so the dot in "b.d" is ignored. "archive.tar.gz" splits at its final dot, and a
  // trailing slash leaves both the name and the extension empty.
  const Case cases[] = {
      {"/a/b/c.txt", "/a/b/", "c", ".txt"},
      {"/a/b.d/file", "/a/b.d/", "file", ""},
      {"/x/name.longext", "/x/", "name", ".long"},
      {"archive.tar.gz", "", "archive.tar", ".gz"},
      {"/only/dir/", "/only/dir/", "", ""},
  };
  for (const Case& c : cases) {
    const SplitPath s = Split_File_Path(c.path);
    // None of these paths has a drive, so the drive is always empty.
    EXPECT_EQ(s.drive, "") << c.path;
    EXPECT_EQ(s.directory, c.directory) << c.path;
    EXPECT_EQ(s.name, c.name) << c.path;
    EXPECT_EQ(s.extension, c.extension) << c.path;
  }
}

TEST(WrappedText, CutsIntoPiecesOfEightyAndSkipsBlankPieces) {
  const std::string a(80, 'a'), b(80, 'b'), c(80, 'c'), blank(80, ' ');
  struct Case {
    std::string text;
    Lines lines;
  };
  // A short second piece is padded to 80 columns, while a fourth piece is trimmed of trailing
  // blanks and left unpadded. An all-blank piece between others is dropped, yet empty text still
  // gives one line of 80 blanks.
  const Case cases[] = {
      {"short  ", {"short" + std::string(75, ' ')}},
      {a + "bb", {a, "bb" + std::string(78, ' ')}},
      {a + blank + c, {a, c}},
      {a + b + c + "0123456789abcdef", {a, b, c, "0123456789abcdef"}},
      {a + b + c + "01234   ", {a, b, c, "01234"}},
      {"", {blank}},
  };
  for (const Case& k : cases) {
    const Captured out = Capture([&k] { Write_Wrapped_Text(k.text); });
    EXPECT_EQ(out.report, k.lines) << k.text;
  }
}

TEST(AnalysisDateTime, WritesTheGivenTime) {
  // The date is written as the month name, the day and the year after 15 blanks. The line is
  // padded to column 50 before "Time:", the hour is right-justified in two places and minutes and
  // seconds get leading zeros, so 9, 5, 4 prints as " 9:05:04".
  const Captured out = Capture([] { Write_Analysis_Date_Time(AnalysisDateTime{2026, 3, 7, 9, 5, 4}); });
  // The lines are an empty line, the four heading lines, the date line and two empty lines, which
  // puts the date line at index 5.
  Lines expected = {""};
  const Lines heading = Heading("Date and Time of Analysis");
  expected.insert(expected.end(), heading.begin(), heading.end());
  const std::string date = std::string(15, ' ') + "Date:  March 7, 2026";
  expected.push_back(date + std::string(50 - date.size(), ' ') + "Time:   9:05:04");
  expected.push_back("");
  expected.push_back("");
  EXPECT_EQ(out.report, expected);

  const Captured december = Capture([] { Write_Analysis_Date_Time(AnalysisDateTime{1999, 12, 31, 23, 59, 58}); });
  // The longer month leaves 11 blanks of padding: 15 + 24 = 39 characters, and 50 - 39 = 11. A
  // two-digit hour needs no blank.
  EXPECT_EQ(december.report.at(5).substr(15), "Date:  December 31, 1999" + std::string(11, ' ') + "Time:  23:59:58");

  const Captured bad_month = Capture([] { Write_Analysis_Date_Time(AnalysisDateTime{2026, 13, 1, 0, 0, 0}); });
  // An invalid month still writes the leading blank line and the four heading lines, but not the
  // date line or the closing blanks.
  EXPECT_EQ(bad_month.report.size(), 5u);
}

TEST(ProblemTitle, WritesTheFiveLinesInFull) {
  Read_Input(Fixture_Text("sections_us.inp"));
  const Captured out = Capture([] { Echo_Problem_Title(); });
  // The 12 lines are five lines before the title, the five title lines at indexes 5 to 9, and two
  // closing blanks. Each title line is compared with its FixedText<256> rendering.
  ASSERT_EQ(out.report.size(), 12u);
  EXPECT_EQ(out.report[5], FixedText<256>("Every section type but the elastic ones, in US customary units").str());
  // The other four title lines of this fixture hold only "-".
  for (int k = 6; k <= 9; ++k) EXPECT_EQ(out.report[k], FixedText<256>("-").str());
  EXPECT_EQ(Lines(out.report.end() - 2, out.report.end()), (Lines{"", ""}));
}

// Twenty sections give forty property points, the most there are.
TEST(InputEchoChecks, FortyPropertyPointsPass) {
  // Each section block repeats one 1.0-long section with two property points, so 20 sections reach
  // the limit of 40.
  std::string sections = "SECTIONS\n20\n";
  for (int s = 1; s <= 20; ++s)
    sections += std::to_string(s) + "\n11\n1.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n";
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly YES\n", sections));
  ASSERT_EQ(g_PropertyPoints.i_Number_of_Property_Points, 40);
  const Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 0);
  // When the count passes, the next-to-last message is the completion line.
  EXPECT_EQ(out.messages[out.messages.size() - 2], "Output of input data completed");
}

// An error block of the cross-checks: the same lines on the message file and the report.
void Expect_Block(const Captured& out, const Lines& block) {
  const auto contains = [&block](const Lines& lines) {
    // The block must appear as one contiguous run of lines, in order.
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
  };
  EXPECT_TRUE(contains(out.messages)) << block[0];
  EXPECT_TRUE(contains(out.report)) << block[0];
  // A failed cross-check leaves the echo without its completion line.
  EXPECT_NE(out.messages[out.messages.size() - 2], "Output of input data completed");
}

TEST(InputEchoChecks, PropertyPointCountOutsideTwoToForty) {
  Read_Input(Fixture_Text("sections_us.inp"));
  // 41 is one above the 2..40 range. i_Error_Number is 100 plus the input error number, so 117 is
  // printed as "Input Data Error No. 17".
  g_PropertyPoints.i_Number_of_Property_Points = 41;
  // Every point of the table has a diameter, so that the chapter's own check passes.
  for (int32_t k = 1; k <= kMaxPropertyPoints; ++k) g_PropertyPoints.rd_Point_Diameter(k) = 24.0;
  Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 117);
  Expect_Block(out, {"", "", "**** Input Data Error No. 17 ****", "",
                     "The number of points to define the pile properties is 2 to 40, not the input value of 41", ""});

  // The second case, 1, is below the range. Its block adds the count of diameters and asks for the
  // tip properties.
  Read_Input(Fixture_Text("sections_us.inp"));
  g_PropertyPoints.i_Number_of_Property_Points = 1;
  out = Echo();
  EXPECT_EQ(i_Error_Number, 117);
  Expect_Block(out, {"The number of points to define the pile properties is 2 to 40, not the input value of 1", "",
                     "The number of input values for pile diameter = 1 ",
                     "Please add the properties for the tip of the pile.", ""});
}

TEST(InputEchoChecks, SoilProfileMustReachThePileTip) {
  Read_Input(Lateral_Input("", "0.0", "50.0"));  // tip exactly at the bottom of the layer
  Echo();
  EXPECT_EQ(i_Error_Number, 0);

  // The soil ends at 40 while the tip is at 50, giving error 18 with both depths in E format
  // (0.4000E+02 and 0.5000E+02).
  Read_Input(Lateral_Input("", "0.0", "40.0"));
  const Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 118);
  Expect_Block(out, {"**** Input Data Error No. 18 ****", "",
                     "Problem: The depth at the bottom of the lowermost soil layer is   0.4000E+02",
                     "         This depth is higher than the tip of the pile at   0.5000E+02.",
                     "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
}

// Without any soil layer there is no lowest layer to look at: the check fails with its
// own problem text instead of reading a layer that does not exist.
TEST(InputEchoChecks, NoSoilLayersFailTheSoilProfileCheck) {
  g_Layers.i_Number_of_Layers = 0;  // as in the first run of a process: layers are kept between runs
  // The input has no SOIL LAYERS block.
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly NO\n" + kLateralControls,
                        "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n"
                        "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n"));
  const Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 118);
  Expect_Block(out, {"**** Input Data Error No. 18 ****", "",
                     "Problem: The input data define no soil layers below the pile head.",
                     "         The tip of the pile is at   0.5000E+02.",
                     "Solution: Enter the soil profile in a SOIL LAYERS block.", ""});
}

TEST(InputEchoChecks, FirstUnitWeightDepthMustEqualTheGroundSurface) {
  // A top depth of 2.0 puts the ground surface at 2.0, which the ASSERT confirms before the
  // profile is changed.
  Read_Input(Lateral_Input("", "2.0", "60.0"));
  ASSERT_EQ(rd_Ground_Surface_Depth, 2.0);
  // Even a 1e-12 difference raises error 19, though the four-decimal field prints both depths as
  // 2.0000.
  g_SoilProfile.rd_UnitWeight_Depth(1) = 2.0 + 1e-12;
  Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 119);
  Expect_Block(out, {"**** Input Data Error No. 19 ****", "",
                     "The depth of the first point of the data for effective unit",
                     "is located at       2.0000 below the top of the pile.",
                     "The ground surface is located at       2.0000.",
                     "The first point for the effective unit weight should be located",
                     "at the same elevation as the ground surface.", ""});

  Read_Input(Lateral_Input("", "2.0", "60.0"));
  // A first depth above the ground surface, 1.5 against 2.0, gives error 20 rather than 19.
  g_SoilProfile.rd_UnitWeight_Depth(1) = 1.5;
  out = Echo();
  EXPECT_EQ(i_Error_Number, 120);
  Expect_Block(out, {"**** Input Data Error No. 20 ****", "",
                     "Problem:  The first depth of the soil profile is located at 1.5000",
                     "          below the top of the pile.",
                     "          The ground surface is elevation is located at 2.0000.",
                     "Solution: Correct the input data so that the first depth of the soil profile ",
                     "          data is be located at the same elevation as the ground surface.", ""});
}

// The first row of GROUP EFFECT FACTORS lies at 2 ft: at or below the ground it starts
// there, within a few units in the last place too; above it, input error 21 gives the two
// depths, in the digits that tell them apart where the field's four decimals do not.
TEST(InputEchoChecks, ModifiersMustStartAtOrBelowTheGroundSurface) {
  const std::string modifiers = "GROUP EFFECT FACTORS\n2\n1 2.0 0.8 1.0\n2 50.0 0.8 1.0\n";
  struct Case {
    const char* ground;
    int32_t error;
    Lines block;
  };
  // "2.0000000000000004" is one unit in the last place above 2.0 and passes. In the last case only
  // the two depth lines are checked, at the eleven significant digits that show the difference.
  const Case cases[] = {
      {"2.0", 0, {}},
      {"2.0000000000000004", 0, {}},
      {"2.5", 121,
       {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
        "          located at   0.2000E+01 below the top of the pile.",
        "          The ground surface is located at   0.2500E+01.",
        "Solution: Correct the input data so that the first depth for ",
        "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""}},
      {"2.0000000001", 121,
       {"          located at   0.20000000000E+01 below the top of the pile.",
        "          The ground surface is located at   0.20000000001E+01."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    // The modifiers are read only with UsePYModifiers, and their block follows LOADING.
    Read_Input(Lateral_Input("UsePYModifiers YES\n", c.ground, "60.0", modifiers));
    const Captured out = Echo();
    EXPECT_EQ(i_Error_Number, c.error);
    if (!c.block.empty()) Expect_Block(out, c.block);
  }
}

// The loading chapter reports error 28 for the number of cycles and stops the run: no
// later chapter is written, and the cross-check of the same value (error 22) is not made.
TEST(InputEchoChecks, TooFewCyclesEndAtErrorTwentyEight) {
  Read_Input(Lateral_Input("Loading CYCLIC\n1.5\n", "0.0", "60.0"));
  const Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 128);
  Expect_Block(out, {"**** Input Data Error No. 28 ****"});
  // Error 22's heading must not appear anywhere in the report.
  EXPECT_EQ(std::count(out.report.begin(), out.report.end(), "**** Input Data Error No. 22 ****"), 0);
  EXPECT_TRUE(Chapter(out.report, "Pile-head Loading and Pile-head Fixity Conditions").empty());
}

// An error inside a chapter ends the echo there: the chapters after it and the
// cross-checks are not written, nor the echo's closing line.
TEST(InputEchoChecks, AChapterErrorEndsTheEcho) {
  // The run is given tip shear rows and one p-y print depth of 70 ft on the 50 ft pile.
  Read_Input(Lateral_Input("UseTipShear YES\nPrintPYCurves YES\n", "0.0", "60.0",
                           "TIP SHEAR\n2\n1 0.5 0.0\n2 1.0 10.0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 70.0\n"));
  const Captured out = Echo();
  EXPECT_EQ(i_Error_Number, 150);
  EXPECT_NE(out.messages[out.messages.size() - 2], "Output of input data completed");
  EXPECT_TRUE(Chapter(out.report, "Specified Depths for Output of p-y Curves").empty());
  // The last report line shows error 150 as input error number INP00050.
  EXPECT_EQ(out.report.back(), "Tarno ended prematurely due to input error number INP00050");
}

}  // namespace
}  // namespace tarno::test
