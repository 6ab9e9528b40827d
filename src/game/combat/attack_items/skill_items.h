// What the hero's skills and the mitts' counter send out: the grapple, the fire pot and the counter's burst.
#pragma once

#include "engine/render/effects/ribbons.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attack_items/attack_item.h"

namespace qv {

// A chain from the hand to a hook, which its state sends out and reels in step by step.
class SkillGrappleItem : public AttackItem {
 public:
  // The hand and the hook, in the world.
  Vec2 StartPosition;
  Vec2 EndPosition;

  void Describe(Fields& fields) override;
  void SetData(Vec2 direction, const BattleAttackData& attack);
  // One step out, as far as the first opponent or wall. A percent of 1 marks the last step.
  void ExcuteGo(float percent);
  // Puts a hook that has stopped that share of the way back.
  void ExcuteBack(float percent);

 private:
  void OnUnspawn() override;
  void OnLateUpdate() override;
  void DragAtHook();

  Ref<LineRenderer> m_lr;
  Ref<SceneObject> m_hook;
  float m_m_goSpeed = 2;  // units a step
  float m_forceRatio = 0.5f;
  Vec2 m_direction;
  std::optional<Vec2> m_targetPosition;
};

// The fire pot. It stays where it is put until it is thrown, and carries no attack itself.
class ThrowPropItem : public ItemBase, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  // `onDropGround` is called when it comes down on a floor, and returns it to its pool. Water puts it out first.
  void SetData(Vec2 direction, float forcePower, Callback<void(ThrowPropItem&)> onDropGround);

 private:
  void OnSpawn() override;
  void OnUnspawn() override { m_onDropGround = {}; }
  void OnCollisionEnter(const Collision& collision) override;
  // It may slide down a wall onto a floor that is part of the same collider.
  void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }
  Routine GoOutInWater();

  Ref<RigidBody> m_body;
  float m_power = 1;
  Callback<void(ThrowPropItem&)> m_onDropGround;
};

// It swells in place, and then rolls forward and fades. It hurts once.
class MittsDefendCounterFireItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  void SetData(Vec2 velocity, const BattleAttackData& attack);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine ExcuteFlyAndDrop(Vec2 velocity);

  Ref<SpriteRenderer> m_spr;
  int m_forceIndex = 1;  // the frame from which it moves
  int m_maxIndex = 1;
};

}  // namespace qv
