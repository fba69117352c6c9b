// Reading the input data file: keyword lines and free-format data reads.
//
// Keyword lines (block names, option lines, choice lines) are read as text: the first
// 256 characters of one line, blank-padded; a line matches a keyword only when it holds
// exactly that keyword from column 1, same case, followed only by blanks.
//
// A data read (DataRead) takes free-format values separated by blanks, tabs and/or
// commas. It starts on a new line, goes on to the following lines (skipping blank ones)
// while it needs more values, and whatever is left on its last line is discarded. The
// decimal mark is always the point. A value that cannot be read as what its field needs
// (also NaN, Inf, repeat counts such as 3*0.5, a slash, an empty value between two commas,
// a real where an integer is needed) and an end of file inside a read both throw
// InputReadError, which the block loop turns into an orderly input error. So does a read
// that leaves values unread on its last line while a line of it holds a comma between
// two digits: the comma is a separator, so a number written with a decimal comma (50,5)
// has been read as two values and the values after it have gone to the wrong fields,
// and a line of comma-separated values holds more values than its read takes. A line
// whose values the read takes to its end runs as written (50.0,400.0,0.02).
//
// One trailing carriage return is stripped from every line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/fixed_text.h"

namespace tarno {

struct InputReadError {
  enum class Kind { EndOfFile, BadValue, CommaBetweenDigits };
  Kind kind;
  std::string value;  // the value that could not be read; the number around the comma
  std::string line;   // the line as read; the line that holds the comma
  long line_number;
  // CommaBetweenDigits: the last line of the read, whose rest the read leaves unread (the
  // comma's own line, or a later one where the read went on to further lines).
  long last_line_number = 0;
  // BadValue: a real where the field needs an integer, after a comma between two digits
  // that the read has passed: the number around that comma and the number of its line
  // (an empty number: no such comma). The comma has split a number written with a
  // decimal comma and shifted a real into the integer's field.
  std::string comma_number = {};
  long comma_line_number = 0;
  // BadValue: the field takes a whole number (an integer's field).
  bool whole_number = false;
};

class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { Close(); }

  // Opens a regular file for reading. False when it cannot be opened or is no regular
  // file: open_error() is then the system's error number, or EISDIR for a directory and
  // ESPIPE for a pipe, a device or a socket.
  bool Open(const std::string& path);
  void Close();
  bool is_open() const { return fp_ != nullptr; }
  int open_error() const { return open_error_; }

  // The next line without its line end and one trailing carriage return.
  // False at the end of the file.
  bool Next_Line(std::string& line);
  // Gives the line just read back to the file: the next Next_Line returns it again, with
  // its number.
  void Unread_Line(std::string line);
  long line_number() const { return line_number_; }
  // The last line read that is not blank (blanks and tabs only), as read, and its number;
  // 0 before any such line.
  const std::string& last_filled_line() const { return last_filled_line_; }
  long last_filled_line_number() const { return last_filled_line_number_; }

 private:
  // Reads the next block of the file into the buffer; false at its end (or on an error).
  bool Fill();

  std::FILE* fp_ = nullptr;
  int open_error_ = 0;
  long line_number_ = 0;
  std::string last_filled_line_;
  long last_filled_line_number_ = 0;
  std::string unread_line_;  // a line given back, which Next_Line returns next
  bool has_unread_line_ = false;
  // The file is read a block at a time: lines are cut from the buffer, bytes begin_ to
  // end_ not yet taken.
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  char buffer_[16384];
};

// The run's input data file, opened by the entry point.
InputFile& input();

// The name of the block being read, for the messages of input error 91.
void Set_Input_Block(std::string_view name);
const std::string& Input_Block();

// Reads the next line as a keyword line; throws InputReadError at the end of the file.
FixedText<256> Read_Keyword_Line();
// True when the keyword line holds exactly the keyword, followed only by blanks.
bool Is_Keyword(const FixedText<256>& line, std::string_view keyword);

// Whether the next line of the file that is not blank is a line of the block loop, a
// block keyword or END (Is_Block_Loop_Line): the block being read ends before it, so
// that a part of the block that its switch asks for is not there. The blank lines before
// it are passed over; it is given back to the file, which reads it next (and to line, if
// given, as read). False at the end of the file.
bool Block_Loop_Line_Follows(std::string* line = nullptr);

