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
