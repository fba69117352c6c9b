// The section analysis driver and the moment-curvature report files: file numbering and
// names, the hand-over of the thrusts, input bending curves, refused sections, and the
// report blocks' edge cases.
#include "section/section_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/warning_catalogue.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_report.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/section_curves.h"
#include "model/section_working_set.h"
#include "model/warning_registry.h"
#include "section/moment_curvature_report.h"
#include "section/section_pass_harness.h"
#include "section/section_report_blocks.h"
#include "section/section_test_support.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// A 30 in shaft of 8 single bars, cage offset in inches.
std::string Shaft(const std::string& offset = "0.0") {
  return "1\n20.0\n0.0\n30.0\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n1.0\n0.79\n3.0\n" +
         offset + "\n";
}

std::string EI_Only_Input(const std::vector<std::string>& sections, const std::string& thrusts,
                          const std::string& options = "") {
  std::string text = "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" + options + "END OPTIONS\nSECTIONS\n" +
                     std::to_string(sections.size()) + "\n";
  for (std::size_t k = 0; k < sections.size(); ++k) text += std::to_string(k + 1) + "\n" + sections[k];
  return text + "AXIAL THRUST LOADS\n" + thrusts + "END\n";
}

const std::string kThreeThrusts = "3\n1 0.0\n2 50000.0\n3 100000.0\n";

std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back("mc" + std::to_string(k) + ".txt");
  return names;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// ---- Moment-curvature report files -------------------------------------------------

TEST(MomentCurvatureFiles, TwoSectionsWithThreeThrustsFillEntriesOneToSix) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft(), Shaft()}, kThreeThrusts), Names(6));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  for (int entry = 1; entry <= 6; ++entry) {
    const int s = (entry - 1) / 3 + 1, j = (entry - 1) % 3 + 1;
    const auto lines = Read_Lines(run.File("mc" + std::to_string(entry) + ".txt"));
    EXPECT_EQ(static_cast<int>(lines.size()), g_MCTable.i_MC_NumPoints(s, j)) << entry;
  }
  EXPECT_FALSE(Contains(pass.report, "No moment-curvature report file"));
}

