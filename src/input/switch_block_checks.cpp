#include "input/switch_block_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/error_text.h"
#include "core/fortran_format.h"
#include "input/read_input_file.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_options_block.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"

namespace tarno {
namespace {

const AnalysisOptions& O() { return g_Options; }

int32_t Load_Case_Count() { return std::clamp(g_LoadCases.i_Number_of_Load_Cases, 0, static_cast<int32_t>(kMaxLoadCases)); }

// The load cases of this input: a LOADING block gives them.
bool Load_Cases_Given() { return Block_Given(GivenBlock::Loading) && Load_Case_Count() > 0; }

bool Prints_PY_Curves() { return O().ib_PrintPYCurves >= 1 && g_PYOutputDepths.i_Num_PY_Output_Depths >= 1; }

// A switch of a full analysis and what it needs from another block.
struct SwitchNeed {
  std::string_view option;  // the option line that asks, "UseTipShear YES"
  std::string_view off;     // the option line that switches it off
  std::string_view block;   // the block that gives what it needs
  std::string_view needs;   // what that block must give, "at least one row"
  bool (*asks)();           // the switch is on in a full analysis that would act on it
  bool (*given)();          // the input gives what it needs
};

// A message of this file as it stands when every line fits the report's 80 columns
// behind the error block's 10-column labels; else its words flowed anew into lines that
// fit. Only the messages formed from the table below can be longer.
std::string Fold(const std::string& text) {
  bool fits = true;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    fits = fits && end - start <= kErrorTextWidth;
    start = end + 1;
  }
  if (fits) return text;
  std::string words = text;
  std::replace(words.begin(), words.end(), '\n', ' ');
  return Wrap_Words(words, kErrorTextWidth);
}

void Stop_On_Switch(const std::string& problem, const std::string& solution) {
  Input_Error(92, Fold(problem), Fold(solution));
}

// One profile of at least two points for every load case of the LOADING count.
bool Soil_Movement_Per_Case_Given() {
  const int32_t n = Load_Case_Count();
  for (int32_t c = 1; c <= n; ++c)
    if (g_SoilMovements.i_SoilMove_NumPoints(c) < 2) return false;
  return n > 0;
}

// A distributed load profile of at least one point for one load case or more.
bool Distributed_Load_Per_Case_Given() {
  if (!Block_Given(GivenBlock::Loading)) return false;
  const int32_t n = Load_Case_Count();
  for (int32_t c = 1; c <= n; ++c)
    if (g_DistLoads.i_DistLoad_Num_Points(c) >= 1) return true;
  return false;
}

// The distributed loads of LOADING are refused in an LRFD analysis before this table.
constexpr SwitchNeed kSwitchNeeds[] = {
    {"UseSoilMovement ONE", "UseSoilMovement NO", "SOIL MOVEMENTS", "a soil movement profile of at least 2 points",
     [] { return O().b_UseSoilMovement_One; }, [] { return g_SoilMovements.i_SoilMove_NumPoints(0) >= 2; }},
    {"UseSoilMovement ALL", "UseSoilMovement NO", "SOIL MOVEMENTS",
     "a soil movement profile of at least 2 points for each load case", [] { return O().b_UseSoilMovement_All; },
     Soil_Movement_Per_Case_Given},
    {"UseTipShear YES", "UseTipShear NO", "TIP SHEAR", "at least one row", [] { return O().b_UseTipShear; },
     [] { return Block_Given(GivenBlock::TipShear) && g_TipShear.i_Num_TipShear_Points >= 1; }},
    {"PrintPYCurves YES", "PrintPYCurves NO", "DEPTHS OF PRINTED P-Y CURVES", "at least one depth",
     [] { return O().ib_PrintPYCurves >= 1; }, [] { return g_PYOutputDepths.i_Num_PY_Output_Depths >= 1; }},
    {"UseDistributedLoading ONE", "UseDistributedLoading NO", "LOADING",
     "a distributed load profile of at least one point", [] { return O().b_UseDistributedLoading_One; },
     [] { return Block_Given(GivenBlock::Loading) && g_DistLoads.i_DistLoad_Num_Points(0) >= 1; }},
    {"UseDistributedLoading ALL", "UseDistributedLoading NO", "LOADING",
     "a distributed load profile of at least one point for one of its load cases",
     [] { return O().b_UseDistributedLoading_All; }, Distributed_Load_Per_Case_Given},
    {"ComputeKmatrix YES", "ComputeKmatrix NO", "FOUNDATION STIFFNESS", "at least one point",
     [] { return O().b_ComputeKmatrix; },
     [] {
       return Described_Records_Begun(DescribedRecords::Stiffness) && g_StiffnessControl.i_Kmatrix_Num_Points >= 1;
     }},
    {"ComputePushover YES", "ComputePushover NO", "PILE PUSHOVER ANALYSIS DATA", "at least one point",
     [] { return O().b_ComputePushover; },
     [] { return Described_Records_Begun(DescribedRecords::Pushover) && g_PushoverControl.i_PO_Num_Points >= 1; }},
    {"ComputePileBuckling YES", "ComputePileBuckling NO", "PILE BUCKLING ANALYSIS DATA",
     "its controls", [] { return O().b_ComputePileBuckling; },
     [] { return Described_Records_Begun(DescribedRecords::Buckling); }},
    // OPTIONS presets one row of multipliers that no input gave.
    {"UsePYModifiers YES", "UsePYModifiers NO", "GROUP EFFECT FACTORS", "at least one row",
     [] { return O().b_UsePYModifiers; },
     [] { return Block_Given(GivenBlock::GroupEffectFactors) && O().i_Num_PYMod_Rows >= 1; }},
    {"UseLRFD YES", "UseLRFD NO", "LRFD LOADS", "at least one load group", [] { return O().b_UseLRFD; },
     [] { return Block_Given(GivenBlock::LrfdLoads) && g_LrfdLoads.i_Number_of_LRFD_Loads >= 1; }},
};

// A full analysis analyses the pile of its SECTIONS block, and a run of the bending
// properties alone computes those of its sections; either, without the block, takes the
// pile of an earlier run of the process.
bool Check_Pile_Given() {
  if (g_Pile.i_Number_of_Sections >= 1) return true;
  const bool sections = Described_Records_Begun(DescribedRecords::Sections);
  const std::string given = sections ? "The SECTIONS block gives 0 pile sections"
                                     : "The input data hold no SECTIONS block, and no earlier run of the process gave a "
                                       "pile";
  const std::string run = fn_Full_Analysis()
                              ? "the full analysis has no pile to analyse"
                              : "the run of the bending properties alone (ComputeEIOnly YES) has no section to compute";
  Stop_On_Switch(Wrap_Words(given + ": " + run + ".", kErrorTextWidth) + "\nThe allowed number of pile sections is 1 to " +
                     field::I(kMaxPileSections, 0) + ".",
                 fn_Full_Analysis() ? "Give the pile's sections, from the pile head down, in a SECTIONS block."
                                    : "Give the sections whose bending properties to compute in a SECTIONS block.");
  return false;
}

bool Check_LRFD_Blocks() {
  if (!O().b_UseLRFD) return true;
  // A run of the bending properties alone takes the thrusts of LOADING as without LRFD.
  if (fn_Full_Analysis() && Block_Given(GivenBlock::Loading)) {
    Stop_On_Switch(
        "The input data hold a LOADING block, but an LRFD analysis\n"
        "(UseLRFD YES) solves its factored load combinations alone: it would\n"
        "use none of the load cases, distributed loads and length-study flags\n"
        "of that block.",
        "Remove the LOADING block, or set UseLRFD NO.");
    return false;
  }
  if (O().b_UseSoilMovement_All) {
    Stop_On_Soil_Movements_Per_Case_In_LRFD();
    return false;
  }
  if (fn_Full_Analysis() && (O().b_UseDistributedLoading_One || O().b_UseDistributedLoading_All)) {
    const std::string option = O().b_UseDistributedLoading_One ? "UseDistributedLoading ONE" : "UseDistributedLoading ALL";
    Stop_On_Switch(option +
                       " reads its distributed loads in the LOADING\n"
                       "block, which an LRFD analysis (UseLRFD YES) does not analyse: its\n"
                       "distributed loads are those of the load groups of the LRFD LOADS\n"
                       "block.",
                   "Set UseDistributedLoading NO and give the distributed loads in the\n"
                   "LRFD LOADS block, or set UseLRFD NO.");
    return false;
  }
  return true;
}

bool Check_Bending_Properties_Run() {
  if (fn_Full_Analysis()) return true;
  const struct {
    bool on;
    std::string_view option, study;
  } studies[] = {{O().b_ComputeKmatrix, "ComputeKmatrix", "a pile-head stiffness matrix"},
                 {O().b_ComputePushover, "ComputePushover", "a push-over analysis"},
                 {O().b_ComputePileBuckling, "ComputePileBuckling", "a pile buckling analysis"}};
  for (const auto& s : studies) {
    if (!s.on) continue;
    const std::string option(s.option);
    Stop_On_Switch(option + " YES asks for " + std::string(s.study) +
                       ",\nbut a run of the bending properties of the sections alone\n"
                       "(ComputeEIOnly YES) analyses no pile.",
                   "Set " + option + " NO, or ComputeEIOnly NO for a full analysis.");
    return false;
  }
  // The two blocks share the thrust column of the load-case table; the later one's rows
  // are those analysed (an AXIAL THRUST LOADS block of 0 rows gives a thrust of 0).
  const bool thrusts_given =
      (Block_Given(GivenBlock::AxialThrustLoads) || Block_Given(GivenBlock::Loading)) && Load_Case_Count() > 0;
  if (thrusts_given) return true;
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const int32_t type = g_Sections(s).i_Section_Type;
    if (type == kElastic || type == kElasticPlastic || type == kUserBendingCurves) continue;
    Stop_On_Switch("Section " + field::I(s, 0) + " is of type " + field::I(type, 0) +
                       ", whose bending properties are computed at\n"
                       "axial thrusts, but this run of the bending properties alone\n"
                       "(ComputeEIOnly YES) has none: neither an AXIAL THRUST LOADS block\n"
                       "nor a load case of the LOADING block gives one.",
                   "Add the AXIAL THRUST LOADS block with the axial thrusts to analyse,\n"
                   "or load cases with their axial thrusts to the LOADING block.");
    return false;
  }
  return true;
}

