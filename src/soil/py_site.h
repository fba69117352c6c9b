// What every p-y model does at each index of its range, written once: the depths, the
// pile at the depth, the multipliers, the deflection the curve sees, the equivalent depth,
// the secant modulus with the model's rule for very small deflections, and the load term.
//
// A model's routine is a loop over its range:
//
//   int32_t Compute_PY_Xxx(int32_t c) {
//     for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
//       PYSite s;
//       if (!Begin_PY_Site(kPYXxx, c, i, s)) return 0;
//       ... the model's property calls (return when Failed()), its curve ...
//       if (s.print) { ... report block, Write_PY_Curve ... continue; }
//       Store_PY_Spring(s, PY_Secant_Modulus(curve, s, rule).es);
//       if (Failed()) return 0;
//     }
//     return 0;
//   }
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "model/py_depth_values.h"
#include "model/run_state.h"
#include "soil/py_models.h"

namespace tarno {

// One curve: a node in compute mode, a printed-depth slot in print mode.
struct PYSite {
  PYModel model = kPYSoftClay;
  int32_t layer = 0;
  int32_t index = 0;   // node or slot number
  bool print = false;  // ib_PrintPYCurves is set
  double x = 0;        // depth along the pile: pile properties and distributed load
  // Vertical depth below the pile head, the depth that chose the layer: every value of
  // the soil side (its properties and curves, the multipliers, the soil movement).
  double xv = 0;
  double z = 0;        // depth below the ground surface, xv - rd_Ground_Surface_Depth
  double ze = 0;       // equivalent depth for the models that use it, else z
  double b = 0;        // pile diameter at x
  double pmult = 1;
  double ymult = 1;
  // Direction deflection for the sloping-ground rules: the node deflection (not reduced
  // by the soil movement); in print mode the node deflections interpolated at xv.
  double yd = 0;
  double ys = 0;  // soil movement at the node when soil movement is on, else 0
  double y = 0;   // compute mode: |deflection - ys| / ymult, the deflection of the curve
  // The node's entry of kept depth values in compute mode within a PYDepthValuesKept
  // scope, else nullptr: what the site's depth values are kept in.
  PYDepthEntry* entry = nullptr;
};

// While an object of this type lives (the solve-until-converged loop), the p-y passes keep
// the depth values of each node (model/py_depth_values.h) from its first evaluation in the
// loop and use them at the passes after it. Nothing kept before it is used.
class PYDepthValuesKept {
 public:
  PYDepthValuesKept();
  ~PYDepthValuesKept();
};

// Fills s for index i of the current range of layer c and sets rd_PY_Diameter. False
// (with the error set) when the index lies outside the node or slot tables, or when the
// y-multiplier at the depth is not positive: every curve divides by it.
bool Begin_PY_Site(PYModel model, int32_t c, int32_t i, PYSite& s);

// The curve's deflection without the soil movement, |deflection| / ymult ("Vuggy LS").
double PY_Deflection_Without_Movement(const PYSite& s);

// The node deflections (regular node layout) interpolated at a vertical depth: between
// the first node whose vertical depth is not above it and the node before.
double fn_Deflection_at_Vertical_Depth(double xv);

// The equivalent depth of a curve at vertical depth xv (z below the ground) in layer c:
// z in layer 1 and below rock, else the layer's equivalent top depth (rd_Equiv_Top_Depth,
// from the layering correction) plus the depth into the layer; the true depth whenever
// layer 1 or 2 ends above the pile head.
double fn_PY_Equivalent_Depth(int32_t c, double xv, double z);

// A value that depends on the site's depth alone (with the run's tables and the values the
// depth entry is keyed on): compute(s) at the first pass over the node in a node layout,
// the kept value at the passes after it. A model numbers its own slots from kPYModelSlots
// to kPYDepthSlots - 1; a value whose computation sets the error number is not kept.
// sets_at_node: compute sets b_AtNode, which a kept value sets as its computation did. In
// print mode, and outside a PYDepthValuesKept scope, compute(s) every time.
double PY_Depth_Value(const PYSite& s, int32_t slot, bool sets_at_node, double (*compute)(const PYSite&));

// The kept record of the site's node (PY_Depth_Record), or where to keep one: the node's
// entry in compute mode within a PYDepthValuesKept scope, else nullptr.
PYDepthEntry* PY_Record_Entry(const PYSite& s);

// A record of depth values that a model forms at the site from its soil values (its
// resistances, coefficients and curve): compute(record) at the first pass over the node
// in a node layout, the kept record at the passes after it. `side` names what the record
// reads of the node's deflection (0 when nothing: the sloping-ground choices of
// soil/py_slope.h give it); a pass on another side forms the record anew, and so does a
// pass for which same(kept record) is false (a model whose record reads a value of the
// node that a loop may change). compute returns false, or sets the error number, when it
// stops the run: such a record is not kept. compute must record no warning (a warning
// counts once per pass) and may read only the site, the run's tables, the values the
// depth entry is keyed on and what same() tests. In print mode, and outside a
// PYDepthValuesKept scope, compute(record) every time.
template <class Record, class Compute, class Same>
bool PY_Depth_Record(const PYSite& s, int32_t side, Record& record, Compute&& compute, Same&& same) {
  static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= kPYRecordBytes,
                "a depth record is copied as it is into its entry");
  PYDepthEntry* kept = PY_Record_Entry(s);
  if (kept != nullptr && kept->b_Record_Kept && kept->i_Record_Side == side &&
      kept->i_Record_Bytes == static_cast<int32_t>(sizeof(Record))) {
    Record candidate = record;
    std::memcpy(&candidate, kept->rd_Record, sizeof(Record));
    if (same(candidate)) {
      record = candidate;
      return true;
    }
  }
  if (!compute(record) || Failed()) return false;
  if (kept != nullptr) {
    std::memcpy(kept->rd_Record, &record, sizeof(Record));
    kept->b_Record_Kept = true;
    kept->i_Record_Side = side;
    kept->i_Record_Bytes = static_cast<int32_t>(sizeof(Record));
  }
  return true;
}