// A list shorter than the run's curves, as its host chose it: the curves after its last
// name get no file, and each section that holds such curves says so once for all of
// them, in the report and the message file, with the entries that their files would be.
// No warning is counted: the warning of curves without a file is for a list that holds
// the most names that a run reads.
TEST(MomentCurvatureFiles, AShortListWritesWhatItCanAndSaysSoOncePerSection) {
  using Lines = std::vector<std::string>;
  struct Case {
    int names;
    std::vector<Lines> notices;  // each of the notices, in its chapter
  };
  const Case cases[] = {
      {4,
       {{"No moment-curvature report file was written for Section 2, axial",
         "thrusts 2 to 3 (2 curves): M_vs_EI_report_names.txt lists 4 names, and",
         "these curves' files would be entries 5 to 6."}}},
      {2,
       {{"No moment-curvature report file was written for Section 1, axial",
         "thrust 3: M_vs_EI_report_names.txt lists 2 names, and this curve's", "file would be entry 3."},
        {"No moment-curvature report file was written for Section 2, axial",
         "thrusts 1 to 3 (3 curves): M_vs_EI_report_names.txt lists 2 names, and",
         "these curves' files would be entries 4 to 6."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    SectionPassRun run;
    run.Read(EI_Only_Input({Shaft(), Shaft()}, kThreeThrusts), Names(c.names));
    const SectionPass pass = run.Analyse();
    ASSERT_EQ(pass.error, 0);
    for (int entry = 1; entry <= 6; ++entry)
      EXPECT_EQ(std::filesystem::exists(run.File("mc" + std::to_string(entry) + ".txt")), entry <= c.names) << entry;
    for (const Lines* lines : {&pass.report, &pass.messages}) {
      for (const Lines& notice : c.notices) {
        const auto at = std::search(lines->begin(), lines->end(), notice.begin(), notice.end());
        EXPECT_NE(at, lines->end()) << notice[1];
      }
      const auto notices = std::count_if(lines->begin(), lines->end(), [](const std::string& l) {
        return l.starts_with("No moment-curvature report file");
      });
      EXPECT_EQ(notices, static_cast<long>(c.notices.size()));
    }
    EXPECT_EQ(g_Warnings.i_Warning_Count(kWarningCurveWithoutFile), 0);
  }
}

TEST(MomentCurvatureFiles, ABlankNameWritesNoFile) {
  SectionPassRun run;
  std::vector<std::string> names = Names(3);
  names[1] = "";
  run.Read(EI_Only_Input({Shaft()}, kThreeThrusts), names);
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_TRUE(std::filesystem::exists(run.File("mc1.txt")));
  EXPECT_TRUE(std::filesystem::exists(run.File("mc3.txt")));
  EXPECT_TRUE(Contains(pass.messages, "Section 1, axial thrust 2: entry 2 of M_vs_EI_report_names.txt"));
}

TEST(MomentCurvatureFiles, ARunFileOrAFileThatCannotBeOpenedStopsWithRuntimeError7) {
  for (const std::string bad : {"plot", "input", "missing"}) {
    SectionPassRun run;
    std::vector<std::string> names = Names(3);
    run.Read(EI_Only_Input({Shaft()}, kThreeThrusts), names);
    RunFiles& f = g_RunFiles;
    std::string name = bad == "plot"    ? std::string(f.s_Plot_File_Name.trimmed())
                       : bad == "input" ? std::string(f.s_Input_File_Name.trimmed())
                                        : run.File("no/such/dir/mc2.txt").string();
    f.s_MvsEI_Report_Name(2) = name;
    const SectionPass pass = run.Analyse();
    EXPECT_EQ(pass.error, 207) << bad;
    EXPECT_TRUE(Contains(pass.report, "**** Runtime Error No. 7 ****")) << bad;
    EXPECT_TRUE(Contains(pass.messages, "(entry 2 of M_vs_EI_report_names.txt)")) << bad;
    EXPECT_FALSE(std::filesystem::exists(run.File("mc3.txt"))) << bad;
    if (bad == "input") {
      EXPECT_FALSE(Read_File(name).empty()) << "the input file was overwritten";
    }
  }
}

// A list that names one file at two entries, by one name or by two (a link, "./x1" for
// "x1", a folder and ".."), whether the entries follow one another or not: the later
// curve would write over the earlier one's file. The whole run stops at the later entry
// with runtime error 7 naming both entries and their names; the earlier file keeps its
// own curve, and no later curve gets a file. One device may take every curve.
TEST(MomentCurvatureFiles, AListNamingOneFileTwiceStopsWithRuntimeError7NamingBothEntries) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::vector<std::string> names;  // in the run directory, or absolute
    int earlier, later;              // the entries that name one file, 0 for none
  };
  const Case cases[] = {
      {"x1 at entries 1 and 2", {"x1", "x1", "x3"}, 1, 2},
      {"x1 at entries 1 and 3", {"x1", "x2", "x1"}, 1, 3},
      {"./x1 at entry 3", {"x1", "x2", "./x1"}, 1, 3},
      {"a link to x1 at entry 3", {"x1", "x2", "link"}, 1, 3},
      {"a hard link to x2 at entry 3", {"x1", "x2", "hard"}, 2, 3},
      {"sub/../x2 at entry 2", {"x1", "sub/../x2", "x2"}, 2, 3},
      {"/dev/null for every curve", {"/dev/null", "/dev/null", "/dev/null"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    fs::create_directory(run.dir() / "sub");
    fs::create_symlink("x1", run.dir() / "link");
    Write_File(run.dir() / "x2", "earlier\n");
    fs::create_hard_link(run.dir() / "x2", run.dir() / "hard");
    const RunResult r = run.Run(EI_Only_Input({Shaft()}, kThreeThrusts), 1, c.names);
    const auto path = [&](int entry) {
      const std::string& name = c.names[static_cast<std::size_t>(entry - 1)];
      return name.front() == '/' ? name : (run.dir() / name).string();
    };
    if (c.later == 0) {
      EXPECT_EQ(r.code, 0);
      continue;
    }
    EXPECT_EQ(r.code, 207);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 7 ****",
        "",
        "Problem:  The moment-curvature report file of Section 1, axial thrust " + std::to_string(c.later),
        "          (entry " + std::to_string(c.later) + " of M_vs_EI_report_names.txt)",
        "          is the file of entry " + std::to_string(c.earlier) + " as well, which an earlier curve has written:",
        "          entry " + std::to_string(c.earlier) + ": " + path(c.earlier),
        "          entry " + std::to_string(c.later) + ": " + path(c.later),
        "Solution: Name in M_vs_EI_report_names.txt a different file for each curve.",
    };
    for (const std::vector<std::string>* lines : {&r.report, &r.messages})
      EXPECT_NE(std::search(lines->begin(), lines->end(), block.begin(), block.end()), lines->end());
    // The earlier file holds its own curve, at its thrust; the entries after it none.
    const std::vector<std::string> earlier = Read_Lines(path(c.earlier));
    ASSERT_FALSE(earlier.empty());
    EXPECT_EQ(earlier.back().substr(15),
              field::E(g_MCTable.rd_MC_Curvature(1, c.earlier, g_MCTable.i_MC_NumPoints(1, c.earlier)), 15, 8));
    EXPECT_EQ(static_cast<int>(earlier.size()), g_MCTable.i_MC_NumPoints(1, c.earlier));
    if (c.later < 3) {
      EXPECT_FALSE(fs::exists(path(3)));
    }
  }
}

TEST(MomentCurvatureFiles, ASectionKeepingFewerThrustsTakesTheNextEntries) {
  // The 30 in shaft carries all three thrusts; the 18 in shaft (about 1250 kips) drops
  // the 1500 kips thrust. Its two curves take entries 4 and 5, after the first section's
  // three, and none of them is written over.
  const std::string small = "1\n20.0\n0.0\n18.0\n" + kConcrete +
                            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
                            "8\n1\n1.0\n0.79\n3.0\n0.0\n";
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft(), small}, "3\n1 0.0\n2 50000.0\n3 1500000.0\n"), Names(6));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  ASSERT_EQ(g_SectionWork.i_Section_Thrust_Count, 2);
  const int expected[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};  // section, thrust
  for (int entry = 1; entry <= 5; ++entry) {
    const auto lines = Read_Lines(run.File("mc" + std::to_string(entry) + ".txt"));
    const int s = expected[entry - 1][0], j = expected[entry - 1][1];
    ASSERT_FALSE(lines.empty()) << entry;
    EXPECT_EQ(static_cast<int>(lines.size()), g_MCTable.i_MC_NumPoints(s, j)) << entry;
    EXPECT_EQ(lines.back().substr(15), field::E(g_MCTable.rd_MC_Curvature(s, j, g_MCTable.i_MC_NumPoints(s, j)), 15, 8))
        << entry;
  }
  EXPECT_FALSE(std::filesystem::exists(run.File("mc6.txt")));
}

