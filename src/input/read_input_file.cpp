#include "input/read_input_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/control_characters.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "input/check_input_at_end.h"
#include "input/input_file.h"
#include "input/near_keywords.h"
#include "input/read_control_blocks.h"
#include "input/read_load_blocks.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_options_block.h"
#include "input/read_sections_block.h"
#include "input/read_soil_layers_block.h"
#include "input/read_soil_side_blocks.h"
#include "input/switch_block_checks.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// In the order in which the keyword line is compared with them.
constexpr InputBlock kBlocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options_Block},
    {"SECTIONS", Read_Sections_Block},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers_Block},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

}  // namespace

void Write_Quoted_Line_Block(TextFile& file, std::string_view headline, std::string_view text,
                             std::string_view line, std::string_view under) {
  Write w(file);
  w.nl(2).a(headline).nl(2).a(text).nl(2).a(line);
  if (!under.empty()) w.nl().a(under);
  w.nl(2);
}

bool Is_Block_Loop_Line(const FixedText<256>& line) {
  for (const InputBlock& b : kBlocks)
    if (Is_Keyword(line, b.keyword)) return true;
  return Is_Keyword(line, "END");
}

QuotedLine Last_Keyword_Line(const FixedText<256>& line) { return {line.view(), input().line_number(), true}; }

std::string Line_Number_Text(long number) {
  return "This is line " + std::to_string(number) + " of the input data file.";
}

std::string Quoted_Line_Notes(const QuotedLine& line, std::string_view advice) {
  std::string under = Line_Number_Text(line.number);
  if (line.keyword && line.text.find_first_not_of(" \t") == std::string_view::npos) {
    // An empty line looks like no line at all in the block.
    under += "\nThe line is blank: a keyword line is expected here, and a blank line is none.";
  } else if (const auto tab = line.text.find('\t'); tab != std::string_view::npos) {
    // A tab looks like blanks in the quoted line, but a keyword line does not take it as one.
    under += "\nIt holds a tab in column " + std::to_string(tab + 1) +
             (line.keyword ? ": a keyword line takes blanks, not tabs." : ".");
  }
  if (const std::string marks = Control_Character_Note(line.text); !marks.empty()) under += "\n" + marks;
  if (!advice.empty()) under += "\n" + std::string(advice);
  return under;
}

void Write_Unrecognized_Line_Block(TextFile& file, const QuotedLine& line, std::string_view advice) {
  Write_Quoted_Line_Block(file, "***** Input Error No. 99 *****", kUnrecognizedLineText, line.text,
                          Quoted_Line_Notes(line, advice));
}

namespace {

// The most edits by which the letters of a line may differ from END and be near it: a
// keyword of three letters is two edits from many short words.
constexpr std::size_t kEditsNearEnd = 1;

// What input error 99 says under a line of the block loop that is near keyword lines of
// the loop (Is_Near_Keyword on the letters of the whole line; within one edit of END):
// each of them as it must be written. Empty when it is near none.
std::string Near_Block_Keywords_Advice(std::span<const InputBlock> blocks, const FixedText<256>& line) {
  const std::string letters = Letters_Of(line.trimmed());
  if (letters.empty()) return {};
  std::vector<std::string_view> near;
  for (const InputBlock& b : blocks)
    if (Is_Near_Keyword(letters, b.keyword)) near.push_back(b.keyword);
  if (Edit_Distance(letters, "END") <= kEditsNearEnd) near.push_back("END");
  if (near.empty()) return {};
  std::string advice = Wrap_Words(near.size() == 1 ? "It is near the keyword line below: write it exactly as it stands "
                                                     "there, from column 1:"
                                                   : "It is near the keyword lines below: write the one that is meant "
                                                     "exactly as it stands there, from column 1:");
  for (const std::string_view keyword : near) advice += "\n  \"" + std::string(keyword) + "\"";
  return advice;
}

}  // namespace

namespace {

// The TITLE block read last: its keyword line, its five lines, and the first of them that
// is the keyword line OPTIONS (0: none).
struct TitleLines {
  long keyword = 0;
  long first = 0;
  long last = 0;
  long options = 0;
};

TitleLines& Title_Lines() {
  static TitleLines title;
  return title;
}

// A block that the block loop has handed to its reader, with its keyword line.
struct BlockRead {
  void (*reader)();
  std::string_view keyword;
  long line;
};

// The blocks of this call, in the order of the input.
std::vector<BlockRead>& Blocks_Read() {
  static std::vector<BlockRead> blocks;
  return blocks;
}

// What input error 99 says under a line of the block loop that is an option line or END
// OPTIONS: that it belongs inside OPTIONS and, after a TITLE block, which lines the title
// took (with the keyword OPTIONS among them, the title is short of lines); under any
// other line that directly follows a TITLE block, that the title took the five lines
// before it. Empty for any other line.
std::string Title_Or_Options_Advice(const FixedText<256>& line, std::string_view last_block) {
  const TitleLines& t = Title_Lines();
  const long number = input().line_number();
  const bool after_title = last_block == "TITLE" && t.last == number - 1;
  const std::string took = "The TITLE block, whose keyword line is line " + std::to_string(t.keyword) +
                           ", takes the five lines after it as the title, whatever they hold: it took lines " +
                           std::to_string(t.first) + " to " + std::to_string(t.last) + ", line " +
                           std::to_string(t.last) + " its last.";
  if (!Is_Option_Line(line)) {
    if (!after_title || line.view().find_first_not_of(" \t") == std::string_view::npos) return {};
    return Wrap_Words(took + " A title of more than five lines leaves the lines after its fifth where a block "
                             "keyword is expected.") +
           "\n" + Wrap_Words("Give the title exactly five lines (an empty line counts as one).");
  }
  std::string advice = "It is a line of the OPTIONS block, which reads it only between its keyword line OPTIONS and "
                       "END OPTIONS.";
  if (after_title) {
    advice += " " + took;
    if (t.options == t.last)
      advice += " Its last is the keyword line OPTIONS, taken as a title line: the title has fewer than five lines.";
    else if (t.options > 0)
      advice += " It took the keyword line OPTIONS at line " + std::to_string(t.options) +
                " as a title line, and the option lines after it up to line " + std::to_string(t.last) +
                " as well: the title has fewer than five lines.";
    return Wrap_Words(advice) + "\n" +
           Wrap_Words(t.options > 0 ? "Give the title exactly five lines (an empty line counts as one) between TITLE "
                                      "and OPTIONS."
                                    : "Write the keyword line OPTIONS above the option lines, from column 1.");
  }
  return Wrap_Words(advice) + "\n" +
         Wrap_Words("Write the option lines between OPTIONS and END OPTIONS, each from column 1.");
}

}  // namespace

