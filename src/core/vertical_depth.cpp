#include "core/vertical_depth.h"

#include <cmath>

#include "core/last_place.h"
#include "model/pile_section.h"
#include "model/soil_side.h"

namespace tarno {

double fn_Vertical_Depth_of_Pile_Point(double x) { return rd_Pile_Batter == 0 ? x : x * std::cos(rd_Pile_Batter); }

double fn_Pile_Depth_at_Vertical_Depth(double v) { return rd_Pile_Batter == 0 ? v : v / std::cos(rd_Pile_Batter); }

double fn_Pile_Tip_Vertical_Depth() { return fn_Vertical_Depth_of_Pile_Point(g_Pile.rd_Pile_Length); }

bool fn_Above_Pile_Tip(double v) { return fn_Clearly_Less(v, fn_Pile_Tip_Vertical_Depth()); }

bool fn_Below_Pile_Tip(double v) { return fn_Clearly_Less(fn_Pile_Tip_Vertical_Depth(), v); }

double fn_Depth_Below_Pile_Tip(double v) {
  const double tip = fn_Pile_Tip_Vertical_Depth();
  return fn_Within_Last_Place(v, tip) ? 0.0 : v - tip;
}

}  // namespace tarno
