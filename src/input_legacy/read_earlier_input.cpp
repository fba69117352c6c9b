// The block loops of the earlier generations and the blocks they read by older rules.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "input/check_input_at_end.h"
#include "input/read_control_blocks.h"
#include "input/read_input_file.h"
#include "input/read_load_blocks.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_soil_side_blocks.h"
#include "input_legacy/earlier_input.h"
#include "model/analysis_options.h"
#include "model/fixed_text.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// Each loop's own keyword line.
constinit FixedText<256> g_gen2_line;
constinit FixedText<256> g_gen1_line;

// The readers that differ between the two generations.
struct GenerationReaders {
  void (*options)();
  void (*sections)();
  void (*soil_layers)();
  void (*printed_depths)();
};

// The keywords of the middle generation, in the order in which a line is compared with
// them (the order of the current format). The oldest generation knows the first fourteen.
constexpr std::array<InputBlock, 17> Earlier_Blocks(const GenerationReaders& r) {
  return {{
      {"TITLE", Read_Title},
      {"OPTIONS", r.options},
      {"SECTIONS", r.sections},
      {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
      {"SOIL LAYERS", r.soil_layers},
      {"TIP SHEAR", Read_Tip_Shear},
      {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
      {"GROUPEFF", Read_Group_Effect_Factors},
      {"LRFD LOADS", Read_LRFD_Loads},
      {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
      {"LOADING", Read_Loading_Block},
      {"SOIL MOVEMENTS", Read_Soil_Movements_Block},
      {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
      {"DEPTHS OF PRINTED P-Y CURVES", r.printed_depths},
      {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Gen2},
      {"PILE PUSHOVER ANALYSIS DATA", Read_Pile_Pushover_Data_Gen2},
      {"PILE BUCKLING ANALYSIS DATA", Read_Pile_Buckling_Data_Gen2},
  }};
}

constexpr std::size_t kGen1Keywords = 14;

constexpr auto kGen2Blocks = Earlier_Blocks(
    {Read_Options_Block_Gen2, Read_Sections_Block_Gen2, Read_Soil_Layers_Block_Gen2, Read_Printed_PY_Depths_Gen2});
constexpr auto kGen1Blocks = Earlier_Blocks(
    {Read_Options_Block_Gen1, Read_Sections_Block_Gen1, Read_Soil_Layers_Block_Gen1, Read_Printed_PY_Depths_Gen1});

// The values that the earlier grammars cannot give take their defaults.
void Clear_Values_Not_In_Earlier_Formats(bool oldest) {
  for (long s = 1; s <= kMaxPileSections; ++s) {
    g_Sections(s).rd_Shear_Capacity = 0;
    g_Sections(s).rd_Shear_Capacity_Bottom = 0;
  }
  SoilPropertyProfile& p = g_SoilProfile;
  p.rd_k_rm.fill(0);
  p.rd_Intact_Rock_Modulus.fill(0);
  p.rd_RockMass_Modulus.fill(0);
  p.rd_Residual_Strength.fill(0);
  AnalysisOptions& o = g_Options;
  o.b_UseSoilMovement_All = false;
  o.b_UseDistributedLoading_One = false;
  o.b_UseDistributedLoading_All = false;
  o.b_PrintNarrowReport = false;
  o.b_ComputeShearCapacity = false;
  if (!oldest) return;
  o.b_ComputePushover = false;
  o.b_ComputePileBuckling = false;
  for (long k = 1; k <= kMaxPYOutputDepths; ++k) {
    PYOutputDepth& d = g_PYOutputDepths.PYOutputDepths(k);
    d.rd_PYOut_y.fill(0);
    d.i_PYOut_Num_y = 0;
    d.i_PYOut_Spare = 0;
  }
}

// The unit system, which these OPTIONS blocks choose on their first line: without the
// block the input has none.
void Check_Earlier_Unit_System() {
  const int32_t units = g_Options.IUNITS;
  if (units >= 1 && units <= 3) return;
  Input_Error(92,
              "The unit system is " + field::I(units, 0) +
                  ": the input data have no OPTIONS block\nto choose it.\n"
                  "The allowed range is 1 (Units USCS) to 3 (Units GENERAL).",
              "Add the OPTIONS block, which begins with the Units line.");
}

// At END, the checks of every grammar in their order: micropiles are refused, the unit
// system must have been chosen, the buckling trials need usable controls and the
// switches their blocks as in the current format, and the distinct axial thrusts are
// built. The values are not checked as the current format's are.
void Finish_Earlier_Input_At_End() { Finish_Input_Checks({Check_Earlier_Unit_System, false}); }

}  // namespace

void Read_Input_File_Gen2() {
  Clear_Values_Not_In_Earlier_Formats(false);
  Read_Input_Blocks(kGen2Blocks, g_gen2_line, Finish_Earlier_Input_At_End);
}

void Read_Input_File_Gen1() {
  Clear_Values_Not_In_Earlier_Formats(true);
  Read_Input_Blocks(std::span(kGen1Blocks).first(kGen1Keywords), g_gen1_line, Finish_Earlier_Input_At_End);
}

void Read_Loading_Block() {
  Read_Load_Cases();
  if (Failed()) return;
  Read_Common_Distributed_Load(true);
}

void Read_Soil_Movements_Block() {
  if (g_Options.b_UseSoilMovement_One) Read_Common_Soil_Movement();
}

void Read_Printed_PY_Depths_Gen2() { Read_Printed_PY_Depths(); }

void Read_Foundation_Stiffness_Gen2() {
  if (g_Options.b_ComputeKmatrix) Read_Foundation_Stiffness_Lines(SeriesNotice::Omitted);
}

void Read_Pile_Pushover_Data_Gen2() { Read_Pushover_Lines(SeriesNotice::Omitted); }

void Read_Pile_Buckling_Data_Gen2() { Read_Buckling_Lines(SeriesNotice::Omitted); }

void Read_Printed_PY_Depths_Gen1() {
  if (g_Options.ib_PrintPYCurves <= 0) return;
  Write(messages()).a("Reading p-y output depths data");
  Read_Printed_PY_Depth_Lines();
}

}  // namespace tarno
