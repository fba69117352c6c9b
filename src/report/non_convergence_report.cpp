/*
 * Writes the block of runtime error 10 for a case that ran out of iterations: the banner, the
 * sentence naming the stopped case, an optional stiffness note, and four figures printed with a
 * shared number of decimals. The advice then takes one of two paths. When DeflectionChanges
 * reports that the change no longer falls, Write_Cycle_Advice replaces everything after the
 * figures. Otherwise an iteration estimate is extrapolated from the last change of the change, and
 * advice on the iterations limit and the tolerance follows. Tolerance advice is given only in US
 * customary or SI runs, where the recommended upper limit u is positive.
 */
#include "report/non_convergence_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/pile_iteration.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/run_state.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

// A change of deflection in a sentence of the file: its ES12.4 field without the blanks,
// and the unit.
std::string Change_Text(const TextFile& file, double change, const std::string& unit) {
  // The ES field is 12 wide with 4 decimals and uses the file's own decimal mark; trimming drops
  // its padding so the value reads inside a sentence.
  const std::string es = field::ES(change, 12, 4, file.decimal_mark());
  return std::string(Trim(es)) + " " + unit;
}

// In place of the estimate and the advice that follows it: the change has not fallen for
// the last iterations, so the iteration cycles above the tolerance. A tolerance above the
// largest change since the smallest ends the cycle at its next iteration; where that lies
// beyond the recommended upper limit u (0 in a run of another unit system, which gets no
// advice), another mesh or a smaller load remain.
void Write_Cycle_Advice(TextFile& file, const DeflectionChanges& changes, const std::string& unit, bool us,
                        double u) {
  // The count of iterations after the smallest change, reported together with the range the change
  // covered over them.
  const int32_t since = changes.Iterations_Since_Smallest();
  const std::string high = Change_Text(file, changes.high_since, unit);
  Write(file)
      .a(Wrap_Words("The largest change in nodal deflections has not fallen below its smallest value of " +
                        Change_Text(file, changes.smallest, unit) + ", reached at iteration " +
                        std::to_string(changes.smallest_at) + ", in the " + std::to_string(since) +
                        " iterations since, where it ranged from " + Change_Text(file, changes.low_since, unit) +
                        " to " + high +
                        ": the iteration cycles above the convergence tolerance, and more iterations will not give "
                        "a solution.",
                    78))
      .nl();
  if (!(u > 0)) return;
  // Only US and SI runs get past the test above, so the false branch is the SI limit, written in
  // meters.
  const std::string limit = us ? "0.0001 inches" : "0.00000254 meters";
  // When even the largest change since the smallest lies under the limit, a tolerance just above
  // it is allowed and is reached at the next turn of the cycle; otherwise no allowed tolerance
  // ends the cycle.
  if (changes.high_since < u)
    Write(file)
        .a(Wrap_Words("A solution may be obtained by raising the convergence tolerance above " + high +
                          ", the largest of those changes, which lies below the recommended upper limit of " + limit +
                          ", or by changing the number of pile increments (NumberPileIncrements).",
                      78))
        .nl();
  else
    Write(file)
        .a(Wrap_Words("A convergence tolerance above those changes would lie beyond the recommended upper limit "
                      "of " +
                          limit +
                          ": a solution may be obtained by changing the number of pile increments "
                          "(NumberPileIncrements), or the pile may be loaded above its structural and/or "
                          "geotechnical capacity.",
                      78))
        .nl();
}

}  // namespace

