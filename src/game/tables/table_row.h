// The base of the game's row classes: column 1 is the id, and each class lists the columns that follow.
#pragma once

#include "framework/table/data_table.h"

namespace qv {

class Columns;

class TableRow : public DataRowBase {
 public:
  int Id() const final { return m_Id; }
  void ParseDataRow(std::string_view dataRowString) final;

 private:
  // Reads from column 2 on.
  virtual void Read(Columns& columns) = 0;

  int m_Id = 0;
};

}  // namespace qv
