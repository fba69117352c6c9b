#include "input/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/control_characters.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "input/read_input_file.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// The name of the block being read; constructed at its first use, so that loading the
// library runs no code.
std::string& Input_Block_Name() {
  static std::string name;
  return name;
}

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Whether position c of the line holds a comma with a digit on either side of it.
bool Is_Comma_Between_Digits(std::string_view line, std::size_t c) {
  return c > 0 && c + 1 < line.size() && line[c] == ',' && Is_Digit(line[c - 1]) && Is_Digit(line[c + 1]);
}

// [sign] digits
bool Is_Integer_Text(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!Is_Digit(s[i])) return false;
  return true;
}

// [sign] (digits [. [digits]] | . digits) [(E|D) [sign] digits]
bool Is_Real_Text(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && Is_Digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Is_Digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i == s.size()) return true;
  if (s[i] != 'E' && s[i] != 'e' && s[i] != 'D' && s[i] != 'd') return false;
  ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!Is_Digit(s[i])) return false;
  return true;
}

// A finite real in the form above (the exponent letter E or D), or false.
bool Parse_Real(std::string_view token, double& value) {
  if (!Is_Real_Text(token)) return false;
  std::string s(token.front() == '+' ? token.substr(1) : token);
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'e';
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// The first read of the block being read that took values from more than one line.
struct SpanningRead {
  long number = 0;  // the read's number among the reads of the call (0: no such read)
  std::string item;
  std::string block;
  long first_line = 0;
  bool first_line_blank = false;  // it began on blank lines, first_line to second_line - 1
  long second_line = 0;  // the first line it went on to, and the last (0: none)
  long last_line = 0;
  long first_line_values = 0;  // the values it took from its first line
  long values = 0;             // all the values it took, once it has ended
  std::span<const std::string_view> names;  // the names of its values, if given
  bool at_end = false;  // it found the end of the file before all its values
  bool ended = false;   // the read has taken all its values
  bool later = false;   // a line has been read after it
};

SpanningRead& Spanning_Read() {
  static SpanningRead read;
  return read;
}

// Counted items being read (CountedItems), the outermost first.
struct CountedItemsRead {
  std::string one, many, of;
  int32_t count = 0;
  long count_line = 0;
  // The kinds of the values of each item's first read ('i', 'r', 't'): the form of a row
  // of the items.
  std::string shape;
  int32_t item = 0;  // the item being read (0: none yet)
  // The first read of the item (its number among the reads of the call; 0: none yet), and
  // the first and last lines from which the item's reads took values.
  long first_read = 0;
  long item_first_line = 0;
  long item_last_line = 0;
};

std::vector<CountedItemsRead>& Counted_Items_Read() {
  static std::vector<CountedItemsRead> counted;
  return counted;
}

// Counted items of the block being read whose reads have ended, in the order in which
// they ended (inner items before those around them).
struct EndedItems {
  CountedItemsRead items;
  std::size_t depth = 0;  // the counted items around them
  long reads = 0;         // the reads of the call when they ended
  long line = 0;          // the last line read then
  std::string block;
  // Of items of a count of 0: the first line that a read took after them reads as a row
  // of the items, and its number.
  bool row_follows = false;
  long row_line = 0;
};

std::vector<EndedItems>& Ended_Items() {
  static std::vector<EndedItems> ended;
  return ended;
}

// Whether the values of a line are of the kinds of a read's values, one for one.
bool Reads_As(std::string_view line, std::string_view shape) {
  std::size_t k = 0;
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && (Is_Blank(line[i]) || line[i] == ',')) ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !Is_Blank(line[end]) && line[end] != ',') ++end;
    const std::string_view token = line.substr(i, end - i);
    double real = 0;
    if (k == shape.size()) return false;
    if (shape[k] == 'i' && !Is_Integer_Text(token)) return false;
    if (shape[k] == 'r' && !Parse_Real(token, real)) return false;
    ++k;
    i = end;
  }
  return k == shape.size();
}

// A read, the read-th of the call, begins on the line: where it is the first read after
// items of a count of 0, whether the line reads as a row of them.
void Note_Row_After_Items(std::string_view line, long read) {
  for (EndedItems& e : Ended_Items()) {
    if (e.items.count != 0 || e.reads != read - 1) continue;
    e.row_follows = Reads_As(line, e.items.shape);
    e.row_line = input().line_number();
  }
}

