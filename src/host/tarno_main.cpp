// tarno: runs the engine once on an input file.
//
// The engine reads the names of its files from NAMES.DAT and M_vs_EI_report_names.txt in
// its current directory. This host writes both into a private temporary directory (so a
// user's own files of those names are never touched), with absolute paths, calls
// TarnoRun once from there and reports the return code.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tarno/tarno.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitHostFailure = 4;
constexpr std::size_t kMaxNameLength = 256;
constexpr int kMomentCurvatureNames = 2000;

void Print_Usage(std::ostream& out) {
  out << "usage: tarno INPUT [--comma] [--report FILE] [--plot FILE] [--messages FILE]\n"
         "\n"
         "Runs the lateral pile analysis of INPUT and writes three files, by default\n"
         "beside the input:\n"
         "  INPUT-stem.report.txt    the output report\n"
         "  INPUT-stem.plot.txt      the plot data file\n"
         "  INPUT-stem.messages.txt  the run-time message file\n"
         "and one moment-curvature report INPUT-stem.mc<k>.txt per section and axial\n"
         "thrust analysed.\n"
         "\n"
         "  --comma          write the report and message files with a decimal comma\n"
         "  --report FILE    the output report\n"
         "  --plot FILE      the plot data file\n"
         "  --messages FILE  the run-time message file\n"
         "  --help           show this text\n"
         "\n"
         "Exit status: 0 normal end (also with warnings), 1 input error, 2 runtime error,\n"
         "3 the engine refused the call, 4 the host itself could not run.\n";
}

std::string Meaning(int32_t code) {
  if (code == 0) return "the analysis ended normally";
  if (code == -300) return "the analysis ended normally with several kinds of warnings (see the report)";
  if (code < 0) return "the analysis ended normally with warning " + std::to_string(-code) + " (see the report)";
  if (code == 99) return "the engine refused the guard number; nothing was run";
  if (code >= 100 && code <= 199) return "the analysis ended due to input error No. " + std::to_string(code - 100);
  if (code >= 200 && code <= 299) return "the analysis ended due to runtime error No. " + std::to_string(code - 200);
  if (code == 999) return "the analysis ended due to an internal error of the soil-property interpolation";
  return "unknown return code";
}

int Exit_Status(int32_t code) {
  if (code <= 0) return 0;
  if (code == 99) return 3;
  if (code >= 100 && code <= 199) return 1;
  return 2;
}

bool Same_File(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec) && !ec) return true;
  return fs::equivalent(a, b, ec) && !ec;
}

int Fail(const std::string& message) {
  std::cerr << "tarno: " << message << "\n";
  return kExitHostFailure;
}

// Why the input file cannot be read, or an empty text when it can.
std::string Input_Problem(const fs::path& input) {
  std::error_code ec;
  const fs::file_status status = fs::status(input, ec);
  if (!fs::exists(status)) return "it does not exist";
  if (fs::is_directory(status)) return "it is a directory";
  std::ifstream in(input, std::ios::binary);
  if (!in) return "it cannot be opened for reading";
  in.peek();
  if (in.bad()) return "it cannot be read";
  return "";
}

// When an output file was last written, or nothing when there is no such regular file.
std::optional<fs::file_time_type> Written_At(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const fs::file_time_type time = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return time;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string input, report, plot, messages;
  bool comma = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      Print_Usage(std::cout);
      return 0;
    }
    if (a == "--comma") {
      comma = true;
    } else if (a == "--report" || a == "--plot" || a == "--messages") {
      if (k + 1 >= args.size()) {
        Print_Usage(std::cerr);
        return Fail(a + " needs a file name");
      }
      (a == "--report" ? report : a == "--plot" ? plot : messages) = args[++k];
    } else if (!a.empty() && a[0] == '-') {
      Print_Usage(std::cerr);
      return Fail("unknown option " + a);
    } else if (input.empty()) {
      input = a;
    } else {
      Print_Usage(std::cerr);
      return Fail("only one input file can be given");
    }
  }
  if (input.empty()) {
    Print_Usage(std::cerr);
    return kExitHostFailure;
  }

  std::error_code ec;
  const fs::path input_path = fs::absolute(input, ec);
  if (ec) return Fail("cannot resolve " + input);
  const fs::path base = input_path.parent_path() / input_path.stem();
  const auto output = [&](const std::string& given, const char* suffix) {
    return given.empty() ? fs::path(base.string() + suffix) : fs::absolute(given, ec);
  };
  const fs::path paths[4] = {input_path, output(report, ".report.txt"), output(plot, ".plot.txt"),
                             output(messages, ".messages.txt")};
  if (ec) return Fail("cannot resolve an output file name");
  for (const fs::path& p : paths)
    if (p.string().size() > kMaxNameLength)
      return Fail("the path " + p.string() + " is longer than 256 characters");
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (Same_File(paths[i], paths[j]))
        return Fail("two of the run files are the same file: " + paths[i].string());
  if (const std::string problem = Input_Problem(input_path); !problem.empty())
    return Fail("cannot read the input file " + input_path.string() + ": " + problem);

  // A private directory for NAMES.DAT and the list of moment-curvature report names.
  std::string pattern = (fs::temp_directory_path(ec) / "tarno-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) return Fail("cannot create a temporary directory");
  const fs::path work = pattern;
  {
    std::ofstream names(work / "NAMES.DAT");
    for (const fs::path& p : paths) names << p.string() << "\n";
    // The 2000 names are built in one text and written at once.
    std::string list;
    const std::string stem = base.string() + ".mc";
    list.reserve(static_cast<std::size_t>(kMomentCurvatureNames) * (stem.size() + 9));
    for (int k = 1; k <= kMomentCurvatureNames; ++k) {
      const std::size_t start = list.size();
      list += stem;
      list += std::to_string(k);
      list += ".txt";
      if (list.size() - start > kMaxNameLength) list.resize(start);
      list += '\n';
    }
    std::ofstream mc(work / "M_vs_EI_report_names.txt");
    mc.write(list.data(), static_cast<std::streamsize>(list.size()));
    if (!names || !mc) {
      fs::remove_all(work, ec);
      return Fail("cannot write the file list in " + work.string());
    }
  }
  const fs::path here = fs::current_path(ec);
  if (ec || chdir(work.c_str()) != 0) {
    fs::remove_all(work, ec);
    return Fail("cannot change to " + work.string());
  }
  std::optional<fs::file_time_type> before[4];
  for (int k = 1; k < 4; ++k) before[k] = Written_At(paths[k]);
  const fs::file_time_type call_start = fs::file_time_type::clock::now();
  const int32_t code = TarnoRun(TARNO_GUARD, comma ? TARNO_DECIMAL_COMMA : 1);
  if (chdir(here.c_str()) != 0) std::cerr << "tarno: cannot return to " << here.string() << "\n";
  fs::remove_all(work, ec);

  // Only the outputs that this run has created or written are shown: a file that the
  // engine never opened, or that is no regular file, holds nothing of this run. A file
  // whose time has not changed still counts when it was written after the call began
  // (a file system keeps its times in ticks).
  std::cout << "Return code " << code << ": " << Meaning(code) << ".\n";
  static constexpr const char* kLabels[4] = {"", "Report:       ", "Plot data:    ", "Run messages: "};
  for (int k = 1; k < 4; ++k) {
    const std::optional<fs::file_time_type> after = Written_At(paths[k]);
    if (after && (after != before[k] || *after >= call_start)) std::cout << kLabels[k] << paths[k].string() << "\n";
  }
  return Exit_Status(code);
}