// A real number in the width columns from first_column (counted from 1) of a line read
// as a keyword line, as a fixed-column field reads it: blanks in the field are ignored,
// and an all-blank field is 0. Any other text throws InputReadError.
double Read_Fixed_Field_Real(const FixedText<256>& line, std::size_t first_column, std::size_t width);

// The first line of the input data file, as the run judges it before reading on.
struct HeaderLine {
  // The first word (delimited by blanks, a comma, a slash or the end of the line) cut to
  // 7 characters, or "3" when the line holds none. A UTF-8 byte-order mark at the start
  // of the file is skipped.
  FixedText<7> word;
  std::string line;                           // the first line as read
  std::size_t word_begin = 0, word_end = 0;   // the first word up to its first blank, in line
  // A file saved as UTF-16 (two bytes a character): it begins with the UTF-16 byte-order
  // mark (FF FE or FE FF), or its first characters are letters of one byte with a NUL
  // byte beside each.
  enum class Utf16 { No, ByteOrderMark, NulBytes } utf16 = Utf16::No;
};
HeaderLine Read_Header_Line();

// Input error 90 for a first line whose word is not TARNOV8: the first word quoted whole
// (up to its first blank) with its control characters named, or what the line is
// instead: blank, or the first line of a file saved as UTF-16.
void Stop_On_Header_Line(const HeaderLine& header);

// The reads of a block begin: the block forgets which of its reads took values from more
// than one line (below). The block loop calls it as each block begins, at END and when
// the input has been read.
void Begin_Block_Reads();

// A data read. Its item, if given, says what it reads ("load case 2"), and its values, if
// given, name the values that it takes in turn ("the load type"), so that an error can
// name the first value that a short line lacks. A read that takes values from more than
// one line may have begun on a line short of values, and then every later read of the
// block begins a line late: from the first such read of a block until the next block
// begins, an input error that stops the run names, under its block, the line where that
// read began, its item and the line or lines it went on to, and says that the first line
// may be short of values (core/errors.h, Set_Input_Error_Note).
class DataRead {
 public:
  explicit DataRead(std::string item = {}, std::span<const std::string_view> values = {})
      : item_(std::move(item)), values_(values), unwinding_(std::uncaught_exceptions()) {}
  DataRead(const DataRead&) = delete;
  DataRead& operator=(const DataRead&) = delete;
  // The end of the read, where the rest of its last line is discarded: throws
  // InputReadError (CommaBetweenDigits) when that rest holds a value and a line of the
  // read holds a comma between two digits, the first such comma named. Not while an
  // exception unwinds the read, nor once the run has stopped.
  ~DataRead() noexcept(false);

  DataRead& operator>>(int32_t& value);
  DataRead& operator>>(double& value);
  // One text value: a word, or a quoted text, cut or blank-padded to the field.
  template <std::size_t N>
  DataRead& operator>>(FixedText<N>& value) {
    value = Next_Token(true);
    Took('t');
    return *this;
  }
  // The line that the last value came from, as read.
  const std::string& line() const { return line_; }

 private:
  std::string Next_Token(bool text);
  // The read has taken a value of the kind ('i' an integer, 'r' a real, 't' a text).
  void Took(char kind);
  [[noreturn]] void Bad_Value(const std::string& token) const;
  // A value that is no integer where the field needs one, or an integer beyond its
  // range: a real after a comma between two digits that the read has passed names that
  // comma as well.
  [[noreturn]] void Not_An_Integer(const std::string& token) const;
  // Notes the comma at position c of the current line, which stands between two digits,
  // unless the read has noted one already.
  void Note_Comma_Between_Digits(std::size_t c);
  // The read goes on from its first line for more values, to line `to` (0: it finds the
  // end of the file instead).
  void Go_On_To(long to);
  // Before the error of a comma between two digits, which names the lines of its read
  // and says why it stops: where this read is the block's first to go on to another
  // line, its first line is not short of values, and the block forgets it.
  void Forget_Own_Lines() const;

  std::string item_;
  std::span<const std::string_view> values_;  // the names of its values, in turn
  long taken_ = 0;       // the values it has taken
  long number_ = 0;      // the read's place among the reads of the call, once it has begun
  long first_line_ = 0;  // the line of its first value, or of the blank lines it passed over before it
  bool first_line_blank_ = false;
  std::string line_;
  std::size_t pos_ = 0;
  bool started_ = false;
  bool comma_pending_ = true;  // a comma now would leave a value empty
  long line_number_ = 0;       // the number of line_ in the file
  int unwinding_;              // the exceptions in flight when the read began
  // The first comma of the read between two digits: the number around it, its line as
  // read and that line's number (an empty number: none yet).
  std::string comma_number_;
  std::string comma_line_;
  long comma_line_number_ = 0;
};

