// The section analysis of one small section of every family, run the way the run
// sequence runs it, against the report, plot and moment-curvature file lines of its
// layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "section/section_pass_harness.h"

namespace tarno::test {
namespace {

std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back("curve" + std::to_string(k) + ".mc");
  return names;
}

struct Family {
  const char* stem;
  bool narrow;            // the narrow report of five columns
  const char* heads;      // the expected table headings
  int computed_sections;  // sections with moment-curvature curves, first in the pile
  std::size_t row_width;  // characters of a results row of section 1
};

// The fixture's input with the narrow or the wide report.
std::string Input_Text(const Family& f) {
  std::string text = Read_File(Section_Fixture(std::string(f.stem) + ".inp"));
  const std::string narrow = "PrintNarrowReport YES\n";
  if (const auto at = text.find(narrow); at != std::string::npos) text.erase(at, narrow.size());
  if (f.narrow) {
    const std::string options = "OPTIONS\n";
    text.insert(text.find(options) + options.size(), narrow);
  }
  return text;
}

class SectionFamilies : public ::testing::TestWithParam<Family> {};

TEST_P(SectionFamilies, ReportPlotAndFilesMatchTheirLayouts) {
  const Family& f = GetParam();
  const std::string stem = f.stem;
  SectionPassRun run;
  run.Read(Input_Text(f), Names(2 * f.computed_sections));
  const SectionPass pass = run.Analyse();
  ASSERT_EQ(pass.error, 0);

  for (const std::string part : {"dims", f.heads, "blocks"})
    EXPECT_EQ(Match_Fragments(pass.report, Read_Lines(Section_Fixture(stem + "." + part + ".expected"))), "") << part;
  EXPECT_EQ(Match_Fragments(pass.plot, Read_Lines(Section_Fixture(stem + ".plot.expected"))), "");

  // The rows under the first heading: every numeric column and the three messages.
  for (std::size_t i = 0; i < pass.report.size(); ++i)
    if (pass.report[i].rfind("Axial Thrust Force = ", 0) == 0) {
      EXPECT_EQ(pass.report[i + 6].size(), f.row_width) << pass.report[i + 6];
      break;
    }

  // One file per computed curve, numbered section by section and thrust by thrust,
  // holding the curve's moments (pounds in US runs) and curvatures.
  const bool us = stem.find("_us") != std::string::npos;
  int entry = 0;
  for (int s = 1; s <= f.computed_sections; ++s)
    for (int j = 1; j <= 2; ++j) {
      const auto lines = Read_Lines(run.File("curve" + std::to_string(++entry) + ".mc"));
      ASSERT_EQ(static_cast<int>(lines.size()), g_MCTable.i_MC_NumPoints(s, j)) << "entry " << entry;
      for (int i = 1; i <= g_MCTable.i_MC_NumPoints(s, j); ++i)
        ASSERT_EQ(lines[static_cast<std::size_t>(i - 1)],
                  field::E(g_MCTable.rd_MC_Moment(s, j, i) * (us ? 1000.0 : 1.0), 15, 8) +
                      field::E(g_MCTable.rd_MC_Curvature(s, j, i), 15, 8))
            << "entry " << entry << " point " << i;
    }
  EXPECT_FALSE(std::filesystem::exists(run.File("curve" + std::to_string(entry + 1) + ".mc")));
}

INSTANTIATE_TEST_SUITE_P(UnitsAndWidths, SectionFamilies,
                         ::testing::Values(Family{"families_us", false, "heads", 8, 115},
                                           Family{"families_us", true, "narrow.heads", 8, 79},
                                           Family{"families_si", true, "heads", 7, 79},
                                           Family{"families_si", false, "wide.heads", 7, 115}),
                         [](const auto& info) {
                           return std::string(info.param.stem) + (info.param.narrow ? "_narrow" : "_wide");
                         });

TEST(SectionFamilies, PipeFileHoldsInchPoundsAndTheFirstCurvatureStep) {
  SectionPassRun run;
  run.Read(Read_File(Section_Fixture("families_us.inp")), Names(16));
  ASSERT_EQ(run.Analyse().error, 0);
  // Section 6, the 24 in pipe of Fy 50 ksi and E 29000 ksi at thrust 0: the first step is
  // 1.7 Fy / E / R / 80 = 3.0531609e-6 rad/in; its file is entry 11.
  const auto lines = Read_Lines(run.File("curve11.mc"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(15), " 0.30531609E-05");
  EXPECT_EQ(lines[0].substr(0, 15), field::E(g_MCTable.rd_MC_Moment(6, 1, 1) * 1000.0, 15, 8));
  EXPECT_EQ(lines[0].substr(11, 4), "E+06");  // about 225.7 kip-in, written in inch-pounds
}

TEST(SectionFamilies, RecordCapacitiesInPoundsForTypes0To4AndZeroForCurveSections) {
  SectionPassRun run;
  run.Read(Read_File(Section_Fixture("families_us.inp")), Names(16));
  ASSERT_EQ(run.Analyse().error, 0);
  // The 24 x 12 in pile with three bars of 0.79 sq. in.: 0.85 x 4 (288 - 2.37) + 60 x 2.37 kips.
  EXPECT_NEAR(g_Sections(1).rd_Nom_Axial_Capacity_Sec, (0.85 * 4 * (288 - 2.37) + 60 * 2.37) * 1000, 1e-6);
  EXPECT_NEAR(g_Sections(1).rd_Nom_Tensile_Capacity_Sec, -60 * 2.37 * 1000, 1e-6);
  EXPECT_NEAR(g_Sections(6).rd_Nom_Axial_Capacity_Sec, 50.0 * 3.141592653589793 / 4 * (24 * 24 - 23 * 23) * 1000, 1e-6);
  for (int s : {9, 10, 11}) {
    EXPECT_EQ(g_Sections(s).rd_Nom_Axial_Capacity_Sec, 0.0) << s;
    EXPECT_EQ(g_Sections(s).rd_Nom_Tensile_Capacity_Sec, 0.0) << s;
  }
}

}  // namespace
}  // namespace tarno::test
