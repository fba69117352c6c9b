// The one writer of the error that ends a run, the record it fills and the copy of it
// that the terminal shows.
#include "core/error_record.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/names_from_host.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "soil/py_models.h"
#include "soil/soil_harness.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

// The run files open in a directory of the test's own.
class ErrorRecordTest : public ::testing::Test {
 protected:
  test::RunFileCapture files_;
};

// What the terminal copy writes on standard error: the lines between empty lines.
std::string Terminal_Copy() {
  testing::internal::CaptureStderr();
  Show_Stopping_Error_Block();
  return testing::internal::GetCapturedStderr();
}

// The record takes what the writer writes, cause lines above a headline of another form
// included, and nothing that either file takes before or after the block; the terminal
// shows the report's lines without their trailing blanks.
TEST_F(ErrorRecordTest, TheRecordTakesTheBlockWholeAndNothingBesideIt) {
  g_RunFiles.b_Names_From_Host = true;
  Write(report()).a("A line of the input echo");
  Write(messages()).a("Reading soil layering data");
  Stop_On_Error(Input_Error_Stop(99), {&messages(), &report()}, [](TextFile& file) {
    if (&file == &report()) Write(file).a("INPUT ERROR - a cause above the headline   ");
    Write(file).nl().a("***** Input Error No. 99 *****").nl(2).a("Line 7 of the input data file");
  });
  Write(report()).a("A line of the end of the run");
  EXPECT_EQ(g_ErrorRecord.report_lines.view(),
            "INPUT ERROR - a cause above the headline   \n\n***** Input Error No. 99 *****\n\n"
            "Line 7 of the input data file\n");
  EXPECT_EQ(g_ErrorRecord.message_lines.view(), "\n***** Input Error No. 99 *****\n\nLine 7 of the input data file\n");
  EXPECT_EQ(i_Error_Number, 199);
  EXPECT_EQ(Error_Record_Fault(), "");
  EXPECT_EQ(Terminal_Copy(),
            "\nINPUT ERROR - a cause above the headline\n\n***** Input Error No. 99 *****\n\n"
            "Line 7 of the input data file\n\n");
}

// The record holds what an error writes however long it is: a block of more than 32 KiB
// reaches the terminal to its last line.
TEST_F(ErrorRecordTest, ABlockLongerThan32KiBReachesTheTerminalWhole) {
  g_RunFiles.b_Names_From_Host = true;
  std::string block;
  for (int k = 1; k <= 1000; ++k)
    block += "Line " + std::to_string(k) + " of a long error block" + std::string(30, '.') + "\n";
  ASSERT_GT(block.size(), 32u * 1024);
  Stop_On_Error(Runtime_Error_Stop(10), {&report(), &messages()}, [&](TextFile& file) { Write(file).a(block); });
  EXPECT_EQ(g_ErrorRecord.report_lines.view(), block + "\n");
  EXPECT_EQ(Terminal_Copy(), "\n" + block + "\n");
}

// A site that wrote its block itself and stored its number by hand, as no error site
// does: its block never reached the record, and the build that checks the record refuses
// the run.
TEST_F(ErrorRecordTest, ANumberStoredBesideTheWriterIsAFaultOfTheRecord) {
  Write(report()).a("**** Runtime Error No. 28 ****");
  i_Error_Number = 228;
  EXPECT_TRUE(g_ErrorRecord.report_lines.view().empty());
  EXPECT_EQ(Error_Record_Fault(), "the run stopped with error 228, which was not written through the writer");
  if (kErrorRecordChecked)
    EXPECT_THROW(Check_Error_Record(), ErrorRecordFault);
  else
    EXPECT_NO_THROW(Check_Error_Record());
  i_Error_Number = 0;
}

// An error raised while another one's block is being written is refused where the record
// is checked; elsewhere its lines join the other's block, which alone stops the run.
TEST_F(ErrorRecordTest, AnErrorInsideAnotherOnesBlock) {
  const auto nested = [] {
    Stop_On_Error(Runtime_Error_Stop(11), {&report()}, [](TextFile& file) {
      Write(file).a("outer");
      Runtime_Error(8, "inner", "none");
    });
  };
  if (kErrorRecordChecked) {
    EXPECT_THROW(nested(), ErrorRecordFault);
    g_ErrorRecord.Clear();
    return;
  }
  nested();
  EXPECT_EQ(i_Error_Number, 211);
  EXPECT_EQ(Error_Record_Fault(), "");
}

