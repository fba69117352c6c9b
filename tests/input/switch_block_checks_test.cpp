// The switches of the OPTIONS block against the blocks that give what they ask for: a
// switch without its data, a run that would not do what a switch asks, a full analysis
// without a load case and the LRFD runs stop at END with input error 92 naming the switch
// and the block; with the block given the same input runs.
#include "input/switch_block_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunScope;
using Lines = std::vector<std::string>;

// Every switch that a row does not set is off.
const std::string kSwitchesOff =
    "UseLRFD NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nPrintPYCurves NO\n"
    "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\n";

// A 50 ft elastic pipe (type 11) in one soft clay layer; the options follow the switches
// that are off, so that they win.
std::string Pile_Input(const std::string& options, const std::string& blocks) {
  return "TARNOV8\nTITLE\nswitch checks\n\n\n\n\nOPTIONS\nUnits USCS\n" + kSwitchesOff + options +
         "NumberPileIncrements\n50\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
         "END OPTIONS\n"
         "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.0\n2549.0\n"
         "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n" +
         blocks + "END\n";
}

const std::string kOneCase = "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n";

// The problem lines of the input error 92 block of the report.
Lines Problem_Of_92(const test::RunResult& r) {
  const auto head = std::find(r.report.begin(), r.report.end(), "**** Input Data Error No. 92 ****");
  if (head == r.report.end() || head + 2 >= r.report.end()) return {};
  const auto end = std::find_if(head + 2, r.report.end(), [](const std::string& l) { return l.rfind("Solution:", 0) == 0; });
  return Lines(head + 2, end);
}

// Every line of the input error 92 block, from its headline to the last line of its
// solution, fits the report's 80 columns.
void Expect_Block_Fits(const test::RunResult& r) {
  auto line = std::find(r.report.begin(), r.report.end(), "**** Input Data Error No. 92 ****");
  ASSERT_NE(line, r.report.end());
  bool solution = false;
  for (; line != r.report.end() && !(solution && line->empty()); ++line) {
    solution = solution || line->rfind("Solution:", 0) == 0;
    EXPECT_LE(line->size(), 80u) << *line;
  }
}

struct SwitchCase {
  const char* what;
  std::string options;
  std::string refused;  // the blocks of the refused input
  std::string given;    // the blocks that give what the switch needs
  Lines problem;
};

