// The axial force that the section under analysis carries at a trial neutral-axis depth
// and the curvature of the current step: plane sections give every slice its strain, the
// material laws its stresses, and the stresses times the slice areas of each material sum
// to the force of that material and of the section (compression positive; kips or kN).
// The neutral-axis search evaluates it three times per iteration, so it is plain sums
// over the slices without allocation; the slice forces of its last call are what the
// section moment integrates.
#pragma once

#include <cstdint>

namespace tarno {

// The materials that a section shape is made of: those whose forces and moments make up
// the section's.
struct ShapeMaterials {
  bool concrete = false;  // main concrete
  bool bars = false;      // bars or strands
  bool casing = false;    // casing, or the wall of a steel pipe
  bool core = false;      // steel core or void
  bool inner = false;     // concrete filling a core
};
ShapeMaterials fn_Shape_Materials(int32_t shape);

// Strains, stresses and forces of every material of the section shape at the depth c of
// the neutral axis below the compression edge, and the total in rd_Total_Axial_Force.
// The curvature is that of the current step.
void Compute_Axial_Thrust_Force(double depth);

// Compute_Axial_Thrust_Force at three depths one after another, the totals in order: the
// slices and flags end as the three calls leave them. A section of concrete and bars
// under their slice laws, and a steel pipe, take the three in one pass over the slices.
void Compute_Axial_Thrust_Forces(const double (&depths)[3], double (&totals)[3]);

// The flags that Compute_Axial_Thrust_Force at the depth raises, without its forces: for
// a caller whose next evaluation sets the slices, the forces and the cracked flag afresh.
// The sections of one pass over the slices test only their steel for yield; the others
// are evaluated whole.
void Raise_Axial_Thrust_Flags(double depth);

// Slice strains (c - y) x curvature, y the depth of the slice centre below the
// compression edge: slices above the neutral axis are compressed.
void Compute_Slice_Strains(double curvature, double depth);

// The force of one material from its stress column: each slice's stress times its area
// into the slice's force, their sum into the material's force.
void Compute_Concrete_Force();             // main concrete
void Compute_Rebar_Force();                // bars or strands
void Compute_Casing_Force();               // casing or pipe wall; none without a wall
void Compute_Core_Force();                 // steel core, over the core's slices
void Compute_Concrete_Force_Inside_Core();  // concrete filling a core

}  // namespace tarno
