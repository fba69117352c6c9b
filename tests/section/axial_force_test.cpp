/*
 * Tests the axial-force evaluation of a pile section. A section is built, and Set_Up fixes the
 * curvature of step 1 of curve 1. The evaluation functions then fill the global slice columns in
 * g_Slices and the curve work in g_SectionCurves. The tests check each material's force against
 * stress times area summed over its slices. Other tests take byte snapshots of g_Slices and
 * g_SectionCurves. These show that Compute_Axial_Thrust_Forces over three depths, alone or after
 * Raise_Axial_Thrust_Flags, leaves the same state as the equivalent single calls made in turn.
 */
#include "section/axial_force.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/section_setup.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

// Slice columns are indexed from 1, so every loop runs from 1 to n inclusive.
constexpr int32_t n = kNumberOfSlices;

class AxialForce : public test::SectionTest {
 protected:
  // The section's slices and laws at curvature phi of step 1 of curve 1.
  void Set_Up(double phi) {
    // Runs first because the concrete models passed to Initialize_EI_Vars are read from the
    // working set that this call fills.
    test::Prepare_Section();
    const SectionWorkingSet& w = g_SectionWork;
    Initialize_EI_Vars(0, 0, false, w.i_Concrete_Model, w.i_Core_Concrete_Model);
    // Step 1 and thrust index 1 point the evaluation at rd_Sec_Curvature(1, 1), which is where phi
    // is stored.
    g_SectionCurves.i_Curvature_Step = 1;
    g_SectionCurves.i_Thrust_Index = 1;
    g_SectionCurves.rd_Sec_Curvature(1, 1) = phi;
  }
};

// Adds stress(k) * area(k) over slices first..last, inclusive; an empty range (first > last) gives
// 0. For example, stresses 2 and 3 over areas 1 and 4 give 2 + 12 = 14.
double Sum(const SliceColumn& stress, const SliceColumn& area, int32_t first = 1, int32_t last = n) {
  double s = 0;
  for (int32_t k = first; k <= last; ++k) s += stress(k) * area(k);
  return s;
}

// Marks which force terms a shape contributes, so the test compares and adds only those fields
// into its expected total.
struct Materials {
  bool concrete, bars, casing, core, inner;
};

// Any shape not listed, such as kShapeSquare, kShapeRound, kShapeNoncircular or kShapeComposite,
// falls to the default of concrete and bars only.
Materials Materials_Of(int32_t shape) {
  switch (shape) {
    case kShapeSquareWithCore: return {true, true, false, true, false};
    case kShapeRoundWithPipe: return {true, true, false, true, true};
    case kShapeCased: return {true, true, true, false, false};
    case kShapeCasedWithCore: return {true, true, true, true, true};
    case kShapeSteelPipe: return {false, false, true, false, false};
    default: return {true, true, false, false, false};
  }
}

TEST_F(AxialForce, SliceStrainsFollowPlaneSections) {
  test::Reinforced_Rectangle(Section());
  Set_Up(1e-4);
  Compute_Slice_Strains(1e-4, 5.0);
  for (int32_t k = 1; k <= n; ++k) {
    // Slice k is taken as 0.24 thick with its centre at (k - 0.5) * 0.24. For k = 1, y = 0.12 and
    // the strain is (5 - 0.12) * 1e-4 = 4.88e-4, positive because the slice lies above the neutral
    // axis at 5.
    const double y = (k - 0.5) * 0.24;
    EXPECT_NEAR(g_Slices.rd_Slice_Strain(k), (5.0 - y) * 1e-4, 1e-15);
    EXPECT_EQ(g_Slices.rd_Slice_Strain(k) > 0, y < 5.0);
  }
}

