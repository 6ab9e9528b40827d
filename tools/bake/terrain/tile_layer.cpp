/*
 * Collects what a tile map draws as flat lists of numbers, one list per sprite, in one object for
 * patches and one for stamps. The origin is added as each piece comes in, so ToObject only has to
 * wrap the lists in a scene object.
 */
#include "bake/terrain/tile_layer.h"

namespace qv::bake {

Json& MemberOf(Json& object, std::string_view key) {
  Json* member = object.Find(key);
  return member ? *member : object.Set(key, {});
}

void TileLayer::Patch(const std::string& sprite, const Rect& area) {
  const Vec2 corner = m_origin + area.Min;
  // Each patch adds four numbers: with the origin at (10, 5), an area from (2, 0) to (5, 1) adds
  // 12, 5, 3, 1.
  for (const float number : {corner.x, corner.y, area.Size().x, area.Size().y})
    MemberOf(m_patches, sprite).Push(number);
}

void TileLayer::Stamp(const std::string& sprite, Vec2 position, bool mirrored) {
  position += m_origin;
  for (const float number : {position.x, position.y, mirrored ? -1.f : 1.f}) MemberOf(m_stamps, sprite).Push(number);
}

std::vector<std::string> TileLayer::Sprites() const {
  std::vector<std::string> sprites;
  for (const Json* group : {&m_patches, &m_stamps}) {
    for (const auto& [name, numbers] : group->Members()) sprites.push_back(m_atlas + '#' + name);
  }
  return sprites;
}

Json TileLayer::ToObject(std::string_view name, std::string_view sortingLayer, int sortingOrder) const {
  const Json tileMap = Json::Object{{"Atlas", m_atlas},
                                    {"SortingLayer", sortingLayer},
                                    {"SortingOrder", sortingOrder},
                                    {"Patches", m_patches},
                                    {"Stamps", m_stamps}};
  return Json::Object{{"name", name}, {"components", Json::Object{{"TileMap", tileMap}}}};
}

}  // namespace qv::bake
