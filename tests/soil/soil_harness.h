// A component harness for the soil models: fills the soil profile, a vertical pile with
// its nodes and the node-to-layer maps directly, without an input file, and collects what
// the models write to the report, the plot file and the message file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

// One layer: its keyword index in the soil keyword table (1 "SoftClay" .. 20) and its top
// and bottom depth below the pile head in internal units.
struct LayerSpec {
  int32_t type = 1;
  double top = 0;
  double bottom = 0;
};

// Keyword indices of the keyword table.
enum KeywordIndex : int32_t {
  kSoftClayType = 1,
  kStfClyBWType = 2,
  kStfClyAWType = 3,
  kStfClyAKType = 4,
  kSandType = 5,
  kAPISandType = 6,
  kLiqSandType = 7,
  kWeakRockType = 8,
  kVuggyLSType = 9,
  kPiedmontType = 10,
  kCemSiltType = 11,
  kKSLoessType = 12,
  kElastSGType = 13,
  kUserPYType = 14,
  kSoftClyJType = 15,
  kMassRockType = 16,
  kHyLiqSndType = 17,
  kFrzSoilType = 18,
};

// Resets the run state the soil models read (US customary units and labels, no
// modifiers, soil movement, LRFD or printing, no error, no warnings, the keyword table,
// no marks, equivalent depths not computed) and lays out the layers: property points
// 2c-1 and 2c at the layer's depths, every property value 0, the ground surface at the
// top of layer 1. The pile length is set to the bottom of the last layer.
void Set_Soil_Layers(std::initializer_list<LayerSpec> layers);

// Sets a property at the two points of layer c.
void Set_Cohesion(int32_t c, double top, double bottom);
void Set_Unit_Weight(int32_t c, double top, double bottom);
void Set_Friction_Angle(int32_t c, double top, double bottom);

// The rows (depth, p-multiplier, y-multiplier) of the multiplier table, modifiers on.
void Set_Multiplier_Rows(std::initializer_list<std::tuple<double, double, double>> rows);

// The p- and y-multipliers p and y at every depth of the pile (modifiers on).
void Set_Uniform_Multipliers(double p, double y);

// A vertical pile of the given length with increments + 1 equally spaced nodes, a
// diameter varying linearly from the head to the tip, zero deflections, moduli and load
// terms, and the nodes mapped to the layers (a node on a boundary belongs to the lower
// layer; a layer without a node gets 0).
void Lay_Out_Soil_Pile(int32_t increments, double length, double diameter_head, double diameter_tip);

// The node maps of the current nodes and layers.
void Map_Nodes_To_Layers();

// Print mode for the given depths: slot k at depth k (along the pile and vertical), the
// printed-depth records, and each layer's range of slots.
void Set_Printed_Depths(std::initializer_list<double> depths);

// Opens the report, plot and message files in a temporary directory for the test's
// lifetime; Report(), Plot() and Messages() close them and read them back.
class RunFileCapture {
 public:
  RunFileCapture();
  ~RunFileCapture();
  RunFileCapture(const RunFileCapture&) = delete;
  RunFileCapture& operator=(const RunFileCapture&) = delete;
  std::vector<std::string> Report();
  std::vector<std::string> Plot();
  std::vector<std::string> Messages();

 private:
  void Close();
  TempDir dir_;
};

}  // namespace tarno::test
