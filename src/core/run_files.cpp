#include "core/run_files.h"

#include <filesystem>
#include <system_error>

#include "model/run_files.h"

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

bool Is_Same_File(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec1, ec2;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec1), ec1);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec2), ec2);
  if (!ec1 && !ec2 && pa == pb) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

char Run_Decimal_Mark() { return g_RunFiles.s_Decimal_Mark.equals("COMMA") ? ',' : '.'; }

}  // namespace tarno
