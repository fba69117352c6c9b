#include "input/read_input_file.h"

#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/run_files.h"
#include "input/check_input_at_end.h"
#include "input/input_file.h"
#include "input/read_control_blocks.h"
#include "input/read_load_blocks.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_options_block.h"
#include "input/read_sections_block.h"
#include "input/read_soil_layers_block.h"
#include "input/read_soil_side_blocks.h"
#include "model/input_text.h"
#include "model/run_state.h"

namespace tarno {
namespace {

struct Block {
  std::string_view keyword;
  void (*reader)();
};

// In the order in which the keyword line is compared with them.
constexpr Block kBlocks[] = {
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
      if (Failed()) return;
      Check_Required_Choices();
      if (Failed()) return;
      Build_Distinct_Axial_Thrusts();
      return;
    }
    Write_Unrecognized_Line_Block(report(), g_InputText.s_InputLine.view());
    Write_Unrecognized_Line_Block(messages(), g_InputText.s_InputLine.view());
    Stop_On_Error("INP00099", 199);
    return;
  }
}

}  // namespace tarno
