// The SECTIONS and SOIL LAYERS blocks of the earlier generations: the current readers
// with the grammar of these formats.
#include "input/read_section_materials.h"
#include "input/read_sections_block.h"
#include "input/read_soil_layers_block.h"
#include "input_legacy/earlier_input.h"

namespace tarno {
namespace {

// Both generations share the criterion limit of 16 and the error text that names the allowed
// range. Only the top-layer depth check differs: it is on for the middle generation and off for
// the oldest. earlier_rock_lines selects the older WeakRock and MassRock lines.
constexpr SoilLayersGrammar Earlier_Soil_Layers(bool check_top_layer) {
  return {.last_criterion = 16,
          .allowed_criteria =
              "The allowed range is 1 to 16 in this earlier input format, which has no index 17\n"
              "(HyLiqSnd); index 18 (Frz Soil) has no p-y model.",
          .check_top_layer = check_top_layer,
          .earlier_rock_lines = true};
}

}  // namespace

void Read_Sections_Block_Gen2() {
  Read_Sections({.shear_capacity_lines = false,
                 .derive_curve_column = true,
                 .errors = LineErrorStyle::ReportOnly95,
                 .read_concrete = Read_Concrete_Properties_Gen2});
}

// Differs from the middle generation's reader only in derive_curve_column being false, so the
// third column of an input bending curve is not derived.
void Read_Sections_Block_Gen1() {
  Read_Sections({.shear_capacity_lines = false,
                 .derive_curve_column = false,
                 .errors = LineErrorStyle::ReportOnly95,
                 .read_concrete = Read_Concrete_Properties_Gen1});
}

void Read_Concrete_Properties_Gen2() { Read_Concrete_Lines(LineErrorStyle::ReportOnly95); }

void Read_Concrete_Properties_Gen1() { Read_Concrete_Lines(LineErrorStyle::ReportOnly95); }

void Read_Soil_Layers_Block_Gen2() { Read_Soil_Layers(Earlier_Soil_Layers(true)); }

void Read_Soil_Layers_Block_Gen1() { Read_Soil_Layers(Earlier_Soil_Layers(false)); }

}  // namespace tarno
