// The area and moment of inertia of the rectangular, circular and pipe shapes of elastic
// and elastic-plastic sections from their dimensions, and whether a section takes them
// from its dimensions. The input's checks and the pile properties share them, so that a
// check judges the values that the pile takes.
#pragma once

#include <cstdint>

#include "model/pile_section.h"

namespace tarno {

struct ShapeValues {
  double area = 0;
  double inertia = 0;
};

// The area and moment of inertia of a rectangular, circular or pipe shape from its width
// or outside diameter and its depth or wall thickness (which the circle does not read).
ShapeValues Closed_Form_Values(int32_t shape, double width, double depth);

// Whether an elastic or elastic-plastic section of rectangular, circular or pipe shape
// takes its area and moment of inertia from its dimensions, at every depth along it: its
// E I, its width or (but for a circle) its depth or wall differs between its top and its
// bottom. Otherwise it is prismatic and takes the values of its top point; other shapes
// never take them from their dimensions.
bool fn_Shape_From_Dimensions(const PileSection& sec);

}  // namespace tarno
