#include "core/fortran_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tarno::field {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FixedCase {
  double v;
  int w, d;
  char mark;
  const char* expected;
};

TEST(FortranFixedField, WritesFwdWithLeadingZeroSignAndOverflow) {
  const FixedCase cases[] = {
      {0.001, 11, 7, '.', "  0.0010000"},
      {4321.4, 11, 0, '.', "      4321."},
      {0.5, 5, 4, '.', ".5000"},  // no room for the leading zero
      {0.5, 6, 4, '.', "0.5000"},
      {-0.5, 6, 4, '.', "-.5000"},
      {-0.5, 7, 4, '.', "-0.5000"},
      {-0.001, 6, 2, '.', " -0.00"},  // rounds to zero and keeps its sign
      {-0.0, 5, 2, '.', "-0.00"},
      {1000, 11, 6, '.', "1000.000000"},
      {-1000, 11, 6, '.', "***********"},
      {999.9999999, 11, 6, '.', "1000.000000"},
      {-999.9999999, 11, 6, '.', "***********"},
      {12.5, 11, 6, ',', "  12,500000"},
      {0.0, 9, 2, '.', "     0.00"},
      {123.456, 15, 3, '.', "        123.456"},
      {0.125, 0, 3, '.', "0.125"},  // F0.d
      {-3.26, 0, 1, '.', "-3.3"},
      {1234.5678, 0, 2, ',', "1234,57"},
      {2.675, 5, 2, '.', " 2.67"},  // 2.675 is 2.67499999... in binary
      {kNaN, 10, 2, '.', "       NaN"},
      {kInf, 10, 2, '.', "  Infinity"},
      {-kInf, 5, 1, '.', " -Inf"},
      {kInf, 2, 1, '.', "**"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(F(c.v, c.w, c.d, c.mark), c.expected) << "F" << c.w << "." << c.d << " of " << c.v;
}

TEST(FortranExponentField, WritesESwdWithOneLeadingDigit) {
  const FixedCase cases[] = {
      {0.0125, 12, 4, '.', "  1.2500E-02"},
      {0.0000012345, 11, 4, '.', " 1.2345E-06"},
      {-0.0000012345, 11, 4, '.', "-1.2345E-06"},
      {5.5e10, 11, 4, '.', " 5.5000E+10"},
      {0.0, 15, 7, '.', "  0.0000000E+00"},
      {-0.0, 15, 7, '.', "  0.0000000E+00"},
      {-12.5, 15, 7, '.', " -1.2500000E+01"},
      {9.99999e9, 11, 4, '.', " 1.0000E+10"},  // rounding carries into the exponent
      {1e100, 11, 4, '.', " 1.0000+100"},      // three exponent digits drop the E
      {1.5e-200, 11, 4, '.', " 1.5000-200"},
      {1.2345e5, 9, 4, '.', "*********"},
      {0.0125, 12, 4, ',', "  1,2500E-02"},
      {kNaN, 15, 7, '.', "            NaN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ES(c.v, c.w, c.d, c.mark), c.expected) << "ES" << c.w << "." << c.d << " of " << c.v;
}

TEST(FortranExponentField, WritesEwdAsZeroPointDigits) {
  const FixedCase cases[] = {
      {0.0125, 12, 4, '.', "  0.1250E-01"},
      {0.0, 12, 4, '.', "  0.0000E+00"},
      {-123456.0, 12, 4, '.', " -0.1235E+06"},
      {1.0, 15, 8, '.', " 0.10000000E+01"},
      {9.99996, 12, 4, '.', "  0.1000E+02"},
      {1e100, 10, 4, '.', "0.1000+101"},
      {0.0125, 10, 4, '.', "0.1250E-01"},
      {0.0125, 9, 4, '.', ".1250E-01"},  // no room for the leading zero
      {-0.0125, 10, 4, '.', "-.1250E-01"},
      {0.0125, 8, 4, '.', "********"},
      {0.0125, 12, 4, ',', "  0,1250E-01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(E(c.v, c.w, c.d, c.mark), c.expected) << "E" << c.w << "." << c.d << " of " << c.v;
}

TEST(FortranIntegerAndTextFields, RightJustifyCutAndOverflow) {
  EXPECT_EQ(I(42, 5), "   42");
  EXPECT_EQ(I(0, 5), "    0");
  EXPECT_EQ(I(-7, 0), "-7");
  EXPECT_EQ(I(123456, 4), "****");
  EXPECT_EQ(I(-123, 4), "-123");
  EXPECT_EQ(A("abc", 5), "  abc");
  EXPECT_EQ(A("abcdef", 3), "abc");
  EXPECT_EQ(A("abc", 0), "abc");
}

struct RealCase {
  double v;
  int n;
  const char* expected;
};

// Every field of Write_Real_Value is n characters wide: one blank and n - 1 columns.
TEST(RealValueField, ChoosesTheEditByMagnitude) {
  const RealCase cases[] = {
      {0.0, 12, "      0.0000"},
      {-1e-13, 12, "      0.0000"},  // replaced by zero, no sign
      {-0.0, 12, "      0.0000"},
      {1000, 12, " 1000.000000"},      // rule 4
      {-1000, 12, " ***********"},     // does not fit F11.6
      {1000.7, 12, "       1001."},    // rule 3
      {4321.4, 12, "       4321."},
      {999999999, 12, "  999999999."},  // rule 3
      {1e9, 12, "  1.0000E+09"},        // rule 2
      {5.5e10, 12, "  5.5000E+10"},
      {0.001, 12, "   0.0010000"},      // rule 5 at its upper bound
      {0.0010001, 12, "    0.001000"},   // rule 4
      {1e-5, 12, "   0.0000100"},       // rule 5 at its lower bound
      {9.99e-6, 12, "  9.9900E-06"},     // rule 6
      {12.5, 12, "   12.500000"},
      {0.000125, 12, "   0.0001250"},
      {0.0000025, 12, "  2.5000E-06"},
      {1e100, 12, "  1.0000+100"},
      {kInf, 12, "    Infinity"},
      {kNaN, 12, "  Not-a-Numb"},
      {kNaN, 14, "  Not-a-Number"},
      {kNaN, 16, "    Not-a-Number"},
      // n = 10: bounds 10^7 - 1, 0.1 and 0.001; fields ES9.2, F9.0, F9.4, F9.5, F9.2.
      {0.0, 10, "      0.00"},
      {1e7, 10, "  1.00E+07"},
      {9999999, 10, "  9999999."},
      {0.5, 10, "    0.5000"},
      {0.1, 10, "   0.10000"},
      {0.001, 10, "   0.00100"},
      {0.0009, 10, "  9.00E-04"},
      // n = 20: bounds 10^17 - 1, 1e-11 and 1e-13.
      {12.5, 20, "   12.50000000000000"},
      {2e17, 20, "  2.000000000000E+17"},
  };
  for (const auto& c : cases) {
    const std::string got = Real_Value(c.v, c.n);
    EXPECT_EQ(got, c.expected) << c.v << " in " << c.n;
    EXPECT_EQ(got.size(), static_cast<std::size_t>(c.n)) << c.v << " in " << c.n;
  }
}

TEST(RealValueField, WritesTheDecimalComma) {
  EXPECT_EQ(Real_Value(12.5, 12, ','), "   12,500000");
  EXPECT_EQ(Real_Value(5.5e10, 12, ','), "  5,5000E+10");
  EXPECT_EQ(Real_Value(4321.4, 12, ','), "       4321,");
}

// The C library's printf rounds correctly from the binary value; each field must hold its
// digits. The references are printf's "%.*f" and "%.*E" of the magnitude, with the
// exponent in the field's notation (three digits drop the letter E).
std::string Printf(const char* format, int precision, double a) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, precision, a);
  return buf;
}

// printf's "m.mmmE+xx" as the exponent of the field notation: E, sign and two digits, or
// sign and three digits.
std::string Field_Exponent(int exponent) {
  char buf[16];
  const int a = exponent < 0 ? -exponent : exponent;
  std::snprintf(buf, sizeof buf, a >= 100 ? "%c%d" : "E%c%02d", exponent < 0 ? '-' : '+', a);
  return buf;
}

// Values over the whole range of magnitudes, and values at or next to a rounding tie of
// a few decimals (k + 1/2) / 10^d, where a formatter that rounds from a decimal
// approximation goes wrong.
double Random_Value(std::mt19937_64& random) {
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  std::uniform_int_distribution<int> small_exponent(-12, 12);
  std::uniform_int_distribution<int> sign(0, 1);
  std::uniform_int_distribution<long> count(0, 1000000);
  double v = 0;
  switch (kind(random)) {
    case 0:
      v = unit(random) * std::pow(10.0, exponent(random));
      break;
    case 1:
      v = unit(random) * std::pow(10.0, small_exponent(random));
      break;
    default: {
      const double tie = (static_cast<double>(count(random)) + 0.5) / std::pow(10.0, small_exponent(random) % 7 + 6);
      v = sign(random) ? std::nextafter(tie, 0.0) : tie;
      break;
    }
  }
  return sign(random) ? -v : v;
}

TEST(FortranFieldsAgainstPrintf, EveryFieldHoldsTheDigitsThatPrintfRoundsTo) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> decimals(0, 12);
  std::uniform_int_distribution<int> extra_width(0, 6);
  for (int k = 0; k < 100000; ++k) {
    const double v = Random_Value(random);
    const int d = decimals(random);
    const double a = std::fabs(v);
    const std::string sign = std::signbit(v) && v != 0 ? "-" : "";

    // Fw.d: F0.d is the sign, printf's digits and, for d = 0, the point; a field wide
    // enough holds the same right-justified.
    const std::string fixed = sign + Printf("%.*f", d, a) + (d == 0 ? "." : "");
    if (fixed.size() < 400) {
      ASSERT_EQ(F(v, 0, d), fixed) << "F0." << d << " of " << v;
      const int w = static_cast<int>(fixed.size()) + extra_width(random);
      ASSERT_EQ(F(v, w, d), std::string(static_cast<std::size_t>(w) - fixed.size(), ' ') + fixed) << v;
    }

    // ESw.d: printf's mantissa of d decimals and its exponent.
    const std::string sci = Printf("%.*E", d, a);
    const std::size_t e = sci.find('E');
    const std::string es = sign + sci.substr(0, e) + (d == 0 ? "." : "") + Field_Exponent(std::atoi(sci.c_str() + e + 1));
    const int w = static_cast<int>(es.size()) + extra_width(random);
    ASSERT_EQ(ES(v, w, d), std::string(static_cast<std::size_t>(w) - es.size(), ' ') + es) << "ES of " << v;

    // Ew.d (d >= 1): 0. and printf's d significant digits, the exponent one higher.
    const int de = d + 1;
    const std::string sig = Printf("%.*E", de - 1, a);
    const std::size_t se = sig.find('E');
    std::string digits;
    for (std::size_t i = 0; i < se; ++i)
      if (sig[i] != '.') digits += sig[i];
    const int exponent = a == 0 ? 0 : std::atoi(sig.c_str() + se + 1) + 1;
    const std::string ee = sign + "0." + digits + Field_Exponent(exponent);
    const int we = static_cast<int>(ee.size()) + extra_width(random);
    ASSERT_EQ(E(v, we, de), std::string(static_cast<std::size_t>(we) - ee.size(), ' ') + ee) << "E of " << v;
  }
}

// Values where the digits come from integer arithmetic on the binary value and where
// that arithmetic hands over to the exact conversion: ties that the binary value holds
// exactly (rounded to even), scaled integers at 2^53, 2^63 and 2^64, the largest and
// smallest scales, and the smallest normal and a subnormal magnitude.
TEST(FortranFieldsAgainstPrintf, ExactTiesAndTheEdgesOfTheIntegerArithmetic) {
  const double values[] = {0.125,   0.375,   2.5,     3.5,     0.5,     1.5,      1e-19,   9.5e-20,   1e19,
                           1.8e19,  1.9e19,  9007199254740993.0,  9223372036854775808.0,  18446744073709551616.0,
                           1e22,    123456789.0625,               0.0009765625,           5e-324,    2.2250738585072014e-308,
                           999.9999999999999, 9.999999999999999e22, 1e-300, 4503599627370495.5};
  for (const double v : values) {
    for (int d = 0; d <= 19; ++d) {
      const std::string fixed = Printf("%.*f", d, v) + (d == 0 ? "." : "");
      if (fixed.size() < 400) {
        ASSERT_EQ(F(v, 0, d), fixed) << "F0." << d << " of " << v;
      }
      const std::string sci = Printf("%.*E", d, v);
      const std::size_t e = sci.find('E');
      ASSERT_EQ(ES(v, 0, d), sci.substr(0, e) + (d == 0 ? "." : "") + Field_Exponent(std::atoi(sci.c_str() + e + 1)))
          << "ES0." << d << " of " << v;
    }
  }
}

// The number written never depends on the process locale: a locale with a decimal comma
// leaves the point of every field in place.
TEST(FortranFieldsAgainstPrintf, TheProcessLocaleChangesNoField) {
  const std::string before = F(1234.5, 10, 2) + ES(0.0125, 12, 4) + E(0.0125, 12, 4) + Real_Value(12.5, 12);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    EXPECT_EQ(F(1234.5, 10, 2) + ES(0.0125, 12, 4) + E(0.0125, 12, 4) + Real_Value(12.5, 12), before) << name;
  }
  std::setlocale(LC_ALL, "C");
}

// The decimals that tell two values apart: those asked for where the fields differ
// there or the values are equal, else the fewest more; in the exponent form too, and with
// a decimal comma. Two doubles one unit in the last place apart take their 17 digits.
TEST(DecimalsApart, TheFewestDecimalsAtWhichTheFieldsOfTwoValuesDiffer) {
  struct Case {
    const char* what;
    double a, b;
    int d;
    bool exponent;
    int expected;
  };
  const double pt = -1828.7999999999995;  // a tensile capacity from the dimensions
  const Case cases[] = {
      {"equal values", -1828.8, -1828.8, 3, false, 3},
      {"apart at 3 decimals", -1828.801, -1828.8, 3, false, 3},
      {"apart at 4", -1828.8001, pt, 3, false, 4},
      {"apart at 5", -1828.80001, pt, 3, false, 5},
      {"two units in the last place", -1828.8, pt, 3, false, 12},
      {"one unit in the last place", 1.0, std::nextafter(1.0, 2.0), 3, false, 16},
      {"exponent form", 1.23456e-7, 1.23457e-7, 4, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int d = Decimals_Apart(c.a, c.b, c.d, c.exponent, ',');
    EXPECT_EQ(d, c.expected);
    if (c.a == c.b) continue;
    const auto field = [&](double v, int decimals) { return c.exponent ? ES(v, 0, decimals) : F(v, 0, decimals); };
    EXPECT_NE(field(c.a, d), field(c.b, d));
    if (d > c.d) {
      EXPECT_EQ(field(c.a, d - 1), field(c.b, d - 1));
    }
  }
}

// The same for the E field (0.dddE+xx) of an error block that sets a depth against the
// pile tip: the field's four decimals where they tell the two apart, else the fewest more.
TEST(DecimalsApart, TheEFieldOfTwoDepthsTakesTheDecimalsThatTellThemApart) {
  struct Case {
    double a, b;
    int expected;
    const char* a_field;
    const char* b_field;
  };
  const Case cases[] = {
      {65.0, 70.0, 4, "0,6500E+02", "0,7000E+02"},
      {60.0, 60.62177826491071, 4, "0,6000E+02", "0,6062E+02"},
      {55.0, 55.0000000001, 12, "0,550000000000E+02", "0,550000000001E+02"},
      {60.6217782649, 60.62177826491071, 13, "0,6062177826490E+02", "0,6062177826491E+02"},
      {55.0, 55.0, 4, "0,5500E+02", "0,5500E+02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a_field);
    const int d = E_Decimals_Apart(c.a, c.b, 4, ',');
    EXPECT_EQ(d, c.expected);
    EXPECT_EQ(E(c.a, 0, d, ','), c.a_field);
    EXPECT_EQ(E(c.b, 0, d, ','), c.b_field);
  }
}

}  // namespace
}  // namespace tarno::field
