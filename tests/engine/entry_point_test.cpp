#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/run_files.h"
#include "model/table.h"
#include "model/warning_registry.h"
#include "soil/py_models.h"
#include "support/other_open.h"
#include "support/error_blocks.h"
#include "support/fresh_engine_state.h"
#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using test::File_With_Lines;
using test::Read_File;
using test::Read_Lines;
using test::RunResult;
using test::Write_File;
using Lines = std::vector<std::string>;

// A run of the bending properties alone of one elastic section, which needs no load case.
const std::string kUnits = "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + test::kElasticSection;
// The smallest input that ends normally: the unit system, a section and a title.
const std::string kMinimalInput = "TARNOV8\n" + kUnits + "TITLE\none\ntwo\nthree\nfour\nfive\nEND\n";
// A title and nothing else: no Units line, and the other options of the previous call.
const std::string kTitleOnly = "TARNOV8\nTITLE\none\ntwo\nthree\nfour\nfive\nEND\n";

bool Starts_With(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(EntryPoint, WrongGuardReturns99AndTouchesNoFile) {
  EngineRun run;
  Write_File(run.input(), kMinimalInput);
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n" +
                                          run.plot().string() + "\n" + run.messages().string() + "\n");
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD + 1, 1), 99);
  EXPECT_FALSE(fs::exists(run.report()));
  EXPECT_FALSE(fs::exists(run.plot()));
  EXPECT_FALSE(fs::exists(run.messages()));
}

TEST(EntryPoint, EmptyInputEndsWithInputError25) {
  EngineRun run;
  const auto r = run.Run("");
  EXPECT_EQ(r.code, 125);
  ASSERT_EQ(r.messages.size(), 12u);
  EXPECT_EQ(Lines(r.messages.begin(), r.messages.begin() + 11),
            (Lines{"", "", "**** Input Data Error No. 25 ****", "",
                   "Size of the input data file is 0 bytes. No analysis could be performed.", "", "",
                   "The analysis ended due to input error No. 25.", "",
                   "Runtime for moment-curvature computations = 0.000 seconds", ""}));
  EXPECT_TRUE(Starts_With(r.messages[11], "Runtime for entire analysis by Tarno      = ")) << r.messages[11];
  EXPECT_EQ(r.report, (Lines{"", "", "Tarno ended prematurely due to input error number INP00025", "",
                             "**** Input Data Error No. 25 ****", "",
                             "Length of input file is 0 bytes. No analysis can be performed.", "",
                             "The analysis ended due to input error No. 25.", ""}));
  EXPECT_TRUE(r.plot.empty());
}

TEST(EntryPoint, DecimalSelectorTwoGivesTheDecimalComma) {
  EngineRun run;
  EXPECT_EQ(run.Run("", 2).messages[9], "Runtime for moment-curvature computations = 0,000 seconds");
  for (int32_t selector : {0, 1, -2, 3})
    EXPECT_EQ(run.Run("", selector).messages[9], "Runtime for moment-curvature computations = 0.000 seconds")
        << selector;
}

TEST(EntryPoint, MinimalInputEndsNormally) {
  EngineRun run;
  const auto r = run.Run(kMinimalInput);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.report, (Lines{"", "This analysis ended normally ", ""}));
  ASSERT_EQ(r.messages.size(), 11u);
  EXPECT_EQ(Lines(r.messages.begin(), r.messages.begin() + 10),
            (Lines{"Input of data begun", "Reading analysis options", "Reading section properties for Section 1",
                   "Reading elastic section properties for Section 1", "Reading title data", "",
                   "This analysis ended normally ", "",
                   "Runtime for moment-curvature computations = 0.000 seconds", ""}));
}

