// The list of the game's tables, which ties each name to its row class.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/table/data_table_component.h"

namespace qv {

struct TableKind {
  std::string_view Name;  // of the asset; the row class is "DR" and this name
  std::type_index RowClass;
  DataTableBase& (*Create)(DataTableComponent& store, const std::string& tableName);
  // Empty when the table has not been loaded.
  std::vector<const DataRowBase*> (*Rows)(const DataTableComponent& store);
};

// In the order in which they are loaded.
std::span<const TableKind> AllTableKinds();
const TableKind* FindTableKind(std::string_view name);

}  // namespace qv
