// Whole runs of a steel H-pile in soft clay whose tables in depth are changed: the rows of
// the p- and y-multipliers, the points of the distributed loads (of LOADING, one profile
// or one per case, and of the LRFD load groups) and of the soil movements (one profile or
// one per case). A row or point above the one before it stops at the END line with input
// error 93 naming the block, both and their depths as given; two at one depth run. So
// does a distributed load on no part of the pile, and a first soil layer that begins at or
// below the pile tip. Both unit systems.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;
using Replaced = std::vector<std::pair<std::string, std::string>>;

// The two fixtures that Fixture_With reads and edits: kUS for the LOADING, soil movement,
// multiplier and soil layer cases, and kLRFD for the cases on the distributed loads of the LRFD
// load groups.
const std::string kUS = "depth_tables_us.inp";
const std::string kLRFD = "depth_tables_lrfd_us.inp";

// The fixture with the text of each pair replaced by the second (each must be found once);
// in SI the Units line too, which leaves every value as typed, in metres and SI units.
std::string Fixture_With(const std::string& name, const Replaced& replaced, bool si = false) {
  // The fixture is read afresh for each call, so the edits of one case never carry into the next.
  std::string text = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/" + name);
  // The caller's list is copied so that the Units pair can be added last, after every other edit,
  // without changing the list the case holds.
  Replaced all = replaced;
  if (si) all.emplace_back("Units USCS\n", "Units SI\n");
  // The pairs are applied in order, each on the text as the earlier pairs left it, so a later pair
  // must match the edited text and not the fixture as stored.
  for (const auto& [from, to] : all) {
    // Each pattern must occur exactly once: the second find, starting one character past the first
    // match, also catches an overlapping second match. A pattern that is not found is reported,
    // and the text is left as it was.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    // The replacement is skipped when the pattern is missing, so a failed lookup shows up as an
    // expectation failure and does not reach replace with npos.
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// The fixture's distributed load (LOADING, every case), soil movements and multiplier rows.
const std::string kLoadPoints = "2\n1 0.0 10.0\n2 20.0 10.0\nSOIL MOVEMENTS\n";
const std::string kMovement = "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 10.0 0.0\n";
// The multiplier rows as a count followed by numbered rows, each with a depth and then two
// multipliers. The fixture's rows run from the head at 0 to the 50 ft tip.
const std::string kRows = "2\n1 0.0 0.8 1.0\n2 50.0 0.8 1.0\n";
// Only the two numbered points of an LRFD load, with no count line, so replacements keep the count
// the fixture gives.
const std::string kLRFDLoad = "1 0.0 10.0\n2 20.0 10.0\n";

// One distributed load per load case: the first as given, the second's points.
Replaced Loads_Per_Case(const std::string& second) {
  return {{"UseDistributedLoading ONE", "UseDistributedLoading ALL"},
          {kLoadPoints, "2\n1 0.0 10.0\n2 20.0 10.0\n" + second + "SOIL MOVEMENTS\n"}};
}

// One soil movement profile per load case: the first as given, the second's points.
Replaced Movements_Per_Case(const std::string& second) {
  return {{"UseSoilMovement ONE", "UseSoilMovement ALL"}, {kMovement, kMovement + second}};
}

std::pair<std::string, std::string> Order_Error(const std::string& block, const std::string& entry, int i,
                                                const std::string& of, const std::string& depth,
                                                const std::string& above) {
  return {"In the " + block + " data: " + entry + " " + std::to_string(i) + of + " lies at a depth of " + depth +
              ", above " + entry + " " + std::to_string(i - 1) + " at " + above + ": the " + entry +
              "s of a table in depth are interpolated from the top down, in the order of their depths.",
          "Give the " + entry + "s in the order of increasing depth below the pile head; two " + entry +
              "s at one depth make a step."};
}

// What a table that covers no length of the pile does, by its block.
struct Uncovered {
  std::string effect, what;
};
const Uncovered kLoad = {"the load covers no length of the pile and acts on nothing.",
                         "the points of a distributed load"};
const Uncovered kMovements = {"the movements cover no length of the pile, and the soil moves at no node.",
                              "the points of the soil movements"};
const Uncovered kRowsEffect = {"the rows cover no length of the pile, and the multipliers are 1 at every depth.",
                               "the rows of the multipliers"};

// lie: where its entries lie ("the single point of ... lies at the depth 10.000000 ft").
std::pair<std::string, std::string> Uncovered_Error(const std::string& block, const std::string& lie,
                                                    const std::string& tip, const Uncovered& uncovered,
                                                    const std::string& unit_name = "feet") {
  // tip is free text because a battered pile's tip carries its length along the pile and its
  // batter as well. unit_name is "metres" for the SI cases and stays "feet" otherwise.
  return {"In the " + block + " data: " + lie + ", and the pile from its head at 0 to its tip at " + tip + ": " +
              uncovered.effect,
          "Give " + uncovered.what + " at two depths or more in " + unit_name +
              " below the pile head, that span a length of the pile."};
}

// top and tip come as report text, so the case of a 30 degree batter builds its pair by hand to
// fit the longer tip wording.
std::pair<std::string, std::string> Tip_Error(const std::string& top, const std::string& tip) {
  return {"In the SOIL LAYERS data: soil layer 1 begins at " + top + ", at or below the pile tip at " + tip +
              ": no soil lies along the pile.",
          "Give the soil layers from the ground surface down, the first beginning above the pile tip."};
}

TEST(DepthTables, EachTableInDepthHasItsOutcome) {
  // The fixture is held by reference to kUS or kLRFD, which outlive the array. si and error have
  // defaults, so a case that should run normally needs only its name, fixture and edits.
  struct Case {
    const char* what;
    const std::string& fixture;
    Replaced replaced;
    bool si = false;
    // The problem and solution of input error 93, each one sentence; empty: the run ends
    // normally.
    std::pair<std::string, std::string> error = {};
  };
  // common names the single profile of LOADING. every puts " of " before it for Order_Error's `of`
  // argument, which follows "point 2".
  const std::string common = "the distributed load of every load case", every = " of " + common;
  const std::string rows = "the p- and y-multipliers", movements = "the soil movements";
  // The SI cases keep the fixture's numbers and change only the Units line, so the 50 ft pile is
  // read as 50 m.
  const std::string pile = "50.000000 ft", pile_si = "50.000000 m";
  // For the battered cases the tip lies at 50 cos 30° = 43.301270 ft below the head. Rows starting
  // at 45 ft therefore cover nothing, even though 45 is less than the 50 ft along the pile. Rows
  // from 49 to 70 ft overlap the last foot of the pile and run normally.
  const Case cases[] = {
      {"the fixture as given", kUS, {}},
      // The rows of the p- and y-multipliers.
      {"the multiplier rows at 50 then 0 ft", kUS, {{kRows, "2\n1 50.0 0.8 1.0\n2 0.0 0.8 1.0\n"}}, false,
       Order_Error("GROUP EFFECT FACTORS", "row", 2, " of " + rows, "0.0000 ft", "50.000000 ft")},
      {"the third of three rows above the second, in SI", kUS,
       {{kRows, "3\n1 0.0 0.8 1.0\n2 30.0 0.8 1.0\n3 29.9999 0.8 1.0\n"}}, true,
       Order_Error("GROUP EFFECT FACTORS", "row", 3, " of " + rows, "29.999900 m", "30.000000 m")},
      {"two rows at 25 ft: a step", kUS,
       {{kRows, "4\n1 0.0 0.8 1.0\n2 25.0 0.8 1.0\n3 25.0 0.5 1.0\n4 50.0 0.5 1.0\n"}}},
      {"rows out of order with UsePYModifiers NO: not read", kUS,
       {{"UsePYModifiers YES", "UsePYModifiers NO"}, {kRows, "2\n"}}},
      {"rows at 60 and 70 ft, below the 50 ft pile", kUS, {{kRows, "2\n1 60.0 0.8 1.0\n2 70.0 0.8 1.0\n"}}, false,
       Uncovered_Error("GROUP EFFECT FACTORS",
                       "the rows of " + rows + " lie at the depths from 60.000000 ft to 70.000000 ft", pile,
                       kRowsEffect)},
      {"rows from the tip down, in SI", kUS, {{kRows, "2\n1 50.0 0.8 1.0\n2 70.0 0.8 1.0\n"}}, true,
       Uncovered_Error("GROUP EFFECT FACTORS",
                       "the rows of " + rows + " lie at the depths from 50.000000 m to 70.000000 m", pile_si,
                       kRowsEffect, "metres")},
      {"rows above the pile head", kUS, {{kRows, "2\n1 -10.0 0.8 1.0\n2 0.0 0.8 1.0\n"}}, false,
       Uncovered_Error("GROUP EFFECT FACTORS",
                       "the rows of " + rows + " lie at the depths from -10.000000 ft to 0.0000 ft", pile,
                       kRowsEffect)},
      {"a single row", kUS, {{kRows, "1\n1 10.0 0.8 1.0\n"}}, false,
       Uncovered_Error("GROUP EFFECT FACTORS", "the single row of " + rows + " lies at the depth 10.000000 ft", pile,
                       kRowsEffect)},
      {"rows from 45 ft under a pile battered 30 degrees, its tip at 43.3 ft below the head", kUS,
       {{kRows, "2\n1 45.0 0.8 1.0\n2 50.0 0.8 1.0\n"}, {"SLOPE\n0.0\n0.0\n", "SLOPE\n0.0\n30.0\n"}}, false,
       Uncovered_Error("GROUP EFFECT FACTORS",
                       "the rows of " + rows + " lie at the depths from 45.000000 ft to 50.000000 ft",
                       "43.301270 ft (50.000000 ft along the pile at a batter of 30.000000 degrees)", kRowsEffect)},
      {"rows that reach 1 ft onto the pile", kUS, {{kRows, "2\n1 49.0 0.8 1.0\n2 70.0 0.8 1.0\n"}}},
      // The distributed load of LOADING, one for every case.
      {"the load's points at 15 then 0 ft", kUS, {{kLoadPoints, "2\n1 15.0 10.0\n2 0.0 10.0\nSOIL MOVEMENTS\n"}},
       false, Order_Error("LOADING", "point", 2, every, "0.0000 ft", "15.000000 ft")},
      {"a step at 10 ft", kUS,
       {{kLoadPoints, "4\n1 0.0 10.0\n2 10.0 10.0\n3 10.0 5.0\n4 20.0 5.0\nSOIL MOVEMENTS\n"}}},
      {"the load below the 50 ft pile", kUS, {{kLoadPoints, "2\n1 60.0 10.0\n2 80.0 10.0\nSOIL MOVEMENTS\n"}}, false,
       Uncovered_Error("LOADING", "the points of " + common + " lie at the depths from 60.000000 ft to 80.000000 ft",
                       pile, kLoad)},
      {"the load from the tip down, in SI", kUS, {{kLoadPoints, "2\n1 50.0 10.0\n2 80.0 10.0\nSOIL MOVEMENTS\n"}},
       true,
       Uncovered_Error("LOADING", "the points of " + common + " lie at the depths from 50.000000 m to 80.000000 m",
                       pile_si, kLoad, "metres")},
      {"the load above the pile head", kUS, {{kLoadPoints, "2\n1 -20.0 10.0\n2 -10.0 10.0\nSOIL MOVEMENTS\n"}},
       false,
       Uncovered_Error("LOADING",
                       "the points of " + common + " lie at the depths from -20.000000 ft to -10.000000 ft", pile,
                       kLoad)},
      {"a load of one point at the head", kUS, {{kLoadPoints, "1\n1 0.0 10.0\nSOIL MOVEMENTS\n"}}, false,
       Uncovered_Error("LOADING", "the single point of " + common + " lies at the depth 0.0000 ft", pile, kLoad)},
      {"a load of one point inside the pile, in SI", kUS, {{kLoadPoints, "1\n1 10.0 60.0\nSOIL MOVEMENTS\n"}}, true,
       Uncovered_Error("LOADING", "the single point of " + common + " lies at the depth 10.000000 m", pile_si, kLoad,
                       "metres")},
      {"a load of two points at 10 ft", kUS, {{kLoadPoints, "2\n1 10.0 10.0\n2 10.0 20.0\nSOIL MOVEMENTS\n"}}, false,
       Uncovered_Error("LOADING", "the 2 points of " + common + " lie at the one depth 10.000000 ft", pile, kLoad)},
      {"a load from above the head to below the tip", kUS,
       {{kLoadPoints, "2\n1 -10.0 10.0\n2 60.0 10.0\nSOIL MOVEMENTS\n"}}},
      {"a load from the tip up: the first point on the pile", kUS,
       {{kLoadPoints, "2\n1 49.0 10.0\n2 50.0 10.0\nSOIL MOVEMENTS\n"}}},
      // One distributed load per case: the second case's.
      {"the second case's points at 15 then 0 ft", kUS, Loads_Per_Case("2\n1 15.0 10.0\n2 0.0 10.0\n"), false,
       Order_Error("LOADING", "point", 2, " of the distributed load of load case 2", "0.0000 ft", "15.000000 ft")},
      {"the second case's load below the pile", kUS, Loads_Per_Case("2\n1 80.0 10.0\n2 100.0 10.0\n"), false,
       Uncovered_Error("LOADING",
                       "the points of the distributed load of load case 2 lie at the depths from 80.000000 ft to "
                       "100.000000 ft",
                       pile, kLoad)},
      {"the second case's load of one point", kUS, Loads_Per_Case("1\n1 10.0 60.0\n"), false,
       Uncovered_Error("LOADING",
                       "the single point of the distributed load of load case 2 lies at the depth 10.000000 ft", pile,
                       kLoad)},
      {"the second case without a load", kUS, Loads_Per_Case("0\n")},
      // The soil movements.
      {"the movement's points at 10 then 0 ft", kUS, {{kMovement, "SOIL MOVEMENTS\n2\n1 10.0 0.5\n2 0.0 0.0\n"}},
       false, Order_Error("SOIL MOVEMENTS", "point", 2, " of " + movements, "0.0000 ft", "10.000000 ft")},
      {"movements at 0, 8, 6 and 24 m", kUS,
       {{kMovement, "SOIL MOVEMENTS\n4\n1 0.0 400.0\n2 8.0 400.0\n3 6.0 0.0\n4 24.0 0.0\n"}}, true,
       Order_Error("SOIL MOVEMENTS", "point", 3, " of " + movements, "6.000000 m", "8.000000 m")},
      {"two movement points at 5 ft", kUS, {{kMovement, "SOIL MOVEMENTS\n3\n1 0.0 0.5\n2 5.0 0.2\n3 5.0 0.0\n"}}},
      {"the second case's movements at 10 then 0 ft", kUS, Movements_Per_Case("2\n1 10.0 0.5\n2 0.0 0.0\n"), false,
       Order_Error("SOIL MOVEMENTS", "point", 2, " of the soil movements of load case 2", "0.0000 ft",
                   "10.000000 ft")},
      {"movements from 60 to 70 ft, below the pile", kUS,
       {{kMovement, "SOIL MOVEMENTS\n2\n1 60.0 0.5\n2 70.0 0.0\n"}}, false,
       Uncovered_Error("SOIL MOVEMENTS",
                       "the points of " + movements + " lie at the depths from 60.000000 ft to 70.000000 ft", pile,
                       kMovements)},
      {"movements above the pile head, in SI", kUS, {{kMovement, "SOIL MOVEMENTS\n2\n1 -5.0 0.5\n2 0.0 0.0\n"}}, true,
       Uncovered_Error("SOIL MOVEMENTS",
                       "the points of " + movements + " lie at the depths from -5.000000 m to 0.0000 m", pile_si,
                       kMovements, "metres")},
      {"two movement points at 5 ft alone", kUS, {{kMovement, "SOIL MOVEMENTS\n2\n1 5.0 0.5\n2 5.0 0.0\n"}}, false,
       Uncovered_Error("SOIL MOVEMENTS", "the 2 points of " + movements + " lie at the one depth 5.000000 ft", pile,
                       kMovements)},
      {"the second case's movements below the pile", kUS, Movements_Per_Case("2\n1 60.0 0.5\n2 70.0 0.0\n"), false,
       Uncovered_Error("SOIL MOVEMENTS",
                       "the points of the soil movements of load case 2 lie at the depths from 60.000000 ft to "
                       "70.000000 ft",
                       pile, kMovements)},
      // The distributed loads of the LRFD load groups.
      {"the LRFD fixture as given", kLRFD, {}},
      {"the LRFD load's points at 20 then 0 ft", kLRFD, {{kLRFDLoad, "1 20.0 10.0\n2 0.0 10.0\n"}}, false,
       Order_Error("LRFD LOADS", "point", 2, " of the distributed load of LRFD load 2", "0.0000 ft",
                   "20.000000 ft")},
      {"the LRFD load below the pile, in SI", kLRFD, {{kLRFDLoad, "1 60.0 10.0\n2 80.0 10.0\n"}}, true,
       Uncovered_Error("LRFD LOADS",
                       "the points of the distributed load of LRFD load 2 lie at the depths from 60.000000 m to "
                       "80.000000 m",
                       pile_si, kLoad, "metres")},
      {"the LRFD load of two points at 10 ft", kLRFD, {{kLRFDLoad, "1 10.0 10.0\n2 10.0 10.0\n"}}, false,
       Uncovered_Error("LRFD LOADS",
                       "the 2 points of the distributed load of LRFD load 2 lie at the one depth 10.000000 ft", pile,
                       kLoad)},
      // The first soil layer against the pile tip.
      {"the soil from 55 ft, below the 50 ft pile", kUS, {{"\n1 0.0 60.0\n", "\n1 55.0 60.0\n"}}, false,
       Tip_Error("55.000000 ft", "50.000000 ft")},
      {"the soil from the tip, in SI", kUS, {{"\n1 0.0 60.0\n", "\n1 50.0 60.0\n"}}, true,
       Tip_Error("50.000000 m", "50.000000 m")},
      {"the soil from 45 ft below a pile battered 30 degrees, its tip at 43.3 ft", kUS,
       {{"\n1 0.0 60.0\n", "\n1 45.0 60.0\n"}, {"SLOPE\n0.0\n0.0\n", "SLOPE\n0.0\n30.0\n"}}, false,
       {"In the SOIL LAYERS data: soil layer 1 begins at 45.000000 ft, at or below the pile tip at 43.301270 ft "
        "(50.000000 ft along the pile at a batter of 30.000000 degrees): no soil lies along the pile.",
        "Give the soil layers from the ground surface down, the first beginning above the pile tip."}},
  };
  // Each case is a whole run on its own engine, so error state from one case does not reach the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(Fixture_With(c.fixture, c.replaced, c.si));
    // An empty problem sentence marks a case that must end normally: code 0 and exactly one end
    // message in the messages file.
    if (c.error.first.empty()) {
      EXPECT_EQ(r.code, 0);
      EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), "This analysis ended normally "), 1);
      continue;
    }
    // Every error case in this table expects the run to end with code 193.
    EXPECT_EQ(r.code, 193);
    // The report and the messages file must each hold exactly one error block, headed by error 93.
    // The block's sentences must match the expected problem and solution pair.
    for (const Lines* file : {&r.report, &r.messages}) {
      const auto blocks = test::Error_Blocks(*file);
      ASSERT_EQ(blocks.size(), 1u);
      EXPECT_EQ(blocks[0].front(), "**** Input Data Error No. 93 ****");
      EXPECT_EQ(test::Block_Sentences(blocks[0]), c.error);
    }
    // The width check is made on the report alone, after the block's wording has been compared.
    test::Expect_Error_Blocks_Within_Report_Width(r.report);
  }
}

}  // namespace
}  // namespace tarno
