/*
 * Turns a table name into a typed table in the store and starts reading its asset, and parses
 * comma-separated cells into colors, rectangles and vectors. The parsers share ReadPieces for
 * splitting; ParseColor and ParseRect build on ParseVector4, while ParseColor32 reads whole
 * numbers itself.
 */
#include "game/tables/data_table_extension.h"

#include "game/services/utilities/constant.h"
#include "game/tables/cells.h"
#include "game/tables/table_kinds.h"

namespace qv::DataTableExtension {

void LoadDataTable(DataTableComponent& store, std::string_view dataTableName, const std::string& dataTableAssetName,
                   Tracked* requester) {
  const std::vector<std::string_view> parts = Split(dataTableName, '_');
  // "Scene_Extra" gives two parts; "A_B_C" gives three and is refused before any table is created.
  if (dataTableName.empty() || parts.size() > 2) return Log::Warning("Data table name is invalid.");
  const TableKind* kind = FindTableKind(parts[0]);
  if (!kind) {
    return Log::Warning("Can not get data row type with class name '{0}'.",
                        fmt::format("{}{}", DataRowClassPrefixName, parts[0]));
  }
  // The table has to exist first, because ReadData fills the one it is handed.
  DataTableBase& table = kind->Create(store, std::string(parts.size() == 2 ? parts[1] : ""));
  store.ReadData(table, dataTableAssetName, Constant::AssetPriority::DataTableAsset, requester);
}

Color ParseColor(std::string_view text) {
  const auto [r, g, b, a] = ParseVector4(text);
  return {r, g, b, a};
}

Color ParseColor32(std::string_view text) {
  constexpr float kFull = 255;
  std::array<int, 4> channels{};
  auto& [r, g, b, a] = channels;
  ReadPieces(text, ',', r, g, b, a);
  // min and max see the values just read, since r, g, b and a are references into the array.
  if (std::ranges::min(channels) < 0 || std::ranges::max(channels) > kFull) FailCell(text, "channels of 0 to 255");
  // kFull is a float, so 128 becomes about 0.502; integer division would give 0.
  return {r / kFull, g / kFull, b / kFull, a / kFull};
}

Rect ParseRect(std::string_view text) {
  const auto [x, y, width, height] = ParseVector4(text);
  // The second corner is a sum: "1,2,3,4" spans (1, 2) to (4, 6).
  return {{x, y}, {x + width, y + height}};
}

Vec2 ParseVector2(std::string_view text) {
  Vec2 vector{0, 0};
  ReadPieces(text, ',', vector.x, vector.y);
  return vector;
}

Vec3 ParseVector3(std::string_view text) {
  Vec3 vector{0, 0, 0};
  ReadPieces(text, ',', vector.x, vector.y, vector.z);
  return vector;
}

std::array<float, 4> ParseVector4(std::string_view text) {
  std::array<float, 4> vector{};
  ReadPieces(text, ',', vector[0], vector[1], vector[2], vector[3]);
  return vector;
}

}  // namespace qv::DataTableExtension