// "line 44", or "lines 55 to 56".
std::string Lines_Text(long first, long last) {
  return last <= first ? "line " + std::to_string(first)
                       : "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// The line that chose the form of the lines of an item being read (Note_Item_Form).
struct ItemForm {
  std::size_t depth = 0;  // the counted items of the item, and the item (0: none)
  int32_t item = 0;
  int32_t count = 0;
  std::string one, of, kind, what;
  int32_t code = 0;
  long line = 0;  // the line, as read
  std::string text;
  long read = 0;         // the reads of the call when it was read
  bool ended = false;    // the item's reads have ended,
  long last_line = 0;    // on this line,
  bool left = false;     // and a read has begun past the line after it
  std::string block;
};

ItemForm& Item_Form() {
  static ItemForm form;
  return form;
}

// Whether the item whose form a line chose is being read, and no read of the block has
// gone on to another line, whose short line an error names instead.
bool Item_Form_Stands() {
  const ItemForm& f = Item_Form();
  const std::vector<CountedItemsRead>& counted = Counted_Items_Read();
  return f.item != 0 && !f.ended && counted.size() > f.depth && counted[f.depth].item == f.item &&
         Spanning_Read().number == 0;
}

// "line 38 of the input data file, "0", gives pile section 1 the type 0, a rectangular
// concrete pile"
std::string Item_Form_Text(const ItemForm& f) {
  return "line " + std::to_string(f.line) + " of the input data file, \"" + f.text + "\", gives " + f.one + " " +
         std::to_string(f.item) + f.of + " the " + f.kind + " " + std::to_string(f.code) + ", " + f.what;
}

// The note under an input error in the item's reads after the line.
std::string Item_Form_Note(const ItemForm& f) {
  std::string text = Item_Form_Text(f);
  text[0] = 'L';
  return Wrap_Words(text + ", and the reads after it took the lines of that " + f.kind + ": if " + f.one + " " +
                    std::to_string(f.item) + f.of + " is of another " + f.kind +
                    ", they took lines that are not its own. Check the " + f.kind + " code on line " +
                    std::to_string(f.line) + ".");
}

// The note under an input error on line `at` that directly follows the item's reads.
std::string Item_Form_After_Note(const ItemForm& f, long at) {
  const std::string item = f.one + " " + std::to_string(f.item) + f.of;
  return Wrap_Words("Line " + std::to_string(at) + " follows the lines of " + item + ": " + Item_Form_Text(f) +
                    ", whose reads took " + Lines_Text(f.line + 1, f.last_line) + ". If " + item + " is of another " +
                    f.kind + ", line " + std::to_string(at) + " may be one of its lines. Check the " + f.kind +
                    " code on line " + std::to_string(f.line) + ".");
}

// The reads begun in the call so far.
long& Reads_Begun() {
  static long count = 0;
  return count;
}

// The note of the spanning read, as the input error note holds it while no other note
// is added to it (empty: none).
std::string& Spanning_Note() {
  static std::string note;
  return note;
}

// A read begins on the line: past the line after the item whose form a line chose, an
// error no longer stands on a line that the item's reads may have left.
void Leave_Item_Form_Lines(long line) {
  const ItemForm& f = Item_Form();
  if (f.item != 0 && f.ended && !f.left && line > f.last_line + 1) {
    Item_Form().left = true;
    Set_Input_Error_Note(Spanning_Note());
  }
}

// "Line 40 of the input data file is blank" or "... may be short of values", of the
// spanning read's first line (or first lines, where it passed over several blank ones).
std::string Spanning_First_Lines(const SpanningRead& r) {
  if (!r.first_line_blank) return "Line " + std::to_string(r.first_line) + " of the input data file may be short of values";
  const long last = r.second_line - 1;
  return last > r.first_line ? "Lines " + std::to_string(r.first_line) + " to " + std::to_string(last) +
                                   " of the input data file are blank"
                             : "Line " + std::to_string(r.first_line) + " of the input data file is blank";
}

// The spanning read as its note names it: "the read of load case 1", "a read of the
// SECTIONS data".
std::string Spanning_Read_Name(const SpanningRead& r) {
  return r.item.empty() ? "a read of the " + r.block + " data" : "the read of " + r.item;
}

// What an input error says under its block about the spanning read: that its first line
// may be short of values, or is blank, so that the error may lie there.
void Set_Spanning_Read_Note() {
  const SpanningRead& r = Spanning_Read();
  const std::string first = "line " + std::to_string(r.first_line);
  std::string went;
  if (r.second_line != 0) went = "went on to " + Lines_Text(r.second_line, r.last_line);
  if (r.at_end)
    went += (went.empty() ? "" : " and ") + std::string("found the end of the file before all its values");
  const std::string later = r.later ? ", so each read after it may have begun a line late." : ".";
  const std::string note =
      r.first_line_blank
          ? Spanning_First_Lines(r) + ": " + Spanning_Read_Name(r) + " passed over " +
                (r.second_line - 1 > r.first_line ? "them" : "it") + " and " + went + later + " Check whether " +
                first + " lacks the values of that read."
          : Spanning_First_Lines(r) + ": " + Spanning_Read_Name(r) + " began on it and " + went + later + " Check that " +
                first + " holds every value that its read takes.";
  Spanning_Note() = Wrap_Words(note);
  Set_Input_Error_Note(Spanning_Note());
}

// The next line of the input data file.
bool Next_Input_Line(std::string& line) {
  SpanningRead& spanning = Spanning_Read();
  if (spanning.number != 0 && spanning.ended && !spanning.later) {
    spanning.later = true;
    Set_Spanning_Read_Note();
  }
  return input().Next_Line(line);
}

}  // namespace

bool InputFile::Open(const std::string& path) {
  Close();
  line_number_ = 0;
  last_filled_line_.clear();
  last_filled_line_number_ = 0;
  unread_line_.clear();
  has_unread_line_ = false;
  begin_ = end_ = 0;
  open_error_ = 0;
  // Opened without waiting: the open of a pipe that no program writes would wait for
  // one. Only a regular file is read: the run takes the size of its input before reading
  // it, which a pipe or a device does not have, and a read from either could wait for
  // ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    open_error_ = errno;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    open_error_ = S_ISDIR(st.st_mode) ? EISDIR : ESPIPE;
    ::close(fd);
    return false;
  }
  fp_ = ::fdopen(fd, "rb");
  if (fp_ == nullptr) {
    open_error_ = errno;
    ::close(fd);
  }
  return fp_ != nullptr;
}

void InputFile::Close() {
  if (fp_ != nullptr) std::fclose(fp_);
  fp_ = nullptr;
}

bool InputFile::Fill() {
  begin_ = 0;
  end_ = std::fread(buffer_, 1, sizeof buffer_, fp_);
  return end_ > 0;
}

void InputFile::Unread_Line(std::string line) {
  unread_line_ = std::move(line);
  has_unread_line_ = true;
  --line_number_;
}