TEST(SwitchBlockChecks, ASwitchWithoutWhatItNeedsIsInputError92AndRunsWithIt) {
  const std::string movement = "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n";
  const SwitchCase cases[] = {
      {"soil movement for all cases without the block", "UseSoilMovement ONE\n", kOneCase, kOneCase + movement,
       {"Problem:  UseSoilMovement ONE needs a soil movement profile of at least 2 points",
        "          in the SOIL MOVEMENTS block, but the input data give none."}},
      {"soil movement per case without the block", "UseSoilMovement ALL\n", kOneCase, kOneCase + movement,
       {"Problem:  UseSoilMovement ALL needs a soil movement profile of at least 2 points",
        "          for each load case in the SOIL MOVEMENTS block, but the input data",
        "          give none."}},
      {"tip shear without the block", "UseTipShear YES\n", kOneCase, kOneCase + "TIP SHEAR\n1\n1 0.0 0.0\n",
       {"Problem:  UseTipShear YES needs at least one row", "          in the TIP SHEAR block, but the input data give none."}},
      {"tip shear of no row", "UseTipShear YES\n", kOneCase + "TIP SHEAR\n0\n", kOneCase + "TIP SHEAR\n1\n1 0.0 0.0\n",
       {"Problem:  UseTipShear YES needs at least one row", "          in the TIP SHEAR block, but the input data give none."}},
      {"printed p-y curves of no depth", "PrintPYCurves YES\n", kOneCase + "DEPTHS OF PRINTED P-Y CURVES\n0\n",
       kOneCase + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n",
       {"Problem:  PrintPYCurves YES needs at least one depth in the DEPTHS OF PRINTED",
        "          P-Y CURVES block, but the input data give none."}},
      {"a distributed load of no point", "UseDistributedLoading ONE\n", kOneCase + "0\n",
       kOneCase + "2\n1 0.0 10.0\n2 10.0 10.0\n",
       {"Problem:  UseDistributedLoading ONE needs a distributed load profile of at least",
        "          one point in the LOADING block, but the input data give none."}},
      {"distributed loads of no case", "UseDistributedLoading ALL\n",
       "LOADING\n2\n1 1 20000.0 0.0 0.0 1\n2 1 30000.0 0.0 0.0 1\n0\n0\n",
       "LOADING\n2\n1 1 20000.0 0.0 0.0 1\n2 1 30000.0 0.0 0.0 1\n0\n2\n1 0.0 10.0\n2 10.0 10.0\n",
       {"Problem:  UseDistributedLoading ALL needs a distributed load profile of at least",
        "          one point for one of its load cases in the LOADING block, but the",
        "          input data give none."}},
      {"a stiffness matrix without the block", "ComputeKmatrix YES\n", kOneCase,
       kOneCase + "FOUNDATION STIFFNESS\n0\n5\n0\n",
       {"Problem:  ComputeKmatrix YES needs at least one point",
        "          in the FOUNDATION STIFFNESS block, but the input data give none."}},
      {"a stiffness matrix of no point", "ComputeKmatrix YES\n", kOneCase + "FOUNDATION STIFFNESS\n0\n0\n0\n",
       kOneCase + "FOUNDATION STIFFNESS\n0\n5\n0\n",
       {"Problem:  ComputeKmatrix YES needs at least one point",
        "          in the FOUNDATION STIFFNESS block, but the input data give none."}},
      {"a push-over of no point", "ComputePushover YES\n",
       kOneCase + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n0\n1.0\n0.1\n0.0\n",
       kOneCase + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n5\n1.0\n0.1\n0.0\n",
       {"Problem:  ComputePushover YES needs at least one point in the PILE PUSHOVER",
        "          ANALYSIS DATA block, but the input data give none."}},
      {"no LOADING block", "", "", kOneCase,
       {"Problem:  The full analysis has no load case to solve:", "          the input data hold no LOADING block.",
        "          Without one the analysis could only print p-y curves (PrintPYCurves",
        "          YES with the DEPTHS OF PRINTED P-Y CURVES block), which it is not",
        "          asked for.", "          The allowed number of load cases is 1 to 100."}},
      {"a LOADING block of no case", "", "LOADING\n0\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nLOADING\n0\n",
       {"Problem:  The full analysis has no load case to solve:", "          the LOADING block gives 0 load cases.",
        "          Without one the analysis could only print p-y curves (PrintPYCurves",
        "          YES with the DEPTHS OF PRINTED P-Y CURVES block), which it is not",
        "          asked for.", "          The allowed number of load cases is 1 to 100."}},
      {"stiffness method 1 from a fixed head", "ComputeKmatrix YES\n",
       "LOADING\n1\n1 2 20000.0 0.0 0.0 1\nFOUNDATION STIFFNESS\n1\n5\n1\n",
       "LOADING\n1\n1 2 20000.0 0.001 0.0 1\nFOUNDATION STIFFNESS\n1\n5\n1\n",
       {"Problem:  The pile-head stiffness matrix of method 1 (ComputeKmatrix YES and the",
        "          FOUNDATION STIFFNESS block) rotates the head by the rotation that load",
        "          case 1 reaches, but load case 1 (load type 2) holds the head rotation",
        "          at 0: the rotation steps would be 0, and the rotational terms of the",
        "          matrix cannot be formed."}},
      {"stiffness method 1 from a given deflection and no slope", "ComputeKmatrix YES\n",
       "LOADING\n1\n1 5 0.5 0.0 0.0 1\nFOUNDATION STIFFNESS\n1\n5\n1\n",
       "LOADING\n1\n1 4 0.5 0.0 0.0 1\nFOUNDATION STIFFNESS\n1\n5\n1\n",
       {"Problem:  The pile-head stiffness matrix of method 1 (ComputeKmatrix YES and the",
        "          FOUNDATION STIFFNESS block) rotates the head by the rotation that load",
        "          case 1 reaches, but load case 1 (load type 5) holds the head rotation",
        "          at 0: the rotation steps would be 0, and the rotational terms of the",
        "          matrix cannot be formed."}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The printed depths of a row whose given blocks hold them.
    const std::string print = c.given.find("DEPTHS") != std::string::npos && c.options.empty() ? "PrintPYCurves YES\n" : "";
    EngineRun run;
    const auto refused = run.Run(Pile_Input("ComputeEIOnly NO\n" + c.options, c.refused));
    EXPECT_EQ(refused.code, 192);
    EXPECT_EQ(Problem_Of_92(refused), c.problem);
    Expect_Block_Fits(refused);
    const auto given = run.Run(Pile_Input("ComputeEIOnly NO\n" + c.options + print, c.given));
    EXPECT_EQ(given.code, 0) << ::testing::PrintToString(Problem_Of_92(given));
  }
}

// A run of the bending properties alone analyses no pile, and computes the curves of its
// nonlinear sections at the thrusts that AXIAL THRUST LOADS gives.
TEST(SwitchBlockChecks, ABendingPropertiesRunRefusesStudiesAndNeedsItsThrusts) {
  const std::string thrusts = "AXIAL THRUST LOADS\n1\n1 0.0\n";
  const struct {
    const char* option;
    const char* problem;
  } studies[] = {
      {"ComputeKmatrix", "a pile-head stiffness matrix"},
      {"ComputePushover", "a push-over analysis"},
      {"ComputePileBuckling", "a pile buckling analysis"},
  };
  EngineRun run;
  for (const auto& s : studies) {
    SCOPED_TRACE(s.option);
    const auto r = run.Run(Pile_Input("ComputeEIOnly YES\n" + std::string(s.option) + " YES\n", thrusts));
    EXPECT_EQ(r.code, 192);
    EXPECT_EQ(Problem_Of_92(r),
              (Lines{"Problem:  " + std::string(s.option) + " YES asks for " + s.problem + ",",
                     "          but a run of the bending properties of the sections alone",
                     "          (ComputeEIOnly YES) analyses no pile."}));
  }
  // A steel pipe (type 4) needs a thrust, which AXIAL THRUST LOADS or LOADING gives (the
  // later block's rows); the elastic pipe above needs none.
  const std::string pipe = "SECTIONS\n1\n1\n4\n50.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
  EngineRun whole(RunScope::Whole);
  const auto section_only = [&](const std::string& blocks, bool lrfd = false) {
    return whole.Run("TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" + kSwitchesOff + (lrfd ? "UseLRFD YES\n" : "") +
                   "END OPTIONS\n" + pipe + blocks + "END\n");
  };
  const Lines no_thrust = {"Problem:  Section 1 is of type 4, whose bending properties are computed at",
                           "          axial thrusts, but this run of the bending properties alone",
                           "          (ComputeEIOnly YES) has none: neither an AXIAL THRUST LOADS block",
                           "          nor a load case of the LOADING block gives one."};
  const std::string loading = "LOADING\n3\n1 1 0.0 0.0 0.0 1\n2 1 0.0 0.0 500000.0 1\n3 1 0.0 0.0 200000.0 1\n";
  const struct {
    const char* what;
    std::string blocks;
    bool lrfd;
    int32_t code;
    int32_t thrusts;  // analysed
  } rows[] = {
      {"no block", "", false, 192, 0},
      {"a LOADING block of no case", "LOADING\n0\n", false, 192, 0},
      {"AXIAL THRUST LOADS", thrusts, false, 0, 1},
      {"AXIAL THRUST LOADS of no row: a thrust of 0", "AXIAL THRUST LOADS\n0\n", false, 0, 1},
      {"the thrusts of LOADING", loading, false, 0, 3},
      {"the thrusts of LOADING with LRFD", loading, true, 0, 3},
      {"LOADING after AXIAL THRUST LOADS", thrusts + loading, false, 0, 3},
      {"AXIAL THRUST LOADS after LOADING", loading + thrusts, false, 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto r = section_only(row.blocks, row.lrfd);
    EXPECT_EQ(r.code, row.code);
    if (row.code != 0) {
      EXPECT_EQ(Problem_Of_92(r), no_thrust);
      Expect_Block_Fits(r);
      continue;
    }
    EXPECT_NE(std::find(r.report.begin(), r.report.end(),
                        "Number of Axial Thrust Force Values Determined from Input Data = " + std::to_string(row.thrusts)),
              r.report.end());
  }
  EXPECT_EQ(run.Run(Pile_Input("ComputeEIOnly YES\n", "")).code, 0);
}

// One load group of dead load and one combination that takes it once: factored
// combination 1 is a head shear of 20000 lbs and a moment of 100000 in-lbs at a thrust of
// 50000 lbs.
const std::string kLrfdBlocks =
    "LRFD LOADS\n1\n1 1 20000.0 100000.0 50000.0 0\n"
    "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead\n";

TEST(SwitchBlockChecks, AnLRFDRunSolvesItsCombinationsAlone) {
  const std::string movement = "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n";
  const struct {
    const char* what;
    std::string options, blocks;
    Lines problem;
  } cases[] = {
      {"a LOADING block", "", kLrfdBlocks + kOneCase,
       {"Problem:  The input data hold a LOADING block, but an LRFD analysis",
        "          (UseLRFD YES) solves its factored load combinations alone: it would",
        "          use none of the load cases, distributed loads and length-study flags",
        "          of that block."}},
      {"soil movement per LOADING case, at the block before its profile lines", "UseSoilMovement ALL\n",
       kLrfdBlocks + movement,
       {"Problem:  UseSoilMovement ALL reads one soil movement profile for each load case",
        "          of the LOADING block, which an LRFD analysis (UseLRFD YES) does not",
        "          analyse."}},
      {"soil movement per LOADING case without the block", "UseSoilMovement ALL\n", kLrfdBlocks,
       {"Problem:  UseSoilMovement ALL reads one soil movement profile for each load case",
        "          of the LOADING block, which an LRFD analysis (UseLRFD YES) does not",
        "          analyse."}},
      {"the distributed loads of LOADING", "UseDistributedLoading ONE\n", kLrfdBlocks,
       {"Problem:  UseDistributedLoading ONE reads its distributed loads in the LOADING",
        "          block, which an LRFD analysis (UseLRFD YES) does not analyse: its",
        "          distributed loads are those of the load groups of the LRFD LOADS",
        "          block."}},
      {"no combination", "", "LRFD LOADS\n1\n1 1 20000.0 100000.0 50000.0 0\n",
       {"Problem:  The LRFD analysis (UseLRFD YES) has no LRFD load combination to solve:",
        "          the input data hold no LRFD FACTORS AND CASES block.",
        "          Without one the analysis could only print p-y curves (PrintPYCurves",
        "          YES with the DEPTHS OF PRINTED P-Y CURVES block), which it is not",
        "          asked for."}},
  };
  EngineRun run;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = run.Run(Pile_Input("ComputeEIOnly NO\nUseLRFD YES\n" + c.options, c.blocks));
    EXPECT_EQ(r.code, 192);
    EXPECT_EQ(Problem_Of_92(r), c.problem);
    Expect_Block_Fits(r);
  }
  // One profile for every combination is what an LRFD run takes.
  EXPECT_EQ(run.Run(Pile_Input("ComputeEIOnly NO\nUseLRFD YES\nUseSoilMovement ONE\n", kLrfdBlocks + movement)).code, 0);
}

// The lines of the report from the stiffness matrix chapter to the end of the file.
Lines Stiffness_Chapter(const Lines& report) {
  const auto head = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("Pile-head Stiffness Matrix") != std::string::npos;
  });
  EXPECT_NE(head, report.end());
  return head == report.end() ? Lines{} : Lines(head, report.end());
}

