// Checks made when the input file reaches END, before anything is derived from it.
#pragma once

namespace tarno {

// Stops with input error 92 when no "Units" line of this input has chosen the unit
// system: each call starts without one, whatever an earlier call chose. Then, in the
// chosen units, the room for the bars, strands and cores of the sections
// (Check_Bars_And_Strands_Fit, section_geometry_checks.h).
void Check_Required_Choices();

// Stops with input error 92 when the load cases that the run would take cannot be
// solved: the count of the load-case table lies beyond its cases (an analysis of an
// earlier call stopped with its steps in the table), or a load case of a full analysis
// has no load type (no LOADING block has filled its row: the reading of an earlier
// call's block failed after its count, or an AXIAL THRUST LOADS block raised the count).
// Whether a full analysis has cases at all is a switch check (Check_Switch_Blocks).
void Check_Load_Cases();

}  // namespace tarno