TEST(EntryPoint, HeaderWordIsComparedOnItsFirstSevenCharacters) {
  struct Case {
    const char* first_line;
    int32_t code;
  };
  const Case cases[] = {
      {"TARNOV8", 0}, {"TARNOV8xyz", 0}, {"  TARNOV8", 0}, {"TARNOV8,old", 0},
      {"tarnov8", 190}, {"TARNO", 190},  {"", 190},        {"OPTIONS", 190},
      // A UTF-8 byte-order mark is skipped at the start of the file only.
      {"\xEF\xBB\xBFTARNOV8", 0}, {"\xEF\xBB\xBF", 190}, {" \xEF\xBB\xBFTARNOV8", 190}, {"\xEF\xBBTARNOV8", 190},
  };
  for (const Case& c : cases) {
    EngineRun run;
    const auto r = run.Run(std::string(c.first_line) + "\n" + kUnits + "END\n");
    EXPECT_EQ(r.code, c.code) << "'" << c.first_line << "'";
  }
}

TEST(EntryPoint, AnInputSavedWithAByteOrderMarkRunsAsWithout) {
  EngineRun plain, marked;
  const auto a = plain.Run(kMinimalInput);
  const auto b = marked.Run("\xEF\xBB\xBF" + kMinimalInput);
  EXPECT_EQ(b.code, 0);
  EXPECT_EQ(b.report, a.report);
  EXPECT_EQ(Lines(b.messages.begin(), b.messages.end() - 1), Lines(a.messages.begin(), a.messages.end() - 1));
}

TEST(EntryPoint, WrongHeaderWordStopsWithInputError90) {
  EngineRun run;
  const auto r = run.Run("tarnov8\nEND\n");
  EXPECT_EQ(r.code, 190);
  const Lines block{"", "**** Input Data Error No. 90 ****", "",
                    "Problem:  The first word of the input data file is \"tarnov8\", not TARNOV8.",
                    "          No analysis was performed.",
                    "Solution: Begin the input data file with a line that starts with TARNOV8.", ""};
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 7), block);
  EXPECT_EQ(Lines(r.messages.begin(), r.messages.begin() + 7), block);
  EXPECT_EQ(r.report[9], "Tarno ended prematurely due to input error number INP00090");
  EXPECT_EQ(r.report[11], "The analysis ended due to input error No. 90.");
}