// The cases that a full analysis solves, and how its messages name them.
struct SolvedCases {
  bool given;                // this input gives at least one
  std::string_view article;  // "a"
  std::string_view name;     // "load case"
  std::string_view block;    // the block that gives them
};

SolvedCases Solved_Cases() {
  if (O().b_UseLRFD)
    return {Block_Given(GivenBlock::LrfdFactorsAndCases) && g_LrfdCombinations.i_Number_of_LRFD_Combinations > 0,
            "an", "LRFD load combination", "LRFD FACTORS AND CASES"};
  return {Load_Cases_Given(), "a", "load case", "LOADING"};
}

// A study that needs a case to start from. The stiffness matrix takes its loads and
// thrust from load case 1. The push-over and buckling studies of a run with nonlinear
// bending read the curves of the section pass, which starts from the load cases'
// thrusts: a pile whose sections keep their own curves or none (types 11 to 13) would
// have none for them without a load case.
bool Check_Study_Cases(const SolvedCases& cases) {
  const struct {
    bool asks;
    std::string_view study, option;
  } studies[] = {{O().b_ComputeKmatrix, "pile-head stiffness matrix", "ComputeKmatrix"},
                 {O().b_ComputePushover && fn_Nonlinear_Bending(), "push-over analysis", "ComputePushover"},
                 {O().b_ComputePileBuckling && fn_Nonlinear_Bending(), "pile buckling analysis", "ComputePileBuckling"}};
  for (const auto& s : studies) {
    if (!s.asks) continue;
    const std::string option(s.option), name(cases.name);
    Stop_On_Switch("The " + std::string(s.study) + " (" + option + " YES)\nhas no " + name +
                       " to take its axial thrust from.\nThe allowed number of " + name + "s is 1 to " +
                       field::I(kMaxLoadCases, 0) + ".",
                   "Add " + std::string(cases.article) + " " + name + " to the " + std::string(cases.block) +
                       " block,\nor switch the study off with " + option + " NO.");
    return false;
  }
  return true;
}

