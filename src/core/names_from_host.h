// The line that the tarno host writes in NAMES.DAT after the four names.
//
// It says that the names came from the host's command line: the input, the options
// --report, --plot and --messages (or their defaults beside the input) and the
// moment-curvature reports that the host names beside the input. The blocks of runtime
// error 7 then name those in their advice, not NAMES.DAT or M_vs_EI_report_names.txt,
// which the host writes for itself in a private directory, and the block of every error
// that ends the run reaches the standard error as well, where the user who typed the
// command reads it. A caller of the library
// whose NAMES.DAT has four lines, or any other fifth line, is served as before.
#pragma once

namespace tarno {

inline constexpr char kNamesFromHostLine[] = "names given to the tarno command";

// The file that the engine writes in its current directory, beside the two lists, for a
// run whose names came from the host and some of whose moment-curvature curves came after
// the last name that the list may hold: its one line is the number of those curves, which
// got no report file (the unfiled curves). The host says that number in its listing of
// the run's files. A run without such curves writes no such file.
inline constexpr char kUnfiledCurveCountFile[] = "curves_without_file.txt";

// The file that the engine writes in its current directory, beside the two lists, for a
// run whose names came from the host and whose OPTIONS blocks passed over lines that are
// no option lines (warning 390): one line for each, "Line n: " and the line as read. The
// host lists them on standard error, where the user who typed the command learns where
// they typed a command that set nothing. A run without such lines writes no such file.
inline constexpr char kLinesPassedOverList[] = "lines_passed_over.txt";

}  // namespace tarno