TEST(MomentCurvatureFiles, EveryRunCountsItsCurvesFromTheFirstSection) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft()}, kThreeThrusts), Names(3));
  ASSERT_EQ(run.Analyse().error, 0);
  std::filesystem::remove(run.File("mc1.txt"));
  ASSERT_EQ(run.Analyse().error, 0);
  EXPECT_TRUE(std::filesystem::exists(run.File("mc1.txt")));
}

// ---- Thrust hand-over and run kinds ------------------------------------------------

std::string Full_Input(const std::string& options, const std::string& loads) {
  return "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + options +
         "END OPTIONS\nSECTIONS\n1\n1\n" + Shaft() +
         "SOIL LAYERS\n1\n1 0.0 30.0\n110.0 500.0 0.02\n110.0 600.0 0.02\n" + loads + "END\n";
}

TEST(ThrustHandOver, ConventionalRunWritesLine3aWithTheLoadCaseThrusts) {
  SectionPassRun run;
  run.Read(Full_Input("", "LOADING\n2\n1 1 1000.0 0.0 50000.0 0\n2 1 2000.0 0.0 20000.0 0\n"), Names(2));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_TRUE(Contains(pass.report, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2"));
  ASSERT_FALSE(pass.plot.empty());
  EXPECT_EQ(pass.plot[0], std::string("    2") + std::string(99, ' ') +
                              "Line 3a : Number of axial thrusts for conventional analysis");
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(1), 20.0);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(2), 50.0);
}

