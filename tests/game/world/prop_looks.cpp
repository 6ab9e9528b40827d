/*
 * Turns the scenery of the live scene into PropLook records and answers whether a world point lies
 * on paint in one of them. Stamps of tile maps and free-standing sprites end up in one list, so
 * callers can treat both alike. The records keep bare pointers to sprites and objects, so they
 * must not outlive the scene they were gathered from.
 */
#include "game/world/prop_looks.h"

#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/world.h"
#include "game/characters/base/object_base_entity.h"

namespace qv {

bool IsScenery(const SceneObject& object) { return !object.FindInParents<ObjectBaseEntity>(); }

std::vector<PropLook> StampLooks(std::string_view mapName) {
  std::vector<PropLook> props;
  for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
    if (!tiles->IsActive() || tiles->Object().Name != mapName || !tiles->Atlas) continue;
    for (const auto& [name, numbers] : tiles->Stamps) {
      const SpritePtr sprite = tiles->Atlas->Find(name);
      // The numbers come in threes: x, y and a horizontal factor that is negative for a mirrored
      // stamp. An incomplete three at the end is ignored.
      for (std::size_t i = 0; sprite && i + 2 < numbers.size(); i += 3) {
        const Vec2 pivot = tiles->Object().Position() + Vec2(numbers[i], numbers[i + 1]);
        const Vec2 mirror(numbers[i + 2], 1);
        // The mirror turns the picture about its pivot, not its centre: a centre 0.5 to the right
        // of the pivot lands 0.5 to the left.
        props.push_back({Rect::Around(pivot + sprite->Bounds().Center() * mirror, sprite->Size()), sprite.get(),
                         mirror.x < 0,
                         fmt::format("{}#{} at ({:.2f}, {:.2f})", tiles->Object().Path(), name, pivot.x, pivot.y),
                         tiles->SortingLayer});
      }
    }
  }
  return props;
}

std::vector<PropLook> PropLooks(const std::function<bool(const SpriteRenderer&)>& isProp) {
  std::vector<PropLook> props = StampLooks("PropTiles");
  for (const SpriteRenderer* sprite : World::Get().Root().FindAllInChildren<SpriteRenderer>()) {
    if (sprite->IsActive() && sprite->Sprite && IsScenery(sprite->Object()) && isProp(*sprite)) {
      props.push_back({sprite->WorldBounds(), sprite->Sprite.get(), sprite->DrawTransform().AxisX.x < 0,
                       sprite->Object().Path(), sprite->SortingLayer, &sprite->Object()});
    }
  }
  return props;
}

bool PaintedProps::IsPainted(const PropLook& look, Vec2 point) {
  // The insertion fails for a known picture, so its pixels are copied once.
  auto [at, isNew] = m_pixels.try_emplace(look.Picture);
  if (isNew) at->second = look.Picture->CopyPixels();
  const Bitmap& pixels = at->second;
  const Vec2 share = (point - look.Area.Min) / look.Area.Size();
  const int x = static_cast<int>((look.Mirrored ? 1 - share.x : share.x) * pixels.Width());
  // World y grows upwards but rows count from the top. In an area from (0, 0) to (2, 4) with 64 by
  // 128 pixels, the point (0.5, 1) reads pixel (16, 96), or (48, 96) when mirrored.
  const int y = static_cast<int>((1 - share.y) * pixels.Height());
  return pixels.Contains(x, y) && pixels.At(x, y).a > 0;
}

std::optional<Vec2> PaintedProps::FirstPaintedIn(const PropLook& look, const Rect& area,
                                                 const std::function<bool(Vec2)>& counts) {
  constexpr float kStep = 2.f / 32;
  // Samples start half a step inside: a side from 0 to 0.125 is tried at 0.03125 and 0.09375. The
  // lowest row comes first.
  for (float y = area.Min.y + kStep / 2; y < area.Max.y; y += kStep) {
    for (float x = area.Min.x + kStep / 2; x < area.Max.x; x += kStep) {
      if (IsPainted(look, {x, y}) && counts({x, y})) return Vec2(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace qv
