/*
 * Maps a massive-rock layer's rock type code to its Hoek-Brown constant mi and to the report line
 * that names the rock. Codes 1 to 42 index a table of named rocks, codes 43 to 71 derive mi from
 * the code, and any other code gives mi 0 and an empty line. Set_Hoek_Brown_mi reads the layer's
 * code from the shared soil profile and rejects an out-of-range code with input error 92. For a
 * valid code it writes the rock type line and stores mi at both of the layer's profile points.
 */
#include "report/hoek_brown_rock_types.h"

#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "input/input_errors.h"
#include "model/soil_profile.h"

namespace tarno {
namespace {

// One named rock: the group and name that the report line prints, and its whole-number mi.
struct RockType {
  std::string_view group;
  std::string_view name;
  int32_t mi;
};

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

int32_t Hoek_Brown_mi(int32_t t) {
  // Code t sits at index t - 1, so code 1 gives anhydrite with mi 12 and code 42 gives tuff with
  // mi 13.
  if (t >= kFirstRockType && t <= kLastNamedRockType) return kRockTypes[t - 1].mi;
  // Example: code 50 gives 50 - 39 = 11.
  if (t > kLastNamedRockType && t <= kLastRockType) return t - kUnclassifiedOffset;
  return 0;
}

std::string Rock_Type_Line(int32_t t) {
  const std::string mi = field::I(Hoek_Brown_mi(t), 0);
  if (t >= kFirstRockType && t <= kLastNamedRockType) {
    const RockType& r = kRockTypes[t - 1];
    return "   The rock type is (" + std::string(r.group) + ") " + std::string(r.name) +
           ", Hoek-Brown Material Constant mi = " + mi;
  }
  if (t > kLastNamedRockType && t <= kLastRockType)
    return "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + mi;
  return std::string();
}

bool Set_Hoek_Brown_mi(int32_t c) {
  SoilPropertyProfile& p = g_SoilProfile;
  // The code is read at point 2c - 1, the first of layer c's two profile points; layer 3 reads
  // point 5.
  const int32_t t = p.i_HB_Rock_Type(2 * c - 1);
  if (t < kFirstRockType || t > kLastRockType) {
    Input_Error(92,
                In_The_Data("SOIL LAYERS", "the rock type code of massive rock layer " + field::I(c, 0) + " is " +
                                               field::I(t, 0) +
                                               ".\nThe allowed codes are 1 to 42 (named rock types) and 43 to 71\n"
                                               "(unclassified rock with the Hoek-Brown constant mi = code - 39)."),
                "Correct the rock type code of the layer.");
    return false;
  }
  // The code has already been checked to lie in 1..71, so the line written here is never empty.
  Write_Text_Line(Rock_Type_Line(t));
  const double mi = Hoek_Brown_mi(t);
  // Points 2c - 1 and 2c get the same value, so mi is constant through the layer.
  p.rd_HB_mi(2 * c - 1) = mi;
  p.rd_HB_mi(2 * c) = mi;
  return true;
}

}  // namespace tarno