// The stiffness matrix of an LRFD run starts from factored combination 1: its loads
// (method 0), and the thrust at which the steps are solved (both methods), are those of
// the same pile whose load case 1 is that combination.
TEST(SwitchBlockChecks, TheStiffnessMatrixOfAnLRFDRunStartsFromCombination1) {
  for (const char* method : {"0", "1"}) {
    SCOPED_TRACE(method);
    const std::string stiffness = "FOUNDATION STIFFNESS\n" + std::string(method) + "\n4\n1\n";
    EngineRun lrfd(RunScope::Whole);
    const auto a = lrfd.Run(Pile_Input("ComputeEIOnly NO\nUseLRFD YES\nComputeKmatrix YES\n", kLrfdBlocks + stiffness));
    ASSERT_EQ(a.code, 0) << a.messages.back();
    EngineRun plain(RunScope::Whole);
    const auto b =
        plain.Run(Pile_Input("ComputeEIOnly NO\nComputeKmatrix YES\n", "LOADING\n1\n1 1 20000.0 100000.0 50000.0 1\n" + stiffness));
    ASSERT_EQ(b.code, 0) << b.messages.back();
    EXPECT_EQ(Stiffness_Chapter(a.report), Stiffness_Chapter(b.report));
    // The thrust matters: the same pile's load case at no thrust gives other terms.
    EngineRun unloaded(RunScope::Whole);
    const auto c = unloaded.Run(
        Pile_Input("ComputeEIOnly NO\nComputeKmatrix YES\n", "LOADING\n1\n1 1 20000.0 100000.0 0.0 1\n" + stiffness));
    ASSERT_EQ(c.code, 0);
    EXPECT_NE(Stiffness_Chapter(c.report), Stiffness_Chapter(b.report));
  }
}