TEST(ThrustHandOver, LrfdRunTakesTheFactoredThrusts) {
  const std::string lrfd =
      "LRFD LOADS\n2\n1 1 1000.0 20000.0 50000.0 0\n2 2 500.0 10000.0 20000.0 0\n"
      "LRFD FACTORS AND CASES\n2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
      "2 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\nService\n";
  SectionPassRun run;
  run.Read(Full_Input("UseLRFD YES\n", lrfd), Names(2));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_TRUE(Contains(pass.report, "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2"));
  ASSERT_FALSE(pass.plot.empty());
  EXPECT_EQ(pass.plot[0],
            std::string("    2") + std::string(99, ' ') + "Line 3c : Number of axial thrusts for LRFD analyses");
  // 1.0 x 50 + 1.0 x 20 and 1.25 x 50 + 1.75 x 20 kips.
  EXPECT_NEAR(g_SectionWork.rd_Section_Thrust_List(1), 70.0, 1e-9);
  EXPECT_NEAR(g_SectionWork.rd_Section_Thrust_List(2), 97.5, 1e-9);
  EXPECT_NEAR(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 97.5, 1e-9);
}

TEST(ThrustHandOver, ElasticSectionsGetTheirCurveCountFromTheList) {
  SectionPassRun run;
  run.Read(EI_Only_Input({"11\n10.0\n1\n3000000.0\n12.0\n12.0\n24.0\n24.0\n288.0\n288.0\n13824.0\n13824.0\n"},
                         kThreeThrusts));
  ASSERT_EQ(run.Analyse().error, 0);
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 3);
  EXPECT_EQ(g_MCTable.i_MC_NumPoints(1, 3), 150);
}

TEST(ThrustHandOver, SummaryOnlyKeepsTheThrustTableAndSummariesWithoutRows) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft()}, kThreeThrusts, "PrintSummaryOnly YES\n"), Names(3));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_TRUE(Contains(pass.report, "   Number     Axial Thrust Force"));
  EXPECT_TRUE(Contains(pass.report, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
  EXPECT_FALSE(Contains(pass.report, "Axial Thrust Force = "));
  EXPECT_FALSE(Contains(pass.report, "Definitions of Run Messages and Notes:"));
  EXPECT_FALSE(Contains(pass.report, "  Bending "));
  EXPECT_TRUE(std::filesystem::exists(run.File("mc3.txt")));
}

// ---- The driver's own steps --------------------------------------------------------

TEST(SectionDriver, BarCircleIsPlacedAgainWithTheCageOffsetOnlyInTheWorkingSet) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft("2.0")}, kThreeThrusts));
  PileSection& sec = g_Sections(1);
  sec.rd_Bar_Y.fill(99.0);  // placed again from the circle, without the offset
  ASSERT_EQ(run.Analyse().error, 0);
  // R = (30 - 1)/2 - 3 = 11.5 in; bar 3 on the y axis.
  EXPECT_NEAR(sec.rd_Bar_Y(3), 11.5, 1e-12);
  EXPECT_NEAR(g_SectionWork.rd_Work_Bar.Y(3), 13.5, 1e-12);
  EXPECT_NEAR(g_SectionWork.rd_Work_Bar.Y(1), 2.0, 1e-12);
}

TEST(SectionDriver, CasedShaftBarsThatDoNotFitInsideTheCasingStopBeforeAnyLine) {
  // The reader places the circle in the 36 in casing; inside a wall of 17.6 in only
  // 0.8 in are left for bars of 1 in: runtime error 39.
  const std::string cased = "2\n20.0\n0.0\n36.0\n17.6\n36000.0\n29000000.0\n" + kConcrete +
                            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
                            "8\n1\n1.0\n0.79\n3.0\n0.0\n";
  SectionPassRun run;
  run.Read(EI_Only_Input({cased}, kThreeThrusts));
  const SectionPass pass = run.Analyse();
  EXPECT_EQ(pass.error, 239);
  EXPECT_FALSE(Contains(pass.report, "Dimensions and Properties"));
  EXPECT_TRUE(pass.plot.empty());
}

TEST(SectionDriver, MicropileSectionsAreRefused) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft()}, kThreeThrusts));
  g_Sections(1).i_Section_Type = kMicropile;  // the reader refuses them at END already
  const SectionPass pass = run.Analyse();
  EXPECT_EQ(pass.error, 192);
  EXPECT_TRUE(Contains(pass.report, "micropile section (type 14)"));
}

