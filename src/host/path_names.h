// The names that the host forms from the input's path.
#pragma once

#include "core/path_buffer.h"

namespace tarno::host {

// The path without the extension of its last name: the directory part without its
// trailing separators, then the name up to its last dot (a leading dot, "." and ".."
// are no extension). The default outputs and the moment-curvature reports are named by
// it with a suffix.
PathBuffer Stem_Base(const PathBuffer& path);

}  // namespace tarno::host
