/*
 * Tests the soil and rock layering chapter. Each test builds a full input, reads it into the
 * global tables, gives ends typed 0 their defaults and massive rock its Hoek-Brown constant as a
 * run does, and captures the chapter's report and message lines. Whole chapters are compared with
 * stored fixture files. Parameterized suites check that each note, warning or limit line appears
 * only when its condition holds. Single tests cover layers without a model, empty profiles,
 * generic units and rock type codes, and also check the warning registry, layer tops and mi values
 * left in the globals.
 */
#include "report/echo_soil_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/warning_registry.h"
#include "report/echo_chapter_harness.h"
#include "soil/hoek_brown_rock_types.h"
#include "soil/layer_end_defaults.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::ChapterOutput;

// Builds a complete input around a SOIL LAYERS text, which must begin with the layer count. Extra
// options go in before END OPTIONS. Any unit name other than SI gets the US customary pipe
// section.
std::string Soil_Input(const std::string& units, const std::string& layers, const std::string& options = "") {
  return "TARNOV8\nOPTIONS\nUnits " + units + "\nComputeEIOnly NO\n" + test::kLateralControls + options + "END OPTIONS\n" + test::One_Pipe_Section(units == "SI" ? "SI" : "USCS") + "SOIL LAYERS\n" + layers +
         test::kOneLoadCase + "END\n";
}

// The chapter as a run writes it: after the ends typed 0 beside a typed end have taken
// their defaults and the massive-rock layers their Hoek-Brown constant.
ChapterOutput Chapter_Of(const std::string& input) {
  test::Read_Input(input);
  // The order matters: defaults and mi are taken from the values read, before the chapter prints
  // them. A read followed only by the chapter leaves mi at 0, as the massive-rock test shows.
  Take_Layer_End_Defaults();
  Take_Hoek_Brown_mi();
  return test::Run_Chapter(Echo_Soil_Layers);
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// How many times the warning with this number has been recorded in the global registry.
int32_t Warning_Count(int32_t number) { return g_Warnings.i_Warning_Count(number); }

// The 80-dash rule printed above and below each chapter and table heading.
const std::string kRule(80, '-');

// US customary profile: soft clay with a default epsilon-50 at the top, sand whose input
// top (12 ft) differs from the bottom of the layer above (10 ft), stiff clay with both
// default notes, a liquefiable sand layer deeper than its limit, and massive rock of rock
// type 35 (granite, mi = 32); a unit weight of 150 pcf raises the unit-weight warning.
TEST(EchoSoilLayers, USProfileGivesItsExpectedChapter) {
  // The whole report and the whole message list must equal the stored files line for line. A
  // changed space in any line fails the test.
  const ChapterOutput out = Chapter_Of(test::Read_File(test::Fixture_Path("soil_layers_us.inp")));
  EXPECT_EQ(out.report, test::Read_Lines(test::Fixture_Path("soil_layers_us.report")));
  EXPECT_EQ(out.messages, test::Read_Lines(test::Fixture_Path("soil_layers_us.messages")));
  EXPECT_EQ(g_Layers.XLayerTop(2), 10.0);  // chained for the analysis too
  EXPECT_EQ(g_Layers.XLayerTop(3), 20.0);
  // The granite layer's two mi entries hold the constant taken before the chapter.
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(9), 32.0);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(10), 32.0);
  // Warning 354 is recorded once, for the liquefiable sand layer deeper than its limit.
  EXPECT_EQ(Warning_Count(354), 1);
  // The fixture's chapter raises warnings and notices but no test failure.
  EXPECT_FALSE(Failed());
}

