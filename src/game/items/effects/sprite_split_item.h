// Cuts a sprite into round pieces of its own pixels, and throws them outward.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

// It splits its template's own sprite as it is handed out.
class SpriteSplitItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // The new pieces replace any earlier ones.
  void SetData(const SpriteRenderer& source);

 private:
  void OnEnabled() override { SetData(*m_spr2); }
  void OnUnspawn() override { DestroyPieces(); }
  // `center` is in pixels from the bottom left. Nothing when there is only air.
  std::optional<Bitmap> CutDisc(const Bitmap& picture, IVec2 center) const;
  void ThrowPiece(Bitmap pixels, Vec2 localPosition);
  void DestroyPieces();
  Routine FadeLater();

  Ref<SpriteRenderer> m_spr2;  // cloned for every piece
  int m_splitX = 13;
  int m_splitY = 13;
  float m_maxDistance = 7;        // pixels
  float m_positionRatio = 0.03f;  // units to a pixel
  float m_scaleRatio = 3;
  // Of the push, and of the spin in degrees a second.
  float m_minPower = 50;
  float m_maxPower = 200;
  Vec2 m_powerPoint{0, -2};
  float m_gravity = 1;
  float m_linearDrag = 0.5f;
  float m_autoDelayUnspawnTime = 1;
  float m_fadeTime = 0.6f;
  std::vector<Ref<SpriteRenderer>> m_allSpr;
  RoutineSlot m_fading;
};

}  // namespace qv
