/*
 * Cuts a table line into cells and gives them out in order, keeping the position for error
 * messages.
 */
#include "game/tables/columns.h"

#include "game/tables/data_table_extension.h"

namespace qv {
namespace {

constexpr std::size_t kIdColumn = 1;

std::string_view Unquoted(std::string_view cell) {
  while (cell.starts_with(DataTableExtension::DataTrimSeparators)) cell.remove_prefix(1);
  while (cell.ends_with(DataTableExtension::DataTrimSeparators)) cell.remove_suffix(1);
  return cell;
}

}  // namespace

Columns::Columns(std::string_view line) : m_cells(Split(line, DataTableExtension::DataSplitSeparators)) {}

std::string_view Columns::Next() {
  // The step comes before the read, so the first call gives column 1, the id, and a failure
  // already names the right column.
  if (++m_column >= m_cells.size()) throw DataError("the line ends before this column");
  return Unquoted(m_cells[m_column]);
}

void Columns::Fail(std::string_view reason) const {
  // A line too short for an id is reported as row "?".
  const std::string_view id = m_cells.size() > kIdColumn ? m_cells[kIdColumn] : "?";
  throw DataError(fmt::format("row {}, column {}: {}", id, m_column, reason));
}

}  // namespace qv
