// "User p-y" curves: the depth rule that the p-y model and the layering correction share.
#pragma once

#include <cstdint>

namespace tarno {

// A value of layer c's curves (top the value on its top curve, bottom on its bottom curve)
// at vertical depth xv below the pile head: linear between the two curve depths, the
// depths of the layer's top and bottom as typed; the top value when the two depths are
// equal. Above the top curve, in a gap below the layer above (the layer begins at that
// layer's bottom), the top value; below the bottom curve the bottom value. No depth of
// the layer lies outside its curves.
double fn_Between_User_Curves(int32_t c, double xv, double top, double bottom);

}  // namespace tarno
