/* A host that embeds the engine: runs one input file given on the command line and
 * writes its report, plot and message files in the current directory. Built against an
 * installed engine, once through its CMake package and once through pkg-config. */
#include <signal.h>
#include <stdio.h>
#include <tarno/tarno.h>

int main(int argc, char** argv) {
  if (argc != 2) { fprintf(stderr, "usage: run_one INPUT\n"); return 2; }
  FILE* names = fopen("NAMES.DAT", "w");
  FILE* mc = fopen("M_vs_EI_report_names.txt", "w");
  if (!names || !mc) { perror("run_one"); return 2; }
  fprintf(names, "%s\nrun.report\nrun.plot\nrun.messages\n", argv[1]);
  fclose(names);
  fclose(mc);
  signal(SIGPIPE, SIG_IGN); /* a closed pipe or a file-size limit then ends in */
  signal(SIGXFSZ, SIG_IGN); /* runtime error 7 naming the file, not in a kill */
  int32_t code = TarnoRun(TARNO_GUARD, 1);
  printf("TarnoRun returned %d\n", (int)code);
  return code <= 0 ? 0 : 1;
}