// A full analysis without LRFD and without a LOADING block whose input holds the LRFD
// blocks: they give the cases of an LRFD analysis, which the option switches off.
bool Check_LRFD_Blocks_Switched_Off() {
  const BlockLines loads = Block_Lines(Read_LRFD_Loads);
  const BlockLines combinations = Block_Lines(Read_LRFD_Factors_And_Cases);
  if (loads.line == 0 && combinations.line == 0) return true;
  const auto at = [](std::string_view block, long line) {
    return "the " + std::string(block) + " block at line " + std::to_string(line);
  };
  const std::string blocks = loads.line == 0        ? at("LRFD FACTORS AND CASES", combinations.line)
                             : combinations.line == 0 ? at("LRFD LOADS", loads.line)
                                                      : at("LRFD LOADS", loads.line) + " and " +
                                                            at("LRFD FACTORS AND CASES", combinations.line);
  const long off = Last_Option_Line({"UseLRFD NO"});
  const std::string switched = off > 0 ? "line " + std::to_string(off) + " of the input data file, UseLRFD NO, switches it off."
                                       : "no OPTIONS line switches it on with UseLRFD YES.";
  Stop_On_Switch("The full analysis has no load case to solve: the input data hold no LOADING block. They hold " +
                     blocks + ", which give the load combinations of an LRFD analysis: " + switched,
                 "Set UseLRFD YES to solve the LRFD load combinations, or add a LOADING block with the load cases "
                 "to solve.");
  return false;
}

