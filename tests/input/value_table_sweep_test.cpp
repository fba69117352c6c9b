// Every numeric value of every example, and of two inputs that hold a layer of each
// criterion that no example has in its unit system, changed one at a time and read up to
// the END line.
//
// Negated (or -1 where it is 0), and, where the table of values gives it a bound, taken
// 10 % past that bound: each variant either stops with an error that names the value's
// line or the value (or, a check of its own, the point of a curve that its line gives),
// or runs because the table gives its sign a meaning (the direction of a load, a position
// above or below a reference, a factor whose value of 0 or less takes the default). Two
// kinds of whole number that no table holds may run too: the item number that begins a
// line of several numbers, which its reader reads and does not compare, and the flag of
// the length study that ends a line of a load case, whose guide reads 1 as off and any
// other value as on.
//
// Beyond the usable sizes (large, tiny and denormal): each variant stops with an error
// that quotes the value as typed (in the decimal comma where the run writes one), and the
// values so tried fill every row of the table, the bottom lines of the layers among them.
//
// Which row of the table a number fills is found by a marker: the number nudged, the
// rows whose value moves are its rows. A whole number nudged by a half that its field
// refuses as a real number is a field of whole numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "input/physical_value_checks.h"
#include "tarno/tarno.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A number of an input line: its line (from 1), where it stands and how it is written.
struct Token {
  int line = 0;
  std::size_t begin = 0, end = 0;
  std::string text;
};

const std::regex kNumber(R"(^[-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?$)");

// strtod, which, unlike stod, reads a denormal number too.
double Value_Of(std::string text) {
  std::replace(text.begin(), text.end(), 'd', 'e');
  std::replace(text.begin(), text.end(), 'D', 'e');
  return std::strtod(text.c_str(), nullptr);
}

bool Whole_Number_Form(const std::string& text) { return text.find_first_of(".eEdD") == std::string::npos; }

// The numbers of the data lines: the lines whose every field is a number, the five
// lines of the title apart.
std::vector<Token> Numeric_Tokens(const Lines& lines) {
  std::vector<Token> tokens;
  int title_lines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (title_lines > 0) {
      --title_lines;
      continue;
    }
    if (line.rfind("TITLE", 0) == 0) {
      title_lines = 5;
      continue;
    }
    std::vector<Token> fields;
    bool all_numbers = true;
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t begin = line.find_first_not_of(" \t,\r", at);
      if (begin == std::string::npos) break;
      const std::size_t end = std::min(line.find_first_of(" \t,\r", begin), line.size());
      const std::string text = line.substr(begin, end - begin);
      if (!std::regex_match(text, kNumber)) all_numbers = false;
      fields.push_back({static_cast<int>(i + 1), begin, end, text});
      at = end;
    }
    if (all_numbers) tokens.insert(tokens.end(), fields.begin(), fields.end());
  }
  return tokens;
}

std::string With_Token(Lines lines, const Token& token, const std::string& text) {
  std::string& line = lines[static_cast<std::size_t>(token.line - 1)];
  line.replace(token.begin, token.end - token.begin, text);
  std::string input;
  for (const std::string& l : lines) input += l + "\n";
  return input;
}

std::string Number_Text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

// The text of the error that stopped the run: from the report's error headline to the
// line that says the run ended, with a decimal comma between digits read as a point.
std::string Error_Text(const test::RunResult& r) {
  static const std::regex kDecimalComma(R"((\d),(\d))");
  std::string text;
  bool in = false;
  for (const std::string& line : r.report) {
    if (line.find("Error No.") != std::string::npos || line.find("ERROR NO.") != std::string::npos) in = true;
    if (line.rfind("Tarno ended prematurely", 0) == 0) break;
    if (in) text += line + "\n";
  }
  return std::regex_replace(text, kDecimalComma, "$1.$2");
}

// Whether the error names the line: "line 55", "lines 55 and 56", "line 55 of".
bool Names_Line(const std::string& error, int line) {
  static const std::regex kLine(R"([Ll]ines? (\d+)(?: (?:and|to) (\d+))?)");
  for (auto m = std::sregex_iterator(error.begin(), error.end(), kLine); m != std::sregex_iterator(); ++m)
    for (std::size_t g = 1; g <= 2; ++g)
      if ((*m)[g].matched && std::stoi((*m)[g].str()) == line) return true;
  return false;
}

