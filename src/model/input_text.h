// Texts kept from the input file: the last keyword line and the title block; and the kinds
// of block that the input of the call has begun to read or holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

// The kinds of block whose records an input describes anew in each call: the first block
// of a kind in a call starts them from a fresh process's values, whatever an earlier call
// left; a second block of the kind in the same call overwrites the first's record by
// record. LOADING and AXIAL THRUST LOADS share the load-case rows.
enum class DescribedRecords : int32_t { Sections, SoilLayers, LoadCases, Stiffness, Pushover, Buckling };

// The blocks whose presence in the input of a call the checks at END ask about, where the
// tables they fill cannot tell: LOADING and AXIAL THRUST LOADS share their rows, the
// tip-shear rows, the p-y modifier rows and the LRFD loads and combinations outlive a
// call, and OPTIONS presets one p-y modifier row. GroupEffectFactors: a block whose rows
// were read (with UsePYModifiers YES).
enum class GivenBlock : int32_t { Loading, AxialThrustLoads, TipShear, LrfdFactorsAndCases, LrfdLoads, GroupEffectFactors };

struct InputText {
  FixedText<256> s_InputLine;             // the last keyword line read by the block loop
  Table1<FixedText<256>, 5> s_Title{};    // the TITLE block, as read
  uint32_t i_Records_Begun = 0;           // bit k: DescribedRecords k has been begun
  int32_t i_Sections_Begun = 0;           // sections 1 to this one have been begun
  uint32_t i_Blocks_Given = 0;            // bit k: a block of GivenBlock k has been read
  // The printing increment has been read by this call's OPTIONS block, on the line after
  // PrintSummaryOnly NO. An input without that line prints with the increment that the
  // call starts with.
  bool b_Printing_Increment_Given = false;
  // The lines of the input data file from which this call's OPTIONS blocks read the
  // number of pile increments, the iterations limit, the deflection limit and the
  // convergence tolerance (the last one read of each); 0 where this call read none.
  long i_Increments_Line = 0;
  long i_Iterations_Limit_Line = 0;
  long i_Deflection_Limit_Line = 0;
  long i_Tolerance_Line = 0;
  // The line of this call's first Units line (0: none yet), and the keyword and keyword
  // line of the first block that read a value with a unit (empty and 0: none yet).
  long i_Units_Line = 0;
  std::string_view s_First_Unit_Block;
  long i_First_Unit_Block_Line = 0;
  // Values whose conversion to the stored unit lost the value as typed (SI millimetres
  // that became 0 or a number below the smallest normal one in metres): the field that
  // holds each and the value as typed, for the checks of the input (the first ones noted).
  struct TypedValue {
    const double* field = nullptr;
    double typed = 0;
  };
  static constexpr int32_t kMaxTypedValues = 32;
  TypedValue typed_values[kMaxTypedValues] = {};
  int32_t i_Typed_Values = 0;
};

inline constinit InputText g_InputText;

// The input of a call begins: no records are begun yet.
inline void Begin_Input_Records() {
  g_InputText.i_Records_Begun = 0;
  g_InputText.i_Sections_Begun = 0;
  g_InputText.i_Blocks_Given = 0;
  g_InputText.b_Printing_Increment_Given = false;
  g_InputText.i_Increments_Line = 0;
  g_InputText.i_Iterations_Limit_Line = 0;
  g_InputText.i_Deflection_Limit_Line = 0;
  g_InputText.i_Tolerance_Line = 0;
  g_InputText.i_Units_Line = 0;
  g_InputText.s_First_Unit_Block = {};
  g_InputText.i_First_Unit_Block_Line = 0;
  g_InputText.i_Typed_Values = 0;
}

// Notes the value as typed of a field whose conversion lost it (see InputText).
inline void Note_Typed_Value(const double& field, double typed) {
  InputText& t = g_InputText;
  for (int32_t k = 0; k < t.i_Typed_Values; ++k)
    if (t.typed_values[k].field == &field) {
      t.typed_values[k].typed = typed;
      return;
    }
  if (t.i_Typed_Values < InputText::kMaxTypedValues) t.typed_values[t.i_Typed_Values++] = {&field, typed};
}

// Forgets the value as typed of a field that a reader has set again.
inline void Forget_Typed_Value(const double& field) {
  InputText& t = g_InputText;
  for (int32_t k = 0; k < t.i_Typed_Values; ++k)
    if (t.typed_values[k].field == &field) t.typed_values[k] = t.typed_values[--t.i_Typed_Values];
}

// The value as typed of the field at that address, where its conversion lost it; the
// value as stored otherwise.
inline double Typed_Value(const double* field, double stored) {
  const InputText& t = g_InputText;
  for (int32_t k = 0; k < t.i_Typed_Values; ++k)
    if (t.typed_values[k].field == field) return t.typed_values[k].typed;
  return stored;
}

// Notes that the input of this call holds a block of the kind.
inline void Note_Block_Given(GivenBlock kind) { g_InputText.i_Blocks_Given |= 1u << static_cast<int32_t>(kind); }

// Whether the input of this call holds a block of the kind.
inline bool Block_Given(GivenBlock kind) {
  return (g_InputText.i_Blocks_Given & (1u << static_cast<int32_t>(kind))) != 0;
}

// Marks the records of the kind begun in this call; true when they were not yet, so that
// the block's reader starts them from a fresh process's values first.
inline bool Begin_Described_Records(DescribedRecords kind) {
  const uint32_t bit = 1u << static_cast<int32_t>(kind);
  const bool first = (g_InputText.i_Records_Begun & bit) == 0;
  g_InputText.i_Records_Begun |= bit;
  return first;
}

// Whether the input of this call has described records of the kind.
inline bool Described_Records_Begun(DescribedRecords kind) {
  return (g_InputText.i_Records_Begun & (1u << static_cast<int32_t>(kind))) != 0;
}

}  // namespace tarno
