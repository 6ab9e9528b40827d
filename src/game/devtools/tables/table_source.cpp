/*
 * Loads a table's source text as lines, changes rows in memory and replaces the file on request.
 * Read locates and loads the file; Row, SetRow and Column then work on the held lines, and nothing
 * reaches the disk before Write. Row and Column count cells the same way, so an index found in the
 * header picks the matching cell of a row.
 */
#include "game/devtools/tables/table_source.h"

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace qv {
namespace {

// One setting for the whole program, built on first use. It stays in force until SetContentFolder
// is given nullopt.
std::optional<std::filesystem::path>& ContentFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

constexpr char kColumnSeparator = '\t';

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  for (const std::string_view cell : Split(line, kColumnSeparator)) cells.emplace_back(cell);
  return cells;
}

}  // namespace

void TableSource::SetContentFolder(std::optional<std::filesystem::path> folder) { ContentFolder() = std::move(folder); }

std::optional<std::filesystem::path> TableSource::Locate(std::string_view table) {
  const std::filesystem::path source = std::filesystem::path("tables") / fmt::format("{}.txt", table);
  // A folder that was set wins and is not checked here; a file missing from it shows up when the
  // constructor cannot open it.
  if (ContentFolder()) return *ContentFolder() / source;
  const auto baked = Assets::Get().Locate(fmt::format("DataTables/{}.txt", table));
  if (!baked) return std::nullopt;
  // For a table baked at /g/build/DataTables/A.txt this looks for content/tables/A.txt under
  // /g/build/DataTables, then /g/build, then /g. The root itself has no relative path, which ends
  // the climb.
  for (std::filesystem::path folder = baked->parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    const std::filesystem::path candidate = folder / "content" / source;
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

TableSource TableSource::Read(std::string_view table) {
  const auto path = Locate(table);
  if (!path) throw DataError(fmt::format("The source of table {} is not beside this game.", table));
  return TableSource(*path);
}

TableSource::TableSource(std::filesystem::path path) : m_path(std::move(path)) {
  // Binary mode keeps a carriage return as part of its line, so Write puts it back unchanged.
  std::ifstream file(m_path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{} cannot be read.", m_path.string()));
  for (std::string line; std::getline(file, line);) m_lines.push_back(line);
}

// The id is compared as text in the second cell, so 007 does not match 7. The first matching row
// wins.
std::optional<std::size_t> TableSource::LineOf(int id) const {
  const std::string idText = std::to_string(id);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].starts_with('#')) continue;
    const std::vector<std::string_view> cells = Split(m_lines[i], kColumnSeparator);
    if (cells.size() > 1 && Trim(cells[1]) == idText) return i;
  }
  return std::nullopt;
}

std::vector<std::string> TableSource::Row(int id) const {
  const auto line = LineOf(id);
  return line ? Cells(m_lines[*line]) : std::vector<std::string>();
}

bool TableSource::SetRow(int id, const std::vector<std::string>& cells) {
  const auto line = LineOf(id);
  if (!line) return false;
  std::string joined;
  // The separator goes before each cell but the first: an empty cell, 5 and x give tab, 5, tab, x.
  for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? std::string(1, kColumnSeparator) : "") + cells[i];
  m_lines[*line] = joined;
  return true;
}

std::optional<std::size_t> TableSource::Column(std::string_view name) const {
  // The header is the last comment line before the rows.
  for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
    // Searching from the bottom lets the lowest comment line that has the name decide.
    if (!line->starts_with('#')) continue;
    const std::vector<std::string_view> names = Split(*line, kColumnSeparator);
    for (std::size_t i = 1; i < names.size(); ++i) {
      if (Trim(names[i]) == name) return i;
    }
  }
  return std::nullopt;
}

void TableSource::Write() const {
  std::filesystem::path temporary = m_path;
  temporary += ".editing";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : m_lines) file << line << '\n';
    // Closing flushes the text, so a full disk is noticed here, before the rename can replace the
    // good file.
    file.close();
    if (!file) throw DataError(fmt::format("{} cannot be written.", temporary.string()));
  }
  std::error_code error;
  std::filesystem::rename(temporary, m_path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw DataError(fmt::format("{} cannot be replaced.", m_path.string()));
  }
}

}  // namespace qv
