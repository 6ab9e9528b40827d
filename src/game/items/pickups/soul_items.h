// What is left of an enemy's soul: a ball that strengthens the hero, or a red wisp that charges the portal.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/tables/game_enums.h"

namespace qv {

struct RequestPlayGetPropSoundEventArgs;
struct StartExcutePickUpBattlePropEventArgs;

// While it is out it counts against further drops of its kind.
class SoulBallItem : public HeroPropBase {
 public:
  void Describe(Fields& fields) override;
  void SetData(BattleSoulBallType kind);

  BattleSoulBallType BattleSoulBall() const { return m_kind; }
  HeroPropType HeroProp() const override { return HeroPropType::BattleSoulBall; }
  void EnableProp() override;

 private:
  void OnSpawn() override;
  void OnUnspawn() override;
  void OnStartExcutePickUpBattlePropEvent(const StartExcutePickUpBattlePropEventArgs& pickUp);
  void OnRequestPlayGetPropSoundEvent(const RequestPlayGetPropSoundEventArgs& request);
  // A carried ball is weightless and passes through everything.
  void SetCarried(bool carried);
  // Also stops the ball.
  void EnableGravity(bool enable);
  // Hops away from a pickup that lies in the same place.
  void CheckCollision();
  void PlayGetSound() const;
  Routine Shrink();

  std::vector<Ref<SceneObject>> m_goBattleSoulBalls;  // in the order of the kinds
  Ref<RigidBody> m_r2d;
  Ref<BoxCollider> m_colliderGround;
  Ref<BoxCollider> m_checkCollision2D;
  ContactFilter m_checkCf2d;
  float m_force = 10;
  float m_hideAnimationTime = 0.6f;
  BattleSoulBallType m_kind = BattleSoulBallType::Null;
};

// It lingers where it rose and then gathers speed. If its portal goes, it stays where it is.
class RedSoulItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData(SceneObject& portal);

 private:
  void OnUnspawn() override { m_goEffect->SetActive(false); }
  Routine FlyTo(Ref<SceneObject> portal);
  Routine ExcuteDelayHide();
  // Without it only the last sparks are left to die out.
  void SetBurning(bool burning);

  Ref<SceneObject> m_goEffect;
  Ref<SceneObject> m_core;
  Curve m_acurve;  // the sway, by the seconds of flight
  float m_offsetValue = 5;
  float m_moveSpeed = 1000;
  // The share of that speed grows at a rate which itself eases towards m_dampMaxValue.
  float m_dampMaxValue = 0.5f;
  float m_dampDampValue = 0.1f;
  float m_delayHide = 2;
};

}  // namespace qv
