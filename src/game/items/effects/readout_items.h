// What a fight writes into the world: damage numbers, the words of a guard, and the bar over an enemy; and the one
// layer that every text floating over play goes through.
#pragma once

#include "engine/core/random.h"
#include "engine/ui/text/text.h"
#include "game/items/item_object_pool_component.h"
#include "game/ui/base/floating_text.h"

namespace qv {

// Moves a text that floats over play clear of the others there and of the labels on the screen, and inside the
// camera's view, and says by how much; nothing when it is not to be shown, as over someone out of view.
std::optional<Vec2> EnterPlayLayer(FloatingText& text);

// It jumps aside, trembles and fades. Not even a scene change cuts that short; only a crowd that needs its place.
class GeneralDamageItem : public ItemBase, public FloatingText {
 public:
  GeneralDamageItem() { m_enableEventUnspawn = false; }

  void Describe(Fields& fields) override;
  void SetDamageValue(float damage, bool isCritical);
  // Each stops its routine, and starts it anew for true.
  void StartJumpEffect(bool value);
  void StartShakeEffect(bool value);
  std::optional<Rect> BoundsIn(float seconds) override;
  void GiveWay() override { Unspawn(); }
  void MoveBy(Vec2 shift) override { Object().Translate(shift); }

 private:
  // The jump hands over to the shake, which fades the number and returns it.
  Routine JumpEffect();
  Routine ExcuteShakeEffect();
  // Where the number stands in its jump, from 0 to 1.
  Vec2 JumpOffset(float done) const { return {m_drift * done, m_acvJump.Evaluate(done) * kJumpHeight}; }

  static constexpr float kJumpHeight = 0.5f;

  Ref<TextMesh> m_txtmDamage;
  Curve m_acvJump;
  float m_criticalScale = 1;
  RoutineSlot m_corJumpEffect;
  RoutineSlot m_corExcuteShakeEffect;
  float m_drift = 0;  // sideways, over the jump
  double m_startTime = 0;
  RandomStream m_random{0};
};

// It rises all its life, and fades after `delayTime`.
class BattleStatusTextItem : public ItemBase, public FloatingText {
 public:
  void Describe(Fields& fields) override;
  void SetData(std::string content, Color color, float delayTime);
  std::optional<Rect> BoundsIn(float seconds) override;
  void GiveWay() override { Unspawn(); }
  void MoveBy(Vec2 shift) override { Object().Translate(shift); }

 private:
  void OnUpdate() override;
  Routine FadeAfter(float delayTime);

  Ref<TextMesh> m_textMesh;
  double m_endTime = 0;
};

// A speech bubble that types its message out, one character a frame. It stays until its creator returns it.
class TalkMessageItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData(std::string message);

 private:
  void OnUpdate() override;

  Ref<RectTransform> m_bubble;
  Ref<Text> m_text;
};

// It hangs there until its enemy is hidden. Only a development run shows the numbers.
class HpItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData();
  void SetPercent(float percent, int currentHp, int totalHp);

 private:
  void OnSpawn() override { m_loss->SetLocalScale({0, 1}); }
  void OnUpdate() override;

  // Both are scaled from the bar's left end. The pale loss trails after the fill.
  Ref<SceneObject> m_tfLeftPoint;
  Ref<SceneObject> m_loss;
  Ref<TextMesh> m_txt;
};

}  // namespace qv
