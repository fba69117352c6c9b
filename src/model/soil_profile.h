// The soil and rock properties of the layers, given at the top and the bottom of every
// layer, and the user-input p-y curves.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

// Point 2c-1 holds the top of layer c, point 2c its bottom.
inline constexpr int32_t kMaxSoilPoints = 80;
inline constexpr int32_t kMaxUserPYPoints = 50;

// How near two depths of the profile must lie, in the units of the analysis (inches or
// metres), for the strength functions to take them as one: a depth on a point of the
// profile, the bottom of a layer and the top of the next at an interface. The input's
// layers are thicker than this, and none begins above the bottom of the one above by
// more.
inline constexpr double kSoilDepthTolerance = 1e-6;

struct SoilPropertyProfile {
  int32_t i_Num_SoilData_Points = 0;
  int32_t i_Num_UnitWeight_Points = 0;
  Table1<double, kMaxSoilPoints> rd_SoilData_Depth{};    // of every property but the unit weight
  Table1<double, kMaxSoilPoints> rd_UnitWeight_Depth{};  // of rd_Gamma_Eff
  Table1<double, kMaxSoilPoints> rd_Gamma_Eff{};         // effective unit weight
  // Undrained shear strength; for "WeakRock" and "Vuggy LS" the uniaxial compressive
  // strength.
  Table1<double, kMaxSoilPoints> rd_Cohesion{};
  Table1<double, kMaxSoilPoints> rd_Friction_Angle{};  // degrees
  Table1<double, kMaxSoilPoints> rd_Epsilon50{};
  Table1<double, kMaxSoilPoints> rd_J_Factor{};
  Table1<double, kMaxSoilPoints> rd_RQD{};  // percent
  Table1<double, kMaxSoilPoints> rd_k_rm{};
  Table1<double, kMaxSoilPoints> rd_SPT_N{};
  Table1<double, kMaxSoilPoints> rd_CPT_qc{};
  Table1<double, kMaxSoilPoints> rd_DMT_Modulus{};
  Table1<double, kMaxSoilPoints> rd_PMT_Modulus{};
  Table1<double, kMaxSoilPoints> rd_Elastic_Subgrade{};
  Table1<double, kMaxSoilPoints> rd_Residual_Strength{};
  Table1<double, kMaxSoilPoints> rd_HB_qu{};
  Table1<double, kMaxSoilPoints> rd_HB_GSI{};
  Table1<double, kMaxSoilPoints> rd_HB_mi{};  // from the rock type, before the input echo
  Table1<double, kMaxSoilPoints> rd_Poisson_Ratio{};
  Table1<double, kMaxSoilPoints> rd_Intact_Rock_Modulus{};
  Table1<double, kMaxSoilPoints> rd_RockMass_Modulus{};
  Table1<int32_t, kMaxSoilPoints> i_Field_Test_Type{};  // "Piedmont": 1 SPT, 2 CPT, 3 DMT, other PMT
  Table1<int32_t, kMaxSoilPoints> i_HB_Rock_Type{};     // "MassRock"
  // The ends whose eps50 or subgrade modulus k (of SoilLayers) was typed 0 beside a value
  // typed at the other end, and holds the default that the end's own values give (the
  // values above hold it in place of the 0). Point 2c-1 is the top, 2c the bottom of
  // layer c.
  Table1<bool, kMaxSoilPoints> b_Epsilon50_Default{};
  Table1<bool, kMaxSoilPoints> b_k_Default{};
};

inline constinit SoilPropertyProfile g_SoilProfile;

// Depth of the ground surface below the pile head: the top of layer 1.
inline constinit double rd_Ground_Surface_Depth = 0;

// Curve 2c-1 at the top of a "User p-y" layer c, curve 2c at its bottom.
struct UserPYCurve {
  Table1<int32_t, kMaxSoilPoints> i_UserPY_NumPoints{};
  // Column 0 holds the curve's depth, columns 1..n the soil resistance of each point.
  Table2<double, 1, kMaxSoilPoints, 0, kMaxUserPYPoints> rd_UserPY_p{};
  Table2<double, 1, kMaxSoilPoints, 1, kMaxUserPYPoints> rd_UserPY_y{};

  // Back to a fresh process's curves. The reader of a curve writes its depth (column 0)
  // and then the points that its count holds, nothing else: with no depth and no count
  // set the tables are as a fresh process holds them, and their pages are not touched.
  void Clear() {
    bool written = false;
    for (long c = 1; c <= kMaxSoilPoints; ++c) written |= i_UserPY_NumPoints(c) != 0 || rd_UserPY_p(c, 0) != 0;
    if (written) Reset_To_Fresh(*this);
  }
};

inline constinit UserPYCurve g_UserPY;

}  // namespace tarno
