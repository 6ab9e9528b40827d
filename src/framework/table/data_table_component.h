// The store of tables, each found by its row class and an optional name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/resource/resource_component.h"
#include "framework/table/data_table.h"

namespace qv {

struct LoadDataTableSuccessEventArgs : ReadDataEvent<LoadDataTableSuccessEventArgs> {};
struct LoadDataTableFailureEventArgs : ReadDataEvent<LoadDataTableFailureEventArgs> {};

class DataTableComponent : public FrameworkComponent {
 public:
  // Answers the table that is already there, if one is.
  template <class Row>
  DataTable<Row>& CreateDataTable(const std::string& name = {}) {
    std::unique_ptr<DataTableBase>& table = m_tables[{typeid(Row), name}];
    if (!table) table = std::make_unique<DataTable<Row>>();
    return static_cast<DataTable<Row>&>(*table);
  }

  // Null when it has not been created.
  template <class Row>
  const DataTable<Row>* GetDataTable(const std::string& name = {}) const {
    return static_cast<const DataTable<Row>*>(Find({typeid(Row), name}));
  }

  // Null when the table or the row is missing.
  template <class Row>
  const Row* GetDataRow(int id) const {
    const DataTable<Row>* table = GetDataTable<Row>();
    return table ? table->GetDataRow(id) : nullptr;
  }

  // Fills one of these tables in a later update, and fires one of the two events above.
  void ReadData(DataTableBase& table, const std::string& assetName, int priority, Tracked* requester);

 private:
  using Key = std::pair<std::type_index, std::string>;

  const DataTableBase* Find(const Key& key) const;

  std::map<Key, std::unique_ptr<DataTableBase>> m_tables;
};

}  // namespace qv
