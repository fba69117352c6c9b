// The axial range of a section, one rule for every kind of run: from the nominal axial
// tensile capacity, included, up to the nominal axial compressive capacity, not included.
// A shaft of plain concrete (a tensile capacity of 0) at thrusts at, just inside and just
// outside both ends, as a bending-properties-only run, a load case, a push-over and a
// buckling trial; and the blocks of runtime errors 24 to 27, which name the load cases or
// LRFD combinations of the thrust by their own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "model/pile_section.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

RunResult Run_Whole(const std::string& input) { return EngineRun(RunScope::Whole).Run(input); }

// The text with its first `from` replaced; the test fails when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A value as an input field that reads back as the same double.
std::string Exact_Field(double v) {
  char field[32];
  std::snprintf(field, sizeof field, "%.17g", v);
  return field;
}

// Whether the report holds the lines given, one after the other.
bool Holds_In_Order(const Lines& report, const Lines& lines) {
  auto at = report.begin();
  for (const std::string& line : lines) {
    at = std::find(at, report.end(), line);
    if (at == report.end()) return false;
    ++at;
  }
  return true;
}

using test::Holds_Block;

const std::string kPushoverBlock = "PILE PUSHOVER ANALYSIS DATA\n1\n0\n5\n0.005\n0.001\n0.0\n";
const std::string kBucklingBlock = "PILE BUCKLING ANALYSIS DATA\n2\n10\n5.0\n0.0\n0.0\n5000.0\n1000.0\n";
const std::string kLoading = "LOADING\n1\n1 1 5.0 0.0 100.0 1\n";

// The plain shaft of the fixture (SI: thrusts in kN, the thrust lists' own unit) with the
// studies given as their blocks, each switched on where given.
std::string Shaft(const std::string& pushover, const std::string& buckling, const std::string& loading) {
  std::string text =
      test::Read_File(test::Test_Data_Path("engine/fixtures/plain_concrete_shaft_studies_si.inp"));
  if (pushover.empty()) text = Replaced(text, "ComputePushover YES", "ComputePushover NO");
  if (buckling.empty()) text = Replaced(text, "ComputePileBuckling YES", "ComputePileBuckling NO");
  return Replaced(text, kPushoverBlock + kBucklingBlock + kLoading, pushover + buckling + loading);
}

std::string Load_Case_At(const std::string& thrust) {
  return Shaft("", "", "LOADING\n1\n1 1 5.0 0.0 " + thrust + " 1\n");
}

std::string Pushover_At(const std::string& thrust) {
  return Shaft("PILE PUSHOVER ANALYSIS DATA\n1\n0\n5\n0.005\n0.001\n" + thrust + "\n", "", kLoading);
}

// Two trials: at 0 and at the maximum compression load given.
std::string Trials_To(const std::string& maximum) {
  return Shaft("", "PILE BUCKLING ANALYSIS DATA\n2\n2\n5.0\n0.0\n0.0\n5000.0\n" + maximum + "\n", kLoading);
}

std::string Bending_Properties_At(const std::vector<std::string>& thrusts) {
  std::string block = "AXIAL THRUST LOADS\n" + std::to_string(thrusts.size()) + "\n";
  for (std::size_t k = 0; k < thrusts.size(); ++k) block += std::to_string(k + 1) + " " + thrusts[k] + "\n";
  return Replaced(Shaft("", "", block), "ComputeEIOnly NO", "ComputeEIOnly YES");
}

// The shaft's nominal axial compressive capacity, in kN.
double Squash_Load() {
  EXPECT_EQ(Run_Whole(Load_Case_At("100.0")).code, 0);
  return g_Sections(1).rd_Nom_Axial_Capacity_Sec;
}

constexpr double kJust = 0.001;  // kN: just inside or outside an end of the range