TEST_F(AxialForce, EachShapeSumsItsOwnMaterials) {
  struct Case {
    std::string name;
    void (*make)(PileSection&);
    int32_t shape;
  };
  const std::vector<Case> cases = {
      {"rectangle", test::Reinforced_Rectangle, kShapeSquare},
      {"drilled shaft", test::Reinforced_Shaft, kShapeRound},
      {"cased shaft",
       [](PileSection& s) {
         test::Cased_Shaft_With_Core(s, false);
         // Overriding the type after the helper makes the working set derive kShapeCased, whose
         // materials include a casing but no core.
         s.i_Section_Type = kCasedShaft;
         test::Place_Bars_On_Circle(s, 8, 14, 1, 0.79);
       },
       kShapeCased},
      {"cased shaft with filled core",
       [](PileSection& s) {
         test::Cased_Shaft_With_Core(s, true);
         test::Place_Bars_On_Circle(s, 8, 14, 1, 0.79);
       },
       kShapeCasedWithCore},
      {"steel pipe", test::Steel_Pipe, kShapeSteelPipe},
      {"square prestressed with void",
       [](PileSection& s) {
         test::Prestressed_Square_Pile(s);
         s.i_Section_Type = kSquarePrestressedVoid;
         s.rd_Void_Diameter = 6;
       },
       kShapeSquareWithCore},
      {"round prestressed with void",
       [](PileSection& s) {
         test::Prestressed_Square_Pile(s);
         s.i_Section_Type = kRoundPrestressedVoid;
         s.rd_Void_Diameter = 6;
       },
       kShapeRoundWithPipe},
      {"octagonal prestressed",
       [](PileSection& s) {
         test::Prestressed_Square_Pile(s);
         s.i_Section_Type = kOctagonalPrestressed;
       },
       kShapeNoncircular},
      {"octagonal prestressed with void",
       [](PileSection& s) {
         test::Prestressed_Square_Pile(s);
         s.i_Section_Type = kOctagonalPrestressedVoid;
         s.rd_Void_Diameter = 6;
       },
       kShapeComposite},
  };
  // Each case resets the model, so forces and slice columns from the previous shape do not feed
  // into this one.
  for (const Case& k : cases) {
    test::Reset_Section_Model(1);
    k.make(Section());
    Set_Up(2e-4);
    // Stops the test on a mismatch, since Materials_Of picks the expected terms from this shape.
    ASSERT_EQ(g_SectionWork.i_Section_Shape, k.shape) << k.name;
    Compute_Axial_Thrust_Force(0.4 * g_SectionWork.rd_Depth);
    const SectionSlices& s = g_Slices;
    const SectionCurveWork& c = g_SectionCurves;
    const Materials m = Materials_Of(k.shape);
    double total = 0;
    if (m.concrete) {
      EXPECT_DOUBLE_EQ(c.rd_Concrete_Force, Sum(s.rd_Concrete_Slice_Stress, s.rd_Concrete_Slice_Area)) << k.name;
      total += c.rd_Concrete_Force;
    }
    if (m.bars) {
      EXPECT_DOUBLE_EQ(c.rd_Rebar_Force, Sum(s.rd_Rebar_Slice_Stress, s.rd_Rebar_Slice_Area)) << k.name;
      total += c.rd_Rebar_Force;
    }
    if (m.casing) {
      EXPECT_DOUBLE_EQ(c.rd_Casing_Force, Sum(s.rd_Casing_Slice_Stress, s.rd_Casing_Slice_Area)) << k.name;
      total += c.rd_Casing_Force;
    }
    if (m.core) {
      // Core forces are summed only over the core's own slice range, not over all n slices.
      EXPECT_DOUBLE_EQ(c.rd_Core_Force,
                       Sum(s.rd_Core_Slice_Stress, s.rd_Core_Slice_Area, s.i_Core_First_Slice, s.i_Core_Last_Slice))
          << k.name;
      total += c.rd_Core_Force;
    }
    if (m.inner) {
      // Inner concrete is expected to contribute only when the core is filled and uses core model
      // 2; in every other case its force must be exactly 0.
      const double inner = g_SectionWork.b_Work_Core_Filled && g_SectionWork.i_Core_Concrete_Model == 2
                               ? Sum(s.rd_Inner_Concrete_Slice_Stress, s.rd_Inner_Concrete_Slice_Area)
                               : 0.0;
      EXPECT_DOUBLE_EQ(c.rd_Core_Concrete_Force, inner) << k.name;
      total += c.rd_Core_Concrete_Force;
    }
    // Uses a relative tolerance, because the evaluation may add the terms in a different order
    // than this test does.
    EXPECT_NEAR(c.rd_Total_Axial_Force, total, 1e-9 * std::fabs(total)) << k.name;
    // A zero total would pass the sum check trivially, so the total must also be nonzero.
    EXPECT_NE(c.rd_Total_Axial_Force, 0.0) << k.name;
    // The trial depth must be stored exactly as it was passed.
    EXPECT_EQ(c.rd_NA_Trial, 0.4 * g_SectionWork.rd_Depth) << k.name;
  }
}

TEST_F(AxialForce, CasingWithoutWallCarriesNothing) {
  test::Cased_Shaft_With_Core(Section(), false);
  Section().i_Section_Type = kCasedShaft;
  Section().rd_Casing_Wall = 0;
  test::Place_Bars_On_Circle(Section(), 8, 14, 1, 0.79);
  Set_Up(2e-4);
  // Prefilling with 5.0 shows that a wall of 0 overwrites the casing slice forces with zeros,
  // rather than leaving them as they were.
  g_Slices.rd_Casing_Slice_Force.fill(5.0);
  Compute_Axial_Thrust_Force(10);
  EXPECT_EQ(g_SectionCurves.rd_Casing_Force, 0.0);
  for (int32_t k = 1; k <= n; ++k) EXPECT_EQ(g_Slices.rd_Casing_Slice_Force(k), 0.0);
  EXPECT_DOUBLE_EQ(g_SectionCurves.rd_Total_Axial_Force,
                   g_SectionCurves.rd_Concrete_Force + g_SectionCurves.rd_Rebar_Force);
}

