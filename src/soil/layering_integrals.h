// The resistance integrals of the layering correction: F1(c), the ultimate lateral
// resistance pu of layer c integrated over the layer's thickness within the pile's
// length, by Simpson's rule over 100 panels (101 points), with pu formed by the layer's
// keyword from the properties at each point.
//
// At each point the properties and the pile diameter are taken at the depth below the
// pile head; pu takes the true depth below the ground surface where its unit-weight term
// stands and the equivalent depth (the layer's equivalent top depth plus the depth into
// the layer) where its depth-dependent bearing terms stand. At the layer's two ends the
// cohesion, friction angle and J are the layer's own values, never the interface's.
#pragma once

#include <cstdint>

namespace tarno {

// rd_F1_Integral(1): layer 1 with its own keyword, from the ground surface down to its
// bottom or the pile tip; when the ground lies above the pile head, from the pile head.
void Compute_F1_Layer1();

// rd_F1_Integral(c) of layer c (2 <= c < number of layers), from its top down to its
// bottom or the pile tip, at the equivalent depths of rd_Equiv_Top_Depth(c).
void Compute_F1(int32_t c);

}  // namespace tarno