bool Check_Cases_To_Solve() {
  if (!fn_Full_Analysis()) return true;
  const SolvedCases cases = Solved_Cases();
  if (cases.given) return true;
  if (!Check_Study_Cases(cases)) return false;
  if (Prints_PY_Curves()) return true;
  const std::string_view without_cases =
      "\nWithout one the analysis could only print p-y curves (PrintPYCurves\n"
      "YES with the DEPTHS OF PRINTED P-Y CURVES block), which it is not\n"
      "asked for.";
  const std::string_view print_instead =
      "\nor print p-y curves alone with PrintPYCurves YES and their depths.";
  if (O().b_UseLRFD) {
    Stop_On_Switch("The LRFD analysis (UseLRFD YES) has no LRFD load combination to solve:\n"
                   "the input data hold no LRFD FACTORS AND CASES block." +
                       std::string(without_cases),
                   "Add the LRFD FACTORS AND CASES block with its load combinations," + std::string(print_instead));
    return false;
  }
  if (!Block_Given(GivenBlock::Loading) && !Check_LRFD_Blocks_Switched_Off()) return false;
  const std::string why = Block_Given(GivenBlock::Loading) ? "the LOADING block gives 0 load cases."
                                                           : "the input data hold no LOADING block.";
  Stop_On_Switch("The full analysis has no load case to solve:\n" + why + std::string(without_cases) +
                     "\nThe allowed number of load cases is 1 to " + field::I(kMaxLoadCases, 0) + ".",
                 "Add a load case to the LOADING block," + std::string(print_instead));
  return false;
}

