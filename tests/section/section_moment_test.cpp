/*
 * Checks Compute_Section_Moment after the neutral axis of one curvature step has been found. Find
 * prepares the section, sets a single thrust and the curvature of step i of curve 1, and calls
 * Find_Neutral_Axis. The moment call then sums slice forces times their arm about mid-depth and
 * stores the moment, EI and strains in g_SectionCurves.
 */
#include "section/section_moment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/run_state.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/neutral_axis.h"
#include "section/section_setup.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;

class SectionMoment : public test::SectionTest {
 protected:
  // Step i of curve 1 at curvature phi and the thrust given, its neutral axis found.
  void Find(double phi, double thrust, int32_t i = 1) {
    test::Prepare_Section();
    const SectionWorkingSet& w = g_SectionWork;
    Initialize_EI_Vars(0, 0, false, w.i_Concrete_Model, w.i_Core_Concrete_Model);
    test::Set_Thrusts({thrust});
    c.i_Curvature_Step = i;
    c.i_Thrust_Index = 1;
    c.rd_Sec_Curvature(i, 1) = phi;
    // The neutral-axis search starts from half the depth.
    c.rd_NA_Start = 0.5 * w.rd_Depth;
    Find_Neutral_Axis(1);
    // An ASSERT in a void helper only returns from the helper, so the calling test goes on after a
    // failed search.
    ASSERT_FALSE(Failed());
  }
  SectionCurveWork& c = g_SectionCurves;
};

// Lever arm of slice k about mid-depth, positive for slices above it.
double Arm(int32_t k) { return 0.5 * g_SectionWork.rd_Depth - g_Slices.rd_Slice_Mid_Depth(k); }

TEST_F(SectionMoment, CasedShaftWithCoreSumsAllItsMaterialsAboutMidDepth) {
  test::Cased_Shaft_With_Core(Section(), true);
  test::Place_Bars_On_Circle(Section(), 8, 14, 1, 0.79);
  Find(1e-4, 800);
  Compute_Section_Moment(1);
  const SectionSlices& s = g_Slices;
  double m = 0;
  for (int32_t k = 1; k <= n; ++k)
    m += (s.rd_Concrete_Slice_Stress(k) * s.rd_Concrete_Slice_Area(k) + s.rd_Rebar_Slice_Force(k) +
          s.rd_Casing_Slice_Force(k) + s.rd_Inner_Concrete_Slice_Stress(k) * s.rd_Inner_Concrete_Slice_Area(k)) *
         Arm(k);
  // Core forces exist only over the core's slice range.
  for (int32_t k = s.i_Core_First_Slice; k <= s.i_Core_Last_Slice; ++k) m += s.rd_Core_Slice_Force(k) * Arm(k);
  EXPECT_NE(c.rd_Core_Moment, 0.0);
  EXPECT_NE(c.rd_Core_Concrete_Moment, 0.0);
  EXPECT_NEAR(c.rd_Sec_Moment(1, 1), m, 1e-9 * std::fabs(m));
  const double phi = 1e-4, na = c.rd_Sec_NA_Depth(1, 1);
  EXPECT_EQ(c.rd_Sec_EI(1, 1), c.rd_Sec_Moment(1, 1) / phi);
  EXPECT_EQ(c.rd_Sec_Comp_Strain(1, 1), phi * na);
  // 36 is the shaft depth, so this strain is negative while the neutral axis lies above the bottom
  // face.
  EXPECT_EQ(c.rd_Sec_Tension_Face_Strain(1, 1), phi * (na - 36));
}

TEST_F(SectionMoment, PrestrainAddsToTheCompressiveStrain) {
  test::Prestressed_Square_Pile(Section());
  Find(1e-4, 0);
  Compute_Section_Moment(1);
  const double prestrain = g_SectionWork.rd_Concrete_Prestrain;
  ASSERT_GT(prestrain, 0.0);
  EXPECT_DOUBLE_EQ(c.rd_Sec_Comp_Strain(1, 1), 1e-4 * c.rd_Sec_NA_Depth(1, 1) + prestrain);
}

TEST_F(SectionMoment, ConcreteCurvesKeepTheirLargestMomentThePipesMayFall) {
  test::Reinforced_Rectangle(Section());
  Find(2e-5, 0, 2);
  // A larger moment is preset at step 1. For the concrete section, step 2 keeps 1e6 and its EI
  // becomes 1e6 / 2e-5 = 5e10.
  c.rd_Sec_Moment(1, 1) = 1e6;
  Compute_Section_Moment(1);
  EXPECT_EQ(c.rd_Sec_Moment(2, 1), 1e6);
  EXPECT_EQ(c.rd_Sec_EI(2, 1), 1e6 / 2e-5);

  test::Reset_Section_Model(1);
  test::Steel_Pipe(Section());
  Find(2e-5, 0, 2);
  c.rd_Sec_Moment(1, 1) = 1e6;
  Compute_Section_Moment(1);
  EXPECT_LT(c.rd_Sec_Moment(2, 1), 1e6);
  // For the pipe, the step's own moment is kept, and it equals the casing moment.
  EXPECT_EQ(c.rd_Sec_Moment(2, 1), c.rd_Casing_Moment);
  EXPECT_EQ(c.rd_Sec_Comp_Strain(2, 1), 2e-5 * c.rd_Sec_NA_Depth(2, 1));
}

}  // namespace
}  // namespace tarno