// ---- Input bending curves ----------------------------------------------------------

std::string Curves(const std::string& curves) { return "13\n20.0\n0.0\n24.0\n" + curves; }

TEST(InputBendingCurves, CurvesThePileAnalysisCannotReadAreRefused) {
  struct Case {
    const char* what;
    std::string curves;
    std::string text;
    // Set after the reading, which refuses at END a curve of fewer than two points and an
    // EI of 0 or less: the points of the curve, and the EI of its second point.
    int32_t points = -1;
    double second_ei = 0;
  };
  const std::string two_points = "1\n0.0\n2\n0.0\n1.0e6\n2000.0\n5.0e5\n";
  const Case cases[] = {
      {"one point of zero moment", two_points, "point, of zero moment; its table needs two points", 1},
      {"no point", two_points, "the curve has no point", 0},
      {"negative stiffness", two_points, "has the bending stiffness -5.0000E+02;", -1, -5.0e5},
      {"falling curvature", "1\n0.0\n2\n1000.0\n1.0e6\n1500.0\n2.0e6\n", "falls or stays"},
  };
  for (const Case& c : cases) {
    SectionPassRun run;
    run.Read(EI_Only_Input({Curves(c.curves)}, "1\n1 0.0\n"));
    if (c.points >= 0) g_Sections(1).i_Input_Num_Points(1) = c.points;
    if (c.second_ei != 0) g_Sections(1).rd_Input_EI(2, 1) = c.second_ei;
    const SectionPass pass = run.Analyse();
    EXPECT_EQ(pass.error, 193) << c.what;
    EXPECT_TRUE(Contains(pass.report, c.text)) << c.what;
    test::Expect_Error_Blocks_Within_Report_Width(pass.report, c.what);
    EXPECT_TRUE(pass.plot.empty()) << c.what;
  }
}

TEST(InputBendingCurves, ThrustsMustMatchThoseOfTheSectionsAnalysedBefore) {
  const std::string curves =
      Curves("2\n0.0\n2\n1000.0\n1.0e6\n2000.0\n5.0e5\n50000.0\n2\n1000.0\n1.0e6\n2000.0\n5.0e5\n");
  {
    SectionPassRun run;  // thrusts 0 and 50 kips after a shaft analysed at 0, 50 and 100
    run.Read(EI_Only_Input({Shaft(), curves}, kThreeThrusts));
    const SectionPass pass = run.Analyse();
    EXPECT_EQ(pass.error, 193);
    EXPECT_TRUE(Contains(pass.report, "Problem:  SECTIONS block, Section 2: the input bending curves are given at 2"));
    EXPECT_TRUE(Contains(pass.report, "          axial thrusts, not at the 3 axial thrusts of the other sections of"));
    test::Expect_Error_Blocks_Within_Report_Width(pass.report);
  }
  {
    SectionPassRun run;  // the same thrusts: accepted
    run.Read(EI_Only_Input({Shaft(), curves}, "2\n1 0.0\n2 50000.0\n"));
    EXPECT_EQ(run.Analyse().error, 0);
  }
  {
    SectionPassRun run;  // the curves first: the shaft is analysed at their thrusts
    run.Read(EI_Only_Input({curves, Shaft()}, kThreeThrusts));
    EXPECT_EQ(run.Analyse().error, 0);
    EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 2);
    EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 50.0);
  }
}