TEST(AxialRange, EveryKindOfRunTakesTheTensileCapacityAndNotTheCompressiveOne) {
  const double pc = Squash_Load();
  ASSERT_GT(pc, 100.0);
  const std::string below_0 = Exact_Field(-kJust), at_0 = "0.0", above_0 = Exact_Field(kJust);
  const std::string below_pc = Exact_Field(pc - kJust), at_pc = Exact_Field(pc), above_pc = Exact_Field(pc + kJust);

  // A bending-properties-only run computes the curves of the thrusts within the range.
  const RunResult section = Run_Whole(Bending_Properties_At({below_0, at_0, above_0, below_pc, at_pc, above_pc}));
  EXPECT_EQ(section.code, -355);  // warning 355: the curves above 0 peak before a strain of 0.003
  char kept_row[3][40];
  const double kept[3] = {0.0, kJust, pc - kJust};
  for (int k = 0; k < 3; ++k) std::snprintf(kept_row[k], sizeof kept_row[k], "%7d         %12.3f", k + 1, kept[k]);
  EXPECT_TRUE(Holds_In_Order(section.report,
                             {"The following computations were performed only for the axial thrust values in the valid range.",
                              "Number of Axial Thrust Force Values Determined from Input Data = 3", kept_row[0],
                              kept_row[1], kept_row[2]}));

  // A load case's and the push-over's thrust outside the range stop the run at the section
  // analysis, in tension with runtime error 25 and in compression with 24.
  struct Stop {
    std::string thrust;
    int32_t load_case, pushover;  // the return codes
  };
  const std::vector<Stop> stops = {
      {below_0, 225, 225}, {at_0, 0, 0}, {above_0, -355, -355}, {below_pc, 0, 0}, {at_pc, 224, 224}, {above_pc, 224, 224},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.thrust);
    EXPECT_EQ(Run_Whole(Load_Case_At(s.thrust)).code, s.load_case);
    EXPECT_EQ(Run_Whole(Pushover_At(s.thrust)).code, s.pushover);
  }

  // A buckling trial outside the range of pile section 1 is not made. The first trial, at
  // 0, is made; the second at the squash load is not, nor at a maximum above it, which is
  // lowered to it (warning 356). A study of two trials whose second is not made carried
  // only the trial at zero thrust and estimates no capacity (warning 392; both: -300).
  const std::string not_made = "it was not made: the thrust lies outside the axial range of pile section 1.";
  struct Trial {
    std::string maximum;
    int32_t code;
    bool second_made;
  };
  for (const Trial& t : std::vector<Trial>{{below_pc, 0, true}, {at_pc, -392, false}, {above_pc, -300, false}}) {
    SCOPED_TRACE(t.maximum);
    const RunResult run = Run_Whole(Trials_To(t.maximum));
    EXPECT_EQ(run.code, t.code);
    EXPECT_EQ(test::Plot_Records(run.plot, "Line 18:").size(), t.second_made ? 2u : 1u);
    EXPECT_EQ(std::find(run.report.begin(), run.report.end(), not_made) != run.report.end(), !t.second_made);
  }
}

std::string Example(const std::string& name) { return test::Read_File(test::Example_Path(name)); }

// examples/steel-pipe-soft-clay.inp with the load cases given (its cases 1 and 2 share a
// thrust of 100 kips; the pipe's squash load is 1,328.894 kips).
std::string Pipe_Cases(const std::string& cases) {
  return Replaced(Example("steel-pipe-soft-clay.inp"),
                  "LOADING\n2\n1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n", "LOADING\n" + cases);
}

// examples/lrfd-drilled-shaft.inp with the second load group's thrust given.
std::string Lrfd_Shaft(const std::string& live_thrust) {
  return Replaced(Example("lrfd-drilled-shaft.inp"), "2 2 10000.0 600000.0 100000.0 0\n",
                  "2 2 10000.0 600000.0 " + live_thrust + " 0\n");
}

