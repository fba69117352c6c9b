#include "input/bar_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/run_state.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

constexpr double kTol = 1e-12;

struct Placement {
  BarCoordinates X{};
  BarCoordinates Y{};
  bool status = false;
};

// The placement routines write their errors to the report: these tests run them with no
// run file open, so only the error number and the coordinates are checked here; the
// error blocks are checked through whole runs in the section reader's tests.
class BarPlacement : public ::testing::Test {
 protected:
  void SetUp() override { i_Error_Number = 0; }
  void TearDown() override { i_Error_Number = 0; }
};

TEST_F(BarPlacement, EightSingleBarsOnTheCircle) {
  Placement p;
  double db = 1.0;
  Compute_Circular_Bar_Positions(p.X, p.Y, 36.0, 3.0, db, 8, 1, p.status);
  ASSERT_TRUE(p.status);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(p.X(1), 14.5, kTol);
  EXPECT_NEAR(p.Y(1), 0.0, kTol);
  EXPECT_NEAR(p.X(3), 0.0, kTol);
  EXPECT_NEAR(p.Y(3), 14.5, kTol);
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(std::hypot(p.X(k), p.Y(k)), 14.5, kTol) << k;
  // Counterclockwise, 45 degrees apart; the rest of the table is cleared.
  EXPECT_NEAR(std::atan2(p.Y(2), p.X(2)), std::atan(1.0), kTol);
  EXPECT_EQ(p.X(9), 0.0);
}

TEST_F(BarPlacement, BundlesOfTwoAndThree) {
  Placement two;
  double db = 1.0;
  Compute_Circular_Bar_Positions(two.X, two.Y, 36.0, 3.0, db, 8, 2, two.status);
  ASSERT_TRUE(two.status);
  const double R = 14.5;
  for (int k = 1; k <= 8; ++k) {
    const double theta = (k - 1) * 6.283185307179586 / 8;
    const double a1 = std::atan2(two.Y(2 * k - 1), two.X(2 * k - 1));
    const double a2 = std::atan2(two.Y(2 * k), two.X(2 * k));
    // Symmetric about the bundle angle, db / R radians apart.
    EXPECT_NEAR(std::remainder(a2 - a1, 6.283185307179586), db / R, kTol) << k;
    const double mid = std::atan2(two.Y(2 * k - 1) + two.Y(2 * k), two.X(2 * k - 1) + two.X(2 * k));
    EXPECT_NEAR(std::remainder(mid - theta, 6.283185307179586), 0.0, 1e-12) << k;
  }

  Placement three;
  Compute_Circular_Bar_Positions(three.X, three.Y, 36.0, 3.0, db, 4, 3, three.status);
  ASSERT_TRUE(three.status);
  // The third bar of each bundle: on the bundle angle, 0.866 db nearer the centre.
  EXPECT_NEAR(three.X(3), R - 0.8660254037844386, kTol);
  EXPECT_NEAR(three.Y(3), 0.0, kTol);
  EXPECT_NEAR(three.X(6), 0.0, kTol);
  EXPECT_NEAR(three.Y(6), R - 0.8660254037844386, kTol);
  EXPECT_NEAR(three.Y(1), -three.Y(2), kTol);
}

TEST_F(BarPlacement, OneBundleSitsAtTheCentre) {
  Placement one;
  double db = 1.0;
  one.X(1) = one.Y(1) = 7.0;
  Compute_Circular_Bar_Positions(one.X, one.Y, 36.0, 3.0, db, 1, 1, one.status);
  ASSERT_TRUE(one.status);
  EXPECT_EQ(one.X(1), 0.0);
  EXPECT_EQ(one.Y(1), 0.0);

  Placement pair;
  Compute_Circular_Bar_Positions(pair.X, pair.Y, 36.0, 3.0, db, 1, 2, pair.status);
  ASSERT_TRUE(pair.status);
  EXPECT_EQ(pair.X(1), -0.5);
  EXPECT_EQ(pair.X(2), 0.5);
  EXPECT_EQ(pair.Y(1), 0.0);
  EXPECT_EQ(pair.Y(2), 0.0);
}

