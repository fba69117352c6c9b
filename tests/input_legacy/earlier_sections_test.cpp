// The SECTIONS blocks of the earlier generations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_legacy/earlier_fixtures.h"
#include "input_legacy/earlier_input.h"
#include "input_legacy/reader_harness.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

using test::Earlier_Options;
using test::Read_Text;
using Lines = std::vector<std::string>;

using test::Generation;
// Each section test loops over both generations.
constexpr const auto& kGenerations = test::kEarlierGenerations;

// The concrete lines of a drilled shaft are two numbers, then the default tensile-strength choice
// and the internal-curve choice; kNoRebar follows as the rebar line.
const std::string kConcrete = "4000.0\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";
const std::string kNoRebar = "No rebar\n";

// A file of the generation's options (US customary unless units says otherwise), a
// SECTIONS block of the sections' lines, each after its section number, and the axial
// thrust of 0 at which the bending properties are computed.
std::string Sections_File(const Generation& g, const Lines& sections, const std::string& units = "Units USCS") {
  std::string text = Earlier_Options(g.option_lines, {{1, units}, {11, "Tolerance 0.0000001"}}) + "SECTIONS\n" +
                     std::to_string(sections.size()) + "\n";
  for (std::size_t s = 0; s < sections.size(); ++s) text += std::to_string(s + 1) + "\n" + sections[s];
  // One thrust, numbered 1, of 0.0.
  return text + "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
}

TEST(EarlierSections, ADrilledShaftHasNoShearCapacityLine) {
  for (const Generation& g : kGenerations) {
    // Two type 1 sections, with lengths 10 and 20 and diameters 36 and 30; the diameter line is
    // followed directly by the concrete lines.
    const auto r = Read_Text(g.reader, Sections_File(g, {"1\n10.0\n36.0\n" + kConcrete + kNoRebar,
                                                         "1\n20.0\n30.0\n" + kConcrete + kNoRebar}));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    EXPECT_EQ(g_Sections(1).rd_Section_Diameter, 36.0);
    EXPECT_EQ(g_Sections(2).rd_Section_Diameter, 30.0);
    EXPECT_EQ(g_Sections(2).rd_Shear_Capacity, 0.0);
    // The pile length is the sum of the section lengths, 10 + 20 = 30.
    EXPECT_EQ(g_Pile.rd_Pile_Length, 30.0);
    const PilePropertyPoints& pp = g_PropertyPoints;
    // Each section gives two points, at its top and its bottom, so the shared depth 10 appears
    // twice: 0, 10, 10, 30.
    EXPECT_EQ(pp.i_Number_of_Property_Points, 4);
    EXPECT_EQ((Lines{std::to_string(pp.rd_Point_Depth(1)), std::to_string(pp.rd_Point_Depth(2)),
                     std::to_string(pp.rd_Point_Depth(3)), std::to_string(pp.rd_Point_Depth(4))}),
              (Lines{"0.000000", "10.000000", "10.000000", "30.000000"}));
    EXPECT_EQ(pp.rd_Point_Diameter(4), 30.0);
    // After the first two messages (the begun and options lines) come three messages per section,
    // then the thrust line.
    EXPECT_EQ(Lines(r.messages.begin() + 2, r.messages.end()),
              (Lines{"Reading section properties for Section 1", "Reading concrete property data for Section 1",
                     "Reading rebar property data for Section 1", "Reading section properties for Section 2",
                     "Reading concrete property data for Section 2", "Reading rebar property data for Section 2",
                     "Reading axial thrust force data for EI-only computations"}));
  }
}

