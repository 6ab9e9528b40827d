// Effects that play a row of sprites from the asset cache and end with it.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {

class FrameEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // Plays the template's sprites.
  void SetData();

 protected:
  void OnUnspawn() override { m_spr->Sprite = nullptr; }
  // The sprites of that set from m_startIndex to `endIndex`. One that is missing leaves a blank.
  Routine ShowFrames(std::string animationType, int endIndex);

  Ref<SpriteRenderer> m_spr;
  std::string m_objectName = "Effect";

 private:
  Routine Play();

  std::string m_animationType;
  int m_startIndex = 1;
  int m_endIndex = 1;
  float m_playSpeed = 0;  // seconds to a sprite; 0 is one drawn frame
  EffectSound m_sound;
};

// The flash of the hero's hammer on the ground, as seen from the hero's centre.
class HammerExplosionItem : public FrameEffectItem {};

class BeetleDropGroundSmokeItem : public FrameEffectItem {
 public:
  // It also shakes the screen.
  void SetData();
};

// The gush of a death, along the item's right axis. Its last sprite fades.
class SpriteBloodJetItem : public FrameEffectItem {
 public:
  void Describe(Fields& fields) override;
  // "SpriteBloodJet_1" to "SpriteBloodJet_4".
  void SetData(std::string_view effectName);

 private:
  Routine Gush();

  std::string EffectName;  // the set being played
  Color m_colorDefault;
  float m_fadeTime = 0.2f;
};

}  // namespace qv
