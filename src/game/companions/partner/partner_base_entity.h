// The base of the companions: a character that follows its master, the hero, and fights the enemies beside it. It
// cannot be hurt. Its states run on every fixed step of MyGameEntry::MyEnemy, without the slowed characters' skipping.
#pragma once

#include "game/characters/base/hero_base_entity_data.h"
#include "game/characters/base/object_base_entity.h"
#include "game/characters/states/state_machine.h"

namespace qv {

class ColliderListener;
class HeroBaseEntity;
class NPCBaseItem;
struct DRPartnerBaseProperty;

// Distances in units, times in seconds. The partner states say what each one means.
struct PartnerBaseEntityData : HeroBaseEntityData {
  Ref<HeroBaseEntity> Master;
  PartnerType Partner = PartnerType::Null;
  // A figure that waits to be hired, rather than a companion.
  bool NPC = false;

  float EnemyVisibleDistance = 30;
  float MinAttackDistance = 2;
  float HeightDistance = 4;
  float TrackWalkDistance = 10;
  float EnableJumpMinDistance = 4;
  float EnableFollowDistanceThreshold = 5;
  float FollowRunDistance = 10;
  float ExitBattleDistanceThreshold = 15;
  float BattleStatusMaxMasterDistance = 15;
  float StopFollowMasterDistance = 1;
  float FlashDistance = 20;
  float MinJumpDistance = 1;
  float EnableHorizontalFolowMinDistance = 3;
  float SelfDropWaitMasterTime = 3;
};

class PartnerBaseEntity : public ObjectBaseEntity {
 public:
  StateMachine States;
  Ref<HeroBaseEntity> Master;
  // Senses the enemies that come near.
  Ref<ColliderListener> CheckEnemyListener;
  Ref<SceneObject> MyInterActive;
  Ref<NPCBaseItem> NPCBase;

  PartnerBaseEntityData& Data() const { return static_cast<PartnerBaseEntityData&>(ObjectBaseEntity::Data()); }
  const DRPartnerBaseProperty* PropertyRow() const;

  // Raised by the partner's paid attack level, at every read.
  float AttackValue() const override;
  // Nothing hurts a partner.
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    return false;
  }
  void Relive(std::optional<int> hp) override;

  template <class State>
  void SetOperateAndFsm(FsmData data = {}) {
    ChangeMotionStatus<State>(std::move(data));
  }
  // Switches the state; the same state again is ignored. A state that the kind lacks is logged and refused.
  template <class State>
  void ChangeMotionStatus(FsmData data = {}) {
    const FsmWalkerLogicBase* target = States.GetFsm<State>();
    const std::string_view name = target ? std::string_view(target->RegisteredName) : typeid(State).name();
    if (States.IsIn<State>()) return LogRepeat(name);
    LogSwitch(name);
    States.SetFsm<State>(std::move(data));
  }

  // The hit box of that frame of an attack clip.
  bool HasBattleCollision(std::string_view animation, std::string_view frame) const;
  // What that hit box touches, mirrored to `direction` (1 faces right). Empty without a box.
  const ColliderList& ExcuteBattleCollision(std::string_view animation, std::string_view frame, float direction);

  float GetMasterDistance() const;
  float GetMasterHorizontalDistance() const;

  // A foe that it has stood before for a while, unable to reach it, it gives up and leaves alone for some time.
  void StandBefore(const ObjectBaseEntity& foe, float step);
  void MoveOn() { m_stoodSeconds = 0; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;
  void OnBattleVertigo(const OnHitData& hit) override;
  // Only enemies that stand level with it, in plain sight, are fought.
  bool CanTarget(const ObjectBaseEntity& opponent) const override;

  // The hero has used its handle.
  virtual void OnEnableInterActiveCallBack(ObjectBaseEntity& user) {}
  void FullDataRowPropertyData();

 private:
  void FullBaseProperty();
  void InitiaData();
  void LogRepeat(std::string_view status) const;
  void LogSwitch(std::string_view status) const;
  void OnUpdateEvent(float elapseSeconds, float realElapseSeconds) { States.Update(elapseSeconds); }
  void OnFixedUpdateEvent(float step, float realStep);

  ColliderList m_resultTemp;
  // Only compared, never followed: a foe may be gone by the time it is forgotten.
  const ObjectBaseEntity* m_stoodBefore = nullptr;
  float m_stoodSeconds = 0;
  const ObjectBaseEntity* m_givenUp = nullptr;
  float m_givenUpSeconds = 0;
};

}  // namespace qv
