#include "input/bar_placement.h"

#include <cmath>
#include <string_view>

#include "core/angles.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "model/run_state.h"

namespace tarno {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kHalfRootThree = 0.8660254037844386;

// The block of runtime error n of the bar circle, and the error number stored directly.
void Bar_Circle_Error(int n, std::string_view problem, std::string_view solution) {
  Stop_On_Error(Stored_Error_Stop(200 + n), {&messages(), &report()}, [&](TextFile& file) {
    Write(file).a("**** RUNTIME ERROR NO. ").i(n).a(" ****").nl(2).a(problem).nl().a(solution).nl();
  });
}

constexpr std::string_view kCorrectData = "Solution: Correct pile geometry data.";

void Place(BarCoordinates& X, BarCoordinates& Y, int32_t bar, double r, double angle) {
  X(bar) = r * std::cos(angle);
  Y(bar) = r * std::sin(angle);
}

// Number of strands on the bottom and top sides (p) and on the right and left sides (q).
struct SquareLayout {
  int32_t p;
  int32_t q;
};

void Place_On_Square(BarCoordinates& X, BarCoordinates& Y, double B, double c, double ds, int32_t n,
                     SquareLayout sides, bool& status) {
  status = false;
  if (n < 4 || n > kMaxBars) return;
  const double a = (B - ds) / 2 - c;
  const int32_t p = sides.p;
  const int32_t q = sides.q;
  const double along = 2 * a / (p - 1);  // spacing on the bottom and top sides
  const double s = 2 * a / (q + 1);      // spacing on the right and left sides
  const int32_t f = (q - 1) / 2;
  int32_t k = 0;
  for (int32_t i = 1; i <= p; ++i) {  // bottom, left to right
    ++k;
    X(k) = -a + (i - 1) * along;
    Y(k) = -a;
  }
  for (int32_t j = 1; j <= q; ++j) {  // right, upwards
    ++k;
    X(k) = a;
    Y(k) = (j - 1 - f) * s;
  }
  for (int32_t i = 1; i <= p; ++i) {  // top, right to left
    ++k;
    X(k) = a - (i - 1) * along;
    Y(k) = a;
  }
  for (int32_t j = 1; j <= q; ++j) {  // left, downwards
    ++k;
    X(k) = -a;
    Y(k) = (f + 1 - j) * s;
  }
  if (n % 4 == 1 || n % 4 == 3) {
    X(n) = 0;
    Y(n) = 0;
  }
  status = true;
}

}  // namespace

void Compute_Circular_Bar_Positions(BarCoordinates& X, BarCoordinates& Y, double D, double c, double& db,
                                    int32_t nb, int32_t m, bool& status) {
  status = false;
  if (db > D) {
    Bar_Circle_Error(39, "Problem:  Input rebar diameter is greater than pile diameter.",
                     "Solution: Correct the pile geometry data.");
    return;
  }
  if (D <= 0) {
    Bar_Circle_Error(40, "Problem:  Input pile diameter is less than zero.", "Solution: Correct the pile geometry data.");
    return;
  }
  if (c <= 0) {
    Bar_Circle_Error(41, "Problem:  Clear cover over rebar is less than zero.", kCorrectData);
    return;
  }
  const bool bundles_fit = nb >= 1 && nb <= kMaxBars;
  const bool bundle_size_fits = m >= 1 && m <= 3;
  // More than 300 bars in all cannot be held either.
  if (!bundles_fit || (bundle_size_fits && static_cast<int64_t>(nb) * m > kMaxBars)) {
    Bar_Circle_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.", kCorrectData);
    return;
  }
  if (!bundle_size_fits) {
    Bar_Circle_Error(43, "Problem:  Number of bars per bundle is less than zero or greater than 3.", kCorrectData);
    return;
  }
  if (std::fabs(db) > 100) db = 0;
  const double R = (D - db) / 2 - c;
  if (R <= 0) {
    Bar_Circle_Error(44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.", kCorrectData);
    return;
  }
  const double phi = (db / R) / 2;  // half the angle between the bars of a bundle
  X.fill(0.0);
  Y.fill(0.0);
  const double step = kTwoPi / nb;
  for (int32_t k = 1; k <= nb; ++k) {
    const double theta = (k - 1) * step;
    switch (m) {
      case 1:
        if (nb == 1) break;  // one bar at the centre
        Place(X, Y, k, R, theta);
        break;
      case 2:
        if (nb == 1) {  // two bars side by side at the centre
          X(1) = -db / 2;
          X(2) = db / 2;
          break;
        }
        Place(X, Y, 2 * k - 1, R, theta - phi);
        Place(X, Y, 2 * k, R, theta + phi);
        break;
      default:  // three bars: an equilateral triangle, its apex towards the centre
        Place(X, Y, 3 * k - 2, R, theta - phi);
        Place(X, Y, 3 * k - 1, R, theta + phi);
        Place(X, Y, 3 * k, R - kHalfRootThree * db, theta);
        break;
    }
  }
  status = true;
}

void Autoposition_Strands_Pattern1(BarCoordinates& X, BarCoordinates& Y, double B, double c, double ds, int32_t n,
                                   bool& status) {
  const int32_t d = n / 4;
  const bool extra = n % 4 >= 2;
  Place_On_Square(X, Y, B, c, ds, n, {extra ? d + 2 : d + 1, d - 1}, status);
}

void Autoposition_Strands_Pattern2(BarCoordinates& X, BarCoordinates& Y, double B, double c, double ds, int32_t n,
                                   bool& status) {
  const int32_t d = n / 4;
  const bool extra = n % 4 >= 2;
  Place_On_Square(X, Y, B, c, ds, n, {d + 1, extra ? d : d - 1}, status);
}

}  // namespace tarno