// An error that names a failed run file writes its block in a run that has stopped
// already; the run keeps its first error, its number and its record.
TEST_F(ErrorRecordTest, AnErrorWrittenAfterTheStopKeepsTheFirst) {
  Stop_On_Error(Runtime_Error_Stop(10), {&report()}, [](TextFile& file) { Write(file).a("first"); });
  Stop_On_Error({207, "RUN00007", StopLine::Below_Block, true}, {&report()},
                [](TextFile& file) { Write(file).a("second"); });
  Stop_On_Error(Runtime_Error_Stop(9), {&report()}, [](TextFile& file) { Write(file).a("third"); });
  EXPECT_EQ(i_Error_Number, 210);
  EXPECT_EQ(g_ErrorRecord.report_lines.view(), "first\n");
  EXPECT_EQ(files_.Report(),
            (std::vector<std::string>{"first", "", "", "Tarno ended prematurely due to runtime error number RUN00010",
                                      "second"}));
}

// p-y models that stop the run with runtime error 46: one writes its block itself and
// stores the number by hand, the other gives the block to the writer.
int32_t Model_Writing_Its_Own_Block(int32_t) {
  for (TextFile* file : {&messages(), &report()}) Write(*file).a("**** Runtime Error No. 46 ****");
  i_Error_Number = 246;
  return 0;
}

int32_t Model_Through_The_Writer(int32_t) {
  Stop_On_Error(Runtime_Error_Stop(46), {&messages(), &report()},
                [](TextFile& file) { Write(file).a("**** Runtime Error No. 46 ****"); });
  return 0;
}

// A p-y model whose error block throws half-way through its writing.
int32_t Model_Whose_Block_Throws(int32_t) {
  Stop_On_Error(Runtime_Error_Stop(46), {&messages(), &report()}, [](TextFile& file) {
    Write(file).a("**** Runtime Error No. 46 ****");
    throw std::runtime_error("a block writer threw");
  });
  return 0;
}

// A whole run of the example whose p-y models are model, through the host's names, and
// what the terminal showed.
struct ModelRun {
  int32_t code;
  std::string terminal;
};

ModelRun Run_With_Model(int32_t (*model)(int32_t)) {
  const std::array<PYModelEntry, kPYModelCount> models = g_PY_Models;
  test::EngineRun run(test::RunScope::Whole);
  const std::string input = test::Read_File(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp");
  EXPECT_EQ(run.Run(input).code, 0);
  const fs::path names = run.dir() / "NAMES.DAT";
  test::Write_File(names, test::Read_File(names) + kNamesFromHostLine + "\n");
  for (PYModelEntry& m : g_PY_Models) m.routine = model;
  testing::internal::CaptureStderr();
  const int32_t code = run.Rerun().code;
  const std::string terminal = testing::internal::GetCapturedStderr();
  g_PY_Models = models;
  return {code, terminal};
}

// The error that the writer wrote ends the run and reaches the terminal; one whose block
// was written beside the writer cannot end a run where the record is checked: the run
// ends as an internal failure (208).
TEST(ErrorRecordRuns, OnlyAnErrorWrittenThroughTheWriterEndsARun) {
  const ModelRun through = Run_With_Model(Model_Through_The_Writer);
  EXPECT_EQ(through.code, 246);
  EXPECT_EQ(through.terminal, "\n**** Runtime Error No. 46 ****\n\n");
  const ModelRun beside = Run_With_Model(Model_Writing_Its_Own_Block);
  EXPECT_EQ(beside.code, kErrorRecordChecked ? 208 : 246);
  EXPECT_EQ(beside.terminal, "");
  i_Error_Number = 0;
}

// A block writer that throws leaves the record: the internal error that the throw ends
// in is written and stored as the run's own, and reaches the terminal alone, whether the
// build checks the record or not.
TEST(ErrorRecordRuns, AThrowFromABlockWriterEndsAsAnInternalFailure) {
  const ModelRun threw = Run_With_Model(Model_Whose_Block_Throws);
  EXPECT_EQ(threw.code, 208);
  EXPECT_EQ(threw.terminal,
            "\n**** Runtime Error No. 8 ****\n\nProblem:  An internal consistency check failed: a block writer "
            "threw.\nSolution: Please report this problem together with the input data file.\n\n");
  EXPECT_FALSE(g_ErrorRecord.b_Recording);
}

}  // namespace
}  // namespace tarno
