/*
 * Tests how the SECTIONS readers take in concrete, rebar, strand and elastic section lines. Each
 * test writes a one-section input, runs the engine on it and then checks either the stored values
 * or the report and message lines of the error that stops the run. Run_Section is the usual way
 * in, and each test reads the stored section through S1() and g_PropertyPoints. These are global,
 * and every run overwrites them, so a check only holds for the run just before it. Input errors
 * come back as return codes 192, 193, 195 and 199; a runtime error N comes back as 200 + N.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Input_File;
using test::Sections_Block;
using Lines = std::vector<std::string>;
using test::Padded;
using test::Slice;

using test::Unrecognized_Line_Block;

// One section of the given lines, followed by a SOIL LAYERS block, so that a reader that
// takes too many or too few lines fails the run.
test::RunResult Run_Section(const std::string& lines, const std::string& units = "USCS") {
  // A fresh EngineRun for each call, so no state left in the harness carries from one run to the
  // next.
  EngineRun run;
  // The soil layers follow the section, so a reader that takes one line too many or too few reads
  // a wrong line and the run fails.
  return run.Run(Input_File(units, Sections_Block({lines}) + test::Soft_Clay_Layers("0.0", "30.0")));
}

// This returns a reference into global storage, so a reference taken before a later run reads that
// later run's values. The SI part of the list-of-bars test relies on this.
const PileSection& S1() { return g_Sections(1); }

// A 36-inch drilled shaft with default concrete, then the rebar lines.
std::string Shaft(const std::string& rebar) { return "1\n20.0\n0.0\n36.0\n" + test::kDefaultConcrete + rebar; }

// The cover is fixed at 3.0 and the area defaults to 0.79. For a 36 in shaft and bar d, the bar
// centres therefore lie at (36 - 6 - d)/2 from the axis.
std::string Circle(const std::string& bundles, const std::string& per_bundle, const std::string& d,
                   const std::string& offset, const std::string& area = "0.79") {
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" + bundles + "\n" +
         per_bundle + "\n" + d + "\n" + area + "\n3.0\n" + offset + "\n";
}

// ---- Concrete -------------------------------------------------------------------------

TEST(ConcreteReader, TensileOverrideAndInputCurve) {
  // The curve points are lines of "number strain stress", numbered 1 to 3 after the count line.
  const auto r = Run_Section("1\n20.0\n0.0\n36.0\n5000.0\n1.0\nOverride concrete tensile strength\n450.0\n"
                             "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 3000.0\n3 0.003 5000.0\n"
                             "No rebar\n");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(S1().rd_Concrete_fc, 5000.0);
  EXPECT_EQ(S1().rd_Max_Aggregate_Size, 1.0);
  EXPECT_FALSE(S1().b_Default_Tensile_Strength);
  EXPECT_EQ(S1().rd_Concrete_Tensile_Override, 450.0);
  EXPECT_TRUE(S1().b_Input_Concrete_Curve);
  EXPECT_EQ(S1().i_Concrete_Curve_Points, 3);
  // The curve arrays are indexed from 1, so point 2 is the second line read.
  EXPECT_EQ(S1().rd_Concrete_Curve_Strain(2), 0.001);
  EXPECT_EQ(S1().rd_Concrete_Curve_Stress(3), 5000.0);
  EXPECT_EQ(Slice(r.messages, 3, 2),
            (Lines{"Reading concrete property data for Section 1", "Reading rebar property data for Section 1"}));

  // The defaults come back on the next run, so the flags of the previous run do not carry over.
  ASSERT_EQ(Run_Section(Shaft("No rebar\n")).code, 0);
  EXPECT_TRUE(S1().b_Default_Tensile_Strength);
  EXPECT_FALSE(S1().b_Input_Concrete_Curve);
}

TEST(ConcreteReader, AnUnknownTensileKeywordIsError99QuotingTheLine) {
  // The tensile option line must match its keyword exactly; a near miss is return code 199.
  const auto r = Run_Section("1\n20.0\n0.0\n36.0\n4000.0\n0.75\nUse default tensile strength\n");
  EXPECT_EQ(r.code, 199);
  Lines want{"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"};
  const Lines block = Unrecognized_Line_Block("Use default tensile strength", 15);
  want.insert(want.end(), block.begin(), block.end());
  // The report opens with an empty line, then the headline and the quoted block.
  EXPECT_EQ(Slice(r.report, 0, want.size()), want);
  EXPECT_EQ(Slice(r.messages, 4, block.size()), block);
}

// The curve points must be numbered 1, 2, … in order. A point numbered 3 read where point 2 is due
// is a sequence error.
TEST(ConcreteReader, CurveErrors) {
  // A point out of sequence: the sequence lines and the block quoting the option line,
  // line 16, in both files.
  auto r = Run_Section("1\n20.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
                       "Input stress-strain curve for concrete\n2\n1 0.0 0.0\n3 0.002 4000.0\n");
  EXPECT_EQ(r.code, 199);
  Lines want{"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
             "Expecting line no. 2 but line no. 3 was read", "", ""};
  const Lines block = Unrecognized_Line_Block("Input stress-strain curve for concrete", 16);
  want.insert(want.end(), block.begin(), block.end());
  EXPECT_EQ(Slice(r.report, 0, want.size()), want);
  EXPECT_EQ(Slice(r.messages, 4, want.size()), want);

  r = Run_Section("1\n20.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\nUse internal curve\n");
  EXPECT_EQ(r.code, 199);
  want = {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"};
  const Lines b2 = Unrecognized_Line_Block("Use internal curve", 16);
  want.insert(want.end(), b2.begin(), b2.end());
  EXPECT_EQ(Slice(r.report, 0, want.size()), want);
  EXPECT_EQ(Slice(r.messages, 4, want.size()), want);

  // The input ends after the count of 101, yet the code is 192, so the count is checked before any
  // point is read.
  r = Run_Section("1\n20.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
                  "Input stress-strain curve for concrete\n101\n");
  EXPECT_EQ(r.code, 192);
}

// ---- Rebar ----------------------------------------------------------------------------

TEST(RebarReader, EightBundlesOfTwoGiveSixteenBars) {
  // Eight bundles of two bars give 8 × 2 = 16 bars.
  const auto r = Run_Section(Shaft(Circle("8", "2", "1.0", "0.0")));
  ASSERT_EQ(r.code, 0);
  const PileSection& s = S1();
  EXPECT_TRUE(s.b_Rebar_In_Circle);
  EXPECT_FALSE(s.b_Rebar_Same_As_Above);
  EXPECT_EQ(s.rd_Rebar_Fy, 60000.0);
  EXPECT_EQ(s.rd_Steel_E, 29000000.0);
  EXPECT_EQ(s.i_Number_of_Bundles, 8);
  EXPECT_EQ(s.i_Bars_per_Bundle, 2);
  EXPECT_EQ(s.i_Number_of_Bars, 16);
  EXPECT_EQ(s.rd_Rebar_Cover, 3.0);
  // Every bar, each of the two in a bundle included, has its centre at (36 - 2·3 - 1)/2 = 14.5 in
  // from the axis.
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(s.rd_Bar_Diameter(i), 1.0) << i;
    EXPECT_EQ(s.rd_Bar_Area(i), 0.79) << i;
    EXPECT_NEAR(std::hypot(s.rd_Bar_X(i), s.rd_Bar_Y(i)), 14.5, 1e-12) << i;
  }
}

// A cage offset moves every bar by that amount in y and leaves x alone.
TEST(RebarReader, TheCageOffsetRaisesEveryBar) {
  ASSERT_EQ(Run_Section(Shaft(Circle("12", "1", "1.0", "0.0"))).code, 0);
  // The arrays hold 13 entries so that they can be indexed 1 to 12, as the bars are.
  double x[13], y[13];
  for (int i = 1; i <= 12; ++i) x[i] = S1().rd_Bar_X(i), y[i] = S1().rd_Bar_Y(i);
  ASSERT_EQ(Run_Section(Shaft(Circle("12", "1", "1.0", "0.1"))).code, 0);
  EXPECT_EQ(S1().rd_Rebar_Cage_Offset, 0.1);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(S1().rd_Bar_X(i), x[i]) << i;
    // An exact comparison: the offset is added to y as it was, with no other change to the bars.
    EXPECT_EQ(S1().rd_Bar_Y(i), y[i] + 0.1) << i;
  }
}

// "Same As Section Above" still reads its own bar list in full, and the flag is kept next to the
// bars.
TEST(RebarReader, SameAsAboveStillReadsTheBarsAndAListOfBars) {
  auto r = Run_Section(Shaft("Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                             "29000000.0\n2\n1 8 1.0 0.79 5.0 -10.0\n2 9 1.128 1.0 -5.0 10.0\n"));
  ASSERT_EQ(r.code, 0);
  const PileSection& s = S1();
  EXPECT_TRUE(s.b_Rebar_Same_As_Above);
  EXPECT_FALSE(s.b_Rebar_In_Circle);
  EXPECT_EQ(s.i_Number_of_Bars, 2);
  EXPECT_EQ(s.i_Bar_Index(2), 9);
  EXPECT_EQ(s.rd_Bar_Diameter(2), 1.128);
  EXPECT_EQ(s.rd_Bar_Area(2), 1.0);
  EXPECT_EQ(s.rd_Bar_X(1), 5.0);
  EXPECT_EQ(s.rd_Bar_Y(1), -10.0);

  // SI: millimetres and square millimetres to metres.
  r = Run_Section("1\n6.0\n0.0\n900.0\n" + test::kDefaultConcrete +
                      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n414000.0\n"
                      "200000000.0\n1\n1 8 25.0 500.0 100.0 -300.0\n",
                  "SI");
  ASSERT_EQ(r.code, 0);
  // In SI, millimetres become metres and square millimetres become square metres: 25 mm → 0.025 m
  // and 500 mm² → 0.0005 m².
  EXPECT_DOUBLE_EQ(s.rd_Bar_Diameter(1), 0.025);
  EXPECT_DOUBLE_EQ(s.rd_Bar_Area(1), 0.0005);
  EXPECT_DOUBLE_EQ(s.rd_Bar_X(1), 0.1);
  EXPECT_DOUBLE_EQ(s.rd_Bar_Y(1), -0.3);
}

TEST(RebarReader, MoreThan300BarsAreInputError92) {
  // 150 bundles × 3 bars = 450 bars, over the limit of 300, is return code 192.
  auto r = Run_Section(Shaft(Circle("150", "3", "1.0", "0.0")));
  EXPECT_EQ(r.code, 192);
  EXPECT_EQ(Slice(r.report, 3, 3), (Lines{"Problem:  In the SECTIONS data:",
                                          "          the number of bars of the bar circle of section 1 (150 bundles of 3)",
                                          "          is 450."}));
  r = Run_Section(Shaft("Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                        "29000000.0\n301\n"));
  EXPECT_EQ(r.code, 192);
  EXPECT_EQ(Slice(r.report, 3, 4),
            (Lines{"Problem:  In the SECTIONS data:",
                   "          the number of bars of section 1 is 301, on line 21 of the input data",
                   "          file.", "          The allowed range is 0 to 300."}));
  // Exactly 300 bars run; bars of 0.1 in are used so that 100 bundles of three fit on the circle.
  EXPECT_EQ(Run_Section(Shaft(Circle("100", "3", "0.1", "0.0", "0.0075"))).code, 0);  // 300 bars of 0.1 in
}

// The reader's message, then the line quoted as read with its line number and the lines
// accepted in its place, in the report and in the message file.
TEST(RebarReader, UnknownChoiceLinesAreInputError95QuotingTheLine) {
  // Every choice error lists the lines accepted at that point after this sentence, each in quotes.
  const std::string accepted = "The lines accepted here, each written exactly so from column 1:";
  struct Case {
    std::string rebar;
    Lines want;
  };
  const Case cases[] = {
      {"Rebar Same As Above\n",
       {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option", "",
        "The following line is unrecognized or is out-of-order", "", Padded("Rebar Same As Above"),
        "This is line 17 of the input data file.", accepted, "\"No rebar\"",
        "\"Rebar Arrangement Same As Section Above\"", "\"Rebar Arrangement Not Same As Section Above\"", ""}},
      {"Rebar Arrangement Not Same As Section Above\nRebar in\ta circle\n",
       {"", "INPUT ERROR - Unrecognized command for rebar arrangement option", "",
        "The following line is unrecognized or is out-of-order", "", Padded("Rebar in\ta circle"),
        "This is line 18 of the input data file.", "It holds a tab in column 9: a keyword line takes blanks, not tabs.",
        accepted, "\"Rebar in circle\"", "\"Rebar in noncircular pattern\"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rebar);
    const auto r = Run_Section(Shaft(c.rebar));
    // Both kinds of unknown choice line give return code 195.
    EXPECT_EQ(r.code, 195);
    EXPECT_EQ(Slice(r.report, 0, c.want.size()), c.want);
    // The messages hold earlier progress lines, so the block is found by its headline, want[1].
    const auto first = std::find(r.messages.begin(), r.messages.end(), c.want[1]);
    // The block starts one line before the headline, on its empty line, so the headline must not
    // be the first message.
    ASSERT_NE(first, r.messages.begin());
    EXPECT_EQ(Lines(first - 1, first - 1 + static_cast<long>(c.want.size())), c.want);
  }
}

// ---- Strands --------------------------------------------------------------------------

// A square prestressed pile of the given width with default concrete, then the strand
// lines.
std::string Square_Pile(const std::string& width, const std::string& strands) {
  return "7\n20.0\n0.0\n" + width + "\n0.75\n" + test::kDefaultConcrete + strands;
}

std::string Autoposition(const std::string& type, const std::string& size, const std::string& n,
                         const std::string& cover, const std::string& pattern,
                         const std::string& prestress = "200000.0") {
  // The prestress defaults to 200000.0 and the loss fraction is fixed at 0.2.
  return "Autoposition strands\n" + type + "\n" + size + "\n" + n + "\n" + prestress + "\n0.2\n" + cover + "\n" +
         pattern + "\n";
}

// The runtime errors of a bar or strand circle, raised where it is placed (the reader, or
// the section pass for the circle inside a casing): each names the section and the
// values that make it, between the problem and the solution.
TEST(RebarReader, PlacementErrorsOfTheCircleNameTheSectionAndTheirValues) {
  // Same as Circle, but the area is fixed and the cover varies, with no cage offset.
  const auto circle = [](const std::string& bundles, const std::string& per_bundle, const std::string& d,
                         const std::string& cover) {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" + bundles + "\n" +
           per_bundle + "\n" + d + "\n0.79\n" + cover + "\n0.0\n";
  };
  const std::string concrete = test::kDefaultConcrete;
  struct Case {
    const char* what;
    std::string section;
    test::RunScope scope;
    // Runtime error N comes back as 200 + N.
    int32_t code;
    Lines details;  // the lines between the problem and the solution
  };
  // The circle diameters are derived from the section: 36 - 1.128 - 2·30 = -25.128 in for the
  // bars, and 24 - 0.5 - 2·12 = -0.5 in for the strands. The cased case has an inside diameter of
  // 48 - 2·23.9 = 0.2 in. Only the whole run finds it, because the section pass places the circle
  // there.
  const Case cases[] = {
      {"a bar larger than the shaft", Shaft(circle("8", "1", "40.0", "3.0")), test::RunScope::InputOnly, 239,
       {"          SECTIONS block, Section 1:", "          the bar diameter, 40.000000 in, is greater than",
        "          the diameter of the section, 36.000000 in."}},
      {"a cover below zero", Shaft(circle("8", "1", "1.0", "-1.0")), test::RunScope::InputOnly, 241,
       {"          SECTIONS block, Section 1:", "          the clear cover over the bars is -1.000000 in."}},
      {"no bundles", Shaft(circle("0", "1", "1.0", "3.0")), test::RunScope::InputOnly, 242,
       {"          SECTIONS block, Section 1: the circle has 0 bundles of 1 bar;",
        "          it holds 1 to 300 bundles and at most 300 bars in all."}},
      {"four bars to a bundle", Shaft(circle("8", "4", "1.0", "3.0")), test::RunScope::InputOnly, 243,
       {"          SECTIONS block, Section 1: the circle has 4 bars per bundle;",
        "          a bundle holds 1 to 3."}},
      {"a cover of 30 in on a 36 in shaft", Shaft(circle("12", "1", "1.128", "30.0")), test::RunScope::InputOnly,
       244,
       {"          SECTIONS block, Section 1:",
        "          the circle through the bar centres has a diameter of -25.128000 in,",
        "          from the diameter of the section, 36.000000 in,",
        "          the bar diameter, 1.128000 in, and the clear cover, 30.000000 in."}},
      {"strands on a circle with a cover of 12 in on a 24 in square",
       Square_Pile("24.0", Autoposition("1", "3", "16", "12.0", "0")), test::RunScope::InputOnly, 244,
       {"          SECTIONS block, Section 1:",
        "          the circle through the strand centres has a diameter of -0.500000 in,",
        "          from the width of the pile, 24.000000 in,",
        "          the strand diameter, 0.500000 in, and the clear cover, 12.000000 in."}},
      {"a bar wider than the inside of its casing, placed by the section pass",
       "2\n20.0\n0.0\n48.0\n23.9\n36000.0\n29000000.0\n" + concrete + circle("8", "1", "1.27", "3.0"),
       test::RunScope::Whole, 239,
       {"          SECTIONS block, Section 1:", "          the bar diameter, 1.270000 in, is greater than",
        "          the inside diameter of the casing, 0.200000 in."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(c.scope);
    const auto r = run.Run(Input_File("USCS", Sections_Block({c.section}) + test::Soft_Clay_Layers("0.0", "30.0")));
    EXPECT_EQ(r.code, c.code);
    // The headline names the runtime error number, the return code less 200.
    const std::string head = "**** RUNTIME ERROR NO. " + std::to_string(c.code - 200) + " ****";
    const auto at = std::find(r.report.begin(), r.report.end(), head);
    ASSERT_NE(at, r.report.end());
    // The headline, then an empty line, then the problem line; the details start after these three
    // lines.
    const auto from = at + 3;  // after the headline, the empty line and the problem
    // The details and the solution line after them must exist before they are read.
    ASSERT_LE(from + static_cast<long>(c.details.size()) + 1, r.report.end());
    EXPECT_EQ(Lines(from, from + static_cast<long>(c.details.size())), c.details);
    // rfind at position 0 tests only whether the line starts with "Solution: ".
    EXPECT_EQ(from[static_cast<long>(c.details.size())].rfind("Solution: ", 0), 0u);
  }
}

// The half-side of the square, a = (24 - 0.5)/2 - 1.75, is 10.
TEST(StrandReader, AutopositionedStrandsOnASquare) {
  // a = (24 - 0.5)/2 - 1.75 = 10 with 270 ksi strands of size 3 (0.5 in, 0.153 in2).
  const auto r = Run_Section(Square_Pile("24.0", Autoposition("1", "3", "16", "1.75", "1")));
  ASSERT_EQ(r.code, 0);
  const PileSection& s = S1();
  EXPECT_TRUE(s.b_Autoposition_Strands);
  EXPECT_EQ(s.i_Strand_Type, 1);
  EXPECT_EQ(s.i_Strand_Size, 3);
  EXPECT_EQ(s.i_Number_of_Strands, 16);
  EXPECT_EQ(s.i_Strand_Pattern, 1);
  EXPECT_EQ(s.rd_Initial_Prestress_Force, 200000.0);
  EXPECT_EQ(s.rd_Prestress_Loss_Fraction, 0.2);
  EXPECT_EQ(s.rd_Strand_Cover, 1.75);
  EXPECT_EQ(s.rd_Strand_Area, 0.153);
  EXPECT_EQ(s.rd_Strand_fpu, 270000.0);
  EXPECT_EQ(s.rd_Steel_E, 28000.0);
  EXPECT_EQ(s.i_Strand_Size_Code(16), 3);
  EXPECT_EQ(s.rd_Bar_Diameter(16), 0.5);
  // Strand 1 sits at the corner (-a, -a).
  EXPECT_NEAR(s.rd_Bar_X(1), -10.0, 1e-12);
  EXPECT_NEAR(s.rd_Bar_Y(1), -10.0, 1e-12);
  // Strand 7 sits at (a, 0), on the right side of the square halfway up.
  EXPECT_NEAR(s.rd_Bar_X(7), 10.0, 1e-12);
  EXPECT_NEAR(s.rd_Bar_Y(7), 0.0, 1e-12);
  EXPECT_EQ(Slice(r.messages, 4, 1), (Lines{"Reading prestressing strand data for Section 1"}));
}

TEST(StrandReader, CircularPatternAndPattern2) {
  // Section type 5, strand type 0, size 5, 8 strands on a circle.
  ASSERT_EQ(Run_Section("5\n20.0\n0.0\n24.0\n" + test::kDefaultConcrete + Autoposition("0", "5", "8", "3.0", "0")).code,
            0);
  // R = (24 - 0.5)/2 - 3 = 8.75
  EXPECT_NEAR(S1().rd_Bar_X(1), 8.75, 1e-12);
  // Eight strands are 45° apart, so strand 3 is at 90°, on the y axis at radius 8.75.
  EXPECT_NEAR(S1().rd_Bar_Y(3), 8.75, 1e-12);
  // Type 0 has an fpu of 250000, against 270000 for type 1.
  EXPECT_EQ(S1().rd_Strand_fpu, 250000.0);
  ASSERT_EQ(Run_Section(Square_Pile("24.0", Autoposition("1", "3", "14", "1.75", "2"))).code, 0);
  // With 14 strands, pattern 2 puts four strands on the bottom side from -10 to 10, so strand 2 is
  // at -10 + 20/3 = -10/3.
  EXPECT_NEAR(S1().rd_Bar_X(2), -10.0 / 3, 1e-12);  // four on the bottom side
}

// Each type and size code sets the strand's diameter and area, and its type sets fpu and the steel
// modulus.
TEST(StrandReader, TheStrandTable) {
  struct Case {
    int type, size;
    double diameter, area, fpu, E;
  };
  const Case cases[] = {
      {0, 0, 0.34, 0.058, 250000, 28000},  {0, 6, 0.6, 0.216, 250000, 28000},   {1, 0, 0.34, 0.058, 270000, 28000},
      {1, 7, 0.7, 0.294, 270000, 28000},   {2, 1, 0.438, 0.115, 300000, 28000}, {2, 4, 0.6, 0.217, 300000, 28000},
      {3, 0, 0.75, 0.442, 145000, 29000},  {3, 5, 1.375, 1.485, 145000, 29000}, {4, 2, 1.0, 0.785, 160000, 29000},
      {5, 0, 0.625, 0.28, 157000, 29000},  {5, 2, 1.0, 0.85, 160000, 29000},    {5, 5, 1.375, 1.58, 150000, 29000},
  };
  for (const Case& c : cases) {
    // One manual strand of the given size at (0, 0), with prestress and loss both 0.
    const std::string strands = "Manually-positioned strands\n" + std::to_string(c.type) + "\n1\n0.0\n0.0\n1 " +
                                std::to_string(c.size) + " 0.0 0.0\n";
    ASSERT_EQ(Run_Section(Square_Pile("24.0", strands)).code, 0) << c.type << " " << c.size;
    EXPECT_EQ(S1().rd_Bar_Diameter(1), c.diameter) << c.type << " " << c.size;
    EXPECT_EQ(S1().rd_Bar_Area(1), c.area) << c.type << " " << c.size;
    EXPECT_EQ(S1().rd_Strand_fpu, c.fpu) << c.type << " " << c.size;
    EXPECT_EQ(S1().rd_Steel_E, c.E) << c.type << " " << c.size;
  }
}

TEST(StrandReader, ManualStrandsAndTheLastDeformedBarSetsFpu) {
  // Autopositioned first, then the same section manually: the manual positions stand.
  ASSERT_EQ(Run_Section(Square_Pile("24.0", Autoposition("1", "3", "16", "1.75", "1"))).code, 0);
  ASSERT_TRUE(S1().b_Autoposition_Strands);
  const auto r = Run_Section(
      Square_Pile("24.0", "Manually-positioned strands\n5\n2\n100000.0\n0.1\n1 0 5.0 -5.0\n2 4 -5.0 5.0\n"));
  ASSERT_EQ(r.code, 0);
  const PileSection& s = S1();
  EXPECT_FALSE(s.b_Autoposition_Strands);
  EXPECT_EQ(s.i_Number_of_Strands, 2);
  EXPECT_EQ(s.i_Strand_Size_Code(2), 4);
  EXPECT_EQ(s.rd_Bar_X(1), 5.0);
  EXPECT_EQ(s.rd_Bar_Y(2), 5.0);
  EXPECT_EQ(s.rd_Bar_Diameter(1), 0.625);
  // fpu follows the size code of the last strand read (type 5, size 4), not that of strand 1.
  EXPECT_EQ(s.rd_Strand_fpu, 160000.0);  // size 4 of the last strand
}

TEST(StrandReader, SIStrandsAreInMetres) {
  const auto r = Run_Section("7\n6.0\n0.0\n610.0\n19.0\n" + test::kDefaultConcrete +
                                 "Manually-positioned strands\n1\n1\n100.0\n0.2\n1 3 250.0 -250.0\n",
                             "SI");
  ASSERT_EQ(r.code, 0);
  // The strand diameter is taken in inches from the table and stored in metres: 0.5 × 0.0254.
  EXPECT_DOUBLE_EQ(S1().rd_Bar_Diameter(1), 0.5 * 0.0254);
  // The area in square inches times 0.00064516 gives square metres.
  EXPECT_DOUBLE_EQ(S1().rd_Bar_Area(1), 0.153 * 0.00064516);
  EXPECT_DOUBLE_EQ(S1().rd_Bar_X(1), 0.25);
  EXPECT_EQ(S1().rd_Steel_E, 193053204.0);
  // fpu stays in psi in both unit systems, while E and the lengths are converted.
  EXPECT_EQ(S1().rd_Strand_fpu, 270000.0);  // psi in both unit systems
  // Autopositioned in SI: the strands fit the 0.61 m pile.
  ASSERT_EQ(Run_Section("7\n6.0\n0.0\n610.0\n19.0\n" + test::kDefaultConcrete +
                            Autoposition("3", "2", "8", "75.0", "2", "800.0"),
                        "SI")
                .code,
            0);
  EXPECT_EQ(S1().rd_Steel_E, 199947761.3);
  // Pattern 2 with a 75 mm cover gives a half-side of (0.61 - 0.0254)/2 - 0.075 m, so the strand
  // diameter is 0.0254 m.
  EXPECT_NEAR(S1().rd_Bar_X(1), -((0.61 - 0.0254) / 2 - 0.075), 1e-12);
}

TEST(StrandReader, Errors) {
  struct Case {
    std::string strands;
    int32_t code;
    Lines lines;  // from report line 0 for 95, from the problem line 3 for 92 and 93
  };
  // The error comes from each case's line: strand 2 numbered 3 (195); an unknown strand choice
  // (195); size code 8 for type 1 (192); size code 5 for type 2 (192); type code 6 (192); pattern
  // 3 (192); 301 strands (192); three strands on a square (193); a strand circle of negative
  // diameter (244).
  const Case cases[] = {
      {"Manually-positioned strands\n1\n2\n0.0\n0.0\n1 3 0.0 0.0\n3 3 0.0 0.0\n", 195,
       {"INPUT ERROR - Input lines out-of-order for strand no. ", "",
        "The following line is unrecognized or is out-of-order", "", Padded("3 3 0.0 0.0"),
        "This is line 24 of the input data file.", "The line of strand 2 is due here, beginning with its number, 2.",
        ""}},
      {"Automatic strands\n", 195,
       {"INPUT ERROR - Unrecognized input for strand no. ", "", "The following line is unrecognized or is out-of-order",
        "", Padded("Automatic strands"), "This is line 18 of the input data file.",
        "The lines accepted here, each written exactly so from column 1:", "\"Autoposition strands\"",
        "\"Manually-positioned strands\"", ""}},
      {Autoposition("1", "8", "16", "1.75", "1"), 192,
       {"Problem:  In the SECTIONS data: the size code of strand 1 of section 1 is 8."}},
      {"Manually-positioned strands\n2\n1\n0.0\n0.0\n1 5 0.0 0.0\n", 192,
       {"Problem:  In the SECTIONS data: the size code of strand 1 of section 1 is 5."}},
      {Autoposition("6", "0", "16", "1.75", "1"), 192,
       {"Problem:  In the SECTIONS data: the strand type code of section 1 is 6."}},
      {Autoposition("1", "3", "16", "1.75", "3"), 192,
       {"Problem:  In the SECTIONS data: the strand placement pattern of section 1 is 3."}},
      {Autoposition("1", "3", "301", "1.75", "0"), 192,
       {"Problem:  In the SECTIONS data:",
        "          the number of strands of section 1 is 301, on line 21 of the input", "          data file."}},
      {Autoposition("1", "3", "3", "1.75", "1"), 193,
       {"Problem:  In the SECTIONS data:", "          section 1 places 3 strands on a square (pattern 1)."}},
      {Autoposition("1", "3", "8", "30.0", "0"), 244, {"**** RUNTIME ERROR NO. 44 ****"}},
  };
  for (const Case& c : cases) {
    const auto r = Run_Section(Square_Pile("24.0", c.strands));
    EXPECT_EQ(r.code, c.code) << c.strands;
    ASSERT_GE(r.report.size(), 4u);
    // Runtime error 44 is checked only by its headline at the top of the report.
    EXPECT_EQ(Slice(r.report, c.code == 195 || c.code == 244 ? 0 : 3, c.lines.size()), c.lines) << c.strands;
  }
}

// ---- Elastic and elastic-plastic sections ------------------------------------------------

TEST(ElasticReader, EveryShapeWithItsPropertyPoints) {
  // check gets both the section and the property points, since some values are held only in the
  // points.
  struct Case {
    int shape;
    std::string lines;
    std::function<void(const PileSection&, const PilePropertyPoints&)> check;
  };
  const Case cases[] = {
      {1, "11\n10.0\n1\n3.0e6\n12.0\n14.0\n20.0\n22.0\n240.0\n308.0\n8000.0\n12000.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         EXPECT_EQ(s.rd_Elastic_Width_Bottom, 14.0);
         EXPECT_EQ(s.rd_Elastic_Depth_Top, 20.0);
         EXPECT_EQ(s.rd_Elastic_Depth_Bottom, 22.0);
         EXPECT_EQ(p.rd_Point_Diameter(1), 12.0);
         EXPECT_EQ(p.rd_Point_Diameter(2), 14.0);
         EXPECT_EQ(p.rd_Point_Area(2), 308.0);
         EXPECT_EQ(p.rd_Point_I(1), 8000.0);
         EXPECT_EQ(p.rd_Point_E(2), 3.0e6);
         EXPECT_TRUE(s.b_Section_Tapered);
       }},
      {2, "11\n10.0\n2\n3.0e6\n24.0\n30.0\n452.39\n706.86\n16286.0\n16286.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         EXPECT_EQ(p.rd_Point_Diameter(2), 30.0);
         EXPECT_FALSE(s.b_Section_Tapered);  // equal I although the diameters differ
       }},
      {3, "11\n10.0\n3\n29.0e6\n24.0\n24.0\n0.5\n0.375\n36.9\n27.8\n2549.0\n1940.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         EXPECT_EQ(s.rd_Elastic_Depth_Bottom, 0.375);
         EXPECT_EQ(p.rd_Point_I(2), 1940.0);
         EXPECT_TRUE(s.b_Section_Tapered);
       }},
      {4, "11\n10.0\n4\n29.0e6\n10.2\n10.0\n0.565\n0.565\n15.5\n271.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         // Seven lines after the shape; the bottom takes the top's values.
         EXPECT_EQ(s.rd_Elastic_Width_Bottom, 10.2);
         EXPECT_EQ(s.rd_Elastic_Depth_Bottom, 10.0);
         EXPECT_EQ(s.rd_Flange_Thickness, 0.565);
         EXPECT_EQ(s.rd_Web_Thickness, 0.565);
         EXPECT_EQ(s.rd_Elastic_Area_Bottom, 15.5);
         EXPECT_EQ(s.rd_Elastic_I_Bottom, 271.0);
         EXPECT_EQ(p.rd_Point_Diameter(1), 10.2);  // the flange faces the soil
         EXPECT_EQ(p.rd_Point_Diameter(2), 10.2);
         EXPECT_FALSE(s.b_Section_Tapered);
       }},
      {5, "11\n10.0\n5\n29.0e6\n10.2\n10.0\n0.565\n0.565\n15.5\n92.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         EXPECT_EQ(s.rd_Elastic_I_Bottom, 92.0);
         EXPECT_EQ(p.rd_Point_Diameter(1), 10.0);  // the depth faces the soil
         EXPECT_EQ(p.rd_Point_Diameter(2), 10.0);
       }},
      {6, "11\n10.0\n6\n1.5e6\n12.0\n9.0\n113.1\n63.6\n1017.9\n322.1\n30.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         EXPECT_EQ(s.rd_Section_Diameter, 30.0);
         EXPECT_EQ(p.rd_Point_Diameter(1), 30.0);  // the drilled hole
         EXPECT_EQ(p.rd_Point_Diameter(2), 30.0);
         EXPECT_EQ(p.rd_Point_Width2(1), 12.0);  // the pole
         EXPECT_EQ(p.rd_Point_Width2(2), 9.0);
         EXPECT_TRUE(s.b_Section_Tapered);
       }},
      {4, "12\n10.0\n100.0\n80.0\n4\n29.0e6\n2.0e6\n10.2\n10.0\n0.565\n0.565\n15.5\n271.0\n",
       [](const PileSection& s, const PilePropertyPoints& p) {
         // Eight lines after the shape: one plastic moment for top and bottom.
         EXPECT_EQ(s.rd_Plastic_Moment_Top, 2.0e6);
         EXPECT_EQ(s.rd_Plastic_Moment_Bottom, 2.0e6);
         EXPECT_TRUE(s.b_Plastic_Moment_Given);
         EXPECT_EQ(p.rd_Point_Diameter(2), 10.2);
         EXPECT_EQ(s.rd_Section_Bottom_Depth, 10.0);
       }},
      {2, "12\n10.0\n100.0\n80.0\n2\n3.0e6\n5.0e6\n4.0e6\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n",
       [](const PileSection& s, const PilePropertyPoints&) {
         EXPECT_EQ(s.rd_Plastic_Moment_Top, 5.0e6);
         EXPECT_EQ(s.rd_Plastic_Moment_Bottom, 4.0e6);
         EXPECT_EQ(s.rd_Elastic_Width_Top, 24.0);
       }},
  };
  // Each case overwrites the same global section, so every check runs right after its own run.
  for (const Case& c : cases) {
    const auto r = Run_Section(c.lines);
    ASSERT_EQ(r.code, 0) << c.lines;
    EXPECT_EQ(S1().i_Elastic_Shape, c.shape) << c.lines;
    // The property points are global too, and each run sets the top (1) and bottom (2) points.
    c.check(S1(), g_PropertyPoints);
  }
}

TEST(ElasticReader, SIScalesDimensionsAreasAndInertias) {
  // In SI, lengths go from mm to m, areas from mm² to m² and inertias from mm⁴ to m⁴, so 1.0e9
  // becomes 0.001. E is kept as entered.
  ASSERT_EQ(Run_Section("11\n10.0\n4\n200000000.0\n260.0\n250.0\n14.4\n14.4\n10000.0\n1.0e9\n", "SI").code, 0);
  const PileSection& s = S1();
  EXPECT_EQ(s.rd_Elastic_E, 200000000.0);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_Width_Top, 0.26);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_Depth_Bottom, 0.25);
  EXPECT_DOUBLE_EQ(s.rd_Flange_Thickness, 0.0144);
  EXPECT_DOUBLE_EQ(s.rd_Web_Thickness, 0.0144);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_Area_Top, 0.01);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_I_Bottom, 0.001);
  // The elastic-plastic shape 6 reads a top and a bottom moment before the dimensions; the hole
  // diameter, 900 mm, is read last.
  ASSERT_EQ(Run_Section("12\n10.0\n100.0\n80.0\n6\n20000000.0\n500.0\n400.0\n300.0\n250.0\n250000.0\n49000.0\n1.0e9\n"
                        "5.0e8\n900.0\n",
                        "SI")
                .code,
            0);
  EXPECT_DOUBLE_EQ(s.rd_Section_Diameter, 0.9);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_Area_Top, 0.25);
  EXPECT_DOUBLE_EQ(s.rd_Elastic_I_Bottom, 0.0005);
  EXPECT_EQ(s.rd_Plastic_Moment_Top, 500.0);  // moments are not scaled
  EXPECT_DOUBLE_EQ(g_PropertyPoints.rd_Point_Width2(2), 0.25);
}

TEST(ElasticReader, UnusableShapesAndPlasticMoments) {
  // Shape code 7 is refused with return code 192.
  auto r = Run_Section("11\n10.0\n7\n");
  EXPECT_EQ(r.code, 192);
  EXPECT_EQ(Slice(r.report, 3, 2), (Lines{"Problem:  In the SECTIONS data:",
                                          "          the elastic section shape code of section 1 is 7."}));
  // A plastic moment of zero at the top is return code 193, and the flag stays false.
  r = Run_Section("12\n10.0\n100.0\n80.0\n2\n3.0e6\n0.0\n4.0e6\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n");
  EXPECT_EQ(r.code, 193);
  EXPECT_FALSE(S1().b_Plastic_Moment_Given);
  EXPECT_EQ(Slice(r.report, 3, 3),
            (Lines{"Problem:  In the SECTIONS data:", "          the plastic moment of the elastic-plastic section 1 = 0.0000",
                   "          It must be greater than zero at the top and the bottom of the section."}));
  // A moment of inertia of zero at top and bottom is also return code 193, even though both
  // moments are valid.
  r = Run_Section("12\n10.0\n100.0\n80.0\n2\n3.0e6\n5.0e6\n4.0e6\n24.0\n24.0\n452.39\n452.39\n0.0\n0.0\n");
  EXPECT_EQ(r.code, 193);
  // The factor that is 0 is named; the value is broken onto a second line, and the reason
  // after it keeps lines of its own.
  EXPECT_EQ(Slice(r.report, 3, 5),
            (Lines{"Problem:  In the SECTIONS data:",
                   "          the moment of inertia at the top of the elastic-plastic section 1 =",
                   "          0.0000",
                   "          Both the elastic modulus and the moment of inertia must be greater",
                   "          than zero."}));
}

}  // namespace
}  // namespace tarno
