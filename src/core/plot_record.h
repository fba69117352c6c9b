// One record of the plot data file: numeric fields from column 1 (integers as I5, reals
// as ES15.7, some records with 10 blanks after the first integer), then from column 105
// the label that begins with the record's tag ("Line 13:"). The plot file always uses
// decimal points. The record ends when the statement ends:
//   PlotRecord().i5(n).label("Line 2 : Total number of sections");
//   PlotRecord().es(y).es(p).label("Line 8(").i(k).a("): y(in), p(lb/in), for ...");
#pragma once

#include <string_view>

#include "core/text_file.h"

namespace tarno {

class PlotRecord {
 public:
  PlotRecord();
  PlotRecord& i5(long long value);
  PlotRecord& es(double value);
  PlotRecord& x10();
  // The label from column 105; the returned statement takes further label pieces.
  Write& label(std::string_view text);
  // The label two blanks after the numbers (the stiffness-matrix rows).
  Write& label_after_numbers(std::string_view text);

 private:
  Write write_;
};

}  // namespace tarno