// Input error 90 quotes the first word whole, up to its first blank, names its control
// characters, and tells a file saved as UTF-16 as such.
TEST(EntryPoint, TheFirstWordIsQuotedWholeAndAFileOfUTF16IsToldAsSuch) {
  const std::string rest = "\n" + kUnits + "END\n";
  const auto utf16 = [&rest](bool little, bool mark) {
    std::string bytes = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : "TARNOV8" + rest) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
  };
  const auto word = [](const std::string& quoted, const Lines& marks = {}) {
    Lines problem{"Problem:  The first word of the input data file is \"" + quoted + "\", not TARNOV8."};
    for (const std::string& line : marks) problem.push_back("          " + line);
    problem.push_back("          No analysis was performed.");
    problem.push_back("Solution: Begin the input data file with a line that starts with TARNOV8.");
    return problem;
  };
  const auto saved_as_utf16 = [](const Lines& how) {
    Lines problem{"Problem:  The input data file is saved as UTF-16, two bytes to a character: " + how[0]};
    for (std::size_t k = 1; k < how.size(); ++k) problem.push_back("          " + how[k]);
    problem.insert(problem.end(), {"          No analysis was performed.",
                                   "Solution: Save the input data file as plain text (ASCII or UTF-8) and run it",
                                   "          again."});
    return problem;
  };
  const Lines between_letters = {"its", "first line holds NUL bytes between its letters. An input data file is",
                                 "read as plain text (ASCII or UTF-8)."};
  struct Case {
    const char* what;
    std::string file;
    Lines problem;
  };
  const Case cases[] = {
      {"UTF-16, little-endian, with its byte-order mark", utf16(true, true),
       saved_as_utf16({"it", "begins with the UTF-16 byte-order mark (the bytes FF FE). An input",
                       "data file is read as plain text (ASCII or UTF-8)."})},
      {"UTF-16, big-endian, with its byte-order mark", utf16(false, true),
       saved_as_utf16({"it", "begins with the UTF-16 byte-order mark (the bytes FE FF). An input",
                       "data file is read as plain text (ASCII or UTF-8)."})},
      {"UTF-16, little-endian, without a byte-order mark", utf16(true, false), saved_as_utf16(between_letters)},
      {"UTF-16, big-endian, without a byte-order mark", utf16(false, false), saved_as_utf16(between_letters)},
      // A UTF-8 byte-order mark at the start of the file is skipped: it is not part of the word.
      {"a wrong word after a UTF-8 byte-order mark", "\xEF\xBB\xBFXTARNOV8" + rest, word("XTARNOV8")},
      {"a word longer than the field of 7 characters", "XTARNOV8 more" + rest, word("XTARNOV8")},
      {"the word with one letter off", "TARNOV9" + rest, word("TARNOV9")},
      {"the word in lower case", "tarnov8" + rest, word("tarnov8")},
      {"a control character at the start of the word", "\x01TARNOV8" + rest,
       word("?TARNOV8", {"It holds a control character, SOH (byte 1) in column 1, shown as \"?\"."})},
      {"a control character inside the word, after leading blanks", "  TAR\x1BNOV8" + rest,
       word("TAR?NOV8", {"It holds a control character, ESC (byte 27) in column 6, shown as \"?\"."})},
      {"a control character at the end of the word", "TARNOV\x07 8" + rest,
       word("TARNOV?", {"It holds a control character, BEL (byte 7) in column 7, shown as \"?\"."})},
      {"a NUL byte inside the word", std::string("TAR\0NOV8", 8) + rest,
       word("TAR NOV8", {"It holds a NUL byte in column 4, shown as a blank."})},
      {"a comma before the word, which the field reads as its end", ",TARNOV8" + rest, word(",TARNOV8")},
      {"a long first word: its start", std::string(100, 'A') + rest,
       {"Problem:  The first word of the input data file, 100 characters long, begins",
        "          with \"" + std::string(60, 'A') + "\",",
        "          not TARNOV8.", "          No analysis was performed.",
        "Solution: Begin the input data file with a line that starts with TARNOV8."}},
      {"a blank first line", " \t" + rest,
       {"Problem:  The first line of the input data file is blank: it holds no word,",
        "          where the word TARNOV8 is expected.", "          No analysis was performed.",
        "Solution: Begin the input data file with a line that starts with TARNOV8."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun(test::RunScope::Whole).Run(c.file);
    EXPECT_EQ(r.code, 190);
    Lines block{"", "**** Input Data Error No. 90 ****", ""};
    block.insert(block.end(), c.problem.begin(), c.problem.end());
    block.push_back("");
    ASSERT_GE(r.report.size(), block.size());
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block);
    EXPECT_EQ(Lines(r.messages.begin(), r.messages.begin() + static_cast<long>(block.size())), block);
  }
  // The word that the run compares stands in its first 7 characters: a longer word that
  // begins with TARNOV8 is the right one, after a UTF-8 byte-order mark as well.
  EXPECT_EQ(EngineRun().Run("\xEF\xBB\xBFTARNOV8XYZ" + rest).code, 0);
}

TEST(EntryPoint, MissingNamesFileIsRuntimeError2) {
  test::TempDir dir;
  Write_File(dir / "M_vs_EI_report_names.txt", "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(test::Call_In(dir.path(), TARNO_GUARD, 1), 202);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n");
}

TEST(EntryPoint, OverlongNameLineIsACorruptedName) {
  for (int line = 1; line <= 4; ++line) {
    EngineRun run;
    Write_File(run.input(), kMinimalInput);
    Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
    std::string names;
    const fs::path files[] = {run.input(), run.report(), run.plot(), run.messages()};
    for (int k = 1; k <= 4; ++k) names += (k == line ? std::string(257, 'a') : files[k - 1].string()) + "\n";
    Write_File(run.dir() / "NAMES.DAT", names);
    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 202 + line);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("**** Runtime Error No. " + std::to_string(line + 2) + " ****"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(run.report()));
  }
}

