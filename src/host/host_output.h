// The host's own standard streams and the lines it writes to them.
//
// The host's lines (the return code, the files written, the usage text) are collected
// and written at the end, to standard output, or to standard error when one of the run's
// files is written through standard output (--report /dev/stdout): they then neither join
// that file nor are lost with a closed pipe. A failed write of them is said on standard
// error and turns a normal exit into the host's failure.
#pragma once

#include "core/same_file.h"

namespace tarno::host {

// The exit status of a host that could not do its part.
constexpr int kExitHostFailure = 4;

// Opens /dev/null on each of the standard descriptors 0 to 2 that is closed, so that no
// file that the run opens takes its number (the engine writes to descriptor 2 what no
// run file can take, and a run file there would take it).
void Open_Closed_Standard_Descriptors();

// Adds a line (a printf format without the line's end) to the host's lines.
void Say_Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Adds text as it is.
void Say_Text(const char* text);

// Writes the host's lines to standard output, or to standard error when to_error, and
// returns the exit status: status, or kExitHostFailure for a status of 0 when the lines
// could not be written. Lines that standard output did not take go to standard error
// with a line that says so.
int Deliver_Lines(int status, bool to_error);

// A line "tarno: ..." on the stream of Say_Failures_On, standard error unless it was
// called; returns kExitHostFailure.
int Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Adds text as it is (the usage) on the stream of the lines of Fail.
void Say_Failure_Text(const char* text);

// Where the lines of Fail go: standard error; standard output, when standard error is one
// of the run's files, which the line would join and whose refusal would then go unseen;
// or neither, when both streams are run files, which a refusal must leave as they are.
enum class FailureStream { Standard_Error, Standard_Output, Neither };

// Sends the lines of Fail to the stream from now on.
void Say_Failures_On(FailureStream stream);

// True when the run file of the name would be written through the host's standard
// output: a name that leads to a descriptor of the same open file (/dev/stdout,
// /dev/fd/1, /proc/self/fd/1, or a descriptor that shares its file), or another name of
// the pipe or socket that standard output is.
bool Written_Through_Standard_Output(const char* name);

}  // namespace tarno::host
