/*
 * Steps a sprite renderer through numbered sprites and returns the item when the row is done. The
 * plain effect takes its row from the template; the blood jet is told which set to play, uses that
 * set's size as its last index and adds a fade.
 */
#include "game/items/effects/frame_effect_items.h"

#include "game/events/camera_events.h"
#include "game/services/tween.h"
#include "game/shell/assets_conponent.h"

namespace qv {

void FrameEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Sprite", m_spr);
  fields("ObjectName", m_objectName);
  fields("AnimationType", m_animationType);
  fields("StartIndex", m_startIndex);
  fields("EndIndex", m_endIndex);
  fields("PlaySpeed", m_playSpeed);
  fields("Sound", m_sound);
}

void FrameEffectItem::SetData() {
  StartRoutine(Play());
  m_sound.Play(Position());
}

Routine FrameEffectItem::Play() {
  co_await ShowFrames(m_animationType, m_endIndex);
  Unspawn();
}

Routine FrameEffectItem::ShowFrames(std::string animationType, int endIndex) {
  // Both ends are included: 1 to 4 at 0.05 seconds a sprite takes 0.2 seconds. A start beyond
  // endIndex shows nothing.
  for (int index = m_startIndex; index <= endIndex; ++index) {
    m_spr->Sprite = MyGameEntry::MyAssets->GetObjectSpriteAsset(m_objectName, animationType, std::to_string(index));
    co_await Seconds(m_playSpeed);
  }
}

// SetData is not virtual, so a call through FrameEffectItem would leave out the shake.
void BeetleDropGroundSmokeItem::SetData() {
  FrameEffectItem::SetData();
  Fire(RequestShakeScreenEffectEventArgs{.Time = 0.1f, .Strength = 0.4f}, this);
}

void SpriteBloodJetItem::Describe(Fields& fields) {
  FrameEffectItem::Describe(fields);
  fields("ColorDefault", m_colorDefault);
  fields("FadeTime", m_fadeTime);
}

void SpriteBloodJetItem::SetData(std::string_view effectName) {
  EffectName = effectName;
  // Undoes the fade of the last showing, which ended at alpha 0.
  m_spr->Color = m_colorDefault;
  StartRoutine(Gush());
}

Routine SpriteBloodJetItem::Gush() {
  // An unknown set returns the item at once.
  if (const auto* sprites = MyGameEntry::MyAssets->GetAllObjectSpriteAsset(m_objectName, EffectName)) {
    co_await ShowFrames(EffectName, static_cast<int>(sprites->size()));
    co_await Tween(m_fadeTime, [this](float done) { m_spr->Color.a = 1 - done; });
  }
  Unspawn();
}

}  // namespace qv