// Whether the error names the value: a number of its text (in the report's forms, 1.0000+200
// and 1176. among them) that rounds the value to the digits it shows.
// as_typed: a number other than 0 that gives the value to four digits or to the last digit
// it shows (a value beyond the usable sizes that the error quotes as 0.0000 is not named).
bool Names_Value(const std::string& error, double value, bool as_typed = false) {
  static const std::regex kWord(R"(([-+]?)(\d*)\.?(\d*)(?:[eE]([-+]?\d+)|([-+]\d{2,3})(?!\d))?)");
  for (auto m = std::sregex_iterator(error.begin(), error.end(), kWord); m != std::sregex_iterator(); ++m) {
    const std::smatch& w = *m;
    if (w[2].length() + w[3].length() == 0) continue;
    const std::string exponent = w[4].matched ? w[4].str() : w[5].matched ? w[5].str() : "0";
    const double shown = Value_Of(w[1].str() + (w[2].length() > 0 ? w[2].str() : "0") + "." + w[3].str() + "e" +
                                  exponent);
    if (as_typed) {
      if (shown != 0 && std::fabs(shown - value) <= 1e-4 * std::fabs(value)) return true;
      continue;
    }
    // Half a unit of the last digit shown.
    const double half_unit = 0.5 * std::pow(10.0, std::stod(exponent) - static_cast<double>(w[3].length()));
    if (std::fabs(shown - value) <= half_unit * (1 + 1e-9)) return true;
  }
  return false;
}

// Whether the error names the point of a curve: "at point 4.".
bool Names_Point(const std::string& error, int point) {
  return point > 0 && error.find("at point " + std::to_string(point) + ".") != std::string::npos;
}

bool Stopped(int32_t code) { return code > 100 && code < 300; }

// Rows that the table gives a sign of any meaning: a direction, a position, a value of any
// sign below its bound, a factor whose value of 0 or less takes the default, a code whose
// sign chooses a variant of its kind.
bool Any_Sign(Allowed allowed) {
  return allowed == Allowed::Direction || allowed == Allowed::Position || allowed == Allowed::AtMostBound ||
         allowed == Allowed::DefaultedAtMostBound || allowed == Allowed::Code;
}

// A value past the bound of its row by 10 %, where the row has one.
bool Past_Bound(const ValueRow& row, double& past) {
  const double b = row.bound;
  const double tenth = b == 0 ? 1.0 : 0.1 * std::fabs(b);
  switch (row.allowed) {
    case Allowed::AboveBound: past = b - tenth; return true;
    case Allowed::AtMostBound:
    case Allowed::DefaultedAtMostBound:
    case Allowed::NotNegativeAtMostBound:
    case Allowed::PositiveAtMostBound:
    case Allowed::NotNegativeBelowBound:
    case Allowed::FrictionAngle:
    case Allowed::Fraction:
    case Allowed::Percentage: past = b + tenth; return true;
    default: return false;
  }
}

std::string Key(const ValueRow& row) { return row.block + "|" + row.owner + "|" + row.name; }

// The kind of a row: its key with the numbers of the section, layer, case or point as N.
std::string Kind(const ValueRow& row) {
  static const std::regex kNumberOf(R"(\b\d+\b)");
  return std::regex_replace(Key(row), kNumberOf, "N");
}

std::map<std::string, ValueRow> Rows_By_Key() {
  std::map<std::string, ValueRow> rows;
  for (const ValueRow& row : Value_Table()) rows.emplace(Key(row), row);
  return rows;
}

// The rows whose value differs between two tables of one input.
std::vector<ValueRow> Moved_Rows(const std::map<std::string, ValueRow>& before,
                                 const std::map<std::string, ValueRow>& after) {
  std::vector<ValueRow> moved;
  for (const auto& [key, row] : after)
    if (const auto was = before.find(key); was != before.end() && was->second.given != row.given) moved.push_back(row);
  return moved;
}

// How the variants ended, by class, and the variants that broke the rule.
struct Tally {
  std::map<std::string, int> classes;
  Lines faults;
  Lines after_end;  // the variants that only a check after END stops
  int variants = 0;
};

