// Bending curves of elastic and elastic-plastic sections, which take no part in the slice
// analysis: synthetic tables of 150 points per axial thrust in the run's moment-curvature
// table, so that the pile analysis reads their stiffness as for every other section, with
// their plot records; the elastic-plastic section also gives the nodes of the section
// their moment and shear capacities and bending stiffness.
#pragma once

#include <cstdint>

namespace tarno {

// Section k of type 11: a straight line of the top E I, curvatures 10, 20, ... 1500. The
// top's moment of inertia is the one its top node takes: the closed form of its top
// dimensions where the section takes its values from its dimensions, else the input's.
void Compute_Elastic_Section_Stiffness(int32_t k);

// Section k of type 12: the top E I up to the yield curvature Mp / E I, then a moment
// held at the top plastic moment Mp (rising by 2e-8 Mp per point) up to 11 times it.
void Compute_Elastic_Plastic_Section_Stiffness(int32_t k);

}  // namespace tarno
