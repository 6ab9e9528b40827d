// Ardun, the hero: his life cycle, his equipment, his guard, and his answers to the game's requests.
// Each section below is implemented in the ardun_*.cpp file of its subject.
#pragma once

#include "game/hero/entity/hero_base_entity.h"
#include "game/hero/entity/inter_active_tracker.h"

namespace qv {

struct AllwaysEnableRunValueChangedEventArgs;
struct ReadyEnterPortalEventArgs;
struct RequestEatFoodEventArgs;
struct RequestEnableMagicSquareInRotateEventArgs;
struct RequestEnableMagicSquareOutRotateEventArgs;
struct RequestEnterRoomEventArgs;
struct RequestForceSetHeroStatusEventArgs;
struct RequestHeroSayHelloEventArgs;
struct RequestPickUpBattlePropEventArgs;
struct RequestReliveHeroEventArgs;
struct RequestSetGravityDirectionEventArgs;
struct RequestSetHeroBodyDirectionEventArgs;
struct RequestSetHeroHpEventArgs;
struct RequestSetHeroSkillEventArgs;
struct RequestSetHeroWeaponEventArgs;
struct RequestSitDownOrSitUpEventArgs;
struct ReuqestSwitchMagicSquareDoorEventArgs;
struct TalkMessageToHeroEventArgs;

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

  // By weapon, the state that serves one of the statuses that change with the weapon. All weapons share the movement
  // states, which are built anew at each showing; their own attacks and guard outlast a hiding. A melee weapon attacks
  // crouching, jumping and upwards with its plain attack.
  using WeaponStateSet = std::map<HeroWeaponsType, FsmHeroLogicBase*>;
  WeaponStateSet WeaponBaseIdleSet;
  WeaponStateSet WeaponBaseWalkSet;
  WeaponStateSet WeaponBaseRunSet;
  WeaponStateSet WeaponBaseJumpUp;
  WeaponStateSet WeaponBaseJumpDown;
  WeaponStateSet WeaponBaseDorpGround;
  WeaponStateSet WeaponBaseCrouch;
  WeaponStateSet WeaponBaseCrouchStay;
  WeaponStateSet WeaponBaseCrouchUp;
  WeaponStateSet WeaponBaseAttackSet;
  WeaponStateSet WeaponBaseForwardAttackSet;
  WeaponStateSet WeaponBaseCrouchAttackSet;
  WeaponStateSet WeaponBaseJumpAttackSet;
  WeaponStateSet WeaponBaseUpPunchAttackSet;
  WeaponStateSet WeaponBaseDefendSet;
  WeaponStateSet WeaponBaseDefendCounterFireSet;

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
  void AddSwitchInterActiveEvent();
  void RemoveSwitchInterActiveEvent();
  void FullBaseProperty();
  void BuildStates();
  void TakeTheStage();
  // Stops the wait for the loading screen to close, and starts a new one on true.
  void StartOrtStopWaitCloseLoadSceneUIForm(bool value);
  Routine ExcuteWaitCloseLoadSceneUIForm();

  // Equipment
  void OnRequestSetHeroWeaponEvent(const RequestSetHeroWeaponEventArgs& request);
  void OnRequestSwitchCurrentWeaponEvent();
  void OnRequestSetHeroSkillEvent(const RequestSetHeroSkillEventArgs& request);
  void OnRequestCheckHeroPropertyEvent();
  void OnRequestHeroUpdateBattlePropertyValueEvent();
  // Builds the states of each weapon that has none yet.
  void SetWeapons(const std::vector<HeroWeaponsType>& weapons);
  void AddWeaponFsm(HeroWeaponsType weapon);
  // Hands the movement states of this showing to every weapon.
  void ShareMovementStates();
  void UpdateWeaponProperty();