// What a number is, as the sweep finds it.
struct Field {
  Token token;
  double value = 0;
  bool whole = false;          // a field of whole numbers
  bool item_number = false;    // the first whole number of a line of several
  bool study_flag = false;     // the last of the six numbers of a load case's line
  bool alone = false;          // the only number of its line
  std::vector<ValueRow> rows;  // the rows of the table that it fills, as the marker finds them
};

class Sweep {
 public:
  explicit Sweep(const fs::path& file)
      : name_(file.filename().string()),
        lines_(test::Lines(test::Read_File(file))),
        decimal_selector_(name_.ends_with("-comma.inp") ? TARNO_DECIMAL_COMMA : 1) {}

  // The base run and the fields of its numbers, each with the rows its marker moves.
  void Mark() {
    const test::RunResult base = Read(Text());
    ASSERT_LE(base.code, 0) << name_;
    base_rows_ = Rows_By_Key();
    const std::vector<Token> tokens = Numeric_Tokens(lines_);
    ASSERT_FALSE(tokens.empty()) << name_;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      Field f;
      f.token = tokens[k];
      f.value = Value_Of(f.token.text);
      const bool same_line_before = k > 0 && tokens[k - 1].line == f.token.line;
      const bool same_line_after = k + 1 < tokens.size() && tokens[k + 1].line == f.token.line;
      f.alone = !same_line_before && !same_line_after;
      // The marker: the rows it moves, or a field of whole numbers.
      const bool whole_form = Whole_Number_Form(f.token.text);
      const std::string marker =
          whole_form ? f.token.text + ".5" : Number_Text(f.value == 0 ? 1e-7 : f.value * (1 + 1e-6));
      const test::RunResult marked = Read(With_Token(lines_, f.token, marker));
      f.whole = whole_form && marked.code == 191;
      if (marked.code <= 0) f.rows = Moved_Rows(base_rows_, Rows_By_Key());
      f.item_number = f.whole && same_line_after && !same_line_before;
      f.study_flag = f.whole && Study_Flag(tokens, k);
      fields_.push_back(f);
    }
    marked_ = true;
  }

  void Judge_Signs_And_Bounds(Tally& tally) {
    ASSERT_TRUE(marked_) << name_;
    for (const Field& f : fields_) {
      Judge(tally, f, f.value == 0 ? -1.0 : -f.value, false);
      double past = 0;
      if (f.rows.size() == 1 && Past_Bound(f.rows.front(), past)) Judge(tally, f, past, true);
    }
  }

  // Each number beyond the usable sizes: large, tiny and denormal, and denormal below 0,
  // which the rules that refuse a sign quote as typed too (a field of whole numbers, which
  // refuses them all alike, large alone). The kinds of row of the table that the input
  // holds, and those that its numbers fill, so tried.
  void Judge_Sizes(Tally& tally, std::set<std::string>& held, std::set<std::string>& tried) {
    ASSERT_TRUE(marked_) << name_;
    for (const Field& f : fields_) {
      for (const ValueRow& row : f.rows) tried.insert(Kind(row));
      for (const char* typed : {"1.0E+201", "1.0E-201", "4.0E-320", "-4.0E-320"}) {
        Judge_Size(tally, f, typed);
        if (f.whole) break;
      }
    }
    // A whole number (a code or an index) is of a usable size.
    for (const auto& [key, row] : base_rows_)
      if (!row.whole && row.allowed != Allowed::Code) held.insert(Kind(row));
  }

 private:
  std::string Text() const { return With_Token(lines_, {1, 0, 0, ""}, ""); }
  test::RunResult Read(const std::string& input) { return run_.Run(input, decimal_selector_); }

  void Judge_Size(Tally& tally, const Field& f, const std::string& typed) {
    ++tally.variants;
    const test::RunResult r = Read(With_Token(lines_, f.token, typed));
    const std::string where = name_ + " line " + std::to_string(f.token.line) + ": " + f.token.text + " -> " + typed;
    const bool defaulted = !f.rows.empty() && std::all_of(f.rows.begin(), f.rows.end(), [](const ValueRow& row) {
      return row.allowed == Allowed::DefaultedAtMostBound;
    });
    if (!Stopped(r.code) && defaulted && Value_Of(typed) < 0) {
      ++tally.classes["beyond usable sizes: below 0, a factor that takes its default"];
      return;
    }
    if (!Stopped(r.code)) {
      // The buckling study's maximum thrust, which the analysis lowers to the axial
      // capacity of section 1 where it has one (warning 356) and whose trials, where they
      // lie too far below the buckling capacity to show it, say so (warning 394).
      const bool buckling_maximum = std::any_of(f.rows.begin(), f.rows.end(), [](const ValueRow& row) {
        return row.block == "PILE BUCKLING ANALYSIS DATA" && row.name == "the maximum compression loading";
      });
      const int32_t whole =
          buckling_maximum ? whole_.Run(With_Token(lines_, f.token, typed), decimal_selector_).code : 0;
      if (whole == -356 || whole == -394)
        ++tally.classes["beyond usable sizes: the buckling maximum runs with warning " + std::to_string(-whole)];
      else
        tally.faults.push_back(where + " runs (" + std::to_string(r.code) + ", " + std::to_string(whole) + ")");
      return;
    }
    // Input error 93 quotes the value as typed; another error, the reader's own of the
    // value's field or range, may name its line instead.
    const std::string error = Error_Text(r);
    const std::string code = std::to_string(r.code);
    if (Names_Value(error, Value_Of(typed), true))
      ++tally.classes["beyond usable sizes: stops (" + code + ") naming it as typed"];
    else if (r.code != 193 && Names_Line(error, f.token.line))
      ++tally.classes["beyond usable sizes: stops (" + code + ") naming its line"];
    else
      tally.faults.push_back(where + " stops (" + code + ") without naming it as typed:\n" + error);
  }

  // The last of the six numbers of a line of the LOADING block.
  bool Study_Flag(const std::vector<Token>& tokens, std::size_t k) const {
    const int line = tokens[k].line;
    std::size_t first = k, last = k;
    while (first > 0 && tokens[first - 1].line == line) --first;
    while (last + 1 < tokens.size() && tokens[last + 1].line == line) ++last;
    if (last != k || last - first != 5) return false;
    for (int l = line - 1; l >= 1; --l) {
      const std::string& text = lines_[static_cast<std::size_t>(l - 1)];
      if (!text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '-' && text[0] != '.')
        return text.rfind("LOADING", 0) == 0;
    }
    return false;
  }

  // Whether a stopped run names the field's line, the value typed there or the point
  // that the line gives.
  bool Names(const test::RunResult& r, const Field& f, double typed) const {
    const std::string error = Error_Text(r);
    return Names_Line(error, f.token.line) || Names_Value(error, typed) || Names_Point(error, Point_Of(f.token.line));
  }

  // The point number that begins a line of several numbers (0 where none does).
  int Point_Of(int line) const {
    std::istringstream in(lines_[static_cast<std::size_t>(line - 1)]);
    std::string first, second;
    in >> first >> second;
    const bool point =
        !second.empty() && first.size() < 9 && std::regex_match(first, kNumber) && Whole_Number_Form(first);
    return point ? std::stoi(first) : 0;
  }

  void Judge(Tally& tally, const Field& f, double changed, bool past_bound) {
    ++tally.variants;
    const std::string typed = f.whole && std::fabs(changed) < 1e9 ? std::to_string(std::lround(changed))
                                                                   : Number_Text(changed);
    const std::string input = With_Token(lines_, f.token, typed);
    const test::RunResult r = Read(input);
    const std::string where = name_ + " line " + std::to_string(f.token.line) + ": " + f.token.text + " -> " + typed;
    const std::string kind = past_bound ? "past its bound: " : "negated: ";
    if (Stopped(r.code)) {
      const std::string error = Error_Text(r);
      if (Names_Line(error, f.token.line))
        ++tally.classes[kind + "stops naming its line"];
      else if (Names_Value(error, changed))
        ++tally.classes[kind + "stops naming its value"];
      else
        tally.faults.push_back(where + " stops (" + std::to_string(r.code) + ") naming neither:\n" + error);
      return;
    }
    if (past_bound) {
      tally.faults.push_back(where + " runs past the bound of " + f.rows.front().name);
      return;
    }
    // The rows that the value fills: the marker's, or (a whole number, which no marker
    // moves) those that the negated value moves.
    const std::vector<ValueRow> rows = f.rows.empty() ? Moved_Rows(base_rows_, Rows_By_Key()) : f.rows;
    const auto all_rows = [&](auto allowed) { return std::all_of(rows.begin(), rows.end(), allowed); };
    const auto any_row = [&](auto allowed) { return std::any_of(rows.begin(), rows.end(), allowed); };
    if (!rows.empty() && all_rows([](const ValueRow& row) { return Any_Sign(row.allowed); })) {
      ++tally.classes["negated: runs, a sign of meaning"];
      return;
    }
    if (f.item_number) {
      ++tally.classes["negated: runs, an item number"];
      return;
    }
    if (f.study_flag) {
      ++tally.classes["negated: runs, the length-study flag"];
      return;
    }
    if (any_row([](const ValueRow& row) { return row.allowed == Allowed::OwnCheck; }) || f.whole) {
      // A check of its own after the END line (a code's range among them): the whole run
      // stops naming it.
      const test::RunResult whole = whole_.Run(input, decimal_selector_);
      if (Stopped(whole.code) && Names(whole, f, changed)) {
        ++tally.classes["negated: stops after END naming it"];
        tally.after_end.push_back(where);
        return;
      }
      tally.faults.push_back(where + " runs to a check of its own, which " +
                             (Stopped(whole.code) ? "names neither:\n" + Error_Text(whole)
                                                  : "passes it (" + std::to_string(whole.code) + ")"));
      return;
    }
    std::string held;
    for (const ValueRow& row : rows) held += " [" + row.block + ": " + row.name + " of " + row.owner + "]";
    tally.faults.push_back(where + " runs (" + std::to_string(r.code) + ")" + (rows.empty() ? " in no row" : held));
  }

  std::string name_;
  Lines lines_;
  int32_t decimal_selector_;
  std::map<std::string, ValueRow> base_rows_;
  std::vector<Field> fields_;
  bool marked_ = false;
  test::EngineRun run_{test::RunScope::InputOnly};
  test::EngineRun whole_{test::RunScope::Whole};
};

