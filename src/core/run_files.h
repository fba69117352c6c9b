// The run's output files, open from the start of a run to its end.
//
// report(): the output report, with the run's decimal mark.
// plot(): the plot data file, always with decimal points.
// messages(): the run-time message file, with the run's decimal mark.
// console(): the process's standard error, for what no run file can take.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/text_file.h"

namespace tarno {

TextFile& report();
TextFile& plot();
TextFile& messages();
TextFile& console();

// Writes to each open file of the set the lines that write(file) gives it, as one whole.
// Every regular file takes its lines first, and the streams only once all of those have
// reached their files, since what has reached a stream cannot be taken back. When a file
// cannot take its lines, every file of the set goes back to its length before them (a
// stream drops only what has not reached it yet) and the rest of the set takes nothing.
// A file whose writes have failed takes nothing. True when every file that could be
// written took its lines.
bool Write_Whole(std::initializer_list<TextFile*> files, const std::function<void(TextFile&)>& write);

// True when the run's names came from the tarno host's command line
// (core/names_from_host.h): the advice then names what the user gave the host, and the
// error blocks that end the run reach the console as well.
bool Names_From_Host();

// The run file is open, has taken every write, and is written through the console's
// stream, so that what it takes shows on the console already.
bool Written_Through_Console(const TextFile& file);

// Where the input data file was named: NAMES.DAT, or tarno's command line.
NamePlace Input_File_Place();

// What went wrong with a file that could not be opened or written: "cannot be opened for
// writing: <path>", "is being written by another run: <path>" or "could not be written
// completely: <path>", then, unless without_cause, the cause that the system gave on a
// line of its own (Run_File_Cause).
std::string Run_File_Fault(const TextFile& file, bool with_cause = true);
// The cause of that fault in a sentence, for one file or for several that failed for
// one cause ("them"); empty for a file that another run holds.
std::string Run_File_Cause(const TextFile& file);
std::string Run_File_Cause(std::span<const TextFile* const> files);
// The advice that fits that fault, for one file or several of one cause. For a caller of
// the library it names the list that names them (NAMES.DAT for the outputs,
// M_vs_EI_report_names.txt for a moment-curvature report); through the tarno host the
// advice names the options that name the outputs (--report, --plot, --messages), and for
// a moment-curvature report it tells the user to move the input, beside which the host
// names the reports.
std::string Run_File_Advice(const TextFile& file);
std::string Run_File_Advice(std::span<const TextFile* const> files);

// The moment-curvature report files of the run, which hold the run's set of reports for
// it without one open file each. The first report that the run opens stays open to the
// end of the run, holding the lock it took (TextFile::Open), as the three outputs do:
// since a run opens the reports of its list in the list's order, that lock stands for the
// whole set, and a second run given the same list (through the tarno host, an input of
// the same stem) stops at that first report with runtime error 7 naming it, before it
// writes any. Every other report is open, and locked, only while its curve is written, so
// that a run of 2000 curves needs two open files for its reports, whatever the process's
// limit on open files.
//
// The entry of the list whose report this run has opened and that is the file at name
// (the same name, or another name of it: a link, "./x1" for "x1"), or 0: a list that
// names one file twice would have the later curve write over the earlier. Two names of
// one stream (a device, a pipe, a descriptor of the process) may share it, as two
// outputs may.
int32_t Earlier_Curve_Report_Entry(const std::string& name);
// Opens the report file at name, entry entry of the list, for the run; the file
// returned says whether it could be opened.
TextFile& Open_Curve_Report(const std::string& name, int32_t entry);
// The report's curve is written: its lines reach the file, which is closed unless it is
// the first report; false when a write to it failed.
bool Finish_Curve_Report(TextFile& file);
// Closes the run's moment-curvature reports, which releases their locks; a report whose
// closing fails is named on the console in runtime error 7, whose number the run then
// takes unless it has already stopped. Called at the end of every run.
void Release_Curve_Reports();
// Closes them without writing anything more (TextFile::Abandon): for a call that an
// exception ended, which must leave none of them held.
void Abandon_Curve_Reports() noexcept;

// Through the tarno host, which lists the run's files: total curves of the run came after
// the last name that the moment-curvature report list may hold and got no report file.
// The count goes to the file kUnfiledCurveCountFile in the engine's current directory,
// the host's private directory (core/names_from_host.h); nothing is written for a caller
// of the library.
void Tell_Host_Curves_Without_File(int32_t total);

// Which open files take the block of Run_File_Error besides the console.
enum class ErrorFiles {
  Report_And_Messages,
  // The plot file as well: when the outputs cannot all be opened, every one that was
  // opened says why the run stopped, so that none is left as an earlier run wrote it.
  Every_Output,
};

// Runtime error 7, a run file or a moment-curvature report file that cannot be opened or
// written. The block goes to the report and the message file (and the plot file, for
// Every_Output), each as a whole or not at all (Write_Whole), and to the console when
// the message file cannot take it; through the tarno host, to the console as well, as
// the files that took it hold it, unless one of them is written through the console's
// stream. The error stops the run unless the run has already stopped, whose error then
// stands; its block is shown all the same.
void Run_File_Error(std::string_view problem, std::string_view solution,
                    ErrorFiles files = ErrorFiles::Report_And_Messages);
// Runtime error 7 for a file whose closing failed at the end of the run, once its closing
// lines are written: the block on the console alone, and the number stored without a
// stop line unless the run has stopped already.
void Closing_File_Error(std::string_view problem, std::string_view solution);

// The decimal mark of the report and message files for the run's s_Decimal_Mark.
char Run_Decimal_Mark();

// The four run files of the call: their names are looked up here once, not at every test
// of Kept_Files_Clash or Is_Run_File. Kept again once all of them are open, since a
// name's resolution may change when its file comes into being.
void Keep_Run_File_Names(const std::string (&names)[4]);

// The kept run files i and j (0 input, 1 report, 2 plot, 3 messages), as they were at the
// last Keep_Run_File_Names, are one file that they may not share: the input is shared
// with no output, and two outputs share one file only when both are written as streams
// (a device, a terminal, a pipe, a descriptor of the process).
bool Kept_Files_Clash(int i, int j);

// The name, as another output, clashes with one of the non-blank run files (input,
// report, plot, messages) in the sense of Kept_Files_Clash. The run files are looked up
// once per set of names.
bool Is_Run_File(const std::string& name, const std::string (&run_files)[4]);

}  // namespace tarno