bool InputFile::Next_Line(std::string& line) {
  line.clear();
  if (has_unread_line_) {
    line = std::move(unread_line_);
    has_unread_line_ = false;
    ++line_number_;
    return true;
  }
  if (fp_ == nullptr) return false;
  if (begin_ == end_ && !Fill()) return false;
  // Every byte up to the line end, NUL bytes included; the last line of a file may have
  // no line end.
  for (;;) {
    const char* start = buffer_ + begin_;
    const void* newline = std::memchr(start, '\n', end_ - begin_);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
      line.append(start, length);
      begin_ += length + 1;
      break;
    }
    line.append(start, end_ - begin_);
    begin_ = end_;
    if (!Fill()) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_number_;
  if (line.find_first_not_of(" \t") != std::string::npos) {
    last_filled_line_ = line;
    last_filled_line_number_ = line_number_;
  }
  return true;
}

InputFile& input() {
  static InputFile file;
  return file;
}

void Set_Input_Block(std::string_view name) { Input_Block_Name() = name; }
const std::string& Input_Block() { return Input_Block_Name(); }

FixedText<256> Read_Keyword_Line() {
  std::string line;
  if (!Next_Input_Line(line))
    throw InputReadError{InputReadError::Kind::EndOfFile, "", "", input().line_number()};
  return FixedText<256>(line);
}

bool Is_Keyword(const FixedText<256>& line, std::string_view keyword) { return line == FixedText<256>(keyword); }

bool Block_Loop_Line_Follows(std::string* line) {
  std::string next;
  do {
    if (!Next_Input_Line(next)) return false;
  } while (next.find_first_not_of(" \t") == std::string::npos);
  const bool keyword = Is_Block_Loop_Line(FixedText<256>(next));
  if (line != nullptr) *line = next;
  input().Unread_Line(std::move(next));
  return keyword;
}

double Read_Fixed_Field_Real(const FixedText<256>& line, std::size_t first_column, std::size_t width) {
  const std::string_view field = line.view().substr(first_column - 1, width);
  std::string digits;
  for (char c : field)
    if (c != ' ') digits += c;
  if (digits.empty()) return 0;
  double value = 0;
  if (!Parse_Real(digits, value))
    throw InputReadError{InputReadError::Kind::BadValue, std::string(field), std::string(line.trimmed()),
                         input().line_number()};
  return value;
}

HeaderLine Read_Header_Line() {
  HeaderLine header;
  header.word = FixedText<7>("3");
  if (!Next_Input_Line(header.line)) return header;
  const std::string_view line = header.line;
  if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF")) {
    header.utf16 = HeaderLine::Utf16::ByteOrderMark;
    return header;
  }
  // A letter of one byte with a NUL byte after it (little-endian) or before it (big-endian).
  const auto nul_beside = [line](std::size_t nul) {
    return line.size() >= 4 && line[nul] == '\0' && line[nul + 2] == '\0' && line[1 - nul] != '\0' &&
           line[3 - nul] != '\0';
  };
  if (nul_beside(0) || nul_beside(1)) {
    header.utf16 = HeaderLine::Utf16::NulBytes;
    return header;
  }
  // An editor may begin a file saved as UTF-8 with the byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) header.line.erase(0, kByteOrderMark.size());
  const std::string_view text = header.line;
  std::size_t i = 0;
  while (i < text.size() && Is_Blank(text[i])) ++i;
  header.word_begin = i;
  header.word_end = i;
  while (header.word_end < text.size() && !Is_Blank(text[header.word_end])) ++header.word_end;
  std::size_t end = i;
  while (end < text.size() && !Is_Blank(text[end]) && text[end] != ',' && text[end] != '/') ++end;
  if (end > i) header.word = FixedText<7>(text.substr(i, end - i));
  return header;
}

void Stop_On_Header_Line(const HeaderLine& header) {
  constexpr std::string_view kNoAnalysis = "No analysis was performed.";
  if (header.utf16 != HeaderLine::Utf16::No) {
    const std::string how = header.utf16 == HeaderLine::Utf16::ByteOrderMark
                                ? "it begins with the UTF-16 byte-order mark (the bytes " +
                                      std::string(header.line[0] == '\xFF' ? "FF FE" : "FE FF") + ")"
                                : "its first line holds NUL bytes between its letters";
    Input_Error(90,
                Wrap_Words("The input data file is saved as UTF-16, two bytes to a character: " + how +
                           ". An input data file is read as plain text (ASCII or UTF-8).") +
                    "\n" + std::string(kNoAnalysis),
                "Save the input data file as plain text (ASCII or UTF-8) and run it again.");
    return;
  }
  const std::string_view word = std::string_view(header.line).substr(header.word_begin, header.word_end - header.word_begin);
  if (word.empty()) {
    Input_Error(90, "The first line of the input data file is blank: it holds no word, where\nthe word TARNOV8 is expected.\n" + std::string(kNoAnalysis),
                "Begin the input data file with a line that starts with TARNOV8.");
    return;
  }
  // A word of a file that is no input data file at all may be long: its start is enough.
  constexpr std::size_t kQuoted = 60;
  const bool cut = word.size() > kQuoted;
  const std::string_view quoted = word.substr(0, kQuoted);
  const std::string marks = Control_Character_Note(std::string(header.word_begin, ' ') + std::string(quoted));
  Input_Error(90,
              Wrap_Words((cut ? "The first word of the input data file, " + std::to_string(word.size()) +
                                    " characters long, begins with \""
                              : std::string("The first word of the input data file is \"")) +
                         std::string(quoted) + "\", not TARNOV8.") +
                  (marks.empty() ? "" : "\n" + marks) + "\n" + std::string(kNoAnalysis),
              "Begin the input data file with a line that starts with TARNOV8.");
}

