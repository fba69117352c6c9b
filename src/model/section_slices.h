// The 100 horizontal slices of the section under analysis.
//
// Slice 1 lies at the compression edge (the highest y of the section), slice 100 at the
// opposite edge. SliceY(k) is the top boundary of slice k and SliceY(k + 1) its bottom.
// The area columns hold the geometry of the section set up last; the strain, stress and
// force columns belong to the trial neutral axis evaluated last. Lengths are inches in US
// customary runs and metres in SI runs; stresses ksi or kPa, forces kips or kN;
// compression is positive.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kNumberOfSlices = 100;

using SliceColumn = Table1<double, kNumberOfSlices>;

struct SectionSlices {
  Table1<double, kNumberOfSlices + 1> SliceY{};
  double rd_Slice_Thickness = 0;
  SliceColumn rd_Slice_Mid_Depth{};  // depth of the slice centre below the compression edge

  // Areas by material.
  SliceColumn rd_Concrete_Slice_Area{};  // main concrete, net of everything embedded in it
  SliceColumn rd_Rebar_Slice_Area{};     // bars or strands
  SliceColumn rd_Casing_Slice_Area{};    // casing, or the wall of a steel pipe
  SliceColumn rd_Core_Slice_Area{};      // steel core wall; a void without wall: the void
  SliceColumn rd_Inner_Concrete_Slice_Area{};  // concrete filling a core
  SliceColumn HPSliceArea{};                   // embedded H-pile
  SliceColumn rd_Confined_Core_Slice_Area{};   // confined concrete core (cleared only)
  SliceColumn rd_Inner_Circle_Slice_Area{};    // scratch: inner circle of a core
  // First and last slice touched by the outer circle of the core or void spread last.
  // They keep their values through sections without a core or void.
  int32_t i_Core_First_Slice = 0;
  int32_t i_Core_Last_Slice = 0;
  double rd_Total_Concrete_Area = 0;
  double rd_Total_Rebar_Area = 0;

  // State of the trial neutral axis evaluated last.
  SliceColumn rd_Slice_Strain{};
  SliceColumn rd_Concrete_Slice_Stress{};
  SliceColumn rd_Concrete_Slice_Force{};
  SliceColumn rd_Inner_Concrete_Slice_Stress{};
  SliceColumn rd_Inner_Concrete_Slice_Force{};
  SliceColumn rd_Rebar_Slice_Stress{};
  SliceColumn rd_Rebar_Slice_Force{};
  SliceColumn rd_Casing_Slice_Stress{};
  SliceColumn rd_Casing_Slice_Force{};
  SliceColumn rd_Core_Slice_Stress{};
  SliceColumn rd_Core_Slice_Force{};

  // Clears everything but the core's first and last slice.
  void Clear() {
    static const SectionSlices empty{};
    const int32_t first = i_Core_First_Slice;
    const int32_t last = i_Core_Last_Slice;
    *this = empty;
    i_Core_First_Slice = first;
    i_Core_Last_Slice = last;
  }
};

inline constinit SectionSlices g_Slices;

}  // namespace tarno