  // Combat
  void OnWithstand(IBattleObject& defender, int attackID, int attackLevel) override;
  void OnBattleRepel(const OnHitData& hit) override;
  void OnHpValueChanged(int oldHp, int newHp, int totalHp) override;
  bool IsExposedTo(IBattleObject& attacker, AttackPropertyType property) const;
  bool TryParry(IBattleObject& attacker, int attackID, int attackLevel);
  void ShowStatusText(std::string_view key, std::string_view color, float height);

  // Requests
  void SubscribeEvents();
  // Alive, on the ground with room to stand, and doing nothing that must not be interrupted.
  bool IsFree() const;
  bool IsStill() const;
  template <class Consent>
  void ConsentWhileStill(const EventArgs& request);
  void OnAllwaysEnableRunValueChangedEvent(const AllwaysEnableRunValueChangedEventArgs& change);
  void OnTryEnableFunctionObjectEvent();
  void OnTalkMessageToHeroEvent(const TalkMessageToHeroEventArgs& talk);
  void OnReadyEnterPortalEvent(const ReadyEnterPortalEventArgs& portal);
  void OnRequestDrinkBloodVialEvent();
  void OnRequestPickUpBattlePropEvent(const RequestPickUpBattlePropEventArgs& request);
  void OnHeroFullChasmEvent();
  void OnRequestEnterRoomEvent(const RequestEnterRoomEventArgs& door);
  std::optional<Vec2> BannerGround() const;
  void OnRequestPlaceStreamerEvent();
  void OnUseStreamerSuccessEvent();
  void OnRequestEatFoodEvent(const RequestEatFoodEventArgs& food);
  void OnRequestSitDownOrSitUpEvent(const RequestSitDownOrSitUpEventArgs& request);
  void OnRequestSetGravityDirectionEvent(const RequestSetGravityDirectionEventArgs& request);
  void OnRequestEnableMagicSquareOutRotateEvent(const RequestEnableMagicSquareOutRotateEventArgs& request);
  void OnRequestEnableMagicSquareInRotateEvent(const RequestEnableMagicSquareInRotateEventArgs& request);
  void OnReuqestSwitchMagicSquareDoorEvent(const ReuqestSwitchMagicSquareDoorEventArgs& request);
  void OnRequestShowCurrentInterActiveTipEvent();
  void OnUpdateEndEvent(float elapseSeconds, float realElapseSeconds);
  // He is alive, on his feet, and neither a blow, a roll, his own talk, a passage, a drink, a prop nor a menu holds
  // him, so that the function button, by key or on the screen, reaches what he stands at. In a seat or under a
  // villager's words it goes on with that use: he stands up, or hears the next line.
  bool MayUse() const;
  // And no use goes on, so that a prompt would offer a new one.
  bool IsFreeToUse() const;
  void OnRequestHeroSayHelloEvent(const RequestHeroSayHelloEventArgs& request);
  void OnRequestSetHeroBodyDirectionEvent(const RequestSetHeroBodyDirectionEventArgs& request);
  void OnRequestForceSetHeroStatusEvent(const RequestForceSetHeroStatusEventArgs& request);
  void OnRequestReliveHeroEvent(const RequestReliveHeroEventArgs& request);
  void OnRequestSetHeroHpEvent(const RequestSetHeroHpEventArgs& request);

  struct WeaponBoundStatus {
    ObjectMotionStatusType Status;
    WeaponStateSet ArdunEntity::*Set;
    // Served by the movement states, the same for every weapon.
    bool Moving;
  };
  // The sixteen, in the order in which a weapon is taken up.
  static const WeaponBoundStatus kWeaponBoundStatuses[16];

  // The weapons' states outlast a hiding; the skills' are built at each showing.
  std::map<HeroWeaponsType, HeroStateTable> m_weaponFsmSet;
  std::map<HeroSkillType, HeroStateTable> FsmSkillSet;
  int m_baseBuffID = 0;
  InterActiveTracker m_interActives;
  RoutineSlot m_corDelayWaitCloseLoadSceneUIForm;
};

}  // namespace qv
