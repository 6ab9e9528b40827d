// Ardun, the hero: his life cycle, his equipment, his guard, and his answers to the game's requests.
// Each section below is implemented in the ardun_*.cpp file of its subject.
#pragma once

#include "game/hero/entity/hero_base_entity.h"
#include "game/hero/entity/inter_active_tracker.h"

namespace qv {

struct ReadyEnterPortalEventArgs;
struct RequestEatFoodEventArgs;
struct RequestEnterRoomEventArgs;

struct ArdunEntityData : HeroBaseEntityData {
  static constexpr int kTypeId = 10000;

  bool FillForSpawn() override;

  // Their states are built as the hero is shown; those of others, when they are first taken up.
  std::vector<HeroWeaponsType> Weapons;
  // Without one the hero steps out of the portal he stands in, or else drops.
  std::optional<ObjectMotionStatusType> Status;

 private:
  void ArriveInVillage();
};

class ArdunEntity : public HeroBaseEntity {
 public:
  ArdunEntityData& Data() const { return static_cast<ArdunEntityData&>(HeroBaseEntity::Data()); }
  IInterActive* CurrentInterActive() const { return m_interActives.CurrentInterActive; }

  // Equipment. What is not owned is not taken up, and no weapon is changed in the middle of an attack or a guard.
  void SetWeapon(HeroWeaponsType weapon);
  // To the weapon that comes next in the list of all weapons.
  void SwitchWeapon();
  void SetSkill(HeroSkillType skill);

  // Combat
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override;
  bool Reboundable(IBattleObject& victim, int attackID) override;
  void Rebound(IBattleObject& defender, int attackID) override;
  void Relive(std::optional<int> hp) override;

 private:
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void FullBaseProperty();
  void BuildStates();
  void TakeTheStage();
  Routine ExcuteWaitCloseLoadSceneUIForm();

  // Equipment
  void AnswerEquipmentRequests();
  const HeroStateTable& AddWeaponFsm(HeroWeaponsType weapon);
  void UpdateWeaponProperty();

  // Combat
  void OnWithstand(IBattleObject& defender, int attackID, int attackLevel) override;
  void OnBattleRepel(const OnHitData& hit) override;
  void OnHpValueChanged(int oldHp, int newHp, int totalHp) override;
  bool IsExposedTo(IBattleObject& attacker, AttackPropertyType property) const;
  bool TryParry(IBattleObject& attacker, int attackID, int attackLevel);
  void ShowStatusText(std::string_view key, std::string_view color, float height);

  // Requests
  void AnswerRequests();
  void AnswerScriptRequests();
  void AnswerLevelRequests();
  template <class Request, class Function>
  void On(Function answer) {
    m_subscriptions.Add<Request>(this, answer);
  }
  template <class Request, class Consent>
  void ConsentWhileStill();
  // Alive, on the ground with room to stand, and doing nothing that must not be interrupted.
  bool IsFree() const;
  bool IsStill() const;
  void OnTryEnableFunctionObjectEvent();
  void OnRequestDrinkBloodVialEvent();
  void OnReadyEnterPortalEvent(const ReadyEnterPortalEventArgs& portal);
  void OnRequestEnterRoomEvent(const RequestEnterRoomEventArgs& door);
  void OnHeroFullChasmEvent();
  void OnUseStreamerSuccessEvent();
  void OnRequestEatFoodEvent(const RequestEatFoodEventArgs& food);

  // The weapons' states outlast a hiding; the skills' are built at each showing.
  std::map<HeroWeaponsType, HeroStateTable> m_weaponFsmSet;
  std::map<HeroSkillType, HeroStateTable> FsmSkillSet;
  int m_baseBuffID = 0;
  InterActiveTracker m_interActives;
  RoutineSlot m_corDelayWaitCloseLoadSceneUIForm;
};

}  // namespace qv