TEST(InputBendingCurves, RefinementAndTheInputAsItIs) {
  // 10 points from a first moment of 0 (no added point): s = 140 / 9 = 15, 136 points;
  // 150 points: the input itself.
  std::string ten = "1\n0.0\n10\n", many = "1\n0.0\n150\n";
  for (int i = 0; i < 10; ++i) ten += std::to_string(100.0 * i) + "\n" + std::to_string(1.0e6 - 5.0e4 * i) + "\n";
  for (int i = 0; i < 150; ++i) many += std::to_string(10.0 * i) + "\n" + std::to_string(2.0e6 - 1.0e4 * i) + "\n";
  // 10 points from a first moment of 50 in-lb: a point of zero moment goes ahead,
  // s = 140 / 10 = 14, 141 points.
  std::string lifted = "1\n0.0\n10\n";
  for (int i = 0; i < 10; ++i) lifted += std::to_string(50.0 + 100.0 * i) + "\n" + std::to_string(1.0e6) + "\n";
  SectionPassRun run;
  run.Read(EI_Only_Input({Curves(ten), Curves(many), Curves(lifted)}, "1\n1 0.0\n"));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_EQ(g_MCTable.i_MC_NumPoints(1, 1), 136);
  EXPECT_EQ(g_MCTable.i_MC_NumPoints(2, 1), 150);
  EXPECT_EQ(g_MCTable.i_MC_NumPoints(3, 1), 141);
  EXPECT_EQ(g_MCTable.rd_MC_Moment(3, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(g_MCTable.rd_MC_Moment(3, 1, 15), 0.05);  // the first input point, in kip-in
  // The count of thrusts goes on the plot file for the first section only.
  ASSERT_FALSE(pass.plot.empty());
  EXPECT_EQ(pass.plot[0],
            std::string("    1") + std::string(99, ' ') + "Line 3b : Number of axial thrusts for input M-EI section");
  int count_records = 0;
  for (const auto& line : pass.plot) count_records += line.find("Line 3b") != std::string::npos;
  EXPECT_EQ(count_records, 1);
  EXPECT_DOUBLE_EQ(g_MCTable.rd_MC_Moment(2, 1, 150), 1.49);  // 1490 in-lb in kip-in
  EXPECT_DOUBLE_EQ(g_MCTable.rd_MC_Curvature(2, 1, 150), 1.49 / 510.0);  // at EI 510 kip-in^2
  EXPECT_DOUBLE_EQ(g_MCTable.rd_NomMomentCap(2, 1), 1490.0);  // in-lb
  EXPECT_DOUBLE_EQ(g_MCTable.rd_MC_Moment(1, 1, 16), 0.1);    // the second input point
  for (int i = 1; i < 136; ++i) EXPECT_LT(g_MCTable.rd_MC_Curvature(1, 1, i), g_MCTable.rd_MC_Curvature(1, 1, i + 1));
}

// ---- Report blocks -----------------------------------------------------------------

TEST(InterpolateSectionCurve, BracketsExtrapolatesAndGuardsShortRows) {
  static CurveTable x, y;
  const double xs[] = {1.0, 2.0, 4.0, 4.0, 8.0};
  const double ys[] = {10.0, 20.0, 40.0, 60.0, 80.0};
  for (int i = 1; i <= 5; ++i) {
    x(i, 3) = xs[i - 1];
    y(i, 3) = ys[i - 1];
  }
  struct Case {
    double at;
    int n;
    double expected;
  };
  const Case cases[] = {
      {1.5, 5, 15.0},   {3.0, 5, 30.0}, {0.0, 5, 0.0},  // between points 1 and 2: below, it extrapolates
      {100.0, 5, 80.0}, {6.0, 5, 80.0},                 // the last segment and beyond: the last value
      {1.5, 2, 20.0},   {0.5, 1, 10.0}, {0.5, 0, 0.0},  // two points: the second; one: the first
      {4.0, 4, 40.0},                                   // at x(3) of four points: still segment 2-3
  };
  for (const Case& c : cases) {
    double v = -1;
    Interpolate_Section_Curve(3, c.at, v, x, y, c.n);
    EXPECT_DOUBLE_EQ(v, c.expected) << c.at << " with " << c.n << " points";
  }
  // Equal bracketing abscissae give the first value instead of a division by zero.
  const double flat_x[] = {1.0, 1.0, 2.0, 3.0};
  for (int i = 1; i <= 4; ++i) x(i, 4) = flat_x[i - 1], y(i, 4) = 10.0 * i;
  double v = -1;
  Interpolate_Section_Curve(4, 0.5, v, x, y, 4);
  EXPECT_DOUBLE_EQ(v, 10.0);
}

class BarBlocks : public SectionTest {
 protected:
  void Bars(std::initializer_list<std::array<double, 3>> bars) {
    SectionWorkingSet& w = g_SectionWork;
    w.i_Section_Units = 1;
    int32_t n = 0;
    for (const auto& b : bars) {
      ++n;
      w.rd_Work_Bar.X(n) = b[0];
      w.rd_Work_Bar.Y(n) = b[1];
      w.rd_Work_Bar_Diameter(n) = b[2];
      w.rd_Work_Bar_Area(n) = 0.79;
    }
    w.i_Work_Number_of_Bars = n;
  }
};

TEST_F(BarBlocks, MinimumSpacingSkipsTouchingBundles) {
  // Bars 1 and 2 touch (a bundle); 3 lies 4 in from bar 2 and 5 in from bar 1.
  Bars({{{0.0, 0.0, 1.0}}, {{1.0, 0.0, 1.0}}, {{5.0, 0.0, 1.0}}});
  double s = 0;
  int32_t i = 0, j = 0;
  Compute_Min_Bar_Spacing(s, i, j);
  EXPECT_DOUBLE_EQ(s, 3.0);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);
  Bars({{{0.0, 0.0, 1.0}}, {{1.0, 0.0, 1.0}}});  // only the bundle: bars 1 and 2 anyway
  Compute_Min_Bar_Spacing(s, i, j);
  EXPECT_DOUBLE_EQ(s, 0.0);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
  Bars({{{0.0, 0.0, 1.0}}});
  Compute_Min_Bar_Spacing(s, i, j);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 1);
}