// SI profile with a layer of every other criterion: soft clay with J, the stiff clays,
// API sand, both liquefied sands, weak rock, vuggy limestone, cemented silt, loess,
// Piedmont with each field test type (5 none), elastic subgrade, user p-y curves,
// massive rock of the unclassified type 71 with an input rock mass modulus; the soil ends
// 5 m above the pile tip and a unit weight of 22 kN/m3 raises the warning.
TEST(EchoSoilLayers, SIProfileWithEveryCriterionGivesItsExpectedChapter) {
  // The stored files cover every criterion in SI units, so any change to a shared line shows up
  // here as well as in the US test.
  const ChapterOutput out = Chapter_Of(test::Read_File(test::Fixture_Path("soil_layers_si.inp")));
  EXPECT_EQ(out.report, test::Read_Lines(test::Fixture_Path("soil_layers_si.report")));
  EXPECT_EQ(out.messages, test::Read_Lines(test::Fixture_Path("soil_layers_si.messages")));
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(37), 32.0);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(38), 32.0);
  EXPECT_EQ(Warning_Count(354), 3);  // one liquefiable and two hybrid liquefied sand layers
}

TEST(EchoSoilLayers, NarrowReportEndsWithoutTheSummaryTable) {
  std::string input = test::Read_File(test::Fixture_Path("soil_layers_us.inp"));
  // Replacing zero characters inserts the option line in front of END OPTIONS without removing
  // anything.
  input.replace(input.find("END OPTIONS"), 0, "PrintNarrowReport YES\n");
  const ChapterOutput out = Chapter_Of(input);
  std::vector<std::string> expected = test::Read_Lines(test::Fixture_Path("soil_layers_us.report"));
  const std::size_t summary = test::Find_Line(expected, "                        Summary of Input Soil Properties");
  ASSERT_LT(summary, expected.size());
  // Cutting at summary - 3 removes the table's opening lines as well as the table.
  expected.resize(summary - 3);  // two empty lines and the rule open the table
  // The narrow report closes with a single empty line where the table would begin.
  expected.push_back("");
  EXPECT_EQ(out.report, expected);
}

// One case of the notes suite. printed tells whether the note line must appear in the report or
// must be absent.
struct NoteCase {
  std::string name;
  std::string units;
  std::string layers;
  std::string note;  // a line of the block
  bool printed;
};

// Makes gtest print the case's name instead of its raw bytes.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class EchoSoilLayerNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(EchoSoilLayerNotes, AppearOnlyWhenTheirConditionHolds) {
  const NoteCase& c = GetParam();
  const ChapterOutput out = Chapter_Of(Soil_Input(c.units, c.layers));
  // Lines are matched whole, so each note constant must equal a full report line.
  EXPECT_EQ(Has_Line(out.report, c.note), c.printed);
}

const std::string kEpsilonNote = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const std::string kSubgradeNote = "   NOTE: Default values for subgrade k will be computed for this layer.";
// The first line of the two-line note about an unused bottom k. Its absence shows that no part of
// the note was printed.
const std::string kBottomKUnusedStart =
    "         The top k of layer 1 is 0: the default k stands over the whole layer,";
const std::string kBottomKUnused = "         and the k typed for its bottom, 2000. pci, is not used.";
const std::string kPiedmontBottomTest = "   NOTE: The test type of the bottom line, 2, is not used: the test of the top line";
// The US and SI warnings wrap at different words, so each case looks for the text of its own
// units.
const std::string kLiquefiedWarningUS =
    "   Warning : The depth of this layer is deeper than the recommended depth limit ";
const std::string kLiquefiedWarningSI = "   Warning : The depth of this layer is deeper than the recommended depth ";

