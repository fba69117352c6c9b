/* Tarno8CE: lateral analysis of a single pile or drilled shaft by the p-y method.
 *
 * One call of TarnoRun performs one complete run. Before the call the host puts two
 * files in the process's current directory:
 *   NAMES.DAT                 four lines: input file, report file, plot file, run-time
 *                             message file (at most 256 characters each);
 *   M_vs_EI_report_names.txt  one name per line for the moment-curvature report files.
 * The engine reads the input file, writes the three output files and returns a code:
 *   0            the analysis ended normally;
 *   negative     it ended normally with warnings: minus the warning number when one
 *                kind of warning was recorded, -300 when several kinds were;
 *   100 + n      it ended with input error n;
 *   200 + n      it ended with runtime error n;
 *   999          internal error of the soil-property interpolation;
 *   99           the guard argument was not TARNO_GUARD: nothing was read or written.
 *
 * Calls from several threads are serialised: the engine's state is process-wide.
 *
 * Run files. The input file must be a regular file. A regular output file is locked for
 * the run (another run's lock on it stops this one with runtime error 7, and the file is
 * left as it is), emptied and written from its start. An output that is a stream (a
 * pipe, a terminal, a device, or a name such as /dev/stdout, /dev/fd/N or
 * /proc/self/fd/N that leads to a descriptor the process already holds) is written
 * through that stream at its own position, never emptied or locked. A pipe that no
 * program reads stops the run at once with runtime error 7; the engine never waits for
 * a reader or a writer to come. A run file that cannot be opened or written ends the run
 * in runtime error 7, whose text names the file and the cause the system gave.
 *
 * Signals. A host must ignore SIGPIPE and SIGXFSZ before the call, for example with
 *   signal(SIGPIPE, SIG_IGN); signal(SIGXFSZ, SIG_IGN);
 * for the engine to name a pipe whose reader has gone, or a file that has reached the
 * file-size limit, in runtime error 7: with the default disposition the system ends the
 * process at the failing write, without a word and with its files cut short. The engine
 * installs no signal handler of its own.
 */
#ifndef TARNO_TARNO_H
#define TARNO_TARNO_H

#include <stdint.h>

/* Interface check between host and engine; it is public and not a secret. */
#define TARNO_GUARD 1952797496

/* Selector for the decimal comma in the report and run-time message files. */
#define TARNO_DECIMAL_COMMA 2

#if defined(_WIN32) && !defined(_WIN64)
#define TARNO_CALL __stdcall
#else
#define TARNO_CALL
#endif

#if defined(_WIN32)
#if defined(TARNO_BUILDING_LIBRARY)
#define TARNO_API __declspec(dllexport)
#else
#define TARNO_API __declspec(dllimport)
#endif
#else
#define TARNO_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

TARNO_API int32_t TARNO_CALL TarnoRun(int32_t guard, int32_t decimal_selector);

#ifdef __cplusplus
}
#endif

#endif
