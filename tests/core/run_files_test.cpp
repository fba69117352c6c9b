// The run files as the operating system hands them out: a link that makes two of them one
// file once the run has created it, and a device that takes no more data. Either ends the
// run in runtime error 7, named in the files that can still be written, and no file ends
// as if the run had ended normally.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using test::Read_Lines;
using test::RunScope;
using test::Write_File;
using Lines = std::vector<std::string>;

// An elastic pile in an elastic subgrade under one head shear: a whole run whose plot
// file holds a few hundred records.
const std::string kLateralRun =
    "TARNOV8\nTITLE\nrun files\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

const std::string kNormalEnd = "This analysis ended normally ";

bool Has_Line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The last line that is neither empty nor one of the message file's run times.
std::string Closing_Line(const Lines& lines) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (!it->empty() && it->rfind("Runtime for ", 0) != 0) return *it;
  return "";
}

// Index of the first line equal to line, or the size when there is none.
size_t Find_Line(const Lines& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The lines of the error 7 block from its headline on: headline, empty line, problem
// lines, solution lines.
Lines Block_At(const Lines& lines, size_t headline, size_t count) {
  if (headline + count > lines.size()) return {};
  return Lines(lines.begin() + static_cast<long>(headline), lines.begin() + static_cast<long>(headline + count));
}

// The four run files of a run directory, with some of them replaced by other paths.
struct RunNames {
  fs::path input, report, plot, messages;
  explicit RunNames(const EngineRun& run)
      : input(run.input()), report(run.report()), plot(run.plot()), messages(run.messages()) {}
};

int32_t Run_With_Names(const EngineRun& run, const RunNames& names, const std::string& input_text) {
  Write_File(run.input(), input_text);
  Write_File(run.dir() / "NAMES.DAT", names.input.string() + "\n" + names.report.string() + "\n" +
                                          names.plot.string() + "\n" + names.messages.string() + "\n");
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  return test::Call_In(run.dir().path(), TARNO_GUARD, 1, RunScope::Whole);
}

TEST(RunFiles, APlotFileLinkedToTheReportIsRefusedBeforeAnythingIsWrittenToIt) {
  EngineRun run(RunScope::Whole);
  RunNames names(run);
  names.plot = run.dir() / "plot-link";
  fs::create_symlink(run.report(), names.plot);  // the report does not exist yet
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the message file took the error
  const Lines block{"**** Runtime Error No. 7 ****", "",
                    "Problem:  The output report file and the plot output file named in NAMES.DAT",
                    "          are the same file: " + run.report().string(),
                    "Solution: Name four different files in NAMES.DAT, each in a directory that can be",
                    "          written, and provide the file M_vs_EI_report_names.txt."};
  const Lines report = Read_Lines(run.report()), messages = Read_Lines(run.messages());
  EXPECT_EQ(report, (Lines{"", block[0], block[1], block[2], block[3], block[4], block[5], "", "", "",
                           "Tarno ended prematurely due to runtime error number RUN00007", "",
                           "The analysis ended due to runtime error No. 7.", ""}));
  EXPECT_EQ(Block_At(messages, 1, block.size()), block);
  EXPECT_EQ(Closing_Line(messages), "The analysis ended due to runtime error No. 7.");
}

TEST(RunFiles, AMessageFileLinkedToTheReportSendsTheErrorToTheConsole) {
  EngineRun run(RunScope::Whole);
  RunNames names(run);
  names.messages = run.dir() / "messages-link";
  fs::create_symlink(run.report(), names.messages);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("Problem:  The output report file and the runtime message file named in NAMES.DAT\n"
                         "          are the same file: " +
                         run.report().string()),
            std::string::npos)
      << console;
  const Lines report = Read_Lines(run.report());
  EXPECT_EQ(report.at(1), "**** Runtime Error No. 7 ****");
  EXPECT_EQ(Closing_Line(report), "The analysis ended due to runtime error No. 7.");
  EXPECT_FALSE(Has_Line(Read_Lines(run.plot()), kNormalEnd));
}

// Each output file in turn on a device that is always full: the other two name it and
// end with the error; the console takes the error when the message file is the full one.
TEST(RunFiles, AFileOnAFullDeviceEndsTheRunInRuntimeError7NamingIt) {
  const fs::path full = "/dev/full";
  if (!fs::exists(full)) GTEST_SKIP() << "no " << full;
  struct Case {
    fs::path RunNames::*file;
    const char* what;
  };
  const Case cases[] = {{&RunNames::report, "output report file"},
                        {&RunNames::plot, "plot output file"},
                        {&RunNames::messages, "runtime message file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    RunNames names(run);
    names.*c.file = full;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
    const std::string console = testing::internal::GetCapturedStderr();
    const Lines block{"**** Runtime Error No. 7 ****", "",
                      "Problem:  The " + std::string(c.what) + " could not be written completely: /dev/full",
                      "Solution: Make room on the device that holds the file, or name in NAMES.DAT a file",
                      "          on a device that can take it."};
    std::string console_block;
    for (const std::string& line : block) console_block += line + "\n";
    if (names.messages == full) {
      EXPECT_NE(console.find(console_block), std::string::npos) << console;
    } else {
      EXPECT_EQ(console, "");
    }
    for (const fs::path& written : {names.report, names.messages}) {
      if (written == full) continue;
      SCOPED_TRACE(written.string());
      const Lines lines = Read_Lines(written);
      EXPECT_FALSE(Has_Line(lines, kNormalEnd));
      EXPECT_EQ(Block_At(lines, Find_Line(lines, block[0]), block.size()), block);
      EXPECT_EQ(Closing_Line(lines), "The analysis ended due to runtime error No. 7.");
    }
    if (names.plot != full) {
      EXPECT_FALSE(Read_Lines(names.plot).empty());
    }
  }
}

}  // namespace
}  // namespace tarno