namespace {

// The reads of an item of the counted items at depth have ended: a line's form of it
// no longer stands under an error.
void End_Item_Form(std::size_t depth) {
  ItemForm& f = Item_Form();
  if (f.item == 0 || f.ended || f.depth != depth) return;
  f.ended = true;
  f.last_line = input().line_number();
  Set_Input_Error_Note(Spanning_Note());
}

}  // namespace

void Note_Item_Form(std::string_view kind, int32_t code, std::string_view what) {
  const std::vector<CountedItemsRead>& counted = Counted_Items_Read();
  if (counted.empty() || counted.back().item == 0) return;
  const CountedItemsRead& c = counted.back();
  ItemForm f;
  f.depth = counted.size() - 1;
  f.item = c.item;
  f.count = c.count;
  f.one = c.one;
  f.of = c.of;
  f.kind = kind;
  f.what = what;
  f.code = code;
  f.line = input().line_number();
  f.text = std::string(FixedText<256>(input().last_filled_line()).trimmed());
  f.read = Reads_Begun();
  f.block = Input_Block();
  Item_Form() = std::move(f);
  if (Spanning_Note().empty()) Set_Input_Error_Note(Item_Form_Note(Item_Form()));
}

CountedItems::CountedItems(std::string_view one, std::string_view many, std::string_view of, std::string_view row,
                           int32_t count, long count_line)
    : depth_(Counted_Items_Read().size()), unwinding_(std::uncaught_exceptions()) {
  CountedItemsRead c;
  c.one = one;
  c.many = many;
  c.of = of;
  c.shape = row;
  c.count = count;
  c.count_line = count_line > 0 ? count_line : input().line_number();
  Counted_Items_Read().push_back(std::move(c));
}

CountedItems::~CountedItems() {
  if (std::uncaught_exceptions() > unwinding_) return;
  std::vector<CountedItemsRead>& counted = Counted_Items_Read();
  if (counted.size() <= depth_) return;
  if (!Failed())
    Ended_Items().push_back({counted[depth_], depth_, Reads_Begun(), input().line_number(), Input_Block()});
  End_Item_Form(depth_);
  counted.resize(depth_);
}

void CountedItems::Begin(int32_t k) {
  if (Counted_Items_Read().size() <= depth_) return;
  // Until the next item's form is read, a line that the item's reads left may be one of
  // the lines of the item before, had it another form.
  End_Item_Form(depth_);
  const ItemForm& f = Item_Form();
  if (f.item != 0 && f.item + 1 == k && f.depth == depth_ && !f.left && Spanning_Note().empty())
    Set_Input_Error_Note(Item_Form_After_Note(f, f.last_line + 1));
  CountedItemsRead& c = Counted_Items_Read()[depth_];
  c.item = k;
  c.first_read = 0;
  c.item_first_line = 0;
}

void Begin_Block_Reads() {
  Counted_Items_Read().clear();
  Ended_Items().clear();
  Item_Form() = {};
  Spanning_Read() = {};
  Spanning_Note().clear();
  Set_Input_Error_Note({});
}

void DataRead::Forget_Own_Lines() const {
  if (Spanning_Read().number == number_) Begin_Block_Reads();
}

void DataRead::Go_On_To(long to) {
  SpanningRead& spanning = Spanning_Read();
  if (spanning.number == 0) {
    spanning.number = number_;
    spanning.item = item_;
    spanning.block = Input_Block();
    spanning.first_line = first_line_;
    spanning.first_line_blank = first_line_blank_;
  } else if (spanning.number != number_) {
    return;
  }
  if (spanning.second_line == 0 && !spanning.at_end) {
    spanning.first_line_values = taken_;
    spanning.names = values_;
  }
  if (to == 0) {
    spanning.at_end = true;
  } else {
    if (spanning.second_line == 0) spanning.second_line = to;
    spanning.last_line = to;
  }
  Set_Spanning_Read_Note();
}

void DataRead::Took(char kind) {
  ++taken_;
  std::vector<CountedItemsRead>& counted = Counted_Items_Read();
  for (CountedItemsRead& c : counted)
    if (c.item > 0) c.item_last_line = line_number_;
  if (counted.empty() || counted.back().item == 0) return;
  CountedItemsRead& c = counted.back();
  if (c.first_read == 0) {
    c.first_read = number_;
    c.item_first_line = first_line_;
  }
  // The hints of a count that is too low read a line as a row of the form that the
  // items declare: the first read of every item takes its values.
  if constexpr (kErrorRecordChecked) {
    const auto k = static_cast<std::size_t>(taken_ - 1);
    if (c.first_read == number_ && (k >= c.shape.size() || c.shape[k] != kind))
      throw std::logic_error("the first read of one of the " + c.many + c.of + " takes a value of another kind than " +
                             "the form of their rows, \"" + c.shape + "\"");
  }
}