TEST(AxialRange, TheErrorNamesTheLoadCasesOfTheThrustByTheirOwnNumbers) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines lines;  // the problem and the thrust line
  };
  const std::vector<Case> cases = {
      {"a third case, the list's second thrust", Pipe_Cases("3\n1 1 20000.0 0.0 100000.0 1\n2 2 20000.0 0.0 100000.0 1\n3 1 20000.0 0.0 5000000.0 1\n"),
       224,
       {"Problem:  The axial thrust load for load case no. 3 exceeds the axial structural capacity in compression.",
        "          Axial thrust load                  =        5000.000 kips    "}},
      {"two cases of one thrust",
       Pipe_Cases("3\n1 1 20000.0 0.0 5000000.0 1\n2 2 20000.0 0.0 100000.0 1\n3 1 20000.0 0.0 5000000.0 1\n"), 224,
       {"Problem:  The axial thrust load for load cases 1 and 3",
        "          exceeds the axial structural capacity in compression.",
        "          Axial thrust load                  =        5000.000 kips    "}},
      {"a run of cases",
       Pipe_Cases("5\n1 1 20000.0 0.0 100000.0 1\n2 1 20000.0 0.0 -4000000.0 1\n3 1 20000.0 0.0 -4000000.0 1\n"
                  "4 2 20000.0 0.0 -4000000.0 1\n5 1 20000.0 0.0 5000000.0 1\n"),
       225,
       {"Problem:  The axial thrust load for load cases 2 to 4", "          exceeds the axial structural capacity in tension.",
        "          Axial thrust load              =       -4000.000 kips    "}},
      {"tension without LRFD", Pipe_Cases("2\n1 1 20000.0 0.0 100000.0 1\n2 1 20000.0 0.0 -5000000.0 1\n"), 225,
       {"Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension.",
        "          Axial thrust load              =       -5000.000 kips    "}},
      // Combination 1 (Strength I) has the largest of the four factored thrusts.
      {"an LRFD combination, the list's fourth thrust", Lrfd_Shaft("2500000.0"), 226,
       {"Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression capacity.",
        "          Factored axial thrust loading      =        4750.000 kips    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = Run_Whole(c.input);
    EXPECT_EQ(run.code, c.code);
    Lines block = c.lines;
    block.insert(block.begin(), {"**** Runtime Error No. " + std::to_string(c.code - 200) + " ****", ""});
    EXPECT_TRUE(Holds_Block(run.report, block));
    EXPECT_TRUE(Holds_Block(run.messages, c.lines));
  }
}

// A thrust typed as the tensile capacity that the report prints lies on that end of the
// range: the short shaft's steel gives -1,828.7999999999995 kips, and -1,828,800 lbs is
// -1,828.8 kips, two units in the last place beyond it. Its curve is computed (the
// section carries almost no moment there, so a shear of 150 kips does not converge; one
// of 1 lb does), while a tenth of a pound more is runtime error 25, whose block prints the
// two values with the decimals that tell them apart. At the compressive end of the plain
// SI shaft, a thrust within a few units in the last place of the squash load lies on the
// end, which the range does not take.
TEST(AxialRange, AThrustTypedAsThePrintedCapacityLiesOnThatEnd) {
  const auto shaft = [](const std::string& load_case) {
    return Replaced(Example("short-shaft-tip-shear.inp"), "1 1 150000.0 0.0 300000.0 1\n", load_case + "\n");
  };
  const RunResult at_end = Run_Whole(shaft("1 1 150000.0 0.0 -1828800.0 1"));
  EXPECT_EQ(at_end.code, 210);
  EXPECT_TRUE(Holds_In_Order(at_end.report, {"Axial Thrust Force =  -1828.800 kips    ",
                                            "   1             -1828.800                 2.931          -0.05492333"}));
  EXPECT_EQ(Run_Whole(shaft("1 1 1.0 0.0 -1828800.0 1")).code, 0);

  struct Beyond {
    const char* what;
    std::string input;
    int32_t code;
    Lines lines;
  };
  const double pc = Squash_Load();
  const double two_below = std::nextafter(std::nextafter(pc, 0.0), 0.0);
  const std::vector<Beyond> cases = {
      {"a tenth of a pound beyond the tensile end", shaft("1 1 150000.0 0.0 -1828800.1 1"), 225,
       {"          Axial thrust load              =       -1828.8001 kips    ",
        "          Nominal axial tensile capacity =       -1828.8000 kips    "}},
      {"a hundredth of a pound beyond it", shaft("1 1 150000.0 0.0 -1828800.01 1"), 225,
       {"          Axial thrust load              =       -1828.80001 kips    ",
        "          Nominal axial tensile capacity =       -1828.80000 kips    "}},
      {"two units in the last place below the squash load", Load_Case_At(Exact_Field(two_below)), 224,
       {"          Axial thrust load                  =         992.335927064539 kN      ",
        "          Nominal axial compressive capacity =         992.335927064540 kN      "}},
  };
  for (const Beyond& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = Run_Whole(c.input);
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(Holds_Block(r.report, c.lines));
    EXPECT_TRUE(Holds_Block(r.messages, c.lines));
  }
}

}  // namespace
}  // namespace tarno
