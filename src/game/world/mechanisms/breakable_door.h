// A wooden door that swings open away from the hero who uses it, closes by itself a second after he has left, and
// shatters for good under any blow, a roll included. Three components on one object share the work.
#pragma once

#include "engine/core/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/combat/battle_object.h"
#include "game/services/collider_listener.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

class FragmentSplash;
class ObjectBaseEntity;

// Its pictures, its bodies and the five movements between them. Progress is the face's signed width: 0 is closed,
// +1 and -1 open toward the door's right or left.
class DoorAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  float Progress() const { return m_tfDoorFace->LocalScale().x; }
  void SetProgress(float value);
  float BadProgress() const { return m_tfDoorBad->LocalScale().x; }
  void SetBadProgress(float value);
  bool EnableDoorCollider() const { return m_boxCollider->IsEnabled(); }
  void SetEnableDoorCollider(bool value);

  bool IsBad = false;
  bool IsOpened = false;
  bool IsTriggerPlayer = false;
  bool IsOpening() const { return m_corOpen.IsRunning(); }
  bool IsClosing() const { return m_corClose.IsRunning(); }
  bool IsShaking() const { return m_corShake.IsRunning(); }
  bool IsExcuting() const { return IsOpening() || IsClosing(); }

  // With false each only stops its own movement.
  void ExcuteOpen(bool value, float direction);
  void ExcuteClose(bool value);
  void ExcuteShake(bool value, float direction);
  void ExcuteDelayCloseDoor(bool value);
  void ExcuteBadDoor(bool value, float direction);
  // Shatters the door toward that side.
  void ExcuteShowBadDoor(float direction);
  void ResetData();
  // +1 when the vector points along the door's right, else -1.
  float GetDirection(Vec2 vector) const;

 private:
  void OnStarted() override;
  void OnPlayerEnter(Collider& other);
  void OnPlayerExit(Collider& other);
  void StopSwings();
  void SetBodies(bool door, bool controller);
  void HideTip();
  Routine Open(float direction);
  Routine Close();
  Routine Shake(float direction);
  Routine DelayClose();
  Routine Bad(float direction);

  Curve m_ac{{0, 0}, {0.25f, 0.15f}, {0.5f, -0.1f}, {0.75f, 0.05f}, {1, 0}};
  Ref<SceneObject> m_tfDoorFace;
  Ref<SceneObject> m_tfDoorFaceRightPoint;
  Ref<SceneObject> m_tfDoorFaceLeftPoint;
  Ref<SceneObject> m_tfDoorFlankLeft;
  Ref<SceneObject> m_tfDoorFlankRight;
  Ref<SceneObject> m_tfPoint;
  Ref<SceneObject> m_tfDoorBad;
  Ref<ColliderListener> m_colliderListener;
  Ref<BoxCollider> m_boxCollider;
  Ref<ShadowCaster2D> m_shadow;
  Ref<BoxCollider> m_boxColliderController;
  Ref<FragmentSplash> m_fragmentDoor;
  Ref<InterActiveTipTrigger> m_tipTrigger;
  float m_openTime = 0.3f;
  float m_closeTime = 0.4f;
  float m_shakeTime = 0.4f;
  float m_badDoorTime = 0.25f;
  RoutineSlot m_corOpen;
  RoutineSlot m_corClose;
  RoutineSlot m_corShake;
  RoutineSlot m_corDelayClose;
  RoutineSlot m_corBad;
  Ref<ObjectBaseEntity> m_player;
};

// The door as something to strike. Every blow is welcome until it lies in splinters.
class DoorController : public Component, public IBattleObject {
 public:
  void Describe(Fields& fields) override;

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return m_camp; }
  bool IsDeath() const override { return m_doorAnimation->IsBad; }
  float AttackValue() const override { return 100; }
  float DefendValue() const override { return 100; }
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    return !m_doorAnimation->IsBad;
  }
  void Attack(const OnHitData& hit) override;
  bool Reboundable(IBattleObject& victim, int attackID) override { return true; }
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return Forward(); }

  void EnableInterActive(ObjectBaseEntity& user);
  DoorAnimation& Animation() const { return *m_doorAnimation; }

 private:
  void OnUpdate() override;

  Ref<DoorAnimation> m_doorAnimation;
  bool m_freeEnabled = true;  // the hero may open it by hand
  Ref<InterActiveTipTrigger> m_tipTrigger;
  bool m_resetData = false;
  CampType m_camp = CampType::Enemy;
};

// How the hero opens it: only while it stands whole and shut.
class DoorInterActive : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;
  void EnableInterActive(ObjectBaseEntity& user) override { m_dc->EnableInterActive(user); }

 private:
  void OnUpdate() override;

  Ref<DoorController> m_dc;
  bool m_enabled = true;
};

}  // namespace qv