TEST(EarlierSections, TypeCodesAndTheirLines) {
  for (const Generation& g : kGenerations) {
    // Type 0 reads a second dimension after the diameter. Codes -3 and 3 read ten lines before the
    // concrete, and type 4 reads six with no concrete or rebar.
    const auto r = Read_Text(
        g.reader, Sections_File(g, {"0\n5.0\n36.0\n24.0\n" + kConcrete + kNoRebar,
                                    "-3\n5.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.5\n40000.0\n29500000.0\n" +
                                        kConcrete + kNoRebar,
                                    "3\n5.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.5\n40000.0\n29500000.0\n" +
                                        kConcrete + kNoRebar,
                                    "4\n5.0\n24.0\n0.5\n36000.0\n29000000.0\n"}));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    const PileSection& rect = g_Sections(1);
    EXPECT_EQ(rect.rd_Section_Diameter, 36.0);
    EXPECT_EQ(rect.rd_Section_Width, 24.0);
    EXPECT_EQ(rect.rd_Section_Top_Depth, 0.0);
    EXPECT_EQ(rect.rd_Section_Bottom_Depth, 5.0);
    // Point 1 takes the type 0 width of 24 as its diameter, not the 36.
    EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(1), 24.0);
    // Codes -3 and 3 both store type 3; the sign only decides whether the core is filled.
    EXPECT_EQ(g_Sections(2).i_Section_Type, 3);
    EXPECT_FALSE(g_Sections(2).b_FillCoreWithConcrete);
    // The core E comes from the tenth line of the -3 section.
    EXPECT_EQ(g_Sections(2).rd_Core_E, 29500000.0);
    EXPECT_TRUE(g_Sections(3).b_FillCoreWithConcrete);
    // The pipe: area and inertia of the ring at both of its points.
    const double pi = 3.141592653589793;
    // The pipe is the fourth section, so its points are 7 and 8. Its wall of 0.5 gives an inner
    // diameter of 24 - 2 * 0.5 = 23.
    EXPECT_DOUBLE_EQ(g_PropertyPoints.rd_Point_Area(7), pi / 4 * (24.0 * 24.0 - 23.0 * 23.0));
    EXPECT_DOUBLE_EQ(g_PropertyPoints.rd_Point_I(8), pi / 64 * (24.0 * 24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0 * 23.0));
    EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(8), 24.0);
    EXPECT_EQ(g_PropertyPoints.rd_Point_E(7), 29000000.0);
  }
}

TEST(EarlierSections, SIDimensionsAreReadInMillimetres) {
  const std::string square_void = "8\n10.0\n610.0\n300.0\n25.0\n40000.0\n20.0\n"
                                  "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                                  "Manually-positioned strands\n1\n1\n1000.0\n0.2\n1 3 100.0 0.0\n";
  for (const Generation& g : kGenerations) {
    auto r = Read_Text(g.reader, Sections_File(g, {square_void}, "Units SI"));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    // Under SI the millimetre dimensions are divided by 1000: 610 gives 0.61, 300 gives 0.3, 25
    // gives 0.025, 20 gives 0.02 and a bar X of 100 gives 0.1.
    EXPECT_EQ(g_Sections(1).rd_Section_Diameter, 0.61);
    EXPECT_EQ(g_Sections(1).rd_Void_Diameter, 0.3);
    EXPECT_EQ(g_Sections(1).rd_Corner_Chamfer, 0.025);
    EXPECT_EQ(g_Sections(1).rd_Max_Aggregate_Size, 0.02);
    EXPECT_EQ(g_Sections(1).rd_Bar_X(1), 0.1);
    // The same lines under USCS keep their values as read.
    r = Read_Text(g.reader, Sections_File(g, {square_void}));
    ASSERT_EQ(r.error, 0) << g.name;
    EXPECT_EQ(g_Sections(1).rd_Section_Diameter, 610.0);
    EXPECT_EQ(g_Sections(1).rd_Corner_Chamfer, 25.0);
  }
}

