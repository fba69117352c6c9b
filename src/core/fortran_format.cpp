#include "core/fortran_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tarno::field {
namespace {

// The characters of one field while it is built: the digits of std::to_chars with the
// sign, point and exponent around them. No field of the engine comes near the capacity;
// a text that would not fit is cut, as std::to_chars cuts its digits at its buffer.
class Text {
 public:
  void put(char c) {
    if (n_ < kCapacity) s_[n_++] = c;
  }
  void put(const char* p, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) put(p[k]);
  }
  void put(std::string_view v) { put(v.data(), v.size()); }
  void repeat(char c, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) put(c);
  }
  std::size_t size() const { return n_; }
  std::string_view view() const { return {s_, n_}; }

 private:
  static constexpr std::size_t kCapacity = 512;
  char s_[kCapacity];
  std::size_t n_ = 0;
};

// The digits of a magnitude as std::to_chars writes them, in its own 400 characters.
struct Digits {
  char buf[400];
  std::size_t n = 0;
  std::string_view view() const { return {buf, n}; }
};

void Exact_To_Chars(Digits& out, double a, std::chars_format f, int precision) {
  const auto r = std::to_chars(out.buf, out.buf + sizeof out.buf, a, f, precision);
  out.n = static_cast<std::size_t>(r.ptr - out.buf);
}

// The digits of most fields, correctly rounded, from integer arithmetic on the binary
// value: a = m 2^e exactly, and a x 10^k rounded to an integer (ties to even, as the
// exact conversion rounds) is m 10^k 2^e or m 2^e / 10^-k with the remainder of the
// shift or the division deciding the rounding. Values whose scaled integer does not fit
// in 64 bits, and precisions past 19 decimals, take the exact conversion of the library.
constexpr int kMaxScale = 19;
constexpr uint64_t kPowersOfTen[kMaxScale + 1] = {1ULL,
                                                   10ULL,
                                                   100ULL,
                                                   1000ULL,
                                                   10000ULL,
                                                   100000ULL,
                                                   1000000ULL,
                                                   10000000ULL,
                                                   100000000ULL,
                                                   1000000000ULL,
                                                   10000000000ULL,
                                                   100000000000ULL,
                                                   1000000000000ULL,
                                                   10000000000000ULL,
                                                   100000000000000ULL,
                                                   1000000000000000ULL,
                                                   10000000000000000ULL,
                                                   100000000000000000ULL,
                                                   1000000000000000000ULL,
                                                   10000000000000000000ULL};

// An unsigned 128-bit integer, hi x 2^64 + lo.
struct U128 {
  uint64_t hi = 0;
  uint64_t lo = 0;
};

U128 Multiply(uint64_t a, uint64_t b) {
  const uint64_t a0 = a & 0xffffffffULL, a1 = a >> 32, b0 = b & 0xffffffffULL, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffULL) + (p10 & 0xffffffffULL);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffffULL)};
}

// q + 1 when the remainder is above half of the divisor, or at half with q odd.
bool Round_Up(bool above_half, bool at_half, uint64_t q) { return above_half || (at_half && (q & 1) != 0); }

// v / 2^s rounded to an integer, 1 <= s; false when it does not fit in 64 bits.
bool Shift_Round(U128 v, int s, uint64_t& n) {
  if (s >= 128) {  // v < 2^117 lies below half of 2^s
    n = 0;
    return true;
  }
  U128 q, rem, half;
  if (s == 64) {
    q = {0, v.hi};
    rem = {0, v.lo};
    half = {0, 1ULL << 63};
  } else if (s > 64) {
    q = {0, v.hi >> (s - 64)};
    rem = {v.hi & ((1ULL << (s - 64)) - 1), v.lo};
    half = {1ULL << (s - 65), 0};
  } else {
    q = {v.hi >> s, (v.lo >> s) | (v.hi << (64 - s))};
    rem = {0, v.lo & ((1ULL << s) - 1)};
    half = {0, 1ULL << (s - 1)};
  }
  if (q.hi != 0) return false;
  const bool above = rem.hi > half.hi || (rem.hi == half.hi && rem.lo > half.lo);
  const bool at = rem.hi == half.hi && rem.lo == half.lo;
  n = q.lo;
  if (Round_Up(above, at, n)) {
    if (n == UINT64_MAX) return false;
    ++n;
  }
  return true;
}

// A positive normal magnitude as m 2^e, m of 53 bits.
struct Binary {
  uint64_t m = 0;
  int e = 0;
};

