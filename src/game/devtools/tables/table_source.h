// The authored text of a tuning table, for the developer editors: they change a row of the source under content/, so
// that the edit survives the next bake. A row is found by its id cell, and the file is replaced in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TableSource {
 public:
  // content/tables/NAME.txt, found by walking up from the baked table that the game reads. Null when there is none,
  // as in an installed game.
  static std::optional<std::filesystem::path> Locate(std::string_view table);
  // Tests point the editors at a copy of the content folder.
  static void SetContentFolder(std::optional<std::filesystem::path> folder);

  // Throws a DataError when the file cannot be read.
  static TableSource Read(std::string_view table);
  explicit TableSource(std::filesystem::path path);

  const std::filesystem::path& Path() const { return m_path; }
  // The cells of the row whose id cell holds `id`; empty when there is none.
  std::vector<std::string> Row(int id) const;
  // Replaces that row's cells. False, and nothing changes, when there is no such row.
  bool SetRow(int id, const std::vector<std::string>& cells);
  // The column of that name in the header line.
  std::optional<std::size_t> Column(std::string_view name) const;
  // Writes a temporary file beside it and renames that over it. Throws a DataError.
  void Write() const;

 private:
  std::optional<std::size_t> LineOf(int id) const;

  std::filesystem::path m_path;
  std::vector<std::string> m_lines;
};

}  // namespace qv
