// The one writer of the report's column-list tables (the node table of a load case, the
// summary of pile-head responses, the push-over table and the LRFD performance table).
//
// A table is a catalogue of columns, indexed by column id from 1, and a layout: the ids
// by slot, the width of the columns and the gap of blanks between them. An id outside the
// catalogue leaves its slot empty: nothing is written for it, not even its gap. The
// heading is the head lines, the unit line of the run's unit system and a line of dashes;
// a row is one cell per written column, each cell written by the caller.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/report_primitives.h"

namespace tarno {

struct TableColumn {
  std::array<std::string_view, 4> head{};  // head lines 1..4 (as many as the table has)
  std::string_view unit_us;
  std::string_view unit_si;
  // 0: the texts are 10-character texts centred in the table width; above 0 each text is
  // written as its first text_width characters; below 0 each text is written as it is.
  int32_t text_width = 0;
  int32_t dashes = 0;  // length of the dash run; 0: the table width
};

enum class TableGap {
  BeforeColumn,  // before every written column but the first
  AfterColumn,   // after every written column but one in the last slot
};

struct TableLayout {
  std::span<const TableColumn> columns;  // column id k is columns[k - 1]
  std::span<const int32_t> slots;        // column ids by slot
  int32_t width = 10;
  int32_t gap = 1;
  TableGap placement = TableGap::BeforeColumn;

  bool Is_Column(int32_t id) const { return id >= 1 && id <= static_cast<int32_t>(columns.size()); }
};

// The head lines 1..head_lines, the unit line (US customary texts when IUNITS is 1, SI
// texts when it is 2, no line otherwise) and the dash line.
void Write_Table_Heading(const TableLayout& table, int head_lines);

// One row: for every written column, in slot order, the gap and cell(id), which writes
// the column's cell; then the line ends.
template <class Cell>
void Write_Table_Row(const TableLayout& table, Cell&& cell) {
  bool first = true;
  const auto last = table.slots.size();
  for (std::size_t slot = 0; slot < last; ++slot) {
    const int32_t id = table.slots[slot];
    if (!table.Is_Column(id)) continue;
    if (table.placement == TableGap::BeforeColumn && !first) Write_Blanks(table.gap);
    cell(id);
    if (table.placement == TableGap::AfterColumn && slot + 1 < last) Write_Blanks(table.gap);
    first = false;
  }
  End_Report_Line();
}

}  // namespace tarno
