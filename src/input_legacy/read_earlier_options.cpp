// The OPTIONS block of the earlier generations: a fixed sequence of lines, no end line.
//
//  1 Units USCS | Units SI | Units GENERAL       10 word, limiting deflection
//  2 UseLRFD YES|NO                              11 word, convergence tolerance
//  3 ComputeKmatrix YES|NO                       12 word, number of pile increments
//  4 UseTipShear YES|NO                          13 PrintSummaryOnly YES|NO
//  5 UseSoilMovement YES|NO                      14 word, printing increment
//  6 UsePYModifiers YES|NO                       15 PrintPYCurves YES|NO
//  7 ComputeEIOnly YES|NO                        16 ComputeInteraction YES|NO, after YES
//  8 loading line in fixed columns: 1-8 any         a line of a word and the code
//    text, 9-14 CYCLIC|STATIC, 15-20 cycles      17 ComputePushover YES (else off)
//  9 word, iterations limit                      18 ComputePileBuckling YES (else off)
//
// The oldest generation reads lines 1 to 16. Keyword lines match as block keywords do; a
// "word" line is read in free format, a word (ignored) and then the value.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "input/input_file.h"
#include "input/read_input_file.h"
#include "input/read_options_block.h"
#include "input_legacy/earlier_input.h"
#include "model/analysis_options.h"
#include "model/fixed_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// Each generation's own buffers.
struct OptionBuffers {
  FixedText<256> line;
  FixedText<8> loading_head;
  FixedText<6> loading_type;
  FixedText<16> word;
  FixedText<11> code_word;
  FixedText<11> code;
};

constinit OptionBuffers g_gen2;
constinit OptionBuffers g_gen1;

AnalysisOptions& O() { return g_Options; }

// An option line that matches none of its accepted texts: the message on the report,
// then input error 95.
void Stop_Unrecognized_Option(std::string_view what) {
  Stop_On_Error(Input_Error_Stop(95), {&report()}, [what](TextFile& file) {
    Write(file).a("INPUT ERROR - Unrecognized command for " + std::string(what));
  });
}

// Reads "<name> YES" or "<name> NO" into flag; false (with input error 95) for any other
// line.
bool Read_Yes_No_Line(OptionBuffers& b, std::string_view name, std::string_view what, bool& flag) {
  b.line = Read_Keyword_Line();
  const std::string n(name);
  if (Is_Keyword(b.line, n + " YES")) {
    flag = true;
  } else if (Is_Keyword(b.line, n + " NO")) {
    flag = false;
  } else {
    Stop_Unrecognized_Option(what);
    return false;
  }
  return true;
}

bool Read_Units_Line(OptionBuffers& b) {
  b.line = Read_Keyword_Line();
  if (Is_Keyword(b.line, "Units USCS")) {
    O().IUNITS = 1;
  } else if (Is_Keyword(b.line, "Units SI")) {
    O().IUNITS = 2;
  } else if (Is_Keyword(b.line, "Units GENERAL")) {
    O().IUNITS = 3;
  } else {
    Stop_On_Error(Input_Error_Stop(76), {&report(), &messages()}, [&](TextFile& file) {
      Write_Quoted_Line_Block(file, "***** Input Error No. 76 *****",
                              "The value for engineering units is unrecognized.", b.line.view());
    });
    return false;
  }
  return true;
}

// Columns 9 to 14 hold the loading type, columns 15 to 20 the number of cycles (read once
// the type is known, for static loading as well).
bool Read_Loading_Line(OptionBuffers& b) {
  b.line = Read_Keyword_Line();
  b.loading_head = b.line.view().substr(0, 8);
  b.loading_type = b.line.view().substr(8, 6);
  const bool cyclic = b.loading_type.equals("CYCLIC");
  if (!cyclic && !b.loading_type.equals("STATIC")) {
    Stop_Unrecognized_Option("loading type option");
    return false;
  }
  O().b_Loading_Cyclic = cyclic;
  O().rd_Number_of_Cycles = Read_Fixed_Field_Real(b.line, 15, 6);
  return true;
}

template <class T>
void Read_Word_And_Value(OptionBuffers& b, T& value) {
  DataRead() >> b.word >> value;
}

bool Read_Interaction_Lines(OptionBuffers& b) {
  if (!Read_Yes_No_Line(b, "ComputeInteraction", "compute interaction option", O().b_ComputeInteraction)) return false;
  if (!O().b_ComputeInteraction) return true;
  DataRead() >> b.code_word >> b.code;
  const int32_t code = Interaction_Code_Of(b.code);
  if (code == 0) {
    Stop_Unrecognized_Option("interaction code option");
    return false;
  }
  O().i_Interaction_Code = code;
  return true;
}

void Read_Fixed_Options(OptionBuffers& b, int last_line) {
  Write(messages()).a("Reading analysis options");
  AnalysisOptions& o = O();
  if (!Read_Units_Line(b)) return;
  if (!Read_Yes_No_Line(b, "UseLRFD", "LRFD analysis option", o.b_UseLRFD)) return;
  if (!Read_Yes_No_Line(b, "ComputeKmatrix", "compute pile-head stiffness matrix option", o.b_ComputeKmatrix)) return;
  if (!Read_Yes_No_Line(b, "UseTipShear", "tip shear option", o.b_UseTipShear)) return;
  if (!Read_Yes_No_Line(b, "UseSoilMovement", "soil movement option", o.b_UseSoilMovement_One)) return;
  if (!Read_Yes_No_Line(b, "UsePYModifiers", "use of p-y modifiers option", o.b_UsePYModifiers)) return;
  o.i_Num_PYMod_Rows = o.b_UsePYModifiers ? 1 : 0;
  bool ei_only = false;
  if (!Read_Yes_No_Line(b, "ComputeEIOnly", "compute nonlinear EI only option", ei_only)) return;
  o.i_Analysis_Type = ei_only ? g_Run.i_Analysis_EI_Only : g_Run.i_Analysis_Full;
  if (!Read_Loading_Line(b)) return;
  Read_Word_And_Value(b, o.i_IterationsLimit);
  Check_Iterations_Limit(95);
  if (Failed()) return;
  Read_Word_And_Value(b, o.rd_MaxDeflectionLimit);
  Read_Word_And_Value(b, o.rd_ConvergenceTolerance);
  Check_Convergence_Tolerance();
  if (Failed()) return;
  Read_Word_And_Value(b, o.i_NumberPileIncrements);
  Check_Pile_Increments();
  if (Failed()) return;
  if (!Read_Yes_No_Line(b, "PrintSummaryOnly", "print summary only option", o.b_PrintSummaryOnly)) return;
  o.b_PrintFullReport = !o.b_PrintSummaryOnly;
  Read_Word_And_Value(b, o.i_Printing_Increment);
  if (!Read_Yes_No_Line(b, "PrintPYCurves", "p-y curve output depths option", o.b_PrintPYCurves)) return;
  o.ib_PrintPYCurves = o.b_PrintPYCurves ? 1 : 0;
  if (!Read_Interaction_Lines(b)) return;
  if (last_line == 16) return;
  b.line = Read_Keyword_Line();
  o.b_ComputePushover = Is_Keyword(b.line, "ComputePushover YES");
  b.line = Read_Keyword_Line();
  o.b_ComputePileBuckling = Is_Keyword(b.line, "ComputePileBuckling YES");
}

}  // namespace

void Read_Options_Block_Gen2() { Read_Fixed_Options(g_gen2, 18); }

void Read_Options_Block_Gen1() { Read_Fixed_Options(g_gen1, 16); }

}  // namespace tarno
