// The input file's block loop: one keyword line at a time, each block handed to its
// reader, until the line END.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/fixed_text.h"

namespace tarno {

// Reads the input file from its second line to END. Failure only through the error number.
void Read_Input_File();

// A block keyword and the reader of the block's lines.
struct InputBlock {
  std::string_view keyword;
  void (*reader)();
};

// The block loop of every reader of the input format and its earlier generations: reads
// keyword lines into the reader's own line buffer and hands each block to the reader of
// the first keyword that matches, in table order, returning as soon as a block sets the
// error number. "END" calls at_end and returns; any other line is input error 99. A read
// error (an unreadable value, the end of the file) is input error 91.
void Read_Input_Blocks(std::span<const InputBlock> blocks, FixedText<256>& line, void (*at_end)());

// Whether the block loop takes the line as a block keyword line of the input format or as
// "END".
bool Is_Block_Loop_Line(const FixedText<256>& line);

// What the current reader does at "END": Finish_Input_Checks (check_input_at_end.h) with
// the Units line of OPTIONS and every check of the values.
void Finish_Input_At_End();

// TITLE: the next five lines, whatever they hold, are the title lines.
void Read_Title();

// The keyword lines of the blocks of a kind (those of one reader: GROUP EFFECT FACTORS
// and GROUPEFF are one kind) that the block loop of this call has handed to the reader:
// the last one's line, and the line and keyword of the one before it, which the last one
// replaced (0 and empty: none). The later block stands.
struct BlockLines {
  long line = 0;
  std::string_view keyword;
  long earlier = 0;
  std::string_view earlier_keyword;
};
BlockLines Block_Lines(void (*reader)());

// A block that quotes a line as read (all 256 characters): two empty lines, the
// headline, an empty line, the text, an empty line, the line, the lines under it if any
// ('\n' between them) and two empty lines.
class TextFile;
void Write_Quoted_Line_Block(TextFile& file, std::string_view headline, std::string_view text,
                             std::string_view line, std::string_view under = {});

// A line of the input data file as an error block quotes it: the line as read and its
// number in the file; a keyword line is one that is read as text, in which a tab is no
// blank.
struct QuotedLine {
  std::string_view text;
  long number = 0;
  bool keyword = true;
};

// The line the block loop or a block reader has just read as a keyword line.
QuotedLine Last_Keyword_Line(const FixedText<256>& line);

// The lines under a quoted line: its number in the input data file, the column of its
// first tab where it holds one, and the advice lines, if any ('\n' between them).
std::string Quoted_Line_Notes(const QuotedLine& line, std::string_view advice = {});

// The text above a line that an error quotes because it is not one of those accepted.
inline constexpr std::string_view kUnrecognizedLineText = "The following line is unrecognized or is out-of-order";

// The input error 99 block: "***** Input Error No. 99 *****" quoting an unrecognized line
// as read (all 256 characters); under it, the line's number in the input data file, the
// column of its first tab where it holds one, and the advice lines, if any ('\n' between
// them); then two empty lines.
void Write_Unrecognized_Line_Block(TextFile& file, const QuotedLine& line, std::string_view advice = {});

// The line under a quoted line that gives its number: "This is line 12 of the input data
// file."
std::string Line_Number_Text(long number);

}  // namespace tarno
