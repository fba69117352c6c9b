// The earlier readers on input they were not written for: every file ends in an input
// error of the engine's own (or reads cleanly), never in a crash or a stray exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input_legacy/earlier_input.h"
#include "input_legacy/parse_input_file.h"
#include "input_legacy/reader_harness.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

const test::Reader kReaders[] = {Read_Input_File_Gen2, Read_Input_File_Gen1, Parse_Input_File};

bool Orderly(int32_t error) { return error == 0 || (error > 100 && error < 200); }

TEST(ReaderRobustness, FilesOfOtherFormatsEndInAnInputError) {
  std::vector<fs::path> files;
  const fs::path root(TARNO_TEST_DATA_DIR);
  for (const fs::path& dir : {root / "input" / "fixtures", root / ".." / "fuzz" / "corpus", root / "input_legacy" / "fixtures"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".inp") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files)
    for (const test::Reader reader : kReaders) {
      const auto r = test::Read_Text(reader, test::Read_File(file));
      EXPECT_TRUE(Orderly(r.error)) << file << ": " << r.error;
    }
}

// Every leading part of the earlier generations' files: the reading stops with an input
// error (most often the end of the file before END), whatever line the cut falls on.
TEST(ReaderRobustness, EveryCutOfTheTwinFilesEndsInAnInputError) {
  struct Case {
    const char* fixture;
    test::Reader reader;
  };
  for (const Case& c : {Case{"gen2_twin.inp", Read_Input_File_Gen2}, Case{"gen1_twin.inp", Read_Input_File_Gen1}}) {
    const std::vector<std::string> lines = test::Lines(test::Legacy_Fixture(c.fixture));
    std::string text;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      text += lines[k] + "\n";
      const auto r = test::Read_Text(c.reader, text);
      EXPECT_TRUE(r.error > 100 && r.error < 200) << c.fixture << " cut after line " << k + 1 << ": " << r.error;
    }
  }
}

}  // namespace
}  // namespace tarno
