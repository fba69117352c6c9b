// A whole run that must stop with input error 93 and a given block.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno::test {

// Runs the input in a fresh engine: it must end with input error 93 whose problem and
// solution lines are the block, as the first error block of the report and of the
// message file alike, every line of it within the report's width.
inline void Expect_Input_Error_93_Block(const std::string& input, const std::vector<std::string>& block,
                                        const std::string& what) {
  SCOPED_TRACE(what);
  EngineRun run;
  const RunResult r = run.Run(input);
  EXPECT_EQ(r.code, 193);
  EXPECT_EQ(First_Block_Problem_And_Solution(r.report), block);
  EXPECT_EQ(First_Block_Problem_And_Solution(r.messages), block);
  Expect_Error_Blocks_Within_Report_Width(r.report, what);
}

}  // namespace tarno::test
