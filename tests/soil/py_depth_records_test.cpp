// Within a solve loop the p-y models keep what they form at each node from its depth and
// soil: every pass of the loop must store the moduli that the model computes afresh, also
// when the deflections change side on sloping ground, where the resistance follows the
// side of the deflection.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "soil/clay_test_support.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_site.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;

constexpr double kDegree = 3.141592653589793 / 180;
constexpr int32_t kNodes = 31;

struct ModelCase {
  const char* name;
  int32_t type;
  int32_t (*routine)(int32_t);
};

// One layer of the model over a 300 in pile of 31 nodes with strength, unit weight,
// friction angle and epsilon-50 growing with depth.
void One_Layer(const ModelCase& m, double slope_deg) {
  Set_Soil_Layers({{m.type, 0, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  Set_Cohesion(1, 3.0, 9.0);
  Set_Unit_Weight(1, 0.06 / 1728 * 1000, 0.07 / 1728 * 1000);
  Set_Friction_Angle(1, 32, 36);
  Set_Epsilon_50(1, 0.01, 0.005);
  rd_Ground_Slope = slope_deg * kDegree;
  rd_Pile_Batter = 0;
  rd_Effective_Slope = rd_Ground_Slope;
}

// Deflections of one pass: side +1 or -1 at alternate nodes, flipped by `flip`.
void Deflect(int pass) {
  for (int32_t k = 1; k <= kNodes; ++k) {
    const double side = ((k + pass) % 2 == 0) ? 1.0 : -1.0;
    g_Nodes.rd_Node_Deflection(k) = side * (0.01 + 0.002 * k + 0.001 * pass);
  }
}

std::vector<double> Moduli() {
  std::vector<double> es;
  for (int32_t k = 1; k <= kNodes; ++k) es.push_back(g_Nodes.rd_Node_Es(k));
  return es;
}

TEST(PYDepthRecords, EveryPassOfALoopStoresTheModuliComputedAfresh) {
  const ModelCase models[] = {
      {"SoftClay", kSoftClayType, Compute_PY_SoftClay}, {"StfClyBW", kStfClyBWType, Compute_PY_StfClyBW},
      {"StfClyAW", kStfClyAWType, Compute_PY_StfClyAW}, {"StfClyAK", kStfClyAKType, Compute_PY_StfClyAK},
      {"Sand", kSandType, Compute_PY_Sand},             {"API Sand", kAPISandType, Compute_PY_APISand},
      {"Cem Silt", kCemSiltType, Compute_PY_CemSilt},   {"SoftClyJ", kSoftClyJType, Compute_PY_SoftClyJ},
  };
  const int passes[] = {0, 1, 1, 2, 0};
  for (const ModelCase& m : models) {
    for (const double slope : {0.0, 10.0, -10.0}) {
      const std::string what = std::string(m.name) + ", slope " + std::to_string(slope);
      // The moduli of each pass computed outside a loop, where nothing is kept.
      std::vector<std::vector<double>> fresh;
      for (const int pass : passes) {
        One_Layer(m, slope);
        Deflect(pass);
        Run_Layer(m.routine, 1);
        ASSERT_EQ(i_Error_Number, 0) << what;
        fresh.push_back(Moduli());
      }
      One_Layer(m, slope);
      PYDepthValuesKept loop;
      for (std::size_t p = 0; p < std::size(passes); ++p) {
        Deflect(passes[p]);
        Run_Layer(m.routine, 1);
        ASSERT_EQ(i_Error_Number, 0) << what;
        EXPECT_EQ(Moduli(), fresh[p]) << what << ", pass " << p;
      }
    }
  }
}

}  // namespace
}  // namespace tarno
