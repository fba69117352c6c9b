// Every input in examples/ is one a new user runs first. Each must end normally (warnings
// allowed), report the convergence of every load case of a full analysis, and give in
// its report the one result that its title names, with the value the title states.
//
// The title line "Result: <quantity> = <value> <unit>" is the one place where the
// expected value is written; the quantities understood are those of kQuantities below.
// An example whose file name ends in "-comma.inp" is run with the decimal comma, and
// the value of its title is written with the comma, as its report shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

// A title value has four or more significant digits, so it lies within 0.05 % of the
// report's value; the margin allows the report's own rounding on top of that.
constexpr double kRelativeTolerance = 1e-3;

const std::string kCommaSuffix = "-comma.inp";

bool Runs_With_Comma(const fs::path& input) {
  const std::string name = input.filename().string();
  return name.size() > kCommaSuffix.size() && name.ends_with(kCommaSuffix);
}

// The words of a line, split at blanks.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A number as the report writes it with the given decimal mark, or nothing when the
// text is not one.
std::optional<double> Report_Number(std::string text, char mark) {
  if (text.empty()) return std::nullopt;
  if (mark == ',') {
    if (text.find('.') != std::string::npos) return std::nullopt;
    std::replace(text.begin(), text.end(), ',', '.');
  }
  if (text.front() == '+') text.erase(0, 1);
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The first word after the "=" of a labelled report line.
std::optional<double> Value_After_Equals(const std::string& line, char mark) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto words = Words(line.substr(equals + 1));
  if (words.empty()) return std::nullopt;
  return Report_Number(words.front(), mark);
}

using Lines = std::vector<std::string>;

// The value of the first line from `from` on that starts with the label.
std::optional<double> Labelled_Value(const Lines& report, std::size_t from, const std::string& label, char mark) {
  for (std::size_t k = from; k < report.size(); ++k)
    if (report[k].rfind(label, 0) == 0) return Value_After_Equals(report[k], mark);
  return std::nullopt;
}

// The index of the first line that holds the text, or nothing.
std::optional<std::size_t> Line_Holding(const Lines& report, const std::string& text) {
  for (std::size_t k = 0; k < report.size(); ++k)
    if (report[k].find(text) != std::string::npos) return k;
  return std::nullopt;
}

// A value of the output summary of one load case ("Pile-head deflection" ...).
std::optional<double> Case_Summary_Value(const Lines& report, const std::string& load_case, const std::string& label,
                                         char mark) {
  const auto summary = Line_Holding(report, "Output Summary for Load Case No. " + load_case + ":");
  if (!summary) return std::nullopt;
  return Labelled_Value(report, *summary, label, mark);
}

// The nominal moment capacity of section 1 at the thrust: the row of the section's
// capacity table whose second number (the thrust) is the given one.
std::optional<double> Moment_Capacity_At(const Lines& report, double thrust, char mark) {
  const auto table = Line_Holding(report, "Summary of Results for Nominal (Unfactored) Moment Capacity");
  if (!table) return std::nullopt;
  for (std::size_t k = *table; k < report.size(); ++k) {
    std::vector<double> row;
    for (const std::string& w : Words(report[k])) {
      const auto v = Report_Number(w, mark);
      if (!v) {
        row.clear();
        break;
      }
      row.push_back(*v);
    }
    if (row.size() >= 3 && std::fabs(row[1] - thrust) <= 1e-9 * std::max(1.0, std::fabs(thrust))) return row[2];
  }
  return std::nullopt;
}

// The buckling capacity that the report concludes: the peak thrust that the trials
// reached or the maximum compression load analysed when the report says that one of them
// limits the capacity, else the estimate of the hyperbolic fit.
std::optional<double> Concluded_Buckling_Capacity(const Lines& report, char mark) {
  if (Line_Holding(report, "Axial Buckling capacity is limited by the peak axial thrust") ||
      Line_Holding(report, "Axial Buckling capacity is the maximum axial thrust from analysis"))
    return Labelled_Value(report, 0, "Maximum axial thrust from analysis", mark);
  if (Line_Holding(report, "Axial Buckling capacity is limited by the axial structural capacity"))
    return Labelled_Value(report, 0, "Maximum Compression Loading for Pile Buckling Analysis", mark);
  return Labelled_Value(report, 0, "Pile buckling capacity estimated from hyperbolic curve", mark);
}

// A quantity that a title may name: the words it starts with, and where the report gives
// it, from the rest of the words (a load case number, a thrust with its unit).
struct Quantity {
  std::string_view words;
  std::optional<double> (*find)(const Lines& report, const std::string& rest, char mark);
};

