// What the analysis drivers share to set up, solve and read one step: the step's node
// layout, the pile-head condition of a load-case row, the iteration settings, the walk
// that finds the largest moment and shear, the logarithmic series of the step lists,
// the check of a control code, the pile-head loading lines of their reports and the
// lines that say why a study's series of trials ended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/pile_iteration.h"

namespace tarno {

class TextFile;

// Where the load terms of a step's nodes come from.
enum class StepLoads {
  None,                 // no lateral load along the pile: the step is loaded at the head only
  DistributedProfile,   // the distributed-load profile of the current case (i_DistLoad_Profile)
};

// Lays the nodes of a step out on a pile of the given length (stored as rd_Pile_Length):
// every node's load term 0 and the pile at rest (Set_Pile_At_Rest), the nodes at
// (k - 1) L / N with their vertical depths, the load terms, the pile properties with the
// bending stiffness and the reference stiffness of the EI update, the section and layer
// maps, in LRFD runs the LRFD nodal load tables (with their report tables), and the soil
// movement of load case soil_movement_case (0: the common profile only). Stops as the
// layout does.
void Lay_Out_Step_Nodes_And_Loads(double length, StepLoads loads, int32_t soil_movement_case);

// The same, then the starting moduli with the "Vuggy LS" layers' models, as the analysis
// drivers start each step. Stops as the layout and the starting pass do.
void Lay_Out_Step_Nodes(double length, StepLoads loads, int32_t soil_movement_case);

// The pile-head condition of load-case row r: its load type, axial thrust and the two
// conditions in the meaning of the type; no tip shear.
void Set_Head_Condition_From_Row(int32_t r);

// Solves load-case row s as a step of the stiffness-matrix or push-over analysis: its
// pile-head condition, the nodes of the full pile with no load along it, the starting
// moduli (no p-y pass precedes the first solution), the bending stiffness of its thrust
// among the given curves, then the iterations, which end at a value that is not finite.
// The maximum moment, shear and stress are reset before the step and, when asked,
// before every solution.
PileIterationResult Solve_Head_Loaded_Step(int32_t s, bool reset_maxima_every_iteration, ThrustCurveSet curves);

// How a trial of a study (deflection against pile length, buckling) ended.
enum class StudyTrialEnd {
  Record,           // converged, with the head deflection short of the limit
                    // (fn_Beyond_Deflection_Limit) and the last change strictly within
                    // the tolerance
  Dropped,          // converged otherwise: the next trial follows
  NotConverged,     // no convergence within the iterations limit: the series ends quietly
  DeflectionLimit,  // after iteration 10 the head deflection reached the limit without
                    // convergence: the series ends quietly
  NotFinite,        // a deflection or the largest change is not finite: the series ends
                    // quietly
  BeyondCriticalThrust,  // converged beyond the critical thrust of the pile: no result, the
                         // series ends quietly as at a trial that failed
  Stopped,          // an error number is set
};

// Whether the trial ended its series quietly: the trials after it are not made.
constexpr bool fn_Ends_Series(StudyTrialEnd end) {
  return end == StudyTrialEnd::NotConverged || end == StudyTrialEnd::DeflectionLimit ||
         end == StudyTrialEnd::NotFinite || end == StudyTrialEnd::BeyondCriticalThrust;
}

// Why a trial ended its series (fn_Ends_Series), as a sentence that starts with its
// subject: "it did not converge within the limit of 200 iterations."; empty for the other
// ends.
std::string Trial_End_Text(StudyTrialEnd end);

// The lines under a study's table that say at which trial its series ended before its
// last, where ("an axial thrust of 7105. kN", "a pile length of 6.5000 ft") and why (a
// sentence of Trial_End_Text's form): an empty line, "The trials ended at trial t of n,
// at <where>:" and the sentence, wrapped where it is longer than a line.
void Write_Trials_End(int32_t trial, int32_t trials, std::string_view where, std::string_view why);

// The curves that the push-over steps and the buckling trials choose among: every curve
// when the studies take curves at their own thrusts, else the load cases'.
ThrustCurveSet Study_Curve_Set();

// With the trial's nodes, moduli and pile-head condition set: the bending stiffness of its
// thrust among the given curves, the maximum moment, shear and stress reset, and the
// iterations.
StudyTrialEnd Solve_Study_Trial(ThrustCurveSet curves);

// The settings of a driver's iterations: the p-y pass between solutions and, in a full
// analysis with nonlinear bending, the bending-stiffness update among the given curves.
PileIterationSettings Step_Iteration_Settings(ThrustCurveSet curves);

// Walks the nodes of the last solution from the head to the tip and leaves in
// rd_Max_Moment and rd_Max_Shear the signed moment and shear of largest magnitude (the
// shallower node on a tie). Returns the shear at the head.
double Walk_Nodes_For_Maxima();

// A control code or count read from the input that the analysis cannot work with stops
// with input error 92 naming the block, the item, the value and the allowed range.
bool Control_Code_In_Range(std::string_view block, std::string_view item, int32_t value, int32_t lo,
                           int32_t hi);

// One pile-head loading line of the drivers' reports: the label (which holds its "= "),
// the value in its field, and the unit after one blank (none for a slope).
enum class LoadingValue { Force, Moment, Slope, RotationalStiffness, Deflection };
void Write_Loading_Line(std::string_view label, double value, LoadingValue kind);
// The same line on the given file. A block that names the value in a sentence as well
// (the sentence's digits: Real_Value_Text of 12 columns) gives it AsNamed: the field's
// decimals where they show the value as the sentence does, else the fewest more that do
// (a shear of -4.225504 kN is not "-4. kN").
enum class LoadingDigits { Field, AsNamed };
void Write_Loading_Line(TextFile& file, std::string_view label, double value, LoadingValue kind,
                        LoadingDigits digits = LoadingDigits::Field);

}  // namespace tarno
