// The layout of the moment-curvature results table of the section under analysis, and
// the run's count of moment-curvature curves given their report files.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxMCColumns = 12;

// Column codes of the results table.
enum MomentCurvatureColumn : int32_t {
  kColumnEmpty = 0,
  kColumnCurvature = 1,
  kColumnMoment = 2,
  kColumnStiffness = 3,
  kColumnNADepth = 4,
  kColumnCompStrain = 5,
  kColumnTensionStrain = 6,
  kColumnConcreteStress = 7,
  kColumnSteelStress = 8,
  kColumnRunMessages = 9,
  kColumnCasingStress = 10,
  kColumnCoreStress = 11,
  kColumnPipeStress = 12,
};

struct MomentCurvatureColumns {
  // The codes in the order of the columns, 0 in the slots left over.
  Table1<int32_t, kMaxMCColumns> i_MC_Column_Code{};
  int32_t i_MC_Column_Width = 0;  // every numeric column
  int32_t i_MC_Column_Gap = 0;    // blanks after every numeric column
  // Heading cells by column code: two title rows and the US customary and SI unit rows.
  Table1<FixedText<10>, kMaxMCColumns> s_MC_Title_1{};
  Table1<FixedText<10>, kMaxMCColumns> s_MC_Title_2{};
  Table1<FixedText<10>, kMaxMCColumns> s_MC_Unit_US{};
  Table1<FixedText<10>, kMaxMCColumns> s_MC_Unit_SI{};
};

// Moment-curvature report files of the run: the curves handed to the file writer so far
// (the file of the c-th curve is entry c of the names list). Set to 0 at section 1.
struct MomentCurvatureFiles {
  int32_t i_MC_Curves_Written = 0;
};

inline constinit MomentCurvatureColumns g_MCColumns;
inline constinit MomentCurvatureFiles g_MCFiles;

}  // namespace tarno
