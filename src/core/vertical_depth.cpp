#include "core/vertical_depth.h"

#include <cmath>

#include "core/last_place.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// A depth as it stands now in the unit of the analysis: US customary depths are feet
// until the input is converted.
double In_Analysis_Unit(double v) {
  return g_Options.IUNITS == g_Run.i_Units_USCS && !b_Units_Converted ? v * kInchesPerFoot : v;
}

// The tip's vertical depth in the unit of the analysis, from the pile length as the input's
// conversion forms it.
double Tip_In_Analysis_Unit() { return fn_Vertical_Depth_of_Pile_Point(In_Analysis_Unit(g_Pile.rd_Pile_Length)); }

}  // namespace

double fn_Vertical_Depth_of_Pile_Point(double x) { return rd_Pile_Batter == 0 ? x : x * std::cos(rd_Pile_Batter); }

double fn_Pile_Depth_at_Vertical_Depth(double v) { return rd_Pile_Batter == 0 ? v : v / std::cos(rd_Pile_Batter); }

double fn_Pile_Tip_Vertical_Depth() { return fn_Vertical_Depth_of_Pile_Point(g_Pile.rd_Pile_Length); }

bool fn_Depth_Above(double a, double b) { return fn_Clearly_Less(In_Analysis_Unit(a), In_Analysis_Unit(b)); }

bool fn_Above_Pile_Tip(double v) { return fn_Clearly_Less(In_Analysis_Unit(v), Tip_In_Analysis_Unit()); }

bool fn_Below_Pile_Tip(double v) { return fn_Clearly_Less(Tip_In_Analysis_Unit(), In_Analysis_Unit(v)); }

double fn_Depth_Below_Pile_Tip(double v) {
  return fn_Within_Last_Place(In_Analysis_Unit(v), Tip_In_Analysis_Unit()) ? 0.0 : v - fn_Pile_Tip_Vertical_Depth();
}

}  // namespace tarno