bool Check_Switch_Needs() {
  if (!fn_Full_Analysis()) return true;
  for (const SwitchNeed& need : kSwitchNeeds) {
    if (!need.asks() || need.given()) continue;
    const std::string block(need.block), needs(need.needs);
    Stop_On_Switch(std::string(need.option) + " needs " + needs + "\nin the " + block +
                       " block, but the input data give none.",
                   "Add " + needs + " to the " + block + " block,\nor switch the option off with " +
                       std::string(need.off) + ".");
    return false;
  }
  return true;
}

// Method 1 takes its maximum rotation from the head rotation that load case 1 reached.
bool Check_Stiffness_Rotation() {
  if (!fn_Full_Analysis() || !O().b_ComputeKmatrix || O().b_UseLRFD) return true;
  if (g_StiffnessControl.i_Kmatrix_Method != 1) return true;
  const LoadCase& lc = g_LoadCases;
  const int32_t type = lc.i_Load_Type(1);
  if ((type != kShearAndSlope && type != kDeflectionAndSlope) || lc.rd_Load_Condition_2(1) != 0) return true;
  Stop_On_Switch("The pile-head stiffness matrix of method 1 (ComputeKmatrix YES and the\n"
                 "FOUNDATION STIFFNESS block) rotates the head by the rotation that load\n"
                 "case 1 reaches, but load case 1 (load type " +
                     field::I(type, 0) +
                     ") holds the head rotation at 0:\n"
                     "the rotation steps would be 0, and the rotational terms of the matrix\n"
                     "cannot be formed.",
                 "Give load case 1 of the LOADING block a head that can rotate, or use\n"
                 "method 0 or 2 in the FOUNDATION STIFFNESS block.");
  return false;
}

}  // namespace

bool Check_Bending_Stiffness_Choice() {
  if (O().i_Analysis_Type == g_Run.i_Analysis_EI_Only || fn_Nonlinear_Bending()) return true;
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const int32_t type = g_Sections(s).i_Section_Type;
    if (type == kElastic) continue;
    // An elastic-plastic section has an elastic stiffness, which would hold beyond its
    // plastic moment.
    const std::string_view why =
        type == kElasticPlastic ? ", which would then stay elastic beyond its plastic moment." : ", which has none.";
    Stop_On_Switch(
                "The OPTIONS block has no ComputeEIOnly line, so the analysis keeps\n"
                "the elastic bending stiffness of each section, but section " +
                    field::I(s, 0) + " is of\ntype " + field::I(type, 0) + std::string(why) +
                    "\nThe allowed section type without that line is 11.",
                "Add the line ComputeEIOnly NO (full analysis) or ComputeEIOnly YES\n"
                "(bending properties only) to the OPTIONS block.");
    return false;
  }
  return true;
}

void Drop_Load_Cases_Not_Given() {
  if (!fn_Full_Analysis()) return;
  if (!Described_Records_Begun(DescribedRecords::LoadCases)) g_LoadCases.Clear();
  if (O().b_UseLRFD && !Block_Given(GivenBlock::LrfdFactorsAndCases)) g_LrfdCombinations.Clear();
}

void Stop_On_Soil_Movements_Per_Case_In_LRFD() {
  Stop_On_Switch(
      "UseSoilMovement ALL reads one soil movement profile for each load case\n"
      "of the LOADING block, which an LRFD analysis (UseLRFD YES) does not\n"
      "analyse.",
      "Use UseSoilMovement ONE, whose profile acts in every LRFD load\n"
      "combination, or set UseLRFD NO.");
}

void Stop_On_Soil_Movements_Without_Cases(long keyword_line) {
  const long option = Last_Option_Line({"UseSoilMovement ALL"});
  const std::string at = option > 0 ? " (line " + std::to_string(option) + ")" : std::string();
  const std::string block = "the SOIL MOVEMENTS block at line " + std::to_string(keyword_line) + " of the input data file";
  const std::string why = Block_Given(GivenBlock::Loading)
                              ? "the LOADING block above " + block +
                                    " gives 0 load cases: the profile lines after its keyword have no load case to "
                                    "belong to."
                              : block + " comes before any LOADING block: it has no load case to read a profile for.";
  Stop_On_Switch("UseSoilMovement ALL" + at +
                     " reads one soil movement profile for each load case of the LOADING block, but " + why,
                 "Put the LOADING block with its load cases above the SOIL MOVEMENTS block, or use UseSoilMovement "
                 "ONE for one profile for every load case.");
}