std::string DataRead::Next_Token(bool text) {
  for (;;) {
    if (started_) {
      while (pos_ < line_.size() && Is_Blank(line_[pos_])) ++pos_;
    }
    if (!started_ || pos_ >= line_.size()) {
      // The read needs more values: go on to the next line that holds anything. A read
      // that passes over blank lines before its first value has gone on from the first of
      // them to another line, as a read from a line short of values does: a blank line
      // may be a line whose values are left out.
      std::string next;
      long first_blank = 0;
      for (;;) {
        if (!Next_Input_Line(next)) {
          if (started_) Go_On_To(0);
          throw InputReadError{InputReadError::Kind::EndOfFile, "", line_, input().line_number()};
        }
        if (next.find_first_not_of(" \t") != std::string::npos) break;
        if (first_blank == 0) first_blank = input().line_number();
      }
      line_ = next;
      line_number_ = input().line_number();
      pos_ = 0;
      if (started_) {
        Go_On_To(line_number_);
      } else {
        number_ = ++Reads_Begun();
        Note_Row_After_Items(line_, number_);
        Leave_Item_Form_Lines(line_number_);
        first_line_ = first_blank != 0 ? first_blank : line_number_;
        first_line_blank_ = first_blank != 0;
        if (first_line_blank_) Go_On_To(line_number_);
      }
      started_ = true;
      continue;
    }
    if (line_[pos_] == ',') {
      if (comma_pending_) Bad_Value("");
      if (Is_Comma_Between_Digits(line_, pos_)) Note_Comma_Between_Digits(pos_);
      comma_pending_ = true;
      ++pos_;
      continue;
    }
    std::string token;
    const char quote = line_[pos_];
    if (text && (quote == '\'' || quote == '"')) {
      const std::size_t close = line_.find(quote, pos_ + 1);
      if (close == std::string::npos) Bad_Value(line_.substr(pos_));
      token = line_.substr(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
    } else {
      const std::size_t start = pos_;
      while (pos_ < line_.size() && !Is_Blank(line_[pos_]) && line_[pos_] != ',') ++pos_;
      token = line_.substr(start, pos_ - start);
      if (text && token.find_first_of("/*") != std::string::npos) Bad_Value(token);
    }
    comma_pending_ = false;
    return token;
  }
}

void DataRead::Bad_Value(const std::string& token) const {
  throw InputReadError{InputReadError::Kind::BadValue, token, line_, input().line_number()};
}

void DataRead::Not_An_Integer(const std::string& token) const {
  double real = 0;
  InputReadError error{InputReadError::Kind::BadValue, token, line_, input().line_number()};
  error.whole_number = true;
  if (!comma_number_.empty() && !Is_Integer_Text(token) && Parse_Real(token, real)) {
    Forget_Own_Lines();
    error.comma_number = comma_number_;
    error.comma_line_number = comma_line_number_;
  }
  throw error;
}

namespace {

// The first comma of the line from position `from` on that stands between two digits
// (from the comma just after the last value read on), or npos.
std::size_t First_Comma_Between_Digits(const std::string& line, std::size_t from) {
  for (std::size_t c = from; c < line.size(); ++c)
    if (Is_Comma_Between_Digits(line, c)) return c;
  return std::string::npos;
}

// The digits and points around the comma at position c ("50,5" of "50,5 400.0 0.02").
std::string Number_Around_Comma(const std::string& line, std::size_t c) {
  const auto in_number = [&line](std::size_t i) { return Is_Digit(line[i]) || line[i] == '.'; };
  std::size_t first = c - 1;
  while (first > 0 && in_number(first - 1)) --first;
  std::size_t last = c + 1;
  while (last + 1 < line.size() && in_number(last + 1)) ++last;
  return line.substr(first, last - first + 1);
}

}  // namespace

void DataRead::Note_Comma_Between_Digits(std::size_t c) {
  if (!comma_number_.empty()) return;
  comma_number_ = Number_Around_Comma(line_, c);
  comma_line_ = line_;
  comma_line_number_ = line_number_;
}

DataRead::~DataRead() noexcept(false) {
  SpanningRead& spanning = Spanning_Read();
  if (started_ && spanning.number == number_) {
    spanning.ended = true;
    spanning.values = taken_;
  }
  if (!started_ || Failed() || std::uncaught_exceptions() > unwinding_) return;
  // The read has taken every value of its last line: whatever commas its lines hold
  // separated the values it took.
  if (line_.find_first_not_of(" \t,", pos_) == std::string::npos) return;
  // Values are left unread. A comma between two digits, passed or in the rest, was read
  // (or would be) as a separator, not as a decimal mark: a number written with a decimal
  // comma has become two values and shifted the values after it, or the line holds more
  // comma-separated values than the read takes.
  if (comma_number_.empty()) {
    const std::size_t c = First_Comma_Between_Digits(line_, pos_);
    if (c == std::string::npos) return;
    Note_Comma_Between_Digits(c);
  }
  Forget_Own_Lines();
  throw InputReadError{InputReadError::Kind::CommaBetweenDigits, comma_number_, comma_line_, comma_line_number_,
                       line_number_};
}

DataRead& DataRead::operator>>(int32_t& value) {
  const std::string token = Next_Token(false);
  if (!Is_Integer_Text(token)) Not_An_Integer(token);
  std::string_view digits(token);
  if (digits.front() == '+') digits.remove_prefix(1);
  int32_t v = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) Not_An_Integer(token);
  value = v;
  Took('i');
  return *this;
}

DataRead& DataRead::operator>>(double& value) {
  const std::string token = Next_Token(false);
  if (!Parse_Real(token, value)) Bad_Value(token);
  Took('r');
  return *this;
}

