// The second reader of the current format against the current reader: every file, valid
// or not, gives the same model state, the same report and message lines and the same
// error number through both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/read_input_file.h"
#include "input_legacy/parse_input_file.h"
#include "input_legacy/reader_harness.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/soil_side.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Capture_Model_State;
using test::Read_Text;
using Lines = std::vector<std::string>;

// Every inline file carries this options block so that the units choice, which both readers check
// at END, is present; a file without a Units line ends in input error 92.
const std::string kOptions = "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";
// Opening lines of a one-section SECTIONS block. kConcrete continues it, and the inline files add
// different lines after these two so that each ends at a different concrete or rebar line.
const std::string kShaft = "SECTIONS\n1\n1\n1\n10.0\n0.0\n36.0\n";
const std::string kConcrete = "4000.0\n0.75\n";

// Current-format files that end in each of the readers' errors, and a few that do not.
const std::vector<std::string> kInlineFiles = {
    "TARNOV8\nEND\n",
    "TARNOV8\n" + kOptions + "END\n",
    "TARNOV8\n" + kOptions + "NOT A KEYWORD\nEND\n",
    "TARNOV8\nEND OPTIONS\nEND\n",
    "TARNOV8\nTITLE ! comment\nEND\n",
    "TARNOV8\nOPTIONS\nNumberPileIncrements\n39\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nNumberPileIncrements\n501\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nUnits USCS\nConvergenceTolerance\n0.0\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nUnits USCS\nConvergenceTolerance\n0.5\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nUnits SI\nConvergenceTolerance\n0.0\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nUnits SI\nConvergenceTolerance\n0.01\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nMaxDeflectionLimit\n0.0\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nIterationsLimit\n29\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nComputeInteraction YES\nACI\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nIterationsLimit\nmany\nEND OPTIONS\nEND\n",
    "TARNOV8\nOPTIONS\nUnits USCS\n",
    "TARNOV8\n" + kOptions + "SOIL LAYERS\n1\n1 -5.0 0.0\n60.0 500.0 0.02\n60.0 500.0 0.02\nEND\n",
    "TARNOV8\n" + kOptions + "SECTIONS\n2\n1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n3\nEND\n",
    "TARNOV8\n" + kOptions + kShaft + kConcrete + "Use default concrete tensile\nEND\n",
    "TARNOV8\n" + kOptions + kShaft + kConcrete +
        "Use default concrete tensile strength\nInput stress-strain curve for concrete\n2\n1 0.0 0.0\n3 0.001 3000.0\n"
        "END\n",
    "TARNOV8\n" + kOptions + kShaft + kConcrete + "Use default concrete tensile strength\nUse internal curve\nEND\n",
    "TARNOV8\n" + kOptions + kShaft + kConcrete +
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\nRebar maybe\nEND\n",
    "TARNOV8\n" + kOptions + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n1.0\n0.1\n0.0\nEND\n",
    "TARNOV8\n" + kOptions + "PILE BUCKLING ANALYSIS DATA\n0\n10\n1.0\n0.0\n0.0\n0.0\n1000.0\nEND\n",
    "TARNOV8\n" + kOptions + "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\nEND\n",
    "TARNOV8\n" + kOptions + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nEND\n",
    "TARNOV8\n" + kOptions + "GROUPEFF\n0\nGROUP EFFECT FACTORS\n0\nEND\n",
};

// Files with an angle or a printing increment that the checks at END refuse.
const std::vector<std::string> kRefusedAtEnd = {
    "TARNOV8\n" + kOptions + "PILE BATTER AND SLOPE\n170.0\n0.0\nEND\n",
    "TARNOV8\n" + kOptions + "SOIL LAYERS\n1\n6 0.0 10.0\n60.0 394.0 0.0\n60.0 35.0 0.0\nEND\n",
    "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nPrintSummaryOnly NO\n0\nEND OPTIONS\nEND\n",
};

// The current-format files of the other tests: the block readers' fixtures, the fuzz
// corpus and its regressions, and the twin of the earlier generations' files.
std::vector<fs::path> Fixture_Files() {
  // Collects the .inp files of the block readers' fixtures and of the fuzz corpus and regressions;
  // the fuzz folders are found next to the test data directory through "..".
  std::vector<fs::path> files;
  const fs::path root(TARNO_TEST_DATA_DIR);
  for (const fs::path& dir :
       {root / "input" / "fixtures", root / ".." / "fuzz" / "corpus", root / ".." / "fuzz" / "regressions"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".inp") files.push_back(entry.path());
  // The order of a directory listing is unspecified, so sorting keeps the order of the comparisons
  // and of any failure output the same from run to run.
  std::sort(files.begin(), files.end());
  // Appended after the sort, so the twin of the earlier generations' files is always compared
  // last.
  files.push_back(root / "input_legacy" / "fixtures" / "current_twin.inp");
  return files;
}

// Reads one text with the current reader and then with the second reader, both with the header
// line skipped. Each model state is captured right after its own read, because Read_Text resets
// the globals before the next read; capturing once after both reads would compare the second
// reader with itself.
void Expect_Same_Reading(const std::string& text, const std::string& what) {
  const test::ReadResult current = Read_Text(Read_Input_File, text, true);
  const test::ModelState current_state = Capture_Model_State();
  const test::ReadResult second = Read_Text(Parse_Input_File, text, true);
  const test::ModelState second_state = Capture_Model_State();
  EXPECT_EQ(second.error, current.error) << what;
  // No prefix is ignored here, so every captured field, options included, must agree, and each
  // differing name is listed in the failure.
  EXPECT_EQ(test::State_Differences(current_state, second_state), Lines{}) << what;
  EXPECT_EQ(second.report, current.report) << what;
  EXPECT_EQ(second.messages, current.messages) << what;
}

TEST(ParseInputFile, ReadsEveryFileAsTheCurrentReaderDoes) {
  const auto files = Fixture_Files();
  // A misplaced data directory would leave the list nearly empty and let the loop pass without
  // comparing anything; more than 20 files shows the folders were found.
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& file : files) Expect_Same_Reading(test::Read_File(file), file.string());
  // The inline files are labelled by their own text in failures, the fixture files by their path.
  for (const std::string& text : kInlineFiles) Expect_Same_Reading(text, text);
  for (const std::string& text : kRefusedAtEnd) Expect_Same_Reading(text, text);
}