namespace {

// A block that reads its data lines, or a part of them, only while a switch of the
// OPTIONS block is on: with the switch off, the lines that it leaves unread come to the
// block loop, which expects a keyword line.
struct SwitchedBlock {
  std::string_view block;     // the block's keyword
  std::string_view lines;     // the lines it reads only with the switch on
  std::string_view on;        // the option line, or lines, that switch it on
  std::string_view off;       // the option line that switches it off
  std::string_view does;      // what the switch switches on
  std::string_view has_read;  // what the block reads with the switch off
  bool (*is_off)();
};

constexpr SwitchedBlock kSwitchedBlocks[] = {
    {"PILE PUSHOVER ANALYSIS DATA", "data lines", "ComputePushover YES", "ComputePushover NO",
     "a push-over analysis", "none of its lines", [] { return !O().b_ComputePushover; }},
    {"PILE BUCKLING ANALYSIS DATA", "data lines", "ComputePileBuckling YES", "ComputePileBuckling NO",
     "a buckling analysis", "none of its lines", [] { return !O().b_ComputePileBuckling; }},
    {"SOIL MOVEMENTS", "data lines", "UseSoilMovement ONE or ALL", "UseSoilMovement NO", "soil movements",
     "none of its lines", [] { return !O().b_UseSoilMovement_One && !O().b_UseSoilMovement_All; }},
    {"DEPTHS OF PRINTED P-Y CURVES", "data lines", "PrintPYCurves YES", "PrintPYCurves NO", "printed p-y curves",
     "none of its lines", [] { return O().ib_PrintPYCurves < 1; }},
    {"GROUP EFFECT FACTORS", "rows", "UsePYModifiers YES", "UsePYModifiers NO", "p-y modifiers",
     "its number of rows alone", [] { return !O().b_UsePYModifiers; }},
    {"GROUPEFF", "rows", "UsePYModifiers YES", "UsePYModifiers NO", "p-y modifiers", "its number of rows alone",
     [] { return !O().b_UsePYModifiers; }},
    {"LOADING", "distributed load lines", "UseDistributedLoading ONE or ALL",
     "UseDistributedLoading NO", "distributed loads", "its load cases alone",
     [] { return !O().b_UseDistributedLoading_One && !O().b_UseDistributedLoading_All; }},
};

}  // namespace

std::string Switched_Off_Block_Advice(std::string_view block, long keyword_line) {
  for (const SwitchedBlock& b : kSwitchedBlocks) {
    if (b.block != block || !b.is_off()) continue;
    const long off = Last_Option_Line({b.off});
    const std::string why = off > 0 ? "line " + std::to_string(off) + " of the input data file, " +
                                          std::string(b.off) + ", switches " + std::string(b.does) + " off"
                                    : "no OPTIONS line switches " + std::string(b.does) + " on";
    return Wrap_Words("It follows the " + std::string(b.block) + " block, whose keyword line is line " +
                      std::to_string(keyword_line) + " of the input data file. The block reads its " +
                      std::string(b.lines) + " only with " + std::string(b.on) + ": " + why +
                      ", so the block has read " + std::string(b.has_read) + ".") +
           "\n" +
           Wrap_Words("Switch " + std::string(b.does) + " on with " + std::string(b.on) +
                      " in the OPTIONS block, or leave out the block's " + std::string(b.lines) + ".");
  }
  return {};
}

bool Check_Switch_Blocks() {
  return Check_LRFD_Blocks() && Check_Bending_Properties_Run() && Check_Cases_To_Solve() && Check_Switch_Needs() &&
         Check_Stiffness_Rotation() && Check_Pile_Given();
}

}  // namespace tarno