TEST_F(AxialForce, NoCoreLeavesNoCoreForces) {
  // Forces left by an earlier section must not stay in the core's slices.
  test::Prestressed_Square_Pile(Section());
  Section().i_Section_Type = kSquarePrestressedVoid;
  Section().rd_Void_Diameter = 0;
  Set_Up(2e-4);
  // Plants a core range and core forces as an earlier section might leave them; a void diameter of
  // 0 gives this section no core.
  g_Slices.i_Core_First_Slice = 40;
  g_Slices.i_Core_Last_Slice = 60;
  g_Slices.rd_Core_Slice_Force.fill(7.0);
  Compute_Axial_Thrust_Force(5);
  EXPECT_EQ(g_SectionCurves.rd_Core_Force, 0.0);
  for (int32_t k = 1; k <= n; ++k) EXPECT_EQ(g_Slices.rd_Core_Slice_Force(k), 0.0);
}

TEST_F(AxialForce, EmptyCoreGivesNoForceFromInsideIt) {
  test::Cased_Shaft_With_Core(Section(), false);
  test::Place_Bars_On_Circle(Section(), 8, 14, 1, 0.79);
  Set_Up(2e-4);
  // The helper's own type is kept here, and with an unfilled core the inner concrete must
  // contribute nothing.
  Compute_Axial_Thrust_Force(30);
  const SectionCurveWork& c = g_SectionCurves;
  EXPECT_EQ(c.rd_Core_Concrete_Force, 0.0);
  EXPECT_NEAR(c.rd_Total_Axial_Force, c.rd_Concrete_Force + c.rd_Rebar_Force + c.rd_Casing_Force + c.rd_Core_Force,
              1e-9);
}

TEST_F(AxialForce, NeutralAxisBelowTheSectionCompressesEverySlice) {
  test::Reinforced_Shaft(Section());
  // The small curvature, with the axis at 2000 well below the section, keeps every slice strain
  // positive. The total is then just concrete plus bars.
  Set_Up(1.25e-6);
  Compute_Axial_Thrust_Force(2000);
  const SectionSlices& s = g_Slices;
  for (int32_t k = 1; k <= n; ++k) EXPECT_GT(s.rd_Slice_Strain(k), 0.0);
  EXPECT_DOUBLE_EQ(g_SectionCurves.rd_Total_Axial_Force, Sum(s.rd_Concrete_Slice_Stress, s.rd_Concrete_Slice_Area) +
                                                             Sum(s.rd_Rebar_Slice_Stress, s.rd_Rebar_Slice_Area));
}

// The bytes of the slices and the curve work, the state a force evaluation leaves.
std::vector<unsigned char> Evaluation_State() {
  // Copies the raw bytes, including any padding, so the == comparisons below check the whole state
  // at once.
  std::vector<unsigned char> bytes(sizeof(SectionSlices) + sizeof(SectionCurveWork));
  std::memcpy(bytes.data(), &g_Slices, sizeof(SectionSlices));
  std::memcpy(bytes.data() + sizeof(SectionSlices), &g_SectionCurves, sizeof(SectionCurveWork));
  return bytes;
}

// Expects a buffer produced by Evaluation_State, sized for both structures.
void Restore_Evaluation_State(const std::vector<unsigned char>& bytes) {
  std::memcpy(&g_Slices, bytes.data(), sizeof(SectionSlices));
  std::memcpy(&g_SectionCurves, bytes.data() + sizeof(SectionSlices), sizeof(SectionCurveWork));
}

// Comparing bit patterns makes the check exact: it tells -0.0 from 0.0, which EXPECT_EQ on doubles
// treats as equal.
uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Concrete and bars, and a steel pipe, which one pass over the slices integrates, and a
// shape that the single evaluation by column laws integrates.
struct Shape {
  std::string name;
  void (*make)(PileSection&);
};
std::vector<Shape> Shapes_Of_Every_Path() {
  return {
      {"rectangle", test::Reinforced_Rectangle},
      {"drilled shaft", test::Reinforced_Shaft},
      {"cased shaft with filled core",
       [](PileSection& s) {
         test::Cased_Shaft_With_Core(s, true);
         test::Place_Bars_On_Circle(s, 8, 14, 1, 0.79);
       }},
      {"steel pipe", test::Steel_Pipe},
  };
}

