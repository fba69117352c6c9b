/*
 * Checks the exact text of p-y report value lines: each label is padded so that "= " starts in
 * column 56, then the formatted field and the unit of the run's unit system follow. The first test
 * writes the same lines once for each unit system and compares the captured report; the second
 * opens a report with a comma as decimal separator and checks the block title layout.
 */
#include "soil/py_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/soil_side.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// Builds the expected prefix: "y_50" has 4 characters and gets 51 spaces, so every "= " falls in
// the same columns.
std::string Padded(const std::string& label) { return label + std::string(55 - label.size(), ' ') + "= "; }

TEST(PYValueLines, FieldsAndTheUnitOfTheRunsSystem) {
  // Unit system 1 expects US units; systems 2 and 3 both expect the SI ones.
  for (int32_t units : {1, 2, 3}) {
    test::RunFileCapture files;
    test::Set_Soil_Layers({{test::kSandType, 0, 120}});
    g_Options.IUNITS = units;
    rd_Ground_Slope = 0.2;
    rd_Pile_Batter = 0.05;
    rd_Effective_Slope = 0.15;
    Write_PY_Value_Line("Average effective unit weight", 0.0347222, F12(5), kModulusUnit);
    Write_PY_Value_Line("y_50", 0.0125, ES12(4), {"in", "m"});
    // F12(0) rounds 10.7 to a whole number and prints it as "11." with its point.
    Write_PY_Value_Line("Number of cycles of loading", 10.7, F12(0), {"cycles", "cycles"});
    Write_PY_Value_Line("Pu", 12.5, Real_Value_Field(12), kForcePerLengthUnit);
    Write_PY_Value_Line("p-multiplier", 0.75, F12(3));
    Write_PY_Integer_Line("Soil Layer Number", 3, 12);
    // The depth 246 is reported as 20.500 ft in US units and as 246.000 m otherwise.
    Write_PY_Value_Line("Transition depth Xr", PY_Report_Depth(246), F12(3), kDepthUnit);
    Write_PY_Diameter_Line("Pile diameter", units == 1 ? 24 : 0.6);
    // The slopes are in radians: 0.2, 0.05 and 0.15 print as 11.459, 2.865 and 8.594 degrees.
    Write_PY_Slope_Angle_Lines();
    const bool us = units == 1;
    const Lines expected = {
        Padded("Average effective unit weight") + "     0.03472 " + (us ? "pci" : "kN/m3"),
        Padded("y_50") + "  1.2500E-02 " + (us ? "in" : "m"),
        Padded("Number of cycles of loading") + "         11. cycles",
        Padded("Pu") + "   12.500000 " + (us ? "lb/in" : "kN/m"),
        Padded("p-multiplier") + "       0.750",
        Padded("Soil Layer Number") + "           3",
        Padded("Transition depth Xr") + (us ? "      20.500 ft" : "     246.000 m"),
        Padded("Pile diameter") + (us ? "      24.000 in" : "     600.000 mm"),
        Padded("Ground slope angle") + "      11.459 degrees",
        Padded("Pile batter angle") + "       2.865 degrees",
        Padded("Effective slope angle") + "       8.594 degrees",
    };
    EXPECT_EQ(files.Report(), expected) << "unit system " << units;
  }
  // Resets the global slopes so that later tests start on level ground.
  rd_Ground_Slope = rd_Pile_Batter = rd_Effective_Slope = 0;
}

TEST(PYValueLines, BlockTitleAndTheRunsDecimalComma) {
  test::TempDir dir;
  // Passing ',' makes the report print 1.25 as 1,25000; the expected title has two empty lines
  // before it and one after it.
  ASSERT_TRUE(report().Open((dir / "r.txt").string(), ','));
  test::Set_Soil_Layers({{test::kSandType, 0, 120}});
  Write_PY_Block_Title("p-y Curve for Loess");
  Write_PY_Value_Line("y-multiplier", 1.25, F12(5));
  report().Close();
  EXPECT_EQ(test::Read_Lines(dir / "r.txt"),
            (Lines{"", "", "p-y Curve for Loess", "", Padded("y-multiplier") + "     1,25000"}));
}

}  // namespace
}  // namespace tarno