// The items of a counted block, or of a counted part of one (the soil layers of SOIL
// LAYERS, the points of a user p-y curve), while the block reads them. A block keyword or
// END met where a value of one of them is expected shows the block to hold fewer items
// than its count: its input error says so (Stop_On_Read_Error), naming the count's line,
// the item being read and the items before it; where a read of the block went on from a
// line short of values, that line and the value it lacks come first. Made once the count
// has been read, the line that gave it being the last line read; its end (the end of the
// items' reads) forgets it, but not while an exception unwinds the reads, whose error
// needs it; the next block forgets it then.
//
// A count one too high makes the reads of its last item take the lines after the items,
// and those after them begin late, until a value of the wrong kind stops them: an input
// error 91 of the block that stops a read of the last item, or one of the few reads
// after the items, says under its block which count it may be, its line, the item it
// counts and the lines that the last one took. A count one too low, or a count of 0,
// leaves the last row, or the first, for the block loop: where the line after the items
// reads as one more of them (as many values as their row, of its kinds),
// More_Rows_Advice says so. An inner count of 0 whose next line reads as a row leaves the
// row to the reads after it: an input error 91 within a few reads says so under its block.
// The checked builds hold the first read of every item to the row's kinds.
class CountedItems {
 public:
  // count items, one called `one` ("bar"), several `many` ("bars"), those of what `of`
  // names (" of section 1"; empty for the block's own), whose count the line count_line
  // gave (0: the last line read). row is the form of a row of them: the kinds of the
  // values that the first read of each item takes, in turn ('i' an integer, 'r' a real,
  // 't' a text; "irr" for a soil layer's criterion and depths).
  CountedItems(std::string_view one, std::string_view many, std::string_view of, std::string_view row, int32_t count,
               long count_line = 0);
  CountedItems(const CountedItems&) = delete;
  CountedItems& operator=(const CountedItems&) = delete;
  ~CountedItems();
  // Item k begins.
  void Begin(int32_t k);

 private:
  std::size_t depth_;  // the counted items of the block around these
  int unwinding_;      // the exceptions in flight when they began
};

// The line just read, the one of the item being read (the innermost CountedItems) that
// gives its `kind` ("type"), chose `code` (0), which is `what` ("a rectangular concrete
// pile"), and the item's reads after it take the lines of that kind. From then until the
// item's reads end, an input error names that line as read, the code and what it is,
// under its block, where no read of the block went on to another line (whose short line
// is named instead) and no count within the item that ended after the line, or whose
// last item is being read; the item's own count gives way to it, and a keyword line
// where a read of the item takes its values names it in the problem. An error on the
// line after the item's reads, where the next item begins, names the line too, and so
// does input error 99 on a line that directly follows the block's last item
// (Item_Form_Advice): had the item another form, the line may be one of its lines.
void Note_Item_Form(std::string_view kind, int32_t code, std::string_view what);

// What input error 99 says under a line of the block loop that directly follows the
// reads of the last item of the block read last, whose form a line chose (Note_Item_Form):
// the line may be one of the item's, had it another form. Empty for any other line.
std::string Item_Form_Advice(long block_line);

// What input error 99 says under a line of the block loop that directly follows the
// counted items of the block read last, or the counted part of one, and that reads as one
// more of them (as the first, after a count of 0): the block may hold more items than
// their count, which it names with its line and the block's keyword line (block_line).
// Empty for any other line.
std::string More_Rows_Advice(const FixedText<256>& line, long block_line);

// Writes the input error 91 block for a failed read and stops the run. A value that
// cannot be read is quoted with its line (a real in an integer's field after a comma
// between two digits names that comma too), and so is the line of a comma between two
// digits in a read that leaves values unread; an end of the file names the block being
// read and quotes the file's last line that is not blank.
void Stop_On_Read_Error(const InputReadError& error);

// Input error 91 for a file that ends where the block loop expects a block keyword or
// END: names the block read last (none: the header line) and quotes the file's last line
// that is not blank.
void Stop_On_End_Between_Blocks(std::string_view last_block);

}  // namespace tarno
