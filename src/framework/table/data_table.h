// A table of rows of one class, read from tab-separated text and kept in file order.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

class DataRowBase {
 public:
  virtual ~DataRowBase() = default;

  virtual int Id() const = 0;
  // Takes one whole line, and throws if it is malformed.
  virtual void ParseDataRow(std::string_view dataRowString) = 0;
};

class DataTableBase {
 public:
  virtual ~DataTableBase() = default;

  // Skips empty lines and '#' lines. A bad line or a repeated id throws a DataError and leaves the table as it was.
  void ParseData(std::string_view text, std::string_view source = "table");

  int Count() const { return static_cast<int>(m_rows.size()); }
  bool HasDataRow(int id) const { return m_byId.contains(id); }

 protected:
  virtual std::unique_ptr<DataRowBase> NewRow() const = 0;
  const DataRowBase* Find(int id) const;

  std::vector<std::unique_ptr<DataRowBase>> m_rows;

 private:
  std::unordered_map<int, const DataRowBase*> m_byId;
};

template <class Row>
class DataTable : public DataTableBase {
 public:
  // Null when there is no such row.
  const Row* GetDataRow(int id) const { return static_cast<const Row*>(Find(id)); }

  std::vector<const Row*> GetAllDataRows() const {
    std::vector<const Row*> rows;
    for (const auto& row : m_rows) rows.push_back(static_cast<const Row*>(row.get()));
    return rows;
  }

 private:
  std::unique_ptr<DataRowBase> NewRow() const override { return std::make_unique<Row>(); }
};

}  // namespace qv
