/*
 * Copies files to their asset paths unchanged and checks the cells of certain tables on the way.
 * PlanPlainFiles registers one callback for each route; the callback writes its file and then, if
 * the path is a listed table, runs the column checks on it. RequireColumn asks the job for the
 * asset that a row names, while RequireTextKeys looks cells up in the dictionaries itself and
 * throws at the table's line.
 */
#include "bake/plain/plain_baker.h"

#include "bake/text/dictionary_baker.h"

#include "engine/core/text.h"

namespace qv::bake {
namespace {

struct Route {
  std::string_view Folder;
  std::string_view Extension;  // empty takes every file, under its own name
  std::string_view AssetFolder;
  std::string_view AssetExtension;
};

constexpr std::array<Route, 5> kRoutes = {{
    {"tables", ".txt", "DataTables", ".txt"},
    {"configs", "", "Configs", ""},
    {"scripts", ".lua", "HotFixDLL", ".dll.bytes"},
    {"scripts", ".pdb", "HotFixDLL", ".pdb.bytes"},
    {"service", "", "Service", ""},
}};

// A table's column whose cells name assets.
struct AssetColumn {
  std::string_view Table;
  std::size_t Column;  // counted from 0, which is the empty cell before the id
  std::string_view Asset;
  int FirstId = 0;  // rows below it name no asset, as their table's comment says
};

constexpr std::array<AssetColumn, 7> kAssetColumns = {{
    {"tables/Music.txt", 3, "Music/*.mp3"},
    {"tables/Sound.txt", 3, "Sound/*.mp3"},
    {"tables/UISound.txt", 3, "UI/UISounds/*.mp3"},
    {"tables/Food.txt", 6, "Sounds/Common/*.mp3"},
    {"tables/Scene.txt", 3, "Scenes/*.scene"},
    {"tables/Entity.txt", 3, "Entities/*.prefab", 100},
    {"tables/UIForm.txt", 3, "UI/UIForms/*.prefab", 2},
}};

// A table's column whose cells are keys of the dictionaries; an empty cell names none.
struct TextColumn {
  std::string_view Table;
  std::string_view Header;
};

constexpr std::array<TextColumn, 5> kTextColumns = {{
    {"tables/Food.txt", "LanguageKey"},
    {"tables/Scene.txt", "LanguageKey"},
    {"tables/PartnerBaseProperty.txt", "EmployLanguageKey"},
    {"tables/StreamerBuff.txt", "LanguageNameKey"},
    {"tables/StreamerBuff.txt", "LanguageDescriptionKey"},
}};

// The column is found by its header's text, so it may move within the table without a change here.
// A key must match a dictionary key exactly once the spaces around it are trimmed.
void RequireTextKeys(Job& job, const std::string& path, const TextColumn& column) {
  const std::set<std::string, std::less<>> keys = DictionaryKeys(job);
  std::optional<std::size_t> index;
  int number = 0;
  for (const std::string_view line : Split(job.Read(path), '\n')) {
    ++number;
    const std::vector<std::string_view> cells = Split(line, '\t');
    // Header rows are comments too, so they have to be read before the next test skips them. If
    // several name the column, the latest one above a row counts.
    if (line.starts_with("#\t")) {
      const auto header = std::ranges::find(cells, column.Header);
      if (header != cells.end()) index = header - cells.begin();
    }
    if (Trim(line).empty() || line.starts_with('#')) continue;
    if (!index) throw BakeError(path, number, fmt::format("no header names the column {}", column.Header));
    if (cells.size() <= *index) throw BakeError(path, number, "the row is too short");
    const std::string_view key = Trim(cells[*index]);
    if (!key.empty() && !keys.contains(key)) {
      throw BakeError(path, number, fmt::format("\"{}\" is in no dictionary of content/text", key));
    }
  }
}

void RequireColumn(Job& job, const std::string& path, const AssetColumn& column) {
  int number = 0;
  for (const std::string_view line : Split(job.Read(path), '\n')) {
    ++number;
    if (Trim(line).empty() || line.starts_with('#')) continue;
    const std::vector<std::string_view> cells = Split(line, '\t');
    // Every listed column lies beyond 1, so this test also covers the read of the id in cells[1].
    if (cells.size() <= column.Column) throw BakeError(path, number, "the row is too short");
    // An id that is not a number counts as 0, which skips the row only in tables with a FirstId
    // above 0.
    if (ParseInt(Trim(cells[1])).value_or(0) < column.FirstId) continue;
    job.Require(ReplaceAll(column.Asset, "*", Trim(cells[column.Column])), fmt::format("content/{}:{}", path, number));
  }
}

}  // namespace

void PlanPlainFiles(Plan& plan) {
  for (const Route& route : kRoutes) {
    // The callback keeps a reference to the route, which is sound because kRoutes has static
    // storage and outlives the plan.
    plan.AddForEach(route.Folder, route.Extension, [&route](Job& job, const std::string& path) {
      // The stem keeps its leading slash and any subfolders: tables/Food.txt leaves /Food, which
      // becomes DataTables/Food.txt. An empty extension cuts nothing off.
      const std::string stem = path.substr(0, path.size() - route.Extension.size()).substr(route.Folder.size());
      job.Write(fmt::format("{}{}{}", route.AssetFolder, stem, route.AssetExtension), job.Read(path));
      for (const AssetColumn& column : kAssetColumns) {
        if (column.Table == path) RequireColumn(job, path, column);
      }
      for (const TextColumn& column : kTextColumns) {
        if (column.Table == path) RequireTextKeys(job, path, column);
      }
    });
  }
}

}  // namespace qv::bake