Binary Binary_Of(double a) {
  const auto bits = std::bit_cast<uint64_t>(a);
  return {(bits & ((1ULL << 52) - 1)) | (1ULL << 52), static_cast<int>(bits >> 52) - 1075};
}

// a x 10^k rounded to an integer, for a positive normal magnitude; false outside the
// range this arithmetic covers.
bool Scaled_Round(double a, int k, uint64_t& n) {
  if (k > kMaxScale || k < -kMaxScale) return false;
  const Binary b = Binary_Of(a);
  const uint64_t m = b.m;
  const int e = b.e;
  if (k >= 0) {
    const U128 p = Multiply(m, kPowersOfTen[k]);
    if (e >= 0) {
      if (p.hi != 0 || e >= 64 || (e > 0 && (p.lo >> (64 - e)) != 0)) return false;
      n = p.lo << e;
      return true;
    }
    return Shift_Round(p, -e, n);
  }
  const uint64_t t = kPowersOfTen[-k];
  if (e >= 0) {
    if (e > 10) return false;
    const uint64_t v = m << e;  // m < 2^53, e <= 10: below 2^63
    const uint64_t q = v / t, r = v % t;
    n = q + (Round_Up(r > t - r, r == t - r, q) ? 1 : 0);
    return true;
  }
  // m / (t 2^s): the divisor must fit in 64 bits.
  const int s = -e;
  if (s >= 64 || (t >> (64 - s)) != 0) return false;
  const uint64_t divisor = t << s;
  const uint64_t q = m / divisor, r = m % divisor;
  n = q + (Round_Up(r > divisor - r, r == divisor - r, q) ? 1 : 0);
  return true;
}

// The decimal digits of n, most significant first.
std::size_t Integer_Digits(uint64_t n, char* digits) {
  const auto r = std::to_chars(digits, digits + 20, n);
  return static_cast<std::size_t>(r.ptr - digits);
}

int Split_Scientific(const Digits& d, std::size_t& mantissa_length);

// floor(log10 a), or one less, for a positive normal magnitude: from the binary exponent
// and a line through the logarithm of the 53-bit mantissa, which never lies above it.
int Decimal_Exponent_Estimate(double a) {
  const Binary b = Binary_Of(a);
  const double mantissa = static_cast<double>(b.m) * 0x1p-52;  // in [1, 2)
  const double log10_a = (b.e + 52) * 0.30102999566398120 + (mantissa - 1.0) * 0.30102999566398120;
  return static_cast<int>(std::floor(log10_a));
}

// A positive normal magnitude whose digits the scaled integer can give.
bool Scalable(double a, int precision) {
  return a >= std::numeric_limits<double>::min() && a <= std::numeric_limits<double>::max() && precision >= 0 &&
         precision <= kMaxScale;
}

// What std::to_chars writes for a finite magnitude in the fixed format with the given
// precision: from the scaled integer where it fits, else from the library's exact
// conversion.
void Fixed_Digits(Digits& out, double a, int precision) {
  constexpr std::chars_format f = std::chars_format::fixed;
  if (!Scalable(a, precision)) {
    Exact_To_Chars(out, a, f, precision);
    return;
  }
  uint64_t n = 0;
  if (!Scaled_Round(a, precision, n)) {
    Exact_To_Chars(out, a, f, precision);
    return;
  }
  char digits[20];
  const std::size_t count = Integer_Digits(n, digits);
  const auto d = static_cast<std::size_t>(precision);
  // n with leading zeros to d + 1 digits at least, the point before its last d.
  const std::size_t zeros = count > d ? 0 : d + 1 - count;
  const std::size_t total = zeros + count;
  out.n = 0;
  for (std::size_t k = 0; k < total; ++k) {
    if (k == total - d && d > 0) out.buf[out.n++] = '.';
    out.buf[out.n++] = k < zeros ? '0' : digits[k - zeros];
  }
}