void Write_Nonconvergence_Report(TextFile& file, int32_t c, double last_change, double change_of_change,
                                 const DeflectionChanges& changes, const std::string& stiffness_note) {
  const double d = last_change;
  const double t = g_Options.rd_ConvergenceTolerance;
  const int32_t m = g_Options.i_IterationsLimit;
  const std::string unit(Trim_Right(g_Labels.s_Label_Length.view()));
  const std::string dashes36(36, '-');
  const std::string dashes77(77, '-');

  Write(file).nl(2).a(dashes36).nl().a("  ****  Runtime Error No. 10  ****  ").nl().a(dashes36).nl();
  Write(file).a("The analysis failed to converge within the limit of ").i(m).a(" iterations.").nl();
  Write(file).a(Stopped_Case_Text(c)).nl();
  if (!stiffness_note.empty()) Write(file).a(stiffness_note).nl();
  // The changes that the block sets against the tolerance, in the digits that tell each
  // from it, and every line of the four in those decimals.
  const char mark = file.decimal_mark();
  // Taking the larger count keeps a change that needs more digits from being cut short by the
  // other; the field width, 8 + places, grows with the decimals.
  const int places = std::max(field::Decimals_Apart(d, t, 4, true, mark),
                              field::Decimals_Apart(changes.smallest, t, 4, true, mark));
  Write(file)
      .a("Maximum change in nodal deflections                      = ")
      .es(d, 8 + places, places)
      .x(1)
      .a(unit)
      .nl();
  Write(file)
      .a("Maximum change in nodal deflections from prior iteration = ")
      .es(change_of_change, 8 + places, places)
      .x(1)
      .a(unit)
      .nl();
  Write(file)
      .a("Minimum change in nodal deflections in all interations   = ")
      .es(changes.smallest, 8 + places, places)
      .x(1)
      .a(unit)
      .nl();
  Write(file)
      .a("Specified convergence tolerance on nodal deflections     = ")
      .es(t, 8 + places, places)
      .x(1)
      .a(unit)
      .nl(2);
  Write(file)
      .a(dashes77)
      .nl()
      .a("         Analysis of Convergence Performance and Recommendations for         ")
      .nl()
      .a("         Modification of Iterations Limit and Convergence Tolerance          ")
      .nl()
      .a(dashes77)
      .nl();
  Write(file)
      .a("The following recommendations are made on the basis of an analysis of ")
      .nl()
      .a("convergence performance for the last analysis. ")
      .nl();

  // The recommended upper limit of the tolerance; a run of another unit system gets no
  // advice on it.
  const bool us = g_Options.IUNITS == g_Run.i_Units_USCS;
  const bool si = g_Options.IUNITS == g_Run.i_Units_SI;
  // 2.54e-06 m is the US limit of 0.0001 inch expressed in meters.
  const double u = us ? 0.0001 : si ? 2.54e-06 : 0.0;
  // A stalled change makes the extrapolated estimate meaningless, so only the cycle advice is
  // written and nothing else follows.
  if (changes.No_Longer_Falls()) {
    Write_Cycle_Advice(file, changes, unit, us, u);
    return;
  }

  // The estimate: iterations needed if the change keeps shrinking at its last rate. An
  // infinite or undefined estimate (no change of the change) cannot be computed.
  const double e = std::fabs(m + (d - t) / change_of_change);
  // The 9.2e18 bound keeps the cast to int64_t below that type's largest value, about 9.22e18.
  const bool estimated = std::isfinite(e) && e < 9.2e18;
  const int64_t n_e = estimated ? static_cast<int64_t>(e) : 0;
  if (estimated) {
    Write(file)
        .a("The estimated number of iterations needed to obtain a solution for the current convergence ")
        .nl()
        .a("tolerance value is ")
        .i(n_e)
        .a(" iterations.")
        .nl();
  } else {
    Write(file)
        .a("The estimated number of iterations needed to obtain a solution cannot be computed.")
        .nl()
        .a("for the current convergence limit values.")
        .nl();
  }

  if (!(u > 0)) return;

  // Advice on iterations is given only while the tolerance is already under the recommended limit.
  if (t < u) {
    // Three cases by the estimate: under 1000 and above the limit, under 1000 but not above it,
    // and above 1000. An estimate of exactly 1000, or no estimate, writes none of them.
    if (estimated && n_e < 1000 && n_e > m) {
      Write(file).a("A solution may be possible by increasing the maximum number of iterations to above this value.");
    } else if (estimated && n_e < 1000) {
      Write(file)
          .a(Wrap_Words("The estimate is not above the iterations limit of " + std::to_string(m) +
                            ", so more iterations alone are not likely to give a solution: the pile may be loaded "
                            "above its structural and/or geotechnical capacity, or the convergence tolerance may be "
                            "too small for this problem.",
                        78))
          .nl();
    } else if (estimated && n_e > 1000) {
      Write(file)
          .a(us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ")
          .nl()
          .a("solution can only be obtained if the convergence tolerance is increased in value.")
          .nl();
    }
    // When the last change is already under the limit, a tolerance raised just above it would have
    // ended the iteration without exceeding the limit.
    if (d < u) {
      Write(file)
          .a("The current value for convergence tolerance is less than the recommended upper limit of ")
          .nl()
          .a(us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ")
          .nl()
          .a("greater than ")
          .es(d, 12, 4)
          .x(1)
          .a(unit)
          .a(".")
          .nl();
      // US runs state the limit in inches. SI runs write it in decimal meters when an estimate
      // exists and in exponent form when it does not.
      if (us)
        Write(file).a("It is recommended that the convergence tolerance not be raised above 0.0001 inches.").nl();
      else if (estimated)
        Write(file).a("It is recommended that the convergence tolerance not be raised above 0.00000254 meters.").nl();
      else
        Write(file).a("It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.").nl();
    }
  }
  // The closing verdict is written only when an estimate exists and the last change is at or above
  // the limit, the case in which raising the tolerance was not offered above.
  if (!estimated || d < u) return;

  // More iterations are offered only for an estimate under 1000, and only when
  // fn_More_Iterations_Advised agrees.
  if (n_e < 1000 && fn_More_Iterations_Advised()) {
    Write(file)
        .a("The analysis of convergence performance found that it is not likely that a ")
        .nl()
        .a("solution can be obtained by changing the solution criteria for this problem. ")
        .nl()
        .a("However, the maximum number of iterations is less than 1000, so a solution ")
        .nl()
        .a("may be obtained by raising the maximum number of iterations to 1000.")
        .nl();
  } else if (n_e != 1000 || !fn_More_Iterations_Advised()) {
    Write(file)
        .a("The analysis of convergence performance found that it is not possible to obtain a ")
        .nl()
        .a("solution by changing the solution criteria for this problem. This indicates that  ")
        .nl()
        .a("the pile is loaded above its structural and/or geotechnical capacity.");
  }
}

std::string Stopped_Case_Text(int32_t c) {
  std::string text = "The analysis stopped in ";
  // The LRFD wording follows the run's option, not c, so an LRFD run always names a combination.
  if (g_Options.b_UseLRFD) {
    text += "LRFD load combination " + std::to_string(c);
    // The name is looked up only for c within 1..kMaxLrfdCombinations; any other c, or a blank
    // name, leaves the sentence without the comma and name.
    const std::string_view name =
        c >= 1 && c <= kMaxLrfdCombinations ? g_LrfdCombinations.s_LRFD_Combination_Name(c).trimmed() : "";
    if (!name.empty()) text += ", " + std::string(name);
  } else {
    text += "load case " + std::to_string(c);
  }
  // The full stop is added before wrapping, so it stays on the line of the last word.
  return Wrap_Words(text + ".", kErrorTextWidth);
}

}  // namespace tarno