// Elastic and elastic-plastic sections take their lines from the shared sub-readers,
// without the current format's shear-capacity lines.
TEST(EarlierSections, ElasticSections) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(
        g.reader,
        Sections_File(g, {"11\n10.0\n4\n29000000.0\n14.0\n13.6\n0.6\n0.5\n21.4\n904.0\n",
                          "12\n10.0\n2\n29000000.0\n5000000.0\n4000000.0\n24.0\n20.0\n452.0\n314.0\n16286.0\n7854.0\n"}));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    const PilePropertyPoints& pp = g_PropertyPoints;
    // Type 11 gives the same area, 21.4, and diameter, 14, to both of its points.
    EXPECT_EQ(pp.rd_Point_Area(1), 21.4);
    EXPECT_EQ(pp.rd_Point_Area(2), 21.4);
    EXPECT_EQ(pp.rd_Point_Diameter(1), 14.0);
    EXPECT_EQ(pp.rd_Point_Diameter(2), 14.0);
    // Type 12 reads top and bottom pairs. Point 4, the bottom of section 2, takes the second value
    // of each pair: diameter 20, area 314.
    EXPECT_EQ(pp.rd_Point_Diameter(4), 20.0);
    EXPECT_EQ(pp.rd_Point_Area(4), 314.0);
    EXPECT_EQ(g_Sections(2).rd_Plastic_Moment_Bottom, 4000000.0);
    // Section 2 starts where section 1's length of 10 ends.
    EXPECT_EQ(g_Sections(2).rd_Section_Top_Depth, 10.0);
    EXPECT_EQ(g_Sections(2).rd_Section_Bottom_Depth, 20.0);
    // No shear lines are read, so the bottom shear capacity stays 0.
    EXPECT_EQ(g_Sections(2).rd_Shear_Capacity_Bottom, 0.0);
  }
}

// Type 13: the middle generation derives the third column of each point as the current
// format does; the oldest leaves it to the input echo.
TEST(EarlierSections, UserBendingCurvesDeriveTheirThirdColumnInTheMiddleGenerationOnly) {
  for (const Generation& g : kGenerations) {
    // Only the middle generation has 18 option lines.
    const bool derives = g.option_lines == 18;
    // -13 gives moment against curvature: 100 at 0.002 gives EI = 100 / 0.002 = 50000.
    auto r = Read_Text(g.reader, Sections_File(g, {"-13\n10.0\n24.0\n1\n0.0\n1\n100.0\n0.002\n"}));
    ASSERT_EQ(r.error, 0) << g.name;
    const PileSection& s = g_Sections(1);
    EXPECT_TRUE(s.b_UserBendingInput);
    EXPECT_TRUE(s.b_Input_M_vs_Curvature);
    EXPECT_EQ(s.rd_Input_Curvature(1, 1), 0.002);
    EXPECT_EQ(s.rd_Input_EI(1, 1), derives ? 50000.0 : 0.0) << g.name;
    EXPECT_EQ(g_PropertyPoints.rd_Point_Diameter(2), 24.0);

    // 13 gives moment against EI: 100 / 50000 gives a curvature of 0.002.
    r = Read_Text(g.reader, Sections_File(g, {"13\n10.0\n24.0\n1\n0.0\n1\n100.0\n50000.0\n"}));
    ASSERT_EQ(r.error, 0) << g.name;
    EXPECT_TRUE(g_Sections(1).b_Input_M_vs_EI);
    EXPECT_EQ(g_Sections(1).rd_Input_EI(1, 1), 50000.0);
    EXPECT_EQ(g_Sections(1).rd_Input_Curvature(1, 1), derives ? 0.002 : 0.0) << g.name;

    // A zero divisor gives no usable third column in either generation.
    r = Read_Text(g.reader, Sections_File(g, {"-13\n10.0\n24.0\n1\n0.0\n1\n100.0\n0.0\n"}));
    EXPECT_EQ(r.error, 193) << g.name;
  }
}

