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

// The most moment-curvature report names that a run reads from its list. A run may
// compute more curves than that: up to 20 sections, each with the load cases' 100
// thrusts, the push-over's and the 101 buckling trials'. The curves after the last name
// get no report file, and the run says so with a warning.
inline constexpr int32_t kMaxMvsEIReportNames = 2000;

}  // namespace tarno