TEST(EntryPoint, BlankOrMissingNameIsRuntimeError17OnTheConsole) {
  const char* texts[] = {"Input data filename information corrupted. No analysis was performed.",
                         "Output filename information is corrupted. No analysis was performed.",
                         "Plot output filename information is corrupted. No analysis was performed.",
                         "Run message filename information is corrupted. No analysis performed."};
  for (int blank = 1; blank <= 4; ++blank) {
    EngineRun run;
    Write_File(run.input(), kMinimalInput);
    Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
    const fs::path files[] = {run.input(), run.report(), run.plot(), run.messages()};
    std::string names;
    for (int k = 1; k <= 4; ++k) names += (k == blank ? std::string("   ") : files[k - 1].string()) + "\n";
    Write_File(run.dir() / "NAMES.DAT", names);
    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 217);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("**** Runtime Error No. 17 ****\n\n") + texts[blank - 1] + "\n");
    EXPECT_FALSE(fs::exists(run.report()));
  }
  // A names file of two lines leaves the plot file's name blank.
  EngineRun run;
  Write_File(run.input(), kMinimalInput);
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 217);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(texts[2]), std::string::npos);
}

TEST(EntryPoint, NamesFileWithCarriageReturnsAndFullWidthNames) {
  EngineRun run;
  Write_File(run.input(), kMinimalInput);
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  std::string report = run.report().string() + "-";
  report += std::string(256 - report.size(), 'r');  // exactly 256 characters
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\r\n" + report + "\r\n" + run.plot().string() +
                                          "\r\n" + run.messages().string() + "\r\n");
  EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 0);
  EXPECT_TRUE(fs::exists(report));
  EXPECT_TRUE(fs::exists(run.plot()));
}

TEST(EntryPoint, RunFilesNamingTheSameFileAreRefused) {
  EngineRun run;
  Write_File(run.input(), kMinimalInput);
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  // The report named as the input file, spelled differently.
  const std::string same = (run.dir() / "." / "run.inp").string();
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + same + "\n" + run.plot().string() + "\n" +
                                          run.messages().string() + "\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 207);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("**** Runtime Error No. 7 ****"), std::string::npos) << err;
  EXPECT_NE(err.find("are the same file"), std::string::npos) << err;
  EXPECT_EQ(Read_File(run.input()), kMinimalInput);
  EXPECT_FALSE(fs::exists(run.plot()));
}

TEST(EntryPoint, UnopenableRunFilesAreRuntimeError7) {
  {
    EngineRun run;
    Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
    Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n" +
                                            run.plot().string() + "\n" + run.messages().string() + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 207);  // no input file
    EXPECT_NE(testing::internal::GetCapturedStderr().find("The input data file cannot be opened"), std::string::npos);
  }
  {
    EngineRun run;
    const auto r = run.Run(kMinimalInput);
    ASSERT_EQ(r.code, 0);
    fs::remove(run.dir() / "M_vs_EI_report_names.txt");
    const auto again = run.Rerun();
    EXPECT_EQ(again.code, 207);
    EXPECT_EQ(again.messages[1], "**** Runtime Error No. 7 ****");
    EXPECT_EQ(again.messages[3], "Problem:  The file M_vs_EI_report_names.txt cannot be opened.");
    EXPECT_EQ(again.report[1], "**** Runtime Error No. 7 ****");
  }
  {
    EngineRun run;
    Write_File(run.input(), kMinimalInput);
    Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
    Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + (run.dir() / "no/such/dir/r").string() +
                                            "\n" + run.plot().string() + "\n" + run.messages().string() + "\n");
    // The plot and message files are opened all the same and take the error.
    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1), 207);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const fs::path& file : {run.plot(), run.messages()})
      EXPECT_NE(test::Read_File(file).find("The output report file cannot be opened for writing"), std::string::npos)
          << file;
  }
}