TEST_F(BarPlacement, ABarDiameterAbove100BecomesZero) {
  Placement p;
  double db = 150.0;
  Compute_Circular_Bar_Positions(p.X, p.Y, 400.0, 3.0, db, 4, 1, p.status);
  ASSERT_TRUE(p.status);
  EXPECT_EQ(db, 0.0);  // written back
  EXPECT_NEAR(p.X(1), 200.0 - 3.0, kTol);
}

TEST_F(BarPlacement, BadDataSetTheRuntimeErrorAndPlaceNothing) {
  struct Case {
    double D, c, db;
    int32_t nb, m;
    int32_t error;
  };
  const Case cases[] = {
      {36, 3, 40, 8, 1, 239},   // bar larger than the pile
      {0, 3, -1, 8, 1, 240},    // no pile
      {36, 0, 1, 8, 1, 241},    // no cover
      {36, 3, 1, 0, 1, 242},    // no bundles
      {36, 3, 1, 301, 1, 242},  // more bundles than bars
      {36, 3, 1, 150, 3, 242},  // 450 bars
      {36, 3, 1, 8, 4, 243},    // four bars to a bundle
      {36, 3, 1, 8, 0, 243},
      {6, 3, 1, 8, 1, 244},  // radius (6 - 1)/2 - 3 < 0
      {36, 0, 1, 301, 4, 241},  // several faults: the first stops the placement
      {36, 3, 1, 301, 4, 242},
  };
  for (const Case& c : cases) {
    i_Error_Number = 0;
    Placement p;
    p.X(1) = 5.0;
    p.status = true;
    double db = c.db;
    Compute_Circular_Bar_Positions(p.X, p.Y, c.D, c.c, db, c.nb, c.m, p.status);
    EXPECT_FALSE(p.status) << c.error;
    EXPECT_EQ(i_Error_Number, c.error);
    EXPECT_EQ(p.X(1), 5.0) << c.error;  // nothing written
  }
}

// The strand coordinates of one side: the strands first..first+count-1.
std::vector<std::pair<double, double>> Strands(const Placement& p, int first, int count) {
  std::vector<std::pair<double, double>> v;
  for (int i = first; i < first + count; ++i) v.emplace_back(p.X(i), p.Y(i));
  return v;
}

void Expect_Points(const std::vector<std::pair<double, double>>& got,
                   const std::vector<std::pair<double, double>>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, kTol) << what << " strand " << i + 1;
    EXPECT_NEAR(got[i].second, want[i].second, kTol) << what << " strand " << i + 1;
  }
}

TEST(StrandPatterns, SixteenStrandsFiveOnBottomAndTopThreeOnTheSides) {
  for (int pattern = 1; pattern <= 2; ++pattern) {
    Placement p;
    // a = (24 - 0.5)/2 - 1.75 = 10
    if (pattern == 1)
      Autoposition_Strands_Pattern1(p.X, p.Y, 24.0, 1.75, 0.5, 16, p.status);
    else
      Autoposition_Strands_Pattern2(p.X, p.Y, 24.0, 1.75, 0.5, 16, p.status);
    ASSERT_TRUE(p.status);
    const std::string what = "pattern " + std::to_string(pattern);
    Expect_Points(Strands(p, 1, 5), {{-10, -10}, {-5, -10}, {0, -10}, {5, -10}, {10, -10}}, what + " bottom");
    Expect_Points(Strands(p, 6, 3), {{10, -5}, {10, 0}, {10, 5}}, what + " right");
    Expect_Points(Strands(p, 9, 5), {{10, 10}, {5, 10}, {0, 10}, {-5, 10}, {-10, 10}}, what + " top");
    Expect_Points(Strands(p, 14, 3), {{-10, 5}, {-10, 0}, {-10, -5}}, what + " left");
  }
}

