// Values of no usable size, the smallest denormal number and the largest double among
// them, in every block that reads one: each stops at END with input error 93 naming the
// item and the value as the input gives it, before anything is derived from it, instead
// of reaching a runtime error of another cause ("not-a-number", "less than or equal to
// zero") or a normal end. Values on the limits of the usable sizes run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;
using test::EngineRun;
using test::RunScope;

std::string Example(const std::string& name, int line, const std::string& text) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, {{line, text}});
}

std::string Corpus(const std::string& name, int line, const std::string& text) {
  return test::File_With_Lines(std::string(TARNO_TEST_DATA_DIR) + "/../fuzz/corpus/" + name, {{line, text}});
}

// The problem of the block of input error 93 in the file, as one sentence.
std::string Problem_93(const Lines& file) {
  for (const Lines& block : test::Error_Blocks(file))
    if (block.front() == "**** Input Data Error No. 93 ****") return test::Block_Sentences(block).first;
  return "";
}

TEST(UsableSize, AValueOfNoUsableSizeStopsAtEndNamingItsItemAndValue) {
  struct Case {
    const char* what;
    std::string input;
    std::string named;  // the problem up to "; it must be"
    const char* largest = "1E+200";  // the largest size of the value's field
    const char* rule = nullptr;       // the rule that the value breaks, where it is not its size
    int32_t decimal_selector = 1;
  };
  const std::string lrfd = std::string(TARNO_EXAMPLES_DIR) + "/lrfd-drilled-shaft.inp";
  const Case cases[] = {
      {"an eps50 of 4.9e-324 (runtime error 34 \"not-a-number\")",
       Example("steel-pipe-soft-clay.inp", 51, "50.0 400.0 4.9e-324"),
       "In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1 is 4.9407-324"},
      {"an SI eps50 of 1e-320 (runtime error 36)",
       Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 60, "6.0 15.0 1e-320 0.5"),
       "In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1 is 9.9999-321"},
      {"a user p-y deflection of 1e-310 (runtime error 28)", Example("user-py-curves-group-row.inp", 70, "1e-310 300.0"),
       "In the SOIL LAYERS data: the deflection y of point 2 of the p-y curve at the top of soil layer 2 is "
       "1.0000-310 in"},
      {"an input EI of the largest double (runtime error 28)",
       Example("composite-pile-input-bending-curves.inp", 58, "1.7976931348623157e308"),
       "In the SECTIONS data: the EI of point 1 of bending curve 2 of section 1 is 1.7977+308 lb-in2"},
      {"a weak-rock k_rm of 4.9e-324 (runtime error 22, \"less than or equal to zero\")",
       Corpus("si_elastic_plastic_and_rock.inp", 77, "20.0 5000.0 700000.0 50.0 4.9e-324"),
       "In the SOIL LAYERS data: the strain k_rm at the top of soil layer 1 is 4.9407-324"},
      {"a pipe's elastic modulus of 1e300 psi (runtime error 11)", Example("user-py-curves-group-row.inp", 44, "1e300"),
       "In the SECTIONS data: the elastic modulus of the pipe of section 1 is 1.0000+300 psi"},
      {"a pile-head shear of 1e308 lbs (runtime error 28)",
       Example("steel-pipe-soft-clay.inp", 58, "1 1 1e308 0.0 100000.0 1"),
       "In the LOADING data: the pile-head shear of load case 1 is 1.0000+308 lbs", "1E+100"},
      {"a pile-head slope of -1e300 radians (runtime error 11)",
       Example("steel-pipe-soft-clay.inp", 59, "2 2 20000.0 -1e300 100000.0 1"),
       "In the LOADING data: the pile-head slope of load case 2 is -1.0000+300 radians", "1E+100"},
      {"a given pile-head deflection of 1e101 in",
       Example("steel-pipe-soft-clay.inp", 58, "1 4 1.0E+101 0.0 100000.0 1"),
       "In the LOADING data: the pile-head deflection of load case 1 is 1.0000+101 in", "1E+100"},
      {"a distributed load of 1e308 lb/in (runtime error 28)",
       Example("pipe-pile-distributed-load.inp", 57, "1 0.0 1e308"),
       "In the LOADING data: the distributed load of point 1 of the distributed loads of every load case is "
       "1.0000+308 lb/in"},
      {"a tip shear of 1e308 lbs (runtime error 28)", Example("short-shaft-tip-shear.inp", 67, "2 0.1 1e308"),
       "In the TIP SHEAR data: the tip shear force of point 2 of the shear resistance curve at the pile tip is "
       "1.0000+308 lbs"},
      {"a soil movement of -1e300 mm (runtime error 9)",
       Example("pipe-pile-lateral-spreading-si.inp", 66, "2 2.0 -1e300"),
       "In the SOIL MOVEMENTS data: the soil movement of point 2 of the soil movements is -1.0000+300 mm"},
      {"a layer top 1e300 ft above the pile head (runtime error 11)",
       Example("pipe-pile-in-api-sand.inp", 50, "6 -1e300 10.0"),
       "In the SOIL LAYERS data: the depth of the top of soil layer 1 is -1.0000+300 ft"},
      {"a p-multiplier of 1e300 (runtime error 11)", Example("user-py-curves-group-row.inp", 86, "1 0.0 1e300 1.0"),
       "In the GROUP EFFECT FACTORS data: the p-multiplier of row 1 is 1.0000+300"},
      {"an LRFD load factor of 1e300 (runtime error 26)",
       Example("lrfd-drilled-shaft.inp", 74, "1 1e300 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"),
       "In the LRFD FACTORS AND CASES data: the factor of load type 1 of combination 1 is 1.0000+300"},
      {"a buckling head shear of the largest double (runtime error 47)",
       Example("pipe-pile-stiffness-pushover-buckling-si.inp", 69, "1.7976931348623157e308"),
       "In the PILE BUCKLING ANALYSIS DATA data: the pile-head shear is 1.7977+308 kN", "1E+100"},
      {"a buckling maximum of 1e300 lbs that no axial capacity lowers (runtime error 11)",
       Corpus("elastic_pile_soft_clay.inp", 77, "1e300"),
       "In the PILE BUCKLING ANALYSIS DATA data: the maximum compression loading is 1.0000+300 lbs", "1E+200",
       "it must be of a size of at most 1E+200, for the quantities that the analysis derives from it to be "
       "represented as numbers."},
      {"a deflection limit of 1e300 in, which the echo printed as asterisks",
       Example("steel-pipe-soft-clay.inp", 25, "1e300"),
       "In the OPTIONS data: the limiting pile deflection (the line after MaxDeflectionLimit) is 1.0000+300 in"},
      // Each value is judged as typed: the slope and the batter, a printed depth that its
      // reader would make one with another, a depth that its reader converts to inches, a
      // bending curve's EI that its reader would divide by.
      {"a ground slope of 1e-250 degrees", Example("steel-pipe-soft-clay.inp", 46, "1.0E-250"),
       "In the PILE BATTER AND SLOPE data: the ground slope angle is 1.0000-250 degrees"},
      {"a pile batter of -1e-300 degrees", Example("steel-pipe-soft-clay.inp", 47, "-1.0E-300"),
       "In the PILE BATTER AND SLOPE data: the pile batter angle is -1.0000-300 degrees"},
      {"a printed depth of 1e-250 ft beside one of 0", Example("pipe-pile-in-api-sand.inp", 67, "2 1e-250"),
       "In the DEPTHS OF PRINTED P-Y CURVES data: printed p-y curve depth 2 is 1.0000-250 ft"},
      {"a distributed-load depth of 9e-201 ft, 1.08e-199 in", Example("pipe-pile-distributed-load.inp", 58, "2 9.0E-201 30.0"),
       "In the LOADING data: the depth of point 2 of the distributed loads of every load case is 9.0000-201 ft"},
      {"a distributed-load depth of the largest double, beyond any inches",
       Example("pipe-pile-distributed-load.inp", 58, "2 1.7976931348623157e308 30.0"),
       "In the LOADING data: the depth of point 2 of the distributed loads of every load case is 1.7977+308 ft"},
      {"an input EI of 4.9e-324, by which the moment is divided",
       Example("composite-pile-input-bending-curves.inp", 46, "4.9E-324"),
       "In the SECTIONS data: the EI of point 1 of bending curve 1 of section 1 is 4.9407-324 lb-in2"},
      {"an SI pipe wall of 4.9e-324 mm, which is 0 in metres",
       Example("liquefied-sand-over-dense-sand-si.inp", 42, "4.9E-324"),
       "In the SECTIONS data: the wall thickness of the pipe of section 1 is 4.9407-324 mm"},
      {"an SI soil movement of 4.9e-324 mm, which is 0 in metres",
       Example("pipe-pile-lateral-spreading-si.inp", 66, "2 2.0 4.9e-324"),
       "In the SOIL MOVEMENTS data: the soil movement of point 2 of the soil movements is 4.9407-324 mm"},
      {"an SI elastic-plastic modulus of 4.9e-324 kPa, whose E x I is 0",
       Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 43, "4.9E-324"),
       "In the SECTIONS data: the elastic modulus of section 1 is 4.9407-324 kPa"},
      // A value within 1E+200 whose use overflows: the fields whose use raises them to
      // higher powers stay within 1E+100.
      {"a pile-head moment of 1e199 (runtime error 28)",
       Example("pipe-pile-in-api-sand.inp", 61, "1 1 20000.0 1.0E+199 0.0 1"),
       "In the LOADING data: the pile-head moment of load case 1 is 1.0000+199 in-lbs", "1E+100"},
      {"a pile-head slope just above 1e100", Example("pipe-pile-in-api-sand.inp", 63, "3 2 40000.0 1.0000000000000002e100 0.0 1"),
       "In the LOADING data: the pile-head slope of load case 3 is 1.0000+100 radians", "1E+100"},
      {"an f'c of 1e199 psi (runtime error 28)", Example("steel-cased-shaft.inp", 64, "1.0E+199"),
       "In the SECTIONS data: the compressive strength f'c of the concrete of section 2 is 1.0000+199 psi", "1E+100"},
      {"a buckling head moment of 1e199 kN-m", Example("pipe-pile-stiffness-pushover-buckling-si.inp", 70, "1.0E+199"),
       "In the PILE BUCKLING ANALYSIS DATA data: the pile-head moment is 1.0000+199 kN-m", "1E+100"},
      // The LRFD groups' pile-head loads are the load cases' own, and so is the factored
      // pile-head load of a combination, formed from loads and factors of usable sizes.
      {"an LRFD horizontal force of 1e150 lbs", Example("lrfd-drilled-shaft.inp", 69, "1 1 1e150 0.0 300000.0 0"),
       "In the LRFD LOADS data: the horizontal force of LRFD load 1 is 1.0000+150 lbs", "1E+100"},
      {"an LRFD moment of -1e101 in-lbs", Example("lrfd-drilled-shaft.inp", 70, "2 2 10000.0 -1e101 100000.0 0"),
       "In the LRFD LOADS data: the moment of LRFD load 2 is -1.0000+101 in-lbs", "1E+100"},
      {"a factor of 1e199 on 5000 lbs of dead load (runtime error 26)",
       Example("lrfd-drilled-shaft.inp", 76, "2 1e199 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.9"),
       "In the LRFD FACTORS AND CASES data: the factored pile-head shear of combination 2 is 5.0000+202 lbs",
       "1E+100"},
      {"a factor of 1e95 on 1.2e6 in-lbs of wind load, just beyond the limit",
       Example("lrfd-drilled-shaft.inp", 80, "4 1.0 1.0 0 0 1e95 0 0 0 0 0 0 0 0 0.9 0.9"),
       "In the LRFD FACTORS AND CASES data: the factored pile-head moment of combination 4 is 1.2000+101 in-lbs",
       "1E+100"},
      {"a factor of 1e200 on a dead thrust of 1e200 lbs, whose product overflows",
       test::File_With_Lines(lrfd, {{69, "1 1 0.0 0.0 1e200 0"}, {74, "1 1e200 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}}),
       "In the LRFD FACTORS AND CASES data: the factored axial thrust of combination 1 is of a size beyond "
       "1.7977+308 lbs"},
      // A negative bar-circle diameter beyond 100 in size, which the bar placement takes as
      // 0, is named as typed.
      {"a bar-circle diameter of -1e199 in", Example("drilled-shaft-stiff-clay-cyclic.inp", 53, "-1e199"),
       "In the SECTIONS data: the diameter of the bars of the bar circle of section 1 is -1.0000+199 in", "1E+200",
       "it must be greater than 0."},
      {"an SI bar-circle diameter of -1e19 mm", Example("rc-shaft-interaction-diagram-si.inp", 53, "-1e19"),
       "In the SECTIONS data: the diameter of the bars of the bar circle of section 1 is -1.0000E+19 mm", "1E+200",
       "it must be greater than 0."},
      // The bottom line's GSI of massive rock, read and not used (the layer takes the top's),
      // is judged as typed, like the top's; and an SI moment of inertia that is 0 in m^4
      // is named as typed in mm4, in the decimal comma of the run.
      {"a bottom GSI of 1e201",
       Example("shaft-massive-rock-hoek-brown.inp", 66, "135.0 8000.0 13 0.25 1.0E+201 2400000.0 0.0"),
       "In the SOIL LAYERS data: the geological strength index GSI (read and not used) at the bottom of soil layer 2 "
       "is 1.0000+201"},
      {"a bottom GSI of the largest double",
       Example("shaft-massive-rock-hoek-brown.inp", 66, "135.0 8000.0 13 0.25 1.7976931348623157E+308 2400000.0 0.0"),
       "In the SOIL LAYERS data: the geological strength index GSI (read and not used) at the bottom of soil layer 2 "
       "is 1.7977+308"},
      {"a bottom GSI of 1e-201",
       Example("shaft-massive-rock-hoek-brown.inp", 66, "135.0 8000.0 13 0.25 1E-201 2400000.0 0.0"),
       "In the SOIL LAYERS data: the geological strength index GSI (read and not used) at the bottom of soil layer 2 "
       "is 1.0000-201"},
      {"a bottom GSI of 4e-320",
       Example("shaft-massive-rock-hoek-brown.inp", 66, "135.0 8000.0 13 0.25 4E-320 2400000.0 0.0"),
       "In the SOIL LAYERS data: the geological strength index GSI (read and not used) at the bottom of soil layer 2 "
       "is 4.0000-320"},
      {"an SI bottom GSI of 1e201",
       test::File_With_Lines(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/criteria_without_example_si.inp",
                             {{96, "21.5 32000.0 71 0.28 1.0E+201 2.2E7 5.5E6"}}),
       "In the SOIL LAYERS data: the geological strength index GSI (read and not used) at the bottom of soil layer 11 "
       "is 1.0000+201"},
      {"an SI elastic-plastic moment of inertia of 4e-320 mm4, which is 0 in m^4",
       Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 52, "4.0E-320"),
       "In the SECTIONS data: the moment of inertia at the top of section 1 is 4,0000-320 mm4", "1E+200", nullptr,
       TARNO_DECIMAL_COMMA},
      {"an SI elastic-plastic moment of inertia of 4e-320 mm4 at the bottom",
       Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 53, "4.0E-320"),
       "In the SECTIONS data: the moment of inertia at the bottom of section 1 is 4,0000-320 mm4", "1E+200", nullptr,
       TARNO_DECIMAL_COMMA},
      // A factor below 0 and beyond the usable sizes breaks its rule, which is named first,
      // as typed, and not the factored load that it makes of no usable size.
      {"an LRFD load factor of -1e201",
       Example("lrfd-drilled-shaft.inp", 74, "1 -1.0E+201 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"),
       "In the LRFD FACTORS AND CASES data: the factor of load type 1 of combination 1 is -1.0000+201", "1E+200",
       "it must be 0 or more."},
      {"an LRFD load factor of -4e-320",
       Example("lrfd-drilled-shaft.inp", 76, "2 1.25 0 0 0 -4.0E-320 0 0 0 0 0 0 0 0 0.9 0.9"),
       "In the LRFD FACTORS AND CASES data: the factor of load type 5 of combination 2 is -4.0000-320", "1E+200",
       "it must be 0 or more."},
      {"a shear capacity just above the limit", Example("steel-pipe-soft-clay.inp", 40, "1.0000000000000002e200"),
       "In the SECTIONS data: the shear capacity of section 1 is 1.0000+200 lbs"},
      {"a shear capacity just below the limit", Example("steel-pipe-soft-clay.inp", 40, "9.999999999999999e-201"),
       "In the SECTIONS data: the shear capacity of section 1 is 1.0000-200 lbs"},
      {"a shear capacity below 0 of a usable size", Example("steel-pipe-soft-clay.inp", 40, "-1e-200"),
       "In the SECTIONS data: the shear capacity of section 1 is -1.0000-200 lbs", "1E+200", "it must be 0 or more."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(c.input, c.decimal_selector);
    EXPECT_EQ(r.code, 193);
    const std::string tail =
        c.rule != nullptr ? "; " + std::string(c.rule)
                          : "; it must be 0 or of a size from 1E-200 to " + std::string(c.largest) +
                                ", for the quantities that the analysis derives from it to be represented as numbers.";
    EXPECT_EQ(Problem_93(r.report), c.named + tail);
    EXPECT_EQ(Problem_93(r.messages), c.named + tail);
    test::Expect_Error_Blocks_Within_Report_Width(r.report, "report");
  }
}

