/*
 * Checks the "Summary of Input Soil Properties" table that ends the soil-layer echo, and the
 * widths of the soil-type captions. Summary_Of wraps the given SOIL LAYERS text in a complete
 * input, reads it, applies the layer-end defaults and Hoek-Brown mi as a run would, then captures
 * the Echo_Soil_Layers chapter. It returns everything from the table's first head line to the end.
 * The head constants hold the four fixed columns that every table starts with. Cells appends the
 * property columns, which depend on the soil types present, so each expected row is built as a
 * fixed part plus cells.
 */
#include "report/soil_property_summary.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/report_primitives.h"
#include "report/echo_chapter_harness.h"
#include "report/echo_soil_layers.h"
#include "soil/hoek_brown_rock_types.h"
#include "soil/layer_end_defaults.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

std::string Soil_Input(const std::string& layers) {
  // The input is assembled from shared pieces: options with the lateral controls, one pipe
  // section, the layers given, and one load case.
  return "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + "END OPTIONS\n" + test::One_Pipe_Section() + "SOIL LAYERS\n" + layers + test::kOneLoadCase +
         "END\n";
}

// The head lines and the rows of the summary table, which ends the chapter.
std::vector<std::string> Summary_Of(const std::string& layers) {
  test::Read_Input(Soil_Input(layers));
  Take_Layer_End_Defaults();  // as the run does before the echo
  // The Hoek-Brown column of the massive-rock test shows the value stored by this step, so it must
  // run before the echo.
  Take_Hoek_Brown_mi();
  const test::ChapterOutput out = test::Run_Chapter(Echo_Soil_Layers);
  const std::size_t title = test::Find_Line(out.report, "                        Summary of Input Soil Properties");
  // Skipping the title and the two lines after it makes the first returned line the first head
  // line, which is why the tests index head lines from 0 and data rows from 4.
  return test::Lines_From(out.report, title + 3, out.report.size());
}

// Each cell of a property column is ten characters followed by three blanks.
std::string Cells(std::initializer_list<std::string> cells) {
  std::string line;
  // For example, Cells({"a", "b"}) gives "a   b   ". Ten-character cells therefore take thirteen
  // columns each.
  for (const std::string& cell : cells) line += cell + "   ";
  return line;
}

const std::string kHead1 = "Layer         Soil Type          Layer      Effective   ";
const std::string kHead2 = "Layer           Name             Depth       Unit Wt.   ";
const std::string kHead3 = " Num.     (p-y Curve Type)        ft           pcf      ";
const std::string kHead4 = "-----   -------------------   ----------   ----------   ";
const std::string kDashes = "----------";
// The cell printed where a layer's soil type has no such property.
const std::string kNone = "    --    ";

// A top k of 0 takes the default over the whole layer: both rows say "default", and a
// bottom k typed is named below the table as not used.
TEST(SoilPropertySummary, SandProfileShowsOnlyTheFrictionAndSubgradeColumns) {
  // Layer 1's top line has k 0, and bottom_k is typed on its bottom line. Both values give the
  // same rows, with "default" in both kpy cells.
  for (const std::string bottom_k : {"0", "2000"}) {
    const auto lines = Summary_Of("2\n5 0 10\n60 30 0\n60 32 " + bottom_k + "\n6 10 20\n62 34 90\n62 35 95\n");
    std::vector<std::string> expected{
        kHead1 + Cells({" Angle of ", "          "}), kHead2 + Cells({" Friction ", "    kpy   "}),
        kHead3 + Cells({"    deg.  ", "    pci   "}), kHead4 + Cells({kDashes, kDashes}),
        "  1            Sand                 0.00      60.0000   " + Cells({"   30.0000", "  default "}),
        "          (Reese, et al.)        10.0000      60.0000   " + Cells({"   32.0000", "  default "}),
        "  2            API               10.0000      62.0000   " + Cells({"   34.0000", "   90.0000"}),
        "               Sand              20.0000      62.0000   " + Cells({"   35.0000", "   95.0000"}), ""};
    // Only a nonzero bottom k adds the two-line note and a blank line after the table.
    if (bottom_k != "0")
      expected.insert(expected.end(), {"NOTE: The top k of layer 1 is 0: the default k stands over the whole layer,",
                                       "      and the k typed for its bottom, 2000. pci, is not used.", ""});
    // Streams bottom_k so a failure shows which pass broke.
    EXPECT_EQ(lines, expected) << bottom_k;
  }
}

