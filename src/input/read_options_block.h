// The OPTIONS block: the run's switches and numeric controls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/fixed_text.h"

namespace tarno {

// Reads option lines up to and including "END OPTIONS", where it checks the numeric
// controls that the block gave. A line that is near an option line (an option line or END
// OPTIONS but for its letter case, blanks, tabs, punctuation or a no-break space; a first
// word, up to the line's first blank and marks counted as letters, that is near an
// option keyword: the keyword followed by anything that makes no option line, within two
// edits of it, or the keyword cut short to five letters or more; input/near_keywords.h),
// and a block keyword or END before END OPTIONS, stop the run with input error 99, which
// says what the line must be; any other line that is no option line is passed over with
// warning 390, which names it and its line number. The first Units line of the input
// chooses its unit system: one below a block that read a value with a unit, or one that
// names another system than the first, stops the run with input error 99, which quotes
// it and names that block or the first Units line; the same system again changes
// nothing.
void Read_Options_Block();

// The same, with the caller's buffers for the option line and the interaction code.
void Read_Option_Lines(FixedText<256>& line, FixedText<11>& code);

// Whether the line is an option line of the table, or END OPTIONS, as it must be written.
bool Is_Option_Line(const FixedText<256>& line);

// The block loop notes each block that it hands to its reader (keyword: the block's
// keyword, a text of static storage; the keyword line just read): the first that reads
// a value with a unit, above which the input's Units line must stand.
void Note_Block_Begun(std::string_view keyword);

// Through the tarno host, the lines that the OPTIONS blocks of the call pass over with
// warning 390 are listed on standard error (core/names_from_host.h): Begin forgets those
// of an earlier call (and the option lines it read), and Tell writes those of this call
// to the host's list, once the input has been read, whatever ended the reading.
void Begin_Lines_Passed_Over();
void Tell_Host_Lines_Passed_Over();

// The number of the line of the input data file that was, of the option lines given
// ("ComputePushover NO"), the last that this call's OPTIONS blocks read; 0 when they read
// none of them.
long Last_Option_Line(std::initializer_list<std::string_view> options);

// The checks of the numeric controls at END, once every OPTIONS block has been read: each
// control that no block of the input gave and that the analysis takes as it stands (an
// earlier call's value, or 0), and a convergence tolerance that the input gave, in the
// unit system that the input chose.
void Check_Option_Values_At_End();

// The checks of the numeric controls, each stopping the run with its input error: the
// number of pile increments (55 below 40, 56 above 500), the iterations limit outside
// 30..1000 (the given error number, with the texts of input error 81) and the
// convergence tolerance of the unit system chosen so far (65 to 68). The source, if any,
// is a sentence that the block gives under its problem: where the value came from.
void Check_Pile_Increments(std::string_view source = {});
void Check_Iterations_Limit(int error_number, std::string_view source = {});
void Check_Convergence_Tolerance(std::string_view source = {});

// 1 "AASHTO", 2 "ACI318", 3 "Eurocode2"; 0 for any other code.
int32_t Interaction_Code_Of(const FixedText<11>& code);

}  // namespace tarno
