// The base of every component that shows something. Drawables are sorted by layer, then order, then z (the larger
// is behind), then by when they were enabled.
#pragma once

#include <optional>

#include "engine/render/batcher.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace qv {

class Drawable : public Component {
 public:
  // A subclass that overrides this, OnEnabled or OnDisabled calls the base as well.
  void Describe(Fields& fields) override;

  // The batcher comes set to DrawTransform and Material. Called once for every camera that sees the drawable.
  virtual void Draw(Batcher& batcher) = 0;
  // Around everything that Draw draws, for culling. Nothing means it may be anywhere.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  // The object's pose, smoothed between physics steps.
  virtual Affine DrawTransform() const;

  // Replaces the material by a copy, unless it has no other holder, so that it can be changed.
  qv::Material& OwnMaterial();
  bool IsDrawnBefore(const Drawable& other) const;

  SortingLayerId SortingLayer;
  int SortingOrder = 0;
  MaterialPtr Material;  // null is plain and lit
  // Drawn in screen pixels, after the cameras and their effects, instead of in the world.
  bool OnScreen = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // `named`, or else the material's picture, or else `fallback`.
  const Sprite& PictureOr(const SpritePtr& named, const Sprite& fallback) const;

 private:
  friend class Renderer;

  std::size_t m_slot = 0;
  std::uint64_t m_serial = 0;
};

}  // namespace qv
