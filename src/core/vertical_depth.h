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

// The comparisons of depths of the soil side: a depth that lies within a few units in the
// last place of another (fn_Within_Last_Place) lies at it. They compare the two as the
// analysis holds them, in inches or metres, whatever unit they stand in now (a depth typed
// in feet is multiplied by 12, as the input's conversion does), so that a check of the
// input decides as the analysis will.
//
// Whether depth a lies above depth b.
bool fn_Depth_Above(double a, double b);
// Whether a vertical depth lies above the pile tip, or below it.
bool fn_Above_Pile_Tip(double v);
bool fn_Below_Pile_Tip(double v);
// How far the vertical depth v lies below the pile tip (negative above it): 0 for a depth
// at the tip.
double fn_Depth_Below_Pile_Tip(double v);

}  // namespace tarno