const Quantity kQuantities[] = {
    {"pile-head deflection of load case ",
     [](const Lines& r, const std::string& rest, char mark) {
       return Case_Summary_Value(r, rest, "Pile-head deflection", mark);
     }},
    {"maximum bending moment of load case ",
     [](const Lines& r, const std::string& rest, char mark) {
       return Case_Summary_Value(r, rest, "Maximum bending moment", mark);
     }},
    {"nominal moment capacity at an axial thrust of ",
     [](const Lines& r, const std::string& rest, char mark) -> std::optional<double> {
       const auto words = Words(rest);  // the thrust and its unit (kips or kN)
       if (words.size() != 2) return std::nullopt;
       const auto thrust = Report_Number(words[0], mark);
       if (!thrust) return std::nullopt;
       return Moment_Capacity_At(r, *thrust, mark);
     }},
    {"pile buckling capacity",
     [](const Lines& r, const std::string& rest, char mark) -> std::optional<double> {
       if (!rest.empty()) return std::nullopt;
       return Concluded_Buckling_Capacity(r, mark);
     }},
};

struct TitleResult {
  std::string quantity;
  double value = 0;
};

// The "Result: <quantity> = <value> <unit>" line among the five title lines that follow
// the line TITLE.
std::optional<TitleResult> Title_Result(const Lines& input, char mark) {
  const auto title = std::find(input.begin(), input.end(), "TITLE");
  if (title == input.end()) return std::nullopt;
  const std::size_t first = static_cast<std::size_t>(title - input.begin()) + 1;
  const std::string head = "Result: ";
  for (std::size_t k = first; k < input.size() && k < first + 5; ++k) {
    const std::string& line = input[k];
    const std::size_t equals = line.rfind(" = ");
    if (line.rfind(head, 0) != 0 || equals == std::string::npos || equals < head.size()) continue;
    const auto words = Words(line.substr(equals + 3));  // the value and its unit
    if (words.size() != 2) return std::nullopt;
    const auto value = Report_Number(words[0], mark);
    if (!value) return std::nullopt;
    return TitleResult{line.substr(head.size(), equals - head.size()), *value};
  }
  return std::nullopt;
}

std::vector<fs::path> Example_Inputs() {
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(TARNO_EXAMPLES_DIR))
    if (entry.path().extension() == ".inp") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

bool Is_Section_Only(const Lines& input) {
  return std::find(input.begin(), input.end(), "ComputeEIOnly YES") != input.end();
}

// Runs the input as one call of the engine and checks that it ends normally, that every
// load case of a lateral analysis converged, and that the report gives the result of the
// title. where names the input in the messages.
void Check_Run_Against_Title(const std::string& where, const std::string& text, bool comma) {
  const char mark = comma ? ',' : '.';
  const Lines input = test::Lines(text);

  const auto expected = Title_Result(input, mark);
  ASSERT_TRUE(expected) << where << ": no title line \"Result: <quantity> = <value> <unit>\" whose value is written"
                        << " with the decimal mark '" << mark << "' of its run";

  test::EngineRun run(test::RunScope::Whole);
  const auto r = run.Run(text, comma ? 2 : 1);
  ASSERT_LE(r.code, 0) << where << ": " << (r.messages.empty() ? "" : r.messages.back());

  if (!Is_Section_Only(input)) {
    const bool converged = std::any_of(r.messages.begin(), r.messages.end(), [](const std::string& line) {
      return line.rfind("The convergence criteria have been met for load case", 0) == 0;
    });
    EXPECT_TRUE(converged) << where;
  }

  const Quantity* quantity = nullptr;
  for (const Quantity& q : kQuantities)
    if (expected->quantity.rfind(q.words, 0) == 0) {
      quantity = &q;
      break;
    }
  ASSERT_NE(quantity, nullptr) << where << ": the title names a result that this test does not know: "
                               << expected->quantity;
  const auto reported = quantity->find(r.report, expected->quantity.substr(quantity->words.size()), mark);
  ASSERT_TRUE(reported) << where << ": the report does not give the " << expected->quantity;
  EXPECT_NEAR(*reported, expected->value, kRelativeTolerance * std::fabs(expected->value))
      << where << ": " << expected->quantity;
}

class Example : public ::testing::TestWithParam<fs::path> {};

TEST_P(Example, EndsNormallyWithTheResultItsTitleStates) {
  const fs::path& path = GetParam();
  Check_Run_Against_Title(path.string(), test::Read_File(path), Runs_With_Comma(path));
}

