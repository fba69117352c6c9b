#include "input/bar_placement.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/run_state.h"

namespace tarno {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kHalfRootThree = 0.8660254037844386;

// "SECTIONS block, Section s" of the section whose bars or strands are placed.
std::string Placed_Section() {
  const int32_t k = g_Pile.i_Current_Section;
  return k >= 1 && k <= kMaxPileSections ? Section_Name(k) : std::string("SECTIONS block");
}

// The block of runtime error n of the bar circle, and the error number stored directly:
// the problem, the words that name the section and the values that make the error
// (behind the problem's label, to the report's width) and the solution.
void Bar_Circle_Error(int n, std::string_view problem, const std::string& detail, std::string_view solution) {
  Stop_On_Error(Stored_Error_Stop(200 + n), {&messages(), &report()}, [&](TextFile& file) {
    Write w(file);
    w.a("**** RUNTIME ERROR NO. ").i(n).a(" ****").nl(2).a(problem).nl();
    Write_Labelled_Lines(w, "          ", Fit_Text(Behind_Subject(Placed_Section() + ":", detail)));
    w.a(solution).nl();
  });
}

constexpr std::string_view kCorrectData = "Solution: Correct pile geometry data.";

// "bar" or "strand": prestressed sections place strands on their circle.
std::string Placed_Item() {
  const int32_t k = g_Pile.i_Current_Section;
  const bool strands = k >= 1 && k <= kMaxPileSections && fn_Is_Prestressed_Type(g_Sections(k).i_Section_Type);
  return strands ? "strand" : "bar";
}

// The circle of nb bundles of m bars of diameter db: its radius R, the half angle phi
// between the bars of a bundle (to first order) and the angle between bundles.
struct CircleLayout {
  double R = 0;
  double phi = 0;
  double step = 0;
  double db = 0;
  int32_t nb = 0;
  int32_t m = 0;
};

CircleLayout Circle_Layout(double D, double c, double db, int32_t nb, int32_t m) {
  CircleLayout l;
  l.db = Placed_Bar_Diameter(db);
  l.R = (D - l.db) / 2 - c;
  l.phi = l.R > 0 ? (l.db / l.R) / 2 : 0.0;
  l.step = kTwoPi / nb;
  l.nb = nb;
  l.m = m;
  return l;
}

struct Centre {
  double x = 0;
  double y = 0;
};

Centre At(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

// The centre of bar b (1 to nb m) of the circle: bundle k = (b - 1) / m + 1 lies at the
// angle (k - 1) step, its bars at -phi and +phi about it and the third of a bundle of
// three towards the centre. One bundle of one bar lies at the centre of the section, one
// of two bars side by side there.
Centre Bar_Centre(const CircleLayout& l, int32_t b) {
  const int32_t k = (b - 1) / l.m + 1;
  const int32_t place = (b - 1) % l.m;  // 0, 1 or 2 within the bundle
  const double theta = (k - 1) * l.step;
  if (l.m == 1) return l.nb == 1 ? Centre{} : At(l.R, theta);
  if (l.m == 2 && l.nb == 1) return {place == 0 ? -l.db / 2 : l.db / 2, 0.0};
  if (place == 2) return At(l.R - kHalfRootThree * l.db, theta);  // the apex of a triangle of bars
  return At(l.R, place == 0 ? theta - l.phi : theta + l.phi);
}

// Whether the placement takes the data (its runtime errors 39 to 44 refuse the rest).
bool Circle_Placeable(double D, double c, double db, int32_t nb, int32_t m) {
  if (db > D || D <= 0 || c <= 0) return false;
  if (nb < 1 || nb > kMaxBars || m < 1 || m > 3 || static_cast<int64_t>(nb) * m > kMaxBars) return false;
  return (D - Placed_Bar_Diameter(db)) / 2 - c > 0;
}

// Clears X and Y and places every bar of the circle.
void Fill_Circle(BarCoordinates& X, BarCoordinates& Y, const CircleLayout& l) {
  X.fill(0.0);
  Y.fill(0.0);
  for (int32_t b = 1; b <= l.nb * l.m; ++b) {
    const Centre centre = Bar_Centre(l, b);
    X(b) = centre.x;
    Y(b) = centre.y;
  }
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

double Placed_Bar_Diameter(double db) { return std::fabs(db) > 100 ? 0.0 : db; }

void Compute_Circular_Bar_Positions(BarCoordinates& X, BarCoordinates& Y, double D, double c, double& db,
                                    int32_t nb, int32_t m, bool& status, std::string_view holder) {
  status = false;
  const std::string item = Placed_Item();
  const std::string on = std::string(holder) + ", " + Dimension_Text(D);
  if (db > D) {
    Bar_Circle_Error(39, "Problem:  Input rebar diameter is greater than pile diameter.",
                     "the " + item + " diameter, " + Dimension_Text(db) + ", is greater than\n" + on + ".",
                     "Solution: Correct the pile geometry data.");
    return;
  }
  if (D <= 0) {
    Bar_Circle_Error(40, "Problem:  Input pile diameter is less than zero.",
                     std::string(holder) + " is " + Dimension_Text(D) + ".",
                     "Solution: Correct the pile geometry data.");
    return;
  }
  if (c <= 0) {
    Bar_Circle_Error(41, "Problem:  Clear cover over rebar is less than zero.",
                     "the clear cover over the " + item + "s is " + Dimension_Text(c) + ".", kCorrectData);
    return;
  }
  const bool bundles_fit = nb >= 1 && nb <= kMaxBars;
  const bool bundle_size_fits = m >= 1 && m <= 3;
  // More than 300 bars in all cannot be held either.
  if (!bundles_fit || (bundle_size_fits && static_cast<int64_t>(nb) * m > kMaxBars)) {
    Bar_Circle_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
                     "the circle has " + std::to_string(nb) + " bundles of " + std::to_string(m) + " " + item +
                         (m == 1 ? "" : "s") + ";\nit holds 1 to 300 bundles and at most 300 " + item + "s in all.",
                     kCorrectData);
    return;
  }
  if (!bundle_size_fits) {
    Bar_Circle_Error(43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                     "the circle has " + std::to_string(m) + " " + item + "s per bundle;\na bundle holds 1 to 3.",
                     kCorrectData);
    return;
  }
  const CircleLayout l = Circle_Layout(D, c, db, nb, m);
  db = l.db;
  if (l.R <= 0) {
    Bar_Circle_Error(44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                     "the circle through the " + item + " centres has a diameter of " + Dimension_Text(2 * l.R) +
                         ",\nfrom " + on + ",\nthe " + item + " diameter, " + Dimension_Text(l.db) +
                         ", and the clear cover, " + Dimension_Text(c) + ".",
                     kCorrectData);
    return;
  }
  Fill_Circle(X, Y, l);
  status = true;
}

bool Place_Circle_Bars(BarCoordinates& X, BarCoordinates& Y, double D, double c, double db, int32_t nb, int32_t m) {
  if (!Circle_Placeable(D, c, db, nb, m)) return false;
  Fill_Circle(X, Y, Circle_Layout(D, c, db, nb, m));
  return true;
}

std::optional<double> Circle_Bundle_Spacing(double D, double c, double db, int32_t nb, int32_t m) {
  if (nb < 2 || !Circle_Placeable(D, c, db, nb, m)) return std::nullopt;
  const CircleLayout l = Circle_Layout(D, c, db, nb, m);
  const int32_t a = m == 1 ? 1 : 2;
  const int32_t b = m == 1 ? 2 : m == 2 ? 3 : 4;
  const Centre p = Bar_Centre(l, a);
  const Centre q = Bar_Centre(l, b);
  const double dx = p.x - q.x;
  const double dy = p.y - q.y;
  return std::sqrt(dx * dx + dy * dy) - l.db;
}

double Bar_Circle_Diameter(const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  return type == kCasedShaft || type == kCasedShaftWithCore ? sec.rd_Section_Diameter - 2.0 * sec.rd_Casing_Wall
                                                             : sec.rd_Section_Diameter;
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
