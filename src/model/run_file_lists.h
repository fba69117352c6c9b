// The two lists that name a run's files to the engine, and their limits: NAMES.DAT, with
// the input and the three outputs (report, plot, messages) one a line, and
// M_vs_EI_report_names.txt, with the moment-curvature reports in the order of their
// curves. The engine reads both from its current directory; the tarno host writes them
// for each run. Both sides take the names and the limits from here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarno {

inline constexpr char kNamesList[] = "NAMES.DAT";
inline constexpr char kCurveNamesList[] = "M_vs_EI_report_names.txt";

// The longest file name that a line of either list may carry.
inline constexpr std::size_t kMaxFileNameLength = 256;

// Room for one moment-curvature report name per section and thrust (20 x 100).
inline constexpr int32_t kMaxMvsEIReportNames = 2000;

}  // namespace tarno
