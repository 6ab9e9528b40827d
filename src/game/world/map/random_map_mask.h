// The fog over the map of a generated level. It clears for good wherever the hero passes.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/world/map/map_bounds.h"

namespace qv {

class RandomMapMask : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

  // The fog covers the map's size and the offset.
  void SetSize(Vec2 size, Vec2 offsetSize);
  // Makes the fog, where the object stands.
  void Excute();
  bool Excuted() const { return m_t2dMap != nullptr; }
  void ExcuteMove(Vec2 position);
  // From 0, clear, to 1.
  float FogAt(Vec2 position) const;

 private:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override { OnTriggerStay(other); }
  // In pixels from the bottom left.
  Vec2 ConvertWorldToLocalPoint(Vec2 worldPoint) const;
  float OpacityAt(float distance) const;
  // The corner of the block of pixels that a move around `pixelPoint` touches; `block` takes its size. Both are
  // cut to the texture.
  IVec2 GetStartPoint(Vec2 pixelPoint, IVec2& block) const;

  Ref<SpriteRenderer> m_spr;
  Ref<BoxCollider> m_box2d;
  Ref<SpriteRenderer> m_sprBlackBackGround;
  Ref<MapBackGroundAutoFill> m_upFill, m_dowmFill, m_leftFill, m_rightFill;
  // So many pixels cover so many units.
  int m_width = 16;
  int m_originWidth = 40;
  // In pixels: the side of the block that a move touches, the radius it clears, and the radius it fades.
  int m_pointSize = 5;
  float m_checkRadius = 3;
  float m_checkFadeRadius = 0;
  TextureFilter m_filter = TextureFilter::Smooth;

  TexturePtr m_t2dMap;
  std::optional<Vec2> m_cachedPosition;
};

}  // namespace qv