TEST_F(BarBlocks, ASingleBarHasNoSpacingLinesAndNoAggregateNoRatio) {
  Bars({{{0.0, 5e-6, 1.0}}});
  g_SectionWork.rd_Work_Aggregate_Size = 0.75;
  Write_Rebar_Positions();
  Bars({{{-3.0, 0.0, 1.0}}, {{3.0, 0.0, 1.0}}});
  g_SectionWork.rd_Work_Aggregate_Size = 0.0;
  Write_Rebar_Positions();
  const auto lines = Report_Lines();
  // The near-zero Y of the single bar prints as 0.
  EXPECT_EQ(lines[5], "      1            1.000000       0.790000        0.00000        0.00000");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "NOTE: The positions of the above rebars were input by the user");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "Reinforcing Bar Dimensions and Positions Used in Computations:");
  EXPECT_TRUE(Contains(lines, "Minimum spacing between any two bars not equal to zero =  5.000 inches"));
  EXPECT_TRUE(Contains(lines, "between bars 1 and 2."));
  EXPECT_FALSE(Contains(lines, "Ratio of bar spacing"));
}

TEST_F(BarBlocks, PileSectionTypeNamesTheShape) {
  g_SectionWork.i_Section_Shape = kShapeCased;
  Write_Pile_Section_Type();
  g_SectionWork.i_Section_Shape = 0;  // no name: the one written last
  Write_Pile_Section_Type();
  const auto lines = Report_Lines();
  // The name field holds 34 characters: this name loses its last letter.
  const std::string line = "Pile Section Type =       Drilled Shaft with Permanent Casin";
  EXPECT_EQ(lines[0], line);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], line);
}

TEST_F(BarBlocks, ANumberThatIsNotFiniteWritesTheTwoZeroRecord) {
  TempDir dir;
  RunFiles& f = g_RunFiles;
  f.s_Input_File_Name = f.s_Report_File_Name = f.s_Plot_File_Name = f.s_Run_Message_File_Name = "";
  f.i_Number_of_MvsEI_Report_Names = 1;
  f.s_MvsEI_Report_Name(1) = (dir / "curve.txt").string();
  g_MCFiles.i_MC_Curves_Written = 0;
  g_SectionWork.i_Section_Units = 1;
  ASSERT_TRUE(plot().Open((dir / "plot.txt").string(), '.'));
  MomentCurvatureTable& t = g_MCTable;
  t.i_MC_NumPoints(1, 1) = 3;
  const double m[] = {1.25, std::nan(""), 2.5}, phi[] = {1e-5, 2e-5, std::numeric_limits<double>::infinity()};
  for (int i = 1; i <= 3; ++i) {
    t.rd_MC_Moment(1, 1, i) = m[i - 1];
    t.rd_MC_Curvature(1, 1, i) = phi[i - 1];
    g_SectionCurves.rd_Sec_EI(i, 1) = 1.0;
  }
  Write_Moment_Curvature_Curve_Output(1, 1);
  plot().Close();
  ASSERT_EQ(i_Error_Number, 0);
  const auto lines = Read_Lines(dir / "curve.txt");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " 0.12500000E+04 0.10000000E-04");  // inch-pounds in a US run
  EXPECT_EQ(lines[1], " 0.00000000E+00 0.00000000E+00");
  EXPECT_EQ(lines[2], " 0.00000000E+00 0.00000000E+00");
  const auto records = Read_Lines(dir / "plot.txt");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2].substr(0, 15), "            NaN");  // the plot record shows the number as it is
}

