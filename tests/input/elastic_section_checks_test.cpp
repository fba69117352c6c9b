// Whole runs of elastic and elastic-plastic sections that take their moment of inertia
// from their dimensions, where the dimensions give an I that rounds to 0: input error 93
// at the END line names where, the dimensions and the I, instead of the analysis meeting
// a bending stiffness of 0.

#include "input/elastic_section_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_error_93_runs.h"
#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// A tapered elastic-plastic pipe in SI units: 457 mm at both ends, the walls given.
std::string Elastic_Plastic_Pipe(const std::string& top_wall, const std::string& bottom_wall) {
  return "12\n25.0\n800.0\n800.0\n3\n200000000.0\n890.0\n890.0\n457.0\n457.0\n" + top_wall + "\n" + bottom_wall +
         "\n17726.0\n17726.0\n437800000.0\n437800000.0\n";
}

// examples/elastic-plastic-pipe-soft-clay-si-comma.inp, a pipe of 25 m in 100 increments,
// with its outside diameters and walls at the top and the bottom (lines 46 to 49) given.
std::string Example_Pipe(const std::string& dimensions) {
  const std::string text =
      test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/elastic-plastic-pipe-soft-clay-si-comma.inp");
  std::size_t at = 0;
  for (int line = 1; line < 46; ++line) at = text.find('\n', at) + 1;
  std::size_t end = at;
  for (int line = 46; line <= 49; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, at) + dimensions + text.substr(end);
}

TEST(ElasticInertiaFromDimensions, AnInertiaThatRoundsToZeroIsInputError93) {
  struct Case {
    const char* what;
    std::string input;
    Lines block;
  };
  const Case cases[] = {
      {"a pipe wall of 1e-14 mm at the top of a 457 mm pipe",
       test::Input_File("SI", test::Sections_Block({Elastic_Plastic_Pipe("1e-14", "12.7")})),
       {"Problem:  SECTIONS block, Section 1: at the top of the section, the pipe's wall",
        "          thickness there, 1.0000E-14 mm, beside its outside diameter,",
        "          457.000000 mm, gives a moment of inertia of 0.0000 mm4, which is 0 or",
        "          too small to be represented as a number; the section takes its moment",
        "          of inertia from its dimensions along its length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in millimetres."}},
      {"the same wall at the bottom",
       test::Input_File("SI", test::Sections_Block({Elastic_Plastic_Pipe("12.7", "1e-14")})),
       {"Problem:  SECTIONS block, Section 1: at the bottom of the section, the pipe's",
        "          wall thickness there, 1.0000E-14 mm, beside its outside diameter,",
        "          457.000000 mm, gives a moment of inertia of 0.0000 mm4, which is 0 or",
        "          too small to be represented as a number; the section takes its moment",
        "          of inertia from its dimensions along its length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in millimetres."}},
      {"a circle whose bottom diameter's fourth power underflows",
       test::Input_File("USCS", test::Sections_Block({"11\n10.0\n2\n29000000.0\n24.0\n1.0E-90\n452.4\n452.4\n16286.0\n"
                                                      "0.0\n"})),
       {"Problem:  SECTIONS block, Section 1: at the bottom of the section, its diameter",
        "          there, 1.0000E-90 in, gives a moment of inertia of 0.0000 in^4, which",
        "          is 0 or too small to be represented as a number; the section takes its",
        "          moment of inertia from its dimensions along its length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in inches."}},
      // Its I, 4.9e-314 in^4, is above 0 but below the smallest normal number.
      {"a circle whose bottom diameter gives a subnormal I",
       test::Input_File("USCS", test::Sections_Block({"11\n10.0\n2\n29000000.0\n24.0\n1.0E-78\n452.4\n452.4\n16286.0\n"
                                                      "0.0\n"})),
       {"Problem:  SECTIONS block, Section 1: at the bottom of the section, its diameter",
        "          there, 1.0000E-78 in, gives a moment of inertia of 4.9087-314 in^4,",
        "          which is 0 or too small to be represented as a number; the section",
        "          takes its moment of inertia from its dimensions along its length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in inches."}},
      {"a rectangle of a width and depth whose I underflows at the top",
       test::Input_File("USCS", test::Sections_Block({"11\n10.0\n1\n29000000.0\n1.0E-100\n12.0\n1.0E-80\n12.0\n1.0\n"
                                                      "144.0\n1.0\n1728.0\n"})),
       {"Problem:  SECTIONS block, Section 1: at the top of the section, its width there,",
        "          1.0000-100 in, and its depth, 1.0000E-80 in, give a moment of inertia",
        "          of 0.0000 in^4, which is 0 or too small to be represented as a number;",
        "          the section takes its moment of inertia from its dimensions along its",
        "          length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in inches."}},
      // Both ends keep a wall that the arithmetic sees: 2 x 2e-17 m beside 0.4999999 m, 2 x
      // 1e-16 m beside 1 m; at node 2 the diameter has passed 0.5 m and the wall no longer
      // changes it.
      {"a wall that vanishes beside the diameter at node 2 alone",
       Example_Pipe("499.9999\n1000.0\n2.0E-14\n1.0E-13\n"),
       {"Problem:  SECTIONS block, Section 1: at node 2, 0.250000 m below the pile head,",
        "          the pipe's wall thickness there, 2.0800E-14 mm, beside its outside",
        "          diameter, 504.999901 mm, gives a moment of inertia of 0.0000 mm4,",
        "          which is 0 or too small to be represented as a number; the section",
        "          takes its moment of inertia from its dimensions along its length.",
        "Solution: Enter dimensions that give the section a moment of inertia above 0 at",
        "          every depth, in millimetres."}},
  };
  for (const Case& c : cases) test::Expect_Input_Error_93_Block(c.input, c.block, c.what);
}

}  // namespace
}  // namespace tarno
