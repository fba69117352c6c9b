// Shared set-up of the section analysis tests: a clean model with one pile section, the
// report open on a temporary file, and bars placed on a circle as the reader would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/pile_section.h"
#include "support/run_harness.h"

namespace tarno::test {

// Clears every record the section analysis reads or writes and sets the run's units
// (1 US customary, 2 SI) with section 1 current, in a lateral analysis without LRFD.
void Reset_Section_Model(int32_t units);

// The working set and the capacities of the current section as the section analysis
// prepares them before its bending curves: types 0 to 4 with their axial and tensile
// capacities, types 5 to 10 with their strands.
void Prepare_Section();

// The thrusts handed to the section's bending curves, also as the run's distinct thrusts.
void Set_Thrusts(std::initializer_list<double> thrusts);

// Bars given by coordinates: n bars of diameter db and area ab evenly on a circle of
// radius r around the section centre, the first on the x axis.
void Place_Bars_On_Circle(PileSection& section, int32_t n, double r, double db, double ab);

// The same bars as a bar circle (every bar with the circle's diameter and area).
void Place_Bar_Circle(PileSection& section, int32_t n, double r, double db, double ab);

// Sections of the tests, in US customary units unless an inch of 0.0254 (metres) is given.
// A rectangular pile of 4 ksi concrete without bars.
void Rectangular_Pile(PileSection& section, double depth, double width);
// A 24 in steel pipe, wall 0.5 in, E 29000 ksi, Fy 50 ksi.
void Steel_Pipe(PileSection& section);
// A 12 in wide, 24 in deep rectangular pile of 4 ksi concrete with three bars of 1 in and
// 1 sq. in. at y = -9.5 in (21.5 in below the compression edge), fy 60 ksi, E 29000 ksi.
void Reinforced_Rectangle(PileSection& section);
// A 36 in drilled shaft of 4 ksi concrete with 12 bars of 1 sq. in. (1.128 in) on a
// circle of radius 14.5 in, fy 60 ksi, E 29000 ksi.
void Reinforced_Shaft(PileSection& section);
// A 36 in shaft of 4 ksi concrete with bars of fy 60 ksi, E 29000 ksi (placed by the
// caller), a casing of wall 0.5 in (E 29000 ksi, Fy 36 ksi) and a core of 12 in outside
// diameter and wall 0.5 in (E 29000 ksi, Fy 50 ksi) that may be filled.
void Cased_Shaft_With_Core(PileSection& section, bool filled);
// A 14 in square prestressed pile of 6 ksi concrete with four 0.5 in strands of 270 ksi
// (0.153 sq. in. as autopositioned, 0.15 sq. in. each as placed) at (+-4.5, +-4.5), cover
// 2 in, 100 kips of initial prestress and 20 % loss.
void Prestressed_Square_Pile(PileSection& section, double inch = 1.0);

// The input file of a run with one 20 ft rectangular section of 4 ksi concrete and bars
// of fy 60 ksi, E 29000 ksi given by their coordinates, in US customary values; SI input
// gets the same values in its units. A bending-properties-only run under the thrusts, or
// a full analysis in soft clay with one load case of 5 kips shear at each thrust.
struct RectangleRun {
  double depth = 24, width = 12;  // in
  struct Bar {
    double x, y, diameter, area;  // in, sq. in.
  };
  std::vector<Bar> bars;
  std::vector<double> thrusts;  // kips
  bool full = false;
  bool si = false;
};
std::string Rectangle_Run_Input(const RectangleRun& run);

// A 24 in square column of 4 ksi concrete with ten bars of 1 in and 0.79 sq. in. 2.5 in
// from its faces (fy 60 ksi, E 29000 ksi): four along the top, four along the bottom and
// one in the middle of each side. Its tensile capacity is -10 x 0.79 x 60 = -474 kips.
void Column_With_Bars_On_All_Faces(PileSection& section);
// Its bars.
const std::vector<RectangleRun::Bar>& Bars_On_All_Faces();

// A test with a clean section model and the report open.
class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Closes the report and returns its lines.
  std::vector<std::string> Report_Lines();
  PileSection& Section() { return g_Sections(1); }
  int32_t units_ = 1;

 private:
  TempDir dir_;
};

// "label" padded to column 55, "= ", then the rest: a value line of the section report.
std::string Value_Line(const std::string& label, const std::string& rest);

}  // namespace tarno::test
