// Gold and diamonds on their way to the purse. A block waits for the hero's touch; a burst flies to him by itself.
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/ui/text/text.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/collider_listener.h"
#include "game/ui/base/floating_text.h"

namespace qv {

// It credits its amount exactly once: when the first piece arrives, or else when it goes back to its pool. Its count
// floats over play with the other texts there.
class CurrencyFragmentItem : public ItemBase, public FloatingText {
 public:
  void Describe(Fields& fields) override;
  // The pieces fly to whom the camera follows. Without anyone, the amount is credited at once.
  void SetData(int count);
  // The count stands still until it has faded.
  std::optional<Rect> BoundsIn(float seconds) override;
  // Only the count goes: the pieces still fly and credit.
  void GiveWay() override;
  void MoveBy(Vec2 shift) override { m_txtCount->Object().Translate(shift); }

 private:
  virtual void Credit(int count) = 0;

  void OnCreated() override;
  void OnUnspawn() override;
  void AddReward();
  void Scatter(RigidBody& piece);
  Routine Fly(RigidBody& piece);
  Routine ExcuteFadeCount();

  Ref<SceneObject> m_goEffect;
  std::vector<Ref<RigidBody>> AllRD2Ds;  // the pieces: the bodies below the effect
  Ref<SceneObject> m_tfPowerPoint;
  Ref<TextMesh> m_txtCount;
  Vec2 m_countRest;  // the count's place on the template
  RoutineSlot m_corFadeCount;
  double m_countEndTime = 0;
  EffectSound m_sound;
  float m_minPower = 0;
  float m_maxPower = 0;
  // A piece flies freely for a time between these two, and then homes in for m_followTime at most.
  float m_minFollowTime = 0;
  float m_maxFollowTime = 0;
  float m_followTime = 0.3f;
  float m_gravity = 1;
  float m_drag = 1;
  float m_minDistance = 0.5f;

  Ref<SceneObject> m_tfFollowTarget;
  int m_count = 0;  // not yet credited
};

class GoldFragmentItem : public CurrencyFragmentItem {
  void Credit(int count) override;
};

class DiamondFragmentItem : public CurrencyFragmentItem {
  void Credit(int count) override;
};

// It credits nothing itself, so one that the hero leaves behind is lost.
class CurrencyBlockItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // It joins the heap of the blocks of its currency whose counts its own would meet; a heap shows one count, the sum of
  // its blocks, above the counts of the other heaps it lies among, so that each can be read however many lie in one
  // place.
  void SetData(int count);
  int Count() const { return m_count; }

 private:
  virtual void Burst(int count) = 0;

  void OnCreated() override;
  void OnSpawn() override;
  void OnUnspawn() override;
  void OnTouch(Collider& other);
  // Where its count will stand once the block has come to rest on the floor below it.
  std::optional<Rect> RestingCount() const;
  bool IsLying() const;
  std::vector<CurrencyBlockItem*> LyingAround();
  // Shows one count over each heap of the blocks lying around it, the taken ones no longer among them.
  void HeapCounts();

  Ref<ColliderListener> m_cl;
  Ref<Collider> m_collider;
  std::vector<Ref<SceneObject>> m_allFragments;
  Ref<TextMesh> m_txtCount;
  Vec2 m_countRest;  // the count's place on the template
  EffectSound m_sound;
  float m_randomDistance = 0.3f;
  float m_randomOffset = 0;
  int m_count = 0;
};

class GoldBlockItem : public CurrencyBlockItem {
  void Burst(int count) override { ShowEffect<GoldFragmentItem>({Position()}, count); }
};

class DiamondBlockItem : public CurrencyBlockItem {
  void Burst(int count) override { ShowEffect<DiamondFragmentItem>({Position()}, count); }
};

}  // namespace qv
