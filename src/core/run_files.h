// The run's output files, open from the start of a run to its end.
//
// report(): the output report, with the run's decimal mark.
// plot(): the plot data file, always with decimal points.
// messages(): the run-time message file, with the run's decimal mark.
// console(): the process's standard error, for what no run file can take.
#pragma once

#include <string>
#include <string_view>

#include "core/text_file.h"

namespace tarno {

TextFile& report();
TextFile& plot();
TextFile& messages();
TextFile& console();

// Runtime error 7, a run file or a moment-curvature report file that cannot be opened or
// written. The block goes to the report and the message file, each flushed with it at
// once: a file that cannot take it whole is cut back to what it held before. The console
// takes it when the message file cannot. The error stops the run unless the run has
// already stopped, whose error then stands.
void Run_File_Error(std::string_view problem, std::string_view solution);

// The decimal mark of the report and message files for the run's s_Decimal_Mark.
char Run_Decimal_Mark();

// True when the two names refer to one file: the same path, or two names of which both
// exist and have one device and inode (two links to one file).
bool Is_Same_File(const std::string& a, const std::string& b);

// The four run files of the call: their names are resolved here once, not at every test
// of Is_Same_Kept_File or Is_Run_File. Kept again once all of them are open, since a
// name's resolution may change when its file comes into being.
void Keep_Run_File_Names(const std::string (&names)[4]);

// Is_Same_File of the kept run file names i and j (0 input, 1 report, 2 plot, 3 messages),
// from their resolutions at the last Keep_Run_File_Names.
bool Is_Same_Kept_File(int i, int j);

// Is_Same_File of name and each non-blank run file name (input, report, plot, messages).
// The run files are resolved once per set of names.
bool Is_Run_File(const std::string& name, const std::string (&run_files)[4]);

}  // namespace tarno
