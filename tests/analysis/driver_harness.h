// A component harness for the analysis drivers: an elastic pile of one circular section
// in one soil layer, with the options, load cases and run files the drivers read, set
// directly without an input file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "soil/soil_harness.h"
#include "support/run_harness.h"

namespace tarno::test {

struct DriverPile {
  int32_t increments = 100;
  double length = 1200;   // in
  double ei = 1.0e10;     // lb-in2
  double diameter = 20;   // in
  double ks = 50;         // pci: a soil modulus of ks x diameter = 1000 psi
  double ground = 0;      // depth of the ground surface below the head
};

// US customary units, the pile, one "Elast SG" layer from the ground surface to the tip,
// no distributed loads, soil movements, tip shear or LRFD, elastic bending stiffness (no
// section pass), 100 iterations, tolerance 1e-5 in, deflection limit 100 in, no load
// cases, no error and no warnings.
void Set_Up_Driver_Pile(const DriverPile& pile);

// Replaces the soil layer by a "User p-y" layer whose curves at its top and bottom are
// (0, 0), (y1, pu), (1000 in, pu): linear to y1, then a constant resistance pu.
void Use_Plastic_User_Curves(double y1, double pu);

// Load case c with its type, conditions and axial thrust.
void Set_Load_Case(int32_t c, int32_t type, double condition1, double condition2, double thrust = 0);

// The lines of a file from the first one that starts with the text; empty when none does.
std::vector<std::string> From_Line(const std::vector<std::string>& lines, const std::string& start);

// The numeric field i (0-based) of a plot record whose fields are all ES15.7.
double Plot_Real(const std::string& record, int i);

}  // namespace tarno::test
