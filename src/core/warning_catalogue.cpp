/*
 * Holds the fixed texts of the run's warnings and finds one by its number. Each row pairs a number
 * with its whole block of text, line ends included, in a table built at compile time that never
 * changes, so lookups share no mutable state and need no order of calls. Warning_Text scans the
 * table for the number and hands back a view of that row's literal, or an empty view when no row
 * has it. Some numbers are written as literals and some as named constants kept in the header.
 */
#include "core/warning_catalogue.h"

#include "model/run_file_lists.h"

namespace tarno {
namespace {

// One row of the catalogue. It is an aggregate with no constructor, so each row is written as a
// braced pair and the whole table can be constexpr.
struct CatalogueEntry {
  // The key that Warning_Text compares with ==. It has the type of that function's parameter,
  // int32_t, so the match is exact and needs no conversion. Nothing in the table enforces that
  // keys differ.
  int32_t number;
  // A view of a string literal, which lives for the whole program, so a view handed out by
  // Warning_Text never dangles. Each text keeps its own line ends as written: some blocks open
  // with a '\n' and some end without one. Written as one text item of a Write, each '\n' ends a
  // line. A leading one then gives an empty line before the headline, and a trailing one leaves an
  // empty last line that the end of the statement ends, unless the statement uses Advance::No.
  std::string_view text;
};

// Rows are in no order of number, and the lookup relies on none. The texts of neighbouring rows
// often differ only in a limit and its unit, psf or psi in one row and kPa in the next. The row of
// curves without a file states the limit 2000 in its words; the static_assert below stops the
// build when kMaxMvsEIReportNames no longer equals it, and the text has to change along with it.
// The unknown-option row ends at a colon with no line end, ahead of the lines its text announces.
constexpr CatalogueEntry kCatalogue[] = {
    {302,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable value was input for friction angle has been specified\n"
         "for a soil layer defined uisng the sand criteria. The input value is\n"
         "either smaller than 20 degrees or higher than 48 degrees. The input\n"
         "data should be checked for correctness.\n"},
    {303,
         "**** Warning ****\n"
         "\n"
         "An unreasonable value was input for friction angle has been specified for a\n"
         "soil layer defined uisng the API sand criteria. The input value is either\n"
         "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
         "be checked for correctness.\n"},
    {305,
         "***** Warning *****\n"
         "\n"
         "Too many values were calculated for moment-curvature.\n"
         "This may indicate that the pile is too weak or is under-reinforced, \n"
         "where all reinforcing steel has yielded. Please examine your input \n"
         "data and increase the amount of steel reinforcement if necessary."},
    {308,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for uniaxial compressive strength has been \n"
         "specified for a soil defined using the vuggy limestone criteria.\n"
         "The input value is outside of the range of 1,000 to 2,500 psi \n"
         "(6,895 to 17,237 kPa).\n"
         "Please check your input data for correctness.\n"},
    {316,
         "***** Warning *****\n"
         "\n"
         "The input value for k_rm used by the weak rock criteria is smaller than \n"
         "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
         "Please check your input data for accuracy.\n"},
    {317,
         "**** Warning - Possible Input Data Error ****\n"
         "\n"
         "The input value for k_rm used by the weak rock criteria is greater than \n"
         "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
         "Please check your input data for accuracy.\n"},
    {330,
         "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
         "          for massive rock appears to be outside the usual range of values. \n"},
    {331,
         "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength \n"
         "          for massive rock appears to be outside the usual range of values. \n"},
    {354,
         "**** Warning - Possible Modelling Error ****\n"
         "\n"
         "The depth of this liquefied sand layer is deeper than the recommended depth \n"
         "limit of 6 meters for using the p-y criteria for liquefied sand.\n"
         "Please consult the Tarno Technical Manual for additional background \n"
         "information regarding limitations on the use of the liquefied sand criteria.\n"},
    {355,
         "\n"
         "**** Warning - Possible Design Error ****\n"
         "\n"
         "Maximum moment capacity was reached at maximum compressive strains that are\n"
         "smaller than 0.003. This usually indicates that the pile section is under-\n"
         "reinforced. The user should carefully examine the moment-curve results to\n"
         "determine if additional reinforcement or higher prestressing force is needed\n"
         "to achieve the necessary moment capacity.\n"},
    {356,
         "WARNING:  The maximum compression loading specified for the pile buckling \n"
         "          analysis exceeds the structural capacity of the pile. The maximum \n"
         "          compression loading has been reduced to the axial compression \n"
         "          capacity of the pile.\n"},
    {kWarningUnknownOptionLine,
         "**** Warning - Possible Input Data Error ****\n"
         "\n"
         "A line of the OPTIONS block is not one of its option lines and was passed\n"
         "over: it set no option, and the options it may have been meant for keep\n"
         "their values. Each such line, with its line number in the input data file:"},
    {kWarningCurveWithoutFile,
         "**** Warning ****\n"
         "\n"
         "More moment-curvature curves were computed than a run writes report files\n"
         "for: the curves after the 2000th have no moment-curvature report file (the\n"
         "count above is the number of such curves). The chapter of each section that\n"
         "holds them says which curves they are; the analysis uses them as it uses\n"
         "every other curve.\n"},
    {kWarningBucklingNotMeasured,
         "**** Warning ****\n"
         "\n"
         "The pile buckling analysis carried only its trial at zero axial thrust, so it\n"
         "measured no buckling capacity and estimates none: the capacity lies below the\n"
         "thrust of the first trial that the pile did not carry, which the chapter\n"
         "Results of Pile Buckling Analysis names with the reason. More trials, or a\n"
         "lower maximum compression loading, give an estimate.\n"},
    {kWarningStiffnessMatrixNotComputed,
         "**** Warning ****\n"
         "\n"
         "A step of the pile-head stiffness analysis stopped without a result: its\n"
         "pile-head deflection reached MaxDeflectionLimit, or it converged beyond the\n"
         "critical axial thrust of the pile. The pile-head stiffness matrix was not\n"
         "computed (the plot file's \"Line 1\" gives 0 for it); the block \"A\n"
         "computational error occurred when computing the pile-head stiffness matrix\"\n"
         "names the step, what it imposes and why it stopped.\n"},
    {kWarningBucklingTrialsTooFarBelow,
         "**** Warning ****\n"
         "\n"
         "The trials of the pile buckling analysis do not resolve the curve that the\n"
         "hyperbolic fit measures, and no capacity is estimated from them: they change\n"
         "the pile-head deflection by no more than the convergence tolerance allows, or\n"
         "the rise of the fitted line over them stands out neither from what the\n"
         "tolerance alone can move it by nor, with six fitted trials or more, from their\n"
         "scatter about the line (an R-squared below 0.9). The trials lie too far below\n"
         "the buckling capacity to show it, or the pile-head loading deflects the head\n"
         "too little. The chapter Results of Pile Buckling Analysis says which, and what\n"
         "to change: a higher maximum compression loading, more trials, a lower\n"
         "convergence tolerance, or a pile-head loading that deflects the head by more.\n"},
    {kWarningBucklingNothingBounded,
         "**** Warning ****\n"
         "\n"
         "The pile buckling analysis carried only its trial at zero axial thrust, and\n"
         "its first trial above zero gave no result for a cause that bounds nothing\n"
         "(the chapter Results of Pile Buckling Analysis names it): the analysis\n"
         "measured no buckling capacity and no bound of it. A larger IterationsLimit,\n"
         "more trials or a lower maximum compression loading give an estimate.\n"},
    {kWarningStiffnessStepsMoveNothing,
         "**** Warning ****\n"
         "\n"
         "The pile-head stiffness analysis of method 1 steps up to the pile-head\n"
         "deflection and rotation that load case 1 reached, and load case 1 moved the\n"
         "pile head by nothing: every step would be 0, and the pile-head stiffness\n"
         "matrix was not computed (the plot file's \"Line 1\" gives 0 for it). The\n"
         "block \"The pile-head stiffness matrix was not computed\" says what to change.\n"},
    {400,
         "\n"
         "**** Warning - Failure for One or More LRFD Load Cases ****\n"
         "\n"
         "This warning message is provided to alert the user that one or more of \n"
         "LRFD load cases has overloaded the moment capacity of the pile."},
    {3041,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a soil\n"
         "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
         "Please check your input data for correctness.\n"},
    {3042,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a soil\n"
         "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
         "Please check your input data for correctness.\n"},
    {3051,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay with free water criteria. The input value is \n"
         "less than 500 psf. Please check your input data for correctness.\n"},
    {3052,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay with free water criteria. The input value is \n"
         "greater than 8000 psf. Please check your input data for\n"
         "correctness.\n"},
    {3053,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay with free water criteria. The input value is \n"
         "less than 23.94kPa. Please check your input data for correctness.\n"},
    {3054,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer. \n"
         "defined using the stiff clay with free water criteria. The input value is \n"
         "greater than 383.04 kPa. Please check your input data for correctness.\n"},
    {3061,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer. \n"
         "defined using the stiff clay without free water criteria. The input value is \n"
         "less than 500 psf. Please check your input data for correctness.\n"},
    {3062,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria. The input value is \n"
         "greater than 8000 psf. Please check your input data for correctness.\n"},
    {3063,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria. The input value is \n"
         "less than 23.94 kPa. Please check your input data for correctness.\n"},
    {3064,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria. The input value is \n"
         "greater than 383.04 kPa. Please check your input data for correctness.\n"},
    {3071,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for the compressive strength has been specified\n"
         "for a soil defined using the weak rock criteria. The input value is less \n"
         "than 100 psi. Please check your input data for correctness.\n"},
    {3072,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for unconfined compressive strength has been \n"
         "specified for a soil defined using the weak rock criteria. The input value\n"
         "is greater than 1000 psi. Please check your input data for correctness.\n"},
    {3073,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for unconfined compressive strength has been \n"
         "specified for a soil defined using the weak rock criteria. The input value\n"
         "is less than 689.5 kPa. Please check your input data for correctness.\n"},
    {3074,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for unconfined compressive strength has been\n"
         "specified for a soil defined using the weak rock criteria. The input value\n"
         "is greater than 6895 kPa. Please check your input data for correctness.\n"},
    {3261,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria using k.\n"
         "The input value is less than 500 psf.\n"
         "Please check your input data for correctness.\n"},
    {3262,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria using k.\n"
         "The input value is greater than 8,000 psf.\n"
         "Please check your input data for correctness.\n"},
    {3263,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria using k.\n"
         "The input value is less than 23.94 kPa.\n"
         "Please check your input data for correctness.\n"},
    {3264,
         "\n"
         "**** Warning ****\n"
         "\n"
         "An unreasonable input value for shear strength has been specified for a layer.\n"
         "defined using the stiff clay without free water criteria using k.\n"
         "The input value is greater than 383.04 kPa.\n"
         "Please check your input data for correctness.\n"},
};

// The text of the warning of curves without a file names the limit.
static_assert(kMaxMvsEIReportNames == 2000);

}  // namespace

// Finds a warning's text by its number with a linear scan of the rows in table order, so the cost
// of a call grows with the table. Lookups only read the constant table, so calls may come in any
// order and from any thread, and the returned view stays valid after the call.
std::string_view Warning_Text(int32_t w) {
  // The first row whose number equals w wins, so if two rows ever share a number, the later one is
  // never returned. For 3042 the scan passes every row before it and returns the text that ends
  // with the 59.85 kPa limit.
  for (const auto& entry : kCatalogue)
    if (entry.number == w) return entry.text;
  // No row has w, so the result is an empty view of size 0. A caller can tell it from every
  // catalogue text, because none of them is empty.
  return {};
}

}  // namespace tarno