TEST(EntryPoint, MomentCurvatureNamesAreReadInFileOrder) {
  EngineRun run;
  Write_File(run.input(), kMinimalInput);
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n" +
                                          run.plot().string() + "\n" + run.messages().string() + "\n");
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "a.txt\r\n" + std::string(300, 'x') + "\nc.txt");
  ASSERT_EQ(run.Rerun().code, 0);
  EXPECT_EQ(g_RunFiles.i_Number_of_MvsEI_Report_Names, 3);  // the last line has no line end
  EXPECT_EQ(g_RunFiles.s_MvsEI_Report_Name(1).trimmed(), "a.txt");
  EXPECT_TRUE(g_RunFiles.s_MvsEI_Report_Name(2).is_blank());  // too long: kept as a blank name
  EXPECT_EQ(g_RunFiles.s_MvsEI_Report_Name(3).trimmed(), "c.txt");

  std::string many;
  for (int k = 1; k <= 2100; ++k) many += "m" + std::to_string(k) + "\n";
  Write_File(run.dir() / "M_vs_EI_report_names.txt", many);
  ASSERT_EQ(run.Rerun().code, 0);
  EXPECT_EQ(g_RunFiles.i_Number_of_MvsEI_Report_Names, kMaxMvsEIReportNames);
  EXPECT_EQ(g_RunFiles.s_MvsEI_Report_Name(2000).trimmed(), "m2000");
}

// A p-y model that fails in one of two ways, as no real one does: its exception ends
// the run in the middle (runtime error 8), or it leaves the warning registry such that
// the end of the run throws, after its closing lines have begun, so that the exception
// escapes the run to the entry point (return code 208 as well). The model stops the run
// at once, as a model that finds an error does.
bool g_fail_at_the_end = false;
int32_t Failing_PY_Model(int32_t) {
  if (!g_fail_at_the_end) throw std::runtime_error("a p-y model that fails");
  g_Warnings.i_Highest_Number = kMaxWarningNumber + 1;
  g_Warnings.i_Number_of_Warnings = 1;
  Runtime_Error(10, "A p-y model failed.", "None.");
  return 0;
}

// Whether another open of the file could take the lock that a run takes on it, which no
// descriptor of this process then still holds; Not_Supported where the file system keeps
// no locks.
RunLock Lock_Of_Another_Run(const fs::path& file) { return test::OtherOpen(file).Lock(); }

bool Held_By_This_Process(const fs::path& file) {
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(fd.path(), ec) == file) return true;
  }
  return false;
}

// However a call ends, normally or through an exception (return code 208, whether the
// run turned it into runtime error 8 or it escaped the end of the run), it releases what
// it holds: no descriptor of the process stays open on its outputs or on its
// moment-curvature reports (a cased shaft of two sections, two reports, the first of
// which holds the set's lock during the run), and another run can take each of their
// locks. The next call on the same names then writes its reports again.
TEST(EntryPoint, EveryEndOfACallReleasesItsFilesForTheNext) {
  struct Case {
    const char* what;
    bool fails;
    bool at_the_end;
  };
  const Case cases[] = {{"a normal end", false, false},
                        {"an exception in the run", true, false},
                        {"an exception at the end of the run", true, true}};
  const std::array<PYModelEntry, kPYModelCount> models = g_PY_Models;
  EngineRun run(test::RunScope::Whole);
  const std::string input = Read_File(fs::path(TARNO_EXAMPLES_DIR) / "steel-cased-shaft.inp");
  const RunResult alone = run.Run(input, 1, {"x.mc1.txt", "x.mc2.txt"});
  ASSERT_EQ(alone.code, 0);
  const std::string reports[2] = {Read_File(run.dir() / "x.mc1.txt"), Read_File(run.dir() / "x.mc2.txt")};
  ASSERT_FALSE(reports[1].empty());
  const fs::path files[] = {run.report(), run.plot(), run.messages(), run.dir() / "x.mc1.txt",
                            run.dir() / "x.mc2.txt"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.at_the_end && !kTableIndexChecked) continue;  // the registry's table would not refuse the index
    g_fail_at_the_end = c.at_the_end;
    if (c.fails)
      for (PYModelEntry& m : g_PY_Models) m.routine = Failing_PY_Model;
    const RunResult r = run.Rerun();
    g_PY_Models = models;
    Reset_To_Fresh(g_Warnings);
    EXPECT_EQ(r.code, c.fails ? 208 : 0);
    for (const fs::path& file : files) {
      SCOPED_TRACE(file.filename().string());
      EXPECT_FALSE(Held_By_This_Process(file));
      const RunLock lock = Lock_Of_Another_Run(file);
      if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << run.dir().path();
      EXPECT_EQ(lock, RunLock::Taken);
    }
    if (c.fails) {
      EXPECT_EQ(std::find(r.report.begin(), r.report.end(), "This analysis ended normally "), r.report.end());
    }
    for (const fs::path& file : {files[3], files[4]}) fs::remove(file);
    EXPECT_EQ(run.Rerun().code, 0);
    EXPECT_EQ(Read_File(files[3]), reports[0]);
    EXPECT_EQ(Read_File(files[4]), reports[1]);
  }
}