TEST_F(BarBlocks, TheWarningOfACurveOfTheLargestLength) {
  Write_Too_Many_Points_Warning(3);
  const std::vector<std::string> expected = {
      "",
      "Warning: 150 values were calculated for moment-curvature for axial thrust 3.",
      "",
      "This usually indicates that the pile is too weak or is under-reinforced,",
      "where all reinforcing steel has yielded.",
      "The input data should be examined and the amount of steel reinforcement ",
      "should be increased if necessary.",
      ""};
  EXPECT_EQ(Report_Lines(), expected);
}

TEST_F(BarBlocks, CapacitySummaryRowsAndTheFactoredStiffnessAlongTheCurve) {
  SectionWorkingSet& w = g_SectionWork;
  SectionCurveWork& c = g_SectionCurves;
  g_Pile.i_Current_Section = 1;
  w.i_Section_Shape = kShapeRound;
  w.i_Section_Thrust_Count = 2;
  w.rd_Section_Thrust_List(1) = 0.0;
  w.rd_Section_Thrust_List(2) = 100.0;
  // Moments 0, 500, 1000, 1200 in-kip at EI 4, 3, 2, 1 million kip-in^2; the second
  // curve stops at its third point.
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 4; ++i) {
      c.rd_Sec_Moment(i, j) = i == 4 ? 1200.0 : 500.0 * (i - 1);
      c.rd_Sec_EI(i, j) = 1.0e6 * (5 - i);
    }
  g_MCTable.i_MC_NumPoints(1, 1) = 4;
  g_MCTable.i_MC_NumPoints(1, 2) = 3;
  c.rd_Sec_Nom_Moment_Cap(1) = 1000.0;
  c.rd_Sec_Nom_Moment_Cap(2) = 1150.0;
  c.rd_Sec_Capacity_Strain(1) = 0.003;
  c.rd_Sec_Capacity_Strain(2) = 0.0025;
  Write_Moment_Capacity_Summary();
  const std::vector<std::string> lines = Report_Lines();
  const std::vector<std::string> rows = {
      "   1                 0.000              1000.000           0.00300000",
      "   2               100.000              1150.000           0.00250000",
  };
  // phi Mn = 650, 700, 750 along the segment from 500 to 1000 of the first curve: EI 2.7,
  // 2.6, 2.5 million; the second curve's last segment gives its last EI, 2 million.
  const std::vector<std::string> factored = {
      "   1       0.65       1000.000000        0.0000    650.000000      2700000.",
      "   2       0.65             1150.     65.000000    747.500000      2000000.",
      " ",
      "   1       0.70       1000.000000        0.0000    700.000000      2600000.",
      "   2       0.70             1150.     70.000000    805.000000      2000000.",
      " ",
      "   1       0.75       1000.000000        0.0000    750.000000      2500000.",
      "   2       0.75             1150.     75.000000    862.500000      2000000.",
      "",
      "",
  };
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != " ----         ----------------     ------------------     ------------") ++at;
  ASSERT_LT(at + 2, lines.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                     lines.begin() + static_cast<std::ptrdiff_t>(at + 3)),
            rows);
  while (at < lines.size() && lines[at] != "-----  ------------  ------------  ------------  ------------  ------------")
    ++at;
  ASSERT_EQ(lines.size(), at + 1 + factored.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), lines.end()), factored);
}

TEST(ThrustHandOver, BendingPropertiesOnlyDropsThrustsBeyondTheCapacityWithANotice) {
  SectionPassRun run;
  run.Read(EI_Only_Input({Shaft()}, "3\n1 0.0\n2 50000.0\n3 1.0e9\n"), Names(3));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);
  EXPECT_TRUE(Contains(
      pass.report, "The following computations were performed only for the axial thrust values in the valid range."));
  EXPECT_TRUE(Contains(pass.report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
  EXPECT_FALSE(std::filesystem::exists(run.File("mc3.txt")));
}

}  // namespace
}  // namespace tarno::test
