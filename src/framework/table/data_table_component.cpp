/*
 * Hands loaded text to a table's parser, and finds tables by row class and name.
 */
#include "framework/table/data_table_component.h"

namespace qv {

void DataTableComponent::ReadData(DataTableBase& table, const std::string& assetName, int priority,
                                  Tracked* requester) {
  // The callback keeps a reference to the table, which must outlive the load. The copied asset
  // name labels parse errors.
  ComponentRegistry::Find<ResourceComponent>()->ReadData<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>(
      assetName, priority, requester, [&table, assetName](std::string_view text) { table.ParseData(text, assetName); });
}

const DataTableBase* DataTableComponent::Find(const Key& key) const {
  const auto table = m_tables.find(key);
  return table == m_tables.end() ? nullptr : table->second.get();
}

}  // namespace qv
