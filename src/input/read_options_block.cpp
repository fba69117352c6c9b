#include "input/read_options_block.h"

#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/read_input_file.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

AnalysisOptions& O() { return g_Options; }

void Check_Deflection_Limit() {
  if (O().rd_MaxDeflectionLimit > 0) return;
  Stop_With_Lines({&report(), &messages()},
                  {"", "**** Input Data Error No. 75 ****", "",
                   "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                   "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                   ""},
                  75);
}

}  // namespace

void Check_Pile_Increments() {
  if (O().i_NumberPileIncrements < 40) {
    Stop_With_Lines({&messages(), &report()},
                    {"**** Input Data Error No. 55 ****", "",
                     "Problem:  The number of pile increments is less than 40.", "",
                     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                     "increments."},
                    55);
  } else if (O().i_NumberPileIncrements > 500) {
    Stop_With_Lines({&messages(), &report()},
                    {"**** Input Data Error No. 56 ****", "",
                     "Problem:  The number of pile increments is more than 500.", "",
                     "Solution: Limit the number of pile increments to 500 or less."},
                    56);
  }
}

void Check_Iterations_Limit(int error_number) {
  const int32_t m = O().i_IterationsLimit;
  if (m >= 30 && m <= 1000) return;
  const std::string problem = "Problem: Input value for iterations limit = " + std::to_string(m) +
                              (m < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
  const std::string headline = "***** Input Data Error No. " + std::to_string(error_number) + " *****";
  Stop_With_Lines({&report(), &messages()},
                  {headline, "", problem, "Solution:  Correct input value to be between 30 and 1000 iterations.", "",
                   ""},
                  error_number);
}

void Check_Convergence_Tolerance() {
  const double t = O().rd_ConvergenceTolerance;
  const auto stop = [](int n, std::string_view first, std::string_view second) {
    const std::string headline = "**** Input Data Error No. " + std::to_string(n) + " ****";
    Stop_With_Lines({&messages(), &report()}, {"", headline, "", first, second, ""}, n);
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

// The code is the first value of the next line that holds anything; an unknown code is
// input error 99 quoting that line.
void Read_Interaction_Code(FixedText<11>& code) {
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
  // A data line, in which a tab stands for a blank.
  const QuotedLine quoted{code_line.view(), input().line_number(), false};
  Write_On_Messages_And_Report([&quoted](TextFile& file) {
    Write(file).a("INPUT ERROR - Unrecognized command for interaction code option");
    Write_Unrecognized_Line_Block(file, quoted);
  });
  Stop_On_Error("INP00099", 199);
}

// Sets the fields of one option line and reads its value line, if it has one.
void Apply_Option_Line(const FixedText<256>& line, FixedText<11>& code) {
  const auto is = [&line](std::string_view keyword) { return Is_Keyword(line, keyword); };
  if (is("Units USCS")) {
    O().IUNITS = 1;
  } else if (is("Units SI")) {
    O().IUNITS = 2;
  } else if (is("UseLRFD YES")) {
    O().b_UseLRFD = true;
  } else if (is("UseLRFD NO")) {
    O().b_UseLRFD = false;
  } else if (is("ComputeEIOnly YES")) {
    O().i_Analysis_Type = 2;
  } else if (is("ComputeEIOnly NO")) {
    O().i_Analysis_Type = 3;
  } else if (is("Loading STATIC")) {
    O().b_Loading_Cyclic = false;
  } else if (is("Loading CYCLIC")) {
    O().b_Loading_Cyclic = true;
    DataRead() >> O().rd_Number_of_Cycles;
  } else if (is("UsePYModifiers YES")) {
    O().b_UsePYModifiers = true;
    O().i_Num_PYMod_Rows = 1;
  } else if (is("UsePYModifiers NO")) {
    O().b_UsePYModifiers = false;
    O().i_Num_PYMod_Rows = 0;
  } else if (is("UseTipShear YES")) {
    O().b_UseTipShear = true;
  } else if (is("UseTipShear NO")) {
    O().b_UseTipShear = false;
  } else if (is("UseDistributedLoading ONE")) {
    O().b_UseDistributedLoading_One = true;
    O().b_UseDistributedLoading_All = false;
  } else if (is("UseDistributedLoading ALL")) {
    O().b_UseDistributedLoading_One = false;
    O().b_UseDistributedLoading_All = true;
  } else if (is("UseDistributedLoading NO")) {
    O().b_UseDistributedLoading_One = false;
    O().b_UseDistributedLoading_All = false;
  } else if (is("UseSoilMovement ONE")) {
    O().b_UseSoilMovement_One = true;
    O().b_UseSoilMovement_All = false;
  } else if (is("UseSoilMovement ALL")) {
    O().b_UseSoilMovement_One = false;
    O().b_UseSoilMovement_All = true;
  } else if (is("UseSoilMovement NO")) {
    O().b_UseSoilMovement_One = false;
    O().b_UseSoilMovement_All = false;
  } else if (is("ComputeKmatrix YES")) {
    O().b_ComputeKmatrix = true;
  } else if (is("ComputeKmatrix NO")) {
    O().b_ComputeKmatrix = false;
  } else if (is("ComputePushover YES")) {
    O().b_ComputePushover = true;
  } else if (is("ComputePushover NO")) {
    O().b_ComputePushover = false;
  } else if (is("ComputePileBuckling YES")) {
    O().b_ComputePileBuckling = true;
  } else if (is("ComputePileBuckling NO")) {
    O().b_ComputePileBuckling = false;
  } else if (is("NumberPileIncrements")) {
    DataRead() >> O().i_NumberPileIncrements;
    Check_Pile_Increments();
  } else if (is("IterationsLimit")) {
    DataRead() >> O().i_IterationsLimit;
    Check_Iterations_Limit(81);
  } else if (is("MaxDeflectionLimit")) {
    DataRead() >> O().rd_MaxDeflectionLimit;
    Check_Deflection_Limit();
  } else if (is("ConvergenceTolerance")) {
    DataRead() >> O().rd_ConvergenceTolerance;
    Check_Convergence_Tolerance();
  } else if (is("PrintPYCurves YES")) {
    O().ib_PrintPYCurves = 1;
    O().b_PrintPYCurves = true;
  } else if (is("PrintPYCurves NO")) {
    O().ib_PrintPYCurves = 0;
    O().b_PrintPYCurves = false;
  } else if (is("PrintSummaryOnly YES")) {
    O().b_PrintSummaryOnly = true;
    O().b_PrintFullReport = false;
  } else if (is("PrintSummaryOnly NO")) {
    O().b_PrintSummaryOnly = false;
    O().b_PrintFullReport = true;
    DataRead() >> O().i_Printing_Increment;
    g_InputText.b_Printing_Increment_Given = true;
  } else if (is("PrintNarrowReport YES")) {
    O().b_PrintNarrowReport = true;
  } else if (is("PrintNarrowReport NO")) {
    O().b_PrintNarrowReport = false;
  } else if (is("ComputeShearCapacity YES")) {
    O().b_ComputeShearCapacity = true;
  } else if (is("ComputeShearCapacity NO")) {
    O().b_ComputeShearCapacity = false;
  } else if (is("ComputeInteraction YES")) {
    O().b_ComputeInteraction = true;
    Read_Interaction_Code(code);
  } else if (is("ComputeInteraction NO")) {
    O().b_ComputeInteraction = false;
  }
  // Any other line is not an option line and is passed over: the options keep their values.
}

}  // namespace

void Read_Option_Lines(FixedText<256>& line, FixedText<11>& code) {
  Write(messages()).a("Reading analysis options");
  for (;;) {
    line = Read_Keyword_Line();
    if (Is_Keyword(line, "END OPTIONS")) return;
    Apply_Option_Line(line, code);
    if (Failed()) return;
  }
}

void Read_Options_Block() { Read_Option_Lines(O().s_OptionLine, O().s_Interaction_Code_Text); }

}  // namespace tarno
