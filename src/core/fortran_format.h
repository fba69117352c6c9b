// Formatted fields of the report, plot and run-time message files.
//
// One implementation of the Fortran edit descriptors that every line of the engine's
// output is built from. All of them are locale-independent, round correctly from the
// binary value, right-justify in their width and write w asterisks when the value does
// not fit. The decimal mark is an argument: the report and message files may use a
// comma, the plot file always uses the point.
//
//   F(v, w, d)   Fw.d: fixed point, d decimals; a leading zero when the field has room;
//                d = 0 keeps the point ("4321."); w = 0 is F0.d (as wide as needed).
//                A negative value that rounds to zero keeps its sign ("-0.00").
//   ES(v, w, d)  ESw.d: one non-zero digit, d decimals, E, sign, two exponent digits
//                (1.2500E-02); a three-digit exponent drops the E (1.2500-100).
//   E(v, w, d)   Ew.d: 0.dddE+xx (0.1250E-01), the same exponent rule.
//   I(v, w)      Iw: integer right-justified; w = 0 is I0.
//   A(s, w)      Aw: text right-justified when shorter, its first w characters when longer.
//
// Not-a-number and infinite values are written as "NaN" and "Infinity" (or "Inf") when
// the field has room for them, else as asterisks.
#pragma once

#include <string>
#include <string_view>

namespace tarno::field {

std::string F(double v, int w, int d, char decimal_mark = '.');
std::string ES(double v, int w, int d, char decimal_mark = '.');
std::string E(double v, int w, int d, char decimal_mark = '.');
std::string I(long long v, int w);
std::string A(std::string_view s, int w);

// The field of Write_Real_Value: n characters, the edit chosen by the value's magnitude.
std::string Real_Value(double v, int n, char decimal_mark = '.');

// The decimals with which the F (exponent: ES) fields of two values tell them apart: d
// where the fields of d decimals differ or the values are equal, else the fewest more
// that make the fields differ, up to the 17 significant digits that tell any two doubles
// apart (at most 16 decimals of ES; 22 of F, below which a value's field is 0).
int Decimals_Apart(double a, double b, int d, bool exponent = false, char decimal_mark = '.');
// The same for the E fields (0.dddE+xx) of two values: d, or the fewest more decimals.
int E_Decimals_Apart(double a, double b, int d, char decimal_mark = '.');

// The same fields appended to out, for the writers that build a line in place.
void Append_F(std::string& out, double v, int w, int d, char decimal_mark = '.');
void Append_ES(std::string& out, double v, int w, int d, char decimal_mark = '.');
void Append_E(std::string& out, double v, int w, int d, char decimal_mark = '.');
void Append_I(std::string& out, long long v, int w);
void Append_Real_Value(std::string& out, double v, int n, char decimal_mark = '.');

}  // namespace tarno::field