// The error number is 100 more than the number in the report text, so 193 is input error 93 for
// each of the three refused files.
TEST(ParseInputFile, TheChecksAtEndJudgeTheAnglesAndTheIncrementAsForTheCurrentReader) {
  for (const std::string& text : kRefusedAtEnd) EXPECT_EQ(Read_Text(Parse_Input_File, text, true).error, 193) << text;
}

TEST(ParseInputFile, EndAloneReadsNothingMoreAndStillChecksTheChoices) {
  // The units choice is checked at END by both readers (no Units line: input error 92).
  const auto r = Read_Text(Parse_Input_File, "TARNOV8\nEND\nnot read\n", true);
  // 192 is input error 92, from the missing Units choice. The line after END is not read, so it
  // adds no error of its own.
  EXPECT_EQ(r.error, 192);
  const auto ok = Read_Text(Parse_Input_File, "TARNOV8\n" + kOptions + test::kElasticSection + "END\nnot read\n", true);
  EXPECT_EQ(ok.error, 0);
  // The messages stop at the elastic section; no message comes from the line after END.
  EXPECT_EQ(ok.messages, (Lines{"Input of data begun", "Reading analysis options", "Reading section properties for Section 1",
                                "Reading elastic section properties for Section 1"}));
}

TEST(ParseInputFile, BothGroupEffectKeywordsReadTheMultipliers) {
  // Both keywords lead into the same reading, so each file must give one row with a p-multiplier
  // of 0.7.
  for (const std::string keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
    const auto r = Read_Text(Parse_Input_File,
                             "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nUsePYModifiers YES\nEND OPTIONS\n" +
                                 keyword + "\n1\n1 3.0 0.7 1.1\n" + test::kElasticSection + "END\n",
                             true);
    EXPECT_EQ(r.error, 0) << keyword;
    EXPECT_EQ(g_Options.i_Num_PYMod_Rows, 1) << keyword;
    EXPECT_EQ(g_PYModifiers.rd_PYMod_pMult(1), 0.7) << keyword;
  }
}

// A block whose option is off reads no line, so its first data line is taken for a
// keyword line.
TEST(ParseInputFile, ABlockSwitchedOffByItsOptionLeavesItsLinesToTheLoop) {
  // A block whose option stays off under kOptions, and the line the keyword loop then meets first.
  struct Case {
    std::string block;
    std::string first_data_line;
  };
  const Case cases[] = {
      {"PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n1.0\n0.1\n0.0\n", "0"},
      {"PILE BUCKLING ANALYSIS DATA\n1\n10\n", "1"},
      {"SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n", "2"},
      {"DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n", "1"},
  };
  for (const Case& c : cases) {
    const auto r = Read_Text(Parse_Input_File, "TARNOV8\n" + kOptions + c.block + "END\n", true);
    // 199 is input error 99, from the first data line taken for an unknown keyword.
    EXPECT_EQ(r.error, 199) << c.block;
    ASSERT_GE(r.report.size(), 7u) << c.block;
    EXPECT_EQ(r.report[2], "***** Input Error No. 99 *****") << c.block;
    // The report echoes that line padded with spaces to 256 characters, so the data line "0" is
    // followed by 255 spaces.
    EXPECT_EQ(r.report[6], c.first_data_line + std::string(256 - c.first_data_line.size(), ' ')) << c.block;
  }
}

// The reader keeps its own line buffers: the current reader's buffers are not touched.
TEST(ParseInputFile, KeepsItsOwnLineBuffers) {
  // ComputeInteraction YES takes the code line after it. After the AASHTO line the interaction
  // code must read 1, while the current reader's text buffers stay blank.
  const auto r = Read_Text(Parse_Input_File,
                           "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\nAASHTO\n"
                           "END OPTIONS\n" + test::kElasticSection + "END\n",
                           true);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(g_Options.i_Interaction_Code, 1);
  // Read_Text resets the model before reading, so these buffers start blank; any text in them
  // would have come from the second reader.
  EXPECT_TRUE(g_Options.s_OptionLine.is_blank());
  EXPECT_TRUE(g_Options.s_Interaction_Code_Text.is_blank());
  EXPECT_TRUE(g_InputText.s_InputLine.is_blank());
}

}  // namespace
}  // namespace tarno