// A Piedmont layer takes the test of its top line at both ends, the bottom line giving
// that test's value there: the bottom row names the top's test with the bottom's value.
TEST(SoilPropertySummary, APiedmontLayerShowsTheTestOfItsTopLineInBothRows) {
  // The top line names test 1 with value 10, and the bottom line names test 2 with value 14. Both
  // rows print SPT, and the bottom row carries 14.
  const auto lines = Summary_Of("1\n10 0 10\n110 1 10 50 0 0\n110 2 14 60 0 0\n");
  EXPECT_EQ(lines[4], "  1          Piedmont               0.00     110.0000       SPT         10.0000   ");
  EXPECT_EQ(lines[5], "             Residual            10.0000     110.0000       SPT         14.0000   ");
}

// One massive-rock layer adds its six columns, and the last three show every layer's
// stored values; an input rock mass modulus is shown once, in the top row.
TEST(SoilPropertySummary, MassiveRockAddsItsColumnsForEveryLayer) {
  const auto lines = Summary_Of(
      "2\n5 0 10\n60 30 90\n60 32 95\n"
      "16 10 20\n150 1000 35 0.25 50 1.0e6 4.0e5\n150 1200 35 0.25 50 1.2e6 5.0e5\n");
  // Eight property cells: the sand's two columns plus the six added by the rock layer, with a
  // blank head on the last.
  EXPECT_EQ(lines[0], kHead1 + Cells({" Angle of ", " Uniaxial ", "          ", " Rock Mass", " Geologic ",
                                      " Int. Rock", "Hoek-Brown", "          "}));
  // The sand row shows kNone in the columns that only rock has, but 0.00 in the last three, which
  // print every layer's stored value.
  EXPECT_EQ(lines[4],
            "  1            Sand                 0.00      60.0000   " +
                Cells({"   30.0000", kNone, "   90.0000", kNone, kNone, "      0.00", "      0.00", "      0.00"}));
  EXPECT_EQ(lines[6], "  2           Massive            10.0000     150.0000   " +
                          Cells({kNone, " 1000.0000", kNone, "   400000.", "   50.0000", "  1000000.", "   32.0000",
                                 "    0.2500"}));
  // The bottom rock row leaves the rock mass modulus cell blank rather than kNone: the input
  // modulus is shown only in the top row.
  EXPECT_EQ(lines[7], "               Rock              20.0000     150.0000   " +
                          Cells({kNone, "     1200.", kNone, "          ", "   50.0000", "  1200000.", "   32.0000",
                                 "    0.2500"}));
}

// Layer 1 shows kNone for E50 and its 0.5 in the third column. Layer 2's typed E50 of 0 shows
// "default", with kNone in the third column.
TEST(SoilPropertySummary, SoftClayWithJShowsNoEpsilonAndSoftClayShowsItsDefault) {
  const auto lines = Summary_Of("2\n15 0 10\n110 500 0.01 0.5\n110 500 0.01 0.5\n1 10 20\n110 600 0\n110 600 0\n");
  EXPECT_EQ(lines[0], kHead1 + Cells({" Undrained", "    E50   ", "          "}));
  EXPECT_EQ(lines[4],
            "  1          Soft Clay              0.00     110.0000   " + Cells({"  500.0000", kNone, "    0.5000"}));
  EXPECT_EQ(lines[6],
            "  2            Soft              10.0000     110.0000   " + Cells({"  600.0000", "  default ", kNone}));
}

void Write_Captions() {
  // Codes 0 and 19 write only blanks, so their expected lines in the test below are blank at the
  // captions' widths.
  for (int32_t type : {1, 4, 16, 17, 18, 0, 19}) {
    Write_Soil_Type_Caption(type);
    // A ten-wide "|" field after each caption marks where the caption ends, so its width can be
    // checked.
    Write_Text_10("|");
    End_Report_Line();
    Write_Soil_Caption_Line1(type);
    Write_Soil_Caption_Line2(type);
    Write_Text_10("|");
    End_Report_Line();
  }
}

TEST(SoilPropertySummary, CaptionsKeepTheirWidths) {
  const test::ChapterOutput out = test::Run_Chapter(Write_Captions);
  // Single-line captions are 34 characters wide and two-part captions 38, including the blank
  // ones.
  EXPECT_EQ(out.report, (std::vector<std::string>{
                            "            Soft Clay             |         ",
                            "       Soft               Clay        |         ",
                            "Stiff Clay w/o Free Water, using k|         ",
                            "  Stiff Clay w/o   Free Water, using k|         ",
                            "           Massive Rock           |         ",
                            "      Massive             Rock        |         ",
                            "      Hybrid Liquefied Sand       |         ",
                            "  Hybrid Liquefied        Sand        |         ",
                            "           Frozen Soil            |         ",
                            "      Frozen              Soil        |         ",
                            std::string(34, ' ') + "|         ",
                            std::string(38, ' ') + "|         ",
                            std::string(34, ' ') + "|         ",
                            std::string(38, ' ') + "|         ",
                        }));
}

}  // namespace
}  // namespace tarno
