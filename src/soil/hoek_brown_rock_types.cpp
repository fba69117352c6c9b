/*
 * Maps Hoek-Brown rock type codes to a rock group, name and material constant mi, and applies them
 * to the massive-rock layers. Rock_Type reads the table for codes 1 to 42, derives mi for 43 to
 * 71, and returns an empty type otherwise. Take_Hoek_Brown_mi writes the mi of each massive-rock
 * layer's top code at both of its points. Check_Rock_Type_Code raises input error 92 for a code
 * outside 1 to 71.
 */
#include "soil/hoek_brown_rock_types.h"

#include <algorithm>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "input/input_errors.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_models.h"

namespace tarno {
namespace {

// Codes 1 to 42, in code order.
constexpr RockType kRockTypes[kLastNamedRockType] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

// Unclassified codes give mi = code - 39: 4 for code 43 up to 32 for code 71.
constexpr int32_t kUnclassifiedOffset = 39;

}  // namespace

RockType Rock_Type(int32_t t) {
  // Codes are 1-based. Code 35 reads kRockTypes[34], granite, with mi 32.
  if (t >= kFirstRockType && t <= kLastNamedRockType) return kRockTypes[t - 1];
  // Code 50 gives mi 50 - 39 = 11, with an empty name.
  if (t > kLastNamedRockType && t <= kLastRockType) return {"unclassified", "", t - kUnclassifiedOffset};
  // The default RockType has mi 0, which Take_Hoek_Brown_mi then writes for an invalid code.
  return {};
}

void Take_Hoek_Brown_mi() {
  SoilPropertyProfile& p = g_SoilProfile;
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    // A layer is massive rock when its p-y model is that exact table entry; every other layer
    // keeps its rd_HB_mi untouched.
    if (Find_PY_Model(c) != &g_PY_Models[kPYMassRock]) continue;
    // The top point's code (2c - 1) gives the mi for both points.
    const double mi = Rock_Type(p.i_HB_Rock_Type(2 * c - 1)).mi;
    p.rd_HB_mi(2 * c - 1) = mi;
    p.rd_HB_mi(2 * c) = mi;
  }
}

bool Check_Rock_Type_Code(int32_t c) {
  // Only the top point's code is checked, the same one that Take_Hoek_Brown_mi reads.
  const int32_t t = g_SoilProfile.i_HB_Rock_Type(2 * c - 1);
  if (fn_Is_Rock_Type(t)) return true;
  Input_Error(92,
              In_The_Data("SOIL LAYERS", "the rock type code of massive rock layer " + field::I(c, 0) + " is " +
                                             field::I(t, 0) +
                                             ".\nThe allowed codes are 1 to 42 (named rock types) and 43 to 71\n"
                                             "(unclassified rock with the Hoek-Brown constant mi = code - 39)."),
              "Correct the rock type code of the layer.");
  return false;
}

}  // namespace tarno