// The chapter of the p-y curves printed at the listed depths.
Lines PY_Chapter(const Lines& report) {
  const auto head = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("p-y Curves Reported for Specified Depths") != std::string::npos;
  });
  const auto end = std::find_if(head, report.end(), [](const std::string& l) {
    return l.find("Summary of Pile-head Responses") != std::string::npos ||
           l.find("Computed Values of Pile Loading") != std::string::npos;
  });
  Lines chapter(head, end);
  // Without the rule and the empty lines that open the next heading.
  while (!chapter.empty() && chapter.back().find_first_not_of('-') == std::string::npos) chapter.pop_back();
  return chapter;
}

// Without a load case the printed p-y curves are the result of the analysis: the same
// curves as a run that solves a case prints after it.
TEST(SwitchBlockChecks, ARunWithoutALoadCasePrintsItsPYCurves) {
  const std::string depths = "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0\n";
  EngineRun none(RunScope::Whole);
  const auto a = none.Run(Pile_Input("ComputeEIOnly NO\nPrintPYCurves YES\n", depths + "LOADING\n0\n"));
  ASSERT_EQ(a.code, 0) << a.messages.back();
  EngineRun one(RunScope::Whole);
  const auto b = one.Run(Pile_Input("ComputeEIOnly NO\nPrintPYCurves YES\n", depths + kOneCase));
  ASSERT_EQ(b.code, 0);
  const Lines curves = PY_Chapter(a.report);
  ASSERT_GT(curves.size(), 20u);
  EXPECT_EQ(curves, PY_Chapter(b.report));
  EXPECT_EQ(test::Plot_Records(a.plot, "Line 6 ").size(), 1u);
  EXPECT_EQ(a.report.back(), b.report.back());
}