// An SI input without its Units line, after a US customary run in the same process, is
// not analysed in pounds and inches: it stops at END with input error 92, as it does
// alone. With its line it runs.
TEST(EntryPoint, EveryInputChoosesItsOwnUnitSystem) {
  const std::string examples = TARNO_EXAMPLES_DIR;
  const std::string si = examples + "/pipe-pile-stiffness-pushover-buckling-si.inp";
  ASSERT_EQ(Read_Lines(si).at(8), "Units SI");
  const std::string without_units = File_With_Lines(si, {{9, "UseLRFD NO"}});
  const auto problem = [](const RunResult& r) {
    const auto head = std::find(r.report.begin(), r.report.end(), "**** Input Data Error No. 92 ****");
    return head + 2 < r.report.end() ? *(head + 2) : std::string();
  };
  const std::string no_units_line =
      "Problem:  The input data file has no Units line in its OPTIONS block: its unit";
  EngineRun run;
  ASSERT_EQ(run.Run(Read_File(examples + "/steel-pipe-soft-clay.inp")).code, 0);
  ASSERT_EQ(g_Options.IUNITS, 1);
  const RunResult after_us = run.Run(without_units);
  EXPECT_EQ(after_us.code, 192);
  EXPECT_EQ(problem(after_us), no_units_line);
  test::Expect_Error_Blocks_Within_Report_Width(after_us.report);

  test::Reset_Engine_To_Fresh_Process();
  EngineRun alone;
  const RunResult fresh = alone.Run(without_units);
  EXPECT_EQ(fresh.code, 192);
  EXPECT_EQ(fresh.report, after_us.report);
  EXPECT_EQ(alone.Run(Read_File(si)).code, 0);
  EXPECT_EQ(g_Options.IUNITS, 2);
}

// The unit system is reset as well: an input without a Units line stops at END, whatever
// an earlier call chose.
TEST(EntryPoint, ASecondCallResetsThePrintOptionsAndTheUnitsAndKeepsTheRest) {
  EngineRun run;
  g_Options.b_PrintSummaryOnly = true;
  g_Options.b_PrintFullReport = false;
  g_Options.b_PrintNarrowReport = true;
  g_Options.b_Loading_Cyclic = true;
  g_Options.IUNITS = 2;
  g_Options.i_IterationsLimit = 77;
  g_Options.i_Analysis_Type = 2;  // the bending properties alone, which need no load case
  ASSERT_EQ(run.Run(kTitleOnly).code, 192);
  EXPECT_FALSE(g_Options.b_PrintSummaryOnly);
  EXPECT_TRUE(g_Options.b_PrintFullReport);
  EXPECT_FALSE(g_Options.b_PrintNarrowReport);
  EXPECT_FALSE(g_Options.b_Loading_Cyclic);
  EXPECT_EQ(g_Options.IUNITS, 0);
  EXPECT_EQ(g_Options.i_IterationsLimit, 77);
  EXPECT_EQ(g_Options.i_Analysis_Type, 2);
  ASSERT_EQ(run.Run("TARNOV8\nOPTIONS\nUnits SI\nEND OPTIONS\n" + test::kElasticSection + "END\n").code, 0);
  EXPECT_EQ(g_Options.IUNITS, 2);
}

}  // namespace
}  // namespace tarno