namespace {

// The end of an input error 91 problem text for a file that ends too early: the number of
// its last line that is not blank, which the block quotes after it.
std::string Last_Filled_Line_Text() {
  return "Its last line that is not blank is line " + std::to_string(input().last_filled_line_number()) +
         " of the input data file:";
}

constexpr std::string_view kCompleteTheFile = "Complete the input data and end the file with a line END.";

// Why a comma between two digits misleads a read, in the words of input error 91.
constexpr std::string_view kCommaIsASeparator =
    "a comma is read as a separator, not as a decimal mark, so a number written with a decimal comma is read as "
    "two values and the values after it go to the wrong fields.";

// The number of a comma between two digits as it must be written, " (50.5, not 50,5)",
// where the comma is its only mark; empty where it holds a point as well (50.0,400.0 is
// two values).
std::string Written_With_A_Point(const std::string& number) {
  if (number.find('.') != std::string::npos) return {};
  std::string with_point = number;
  for (char& c : with_point)
    if (c == ',') c = '.';
  return " (" + with_point + ", not " + number + ")";
}

// A line of the input data file as input error 91 quotes it, with the note of its control
// characters under it where it holds any.
std::string Shown_Line(const std::string& line) {
  const std::string note = Control_Character_Note(line);
  return note.empty() ? line : line + "\n" + note;
}

// The whole number that a real value of a whole number's field stands for, as it must be
// written, " (1, not 1.0)", where it is one; empty otherwise (1.5, 1e20).
std::string Whole_Number_Written(double real, const std::string& value) {
  if (real != std::trunc(real) || std::fabs(real) > 2147483647.0) return {};
  return " (" + std::to_string(static_cast<int64_t>(real)) + ", not " + value + ")";
}

constexpr std::string_view kPointWhateverTheReport =
    "the input data file takes a decimal point whatever the decimal mark of the report.";

// The count of counted items as their count line gives it: "6 points of bending curve 1".
std::string Count_Text(const CountedItemsRead& c, int32_t count) {
  return std::to_string(count) + " " + (count == 1 ? c.one : c.many) + c.of;
}

// The reads after counted items within which an error may come from their count: the
// items of a count one too high take the lines of the first reads after them, which
// then stop at a value of the wrong kind.
constexpr long kReadsAfterItems = 3;

// The note of a count that may be one too high: the counted items that ended within the
// last few reads of the block, or else, where last_item is set, those whose last item is
// being read; empty when there are none.
std::string Count_Note(bool last_item) {
  const EndedItems* ended = nullptr;
  for (const EndedItems& e : Ended_Items()) {
    // Items of a count of 0 are named where the line after their count reads as one of them.
    if ((e.items.count < 1 && !e.row_follows) || Reads_Begun() - e.reads > kReadsAfterItems) continue;
    if (ended == nullptr || e.reads > ended->reads || (e.reads == ended->reads && e.depth > ended->depth)) ended = &e;
  }
  // Where a line chose the form of the item being read, the counts within the item that
  // ended after that line, or whose last item is being read, are named; the item's own
  // count gives way to the line.
  const std::vector<CountedItemsRead>& counted = Counted_Items_Read();
  const ItemForm& form = Item_Form();
  const bool form_stands = Item_Form_Stands();
  if (form_stands && ended != nullptr && (ended->depth <= form.depth || ended->reads <= form.read)) ended = nullptr;
  const CountedItemsRead* c = ended != nullptr ? &ended->items : nullptr;
  if (c == nullptr && last_item && !counted.empty() && counted.back().count > 0 &&
      counted.back().item == counted.back().count && counted.back().item_first_line > 0)
    c = &counted.back();
  if (form_stands && c == &counted[form.depth]) c = nullptr;
  if (c == nullptr && form_stands) return Item_Form_Note(form);
  // An error on the line after the item whose form a line chose, before the next item's.
  if (c == nullptr && form.ended && !form.left && Spanning_Read().number == 0 && counted.size() == form.depth + 1 &&
      counted.back().item == form.item + 1 && input().line_number() == form.last_line + 1)
    return Item_Form_After_Note(form, form.last_line + 1);
  if (c == nullptr) return {};
  const std::string count_line = "line " + std::to_string(c->count_line);
  if (c->count == 0)
    return Wrap_Words("Line " + std::to_string(c->count_line) + " of the input data file gives " + Count_Text(*c, 0) +
                      ", and line " + std::to_string(ended->row_line) +
                      ", which the read after the count took, reads as the first of them: if there are " + c->many +
                      c->of + ", the reads after the count took their lines. Check the count on " + count_line + ".");
  const std::string last = c->one + " " + std::to_string(c->count);
  const std::string note =
      "Line " + std::to_string(c->count_line) + " of the input data file gives " + Count_Text(*c, c->count) + ", and " +
      (ended != nullptr ? last + ", the last of them, was read from " + Lines_Text(c->item_first_line, c->item_last_line) +
                              ": if there are fewer " + c->many + c->of +
                              " than that count, that read took lines that follow them, and each read after it began "
                              "later."
                        : "the error stands in the reads of " + last + ", the last of them, which began on line " +
                              std::to_string(c->item_first_line) + ": if there are fewer " + c->many + c->of +
                              " than that count, those reads took lines that follow them.") +
      " Check the count on " + count_line + ".";
  return Wrap_Words(note);
}

// Sets the note under an input error of the block: the note of the spanning read, if it
// is to stand, and that of a count that may be one too high (Count_Note).
void Set_Error_Note(bool spanning, bool last_item) {
  const std::string& shifted = spanning ? Spanning_Note() : std::string();
  // A read that went on to another line explains the shift of the reads after it.
  Set_Input_Error_Note(shifted.empty() ? Count_Note(last_item) : shifted);
}

// The headline of a block that holds fewer items than its count, where a read of the
// block went on from a line short of values: that line, the values it holds of its read
// and the first one it lacks come first, the count second.
// Whether the read that went on to another line began in the item being read.
bool Short_Line_In_Item_Read(const CountedItemsRead& c) {
  return c.item_first_line > 0 && Spanning_Read().first_line >= c.item_first_line;
}

std::string Short_Line_Before_Keyword(const CountedItemsRead& c, std::string_view block, std::string_view keyword,
                                      long keyword_line) {
  const SpanningRead& r = Spanning_Read();
  const std::string went = r.second_line == 0 ? std::string("found the end of the file")
                                              : "went on to " + Lines_Text(r.second_line, r.last_line);
  std::string head;
  if (r.first_line_blank) {
    head = Spanning_First_Lines(r) + ": " + Spanning_Read_Name(r) + " passed over " +
           (r.second_line - 1 > r.first_line ? "them" : "it") + " and " + went;
  } else {
    const long needs = !r.names.empty() ? static_cast<long>(r.names.size()) : r.ended ? r.values : 0;
    const std::string read = r.item.empty() ? "a read of the " + r.block + " data" : r.item;
    std::string holds = needs > r.first_line_values ? "it holds " + std::to_string(r.first_line_values) + " of the " +
                                                          std::to_string(needs) + " values of " + read
                                                    : "it holds " + std::to_string(r.first_line_values) +
                                                          " values, fewer than the read of " + read + " takes";
    if (!r.names.empty() && r.first_line_values < needs) {
      holds += ", without its " + std::string(r.names[static_cast<std::size_t>(r.first_line_values)]);
      const long after = needs - r.first_line_values - 1;
      if (after > 0) holds += " and the " + (after == 1 ? std::string("value") : std::to_string(after) + " values") + " after it";
    }
    head = Spanning_First_Lines(r) + ": " + holds + ". The read " + went;
  }
  // The short line begins the item in error: that item stands, and so does the count.
  if (Short_Line_In_Item_Read(c))
    return head + (r.last_line == keyword_line ? ", which is the keyword line \"" + std::string(keyword) + "\"."
                                               : ", so each read after it began a line late, and the keyword line \"" +
                                                     std::string(keyword) + "\" stands where the rest of " + c.one +
                                                     " " + std::to_string(c.item) + c.of + " is read.");
  const std::string item = c.one + " " + std::to_string(c.item) + c.of;
  return head +
         (r.last_line == keyword_line
              ? ", which is the keyword line \"" + std::string(keyword) + "\", where " + item + " is read"
              : (r.later ? ", so each read after it began a line late" : "") + std::string(", and the keyword line \"") +
                    std::string(keyword) + "\" stands where " + item + " is read") +
         ".\nElse the " + std::string(block) + " data hold fewer " + c.many + c.of +
         " than their count: line " + std::to_string(c.count_line) + " of the input data file gives " +
         Count_Text(c, c.count) + ".";
}

}  // namespace

