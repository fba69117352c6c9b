// What the checks of the input values share: the magnitudes that the analysis can work
// with, the units that the input gives them in, and how a message names a section's
// values. Every check stops with input error 93 through Stop_Unusable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarno {

// Whether the input is in US customary units.
bool US_Input();

// A value that is not zero and lies below the smallest normal number in magnitude: any
// quotient by it overflows.
bool Subnormal(double v);

// Finite, and far enough below the largest finite number for the small factors that the
// analysis multiplies the bounds of derived quantities by (pi / 4, unit factors of 1000,
// sums over the slices and bars, the curvatures of the elastic curves) before it stores
// or prints them.
bool Representable(double v);

// A dimension, an area or a material value that the analysis divides by and multiplies
// with: zero, or a number whose reciprocal is representable too.
bool Usable_Magnitude(double v);

// The sizes of the values that the input gives: 0, or a magnitude from 1E-200 to 1E+200
// in the input's units. The analysis multiplies and divides each value by others and by
// the sizes of the pile's increments, and its iterations square and cube some of them:
// beyond these sizes, far beyond those of any pile, soil or load, a quantity that it
// derives may overflow, or be a quotient by a number too small for it to be represented
// (the smallest denormal number and the largest finite one lie there).
// The loads and conditions at the pile head and the strength of concrete, whose use
// raises them to higher powers, stay within kLargestLoadSize (1E+100): a third power of
// it is finite.
inline constexpr int kUsableSizeDecades = 200;
inline constexpr double kSmallestUsableSize = 1.0e-200;  // 10 to the power -kUsableSizeDecades
inline constexpr double kLargestUsableSize = 1.0e200;    // 10 to the power kUsableSizeDecades
inline constexpr double kLargestLoadSize = 1.0e100;
bool Usable_Size(double v, double largest = kLargestUsableSize, double smallest = kSmallestUsableSize);
// "1E-200 to 1E+200" (or to the largest size given), for the messages.
std::string Usable_Size_Range(double largest = kLargestUsableSize);

// Whether the studies (stiffness matrix, push-over, buckling) can run: they follow the
// load cases of a full analysis only, and a run of the bending properties leaves their
// blocks unused.
bool Studies_Run();

// Input error 93 with the problem and solution, as running text or broken by hand: the
// error block fits them to the report's width.
void Stop_Unusable(std::string_view problem, std::string_view solution);

// The units of the input's depths along the pile ("ft" or "m"), forces and deflections.
std::string_view Depth_Unit();
// The unit of the input's depths by its name: "feet" or "metres".
std::string_view Depth_Unit_Name();
// A depth or length as read (feet or metres) in the units of the analysis (inches or
// metres), as the unit conversion will give it.
double Internal_Depth(double v);
std::string_view Force_Unit();
std::string_view Deflection_Unit();

// "SECTIONS block, Section s".
std::string Section_Name(int32_t s);

// The number of pile sections that this call's input describes, which the checks of the
// sections' values judge: the count of an earlier call's sections outlives an input
// without the block, their values do not.
int32_t Sections_Described();

// A value stored in metres (or square metres, ...) back in the millimetres of SI input:
// stored x factor. The input value was finite, so a product that rounds past the largest
// finite number stands for that number (the message's digits are the input's).
double In_Input_Unit(double stored, double factor);

// A value as typed into its field in the stored unit, typed / divisor: a value that the
// quotient makes 0 or a number below the smallest normal one, from one that was not 0,
// is kept as typed (model/input_text.h, Note_Typed_Value), so that the checks of the
// input judge and name it as typed.
void Store_Converted(double& field, double typed, double divisor);

// A section dimension, or a soil movement, as given: inches, or millimetres in SI input
// (stored in metres).
std::string Dimension_Text(double stored);

// Whether a section dimension, as it was typed (the value that its reader kept, or the
// stored value in inches or millimetres), is 0 or of a usable size: a reader that derives
// quantities from dimensions as it reads (the placement of bars and strands) leaves a
// value beyond the usable sizes to the checks at END, which name it as typed.
bool Usable_Dimension(const double& stored);

// A section area as given: square inches, or square millimetres in SI input.
std::string Area_Text(double stored);

// A coordinate of a bar, in the report's field (rounding noise shows as zero).
std::string Coordinate_Text(double stored);

}  // namespace tarno
