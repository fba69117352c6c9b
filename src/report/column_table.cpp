/*
 * Writes a table heading by passing per-column head, unit and dash texts through Write_Table_Row,
 * so the heading takes the same slot order and gaps as the rows. Write_Head_Text fits each text to
 * its column.
 */
#include "report/column_table.h"

#include <string>

#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// A head text as its column lays it out in a table of the given width.
void Write_Head_Text(const TableColumn& column, std::string_view text, int32_t width) {
  // A text_width of 0 centres the text in the table width, not in its own width.
  if (column.text_width == 0) {
    Write_Centred_Text_10(text, width);
    return;
  }
  if (column.text_width < 0) {
    Write(report(), Advance::No).a(text);
    return;
  }
  // Cut, then padded: with text_width 6, "Deflection" becomes "Deflec" and "y" becomes "y"
  // followed by five blanks.
  const auto w = static_cast<std::size_t>(column.text_width);
  std::string cell(text.substr(0, w));
  cell.resize(w, ' ');
  Write(report(), Advance::No).a(cell);
}

}  // namespace

void Write_Table_Heading(const TableLayout& table, int head_lines) {
  for (int line = 0; line < head_lines; ++line)
    Write_Table_Row(table, [&](int32_t id) {
      const TableColumn& c = table.columns[static_cast<std::size_t>(id - 1)];
      Write_Head_Text(c, c.head[static_cast<std::size_t>(line)], table.width);
    });
  // The unit line appears only when IUNITS matches one of the two run unit codes.
  const int32_t units = g_Options.IUNITS;
  if (units == g_Run.i_Units_USCS || units == g_Run.i_Units_SI)
    Write_Table_Row(table, [&](int32_t id) {
      const TableColumn& c = table.columns[static_cast<std::size_t>(id - 1)];
      Write_Head_Text(c, units == g_Run.i_Units_USCS ? c.unit_us : c.unit_si, table.width);
    });
  Write_Table_Row(table, [&](int32_t id) {
    const TableColumn& c = table.columns[static_cast<std::size_t>(id - 1)];
    // A column with dashes 0 and a table width of 10 gets 10 dashes.
    const int32_t n = c.dashes > 0 ? c.dashes : table.width;
    Write(report(), Advance::No).a(std::string(static_cast<std::size_t>(n), '-'));
  });
}

}  // namespace tarno
