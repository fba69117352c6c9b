// Node layouts for the tests of the node maps and the nodal loads: from an input file read
// through TarnoRun, or from tables filled directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarno::test {

// What the run does between reading the input and laying out the nodes: the unit labels,
// the US customary conversion and the chaining of the soil layers (each layer's top is the
// bottom of the layer above, the first one's the ground surface).
void Normalise_Read_Input();

// Lays out the nodes of a pile of the given length (one section) with the increments and
// batter (degrees), through Lay_Out_Pile_Nodes. No error.
void Lay_Out_Nodes(int32_t increments, double length, double batter_degrees = 0);

// The soil layers as (top, bottom) depths below the pile head.
void Set_Layers(const std::vector<std::pair<double, double>>& layers);

// The pile sections as (top, bottom) depths of their property points.
void Set_Sections(const std::vector<std::pair<double, double>>& sections);

// Tests that fill the model state directly: afterwards the pile has no section, no layer
// and no batter, the load and soil-movement options are off and their profiles empty, so
// that the next test's input starts from nothing of this one.
class NodeTableTest : public ::testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace tarno::test