// Three depths in one call give, bit for bit, the totals, slice columns, forces and flags
// of three calls one after another: concrete and bars, and a steel pipe, in one pass over
// the slices, other shapes through the single evaluation. The depths straddle cracking, yield of the bars
// and neutral axes outside the section.
TEST_F(AxialForce, ThreeDepthsAtOnceMatchThreeCallsInTurn) {
  const std::vector<Shape> shapes = Shapes_Of_Every_Path();
  struct Trial {
    double phi;
    double at[3];  // fractions of the section depth
    bool thrust_cracked;
  };
  const std::vector<Trial> trials = {
      {1e-6, {0.5, 0.5 - 1e-9, 0.5 + 1e-9}, false},  // uncracked
      {2e-4, {0.4, 0.3, 0.6}, false},                 // cracked, bars yield
      {2e-4, {0.4, 0.3, 0.6}, true},                  // cracked by the thrust
      {5e-3, {0.2, 0.05, 0.9}, false},                // crushed concrete
      {2e-4, {-3.0, 0.1, 40.0}, false},               // neutral axis above, then below
      {2e-4, {40.0, 60.0, -3.0}, false},              // below, then above
      {5e-5, {-40.0, 0.5, 0.45}, false},              // bars yield at the first depth alone
  };
  for (const Shape& shape : shapes) {
    for (const Trial& t : trials) {
      test::Reset_Section_Model(1);
      shape.make(Section());
      Set_Up(t.phi);
      // The flag lives in g_SectionCurves, so the snapshot taken next holds it and restoring it
      // resets it for the second path.
      g_SectionCurves.b_Thrust_Cracked_Section = t.thrust_cracked;
      const double d = g_SectionWork.rd_Depth;
      // Fractions scale by the depth; for example, -3.0 places the axis three depths above the top
      // and 40.0 places it far below.
      const double depths[3] = {t.at[0] * d, t.at[1] * d, t.at[2] * d};
      const std::vector<unsigned char> before = Evaluation_State();
      double in_turn[3];
      for (int32_t i = 0; i < 3; ++i) {
        Compute_Axial_Thrust_Force(depths[i]);
        in_turn[i] = g_SectionCurves.rd_Total_Axial_Force;
      }
      const std::vector<unsigned char> after_in_turn = Evaluation_State();
      // Both paths start from the same bytes, so any difference comes from the evaluation itself.
      Restore_Evaluation_State(before);
      double at_once[3];
      Compute_Axial_Thrust_Forces(depths, at_once);
      const std::string where = shape.name + " at curvature " + std::to_string(t.phi) + " from depth " +
                                std::to_string(t.at[0]) + (t.thrust_cracked ? ", cracked by the thrust" : "");
      for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Bits(at_once[i]), Bits(in_turn[i])) << where << ", depth " << i;
      // Beyond the totals, every slice column, force and flag must also match the state left by
      // calls made in turn.
      EXPECT_TRUE(Evaluation_State() == after_in_turn) << where;
    }
  }
}

// The neutral-axis search raises the flags of the force at half the depth before its
// first iteration: raising them alone, then evaluating the iteration's three depths,
// leaves every byte of the slices and the curve work as the whole evaluation does. The
// half depth yields the bars in some cases and not in others.
TEST_F(AxialForce, FlagsAtADepthAreThoseItsWholeEvaluationRaises) {
  struct Case {
    double phi;
    double first;  // the iteration's first depth, a fraction of the section depth
  };
  const std::vector<Case> cases = {{1e-6, 0.5}, {2e-4, 0.4}, {5e-3, 0.2}, {2e-4, 40.0}, {5e-5, -3.0}};
  for (const auto& [name, make] : Shapes_Of_Every_Path()) {
    for (const Case& t : cases) {
      test::Reset_Section_Model(1);
      make(Section());
      Set_Up(t.phi);
      const double d = g_SectionWork.rd_Depth;
      // The second and third depths lie 1e-7 on either side of the first.
      const double depths[3] = {t.first * d, t.first * d - 1e-7, t.first * d + 1e-7};
      double totals[3];
      const std::vector<unsigned char> before = Evaluation_State();
      // The reference path is a full evaluation at half the depth, followed by the three depths.
      Compute_Axial_Thrust_Force(0.5 * d);
      const bool yielded_at_half = g_SectionCurves.b_Steel_Yielded;
      Compute_Axial_Thrust_Forces(depths, totals);
      const std::vector<unsigned char> whole = Evaluation_State();
      Restore_Evaluation_State(before);
      // After restoring, only the flags for half the depth are raised, and the yield flag must
      // match the full evaluation's.
      Raise_Axial_Thrust_Flags(0.5 * d);
      EXPECT_EQ(g_SectionCurves.b_Steel_Yielded, yielded_at_half) << name << " at curvature " << t.phi;
      Compute_Axial_Thrust_Forces(depths, totals);
      EXPECT_TRUE(Evaluation_State() == whole) << name << " at curvature " << t.phi << " from depth " << t.first;
    }
  }
}

}  // namespace
}  // namespace tarno
