// The checks made when the input file reaches END, in one ordered list, before anything
// is derived from the input for the run.
#pragma once

namespace tarno {

// What a grammar of the input file checks at "END" beyond what every grammar checks.
struct EndOfInputChecks {
  // Stops with input error 92 when the input has chosen no unit system (each grammar
  // chooses it in its own OPTIONS lines).
  void (*check_units)();
  // The current grammar's checks of the numeric controls that its OPTIONS blocks have not
  // given, of the bending-stiffness choice, of the load cases, of the values that no
  // pile, soil or study can have and of the tables in depth.
  bool check_values;
};

// The checks at "END" of every grammar, in the order of the list kEndChecks of the
// source file, each stopping the run at its first error: the load cases that the input
// has not given are dropped; then the sections that no version analyses and the unit
// system; where the grammar checks the values, the numeric controls, the bending-stiffness
// choice and the load cases, the sizes of the values as typed, the rules of the table of
// values and the values that a criterion judges at its nodes alone; in every grammar the
// sums of the LRFD load factors; where the grammar checks the values, the checks that
// derive quantities from the values (the pile's increments, the elastic sections, the
// input bending curves, the room for bars, strands and cores, the depths of the soil
// layers); in every grammar the buckling controls, the studies whose steps move the pile
// head by nothing and the switches that ask for blocks; where the grammar checks the
// values, the tables in depth and then the head deflections that the input prescribes,
// which read the soil movement at the head. Then the list of distinct axial thrusts is
// built.
void Finish_Input_Checks(const EndOfInputChecks& checks);

// Stops with input error 92 when no "Units" line of this input has chosen the unit
// system: each call starts without one, whatever an earlier call chose.
void Check_Required_Choices();

// Stops with input error 92 when the load cases that the run would take cannot be
// solved: the count of the load-case table lies beyond its cases (an analysis of an
// earlier call stopped with its steps in the table), or a load case of a full analysis
// has no load type (no LOADING block has filled its row: the reading of an earlier
// call's block failed after its count, or an AXIAL THRUST LOADS block raised the count).
// Whether a full analysis has cases at all is a switch check (Check_Switch_Blocks).
void Check_Load_Cases();

}  // namespace tarno
