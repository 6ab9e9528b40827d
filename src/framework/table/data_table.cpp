/*
 * Builds the rows and their id index in locals and moves both into the table only after the last
 * line has parsed.
 */
#include "framework/table/data_table.h"

#include "engine/core/error.h"
#include "framework/resource/text_asset.h"

namespace qv {

void DataTableBase::ParseData(std::string_view text, std::string_view source) {
  decltype(m_rows) rows;
  decltype(m_byId) byId;
  for (const DataLine& line : DataLines(text)) {
    DataRowBase& row = *rows.emplace_back(NewRow());
    try {
      row.ParseDataRow(line.Text);
      if (!byId.try_emplace(row.Id(), &row).second) throw DataError(fmt::format("the id {} is used twice", row.Id()));
    } catch (const std::exception& error) {
      throw DataError(fmt::format("{}:{}: {}", source, line.Number, error.what()));
    }
  }
  // Rows live on the heap, so moving the vector keeps the index's pointers right. Row pointers
  // handed out before a reload dangle from here.
  m_rows = std::move(rows);
  m_byId = std::move(byId);
}

const DataRowBase* DataTableBase::Find(int id) const {
  const auto row = m_byId.find(id);
  return row == m_byId.end() ? nullptr : row->second;
}

}  // namespace qv