// Each layer text gives the count, then type, top and bottom, then the values at the top and at
// the bottom. The US liquefaction limit, 19.68503937007874 ft, is the SI limit of 6 m in feet, and
// a depth equal to it is not flagged. The depth is taken below the ground surface: with the top at
// 2 ft, a bottom of 21.6851 ft lies 19.6851 ft down and is flagged, while 21.68 ft lies 19.68 ft
// down and is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, EchoSoilLayerNotes,
    testing::Values(
        // An end typed 0 beside a typed end prints the default of its own values (500 psf:
        // 0.01), each depth of a layer typed 0 at both ends takes its own.
        NoteCase{"EpsilonZeroAtBoth", "USCS", "1\n1 0 10\n110 500 0\n110 500 0\n", kEpsilonNote, true},
        NoteCase{"EpsilonZeroAtTopOnly", "USCS", "1\n1 0 10\n110 500 0\n110 500 0.02\n", kEpsilonNote, false},
        NoteCase{"EpsilonZeroAtTopOnlyTakesItsDefault", "USCS", "1\n1 0 10\n110 500 0\n110 500 0.02\n",
                 "   Epsilon-50 at top of layer                          =     0.010000 (default)", true},
        NoteCase{"EpsilonZeroAtBottomOnly", "USCS", "1\n1 0 10\n110 500 0.02\n110 500 0\n", kEpsilonNote, false},
        NoteCase{"EpsilonZeroAtBottomOnlyTakesItsDefault", "SI", "1\n1 0 10\n11 20 0.02\n11 30 0\n",
                 "   Epsilon-50 at bottom of layer                       =     0.010000 (default)", true},
        // The stiff clays' k: 1000 psf at the top, 2000 psf at the bottom.
        NoteCase{"StiffClayKZeroAtTopOnly", "USCS", "1\n2 0 10\n110 1000 0.005 0\n110 2000 0.005 900\n",
                 "   Subgrade k at top of layer                          =   500.000000 pci (default)", true},
        NoteCase{"StiffClayKZeroAtBottomOnly", "USCS", "1\n4 0 10\n110 1000 0.005 300\n110 2000 0.005 0\n",
                 "   Subgrade k at bottom of layer                       =  1000.000000 pci (default)", true},
        NoteCase{"StiffClayKZeroAtTopOnlyNoteless", "USCS", "1\n4 0 10\n110 1000 0.005 0\n110 2000 0.005 900\n",
                 kSubgradeNote, false},
        NoteCase{"EpsilonTinyCountsAsZero", "USCS", "1\n3 0 10\n110 500 1e-11\n110 500 0\n", kEpsilonNote, true},
        NoteCase{"SandKZeroAtBoth", "USCS", "1\n5 0 10\n60 30 0\n60 30 0\n", kSubgradeNote, true},
        // A top k of 0 takes the default over the whole layer, whatever its bottom k.
        NoteCase{"SandKZeroAtTopOnly", "USCS", "1\n5 0 10\n60 30 0\n60 30 90\n", kSubgradeNote, true},
        NoteCase{"SandKZeroAtTopOnlyBottomUnused", "USCS", "1\n5 0 10\n60 30 0\n60 30 2000\n", kBottomKUnused, true},
        NoteCase{"SandKZeroAtBothNothingUnused", "USCS", "1\n5 0 10\n60 30 0\n60 30 0\n", kBottomKUnusedStart, false},
        NoteCase{"CementedKZeroAtTopOnlyBottomUnused", "USCS", "1\n11 0 10\n60 500 30 0.005 0\n60 500 30 0.005 2000\n",
                 kBottomKUnused, true},
        NoteCase{"PiedmontBottomTestTypeNotUsed", "USCS", "1\n10 0 10\n110 1 10 50 0 0\n110 2 14 60 0 0\n",
                 kPiedmontBottomTest, true},
        NoteCase{"PiedmontSameTestTypes", "USCS", "1\n10 0 10\n110 1 10 50 0 0\n110 1 14 60 0 0\n",
                 kPiedmontBottomTest, false},
        NoteCase{"SandKZeroAtBottomOnly", "USCS", "1\n6 0 10\n60 30 90\n60 30 0\n", kSubgradeNote, false},
        // 30 degrees below the water table (60 pcf): ((0.0166 30 - 1.55262) 30 + 58.42955) 30 - 769.18353.
        NoteCase{"SandKZeroAtBottomOnlyTakesItsDefault", "USCS", "1\n6 0 10\n60 30 90\n60 30 0\n",
                 "   Subgrade k at bottom of layer                       =    34.544970 pci (default)", true},
        NoteCase{"LiquefiedAtTheUSLimit", "USCS", "1\n7 0 19.68503937007874\n55\n55\n", kLiquefiedWarningUS, false},
        NoteCase{"LiquefiedBelowTheUSLimit", "USCS", "1\n7 0 19.6851\n55\n55\n", kLiquefiedWarningUS, true},
        NoteCase{"LiquefiedUSLimitFromTheGround", "USCS", "1\n7 2 21.6851\n55\n55\n", kLiquefiedWarningUS, true},
        NoteCase{"LiquefiedNotDeepBelowTheGround", "USCS", "1\n7 2 21.68\n55\n55\n", kLiquefiedWarningUS, false},
        NoteCase{"LiquefiedAtTheSILimit", "SI", "1\n7 0 6.0\n8\n8\n", kLiquefiedWarningSI, false},
        NoteCase{"LiquefiedBelowTheSILimit", "SI", "1\n7 0 6.01\n8\n8\n", kLiquefiedWarningSI, true},
        NoteCase{"HybridResidualZeroAtTopOnly", "USCS", "1\n17 0 10\n55 10 0 0\n55 10 50 0\n",
                 "   Residual Strength at bottom of layer                =    50.000000 psf", true},
        NoteCase{"HybridResidualZeroAtBoth", "USCS", "1\n17 0 10\n55 10 0 0\n55 12 0 0\n",
                 "   SPT (N1)60-cs at bottom of layer                    =    12.000000 blows/ft", true},
        NoteCase{"HybridZeroBlowCountsAtTopOnly", "USCS", "1\n17 0 10\n55 0 0 0\n55 12 0 0\n",
                 "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.", false},
        NoteCase{"HybridBlowCountAndResidualAtOnePoint", "USCS", "1\n17 0 10\n55 10 20 0\n55 0 20 0\n",
                 "   Note:  Non-zero values were input for both SPT blowcount and residual ", false},
        NoteCase{"HybridEpsilonAtBottomOnly", "USCS", "1\n17 0 10\n55 10 0 0\n55 10 0 0.01\n",
                 "   Note:  Non-zero values were input for epsilon-50. In this case, the input ", false}),
    [](const testing::TestParamInfo<NoteCase>& info) { return info.param.name; });