void Read_Title() {
  Write(messages()).a("Reading title data");
  TitleLines& t = Title_Lines();
  t = {input().line_number(), 0, 0, 0};
  for (int k = 1; k <= 5; ++k) {
    g_InputText.s_Title(k) = Read_Keyword_Line();
    t.last = input().line_number();
    if (k == 1) t.first = t.last;
    if (t.options == 0 && Is_Keyword(g_InputText.s_Title(k), "OPTIONS")) t.options = t.last;
  }
}

BlockLines Block_Lines(void (*reader)()) {
  BlockLines lines;
  for (const BlockRead& b : Blocks_Read()) {
    if (b.reader != reader) continue;
    if (lines.line > 0) {
      lines.earlier = lines.line;
      lines.earlier_keyword = lines.keyword;
    }
    lines.line = b.line;
    lines.keyword = b.keyword;
  }
  return lines;
}

void Read_Input_Blocks(std::span<const InputBlock> blocks, FixedText<256>& line, void (*at_end)()) {
  Write(messages()).a("Input of data begun");
  Begin_Input_Records();
  // Unlike the other blocks, PILE BATTER AND SLOPE left out means level ground and a
  // vertical pile, whatever an earlier run of the process read.
  Level_Ground_And_Vertical_Pile();
  // What the reads of a block note for its errors ends with the input; the host learns
  // which option lines were passed over, whatever ended the reading.
  struct EndOfReads {
    EndOfReads() {
      Begin_Block_Reads();
      Begin_Lines_Passed_Over();
    }
    ~EndOfReads() {
      Begin_Block_Reads();
      Tell_Host_Lines_Passed_Over();
    }
  } end_of_reads;
  std::string_view last_block;  // the block read last, named when the file ends after it
  long last_block_line = 0;     // the line of its keyword
  Blocks_Read().clear();
  Title_Lines() = {};
  for (;;) {
    Set_Input_Block("input");
    try {
      line = Read_Keyword_Line();
    } catch (const InputReadError&) {
      Stop_On_End_Between_Blocks(last_block);
      return;
    }
    const InputBlock* block = nullptr;
    for (const InputBlock& b : blocks)
      if (Is_Keyword(line, b.keyword)) {
        block = &b;
        break;
      }
    if (block != nullptr) {
      const long keyword_line = input().line_number();
      Blocks_Read().push_back({block->reader, block->keyword, keyword_line});
      Set_Input_Block(block->keyword);
      Note_Block_Begun(block->keyword);
      Begin_Block_Reads();
      try {
        block->reader();
      } catch (const InputReadError& error) {
        Stop_On_Read_Error(error);
        return;
      }
      if (Failed()) return;
      last_block = block->keyword;
      last_block_line = keyword_line;
      continue;
    }
    if (Is_Keyword(line, "END")) {
      Begin_Block_Reads();
      at_end();
      return;
    }
    const QuotedLine quoted = Last_Keyword_Line(line);
    // An option line belongs inside OPTIONS, and one after TITLE shows the title a line
    // short; a line near a keyword is that keyword mistyped; a line that reads as one more
    // of the counted items that the block read last shows their count too low; any other
    // line directly after the last item of a block may be one of its lines, had the item
    // another form; any other line after a block whose switch is off may be one of the
    // lines that the block reads only with the switch on.
    std::string advice = Is_Option_Line(line) ? Title_Or_Options_Advice(line, last_block)
                                              : Near_Block_Keywords_Advice(blocks, line);
    if (advice.empty()) advice = Title_Or_Options_Advice(line, last_block);
    if (advice.empty()) advice = More_Rows_Advice(line, last_block_line);
    if (advice.empty()) advice = Item_Form_Advice(last_block_line);
    if (advice.empty()) advice = Switched_Off_Block_Advice(last_block, last_block_line);
    Stop_On_Error(Input_Error_Stop(99), {&report(), &messages()},
                  [&](TextFile& file) { Write_Unrecognized_Line_Block(file, quoted, advice); });
    return;
  }
}

void Finish_Input_At_End() { Finish_Input_Checks({Check_Required_Choices, true}); }

void Read_Input_File() { Read_Input_Blocks(kBlocks, g_InputText.s_InputLine, Finish_Input_At_End); }

}  // namespace tarno
