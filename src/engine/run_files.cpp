/*
 * Hands out one function-local static TextFile per run output, shared by every caller for the
 * whole run.
 */
#include "engine/run_files.h"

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

// Any setting other than COMMA gives a point.
char Run_Decimal_Mark() { return g_RunFiles.s_Decimal_Mark.equals("COMMA") ? ',' : '.'; }

}  // namespace tarno
