// An error that ends a run, told where the user typed the command: the host's standard
// error shows the error whole, every line of it as the report holds it (without the
// blanks that end a line), whatever its first line, once, before the host's own lines on
// standard output name the return code and the files. An output written through
// standard error that holds the error shows it there already, and it is not shown a
// second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::HostEnd;
using test::HostOptions;
using test::Lines;
using test::Read_Lines;
using test::TempDir;
using test::Write_File;

// The example with some of its lines (counted from 1) replaced.
std::string Example_With(const char* example, std::initializer_list<std::pair<int, std::string>> lines) {
  return test::File_With_Lines(fs::path(TARNO_EXAMPLES_DIR) / example, lines);
}
std::string Example_With(int line, const std::string& text) {
  return Example_With("steel-pipe-soft-clay.inp", {{line, text}});
}

// The lines of the report's error that starts at its line first and ends at its last
// line that is not blank before the line that says the run ended prematurely (or, for an
// error that stores its number without that line, the end line that names it), each
// without the blanks that end it.
std::vector<std::string> Report_Error(const std::vector<std::string>& report, const std::string& first) {
  auto line = report.begin();
  while (line != report.end() && *line != first) ++line;
  std::vector<std::string> error;
  for (; line != report.end() && line->rfind("Tarno ended prematurely", 0) != 0 &&
         line->rfind("The analysis ended due to", 0) != 0;
       ++line)
    error.push_back(line->substr(0, line->find_last_not_of(' ') + 1));
  while (!error.empty() && error.back().empty()) error.pop_back();
  return error;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Section 3 where section 2 is due.
const std::string kSectionOutOfOrder = "TARNOV8\nOPTIONS\nUnits USCS\n" + test::kLateralControls +
                                      "END OPTIONS\nSECTIONS\n2\n1\n4\n10.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n"
                                      "3\n4\n10.0\nEND\n";

// One run per kind of error: those that begin with a house headline (an unknown keyword
// line, a value that no soil can have, a head shear that deflects the pile beyond the
// limit, with a decimal point and with the decimal comma), and those that do not: input
// error 95 of the rebar and strand choices and of a strand out of order, the lines that
// input error 99 writes above its headline (an interaction code, with a wrong code line
// and with none; a concrete choice; a section out of order), runtime error 45, whose
// block has no headline, and runtime error 47 of a buckling study whose first trial
// failed, with the sentence above its headline that says why. The terminal holds the
// error's every line as the report does.
TEST(ErrorBlocks, AnErrorThatEndsTheRunReachesStandardErrorWhole) {
  struct Case {
    const char* what;
    std::string input;
    bool comma;
    std::string first;  // the report's first line of the error
    int code;
    int exit_status;
    std::string shown;      // a line that the terminal shows, as it stands
    std::string not_shown;  // a line that it does not
  };
  const std::string drilled = "drilled-shaft-stiff-clay-cyclic.inp";
  const std::string square = "prestressed-square-pile.inp";
  const std::string arrangement = "INPUT ERROR - Unrecognized command for rebar arrangement option";
  const std::string strand_choice = "INPUT ERROR - Unrecognized input for strand no. ";
  const std::string interaction = "INPUT ERROR - Unrecognized command for interaction code option";
  const Case cases[] = {
      {"SOIL LAYER for SOIL LAYERS", Example_With(48, "SOIL LAYER"), false, "***** Input Error No. 99 *****", 199, 1,
       "SOIL LAYER", ""},
      {"a negative cohesion", Example_With(51, "50.0 -400.0 0.02"), false, "**** Input Data Error No. 93 ****", 193, 1,
       "", ""},
      {"ten times the head shear", Example_With(58, "1 1 200000.0 0.0 100000.0 1"), false,
       "**** Runtime Error No. 9 ****", 209, 2, "", ""},
      {"ten times the head shear, decimal comma", Example_With(58, "1 1 200000.0 0.0 100000.0 1"), true,
       "**** Runtime Error No. 9 ****", 209, 2, "          The computed deflection of the pile head is  -3,8090E+02 in",
       ""},
      {"No Rebar", Example_With(drilled.c_str(), {{47, "No Rebar"}}), false,
       "INPUT ERROR - Unrecognized command for rebar continuation from section above option", 195, 1, "No Rebar",
       ""},
      {"Rebar in Circle", Example_With(drilled.c_str(), {{48, "Rebar in Circle"}}), false, arrangement, 195, 1,
       "\"Rebar in circle\"", ""},
      {"Rebar in noncircular", Example_With(drilled.c_str(), {{48, "Rebar in noncircular"}}), false, arrangement, 195,
       1, "This is line 48 of the input data file.", ""},
      {"Autoposition Strands", Example_With(square.c_str(), {{47, "Autoposition Strands"}}), false, strand_choice,
       195, 1, "Autoposition Strands", ""},
      {"Manually positioned strands", Example_With(square.c_str(), {{47, "Manually positioned strands"}}), false,
       strand_choice, 195, 1, "\"Manually-positioned strands\"", ""},
      {"strand 3 where strand 2 is due",
       Example_With(square.c_str(), {{47, "Manually-positioned strands"},
                                     {49, "2"},
                                     {50, "372000.0"},
                                     {51, "0.2"},
                                     {52, "1 3 3.0 3.0"},
                                     {53, "3 3 -3.0 -3.0"}}),
       false, "INPUT ERROR - Input lines out-of-order for strand no. ", 195, 1, "3 3 -3.0 -3.0", ""},
      {"interaction code ACI 318", Example_With(33, "ComputeInteraction YES\nACI 318"), false, interaction, 199, 1,
       "ACI 318", ""},
      {"no interaction code line", Example_With(33, "ComputeInteraction YES"), false, interaction, 199, 1,
       "ComputeInteraction YES", "END OPTIONS"},
      {"Use default tensile strength", Example_With(drilled.c_str(), {{45, "Use default tensile strength"}}), false,
       "INPUT ERROR - Unrecognized command for concrete tensile strength option", 199, 1,
       "Use default tensile strength", ""},
      {"section 3 where section 2 is due", kSectionOutOfOrder, false, "SECTION DATA OUT-OF-ORDER", 199, 1,
       "Expecting section number 2, but section number 3 was found", ""},
      {"stiffness steps that cannot converge",
       Example_With("steel-pipe-soft-clay.inp", {{17, "ComputeKmatrix YES"},
                                                 {27, "1.0E-9"},
                                                 {60, "FOUNDATION STIFFNESS\n2\n5\n0\n20.0\n0.05\nEND"}}),
       false, "A computational error occurred when computing the pile-head stiffness matrix", 245, 2,
       "Iteration Count = 101", ""},
      {"a head moment that no buckling trial can carry",
       Example_With("pipe-pile-stiffness-pushover-buckling-si.inp", {{70, "1e9"}}), false,
       "The trials ended at trial 1 of 20, at an axial thrust of 0.0000 kN:", 247, 2,
       "its solution gave a deflection that is not a number.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Write_File(dir / "a.inp", c.input);
    HostOptions options({(dir / "a.inp").string()});
    if (c.comma) options.args.push_back("--comma");
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    EXPECT_EQ(end.out.rfind("Return code " + std::to_string(c.code) + ": the analysis ended due to ", 0), 0u)
        << end.out;
    const std::vector<std::string> error = Report_Error(Read_Lines(dir / "a.report.txt"), c.first);
    ASSERT_GT(error.size(), 2u);
    std::string shown = "\n";
    for (const std::string& line : error) shown += line + "\n";
    EXPECT_EQ(end.err, shown + "\n");
    if (!c.shown.empty()) {
      EXPECT_NE(end.err.find("\n" + c.shown + "\n"), std::string::npos) << end.err;
    }
    if (!c.not_shown.empty()) {
      EXPECT_EQ(end.err.find(c.not_shown), std::string::npos) << end.err;
    }
  }
}

// The report or the message file written to standard error holds the block there: the
// block stands once on standard error, with the rest of that file.
TEST(ErrorBlocks, AnOutputOnStandardErrorThatHoldsTheBlockShowsItOnce) {
  TempDir dir;
  Write_File(dir / "a.inp", Example_With(51, "50.0 -400.0 0.02"));
  for (const char* option : {"--report", "--messages"}) {
    SCOPED_TRACE(option);
    const HostEnd end = test::Run_Host_Child(HostOptions({(dir / "a.inp").string(), option, "/dev/stderr"}));
    EXPECT_EQ(end.exit_status, 1);
    EXPECT_EQ(Count(end.err, "**** Input Data Error No. 93 ****"), 1u) << end.err;
    EXPECT_NE(end.err.find("The analysis ended due to input error No. 93."), std::string::npos) << end.err;
  }
}

}  // namespace
}  // namespace tarno
