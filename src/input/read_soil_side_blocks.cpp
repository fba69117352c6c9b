/*
 * Reads the blocks that change the soil springs into their global tables: soil movement profiles,
 * tip shear points, the batter and slope angles, the p-y modifier rows and the depths of printed
 * p-y curves. Each reader takes a count line with DataRead, checks the count against its table's
 * limit, then reads one line per item, calling CountedItems::Begin with the item's index before
 * each read. A reader returns at its first failed check. Read_Soil_Movements tests Failed() after
 * each profile, so no later profile is read once one has stopped the run.
 */
#include "input/read_soil_side_blocks.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/angles.h"
#include "core/fortran_format.h"
#include "core/sloping_ground.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/exchange_sort.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/read_load_blocks.h"
#include "input/switch_block_checks.h"
#include "input/value_check_support.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"

namespace tarno {
namespace {

// Depths closer than this are one printed depth.
constexpr double kSamePrintedDepth = 1e-6;

// The values of the lines of the blocks, in turn.
constexpr std::string_view kSoilMovementValues[] = {"point number", "depth", "soil movement"};
constexpr std::string_view kTipShearValues[] = {"point number", "tip deflection", "tip shear force"};
constexpr std::string_view kModifierValues[] = {"row number", "depth", "p-multiplier", "y-multiplier"};
constexpr std::string_view kPrintedDepthValues[] = {"index", "depth"};

// Profile p: the point count (2 to 100), then per point its number (not kept), depth and
// movement. SI movements are read in millimetres and stored in metres.
void Read_Soil_Movement_Profile(int32_t p) {
  int32_t n = 0;
  DataRead() >> n;
  // Error 53 is raised before the count is stored, so the profile keeps whatever point count it
  // held before.
  if (n < 2 || n > kMaxSoilMovePoints) {
    Stop_With_Lines({&messages(), &report()},
                    {"**** Input Data Error No. 53 ****", "",
                     "Number of lines specified for soil movement data = " + field::I(n, 0),
                     "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""},
                    53);
    return;
  }
  SoilMovementProfile& s = g_SoilMovements;
  s.i_SoilMove_NumPoints(p) = n;
  // Only SI input is converted. With a factor of 1000, a movement given as 25 mm is stored as
  // 0.025 m; US input uses a factor of 1 and is stored as given.
  const bool millimetres = g_Options.IUNITS == g_Run.i_Units_SI;
  // Profile 0 gets no case suffix, so its messages end in "of the soil movement profile"; profile
  // 3 adds " of load case 3".
  const std::string of =
      " of the soil movement profile" + (p == 0 ? std::string() : " of load case " + std::to_string(p));
  CountedItems items("point", "points", of, "irr", n);
  for (int32_t i = 1; i <= n; ++i) {
    items.Begin(i);
    int32_t point = 0;
    double depth = 0, movement = 0;
    // The point number is read only to use up its field; each point is stored by its line order i.
    DataRead("point " + std::to_string(i) + of, kSoilMovementValues) >> point >> depth >> movement;
    s.rd_SoilMove_Depth(i, p) = depth;
    Store_Converted(s.rd_SoilMove_Value(i, p), movement, millimetres ? 1000.0 : 1.0);
  }
}

}  // namespace

void Read_Common_Soil_Movement() {
  Write(messages()).a("Reading soil movement data");
  Read_Soil_Movement_Profile(0);
}

void Read_Soil_Movements() {
  if (g_Options.b_UseSoilMovement_One) {
    Read_Common_Soil_Movement();
    if (Failed()) return;
  }
  if (g_Options.b_UseSoilMovement_All) {
    // An LRFD analysis has no LOADING cases to read profiles for, and the profile lines
    // would be taken for a block keyword.
    if (g_Options.b_UseLRFD) {
      Stop_On_Soil_Movements_Per_Case_In_LRFD();
      return;
    }
    // The profiles are those of the cases of the LOADING block above: without one, or
    // with one of no case, the profile lines would be taken for a block keyword.
    const long keyword_line = input().line_number();
    // The line number is taken before any profile line is read, so the stop can point at the line
    // where this block's reading began.
    const int32_t cases = g_LoadCases.i_Number_of_Load_Cases;
    if (!Block_Given(GivenBlock::Loading) || (cases == 0 && !Block_Loop_Line_Follows())) {
      Stop_On_Soil_Movements_Without_Cases(keyword_line);
      return;
    }
    Write(messages()).a("Reading multiple soil movement profile data");
    if (!Count_In_Range("number of load cases", cases, 0, kMaxLoadCases)) return;
    for (int32_t c = 1; c <= cases; ++c) {
      if (!Case_Profile_Follows("UseSoilMovement ALL", c, cases, Load_Case_Count_Line())) {
        // A missing profile clears the point count of every case, including those already read, so
        // no case keeps a profile from this partial read.
        for (int32_t k = 1; k <= cases; ++k) g_SoilMovements.i_SoilMove_NumPoints(k) = 0;
        return;
      }
      Read_Soil_Movement_Profile(c);
      if (Failed()) return;
    }
  }
}

void Read_Tip_Shear() {
  Note_Block_Given(GivenBlock::TipShear);
  int32_t n = 0;
  DataRead() >> n;
  if (!Count_Read_In_Range("number of tip shear points", n, 0, kMaxTipShearPoints)) return;
  g_TipShear.i_Num_TipShear_Points = n;
  CountedItems items("tip shear point", "tip shear points", "", "irr", n);
  // A count of 0 is stored and accepted; the reader then returns without writing a progress line
  // or reading rows.
  if (n < 1) return;
  Write(messages()).a("Reading tip shear data");
  for (int32_t i = 1; i <= n; ++i) {
    items.Begin(i);
    int32_t row = 0;
    DataRead("tip shear point " + std::to_string(i), kTipShearValues) >> row >> g_TipShear.rd_TipShear_y(i) >>
        g_TipShear.rd_TipShear_V(i);
  }
}

namespace {

void Set_Batter_And_Slope(double slope, double batter) {
  rd_Ground_Slope_Degrees = slope;
  rd_Pile_Batter_Degrees = batter;
  // Both degree and radian forms are kept; the effective slope is derived from the two degree
  // values by Effective_Slope.
  rd_Ground_Slope = Radians(slope);
  rd_Pile_Batter = Radians(batter);
  const EffectiveSlope effective = Effective_Slope(slope, batter);
  rd_Effective_Slope_Degrees = effective.degrees;
  rd_Effective_Slope = effective.radians;
}

}  // namespace

void Level_Ground_And_Vertical_Pile() { Set_Batter_And_Slope(0.0, 0.0); }

void Read_Batter_And_Slope() {
  Write(messages()).a("Reading pile batter and ground slope angles");
  double slope = 0, batter = 0;
  DataRead() >> slope;
  DataRead() >> batter;
  Set_Batter_And_Slope(slope, batter);
}

void Read_Group_Effect_Factors() {
  int32_t n = 0;
  DataRead() >> n;
  if (!Count_Read_In_Range("number of p-y modifier rows", n, 0, kMaxPYModRows)) return;
  g_Options.i_Num_PYMod_Rows = n;
  // The row count is stored even with modifiers off; the rows are then left unread and the block
  // is not noted as given.
  if (!g_Options.b_UsePYModifiers) return;
  Write(messages()).a("Reading p-y multiplier data");
  Note_Block_Given(GivenBlock::GroupEffectFactors);
  PYModifierTable& m = g_PYModifiers;
  CountedItems items("p-y modifier row", "p-y modifier rows", "", "irrr", n);
  for (int32_t i = 1; i <= n; ++i) {
    items.Begin(i);
    int32_t row = 0;
    DataRead("p-y modifier row " + std::to_string(i), kModifierValues) >> row >> m.rd_PYMod_Depth(i) >> m.rd_PYMod_pMult(i) >>
        m.rd_PYMod_yMult(i);
  }
}

void Read_Printed_PY_Depth_Lines() {
  PYOutputDepthTable& t = g_PYOutputDepths;
  int32_t n = 0;
  DataRead() >> n;
  if (!Count_Read_In_Range("number of p-y output depths", n, 0, kMaxPYOutputDepths)) return;
  t.i_Num_PY_Output_Depths = n;
  CountedItems items("p-y output depth", "p-y output depths", "", "ir", n);
  // The typed count is reset, then set to k after each line is stored. rd_Typed_Depth keeps the
  // depths in input order, while the records themselves are sorted by the caller.
  t.i_Num_Typed_Depths = 0;
  for (int32_t k = 1; k <= n; ++k) {
    items.Begin(k);
    int32_t index = 0;
    DataRead("p-y output depth " + std::to_string(k), kPrintedDepthValues) >> index >> t.PYOutputDepths(k).rd_PYOut_Depth;
    t.rd_Typed_Depth(k) = t.PYOutputDepths(k).rd_PYOut_Depth;
    t.i_Num_Typed_Depths = k;
  }
}

void Read_Printed_PY_Depths() {
  PYOutputDepthTable& t = g_PYOutputDepths;
  // All kMaxPYOutputDepths records are cleared, whatever count is read below.
  for (long k = 1; k <= kMaxPYOutputDepths; ++k) {
    t.PYOutputDepths(k).rd_PYOut_y.fill(0);
    t.PYOutputDepths(k).i_PYOut_Num_y = 0;
    t.PYOutputDepths(k).i_PYOut_Spare = 0;
  }
  // Without PrintPYCurves, the count and depths held from before are kept, and they are still
  // sorted below.
  if (g_Options.ib_PrintPYCurves >= 1) {
    Write(messages()).a("Reading p-y output depths and optional y-values data");
    Read_Printed_PY_Depth_Lines();
    if (Failed()) return;
  }
  // The depths held, whether read just now or kept from before.
  const auto depth = [&](int32_t k) -> double& { return t.PYOutputDepths(k).rd_PYOut_Depth; };
  int32_t n = t.i_Num_PY_Output_Depths;
  // Whole records are swapped, so each depth stays with its own record.
  Exchange_Sort(n, depth, [&](int32_t i, int32_t j) { std::swap(t.PYOutputDepths(i), t.PYOutputDepths(j)); });
  // Remove_Close_Entries returns the reduced count; its shift callback moves only the depth of
  // entry k+1 down into k. For example, depths 5, 2 and 2.0000005 sort to 2, 2.0000005, 5 and
  // reduce to 2, 5, giving a count of 2.
  n = Remove_Close_Entries(n, kSamePrintedDepth, depth, [&depth](int32_t k) { depth(k) = depth(k + 1); });
  t.i_Num_PY_Output_Depths = n;
}

}  // namespace tarno