TEST(EchoSoilLayers, LiquefiedSandWarningIsRecordedOncePerLayer) {
  // Both layers end below the 19.685 ft limit: a liquefied sand layer from 0 to 19.7 ft and a
  // hybrid liquefied sand layer from 19.7 to 30 ft. Each is counted once.
  const ChapterOutput out = Chapter_Of(Soil_Input("USCS", "2\n7 0 19.7\n55\n55\n17 19.7 30\n55 0 0 0\n55 0 0 0\n"));
  EXPECT_EQ(Warning_Count(354), 2);
  // The hybrid warning is looked for only from the hybrid heading on, and must stand 11 lines
  // below it.
  const std::size_t hybrid = test::Find_Line(out.report, "Layer 2 is hybrid liquefied sand, by Franke & Rollins, 2013");
  // The hybrid text is the same in both unit systems and has no blank before its colon.
  EXPECT_EQ(
      test::Find_Line(out.report, "   Warning: The depth of this layer is deeper than the recommended depth ", hybrid),
      hybrid + 11);
}

TEST(EchoSoilLayers, PiedmontLayerWithAnUnknownTestTypePrintsOnlyTheCommonLines) {
  // Test type 5 selects no test-specific lines. The block is the heading, the depths, the unit
  // weights and two empty lines, and the lowest-layer line comes next.
  const ChapterOutput out = Chapter_Of(Soil_Input("USCS", "1\n10 0 10\n120 5 20 0 0 0\n120 5 20 0 0 0\n"));
  const std::size_t block = test::Find_Line(out.report, "Layer 1 is Piedmont residual soil");
  ASSERT_LT(block, out.report.size());
  EXPECT_EQ(test::Lines_From(out.report, block, 9),
            (std::vector<std::string>{"Layer 1 is Piedmont residual soil", "",
                                      "   Distance from top of pile to top of layer           =       0.0000 ft",
                                      "   Distance from top of pile to bottom of layer        =    10.000000 ft",
                                      "   Effective unit weight at top of layer               =   120.000000 pcf",
                                      "   Effective unit weight at bottom of layer            =   120.000000 pcf", "",
                                      "", " (Depth of the lowest soil layer extends -50.000 ft below the pile tip)"}));
}

