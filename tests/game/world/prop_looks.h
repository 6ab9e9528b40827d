// The props of the world as it stands, as they are painted: those that a terrain's letters stamp as tiles, and those
// that stand as sprites of their own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"
#include "engine/render/sorting_layer.h"

namespace qv {

class SceneObject;
class Sprite;
class SpriteRenderer;

// What a prop shows, where.
struct PropLook {
  Rect Area;
  const Sprite* Picture;
  bool Mirrored;
  std::string Name;
  SortingLayerId Layer;
  const SceneObject* Object = nullptr;  // of a sprite of its own
};

// Whether the object belongs to no character or pickup, whose props go where their owner goes.
bool IsScenery(const SceneObject& object);

// The stamps of every active tile map of that name ("PropTiles", "GroundTiles", "BackTiles").
std::vector<PropLook> StampLooks(std::string_view mapName);

// The stamps of every active "PropTiles" map, and the active sprites of the scenery that `isProp` chooses.
std::vector<PropLook> PropLooks(const std::function<bool(const SpriteRenderer&)>& isProp);

// Which points of the props are painted, with each picture read once.
class PaintedProps {
 public:
  bool IsPainted(const PropLook& look, Vec2 point);
  // A painted point of the prop within `area` that `counts`, looked for on every other texel.
  std::optional<Vec2> FirstPaintedIn(const PropLook& look, const Rect& area, const std::function<bool(Vec2)>& counts);

 private:
  std::map<const Sprite*, Bitmap> m_pixels;
};

}  // namespace qv
