// The blocks that modify the soil springs: soil movements, tip shear, batter and slope,
// p- and y-multipliers and the depths of printed p-y curves. Values are stored in the
// input's units (SI soil movements excepted, which are stored in metres); the unit
// normalisation converts the rest.
#pragma once

namespace tarno {

// SOIL MOVEMENTS: the common profile with "UseSoilMovement ONE", one profile per load
// case of the count in force with "ALL", nothing otherwise. A profile of fewer than 2 or
// more than 100 points is input error 53.
void Read_Soil_Movements();

// The common soil movement profile (profile 0) with its progress line.
void Read_Common_Soil_Movement();

// TIP SHEAR: rows of tip deflection and tip shear, read whatever the options say.
void Read_Tip_Shear();

// PILE BATTER AND SLOPE: the ground slope and the pile batter in degrees, stored in
// radians with the effective slope (slope less batter).
void Read_Batter_And_Slope();
// A slope and a batter of 0, which an input without PILE BATTER AND SLOPE takes.
void Level_Ground_And_Vertical_Pile();

// GROUP EFFECT FACTORS and GROUPEFF: the row count always, the rows of depth, p- and
// y-multiplier only with "UsePYModifiers YES".
void Read_Group_Effect_Factors();

// DEPTHS OF PRINTED P-Y CURVES: clears the y-values of every record; with
// "PrintPYCurves YES" reads the depths; then sorts the depths held ascending and removes
// each depth within 1e-6 of a depth kept before it.
void Read_Printed_PY_Depths();

// The count of printed p-y depths (at most 100) and one line per depth of index (not
// kept) and depth, stored in input order.
void Read_Printed_PY_Depth_Lines();

}  // namespace tarno