// The precision + 1 significant digits of a positive finite magnitude, correctly
// rounded, into digits (no point), and the decimal exponent of the first: from the
// scaled integer where it fits, else from the library's exact conversion.
void Scientific_Digits(Digits& out, double a, int precision, int& exponent_out) {
  const auto exact = [&] {
    Digits s;
    Exact_To_Chars(s, a, std::chars_format::scientific, precision);
    std::size_t mantissa = 0;
    exponent_out = Split_Scientific(s, mantissa);
    out.n = 0;
    for (std::size_t k = 0; k < mantissa; ++k)
      if (s.buf[k] != '.') out.buf[out.n++] = s.buf[k];
  };
  if (!Scalable(a, precision) || precision + 1 > kMaxScale) return exact();
  // Scientific: precision + 1 significant digits, a x 10^(precision - E) rounded into
  // [10^precision, 10^(precision + 1)) for the decimal exponent E of the result. The
  // estimate of E is off by one at most. A result of exactly
  // 10^precision is either the value itself or a carry from the exponent below; it is the
  // exponent below when the value rounds there to fewer than 10^(precision + 1).
  const uint64_t low = kPowersOfTen[precision];
  const uint64_t high = kPowersOfTen[precision + 1];
  uint64_t n = 0;
  int exponent = Decimal_Exponent_Estimate(a);
  bool ok = false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ok = Scaled_Round(a, precision - exponent, n);
    if (!ok || (n >= low && n < high)) break;
    exponent += n < low ? -1 : 1;
  }
  uint64_t below = 0;
  if (ok && n == low && (ok = Scaled_Round(a, precision - exponent + 1, below)) && below < high) {
    n = below;
    --exponent;
  }
  if (!ok || n < low || n >= high) return exact();
  out.n = Integer_Digits(n, out.buf);
  exponent_out = exponent;
}

// Appends s right-justified in w columns; w asterisks when it is longer; w = 0 appends s
// as it is. The decimal point of s becomes the decimal mark.
void Fit(std::string& out, std::string_view s, int w, char mark = '.') {
  if (w > 0) {
    const auto width = static_cast<std::size_t>(w);
    if (s.size() > width) {
      out.append(width, '*');
      return;
    }
    out.append(width - s.size(), ' ');
  }
  const std::size_t text = out.size();
  out.append(s);
  if (mark != '.')
    for (std::size_t k = text; k < out.size(); ++k)
      if (out[k] == '.') out[k] = mark;
}

// NaN and infinity in a field of width w (0: minimal).
void Non_Finite(std::string& out, double v, int w) {
  if (std::isnan(v)) {
    if (w == 0 || w >= 3)
      Fit(out, "NaN", w);
    else
      out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
    return;
  }
  const bool negative = v < 0;
  const int len = negative ? 1 : 0;
  if (w == 0 || w >= 8 + len)
    Fit(out, negative ? "-Infinity" : "Infinity", w);
  else if (w >= 3 + len)
    Fit(out, negative ? "-Inf" : "Inf", w);
  else
    out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
}

// The scientific digits "m.mmme-xx" of std::to_chars split into the mantissa before the
// 'e' and the decimal exponent after it.
int Split_Scientific(const Digits& d, std::size_t& mantissa_length) {
  const std::string_view s = d.view();
  const std::size_t e = s.find('e');
  mantissa_length = e == std::string_view::npos ? s.size() : e;
  if (e == std::string_view::npos) return 0;
  int exponent = 0;
  std::size_t k = e + 1;
  const bool negative = k < s.size() && s[k] == '-';
  if (k < s.size() && (s[k] == '-' || s[k] == '+')) ++k;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) exponent = exponent * 10 + (s[k] - '0');
  return negative ? -exponent : exponent;
}

// E, sign and two digits; three exponent digits take the place of the letter, as
// Fortran does.
void Put_Exponent(Text& t, int exponent) {
  const int a = exponent < 0 ? -exponent : exponent;
  char digits[12];
  const auto r = std::to_chars(digits, digits + sizeof digits, a);
  const auto count = static_cast<std::size_t>(r.ptr - digits);
  const char sign = exponent < 0 ? '-' : '+';
  if (a < 100) t.put('E');
  t.put(sign);
  if (count < 2) t.put('0');
  t.put(digits, count);
}

}  // namespace

void Append_F(std::string& out, double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) {
    Non_Finite(out, v, w);
    return;
  }
  if (d < 0) d = 0;
  Digits digits;
  Fixed_Digits(digits, std::fabs(v), d);
  std::string_view s = digits.view();
  const bool negative = std::signbit(v);
  const std::size_t length = s.size() + (d == 0 ? 1 : 0) + (negative ? 1 : 0);
  // The leading zero is written only when the field has room for it.
  if (w > 0 && d > 0 && !s.empty() && s[0] == '0' && length > static_cast<std::size_t>(w)) s.remove_prefix(1);
  Text t;
  if (negative) t.put('-');
  t.put(s);
  if (d == 0) t.put('.');
  Fit(out, t.view(), w, decimal_mark);
}

