#include "report/pile_head_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/pile_section.h"
#include "model/solution_step.h"
#include "report/echo_test_support.h"
#include "report/results_test_support.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

class PileHeadSummaryTest : public ResultsTest {};

// The first four fields go to the load case and the last five to the case summary.
struct CaseRow {
  int32_t type;
  double c1, c2, thrust;
  double y, rotation, head_shear, moment, shear;
};

// Sets the case count to the number of rows, so an empty list gives zero cases.
void Keep_Cases(const std::vector<CaseRow>& rows) {
  LoadCase& l = g_LoadCases;
  CaseSummary& cs = g_CaseSummary;
  l.i_Number_of_Load_Cases = static_cast<int32_t>(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The model arrays are indexed from 1, so rows[0] becomes load case 1.
    const auto c = static_cast<long>(k + 1);
    const CaseRow& r = rows[k];
    l.i_Load_Type(c) = r.type;
    l.rd_Load_Condition_1(c) = r.c1;
    l.rd_Load_Condition_2(c) = r.c2;
    l.rd_Axial_Thrust_Force(c) = r.thrust;
    cs.rd_Case_Head_Deflection(c) = r.y;
    cs.rd_Case_Head_Rotation(c) = r.rotation;
    cs.rd_Case_Head_Shear(c) = r.head_shear;
    cs.rd_Case_Max_Moment(c) = r.moment;
    cs.rd_Case_Max_Shear(c) = r.shear;
  }
}

// Puts gap only between cells: an empty list gives "", and a leading "" cell gives a leading gap,
// as in the LRFD rows.
std::string Joined(const std::vector<std::string>& cells, const std::string& gap) {
  std::string s;
  for (std::size_t k = 0; k < cells.size(); ++k) s += (k == 0 ? "" : gap) + cells[k];
  return s;
}

// Adds one blank line in front of the block that Heading produces for the title.
Lines Heading_Lines(const std::string& title) {
  Lines lines = {""};
  for (const std::string& l : Heading(title)) lines.push_back(l);
  return lines;
}

// Ends with two blank lines; the column headings of the wide table follow directly.
const Lines kDefinitionsUSCS = {
    "Definitions of Pile-head Loading Conditions:",
    "",
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
    "",
    ""};

Lines Concatenated(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Row 1 has load type 1 (shear and moment) and row 2 type 3 (shear and rotational stiffness), so
// both label cells in the table change.
TEST_F(PileHeadSummaryTest, ConventionalWideReportListsEveryCase) {
  Keep_Cases({{1, 1000.0, 0.0, 5000.0, -0.5, 0.01, 1000.0, 250000.0, 1000.0},
              {3, 2000.0, 1.0e9, 0.0, 0.4, -0.003, 2000.0, -410000.0, -2100.0}});
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Response_Summary(); });
  // The maxima lines keep the entry with the largest absolute value and its sign: -0.5 beats 0.4
  // and 0.01 beats -0.003. 0.01 rad is shown as 0.572958 degrees.
  const Lines expected = Concatenated(
      {Heading_Lines("Summary of Pile-head Responses for Conventional Analyses"), kDefinitionsUSCS,
       {Joined({"Load", "Load ", "          ", "   Load   ", "          ", "   Axial  ", " Pile-head", " Pile-head",
                " Max Shear", "Max Moment"},
               " "),
        Joined({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ", "Deflection", " Rotation ",
                "  in Pile ", "  in Pile "},
               " "),
        Joined({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ", "  inches  ", "  radians ",
                "    lbs   ", "  in-lbs  "},
               " "),
        Joined({"----", "-----", "----------", "----------", "----------", "----------", "----------", "----------",
                "----------", "----------"},
               " "),
        Joined({"  1 ", "V, lb", Real(1000.0, 10), " M, in-lb ", Real(0.0, 10), Real(5000.0, 10), Real(-0.5, 10),
                Real(0.01, 10), Real(1000.0, 10), Real(250000.0, 10)},
               " "),
        Joined({"  2 ", "V, lb", Real(2000.0, 10), "R, in-lb/r", Real(1.0e9, 10), Real(0.0, 10), Real(0.4, 10),
                Real(-0.003, 10), Real(-2100.0, 10), Real(-410000.0, 10)},
               " "),
        "", "", "Maximum pile-head deflection = -0.5000000000 inches",
        "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. "}});
  EXPECT_EQ(out.report, expected);
  const std::string label = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
  // Each record has five ES(15, 7) fields in the order the label lists them.
  EXPECT_EQ(out.plot, (Lines{Plot_Line(field::ES(1000.0, 15, 7) + field::ES(-0.5, 15, 7) + field::ES(250000.0, 15, 7) +
                                           field::ES(1000.0, 15, 7) + field::ES(0.01, 15, 7),
                                       label),
                             Plot_Line(field::ES(2000.0, 15, 7) + field::ES(0.4, 15, 7) + field::ES(-410000.0, 15, 7) +
                                           field::ES(-2100.0, 15, 7) + field::ES(-0.003, 15, 7),
                                       label)}));
  EXPECT_EQ(g_CaseSummary.rd_Max_Head_Deflection_All, -0.5);
  EXPECT_EQ(g_CaseSummary.rd_Max_Head_Rotation_All, 0.01);
  // Here the value is 3; the LRFD test below expects 1 for its case.
  EXPECT_EQ(g_SolutionStep.i_Head_BC_Type, 3);
}