TEST(StrandPatterns, ThirteenIsTwelvePlusOneAtTheCentre) {
  Placement twelve, thirteen;
  Autoposition_Strands_Pattern1(twelve.X, twelve.Y, 24.0, 1.75, 0.5, 12, twelve.status);
  Autoposition_Strands_Pattern1(thirteen.X, thirteen.Y, 24.0, 1.75, 0.5, 13, thirteen.status);
  ASSERT_TRUE(twelve.status && thirteen.status);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(twelve.X(i), thirteen.X(i)) << i;
    EXPECT_EQ(twelve.Y(i), thirteen.Y(i)) << i;
  }
  EXPECT_EQ(thirteen.X(13), 0.0);
  EXPECT_EQ(thirteen.Y(13), 0.0);
  // The sides of 12 hold two strands each, not centred: 0 and 2a/3 on the right, 0 and
  // -2a/3 on the left.
  Expect_Points(Strands(twelve, 5, 2), {{10, 0}, {10, 20.0 / 3}}, "right");
  Expect_Points(Strands(twelve, 11, 2), {{-10, 0}, {-10, -20.0 / 3}}, "left");
}

TEST(StrandPatterns, FourteenStrandsDifferByPattern) {
  Placement p1, p2;
  Autoposition_Strands_Pattern1(p1.X, p1.Y, 24.0, 1.75, 0.5, 14, p1.status);
  Autoposition_Strands_Pattern2(p2.X, p2.Y, 24.0, 1.75, 0.5, 14, p2.status);
  ASSERT_TRUE(p1.status && p2.status);
  // Pattern 1: 5 on the bottom and the top (spacing a/2), 2 on each side.
  Expect_Points(Strands(p1, 1, 5), {{-10, -10}, {-5, -10}, {0, -10}, {5, -10}, {10, -10}}, "1 bottom");
  Expect_Points(Strands(p1, 6, 2), {{10, 0}, {10, 20.0 / 3}}, "1 right");
  Expect_Points(Strands(p1, 13, 2), {{-10, 0}, {-10, -20.0 / 3}}, "1 left");
  // Pattern 2: 4 on the bottom and the top, 3 on each side.
  Expect_Points(Strands(p2, 1, 4), {{-10, -10}, {-10.0 / 3, -10}, {10.0 / 3, -10}, {10, -10}}, "2 bottom");
  Expect_Points(Strands(p2, 5, 3), {{10, -5}, {10, 0}, {10, 5}}, "2 right");
  Expect_Points(Strands(p2, 12, 3), {{-10, 5}, {-10, 0}, {-10, -5}}, "2 left");
  // Fifteen: the same perimeter and the last strand at the centre.
  Placement p15;
  Autoposition_Strands_Pattern2(p15.X, p15.Y, 24.0, 1.75, 0.5, 15, p15.status);
  Expect_Points(Strands(p15, 1, 14), Strands(p2, 1, 14), "15");
  EXPECT_EQ(p15.X(15), 0.0);
}

TEST(StrandPatterns, CountsTheLayoutsCannotHoldPlaceNothing) {
  for (int n : {0, 1, 3, 301}) {
    Placement p;
    p.X(1) = 9.0;
    p.status = true;
    Autoposition_Strands_Pattern1(p.X, p.Y, 24.0, 1.75, 0.5, n, p.status);
    EXPECT_FALSE(p.status) << n;
    EXPECT_EQ(p.X(1), 9.0) << n;
    Autoposition_Strands_Pattern2(p.X, p.Y, 24.0, 1.75, 0.5, n, p.status);
    EXPECT_FALSE(p.status) << n;
  }
  Placement full;
  Autoposition_Strands_Pattern2(full.X, full.Y, 24.0, 1.75, 0.5, 300, full.status);
  EXPECT_TRUE(full.status);
}

}  // namespace
}  // namespace tarno