TEST(EchoSoilLayers, LayerWithoutAModelGetsOnlyItsEmptyLine) {
  // This reads the input directly rather than through Chapter_Of, so the changed type of layer 1
  // is not seen by the default steps.
  test::Read_Input(Soil_Input("USCS", "2\n1 0 10\n110 500 0.02\n110 500 0.02\n5 10 20\n60 30 90\n60 30 90\n"));
  g_Layers.i_SoilLayer_py_Type(1) = 18;  // "Frz Soil": no p-y model, so no reader accepts it
  const ChapterOutput out = test::Run_Chapter(Echo_Soil_Layers);
  EXPECT_EQ(test::Lines_From(out.report, 4, 4),
            (std::vector<std::string>{"The soil profile is modelled using 2 layers", "", "",
                                      "Layer 2 is sand, p-y criteria by Reese et al., 1974"}));
}

TEST(EchoSoilLayers, ProfileWithoutLayersHasNoLowestLayerLine) {
  // With zero layers, the chapter prints its heading, the count line and the summary table heading
  // with no rows. It writes no lowest-layer line and no messages.
  const ChapterOutput out = Chapter_Of(Soil_Input("USCS", "0\n"));
  EXPECT_EQ(out.report, (std::vector<std::string>{kRule, "                       Soil and Rock Layering Information",
                                                  kRule, "", "The soil profile is modelled using 0 layers", "", "", "",
                                                  kRule, "                        Summary of Input Soil Properties",
                                                  kRule, "", "Layer         Soil Type          Layer      Effective   ",
                                                  "Layer           Name             Depth       Unit Wt.   ",
                                                  " Num.     (p-y Curve Type)        ft           pcf      ",
                                                  "-----   -------------------   ----------   ----------   ", ""}));
  EXPECT_TRUE(out.messages.empty());
}

// One case of the unit-weight suite. report lists the lines expected after the lowest-layer line
// and its empty line, and messages lists the expected message block.
struct UnitWeightCase {
  std::string name;
  std::string units;
  std::string weights;              // top and bottom of one sand layer
  std::vector<std::string> report;  // the lines after the lowest-layer line and its empty line
  std::vector<std::string> messages;
};

void PrintTo(const UnitWeightCase& c, std::ostream* os) { *os << c.name; }

class EchoSoilUnitWeights : public testing::TestWithParam<UnitWeightCase> {};

TEST_P(EchoSoilUnitWeights, AreCheckedAgainstTheLimitsOfTheUnitSystem) {
  const UnitWeightCase& c = GetParam();
  // Splits the two weights at the first space. "19.5 141" gives a top of 19.5 and a bottom of 141.
  const std::string top = c.weights.substr(0, c.weights.find(' '));
  const std::string bottom = c.weights.substr(c.weights.find(' ') + 1);
  // Builds one sand layer from 0 to 10 with the case's top and bottom weights and fixed other
  // values.
  const ChapterOutput out = Chapter_Of(Soil_Input(c.units, "1\n5 0 10\n" + top + " 30 90\n" + bottom + " 30 90\n"));
  // The lowest-layer line differs between the two unit systems. The comparison starts two lines
  // below it.
  const std::size_t lowest = test::Find_Line(
      out.report, c.units == "SI" ? " (Depth of the lowest soil layer extends -8.000 m below the pile tip)"
                                  : " (Depth of the lowest soil layer extends -50.000 ft below the pile tip)");
  ASSERT_LT(lowest, out.report.size());
  EXPECT_EQ(test::Lines_From(out.report, lowest + 2, c.report.size()), c.report);
  EXPECT_EQ(out.messages, c.messages);
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 0);  // a notice, not a recorded warning
}