TEST_F(PileHeadSummaryTest, NarrowSIReportShowsSixColumns) {
  Set_Full_Analysis(2);
  g_Options.b_PrintNarrowReport = true;
  Keep_Cases({{5, 0.01, 0.0, 10.0, 0.01, 0.0, 35.0, -80.0, 35.0}});
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Response_Summary(); });
  const Lines& r = out.report;
  // In the narrow SI layout, six columns are joined by three spaces and the units are meters, kN
  // and kN-m.
  ASSERT_EQ(r.size(), 23u);
  EXPECT_EQ(r[5], "Definitions of Pile-head Loading Conditions:");
  EXPECT_EQ(r[7], "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
  EXPECT_EQ(r[11], "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
  EXPECT_EQ(r[14], Joined({"Load", "    ", "  Pile-head ", "  Pile-head ", "  Max Shear ", " Max Moment "}, "   "));
  EXPECT_EQ(r[16], Joined({" No.", "Type", "   meters   ", "   radians  ", "     kN     ", "    kN-m    "}, "   "));
  EXPECT_EQ(r[17], "----   ----   ------------   ------------   ------------   ------------");
  EXPECT_EQ(r[18], Joined({"  1 ", "  5 ", Real(0.01, 12), Real(0.0, 12), Real(35.0, 12), Real(-80.0, 12)}, "   "));
  EXPECT_EQ(r[21], "Maximum pile-head deflection = 0.0100000000 meters");
  EXPECT_EQ(r[22], "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ");
  // The label starts at column 104 of the plot line, after the fields.
  EXPECT_EQ(out.plot[0].substr(104),
            "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

TEST_F(PileHeadSummaryTest, NoCasesGiveTheHeadingsAndZeroMaxima) {
  Keep_Cases({});
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Response_Summary(); });
  const Lines& r = out.report;
  // With no cases the table keeps its headings and rules, the maxima stay at zero, and no plot
  // records are written.
  ASSERT_EQ(r.size(), 22u);
  EXPECT_EQ(r[17], Joined({"----", "-----", "----------", "----------", "----------", "----------", "----------",
                           "----------", "----------", "----------"},
                          " "));
  EXPECT_EQ(r[20], "Maximum pile-head deflection = 0.0000000000 inches");
  EXPECT_EQ(r[21], "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ");
  EXPECT_TRUE(out.plot.empty());
}

TEST_F(PileHeadSummaryTest, MaximumDeflectionThatDoesNotFitIsWrittenAsAsterisks) {
  struct Case {
    double y;
    std::string shown;
  };
  // The deflection field is 15 characters with 10 decimals. 1234.5 and -123.25 take exactly 15,
  // while 12345.0 and -1234.5 would need 16, so they turn into 15 asterisks.
  const Case cases[] = {
      {1234.5, "1234.5000000000"},
      {12345.0, std::string(15, '*')},
      {-123.25, "-123.2500000000"},
      {-1234.5, std::string(15, '*')},
  };
  for (const Case& c : cases) {
    Keep_Cases({{1, 0, 0, 0, c.y, 0, 0, 0, 0}});
    const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
    // The deflection line is the second to last; the rotation line closes the report.
    EXPECT_EQ(r[r.size() - 2], "Maximum pile-head deflection = " + c.shown + " inches");
  }
}

TEST_F(PileHeadSummaryTest, LrfdSummaryUsesTheFactoredLoadsAndFixedHeadings) {
  g_Options.b_UseLRFD = true;
  // One elastic section, so that the performance page has nothing to check.
  g_Pile.i_Number_of_Sections = 1;
  g_Sections(1).i_Section_Type = kElastic;
  // The load values of 9.0 never show; the table takes its load columns from the factored loads
  // below.
  Keep_Cases({{4, 9.0, 9.0, 9.0, 0.25, -0.002, 1500.0, 60000.0, 1500.0}});
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  f.rd_LRFD_Factored_Shear(1) = 1500.0;
  f.rd_LRFD_Factored_Moment(1) = -20000.0;
  f.rd_LRFD_Factored_Axial(1) = 3000.0;
  f.i_LRFD_Thrust_Index(1) = 1;
  // The same factored loads are checked in both layouts; only the columns and widths change.
  for (bool narrow : {false, true}) {
    g_Options.b_PrintNarrowReport = narrow;
    const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
    EXPECT_EQ(r[2], Heading("Summary of Pile Responses for LRFD Analyses")[1]);
    if (narrow) {
      EXPECT_EQ(r[5], "                         Maximum        Maximum                 ");
      EXPECT_EQ(r[8], " No.      inches         in-lbs           lbs          radians  ");
      EXPECT_EQ(r[9], "----   ------------   ------------   ------------   ------------");
      // The narrow row leaves out the factored loads and shows deflection, moment, shear and
      // rotation in 13-character fields joined by two spaces.
      EXPECT_EQ(r[10], "  1 " + Joined({"", Real(0.25, 13), Real(60000.0, 13), Real(1500.0, 13), Real(-0.002, 13)}, "  "));
    } else {
      EXPECT_EQ(r[8], " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs  "
                      "          radians   ");
      EXPECT_EQ(r[9], "----  --------------  --------------  --------------  --------------  --------------  --------"
                      "------  --------------");
      // The wide row shows factored shear, moment and axial load, then deflection, moment, shear
      // and rotation, in 14-character fields joined by two spaces.
      EXPECT_EQ(r[10], "  1 " + Joined({"", Real(1500.0, 14), Real(-20000.0, 14), Real(3000.0, 14), Real(0.25, 14),
                                        Real(60000.0, 14), Real(1500.0, 14), Real(-0.002, 14)},
                                       "  "));
    }
    EXPECT_EQ(r[13], "Maximum pile-head deflection = 0.2500000000 inches");
    EXPECT_EQ(r[17], Heading("LRFD Performance by Load Case Combination")[1]);
    EXPECT_EQ(g_SolutionStep.i_Head_BC_Type, 1);
  }
}

}  // namespace
}  // namespace tarno::test