// A data line under a block whose switch is off, which the block leaves unread, reaches the
// block loop: its input error 99 names the block and its keyword line, the option line
// that switches it off, what the block has read, and what to do. A line near a keyword is
// still that keyword mistyped, and a block whose switch is on says nothing of it.
TEST(SwitchBlockChecks, ADataLineUnderABlockSwitchedOffNamesTheBlockAndItsSwitch) {
  struct Case {
    const char* what;
    std::string input;
    std::string line;  // the line quoted, and its number
    long number;
    Lines further;
  };
  const std::string pushover = std::string(TARNO_EXAMPLES_DIR) + "/pipe-pile-stiffness-pushover-buckling-si.inp";
  const Case cases[] = {
      {"the studies of the example switched off, their blocks kept",
       test::File_With_Lines(pushover, {{17, "ComputeKmatrix NO"}, {18, "ComputePushover NO"},
                                        {19, "ComputePileBuckling NO"}}),
       "2", 60,
       {"It follows the PILE PUSHOVER ANALYSIS DATA block, whose keyword line",
        "is line 59 of the input data file. The block reads its data lines only",
        "with ComputePushover YES: line 18 of the input data file,",
        "ComputePushover NO, switches a push-over analysis off, so the block",
        "has read none of its lines.",
        "Switch a push-over analysis on with ComputePushover YES in the OPTIONS",
        "block, or leave out the block's data lines."}},
      {"the rows of the p-y modifiers", Pile_Input("UsePYModifiers NO\n", "GROUP EFFECT FACTORS\n1\n1 0.0 0.45 1.0\n"),
       "1 0.0 0.45 1.0", 49,
       {"It follows the GROUP EFFECT FACTORS block, whose keyword line is line",
        "47 of the input data file. The block reads its rows only with",
        "UsePYModifiers YES: line 19 of the input data file, UsePYModifiers NO,",
        "switches p-y modifiers off, so the block has read its number of rows", "alone.",
        "Switch p-y modifiers on with UsePYModifiers YES in the OPTIONS block,", "or leave out the block's rows."}},
      {"the distributed loads after the load cases", Pile_Input("", kOneCase + "1\n1 0.0 10.0\n"), "1", 49,
       {"It follows the LOADING block, whose keyword line is line 46 of the",
        "input data file. The block reads its distributed load lines only with",
        "UseDistributedLoading ONE or ALL: line 12 of the input data file,",
        "UseDistributedLoading NO, switches distributed loads off, so the block",
        "has read its load cases alone.", "Switch distributed loads on with UseDistributedLoading ONE or ALL in",
        "the OPTIONS block, or leave out the block's distributed load lines."}},
      {"a block whose switch is on", Pile_Input("ComputePushover YES\n", kOneCase +
                                                "PILE PUSHOVER ANALYSIS DATA\n1\n0\n10\n1.0\n0.1\n0.0\n7\n"),
       "7", 57, {}},
      {"a line near a keyword after a block switched off", Pile_Input("", kOneCase + "PILE PUSHOVER ANALYSIS DATA\nLoading\n"),
       "Loading", 50,
       {"It is near the keyword line below: write it exactly as it stands", "there, from column 1:", "  \"LOADING\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = EngineRun().Run(c.input);
    EXPECT_EQ(r.code, 199);
    const Lines block = test::Unrecognized_Line_Block(c.line, c.number, c.further);
    ASSERT_GE(r.report.size(), block.size());
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block);
  }
}

}  // namespace
}  // namespace tarno
