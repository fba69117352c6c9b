// Puts the engine back to the state of a fresh process before every test (see
// fresh_engine_state.h), whatever the order in which the tests run.
#include <gtest/gtest.h>

#include "core/error_record.h"
#include "support/fresh_engine_state.h"

namespace tarno::test {
namespace {

class FreshEngineState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Reset_Engine_To_Fresh_Process(); }
  // Whatever a test ran, the error that stopped the engine last was written through the
  // one writer of errors, and its block stands in the record that the terminal shows.
  void OnTestEnd(const ::testing::TestInfo&) override { EXPECT_EQ(Error_Record_Fault(), ""); }
};

// Installed when the test program loads, before any test runs; the listener list owns it.
const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineState);
  return true;
}();

}  // namespace
}  // namespace tarno::test
