#include "core/run_files.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/errors.h"
#include "core/file_faults.h"
#include "model/run_files.h"
#include "model/run_state.h"

namespace tarno {

TextFile& report() {
  static TextFile file;
  return file;
}

TextFile& plot() {
  static TextFile file;
  return file;
}

TextFile& messages() {
  static TextFile file;
  return file;
}

TextFile& console() {
  static TextFile file;
  if (!file.is_open()) file.Attach_Stderr();
  return file;
}

bool Write_Whole(std::initializer_list<TextFile*> files, const std::function<void(TextFile&)>& write) {
  std::vector<TextFile*> taken;
  // First the regular files (regular true), then every other.
  const auto take = [&](bool regular) {
    for (TextFile* file : files) {
      if ((file->kind() == FileKind::Regular) != regular || !file->Mark()) continue;  // a failed file takes nothing
      write(*file);
      taken.push_back(file);
      if (!file->Flush()) return false;
    }
    return true;
  };
  if (take(true) && take(false)) return true;
  for (TextFile* file : taken) file->Cut_Back_To_Mark();
  return false;
}

std::string Run_File_Cause(const TextFile& file) {
  return file.held_elsewhere() ? std::string() : File_Fault_Cause(file.system_error(), FileUse::Write);
}

std::string Run_File_Fault(const TextFile& file, bool with_cause) {
  std::string fault = file.held_elsewhere()                    ? "is being written by another run: "
                      : file.fault() == FileFault::Not_Opened ? "cannot be opened for writing: "
                                                               : "could not be written completely: ";
  fault += file.path();
  if (with_cause && !file.held_elsewhere()) fault += "\n" + Run_File_Cause(file);
  return fault;
}

std::string Run_File_Advice(const TextFile& file, std::string_view list) {
  if (file.held_elsewhere()) return Held_File_Advice(list);
  return File_Fault_Advice(file.system_error(), FileUse::Write, list);
}

void Run_File_Error(std::string_view problem, std::string_view solution) {
  const auto block = [&](TextFile& file) {
    Write_Error_Block(file, "**** Runtime Error No. 7 ****", problem, solution);
  };
  Write_Whole({&report()}, block);
  Write_Whole({&messages()}, block);
  if (!messages().writable()) block(console());
  if (!Failed()) Stop_On_Error(Runtime_Error_Code(7), 207);
}

namespace {

namespace fs = std::filesystem;

// A name and its resolved path (absolute, links followed as far as they lead); ok when
// the resolution succeeded.
struct ResolvedName {
  std::string name;
  fs::path path;
  bool ok = false;
};

ResolvedName Resolve(const std::string& name) {
  std::error_code ec;
  ResolvedName r{name, fs::weakly_canonical(fs::absolute(name, ec), ec), false};
  r.ok = !ec;
  return r;
}

// The two tests of Is_Same_File with a resolved first name.
bool Same_File(const ResolvedName& a, const ResolvedName& b, bool a_exists) {
  if (a.ok && b.ok && a.path == b.path) return true;
  if (!a_exists) return false;  // two names of one existing file only
  std::error_code ec;
  return fs::equivalent(a.name, b.name, ec) && !ec;
}

bool Exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::status(name, ec));
}

// The run files of the call once all four are open, resolved once for the tests of the
// moment-curvature report names against them.
std::vector<ResolvedName>& Kept_Run_Files() {
  static std::vector<ResolvedName> files;
  return files;
}

}  // namespace

bool Is_Same_File(const std::string& a, const std::string& b) { return Same_File(Resolve(a), Resolve(b), true); }

void Keep_Run_File_Names(const std::string (&names)[4]) {
  std::vector<ResolvedName>& kept = Kept_Run_Files();
  kept.clear();
  for (const std::string& name : names) kept.push_back(Resolve(name));
}

bool Is_Same_Kept_File(int i, int j) {
  const std::vector<ResolvedName>& kept = Kept_Run_Files();
  return Same_File(kept[static_cast<std::size_t>(i)], kept[static_cast<std::size_t>(j)], true);
}

bool Is_Run_File(const std::string& name, const std::string (&run_files)[4]) {
  std::vector<ResolvedName>& kept = Kept_Run_Files();
  bool same_names = kept.size() == 4;
  for (std::size_t k = 0; same_names && k < 4; ++k) same_names = kept[k].name == run_files[k];
  if (!same_names) Keep_Run_File_Names(run_files);
  const ResolvedName resolved = Resolve(name);
  const bool exists = Exists(name);
  for (const ResolvedName& run_file : kept)
    if (!run_file.name.empty() && Same_File(resolved, run_file, exists)) return true;
  return false;
}

char Run_Decimal_Mark() { return g_RunFiles.s_Decimal_Mark.equals("COMMA") ? ',' : '.'; }

}  // namespace tarno
