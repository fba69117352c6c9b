#include "input/read_input_file.h"

#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/run_files.h"
#include "input/input_file.h"
#include "input/read_options_block.h"
#include "input/read_sections_block.h"
#include "input/read_soil_layers_block.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// Stops the run at a block whose reader this build does not have, so that no block of
// the input is skipped silently.
void Block_Not_Available() {
  Input_Error(92,
              "The " + Input_Block() + " block cannot be read by this version of Tarno.\n" +
                  "No analysis was performed.",
              "Use an input file without this block.");
}

struct Block {
  std::string_view keyword;
  void (*reader)();
};

// In the order in which the keyword line is compared with them.
constexpr Block kBlocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options_Block},
    {"SECTIONS", Read_Sections_Block},
    {"AXIAL THRUST LOADS", Block_Not_Available},
    {"SOIL LAYERS", Read_Soil_Layers_Block},
    {"TIP SHEAR", Block_Not_Available},
    {"PILE BATTER AND SLOPE", Block_Not_Available},
    {"GROUPEFF", Block_Not_Available},
    {"LRFD LOADS", Block_Not_Available},
    {"LRFD FACTORS AND CASES", Block_Not_Available},
    {"LOADING", Block_Not_Available},
    {"SOIL MOVEMENTS", Block_Not_Available},
    {"GROUP EFFECT FACTORS", Block_Not_Available},
    {"DEPTHS OF PRINTED P-Y CURVES", Block_Not_Available},
    {"FOUNDATION STIFFNESS", Block_Not_Available},
    {"PILE PUSHOVER ANALYSIS DATA", Block_Not_Available},
    {"PILE BUCKLING ANALYSIS DATA", Block_Not_Available},
};

}  // namespace

void Write_Unrecognized_Line_Block(TextFile& file, std::string_view line) {
  Write(file)
      .nl(2)
      .a("***** Input Error No. 99 *****")
      .nl(2)
      .a("The following line is unrecognized or is out-of-order")
      .nl(2)
      .a(line)
      .nl(2);
}

void Read_Title() {
  Write(messages()).a("Reading title data");
  for (int k = 1; k <= 5; ++k) g_InputText.s_Title(k) = Read_Keyword_Line();
}

void Read_Input_File() {
  Write(messages()).a("Input of data begun");
  for (;;) {
    Set_Input_Block("input");
    try {
      g_InputText.s_InputLine = Read_Keyword_Line();
      const Block* block = nullptr;
      for (const Block& b : kBlocks)
        if (Is_Keyword(g_InputText.s_InputLine, b.keyword)) {
          block = &b;
          break;
        }
      if (block != nullptr) {
        Set_Input_Block(block->keyword);
        block->reader();
        if (Failed()) return;
        continue;
      }
    } catch (const InputReadError& error) {
      Stop_On_Read_Error(error);
      return;
    }
    if (Is_Keyword(g_InputText.s_InputLine, "END")) {
      Check_Sections_At_End();
      return;
    }
    Write_Unrecognized_Line_Block(report(), g_InputText.s_InputLine.view());
    Write_Unrecognized_Line_Block(messages(), g_InputText.s_InputLine.view());
    Stop_On_Error("INP00099", 199);
    return;
  }
}

}  // namespace tarno
