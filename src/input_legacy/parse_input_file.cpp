/*
 * Drives the current format's block loop through a keyword table whose entries point either at
 * shared block readers or at this file's wrappers, so each matched keyword line calls exactly one
 * reader. Parse_Input_File hands Read_Input_Blocks the table, this file's keyword buffer and
 * Finish_Input_At_End. Most wrappers forward straight to a current reader. The OPTIONS wrapper
 * passes this file's option-line and interaction-code buffers instead.
 */
#include "input_legacy/parse_input_file.h"

#include "input/read_control_blocks.h"
#include "input/read_input_file.h"
#include "input/read_load_blocks.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_options_block.h"
#include "input/read_section_materials.h"
#include "input/read_sections_block.h"
#include "input/read_soil_layers_block.h"
#include "input/read_soil_side_blocks.h"
#include "model/fixed_text.h"

namespace tarno {
namespace {

// This reader's own buffers: the keyword line, the option line and the interaction code.
constinit FixedText<256> g_keyword_line;
constinit FixedText<256> g_option_line;
constinit FixedText<11> g_interaction_code;

// The keywords of the current format, in the order in which a line is compared with them.
constexpr InputBlock kBlocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Parse_Options_Block},
    {"SECTIONS", Parse_Sections_Block},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Parse_Soil_Layers_Block},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Parse_Loading_Block},
    {"SOIL MOVEMENTS", Parse_Soil_Movements_Block},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Parse_Printed_PY_Depths_Block},
    {"FOUNDATION STIFFNESS", Parse_Foundation_Stiffness_Block},
    {"PILE PUSHOVER ANALYSIS DATA", Parse_Pile_Pushover_Data_Block},
    {"PILE BUCKLING ANALYSIS DATA", Parse_Pile_Buckling_Data_Block},
};

}  // namespace

// The END checks are the current format's own, Finish_Input_At_End, not the reduced set that the
// earlier generations' loops pass.
void Parse_Input_File() { Read_Input_Blocks(kBlocks, g_keyword_line, Finish_Input_At_End); }

void Parse_Options_Block() { Read_Option_Lines(g_option_line, g_interaction_code); }

void Parse_Sections_Block() {
  // Starts from the current grammar and changes only its concrete reader. Every other sections
  // rule therefore stays as Read_Input_File applies it.
  SectionsGrammar grammar = Current_Sections_Grammar();
  grammar.read_concrete = Parse_Concrete_Properties;
  Read_Sections(grammar);
}

// Errors in the concrete lines use the Quoted99 style, whereas the earlier generations' concrete
// readers use ReportOnly95.
void Parse_Concrete_Properties() { Read_Concrete_Lines(LineErrorStyle::Quoted99); }

void Parse_Soil_Layers_Block() { Read_Soil_Layers_Block(); }

void Parse_Loading_Block() { Read_Loading(); }

void Parse_Soil_Movements_Block() { Read_Soil_Movements(); }

void Parse_Printed_PY_Depths_Block() { Read_Printed_PY_Depths(); }

void Parse_Foundation_Stiffness_Block() { Read_Foundation_Stiffness(); }

void Parse_Pile_Pushover_Data_Block() { Read_Pushover_Data(); }

void Parse_Pile_Buckling_Data_Block() { Read_Buckling_Data(); }

}  // namespace tarno
