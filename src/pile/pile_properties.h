// The pile's width, moment of inertia, area and bending stiffness at any depth.
#pragma once

#include <cstdint>

#include "input/elastic_shapes.h"  // fn_Shape_From_Dimensions, the closed forms
#include "model/pile_section.h"

namespace tarno {

// Fills rd_Diameter_at_X, rd_I_at_X, rd_Area_at_X, rd_EI_at_X and rd_Width2_at_X of
// g_PropertyPoints for depth x below the pile head: linear between the top and bottom
// point of the section that holds x (EI between the two products E x I), the points'
// own values at a point depth and at or below the tip, and the closed forms of the
// elastic shapes for elastic and elastic-plastic sections.
void Compute_Pile_Properties_at_Depth(double x);

// The area and moment of inertia at the ends of every elastic or elastic-plastic section
// of rectangular, circular or pipe shape, as its nodes take them. A tapered section may
// give its bottom values as 0: they are derived from its bottom dimensions into the
// section's record (its E I at the bottom, and the input echo, take them). A section whose
// E I, width or depth changes along it takes the closed forms of its dimensions at every
// depth: its top and bottom property points hold them too, so that the node at its bottom
// (the tip, or the boundary with the section below) has them as every node within it
// does, and b_Ends_From_Dimensions says when they are not the values the input gave (the
// echo prints them then). Run once the input has been checked, before it is echoed; a
// section whose width at the top or the bottom is 0 or less takes nothing from its
// dimensions (the echo stops the run at it).
void Derive_Elastic_Section_End_Values();

// Compute_Pile_Properties_at_Depth at the depth of node k. Within a solve-until-converged
// loop (model/py_depth_values.h) the values of the first call at that depth are kept and
// given back by the calls after it; outside a loop, and for an index outside the node
// table, they are computed every time.
void Compute_Pile_Properties_at_Node(int32_t k);

// The line through (x1, y1) and (x2, y2). Equal y values give slope 0 and intercept y1
// without dividing, so x1 = x2 is harmless then.
void Compute_Line_Coefficients(double x1, double x2, double y1, double y2, double& slope,
                               double& intercept);

// Whether section s is elastic (type 11) or elastic-plastic (type 12); false for a
// number that names no section.
bool fn_Is_Elastic_Section(int32_t s);

}  // namespace tarno