void Append_ES(std::string& out, double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) {
    Non_Finite(out, v, w);
    return;
  }
  if (d < 0) d = 0;
  Text t;
  if (std::signbit(v) && v != 0) t.put('-');
  int exponent = 0;
  if (v == 0) {
    t.put("0.");
    t.repeat('0', static_cast<std::size_t>(d));
  } else {
    Digits digits;
    Scientific_Digits(digits, std::fabs(v), d, exponent);
    t.put(digits.buf[0]);
    t.put('.');
    t.put(digits.buf + 1, digits.n - 1);
  }
  Put_Exponent(t, exponent);
  Fit(out, t.view(), w, decimal_mark);
}

void Append_E(std::string& out, double v, int w, int d, char decimal_mark) {
  if (!std::isfinite(v)) {
    Non_Finite(out, v, w);
    return;
  }
  if (d < 1) d = 1;
  // The tail ".ddddE+xx", then the sign and the leading zero in front when they fit.
  Text tail;
  tail.put('.');
  int exponent = 0;
  if (v == 0) {
    tail.repeat('0', static_cast<std::size_t>(d));
  } else {
    Digits digits;
    Scientific_Digits(digits, std::fabs(v), d - 1, exponent);
    ++exponent;
    tail.put(digits.buf, digits.n);
  }
  Put_Exponent(tail, exponent);
  const bool negative = std::signbit(v) && v != 0;
  const std::size_t full = tail.size() + 1 + (negative ? 1 : 0);
  Text t;
  if (negative) t.put('-');
  if (!(w > 0 && full > static_cast<std::size_t>(w))) t.put('0');
  t.put(tail.view());
  Fit(out, t.view(), w, decimal_mark);
}

void Append_I(std::string& out, long long v, int w) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, v);
  Fit(out, std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)), w);
}

void Append_Real_Value(std::string& out, double v, int n, char decimal_mark) {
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
  const double a = std::fabs(v);
  // A value that is not a number fails every comparison of the magnitude below.
  if (std::isnan(a)) {
    out.append(A("  Not-a-Number", n));
    return;
  }
  out += ' ';
  if (a < 1e-12) return Append_F(out, 0.0, w, decimals(n - 8), decimal_mark);
  if (a > pow10(n - 3) - 1) return Append_ES(out, v, w, decimals(n - 8), decimal_mark);
  if (a > 1000) return Append_F(out, v, w, 0, decimal_mark);
  if (a > pow10(9 - n)) return Append_F(out, v, w, decimals(n - 6), decimal_mark);
  if (a >= pow10(7 - n)) return Append_F(out, v, w, decimals(n - 5), decimal_mark);
  Append_ES(out, v, w, decimals(n - 8), decimal_mark);
}

std::string F(double v, int w, int d, char decimal_mark) {
  std::string s;
  Append_F(s, v, w, d, decimal_mark);
  return s;
}

std::string ES(double v, int w, int d, char decimal_mark) {
  std::string s;
  Append_ES(s, v, w, d, decimal_mark);
  return s;
}

std::string E(double v, int w, int d, char decimal_mark) {
  std::string s;
  Append_E(s, v, w, d, decimal_mark);
  return s;
}

std::string I(long long v, int w) {
  std::string s;
  Append_I(s, v, w);
  return s;
}

std::string A(std::string_view s, int w) {
  if (w <= 0) return std::string(s);
  const auto width = static_cast<std::size_t>(w);
  if (s.size() >= width) return std::string(s.substr(0, width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string Real_Value(double v, int n, char decimal_mark) {
  std::string s;
  Append_Real_Value(s, v, n, decimal_mark);
  return s;
}

int Decimals_Apart(double a, double b, int d, bool exponent, char decimal_mark) {
  const auto fields = [&](int decimals) {
    return exponent ? ES(a, 0, decimals, decimal_mark) == ES(b, 0, decimals, decimal_mark)
                    : F(a, 0, decimals, decimal_mark) == F(b, 0, decimals, decimal_mark);
  };
  const int most = exponent ? 16 : 22;
  int decimals = d;
  if (a == b) return decimals;
  while (decimals < most && fields(decimals)) ++decimals;
  return decimals;
}

int E_Decimals_Apart(double a, double b, int d, char decimal_mark) {
  // An E field of d decimals shows the d significant digits of an ES field of d - 1.
  return d < 1 ? d : Decimals_Apart(a, b, d - 1, true, decimal_mark) + 1;
}

}  // namespace tarno::field
