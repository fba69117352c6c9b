// Depths of the pile and of the soil under a batter.
//
// Depths along the pile decide a point's section and its distributed load; vertical depths
// below the pile head (along the pile times the cosine of the batter) decide its soil
// layer, and every value of the soil side is read at that depth. So every depth of the
// soil side (a layer's top or bottom, a printed p-y curve, a row of multipliers, a point of
// the soil movements) is set against the pile by the vertical depths of its head (0) and
// of its tip, which these functions give, in the unit that the pile length is held in at
// the time (feet or metres as typed until the input is converted, inches or metres after).
#pragma once

namespace tarno {

// The vertical depth below the pile head of the point of the pile at depth x along it,
// x cos(batter); at no batter x itself. The head's is 0.
double fn_Vertical_Depth_of_Pile_Point(double x);

// The depth along the pile of its point at vertical depth v below the pile head,
// v / cos(batter): where a printed p-y curve takes the pile's width.
double fn_Pile_Depth_at_Vertical_Depth(double v);

// The vertical depth of the pile tip below the pile head, the pile length times the cosine
// of the batter: the soil depth of the tip node, the deepest that the pile reaches in the
// soil.
double fn_Pile_Tip_Vertical_Depth();

// Whether a vertical depth lies above the pile tip, or below it: by more than a few units
// in the last place (fn_Within_Last_Place), within which a depth lies at the tip.
bool fn_Above_Pile_Tip(double v);
bool fn_Below_Pile_Tip(double v);

// How far the vertical depth v lies below the pile tip (negative above it): 0 for a depth
// at the tip.
double fn_Depth_Below_Pile_Tip(double v);

}  // namespace tarno
