// Soil and rock properties at any depth, from the values the profile holds at the top and
// the bottom of every layer.
//
// Every function takes a depth X below the pile head in the internal length unit. Within a
// layer the profile is linear; at an interface between layers the strength functions
// decide by the kinds of the two layers, the others by the two values. On an error the
// function writes its block, stops the run and returns 0 (the averages: the sum formed so
// far); the caller tests Failed() and uses no such value.
#pragma once

#include <cstdint>

namespace tarno {

// The value at depth x on the line through (x1, v1) and (x2, v2), x1 and x2 different:
// v1 + (x - x1) (v2 - v1) / (x2 - x1), or, where that form would overflow for values of
// very large magnitude, the same line as the weighted sum of the two values, which stays
// between them.
double fn_Value_Between(double x1, double x2, double v1, double v2, double x);

// The subgrade modulus k of layer c at vertical depth xv, from its values at the layer's
// top and bottom (g_Layers): the top value when the two are equal or the layer has no
// thickness, else linear between them. An end typed 0 beside a typed end holds its
// default by then (soil/layer_end_defaults.h); with both ends 0 the criterion takes the
// default of the depth.
double fn_Layer_k_at_Depth(int32_t c, double xv);

// The depth at which the soil is read for a site (a node, or a printed p-y curve) at
// vertical depth v: v itself, but at the pile tip (within a few units in the last place,
// fn_Within_Last_Place) the tip's depth, and where that lies as close to a depth of the
// soil profile (a layer's top or bottom), that depth: a tip typed to reach the soil's
// bottom or a boundary reaches it, and every value of the soil there is read on it.
double fn_Soil_Depth_of_Site(double v);

// Whether x, on the interface below soil layer c (the bottom of layer c and the top of
// layer c + 1), is the vertical depth of the pile tip and the tip belongs to layer c: x
// lies at the tip (fn_Within_Last_Place) and not below the bottom of layer c by more than
// that. The nodes' map gives the tip to the layer that reaches it and a node below a
// boundary to the layer below; a tip that ends layer c takes that layer's values at the
// interface, where another node would take those of both layers (and a tip below it,
// within the strength functions' tolerance of it, those of the layer below).
bool fn_Tip_Ends_Layer(double x, int32_t c);

// Undrained cohesion (for "WeakRock" and "Vuggy LS" the uniaxial compressive strength).
// Sets b_AtNode: true at an interface of two layers (a depth within 1e-6 of the bottom
// of one and the top of the next); the given top of a layer below a gap is a point
// inside the layer, which takes its value. At the pile tip an interface gives the value
// of the tip's own layer (fn_Tip_Ends_Layer), whatever the kinds. Input errors 5 (below
// the profile) and 60 (zero layer thickness), runtime error 30 (an interface of kinds
// that have no common strength) and the internal error 999 (an interface of the profile
// without its pair of layers).
double fn_Cu_at_Depth_X(double x);

// Uniaxial compressive strength of massive rock; the same rules and errors in the rock
// wording.
double fn_HB_qu_at_Depth_X(double x);

// Friction angle in degrees. Input error 4 below the profile.
double fn_Phi_at_Depth_X(double x);

// Epsilon-50; below the profile the deepest value.
double fn_Epsilon_50_at_Depth_X(double x);

// The J factor; 0 below the profile.
double fn_J_at_Depth_X(double x);

// Mean effective unit weight from the ground surface down to X. Input error 15 below the
// unit-weight profile.
double fn_Avg_Gamma_at_Depth_X(double x);

// The same mean at a depth of the profile itself (the end of a layer), in whatever units
// the profile holds: without input error 15, which measures by the pile's increment, so
// that it serves before the nodes are laid out.
double fn_Avg_Gamma_at_Profile_Depth(double x);

// Mean cohesion from the ground surface down to X. Input error 3 below the profile, and
// the errors of fn_Cu_at_Depth_X at the surface.
double fn_Avg_Cu_at_Depth_X(double x);

}  // namespace tarno
