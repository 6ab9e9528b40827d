// Loading a table by its name, and the comma-separated values that a cell may hold.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qv {

class DataTableComponent;

namespace DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "GameMain.DR";
inline constexpr char DataSplitSeparators = '\t';
inline constexpr char DataTrimSeparators = '"';

// "Scene" loads the table of DRScene, and "Scene_Extra" a second one named Extra. The store's success or failure event
// follows for `requester`; a name that fits no row class is only logged.
void LoadDataTable(DataTableComponent& store, std::string_view dataTableName, const std::string& dataTableAssetName,
                   Tracked* requester);

// Too few parts throw a DataError; further ones are ignored.
Color ParseColor(std::string_view text);
Color ParseColor32(std::string_view text);  // channels of 0 to 255
Rect ParseRect(std::string_view text);      // x, y, width, height
Vec2 ParseVector2(std::string_view text);
Vec3 ParseVector3(std::string_view text);
std::array<float, 4> ParseVector4(std::string_view text);
inline std::array<float, 4> ParseQuaternion(std::string_view text) { return ParseVector4(text); }

}  // namespace DataTableExtension
}  // namespace qv
