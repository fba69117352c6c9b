// Checks made when the input file reaches END, before anything is derived from it.
#pragma once

namespace tarno {

// Stops with input error 92 when the options leave a choice open that the run cannot do
// without: no "Units" line has chosen the unit system, or no "ComputeEIOnly" line has
// chosen the analysis (the run then keeps each section's elastic bending stiffness)
// while a pile section is of a type other than elastic (11): the nonlinear types have
// none, and an elastic-plastic section (12) would stay elastic beyond its plastic moment.
void Check_Required_Choices();

// Stops with input error 92 when the load cases that the run would take cannot be
// solved: the count of the load-case table lies beyond its cases (an analysis of an
// earlier call stopped with its steps in the table), a load case of a full analysis has
// no load type (no LOADING block has filled its row: the reading of an earlier call's
// block failed after its count, or an AXIAL THRUST LOADS block raised the count), or a
// full analysis asks for a pile-head stiffness matrix, or with the sections' nonlinear
// bending stiffness for a push-over or buckling analysis, and has no load case (LRFD
// load combination) to take its axial thrust from.
void Check_Load_Cases();

}  // namespace tarno
