/*
 * Tests how the SECTIONS input block is read. Each test builds an input file from fixture text,
 * runs it through a fresh EngineRun, and then checks the returned code, message lines and report
 * lines. It also checks the global model state the run leaves behind: g_Pile, g_PropertyPoints,
 * g_Sections and g_Layers. The codes seen here are 0 for a clean run, 191 for an unreadable value,
 * 192 for input data error 92, 193 for error 93 and 199 for error 99.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/soil_layer.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Input_File;
using test::Sections_Block;
using Lines = std::vector<std::string>;
using test::Slice;

// Wraps the given section texts in a SECTIONS block inside an input file with the given units,
// USCS unless told otherwise, and runs it on a new engine.
test::RunResult Run_Sections(const std::vector<std::string>& sections, const std::string& units = "USCS") {
  EngineRun run;
  return run.Run(Input_File(units, Sections_Block(sections)));
}

// Returns a reference into the global section table. The reference is read after later runs, so it
// shows whatever the most recent run stored there.
const PileSection& Section(int s) { return g_Sections(s); }

TEST(SectionsBlock, SectionLengthsGiveThePileLengthAndThePointDepths) {
  const auto r = Run_Sections({test::Elastic_Section("10.0"), test::Elastic_Section("15.0")});
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_Pile.i_Number_of_Sections, 2);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 25.0);
  // Each section adds a top point and a bottom point, so two sections give four points. The depth
  // 10, where section 1 ends and section 2 starts, appears twice: 0, 10, 10, 25.
  EXPECT_EQ(g_PropertyPoints.i_Number_of_Property_Points, 4);
  const PilePropertyPoints& pp = g_PropertyPoints;
  EXPECT_EQ((std::vector<double>{pp.rd_Point_Depth(1), pp.rd_Point_Depth(2), pp.rd_Point_Depth(3), pp.rd_Point_Depth(4)}),
            (std::vector<double>{0, 10, 10, 25}));
  // Slice takes a start index and a count, so this compares the five messages after the first one.
  EXPECT_EQ(Slice(r.messages, 1, 5),
            (Lines{"Reading analysis options", "Reading section properties for Section 1",
                   "Reading elastic section properties for Section 1", "Reading section properties for Section 2",
                   "Reading elastic section properties for Section 2"}));
}

// Each type's lines, and a check of what they set. The line after a type's lines is the
// next block's keyword, so a type that reads one line too many or too few fails the run.
TEST(SectionsBlock, EveryTypeReadsItsOwnLines) {
  const std::string concrete = test::kDefaultConcrete;
  // Strand lines shared by the prestressed types 5 to 10, which end with these lines instead of a
  // rebar line.
  const std::string strands = "Manually-positioned strands\n1\n1\n30000.0\n0.2\n1 3 7.0 0.0\n";
  struct Case {
    std::string lines;
    std::function<void(const PileSection&)> check;
  };
  // Every case starts with the type code and then the section length 20.0, so each section spans
  // depths 0 to 20.
  const Case cases[] = {
      {"0\n20.0\n1000.0\n30.0\n18.0\n" + concrete + "No rebar\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Section_Depth, 30.0);
         EXPECT_EQ(s.rd_Section_Width, 18.0);
         // For type 0 the stored diameter is the depth value 30.0, while the property point takes
         // the width 18.0.
         EXPECT_EQ(s.rd_Section_Diameter, 30.0);
         EXPECT_EQ(s.rd_Shear_Capacity, 1000.0);
         EXPECT_EQ(s.rd_Section_Top_Depth, 0.0);
         EXPECT_EQ(s.rd_Section_Bottom_Depth, 20.0);
         EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(1), 18.0);  // the width faces the soil
       }},
      {"1\n20.0\n0.0\n36.0\n" + concrete + "No rebar\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Section_Diameter, 36.0);
         EXPECT_EQ(s.rd_Concrete_fc, 4000.0);
         EXPECT_EQ(s.i_Number_of_Bars, 0);
       }},
      {"2\n20.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n" + concrete + "No rebar\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Section_Diameter, 36.0);
         EXPECT_EQ(s.rd_Casing_Wall, 0.5);
         EXPECT_EQ(s.rd_Casing_Fy, 36000.0);
         EXPECT_EQ(s.rd_Casing_E, 29000000.0);
       }},
      {"3\n20.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.4\n50000.0\n29500000.0\n" + concrete + "No rebar\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.i_Section_Type, 3);
         EXPECT_TRUE(s.b_FillCoreWithConcrete);
         EXPECT_EQ(s.rd_Core_OD, 12.0);
         EXPECT_EQ(s.rd_Core_Wall, 0.4);
         EXPECT_EQ(s.rd_Core_Fy, 50000.0);
         EXPECT_EQ(s.rd_Core_E, 29500000.0);
       }},
      {"-3\n20.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.4\n50000.0\n29500000.0\n" + concrete + "No rebar\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.i_Section_Type, 3);
         EXPECT_FALSE(s.b_FillCoreWithConcrete);
       }},
      {"4\n20.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Casing_Wall, 0.5);
         const double D = 24.0, d = 23.0;
         EXPECT_DOUBLE_EQ(g_PropertyPoints.rd_Point_I(1), M_PI / 64 * (std::pow(D, 4) - std::pow(d, 4)));
         EXPECT_DOUBLE_EQ(g_PropertyPoints.rd_Point_Area(2), M_PI / 4 * (D * D - d * d));
         EXPECT_EQ(g_PropertyPoints.rd_Point_E(2), 29000000.0);
         EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(2), 24.0);
       }},
      {"5\n20.0\n0.0\n24.0\n" + concrete + strands,
       [](const PileSection& s) { EXPECT_EQ(s.rd_Section_Diameter, 24.0); }},
      {"6\n20.0\n0.0\n24.0\n10.0\n" + concrete + strands,
       [](const PileSection& s) { EXPECT_EQ(s.rd_Void_Diameter, 10.0); }},
      {"7\n20.0\n0.0\n18.0\n0.75\n" + concrete + strands,
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Section_Diameter, 18.0);
         EXPECT_EQ(s.rd_Corner_Chamfer, 0.75);
       }},
      {"8\n20.0\n0.0\n18.0\n8.0\n0.75\n" + concrete + strands,
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Void_Diameter, 8.0);
         EXPECT_EQ(s.rd_Corner_Chamfer, 0.75);
       }},
      {"9\n20.0\n0.0\n18.0\n" + concrete + strands, [](const PileSection& s) { EXPECT_EQ(s.rd_Section_Diameter, 18.0); }},
      {"10\n20.0\n0.0\n18.0\n6.0\n" + concrete + strands,
       [](const PileSection& s) { EXPECT_EQ(s.rd_Void_Diameter, 6.0); }},
      {"12\n20.0\n500.0\n400.0\n2\n29000000.0\n3.0e6\n2.0e6\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n",
       [](const PileSection& s) {
         // Type 12 reads separate shear capacities for the top and the bottom of the section.
         EXPECT_EQ(s.rd_Shear_Capacity, 500.0);
         EXPECT_EQ(s.rd_Shear_Capacity_Bottom, 400.0);
         EXPECT_EQ(s.rd_Section_Top_Depth, 0.0);
         EXPECT_EQ(s.rd_Section_Bottom_Depth, 20.0);
       }},
      {"14\n20.0\n100.0\n",
       [](const PileSection& s) {
         EXPECT_EQ(s.rd_Section_Length, 20.0);
         EXPECT_EQ(s.rd_Shear_Capacity, 100.0);
         EXPECT_EQ(g_Pile.rd_Pile_Length, 0.0);  // a micropile adds nothing to the pile
       }},
  };
  for (const Case& c : cases) {
    EngineRun run;
    // A soil layer block is appended, so the reader must stop at exactly the right line. Otherwise
    // the layer count of 1 is not reached.
    const auto r = run.Run(Input_File("USCS", Sections_Block({c.lines}) + test::Soft_Clay_Layers("0.0", "30.0")));
    // The type is read back after the run, so a code of -3 shows up here as 3. This decides which
    // expectations apply to the case.
    const int32_t type = Section(1).i_Section_Type;
    // A micropile is read and then refused at END.
    EXPECT_EQ(r.code, type == kMicropile ? 192 : 0) << c.lines;
    EXPECT_EQ(g_Layers.i_Number_of_Layers, 1) << c.lines;
    // The pile length is checked only for non-micropile types, because a micropile contributes no
    // length.
    if (type != kMicropile) {
      EXPECT_EQ(g_Pile.rd_Pile_Length, 20.0) << c.lines;
    }
    c.check(Section(1));
  }
}

// In SI, section dimensions are given in millimetres and stored in metres: 600 becomes 0.6 and 19
// becomes 0.019. The length and the stresses keep their given values.
TEST(SectionsBlock, SIDimensionsAreStoredInMetresAndLengthsAsGiven) {
  auto r = Run_Sections({"1\n12.0\n0.0\n600.0\n4000.0\n19.0\nUse default concrete tensile strength\n"
                         "Use internal stress-strain curve for concrete\nNo rebar\n"},
                        "SI");
  ASSERT_EQ(r.code, 0);
  EXPECT_DOUBLE_EQ(Section(1).rd_Section_Diameter, 0.6);
  EXPECT_DOUBLE_EQ(Section(1).rd_Max_Aggregate_Size, 0.019);
  EXPECT_EQ(Section(1).rd_Section_Length, 12.0);
  EXPECT_EQ(Section(1).rd_Concrete_fc, 4000.0);
  // The casing wall follows the same rule: 12.7 mm becomes 0.0127. The yield stress is unchanged.
  r = Run_Sections({"4\n12.0\n0.0\n610.0\n12.7\n345000.0\n200000000.0\n"}, "SI");
  ASSERT_EQ(r.code, 0);
  EXPECT_DOUBLE_EQ(Section(1).rd_Section_Diameter, 0.61);
  EXPECT_DOUBLE_EQ(Section(1).rd_Casing_Wall, 0.0127);
  EXPECT_EQ(Section(1).rd_Casing_Fy, 345000.0);
}

TEST(SectionsBlock, UserBendingCurvesByEIOrByCurvature) {
  // Type 13 with two curves. Each curve gives a thrust, a point count and moment/EI pairs, and the
  // curvature is derived as M / EI, e.g. 2000 / 5.0e5 = 0.004. The accessors index by (point,
  // curve).
  auto r = Run_Sections({"13\n20.0\n0.0\n24.0\n2\n0.0\n2\n1000.0\n1.0e6\n2000.0\n5.0e5\n100.0\n2\n300.0\n1.0e5\n600.0\n8.0e4\n"});
  ASSERT_EQ(r.code, 0);
  const PileSection& s = Section(1);
  EXPECT_TRUE(s.b_UserBendingInput);
  EXPECT_TRUE(s.b_Input_M_vs_EI);
  EXPECT_FALSE(s.b_Input_M_vs_Curvature);
  EXPECT_EQ(s.i_Input_Num_Thrusts, 2);
  EXPECT_EQ(s.i_Input_Num_Points(1), 2);
  EXPECT_EQ(s.i_Input_Num_Points(2), 2);
  EXPECT_EQ(s.rd_Input_Thrust(2), 100.0);
  EXPECT_EQ(s.rd_Input_EI(2, 1), 5.0e5);
  EXPECT_EQ(s.rd_Input_Curvature(2, 1), 2000.0 / 5.0e5);
  EXPECT_EQ(s.rd_Input_Curvature(1, 2), 300.0 / 1.0e5);
  EXPECT_EQ(s.rd_Input_Curvature(2, 2), 600.0 / 8.0e4);
  EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(1), 24.0);

  // Code -13 makes the pairs moment and curvature, so EI is derived instead: 1000 / 0.001 = 1.0e6.
  // The type is still stored as 13. The reference s now shows this run's section 1.
  r = Run_Sections({"-13\n20.0\n0.0\n24.0\n1\n0.0\n2\n1000.0\n0.001\n2000.0\n0.004\n"});
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(s.i_Section_Type, 13);
  EXPECT_TRUE(s.b_Input_M_vs_Curvature);
  EXPECT_FALSE(s.b_Input_M_vs_EI);
  EXPECT_EQ(s.rd_Input_Curvature(1, 1), 0.001);
  EXPECT_EQ(s.rd_Input_EI(1, 1), 1000.0 / 0.001);
  EXPECT_EQ(s.rd_Input_EI(2, 1), 2000.0 / 0.004);
}

TEST(SectionsBlock, AZeroDivisorInABendingCurveIsInputError93) {
  // The first point has moment 0 and curvature 0, so its EI would be 0 / 0, which is not finite.
  // The run stops with error 93.
  const auto r = Run_Sections({"-13\n20.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n1000.0\n0.001\n"});
  EXPECT_EQ(r.code, 193);
  EXPECT_EQ(Slice(r.report, 1, 6),
            (Lines{"**** Input Data Error No. 93 ****", "", "Problem:  In the SECTIONS data:",
                   "          point 1 of bending curve 1 of section 1 gives the curvature 0.0000.",
                   "          The EI of the point, the moment divided by the curvature, would not be",
                   "          a finite number."}));
  // The divisor is not zero here, but 1.0e300 / 1.0e-300 overflows a double. The non-finite result
  // is refused the same way.
  EXPECT_EQ(Run_Sections({"13\n20.0\n0.0\n24.0\n1\n0.0\n2\n1.0e300\n1.0e-300\n2.0e300\n1.0\n"}).code, 193);
}

TEST(SectionsBlock, SectionOutOfOrderStopsWithError99) {
  EngineRun run;
  // The block declares one section, but the next line numbers it 2 instead of 1.
  const auto bad = run.Run(Input_File("USCS", "SECTIONS\n1\n2\n11\n"));
  EXPECT_EQ(bad.code, 199);
  // The line of the section number, line 8, is named under the block's text.
  const Lines block{"", "", "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order",
                    "This is line 8 of the input data file.", ""};
  Lines want{"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 1, but section number 2 was found"};
  // The error block follows the three heading lines in the report. The same block appears again in
  // the messages starting at index 3.
  want.insert(want.end(), block.begin(), block.end());
  EXPECT_EQ(Slice(bad.report, 0, want.size()), want);
  // The closing line sits two lines after the copied block.
  EXPECT_EQ(bad.report[want.size() + 2], "Tarno ended prematurely due to input error number INP00099");
  EXPECT_EQ(Slice(bad.messages, 3, block.size()), block);
}

TEST(SectionsBlock, CountsAndCodesOutsideTheTablesAreInputError92) {
  struct Case {
    std::string block;
    Lines problem;
  };
  // Each case puts one count or code outside the range the tables accept: section count 21 or
  // INT_MIN, type code 15 or -1, 101 bending curves, or 151 points on a curve.
  const Case cases[] = {
      {"SECTIONS\n21\n",
       {"Problem:  In the SECTIONS data:",
        "          the number of pile sections is 21, on line 7 of the input data file."}},
      {"SECTIONS\n-2147483648\n",
       {"Problem:  In the SECTIONS data:",
        "          the number of pile sections is -2147483648, on line 7 of the input", "          data file."}},
      {"SECTIONS\n1\n1\n15\n", {"Problem:  In the SECTIONS data: the type code of section 1 is 15."}},
      {"SECTIONS\n1\n1\n-1\n", {"Problem:  In the SECTIONS data: the type code of section 1 is -1."}},
      {"SECTIONS\n1\n1\n13\n20.0\n0.0\n24.0\n101\n",
       {"Problem:  In the SECTIONS data:",
        "          the number of bending curves of section 1 is 101, on line 13 of the",
        "          input data file."}},
      {"SECTIONS\n1\n1\n13\n20.0\n0.0\n24.0\n1\n0.0\n151\n",
       {"Problem:  In the SECTIONS data:",
        "          the number of points of bending curve 1 of section 1 is 151, on line",
        "          15 of the input data file."}},
  };
  for (const Case& c : cases) {
    EngineRun run;
    const auto r = run.Run(Input_File("USCS", c.block));
    EXPECT_EQ(r.code, 192) << c.block;
    // Guards the indexing into the report below.
    ASSERT_GE(r.report.size(), 4u);
    EXPECT_EQ(r.report[1], "**** Input Data Error No. 92 ****");
    EXPECT_EQ(Slice(r.report, 3, c.problem.size()), c.problem);
  }
}

TEST(SectionsBlock, AMicropileIsRefusedAtEnd) {
  // The micropile is the second section. The pile length of 10 comes only from the elastic first
  // section.
  const auto r = Run_Sections({test::Elastic_Section("10.0"), "14\n5.0\n0.0\n"});
  EXPECT_EQ(r.code, 192);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 10.0);
  EXPECT_EQ(Slice(r.report, 0, 7),
            (Lines{"", "**** Input Data Error No. 92 ****", "",
                   "Problem:  Section 2 of the SECTIONS data is a micropile section (type 14).",
                   "          Micropile sections are not available in this version of Tarno; the",
                   "          section types 0 to 13 can be analysed. No analysis was performed.",
                   "Solution: Describe the section by one of the section types 0 to 13."}));
}

// A run of the bending properties alone then has no section to compute: END stops it.
TEST(SectionsBlock, AZeroCountReadsNothingMore) {
  EngineRun run;
  // With a count of zero, nothing after it is read and no points are made. END then refuses the
  // run with error 92.
  const auto r = run.Run(Input_File("USCS", "SECTIONS\n0\n"));
  EXPECT_EQ(r.code, 192);
  EXPECT_EQ(g_Pile.i_Number_of_Sections, 0);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 0.0);
  EXPECT_EQ(g_PropertyPoints.i_Number_of_Property_Points, 0);
}

TEST(SectionsBlock, AnUnreadableValueNamesTheBlock) {
  EngineRun run;
  // The text "abc" stands where the number after the type code 11 is expected. The parse failure
  // gives code 191, and the message names the block.
  const auto r = run.Run(Input_File("USCS", "SECTIONS\n1\n1\n11\nabc\n"));
  EXPECT_EQ(r.code, 191);
  ASSERT_GE(r.report.size(), 4u);
  EXPECT_EQ(r.report[3], "Problem:  A data value of the SECTIONS data cannot be read");
}

}  // namespace
}  // namespace tarno
