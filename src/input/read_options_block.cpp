#include "input/read_options_block.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/control_characters.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/names_from_host.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "core/warning_catalogue.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/near_keywords.h"
#include "input/read_input_file.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

AnalysisOptions& O() { return g_Options; }

// The indent under the label of a problem line: "Problem:  " and its continuations.
constexpr std::string_view kProblemIndent = "          ";

// The line of an error block followed by the sentence, if any, that says where its value
// came from: broken to the engine's width, each of its lines behind the indent.
std::string Line_And_Value_Source(std::string_view line, std::string_view indent, std::string_view source) {
  std::string text(line);
  if (source.empty()) return text;
  for (const char c : "\n" + Wrap_Words(source)) {
    text += c;
    if (c == '\n') text += indent;
  }
  return text;
}

void Check_Deflection_Limit(std::string_view source) {
  if (O().rd_MaxDeflectionLimit > 0) return;
  const std::string problem = Line_And_Value_Source(
      "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", kProblemIndent,
      source);
  Stop_With_Lines({&report(), &messages()},
                  {"", "**** Input Data Error No. 75 ****", "", problem,
                   "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                   ""},
                  75);
}

}  // namespace

void Check_Pile_Increments(std::string_view source) {
  if (O().i_NumberPileIncrements < 40) {
    Stop_With_Lines({&messages(), &report()},
                    {"**** Input Data Error No. 55 ****", "",
                     Line_And_Value_Source("Problem:  The number of pile increments is less than 40.",
                                           kProblemIndent, source),
                     "",
                     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                     "increments."},
                    55);
  } else if (O().i_NumberPileIncrements > 500) {
    Stop_With_Lines({&messages(), &report()},
                    {"**** Input Data Error No. 56 ****", "",
                     Line_And_Value_Source("Problem:  The number of pile increments is more than 500.",
                                           kProblemIndent, source),
                     "", "Solution: Limit the number of pile increments to 500 or less."},
                    56);
  }
}

