// A gap between two soil layers: the lower layer begins at the bottom of the layer above,
// while its property lines keep the depth of its top as typed. Through the gap the values
// that the criteria take by depth run from those at the bottom of the layer above, which
// need not have them (a friction angle below a clay, a k_rm below a sand), to those typed
// for the lower layer's top. An error raised there names the gap with these lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/soil_profile.h"
#include "model/table.h"

namespace tarno {

class TextFile;

// The gap above layer c that holds the depth x (below the pile head, in the units of the
// analysis): from the bottom of the layer above, where layer c begins, to short of its
// top as typed, which lies lower by more than kSoilDepthTolerance. upper is 0 when x lies
// in no gap.
struct LayerGap {
  int32_t upper = 0;
  int32_t lower = 0;
  double top = 0;    // the bottom of the upper layer
  double typed = 0;  // the lower layer's top as typed
};
LayerGap Gap_Holding_Depth(int32_t c, double x);

// A value of the profile that runs through a gap: its name, its points and its unit.
struct GapValue {
  std::string_view name;
  const Table1<double, kMaxSoilPoints>* values = nullptr;
  std::string_view unit;
};

// After an error block at depth x of layer c, when x lies in a gap above c (after an
// empty line when asked, for a block that does not end with one):
//   "The depth of x lies in the gap between layer u, which ends at"
//   "a, and layer c, whose top is typed at b."
// then, for a value (none for an error of the depth itself),
//   "Through the gap the <name> runs from v1, the value at"
//   "the bottom of layer u, to v2, the value typed for the top"
//   "of layer c."
// and
//   "Type the top of layer c at a, the bottom of layer u."
// False, and nothing written, when x lies in no gap.
bool Write_Gap_Lines(TextFile& file, bool empty_line_first, int32_t c, double x, const GapValue* value = nullptr);

}  // namespace tarno
