/*
 * Reads the id from the first column, then lets Read take the rest from the same Columns.
 */
#include "game/tables/table_row.h"

#include "game/tables/columns.h"

namespace qv {

void TableRow::ParseDataRow(std::string_view dataRowString) {
  Columns columns(dataRowString);
  columns(m_Id);
  Read(columns);
}

}  // namespace qv