// The sizes are judged before every other check at END: an input with a value beyond them
// and another fault, which a later check would name alone, stops naming the size, before
// anything derives a quantity from it. A rule of the table of values that a value earlier
// in the table breaks (a negative shear capacity) is named after the sizes of every value,
// in both unit systems.
TEST(UsableSize, ASizeIsNamedBeforeTheFaultsThatTheLaterChecksAtEndName) {
  struct Case {
    const char* what;
    std::string example;
    std::vector<std::pair<int, std::string>> fault;  // the other fault, alone
    int32_t fault_code;                              // the return code of the fault alone
    std::pair<int, std::string> size;                // the value beyond the usable sizes
    std::string named;                               // the problem up to "; it must be"
    int32_t decimal_selector = 1;
  };
  const std::pair<int, std::string> eps50_us{51, "50.0 400.0 4.9e-324"};
  const std::string eps50_us_named = "In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1 is 4.9407-324";
  const Case cases[] = {
      {"a negative shear capacity of section 1 (the rules of the table of values)", "steel-pipe-soft-clay.inp",
       {{40, "-1.0"}}, 193, eps50_us, eps50_us_named},
      {"an SI negative shear capacity at the top of section 1", "elastic-plastic-pipe-soft-clay-si-comma.inp",
       {{40, "-800.0"}}, 193, {60, "6.0 15.0 1.0E-201 0.5"},
       "In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1 is 1,0000-201", TARNO_DECIMAL_COMMA},
      {"a soft clay's cohesion of 0 at the bottom of layer 2 (its criterion's input error 12)",
       "steel-pipe-soft-clay.inp", {{55, "55.0 0.0 0.01"}}, 112, eps50_us, eps50_us_named},
      {"load factors of a combination that are all 0 (input error 72)", "lrfd-drilled-shaft.inp",
       {{74, "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}}, 172, {65, "62.0 34.0 1.0E-201"},
       "In the SOIL LAYERS data: the subgrade modulus k at the top of soil layer 2 is 1.0000-201 pci"},
      {"two soil layers that overlap", "steel-pipe-soft-clay.inp", {{53, "1 15.0 70.0"}}, 193, eps50_us,
       eps50_us_named},
      {"a prescribed pile-head deflection at the limit", "steel-pipe-soft-clay.inp",
       {{58, "1 4 100.0 0.0 100000.0 1"}}, 193, eps50_us, eps50_us_named},
      {"a switch without its block (input error 92)", "steel-pipe-soft-clay.inp",
       {{15, "UseDistributedLoading ALL"}}, 192, eps50_us, eps50_us_named},
      {"a distributed-load point above the one before it (the tables in depth)", "pipe-pile-distributed-load.inp",
       {{58, "2 -15.0 30.0"}}, 193, {52, "62.6 38.0 4.9E-324"},
       "In the SOIL LAYERS data: the subgrade modulus k at the bottom of soil layer 1 is 4.9407-324 pci"},
  };
  const std::string tail =
      "; it must be 0 or of a size from 1E-200 to 1E+200, for the quantities that the analysis derives from it to "
      "be represented as numbers.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string(TARNO_EXAMPLES_DIR) + "/" + c.example;
    EngineRun alone(RunScope::Whole);
    const test::RunResult fault = alone.Run(test::File_With_Lines(file, c.fault), c.decimal_selector);
    EXPECT_EQ(fault.code, c.fault_code);
    EXPECT_EQ(Problem_93(fault.report).find("it must be 0 or of a size"), std::string::npos);
    std::vector<std::pair<int, std::string>> both = c.fault;
    both.push_back(c.size);
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(test::File_With_Lines(file, both), c.decimal_selector);
    EXPECT_EQ(r.code, 193);
    EXPECT_EQ(Problem_93(r.report), c.named + tail);
    EXPECT_EQ(test::Error_Blocks(r.report).size(), 1u);
  }
}

// A value that its reader refuses for its sign is quoted as typed, a denormal one too, not
// as 0.0000.
TEST(UsableSize, AValueThatItsReaderRefusesIsQuotedAsTyped) {
  struct Case {
    const char* what;
    std::string input;
    std::string quoted;
  };
  const Case cases[] = {
      {"an SI weak rock's qu of -4e-320 kPa",
       Example("rock-socket-weak-rock-si.inp", 65, "13.0 -4.0E-320 1500000.0 50.0 0.0005"),
       "the uniaxial compressive strength of layer 2 (WeakRock) = -4.0000-320"},
      {"a massive rock's bottom GSI of -4e-320",
       Example("shaft-massive-rock-hoek-brown.inp", 66, "135.0 8000.0 13 0.25 -4.0E-320 2400000.0 0.0"),
       "the geological strength index GSI of the bottom line of layer 2 (MassRock) = -4.0000-320"},
      {"an SI elastic-plastic modulus of -4e-320 kPa",
       Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 43, "-4.0E-320"),
       "the elastic modulus of the elastic-plastic section 1 = -4.0000-320"},
      {"an SI plastic moment of -4e-320 kN-m", Example("elastic-plastic-pipe-soft-clay-si-comma.inp", 45, "-4.0E-320"),
       "the plastic moment of the elastic-plastic section 1 = -4.0000-320"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(c.input);
    EXPECT_EQ(r.code, 193);
    EXPECT_NE(Problem_93(r.report).find(c.quoted), std::string::npos) << Problem_93(r.report);
  }
}

// The whole block of one of them, as the report holds it.
TEST(UsableSize, TheBlockSaysWhatToGive) {
  EngineRun run(RunScope::Whole);
  const test::RunResult r = run.Run(Example("steel-pipe-soft-clay.inp", 51, "50.0 400.0 4.9e-324"));
  const Lines block = {"**** Input Data Error No. 93 ****",
                       "",
                       "Problem:  In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1",
                       "          is 4.9407-324; it must be 0 or of a size from 1E-200 to 1E+200, for",
                       "          the quantities that the analysis derives from it to be represented as",
                       "          numbers.",
                       "Solution: Give the value in the units of the input, as 0 or of a size from",
                       "          1E-200 to 1E+200."};
  const std::vector<Lines> blocks = test::Error_Blocks(r.report);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.front(), block);
  // A factored load says what it is formed from.
  EngineRun lrfd_run(RunScope::Whole);
  const test::RunResult factored =
      lrfd_run.Run(Example("lrfd-drilled-shaft.inp", 76, "2 1e199 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.9"));
  EXPECT_EQ(test::Block_Sentences(test::Error_Blocks(factored.report).at(0)).second,
            "Reduce the loads of the LRFD LOADS data or the load factors of the combination, for the factored load "
            "to be 0 or of a size from 1E-200 to 1E+100.");
}

// The limits themselves, and 0, are usable: a shear capacity that is only printed runs at
// each of them, as the example does.
TEST(UsableSize, ValuesOnTheLimitsRun) {
  for (const char* capacity : {"1e200", "1e-200", "0.0"}) {
    SCOPED_TRACE(capacity);
    EngineRun run(RunScope::Whole);
    EXPECT_EQ(run.Run(Example("steel-pipe-soft-clay.inp", 40, capacity)).code, 0);
  }
  // A depth in feet is judged in feet, not in the inches it is stored in.
  for (const char* depth : {"2 1.0E+199 30.0", "2 1e-200 30.0"}) {
    SCOPED_TRACE(depth);
    EngineRun run(RunScope::Whole);
    EXPECT_EQ(run.Run(Example("pipe-pile-distributed-load.inp", 58, depth)).code, 0);
  }
}

}  // namespace
}  // namespace tarno