// The guide to the input file ends with a small complete input, indented by four blanks
// under its heading: written from the guide alone, it must run as the examples do.
TEST(InputFileGuide, ItsSmallCompleteInputRunsWithTheResultItsTitleStates) {
  const fs::path guide = fs::path(TARNO_EXAMPLES_DIR).parent_path() / "docs" / "input-file.md";
  const Lines lines = test::Read_Lines(guide);
  const auto heading = std::find(lines.begin(), lines.end(), "## A small complete input");
  ASSERT_NE(heading, lines.end()) << guide;
  std::string text;
  for (auto line = heading + 1; line != lines.end() && line->rfind("## ", 0) != 0; ++line)
    if (line->rfind("    ", 0) == 0) text += line->substr(4) + "\n";
  ASSERT_FALSE(text.empty()) << guide;
  Check_Run_Against_Title(guide.string(), text, false);
}

std::string Test_Name(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(Example_Inputs()), Test_Name);

// The reading of title results and report values that the test above relies on.
TEST(ExampleTitles, ResultLineGivesTheQuantityAndTheValueInTheReportsDecimalMark) {
  const Lines input = {"TARNOV8", "TITLE", "Pipe pile", "", "", "", "Result: pile-head deflection of load case 2 = 0,5122 m",
                       "OPTIONS"};
  const auto comma = Title_Result(input, ',');
  ASSERT_TRUE(comma);
  EXPECT_EQ(comma->quantity, "pile-head deflection of load case 2");
  EXPECT_DOUBLE_EQ(comma->value, 0.5122);
  EXPECT_FALSE(Title_Result(input, '.')) << "a value with a comma is not a number of a run with the point";

  const Lines outside = {"TITLE", "a", "b", "c", "d", "e", "Result: pile buckling capacity = 100 kN"};
  EXPECT_FALSE(Title_Result(outside, '.')) << "only the five title lines count";
}

TEST(ExampleTitles, ReportValuesAreFoundInTheirOwnChapterOrRow) {
  const Lines report = {
      "Output Summary for Load Case No. 1:",
      "Pile-head deflection             =     0.78455486 inches",
      "Output Summary for Load Case No. 2:",
      "Pile-head deflection             =     0.19972113 inches",
      "Maximum bending moment           =      -1709151. inch-lbs",
      "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1",
      "   1                 0.000             22722.133           0.00300000",
      "   2               500.000             28261.082           0.00300000",
      "Pile buckling capacity estimated from hyperbolic curve =        8792. kN",
  };
  EXPECT_DOUBLE_EQ(*Case_Summary_Value(report, "2", "Pile-head deflection", '.'), 0.19972113);
  EXPECT_DOUBLE_EQ(*Case_Summary_Value(report, "2", "Maximum bending moment", '.'), -1709151.0);
  EXPECT_FALSE(Case_Summary_Value(report, "3", "Pile-head deflection", '.'));
  EXPECT_DOUBLE_EQ(*Moment_Capacity_At(report, 500.0, '.'), 28261.082);
  EXPECT_FALSE(Moment_Capacity_At(report, 1000.0, '.'));
  EXPECT_DOUBLE_EQ(*Labelled_Value(report, 0, "Pile buckling capacity estimated", '.'), 8792.0);

  const Lines comma = {"Output Summary for Load Case No. 1:", "Pile-head deflection             =     0,05121657 meters"};
  EXPECT_DOUBLE_EQ(*Case_Summary_Value(comma, "1", "Pile-head deflection", ','), 0.05121657);
}

// The buckling capacity of a title is the one the report concludes, which is the
// hyperbolic estimate only when neither the peak thrust nor the structural capacity
// limits it.
TEST(ExampleTitles, BucklingCapacityIsTheValueTheReportConcludes) {
  const Lines head = {"Maximum Compression Loading for Pile Buckling Analysis =       15000. kN",
                      "Pile buckling capacity estimated from hyperbolic curve =        8792. kN",
                      "Maximum axial thrust from analysis                     =        7105. kN"};
  struct Case {
    std::string conclusion;
    double capacity;
  };
  const Case cases[] = {
      {"", 8792.0},
      {"Axial Buckling capacity is limited by the peak axial thrust reached in the ", 7105.0},
      {"Axial Buckling capacity is the maximum axial thrust from analysis: the trials ", 7105.0},
      {"Axial Buckling capacity is limited by the axial structural capacity of the ", 15000.0},
  };
  for (const Case& c : cases) {
    Lines report = head;
    report.push_back(c.conclusion);
    const auto capacity = Concluded_Buckling_Capacity(report, '.');
    ASSERT_TRUE(capacity) << c.conclusion;
    EXPECT_DOUBLE_EQ(*capacity, c.capacity) << c.conclusion;
  }
}

}  // namespace
}  // namespace tarno
