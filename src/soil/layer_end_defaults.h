// The defaults that a layer's eps50 and subgrade modulus k take at an end typed 0.
//
// A 0 typed at one end of a layer, beside a value typed at the other end, stands for the
// default at that end: the value that the layer's criterion forms from that end's own
// values (its cohesion; in the sands and cemented c-phi soil its friction angle, and the
// average effective unit weight from the ground surface down to the end, as well; in
// hybrid liquefied sand the eps50 of its (N1)60-cs blow count). The
// end holds that default from before the input echo on, which prints it, and the nodes
// between take the line between the two ends. Where both ends are 0, every node takes
// the default of its own values. A top k of 0 in a sand, API sand or cemented c-phi layer
// is the exception: the default stands over the whole layer, whatever k its bottom gives.
#pragma once

#include <cstdint>

namespace tarno {

// Puts the default of every end typed 0 beside a typed end into the profile (rd_Epsilon50,
// rd_k_Top, rd_k_Bottom) and marks it (b_Epsilon50_Default, b_k_Default), for the layers
// of the criteria that read eps50 or k (the list of core/strain_and_k_criteria.h, which
// the checks of the input values ask too): soft clay with or without J, the three stiff
// clays, the two sands, cemented c-phi soil (a k alone) and hybrid liquefied sand. Called
// once per run, after the layers are chained and before the input echo, while US
// customary values are still as typed: the defaults are formed from the values in the
// analysis' units and written in them (eps50 has no unit, and k keeps its input unit). A
// sand's default needs the unit system of a report (US customary or SI): in the generic
// units of the earlier input forms its bottom keeps its 0.
void Take_Layer_End_Defaults();

// A sand, API sand or cemented c-phi layer c whose top k is 0 or less: its nodes take the
// default k over the whole layer, and a bottom k typed beside it is not used.
bool Default_k_Over_Layer(int32_t c);

// The default subgrade modulus of cemented c-phi soil for its cohesion c (psi or kPa),
// average effective unit weight (pci or kN/m3) and friction angle (degrees), by the run's
// loading: the cohesive default of the stiff clays by the class of c plus a frictional
// increment by the unit weight and the friction angle.
double Cemented_Silt_Default_k(double c, double gamma, double phi_deg);

}  // namespace tarno