// The examples and the inputs of the criteria that no example has in a unit system, each
// marked once for both sweeps.
std::vector<std::unique_ptr<Sweep>>& Sweeps() {
  static std::vector<std::unique_ptr<Sweep>> sweeps = [] {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(TARNO_EXAMPLES_DIR))
      if (entry.path().extension() == ".inp") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const char* name : {"criteria_without_example_us.inp", "criteria_without_example_si.inp"})
      files.push_back(fs::path(TARNO_TEST_DATA_DIR) / "input" / "fixtures" / name);
    std::vector<std::unique_ptr<Sweep>> marked;
    for (const fs::path& file : files) {
      marked.push_back(std::make_unique<Sweep>(file));
      marked.back()->Mark();
    }
    return marked;
  }();
  return sweeps;
}

void Report(const Tally& tally, std::chrono::steady_clock::time_point start) {
  for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
  std::string summary;
  for (const auto& [what, n] : tally.classes) summary += "  " + what + ": " + std::to_string(n) + "\n";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << tally.variants << " variants of " << Sweeps().size() << " inputs in " << seconds << " s\n" << summary;
  for (const std::string& variant : tally.after_end) std::cout << "  stopped after END: " << variant << "\n";
}

TEST(ValueTableSweep, EveryValueNegatedOrPastItsBoundStopsNamingItOrHasAMeaningForItsSign) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_GT(Sweeps().size(), 2u);
  Tally tally;
  for (const auto& sweep : Sweeps()) sweep->Judge_Signs_And_Bounds(tally);
  Report(tally, start);
}

TEST(ValueTableSweep, EveryValueOfEveryRowBeyondUsableSizesStopsNamingItAsTyped) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_GT(Sweeps().size(), 2u);
  Tally tally;
  std::set<std::string> held, tried;
  for (const auto& sweep : Sweeps()) sweep->Judge_Sizes(tally, held, tried);
  for (const std::string& kind : held)
    if (!tried.contains(kind)) ADD_FAILURE() << "no number of the inputs fills a row " << kind;
  Report(tally, start);
}

}  // namespace
}  // namespace tarno