const std::string kHead = "**** Warning - Possible Input Data Error ****";
const std::string kLimits = "Values entered for effective unit weights of soil were outside the limits of ";
const std::string kCheck = "This data may be erroneous. Please check your data.";
// The message block differs from the report block. It states the range with "or" and leaves out
// the lines with the minimum and maximum.
const std::vector<std::string> kUSMessages = {"", kHead, "", kLimits, "20 pcf or 140 pcf.", "", kCheck, ""};
// In SI, both the report and the messages put the check line directly after the limits, with no
// empty line between them and with other wording.
const std::vector<std::string> kSIHead = {
    "", kHead, "", kLimits, "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.", ""};

// The limits count as outside: 20 and 140 pcf are flagged, while 20.01 and 139.99 pass. An
// unflagged profile goes straight to the two empty lines and the rule of the summary table. A
// profile with both a low and a high weight prints the minimum line and then the maximum line.
INSTANTIATE_TEST_SUITE_P(
    Cases, EchoSoilUnitWeights,
    testing::Values(UnitWeightCase{"USAtTheLowerLimit",
                                   "USCS",
                                   "20 60",
                                   {"", kHead, "", kLimits, "20 pcf to 140 pcf.", "",
                                    "The minimum input value for effective unit weight = 20.00 pcf", "", kCheck, ""},
                                   kUSMessages},
                    UnitWeightCase{"USAtTheUpperLimit",
                                   "USCS",
                                   "60 140",
                                   {"", kHead, "", kLimits, "20 pcf to 140 pcf.", "",
                                    "The maximum input value for effective unit weight = 140.00 pcf", "", kCheck, ""},
                                   kUSMessages},
                    UnitWeightCase{"USBothLimits",
                                   "USCS",
                                   "19.5 141",
                                   {"", kHead, "", kLimits, "20 pcf to 140 pcf.", "",
                                    "The minimum input value for effective unit weight = 19.50 pcf", "",
                                    "The maximum input value for effective unit weight = 141.00 pcf", "", kCheck, ""},
                                   kUSMessages},
                    UnitWeightCase{"USInside", "USCS", "20.01 139.99", {"", "", kRule}, {}},
                    UnitWeightCase{"SIAtTheLowerLimit",
                                   "SI",
                                   "3.15 10",
                                   {"", kHead, "", kLimits, "3.15 kN/m3 to 22 kN/m3.",
                                    "The input data may be erroneous. Please check your data.", "",
                                    "The minimum input value for effective unit weight = 3.15 kN/cu. m", ""},
                                   kSIHead},
                    UnitWeightCase{"SIInside", "SI", "3.16 21.99", {"", "", kRule}, {}}),
    [](const testing::TestParamInfo<UnitWeightCase>& info) { return info.param.name; });

TEST(EchoSoilLayers, GenericUnitsCannotBeChecked) {
  test::Read_Input(Soil_Input("USCS", "1\n5 0 10\n60 30 90\n60 30 90\n"));
  // Units are set after reading. In that case, the notice replaces the limit check.
  g_Options.IUNITS = 3;  // only the earlier input generations choose generic units
  const ChapterOutput out = test::Run_Chapter(Echo_Soil_Layers);
  const std::vector<std::string> text = {"",
                                         "**** Warning ****",
                                         "",
                                         "Values of effective unit weight cannot be checked because ",
                                         "generic units have been selected.",
                                         ""};
  EXPECT_EQ(out.messages, text);
  const std::size_t head = test::Find_Line(out.report, "**** Warning ****");
  ASSERT_LT(head, out.report.size());
  // The block begins with an empty line, so the comparison starts one line above the heading.
  EXPECT_EQ(test::Lines_From(out.report, head - 1, text.size()), text);
}

