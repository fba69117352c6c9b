// The Hoek-Brown rock types: the constant mi that every massive-rock layer takes from its
// rock type code before the input echo, and whole runs that read it, stop at a code that
// names no rock, or call the engine more than once in one process.
#include "soil/hoek_brown_rock_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/soil_profile.h"
#include "report/echo_chapter_harness.h"
#include "support/masked_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

struct RockCase {
  int32_t code;
  std::string group, name;
  int32_t mi;
};

TEST(HoekBrownRockTypes, CodesNameTheirRockAndGiveItsConstant) {
  const RockCase cases[] = {
      {1, "sedimentary", "anhydrite", 12},   {15, "sedimentary", "sparitic limestones", 10},
      {16, "metamorphic", "amphibolites", 26}, {35, "igneous", "granite", 32},
      {39, "igneous", "perioditite", 25},    {42, "igneous", "tuff", 13},
      {43, "unclassified", "", 4},           {44, "unclassified", "", 5},
      {71, "unclassified", "", 32},          {0, "", "", 0},
      {72, "", "", 0},                       {-5, "", "", 0},
  };
  for (const RockCase& c : cases) {
    SCOPED_TRACE(c.code);
    const RockType rock = Rock_Type(c.code);
    EXPECT_EQ(rock.group, c.group);
    EXPECT_EQ(rock.name, c.name);
    EXPECT_EQ(rock.mi, c.mi);
    EXPECT_EQ(fn_Is_Rock_Type(c.code), !c.group.empty());
  }
}

// A sand over two massive-rock layers of the given rock type codes.
std::string Rock_Input(int32_t second, int32_t third) {
  const auto rock = [](int32_t code) {
    const std::string line = "150 1000 " + std::to_string(code) + " 0.25 50 1e6 0\n";
    return line + line;
  };
  return "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + "END OPTIONS\n" +
         test::One_Pipe_Section() + "SOIL LAYERS\n3\n5 0 10\n110 32 0\n110 32 0\n16 10 20\n" + rock(second) +
         "16 20 40\n" + rock(third) + test::kOneLoadCase + "END\n";
}

// Every massive-rock layer takes its code's mi at both its points, whatever an earlier
// run left there; a code that names no rock gives none (0); other layers are not touched.
TEST(HoekBrownRockTypes, EveryMassiveRockLayerTakesItsConstantAtBothPoints) {
  test::Read_Input(Rock_Input(44, 72));
  SoilPropertyProfile& p = g_SoilProfile;
  for (int32_t point = 1; point <= 6; ++point) p.rd_HB_mi(point) = 7.0;  // as an earlier run may leave them
  Take_Hoek_Brown_mi();
  EXPECT_EQ(p.rd_HB_mi(1), 7.0);
  EXPECT_EQ(p.rd_HB_mi(2), 7.0);
  EXPECT_EQ(p.rd_HB_mi(3), 5.0);
  EXPECT_EQ(p.rd_HB_mi(4), 5.0);
  EXPECT_EQ(p.rd_HB_mi(5), 0.0);
  EXPECT_EQ(p.rd_HB_mi(6), 0.0);
}

// examples/shaft-massive-rock-hoek-brown.inp with the rock type code of its massive rock
// (line 65; the bottom line takes the top's) replaced.
std::string Example_With_Rock_Type(const std::string& code) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/shaft-massive-rock-hoek-brown.inp",
                               {{65, "135.0 8000.0 " + code + " 0.25 55.0 2400000.0 0.0"}});
}

const std::string kOptionLine = "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ";

// Whole runs: the echo names the rock and its mi, the summary of soil properties prints
// the mi the p-y curves read, and a code that names no rock stops the run with input
// error 92 right after the layer's rock-mass modulus option, in the report and in the
// message file, before the unit-weight check and the summary.
TEST(HoekBrownRockTypes, RunsNameTheRockOrStopWhereTheEchoReachesTheCode) {
  struct Case {
    std::string code;
    std::string line;  // empty: the run stops with input error 92
    std::string summary_mi;
  };
  const Case cases[] = {
      {"13", "   The rock type is (sedimentary) crystalline limestones, Hoek-Brown Material Constant mi = 12",
       "   12.0000"},
      {"35", "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", "   32.0000"},
      {"43", "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", "    4.0000"},
      {"0", "", ""},
      {"72", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(Example_With_Rock_Type(c.code));
    if (!c.line.empty()) {
      EXPECT_EQ(r.code, 0);
      EXPECT_TRUE(test::Holds_Block(r.report, {kOptionLine, "            in massive rock.", c.line, ""}));
      bool printed = false;
      for (const std::string& row : r.report)
        printed |= row.rfind("  2           Massive ", 0) == 0 && row.find(c.summary_mi) != std::string::npos;
      EXPECT_TRUE(printed) << c.summary_mi;
      continue;
    }
    EXPECT_EQ(r.code, 192);
    const Lines block = {"**** Input Data Error No. 92 ****", "", "Problem:  In the SOIL LAYERS data:",
                         "          the rock type code of massive rock layer 2 is " + c.code + "."};
    Lines expected = {kOptionLine, "            in massive rock.", ""};
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_TRUE(test::Holds_Block(r.report, expected));
    EXPECT_TRUE(test::Holds_Block(r.messages, block));
    for (const std::string& line : r.report) EXPECT_EQ(line.find("Depth of the lowest soil layer"), std::string::npos);
  }
}

// Calls in one process that reach the rock type more than once, one with a push-over that
// reruns the analysis: a run after one of another rock type, and after one stopped at a
// code that names no rock, writes what it wrote first.
TEST(HoekBrownRockTypes, CallsInOneProcessTakeTheirOwnConstant) {
  std::string pushover = Example_With_Rock_Type("35");
  pushover.replace(pushover.find("ComputePushover NO"), 18, "ComputePushover YES");
  pushover.replace(pushover.find("LOADING"), 0, "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.5\n0.1\n300000.0\n");
  const auto expect_same = [](const test::RunResult& again, const test::RunResult& first) {
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(test::Masked(again.report), test::Masked(first.report));
    EXPECT_EQ(again.plot, first.plot);
    EXPECT_EQ(test::Masked(again.messages), test::Masked(first.messages));
  };
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult granite = run.Run(pushover);
  ASSERT_EQ(granite.code, 0);
  const test::RunResult unknown = run.Run(Example_With_Rock_Type("0"));
  EXPECT_EQ(unknown.code, 192);
  const test::RunResult tuff = run.Run(Example_With_Rock_Type("42"));
  EXPECT_EQ(tuff.code, 0);
  EXPECT_NE(test::Masked(tuff.report), test::Masked(granite.report));
  expect_same(run.Run(pushover), granite);
  expect_same(run.Run(Example_With_Rock_Type("0")), unknown);
}

}  // namespace
}  // namespace tarno