void Check_Iterations_Limit(int error_number, std::string_view source) {
  const int32_t m = O().i_IterationsLimit;
  if (m >= 30 && m <= 1000) return;
  // The problem's text stands behind a label of nine columns.
  const std::string problem =
      Line_And_Value_Source("Problem: Input value for iterations limit = " + std::to_string(m) +
                                (m < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions"),
                            kProblemIndent.substr(1), source);
  const std::string headline = "***** Input Data Error No. " + std::to_string(error_number) + " *****";
  Stop_With_Lines({&report(), &messages()},
                  {headline, "", problem, "Solution:  Correct input value to be between 30 and 1000 iterations.", "",
                   ""},
                  error_number);
}

void Check_Convergence_Tolerance(std::string_view source) {
  const double t = O().rd_ConvergenceTolerance;
  const auto stop = [source](int n, std::string_view first, std::string_view second) {
    const std::string headline = "**** Input Data Error No. " + std::to_string(n) + " ****";
    Stop_With_Lines({&messages(), &report()},
                    {"", headline, "", Line_And_Value_Source(first, "", source), second, ""}, n);
  };
  if (O().IUNITS == g_Run.i_Units_USCS) {
    if (t < 1e-20)
      stop(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
           "The recommended value for convergence tolerance is 0.00001 inches.");
    else if (t > 0.1)
      stop(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
           "The recommended value for convergence tolerance is 0.00001 inches.");
  } else if (O().IUNITS == g_Run.i_Units_SI) {
    if (t < 2.54e-22)
      stop(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
           "The recommended value for convergence tolerance is 2.54E-7 meters.");
    else if (t > 0.00254)
      stop(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
           "The recommended value for convergence tolerance is 2.54E-7 meters.");
  }
}

int32_t Interaction_Code_Of(const FixedText<11>& code) {
  if (code.equals("AASHTO")) return 1;
  if (code.equals("ACI318")) return 2;
  if (code.equals("Eurocode2")) return 3;
  return 0;
}

namespace {

constexpr std::string_view kComputeInteractionYes = "ComputeInteraction YES";

// The code is the first value of the next line that holds anything; an unknown code is
// input error 99 quoting that line, with the codes accepted. Where that line is END
// OPTIONS or an option line, the code line was left out: the error quotes the option
// line that asks for it.
void Read_Interaction_Code(FixedText<11>& code) {
  const long option_line = input().line_number();
  FixedText<256> code_line;
  {
    DataRead read;
    read >> code;
    code_line = read.line();
  }
  const int32_t known = Interaction_Code_Of(code);
  if (known != 0) {
    O().i_Interaction_Code = known;
    return;
  }
  const bool left_out = Is_Option_Line(code_line);
  // The option line matched as it was read, so its text is the keyword's; a data line
  // is one in which a tab stands for a blank.
  const FixedText<256> option_text(kComputeInteractionYes);
  const QuotedLine quoted = left_out ? QuotedLine{option_text.view(), option_line, true}
                                     : QuotedLine{code_line.view(), input().line_number(), false};
  const std::string_view advice =
      left_out ? "The line after it must give one of the codes AASHTO, ACI318 and Eurocode2."
               : "The codes accepted are AASHTO, ACI318 and Eurocode2, written exactly so.";
  Stop_On_Error(Input_Error_Stop(99), {&messages(), &report()}, [&](TextFile& file) {
    Write(file).a("INPUT ERROR - Unrecognized command for interaction code option");
    Write_Unrecognized_Line_Block(file, quoted, advice);
  });
}

// An option line and what it does: it sets its fields and reads its value line, if it
// has one (code is the caller's buffer of the interaction code). A Units line gives its
// unit system instead (Choose_Unit_System).
struct OptionLine {
  std::string_view line;
  void (*apply)(FixedText<11>& code);
  std::string_view value = {};  // what the value line after it gives (empty: it has none)
  int32_t unit_system = 0;      // 1 US customary, 2 SI; 0 for the other lines
};

constexpr std::string_view kUnitsLines[] = {"Units USCS", "Units SI"};

// The blocks whose lines give no value in a unit of the input's system: the title, the
// options, the angles of the slope and the batter (degrees in either system) and the
// factors of the LRFD combinations.
constexpr std::string_view kBlocksWithoutUnits[] = {"TITLE", "OPTIONS", "PILE BATTER AND SLOPE",
                                                    "LRFD FACTORS AND CASES"};

// A Units line: an input is read in one unit system from its first value on. Its first
// Units line chooses the system, above every block that reads a value with a unit; the
// same system given again changes nothing. A Units line below such a block, whose values
// were read before any system was chosen, or one that names another system than the
// first, stops the run with input error 99, which quotes it and names the block or the
// first Units line.
void Choose_Unit_System(int32_t system, const FixedText<256>& line) {
  const InputText& t = g_InputText;
  if (t.i_Units_Line > 0 && O().IUNITS == system) return;
  std::string advice;
  if (t.i_Units_Line > 0) {
    advice = "It names another unit system than the line \"" +
             std::string(kUnitsLines[O().IUNITS == g_Run.i_Units_SI ? 1 : 0]) + "\" at line " +
             std::to_string(t.i_Units_Line) +
             ". An input is read in one unit system from its first value on: keep the one Units line of the "
             "system that its values are given in.";
  } else if (t.i_First_Unit_Block_Line > 0) {
    advice = "It comes after the " + std::string(t.s_First_Unit_Block) + " block at line " +
             std::to_string(t.i_First_Unit_Block_Line) +
             ", whose values were read before the input chose a unit system. An input is read in one unit system "
             "from its first value on: give the Units line in the first OPTIONS block, above every block that "
             "reads a value with a unit.";
  } else {
    O().IUNITS = system;
    g_InputText.i_Units_Line = input().line_number();
    return;
  }
  const QuotedLine quoted = Last_Keyword_Line(line);
  const std::string notes = Wrap_Words(advice);
  Stop_On_Error(Input_Error_Stop(99), {&report(), &messages()},
                [&](TextFile& file) { Write_Unrecognized_Line_Block(file, quoted, notes); });
}

// Reads the value line of a numeric control and notes the line of the input data file
// that gave it: the value is checked at END OPTIONS, in the units that the block chooses.
template <class T>
void Read_Control(T& value, long& line) {
  DataRead() >> value;
  line = input().line_number();
}

// In the order in which a line is compared with them.
constexpr OptionLine kOptionLines[] = {
    {kUnitsLines[0], nullptr, {}, 1},
    {kUnitsLines[1], nullptr, {}, 2},
    {"UseLRFD YES", [](FixedText<11>&) { O().b_UseLRFD = true; }},
    {"UseLRFD NO", [](FixedText<11>&) { O().b_UseLRFD = false; }},
    {"ComputeEIOnly YES", [](FixedText<11>&) { O().i_Analysis_Type = g_Run.i_Analysis_EI_Only; }},
    {"ComputeEIOnly NO", [](FixedText<11>&) { O().i_Analysis_Type = g_Run.i_Analysis_Full; }},
    {"Loading STATIC", [](FixedText<11>&) { O().b_Loading_Cyclic = false; }},
    {"Loading CYCLIC",
     [](FixedText<11>&) {
       O().b_Loading_Cyclic = true;
       DataRead() >> O().rd_Number_of_Cycles;
     },
     "the number of cycles"},
    {"UsePYModifiers YES",
     [](FixedText<11>&) {
       O().b_UsePYModifiers = true;
       O().i_Num_PYMod_Rows = 1;
     }},
    {"UsePYModifiers NO",
     [](FixedText<11>&) {
       O().b_UsePYModifiers = false;
       O().i_Num_PYMod_Rows = 0;
     }},
    {"UseTipShear YES", [](FixedText<11>&) { O().b_UseTipShear = true; }},
    {"UseTipShear NO", [](FixedText<11>&) { O().b_UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [](FixedText<11>&) {
       O().b_UseDistributedLoading_One = true;
       O().b_UseDistributedLoading_All = false;
     }},
    {"UseDistributedLoading ALL",
     [](FixedText<11>&) {
       O().b_UseDistributedLoading_One = false;
       O().b_UseDistributedLoading_All = true;
     }},
    {"UseDistributedLoading NO",
     [](FixedText<11>&) {
       O().b_UseDistributedLoading_One = false;
       O().b_UseDistributedLoading_All = false;
     }},
    {"UseSoilMovement ONE",
     [](FixedText<11>&) {
       O().b_UseSoilMovement_One = true;
       O().b_UseSoilMovement_All = false;
     }},
    {"UseSoilMovement ALL",
     [](FixedText<11>&) {
       O().b_UseSoilMovement_One = false;
       O().b_UseSoilMovement_All = true;
     }},
    {"UseSoilMovement NO",
     [](FixedText<11>&) {
       O().b_UseSoilMovement_One = false;
       O().b_UseSoilMovement_All = false;
     }},
    {"ComputeKmatrix YES", [](FixedText<11>&) { O().b_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [](FixedText<11>&) { O().b_ComputeKmatrix = false; }},
    {"ComputePushover YES", [](FixedText<11>&) { O().b_ComputePushover = true; }},
    {"ComputePushover NO", [](FixedText<11>&) { O().b_ComputePushover = false; }},
    {"ComputePileBuckling YES", [](FixedText<11>&) { O().b_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [](FixedText<11>&) { O().b_ComputePileBuckling = false; }},
    {"NumberPileIncrements",
     [](FixedText<11>&) { Read_Control(O().i_NumberPileIncrements, g_InputText.i_Increments_Line); },
     "the number of pile increments"},
    {"IterationsLimit", [](FixedText<11>&) { Read_Control(O().i_IterationsLimit, g_InputText.i_Iterations_Limit_Line); },
     "the iterations limit"},
    {"MaxDeflectionLimit",
     [](FixedText<11>&) { Read_Control(O().rd_MaxDeflectionLimit, g_InputText.i_Deflection_Limit_Line); },
     "the maximum deflection"},
    {"ConvergenceTolerance",
     [](FixedText<11>&) { Read_Control(O().rd_ConvergenceTolerance, g_InputText.i_Tolerance_Line); },
     "the convergence tolerance"},
    {"PrintPYCurves YES",
     [](FixedText<11>&) {
       O().ib_PrintPYCurves = 1;
       O().b_PrintPYCurves = true;
     }},
    {"PrintPYCurves NO",
     [](FixedText<11>&) {
       O().ib_PrintPYCurves = 0;
       O().b_PrintPYCurves = false;
     }},
    {"PrintSummaryOnly YES",
     [](FixedText<11>&) {
       O().b_PrintSummaryOnly = true;
       O().b_PrintFullReport = false;
     }},
    {"PrintSummaryOnly NO",
     [](FixedText<11>&) {
       O().b_PrintSummaryOnly = false;
       O().b_PrintFullReport = true;
       DataRead() >> O().i_Printing_Increment;
       g_InputText.b_Printing_Increment_Given = true;
     },
     "the printing increment"},
    {"PrintNarrowReport YES", [](FixedText<11>&) { O().b_PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [](FixedText<11>&) { O().b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [](FixedText<11>&) { O().b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [](FixedText<11>&) { O().b_ComputeShearCapacity = false; }},
    {kComputeInteractionYes,
     [](FixedText<11>& code) {
       O().b_ComputeInteraction = true;
       Read_Interaction_Code(code);
     },
     "the interaction code"},
    {"ComputeInteraction NO", [](FixedText<11>&) { O().b_ComputeInteraction = false; }},
};

constexpr std::string_view kEndOptions = "END OPTIONS";

}  // namespace

bool Is_Option_Line(const FixedText<256>& line) {
  if (Is_Keyword(line, kEndOptions)) return true;
  for (const OptionLine& option : kOptionLines)
    if (Is_Keyword(line, option.line)) return true;
  return false;
}

namespace {

// The option line (or END OPTIONS) that the line would be but for its letter case, blanks
// or tabs; empty when there is none.
std::string_view Option_Line_Meant(const FixedText<256>& line) {
  const std::string letters = Letters_Of(line.view());
  if (letters == Letters_Of(kEndOptions)) return kEndOptions;
  for (const OptionLine& option : kOptionLines)
    if (letters == Letters_Of(option.line)) return option.line;
  return {};
}

// An ASCII letter or digit.
bool Is_Alphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The letters and digits of a text in upper case, and nothing else.
std::string Alphanumerics_Of(std::string_view text) {
  std::string letters;
  for (const char c : text)
    if (Is_Alphanumeric(c)) letters += c;
  return Letters_Of(letters);
}

// The first word of a line in upper case (Letters_Of): from its first character that is
// not a blank or a tab up to the next blank or tab. Its marks (punctuation, a NUL byte, a
// no-break space in any encoding) are part of it: "Load.ing CYCLIC" is a near miss of
// "Loading CYCLIC", and "Loading:" or "Loading=CYCLIC" the keyword with more after it.
std::string First_Word_Of(std::string_view line) {
  std::size_t begin = 0;
  while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
  std::size_t end = begin;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  return Letters_Of(line.substr(begin, end - begin));
}

// The keyword of an option line, its first word ("Loading" of "Loading CYCLIC").
std::string_view Keyword_Of(std::string_view option_line) { return option_line.substr(0, option_line.find(' ')); }

// The most edits by which the letters of a line may differ from END OPTIONS and be near it.
constexpr std::size_t kEditsNearEnd = 2;

// The option lines that a line is near, in the table's order: every line of each keyword
// that the line's first word is near.
std::vector<const OptionLine*> Option_Lines_Near(const FixedText<256>& line) {
  std::vector<const OptionLine*> near;
  const std::string word = First_Word_Of(line.view());
  if (word.empty()) return near;
  for (const OptionLine& option : kOptionLines)
    if (Is_Near_Keyword(word, Keyword_Of(option.line))) near.push_back(&option);
  return near;
}

// The line under a line that would be the meant one but for its letter case or blanks.
std::string Write_Exactly_Advice(std::string_view meant) {
  return std::string(meant == kEndOptions ? "Write it exactly as the line \"" : "Write it exactly as the option line \"") +
         std::string(meant) + "\", from column 1.";
}

// The lines under a line near option lines: each of them as it must be written.
std::string Near_Option_Lines_Advice(const std::vector<const OptionLine*>& near) {
  std::string advice = Wrap_Words(near.size() == 1 ? "It is not an option line. It is near the option line below: write "
                                                     "it exactly as it stands there, from column 1:"
                                                   : "It is not an option line. It is near the option lines below: "
                                                     "write the one that is meant exactly as it stands there, from "
                                                     "column 1:");
  for (const OptionLine* option : near) {
    advice += "\n  \"" + std::string(option->line) + "\"";
    if (!option->value.empty()) advice += ", with its value on the line after it";
  }
  return advice;
}

// The lines under a line of the block loop that the block met before its END OPTIONS.
std::string No_End_Options_Advice(const FixedText<256>& line) {
  return Wrap_Words(std::string("The OPTIONS block has no \"END OPTIONS\" line before this line, which ") +
                    (Is_Keyword(line, "END") ? "ends the input data." : "begins another block.") +
                    " Write END OPTIONS above it, from column 1.");
}

// What input error 99 says under a line of the block that is no option line but is near
// one, or that shows that the block has no end: the line as it must be written (one that
// would be an option line or END OPTIONS but for its letter case, blanks or tabs, or that
// lies within two edits of END OPTIONS), every option line of the keyword or keywords
// near its first word (with punctuation or a no-break space after the keyword, it is the
// keyword), or that the block has no END OPTIONS line before a line of the block loop.
// Empty for any other line.
std::string Refusal_Advice(const FixedText<256>& line) {
  if (const std::string_view meant = Option_Line_Meant(line); !meant.empty()) return Write_Exactly_Advice(meant);
  if (Is_Block_Loop_Line(line)) return No_End_Options_Advice(line);
  const std::string letters = Alphanumerics_Of(line.view());
  if (!letters.empty() && Edit_Distance(letters, Letters_Of(kEndOptions)) <= kEditsNearEnd)
    return Write_Exactly_Advice(kEndOptions);
  if (const auto near = Option_Lines_Near(line); !near.empty()) return Near_Option_Lines_Advice(near);
  return {};
}

// The option lines that this call's OPTIONS blocks have read, each with its line number.
std::vector<std::pair<std::string_view, long>>& Option_Lines_Read() {
  static std::vector<std::pair<std::string_view, long>> lines;
  return lines;
}

// The notes of the lines that this call's OPTIONS blocks have passed over, for the host.
std::vector<std::string>& Lines_Passed_Over() {
  static std::vector<std::string> lines;
  return lines;
}

// A line that is no option line. One that is near an option line, or that shows the
// block to have no end, stops the run with input error 99, which says what the line must
// be: passed over, it would leave its option as it was without a word (a static analysis
// for "Loadng CYCLIC"), or read the blocks below it as option lines. Any other line that
// holds anything is passed over as the block passes over every line it does not know,
// with a warning that names it.
void Refuse_Unknown_Line(const FixedText<256>& line) {
  if (const std::string advice = Refusal_Advice(line); !advice.empty()) {
    const QuotedLine quoted = Last_Keyword_Line(line);
    Stop_On_Error(Input_Error_Stop(99), {&report(), &messages()},
                  [&](TextFile& file) { Write_Unrecognized_Line_Block(file, quoted, advice); });
    return;
  }
  if (line.view().find_first_not_of(" \t") == std::string_view::npos) return;
  const std::string note = "Line " + std::to_string(input().line_number()) + ": " + std::string(line.trimmed());
  Record_Warning_With_Note(-kWarningUnknownOptionLine, note);
  if (!Names_From_Host()) return;
  // The list names the control characters of the line, as an error block names them.
  std::string listed = note;
  if (const std::string marks = Control_Character_Note(line.view()); !marks.empty())
    for (const char c : "\n" + marks) {
      listed += c;
      if (c == '\n') listed += "  ";
    }
  Lines_Passed_Over().push_back(listed);
}

// Sets the fields of an option line and reads its value line, if it has one. A value
// line that is an option line, END OPTIONS, a line of the block loop or a line near one
// of them (one that the block would refuse for it: Refusal_Advice) shows the value line
// to be missing: input error 91 then names the option line above it that reads the
// value, rather than the line that could not be read as one.
void Apply_Option_Line(const OptionLine& option, FixedText<11>& code) {
  const long option_line = input().line_number();
  try {
    option.apply(code);
  } catch (const InputReadError& error) {
    const FixedText<256> read(error.line);
    const bool option_met = Is_Option_Line(read);
    if (error.kind != InputReadError::Kind::BadValue || (!option_met && Refusal_Advice(read).empty())) throw;
    const std::string value(option.value);
    const std::string met = option_met && !Is_Keyword(read, kEndOptions) ? "the option line \"" : "the line \"";
    const std::string note = Control_Character_Note(error.line);
    // The read passes over blank lines: the value line may be one of them, left empty.
    const long first_blank = option_line + 1;
    const long last_blank = error.line_number - 1;
    const std::string blank =
        last_blank < first_blank ? std::string()
        : last_blank == first_blank
            ? "line " + std::to_string(first_blank) + " is blank, and line " + std::to_string(error.line_number) +
                  " after it is "
            : "lines " + std::to_string(first_blank) + " to " + std::to_string(last_blank) + " are blank, and line " +
                  std::to_string(error.line_number) + " after them is ";
    // The error names the blank lines itself.
    Begin_Block_Reads();
    Input_Error_Quoting(91,
                        Wrap_Words("The option line \"" + std::string(option.line) + "\" at line " +
                                   std::to_string(option_line) + " of the input data file reads " + value +
                                   " from the line after it, but " +
                                   (blank.empty() ? "line " + std::to_string(error.line_number) + " is " : blank) +
                                   met + std::string(read.trimmed()) + "\": the value line is " +
                                   (blank.empty() ? "missing." : "empty or missing.")) +
                            "\nThe line as read, line " + std::to_string(error.line_number) + " of the input data file:",
                        note.empty() ? error.line : error.line + "\n" + note,
                        "Give " + value + " on the line after " + std::string(option.line) + ".");
  }
}

// Where the value that a check looks at came from, for its error block: the line that
// gave it, or no line of any OPTIONS block.
std::string Value_Source(std::string_view keyword, long line) {
  if (line > 0) return "The value was read from line " + std::to_string(line) + " of the input data file.";
  return "No OPTIONS block of the input data file holds the option line " + std::string(keyword) +
         ", which gives the value on the line after it.";
}

// A numeric control: its option line, the line of the input data file that gave its
// value last in this call (0: none), and its check.
struct NumericControl {
  std::string_view keyword;
  long InputText::*line;
  void (*check)(std::string_view source);
};

// In the order of their option lines.
constexpr NumericControl kNumericControls[] = {
    {"NumberPileIncrements", &InputText::i_Increments_Line, Check_Pile_Increments},
    {"IterationsLimit", &InputText::i_Iterations_Limit_Line,
     [](std::string_view source) { Check_Iterations_Limit(81, source); }},
    {"MaxDeflectionLimit", &InputText::i_Deflection_Limit_Line, Check_Deflection_Limit},
    {"ConvergenceTolerance", &InputText::i_Tolerance_Line, Check_Convergence_Tolerance},
};

// The checks of the numeric controls at the END OPTIONS of a block whose lines follow
// line `first` of the input data file: every value that this block gave, wherever its
// line stands beside the Units line. The values that no block has given yet are checked
// at END, when every OPTIONS block of the input has been read (an input may hold more
// than one).
void Check_Option_Values(long first) {
  for (const NumericControl& control : kNumericControls) {
    const long line = g_InputText.*control.line;
    if (line <= first) continue;
    control.check(Value_Source(control.keyword, line));
    if (Failed()) return;
  }
}

}  // namespace

void Check_Option_Values_At_End() {
  // A full analysis takes every value as it stands: one that no input gave (0) stops here
  // rather than leave the analysis without increments, iterations or a deflection limit.
  // A value that an earlier call gave stands, and is checked in the units of this input;
  // so is a tolerance that this input gave, whose block may have ended before the Units
  // line of a later one. A tolerance of 0 that no input gave is none: the analysis takes
  // its default tolerance. A run of the bending properties alone uses none of the values.
  const bool full = fn_Full_Analysis();
  for (const NumericControl& control : kNumericControls) {
    const long line = g_InputText.*control.line;
    const bool tolerance = control.line == &InputText::i_Tolerance_Line;
    const bool taken = full && (!tolerance || g_Options.rd_ConvergenceTolerance != 0);
    if (line > 0 ? !tolerance : !taken) continue;
    control.check(Value_Source(control.keyword, line));
    if (Failed()) return;
  }
}

void Read_Option_Lines(FixedText<256>& line, FixedText<11>& code) {
  Write(messages()).a("Reading analysis options");
  const long first = input().line_number();  // the line OPTIONS
  for (;;) {
    line = Read_Keyword_Line();
    if (Is_Keyword(line, kEndOptions)) {
      Check_Option_Values(first);
      return;
    }
    const OptionLine* option = nullptr;
    for (const OptionLine& o : kOptionLines)
      if (Is_Keyword(line, o.line)) {
        option = &o;
        break;
      }
    if (option != nullptr) {
      Option_Lines_Read().push_back({option->line, input().line_number()});
      if (option->unit_system != 0)
        Choose_Unit_System(option->unit_system, line);
      else
        Apply_Option_Line(*option, code);
    } else
      Refuse_Unknown_Line(line);
    if (Failed()) return;
  }
}

void Note_Block_Begun(std::string_view keyword) {
  InputText& t = g_InputText;
  if (t.i_First_Unit_Block_Line > 0) return;
  for (const std::string_view without : kBlocksWithoutUnits)
    if (keyword == without) return;
  t.s_First_Unit_Block = keyword;
  t.i_First_Unit_Block_Line = input().line_number();
}

void Read_Options_Block() { Read_Option_Lines(O().s_OptionLine, O().s_Interaction_Code_Text); }

void Begin_Lines_Passed_Over() {
  Lines_Passed_Over().clear();
  Option_Lines_Read().clear();
}

long Last_Option_Line(std::initializer_list<std::string_view> options) {
  const std::vector<std::pair<std::string_view, long>>& lines = Option_Lines_Read();
  for (auto read = lines.rbegin(); read != lines.rend(); ++read)
    for (const std::string_view option : options)
      if (read->first == option) return read->second;
  return 0;
}

void Tell_Host_Lines_Passed_Over() {
  std::vector<std::string>& lines = Lines_Passed_Over();
  if (lines.empty()) return;
  TextFile list;
  if (list.Open(kLinesPassedOverList, '.'))
    for (const std::string& line : lines) Write(list).a(line);
  lines.clear();
}

}  // namespace tarno
