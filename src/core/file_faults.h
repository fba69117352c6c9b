// Why a file could not be opened, read or written, in the run's own words, and what the
// user can do about it.
//
// The cause is the error number (errno) that the system gave; its sentence is the run's
// own, never the system's message text, so that nothing depends on the process locale.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

enum class FileUse { Read, Write };

// One sentence, ending in a full stop, that says why the file could not be used.
std::string File_Fault_Cause(int system_error, FileUse use);

// The advice that fits the cause, for a file that is named in the list file (NAMES.DAT
// or M_vs_EI_report_names.txt); lines of at most 72 characters, joined by '\n'.
std::string File_Fault_Advice(int system_error, FileUse use, std::string_view list);

// The advice for a file that another run is writing.
std::string Held_File_Advice(std::string_view list);

// The text broken into lines of at most width characters at its blanks (a word longer
// than the width stands on a line of its own); the lines are joined by '\n'.
std::string Wrap_Words(std::string_view text, std::size_t width = 72);

}  // namespace tarno