std::string More_Rows_Advice(const FixedText<256>& line, long block_line) {
  const auto advice = [block_line](const EndedItems& e, const std::string& head) {
    const CountedItemsRead& c = e.items;
    return Wrap_Words(head + " of the " + e.block + " block, whose keyword line is line " +
                      std::to_string(block_line) + " of the input data file: the block may hold more " + c.many +
                      c.of + " than their count, " + std::to_string(c.count) + " on line " +
                      std::to_string(c.count_line) + ".") +
           "\n" + Wrap_Words("Make the count on line " + std::to_string(c.count_line) + " the number of " + c.many +
                             c.of + " that the block holds.");
  };
  // A count of 0 whose next line reads as the first of its items: the reads after the
  // count took the rows, and the line here is what they left.
  for (const EndedItems& e : Ended_Items()) {
    const CountedItemsRead& c = e.items;
    if (c.count != 0 || !e.row_follows || e.row_line >= input().line_number()) continue;
    return advice(e, "Line " + std::to_string(e.row_line) + " of the input data file, which a read after the count on line " +
                         std::to_string(c.count_line) + " took, reads as the first " + c.one + c.of);
  }
  for (const EndedItems& e : Ended_Items()) {
    const CountedItemsRead& c = e.items;
    if (e.line != input().line_number() - 1 || c.shape.empty() || !Reads_As(line.trimmed(), c.shape)) continue;
    return advice(e, "It reads as " + std::string(c.count == 0 ? "the first " : "one more ") + c.one + c.of);
  }
  return {};
}

std::string Item_Form_Advice(long block_line) {
  const ItemForm& f = Item_Form();
  if (!f.ended || f.left || f.item != f.count || f.last_line != input().line_number() - 1 ||
      Spanning_Read().number != 0)
    return {};
  return Wrap_Words("It follows the lines of " + f.one + " " + std::to_string(f.item) + f.of + ", the last of the " +
                    f.block + " block, whose keyword line is line " + std::to_string(block_line) +
                    " of the input data file: " + Item_Form_Text(f) + ", whose reads took " +
                    Lines_Text(f.line + 1, f.last_line) + ". If " + f.one + " " + std::to_string(f.item) + f.of +
                    " is of another " + f.kind + ", this line may be one of its lines.") +
         "\n" + Wrap_Words("Check the " + f.kind + " code on line " + std::to_string(f.line) + ".");
}

