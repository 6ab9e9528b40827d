// The columns of one table line, read from left to right. A failure names the row and the column.
#pragma once

#include "game/tables/cells.h"

namespace qv {

class Columns {
 public:
  explicit Columns(std::string_view line);

  // Reads the next columns into these values or through these formats.
  template <class... Values>
  void operator()(Values&&... values) {
    try {
      (ReadCell(Next(), values), ...);
    } catch (const DataError& error) {
      Fail(error.what());
    }
  }

 private:
  std::string_view Next();
  [[noreturn]] void Fail(std::string_view reason) const;

  std::vector<std::string_view> m_cells;
  std::size_t m_column = 0;  // the one read last; column 0 is never read
};

}  // namespace qv