TEST(EarlierSections, ASectionOutOfOrderIsInputError95OnTheReportOnly) {
  for (const Generation& g : kGenerations) {
    // Two pipe sections of length 5 each.
    std::string text = Sections_File(g, {"4\n5.0\n24.0\n0.5\n36000.0\n29000000.0\n", "4\n5.0\n24.0\n0.5\n1.0\n1.0\n"});
    // The searched text starts at section 2's number line, and replacing its first character turns
    // the 2 into 3.
    text.replace(text.find("2\n4\n5.0\n24.0\n0.5\n1.0"), 1, "3");
    const auto r = Read_Text(g.reader, text);
    EXPECT_EQ(r.error, 195) << g.name;
    EXPECT_EQ(r.report, (Lines{"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 2, but section number 3 was found",
                               "", "", "Tarno ended prematurely due to input error number INP00095"}));
    EXPECT_EQ(r.messages.back(), "Reading section properties for Section 2");
    // What was read before the failure stays.
    EXPECT_EQ(g_Pile.i_Number_of_Sections, 2);
    // The pile length holds only section 1's 5.0.
    EXPECT_EQ(g_Pile.rd_Pile_Length, 5.0);
  }
}

TEST(EarlierSections, ConcreteErrorsAreInputError95OnTheReportOnly) {
  const std::string head = "1\n10.0\n36.0\n4000.0\n0.75\n";
  struct Case {
    std::string lines;
    Lines report;
  };
  // A leading blank, a shortened curve choice, and curve lines numbered 1 then 3 each stop the
  // reading with error 95.
  const Case cases[] = {
      {head + " Use default concrete tensile strength\n",
       {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}},
      {head + "Use default concrete tensile strength\nUse internal stress-strain curve\n",
       {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}},
      {head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n1 0.0 0.0\n"
              "3 0.001 3000.0\n",
       {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
        "Expecting line no. 2 but line no. 3 was read", "", ""}},
  };
  for (const Generation& g : kGenerations)
    for (const Case& c : cases) {
      const auto r = Read_Text(g.reader, Sections_File(g, {c.lines}));
      EXPECT_EQ(r.error, 195) << g.name << c.lines;
      Lines report = c.report;
      for (const char* line : {"", "", "Tarno ended prematurely due to input error number INP00095"})
        report.push_back(line);
      EXPECT_EQ(r.report, report) << g.name << c.lines;
      // The progress messages end at the concrete step of section 1.
      EXPECT_EQ(r.messages.back(), "Reading concrete property data for Section 1") << g.name;
    }
}

TEST(EarlierSections, ConcreteChoiceLines) {
  for (const Generation& g : kGenerations) {
    // Trailing blanks after the override choice are accepted. The override value 450.0 comes on
    // the next line, followed by the curve choice and three numbered points.
    const auto r = Read_Text(g.reader, Sections_File(g, {"1\n10.0\n36.0\n4000.0\n0.75\n"
                                                         "Override concrete tensile strength   \n450.0\n"
                                                         "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n"
                                                         "2 0.001 3000.0\n3 0.003 4000.0\n" + kNoRebar}));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    const PileSection& s = g_Sections(1);
    EXPECT_FALSE(s.b_Default_Tensile_Strength);
    EXPECT_EQ(s.rd_Concrete_Tensile_Override, 450.0);
    EXPECT_TRUE(s.b_Input_Concrete_Curve);
    EXPECT_EQ(s.i_Concrete_Curve_Points, 3);
    EXPECT_EQ(s.rd_Concrete_Curve_Stress(3), 4000.0);
  }
}

// What the tables cannot hold, and a type code that names no section, stop the reading.
TEST(EarlierSections, CountsAndCodesOutsideTheTablesAreInputError92) {
  for (const Generation& g : kGenerations) {
    // Each of these stops with 192: 21 sections, type codes 15 and -4, 101 in type 13's first
    // count line, 151 in its second, and a concrete curve of 101 points.
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, Lines(21, "4\n1.0\n24.0\n0.5\n36000.0\n29000000.0\n"))).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, {"15\n10.0\n"})).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, {"-4\n10.0\n"})).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, {"13\n10.0\n24.0\n101\n"})).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, {"13\n10.0\n24.0\n1\n0.0\n151\n"})).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Sections_File(g, {"1\n10.0\n36.0\n4000.0\n0.75\n"
                                                    "Use default concrete tensile strength\n"
                                                    "Input stress-strain curve for concrete\n101\n"}))
                  .error,
              192);
  }
}

}  // namespace
}  // namespace tarno