TEST(EchoSoilLayers, RockTypeLinesNameTheRockAndItsConstant) {
  // Codes 43 to 71 are unclassified, with mi = code - 39: 43 gives 4, 44 gives 5 and 71 gives 32.
  // Codes 0, 72 and -5 name no rock and give an empty line.
  const std::pair<int32_t, std::string> cases[] = {
      {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
      {15, "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10"},
      {16, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26"},
      {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
      {39, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"},
      {42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
      {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
      {44, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 5"},
      {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
      {0, ""},
      {72, ""},
      {-5, ""},
  };
  for (const auto& [code, line] : cases) EXPECT_EQ(Rock_Type_Line(code, Rock_Type(code).mi), line) << "code " << code;
}

// Two layers: soft clay from 0 to 10 and massive rock from 10 to 20. The rock type code is the
// third value of both of the rock's lines.
std::string Rock_Input(int32_t code) {
  const std::string line = "150 1000 " + std::to_string(code) + " 0.25 50 1e6 0\n";
  return Soil_Input("USCS", "2\n1 0 10\n110 500 0.02\n110 500 0.02\n16 10 20\n" + line + line);
}

// The chapter prints the rock type line after the rock-mass modulus option, with the mi
// that the layer took before it; it sets none.
TEST(EchoSoilLayers, MassiveRockNamesItsRockTypeAfterTheModulusOption) {
  // Through Chapter_Of, code 44 takes mi = 5 before the chapter prints it.
  const ChapterOutput out = Chapter_Of(Rock_Input(44));
  const std::string line = "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 5";
  EXPECT_TRUE(test::Holds_Block(out.report, {"            in massive rock.", line, ""}));
  // Reading and printing without the mi step leaves both entries at 0, which shows that the
  // chapter only prints mi.
  test::Read_Input(Rock_Input(44));
  test::Run_Chapter(Echo_Soil_Layers);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(3), 0.0);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(4), 0.0);
}

// A code that names no rock stops the chapter with input error 92 where its line would
// stand: no rock type line, no lowest-layer line, no summary.
TEST(EchoSoilLayers, RockTypeCodeThatNamesNoRockStopsWithInputError92) {
  // 0 lies below the named codes and 72 above the unclassified ones.
  for (int32_t code : {0, 72}) {
    SCOPED_TRACE(code);
    const ChapterOutput out = Chapter_Of(Rock_Input(code));
    // The test expects i_Error_Number 100 above the printed number 92.
    EXPECT_EQ(i_Error_Number, 192);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 92 ****",
        "",
        "Problem:  In the SOIL LAYERS data:",
        "          the rock type code of massive rock layer 2 is " + std::to_string(code) + ".",
        "          The allowed codes are 1 to 42 (named rock types) and 43 to 71",
        "          (unclassified rock with the Hoek-Brown constant mi = code - 39).",
        "Solution: Correct the rock type code of the layer."};
    // In the report, the error block follows the modulus option's last line and an empty line,
    // where the rock type line would stand.
    std::vector<std::string> report_block = {"            in massive rock.", ""};
    report_block.insert(report_block.end(), block.begin(), block.end());
    EXPECT_TRUE(test::Holds_Block(out.report, report_block));
    EXPECT_TRUE(test::Holds_Block(out.messages, block));
    // Every line of both the report and the messages must fit the report width.
    for (const auto* lines : {&out.report, &out.messages})
      test::Expect_Error_Blocks_Within_Report_Width(*lines, "code " + std::to_string(code));
    // The error stops the chapter, so neither a rock type line nor a lowest-layer line may appear
    // anywhere in the report.
    for (const std::string& line : out.report) {
      EXPECT_EQ(line.find("The rock type is"), std::string::npos);
      EXPECT_EQ(line.find("Depth of the lowest soil layer"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tarno