template <class Record, class Compute>
bool PY_Depth_Record(const PYSite& s, int32_t side, Record& record, Compute&& compute) {
  return PY_Depth_Record(s, side, record, compute, [](const Record&) { return true; });
}

// The soil properties of soil/soil_properties.h at the site's vertical depth, kept as
// depth values: slot k holds property k, a model's own slots start at kPYModelSlots.
enum class SiteProperty : int32_t { Cu, HB_qu, Phi, Epsilon_50, J, Avg_Gamma };
double Soil_Property_at_Site(const PYSite& s, SiteProperty property);
inline constexpr int32_t kPYModelSlots = 6;

// The modulus a model stores at very small deflections.
struct SmallDeflectionRule {
  enum class Test {
    None,       // the secant at every deflection
    Below,      // y < limit
    ExactZero,  // y == 0
    Always,     // the value at every deflection (a linear spring)
  };
  enum class Multipliers {
    None,      // value stored as it is
    YOnly,     // value / ymult
    PandY,     // pmult * value / ymult
  };
  Test test = Test::None;
  double limit = 0;
  double value = 0;
  Multipliers multipliers = Multipliers::None;
};

struct PYModulus {
  double es = 0;
  bool small = false;  // the small-deflection rule gave it
};

// Es = pmult p(y) / (ymult y) at the site's deflection y, or the rule's value. The rule's
// test is written so that a NaN deflection or limit falls to the secant.
template <class Curve>
PYModulus PY_Secant_Modulus(const Curve& p, const PYSite& s, const SmallDeflectionRule& rule) {
  using Test = SmallDeflectionRule::Test;
  const double y = s.y;
  bool small = false;
  switch (rule.test) {
    case Test::None:
      break;
    case Test::Below:
      small = y < rule.limit;
      break;
    case Test::ExactZero:
      small = y == 0;
      break;
    case Test::Always:
      small = true;
      break;
  }
  if (!small) return {s.pmult * p(y) / (s.ymult * y), false};
  switch (rule.multipliers) {
    case SmallDeflectionRule::Multipliers::None:
      return {rule.value, true};
    case SmallDeflectionRule::Multipliers::YOnly:
      return {rule.value / s.ymult, true};
    case SmallDeflectionRule::Multipliers::PandY:
      break;
  }
  return {s.pmult * rule.value / s.ymult, true};
}

// False when a secant modulus is not a finite number (for the models whose curves have no
// error of their own for it): input error 93, which names the layer and its property of
// the largest magnitude, unless an error already stops the run.
bool Check_PY_Modulus_Finite(const PYSite& s, double es);

// Stores rd_Node_Es of the site's node (compute mode only). An infinite modulus, which
// only extreme soil properties give, stops the run with input error 93.
void Store_PY_Modulus(const PYSite& s, double es);

// The load term of the site's node, for the models that write it and only when soil
// movement is on: Es x movement + the distributed load of the case at x, or in LRFD runs
// the factored nodal load of the combination. Otherwise the caller's load term stays.
void Write_PY_Load_Term(const PYSite& s);

// Store_PY_Modulus, then Write_PY_Load_Term.
void Store_PY_Spring(const PYSite& s, double es);

// The corrections that four models make to rd_Number_of_Cycles before their loop; the
// corrected value stays for the rest of the run.
enum class CycleCorrection {
  ExactZeroToOne,    // 0 becomes 1
  NonPositiveToOne,  // 0 or less becomes 1
  BelowOneToOne,     // below 1 becomes 1
};
void Correct_Number_of_Cycles(CycleCorrection rule);

}  // namespace tarno
