#include "core/fortran_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarno::field {
namespace {

std::string Asterisks(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

// Right-justifies s in w columns; w asterisks when it is longer; w = 0 keeps s as it is.
std::string Fit(std::string s, int w) {
  if (w <= 0) return s;
  const auto width = static_cast<std::size_t>(w);
  if (s.size() > width) return Asterisks(w);
  return std::string(width - s.size(), ' ') + s;
}

void Use_Decimal_Mark(std::string& s, char mark) {
  if (mark == '.') return;
  for (char& c : s)
    if (c == '.') c = mark;
}

// NaN and infinity in a field of width w (0: minimal).
std::string Non_Finite(double v, int w) {
  if (std::isnan(v)) return w == 0 || w >= 3 ? Fit("NaN", w) : Asterisks(w);
  const std::string sign = v < 0 ? "-" : "";
  const int len = static_cast<int>(sign.size());
  if (w == 0 || w >= 8 + len) return Fit(sign + "Infinity", w);
  if (w >= 3 + len) return Fit(sign + "Inf", w);
  return Asterisks(w);
}

std::string To_Chars(double a, std::chars_format f, int precision) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, f, precision);
  return std::string(buf, r.ptr);
}

// Splits the scientific text "m.mmme-xx" into mantissa and decimal exponent.
void Split_Scientific(const std::string& s, std::string& mantissa, int& exponent) {
  const auto e = s.find('e');
  mantissa = s.substr(0, e);
  exponent = std::atoi(s.c_str() + e + 1);
}

std::string Exponent_Text(int exponent) {
  const int a = std::abs(exponent);
  std::string digits = std::to_string(a);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  const char sign = exponent < 0 ? '-' : '+';
  // Three exponent digits take the place of the letter, as Fortran does.
  if (a >= 100) return std::string(1, sign) + digits;
  return std::string("E") + sign + digits;
}

}  // namespace

std::string F(double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) return Non_Finite(v, w);
  if (d < 0) d = 0;
  std::string s = To_Chars(std::fabs(v), std::chars_format::fixed, d);
  if (d == 0) s += '.';
  const std::string sign = std::signbit(v) ? "-" : "";
  // The leading zero is written only when the field has room for it.
  if (w > 0 && d > 0 && s[0] == '0' &&
      sign.size() + s.size() > static_cast<std::size_t>(w))
    s.erase(0, 1);
  s = sign + s;
  Use_Decimal_Mark(s, decimal_mark);
  return Fit(s, w);
}

std::string ES(double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) return Non_Finite(v, w);
  if (d < 0) d = 0;
  std::string mantissa;
  int exponent = 0;
  if (v == 0) {
    mantissa = d > 0 ? "0." + std::string(static_cast<std::size_t>(d), '0') : "0.";
  } else {
    Split_Scientific(To_Chars(std::fabs(v), std::chars_format::scientific, d), mantissa, exponent);
    if (d == 0) mantissa += '.';
  }
  std::string s = (std::signbit(v) && v != 0 ? "-" : "") + mantissa + Exponent_Text(exponent);
  Use_Decimal_Mark(s, decimal_mark);
  return Fit(s, w);
}

std::string E(double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) return Non_Finite(v, w);
  if (d < 1) d = 1;
  std::string digits;
  int exponent = 0;
  if (v == 0) {
    digits = std::string(static_cast<std::size_t>(d), '0');
  } else {
    std::string mantissa;
    Split_Scientific(To_Chars(std::fabs(v), std::chars_format::scientific, d - 1), mantissa, exponent);
    for (char c : mantissa)
      if (c != '.') digits += c;
    exponent += 1;
  }
  const std::string sign = std::signbit(v) && v != 0 ? "-" : "";
  const std::string tail = "." + digits + Exponent_Text(exponent);
  std::string s = sign + "0" + tail;
  if (w > 0 && s.size() > static_cast<std::size_t>(w)) s = sign + tail;
  Use_Decimal_Mark(s, decimal_mark);
  return Fit(s, w);
}

std::string I(long long v, int w) { return Fit(std::to_string(v), w); }

std::string A(std::string_view s, int w) {
  if (w <= 0) return std::string(s);
  const auto width = static_cast<std::size_t>(w);
  if (s.size() >= width) return std::string(s.substr(0, width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string Real_Value(double v, int n, char decimal_mark) {
  static constexpr double kPow10[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23,
                                      1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15,
                                      1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
                                      1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
                                      1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                                      1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,
                                      1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,
                                      1e26,  1e27,  1e28,  1e29,  1e30};
  const auto pow10 = [](int k) {
    if (k < -30) k = -30;
    if (k > 30) k = 30;
    return kPow10[k + 30];
  };
  const int w = n - 1;
  const auto decimals = [](int k) { return k > 0 ? k : 0; };
  const auto blank_then = [](const std::string& field) {
    std::string out(1, ' ');
    out.append(field);
    return out;
  };
  const double a = std::fabs(v);
  if (a < 1e-12) return blank_then(F(0.0, w, decimals(n - 8), decimal_mark));
  if (a > pow10(n - 3) - 1) return blank_then(ES(v, w, decimals(n - 8), decimal_mark));
  if (a > 1000) return blank_then(F(v, w, 0, decimal_mark));
  if (a > pow10(9 - n)) return blank_then(F(v, w, decimals(n - 6), decimal_mark));
  if (a >= pow10(7 - n)) return blank_then(F(v, w, decimals(n - 5), decimal_mark));
  if (a < pow10(7 - n)) return blank_then(ES(v, w, decimals(n - 8), decimal_mark));
  return A("  Not-a-Number", n);
}

}  // namespace tarno::field
