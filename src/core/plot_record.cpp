/*
 * Each method appends one fixed field to a single Write on the plot file, so one chained statement
 * builds one record.
 */
#include "core/plot_record.h"

#include "core/run_files.h"

namespace tarno {

PlotRecord::PlotRecord() : write_(plot()) {}

PlotRecord& PlotRecord::i5(long long value) {
  write_.i(value, 5);
  return *this;
}

PlotRecord& PlotRecord::es(double value) {
  write_.es(value, 15, 7);
  return *this;
}

PlotRecord& PlotRecord::x10() {
  write_.x(10);
  return *this;
}

// The tab to column 105 places the label there however many number fields came before it.
Write& PlotRecord::label(std::string_view text) { return write_.t(105).a(text); }

Write& PlotRecord::label_after_numbers(std::string_view text) { return write_.x(2).a(text); }

}  // namespace tarno