void Stop_On_Read_Error(const InputReadError& error) {
  const std::string block = Input_Block().empty() ? std::string("input") : Input_Block();
  if (error.kind == InputReadError::Kind::EndOfFile) {
    Input_Error_Quoting(91,
                        "The input data file ends before its END line, while the\n" + block +
                            " data were being read.\n" + Last_Filled_Line_Text(),
                        Shown_Line(input().last_filled_line()), kCompleteTheFile);
    return;
  }
  if (error.kind == InputReadError::Kind::CommaBetweenDigits) {
    const std::string comma = "a comma between two digits (\"" + error.value + "\")";
    const std::string at = std::to_string(error.line_number);
    const std::string last = std::to_string(error.last_line_number);
    const std::string what =
        error.last_line_number == error.line_number
            ? "A data line of the " + block + " data holds more values than its read takes, and " + comma
            : "A data read of the " + block + " data takes its values from lines " + at + " to " + last +
                  " of the input data file; line " + last + " holds more values than the read takes, and line " +
                  at + " holds " + comma;
    const std::string quoted = error.last_line_number == error.line_number
                                   ? "The line as read, line " + at + " of the input data file:"
                                   : "The line that holds the comma, line " + at + " of the input data file:";
    Input_Error_Quoting(91, what + ": " + std::string(kCommaIsASeparator) + "\n" + quoted, Shown_Line(error.line),
                        "Write the decimal mark of every number with a point" + Written_With_A_Point(error.value) +
                            ", and give the line no more values than its read takes: " +
                            std::string(kPointWhateverTheReport));
    return;
  }
  const std::string shown = error.value.empty() ? std::string("an empty value") : "\"" + error.value + "\"";
  const std::string quoted = "The line as read, line " + std::to_string(error.line_number) + " of the input data file:";
  if (!Counted_Items_Read().empty() && Counted_Items_Read().back().item > 0 &&
      Is_Block_Loop_Line(FixedText<256>(error.line))) {
    // A keyword line where an item of the count is read: the block ends before its count,
    // or a line short of values has made every read after it begin a line late.
    const CountedItemsRead& c = Counted_Items_Read().back();
    const std::string count_line = "line " + std::to_string(c.count_line);
    const std::string keyword(FixedText<256>(error.line).trimmed());
    const SpanningRead& spanning = Spanning_Read();
    if (spanning.number != 0) {
      const std::string first = "line " + std::to_string(spanning.first_line);
      Set_Error_Note(false, false);
      Input_Error_Quoting(91, Short_Line_Before_Keyword(c, block, keyword, error.line_number) + "\n" + quoted, Shown_Line(error.line),
                          "Give " + first + " every value that its read takes" +
                              (Short_Line_In_Item_Read(c) ? std::string(".")
                                                          : ", or make the count on " + count_line + " the number of " +
                                                                c.many + c.of + " that the block holds."));
      return;
    }
    if (Item_Form_Stands() && Item_Form().depth + 1 == Counted_Items_Read().size()) {
      // The item's own lines are fewer than the reads of its form take.
      const ItemForm& f = Item_Form();
      Set_Input_Error_Note({});
      Input_Error_Quoting(91,
                          "The keyword line \"" + keyword + "\" stands where a read of " + c.one + " " +
                              std::to_string(c.item) + c.of + " takes its values: " + Item_Form_Text(f) +
                              ", and " + c.one + " " + std::to_string(c.item) + c.of +
                              " holds fewer lines than the reads of that " + f.kind + " take.\n" +
                              quoted,
                          Shown_Line(error.line),
                          "Give line " + std::to_string(f.line) + " the " + f.kind + " code of " + c.one + " " +
                              std::to_string(c.item) + c.of + ", or give it every line of its " + f.kind + ".");
      return;
    }
    Set_Error_Note(false, false);
    Input_Error_Quoting(91,
                        "The " + block + " data hold fewer " + c.many + c.of + " than their count: " + count_line +
                            " of the input data file gives " + Count_Text(c, c.count) + ", and the keyword line \"" +
                            keyword + "\" stands where " + c.one + " " + std::to_string(c.item) + " is read, " +
                            (c.item == 1 ? std::string("the first of them") : "after " + std::to_string(c.item - 1)) +
                            ".\n" + quoted,
                        Shown_Line(error.line),
                        "Make the count on " + count_line + " the number of " + c.many + c.of +
                            " that the block holds, or give the " + c.many + " that are missing.");
    return;
  }
  if (error.comma_number.empty()) Set_Error_Note(true, true);
  if (!error.comma_number.empty()) {
    // A real in an integer's field after a comma between two digits: the comma has most
    // likely split a number written with a decimal comma and shifted the values after it.
    const std::string where = error.comma_line_number == error.line_number
                                  ? std::string("The line")
                                  : "Line " + std::to_string(error.comma_line_number) +
                                        " of the input data file, which the read took before it,";
    Input_Error_Quoting(91,
                        "A data value of the " + block + " data cannot be read as the number its field needs: " +
                            shown + " is a real number where the field needs an integer. " + where +
                            " holds a comma between two digits (\"" + error.comma_number + "\") before it: " +
                            std::string(kCommaIsASeparator) + "\n" + quoted,
                        Shown_Line(error.line),
                        "Write the decimal mark of every number with a point" +
                            Written_With_A_Point(error.comma_number) + ": " + std::string(kPointWhateverTheReport));
    return;
  }
  double real = 0;
  if (error.whole_number && !Is_Integer_Text(error.value) && Parse_Real(error.value, real)) {
    // A real number in a field that takes a whole number (a count, a number, a code).
    Input_Error_Quoting(91,
                        "A data value of the " + block + " data cannot be read as the whole number its field needs: " +
                            shown + " is a real number, and the field takes a whole number written without a " +
                            "decimal point or an exponent" + Whole_Number_Written(real, error.value) + ".\n" + quoted,
                        Shown_Line(error.line), "Write the value as a whole number in the input data file.");
    return;
  }
  Input_Error_Quoting(91,
                      "A data value of the " + block + " data cannot be read\n" + "as the " +
                          (error.whole_number ? "whole " : "") + "number its field needs: " + shown + ".\n" + quoted,
                      Shown_Line(error.line), "Correct the value in the input data file.");
}

void Stop_On_End_Between_Blocks(std::string_view last_block) {
  const std::string after =
      last_block.empty() ? std::string("the header line") : "the " + std::string(last_block) + " data";
  Input_Error_Quoting(91,
                      "The input data file ends before its END line, where a block keyword or\n"
                      "END was expected after " +
                          after + ".\n" + Last_Filled_Line_Text(),
                      Shown_Line(input().last_filled_line()), kCompleteTheFile);
}

}  // namespace tarno
