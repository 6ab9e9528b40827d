// Gathers what one TileMap component draws.
#pragma once

#include "engine/core/json.h"

namespace qv::bake {

class TileLayer {
 public:
  TileLayer(std::string atlas, Vec2 origin) : m_atlas(std::move(atlas)), m_origin(origin) {}

  void Patch(const std::string& sprite, const Rect& area);
  // Sprites are drawn in the order of their first use.
  void Stamp(const std::string& sprite, Vec2 position, bool mirrored = false);

  bool IsEmpty() const { return m_patches.Members().empty() && m_stamps.Members().empty(); }
  // "Folder/Name.atlas#sprite" for each sprite in use.
  std::vector<std::string> Sprites() const;
  Json ToObject(std::string_view name, std::string_view sortingLayer, int sortingOrder) const;

 private:
  std::string m_atlas;
  Vec2 m_origin;
  Json m_patches = Json::Object{};
  Json m_stamps = Json::Object{};
};

// The member of that name, added as null if it is absent.
Json& MemberOf(Json& object, std::string_view key);

}  // namespace qv::bake
