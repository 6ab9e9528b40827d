// The hero's body and its motion state machine: the switch between states, the logic step, what the states may ask
// of the hero, and its reactions to hits. Its hit points, weapon and skill live in the saved record.
#pragma once

#include <deque>

#include "game/characters/base/hero_base_entity_data.h"
#include "game/characters/base/object_base_entity.h"
#include "game/hero/entity/hero_state_table.h"
#include "game/services/input/input_source.h"

namespace qv {

class CheckSpaceColliderController;
class HeroBattleColliderItem;
struct AllowConsumeBloodVialEventArgs;
struct DRHeroAttackBase;
struct RequestResetObjectEntitySafePointEventArgs;

class HeroBaseEntity : public ObjectBaseEntity {
 public:
  HeroBaseEntityData& Data() const { return static_cast<HeroBaseEntityData&>(ObjectBaseEntity::Data()); }
  IInputDataBase& InputData() const { return *Data().IInput; }

  // The state machine

  // During a switch it already names the status being entered.
  ObjectMotionStatusType CurrentStatus = ObjectMotionStatusType::Null;
  Ref<FsmHeroLogicBase> CurrentMontionFsm;
  Ref<FsmHeroLogicBase> PreviouMontionFsm;
  // The last three states entered, the oldest first.
  std::deque<Ref<FsmHeroLogicBase>> CachedFsm;

  // Leaves the current state and enters the next before it returns; both get the record (see MakeHeroData).
  // A status that has no state is logged, and changes nothing.
  void SetOperateAndFsm(ObjectMotionStatusType status, const FsmData& data = {});
  // With the present weapon and skill. Null when there is none.
  FsmHeroLogicBase* GetFsm(ObjectMotionStatusType status) const;
  // Whether the current state was made for one of these.
  bool IsIn(std::initializer_list<ObjectMotionStatusType> statuses) const;
  // Among CachedFsm.
  FsmHeroLogicBase* GetFsmInCached(ObjectMotionStatusType status) const;
  bool HasFsmInCached(ObjectMotionStatusType status) const { return GetFsmInCached(status) != nullptr; }

  // Equipment

  const DRHeroAttackBase* DRCurrentWeaponAttack = nullptr;
  // What the hit boxes of its attacks find.
  ContactFilter BattleCollision;
  // The hit boxes of its attacks, carried from its showing to its hiding.
  Ref<HeroBattleColliderItem> CurrentBattleCollision;

  // Whether that frame of that clip has a hit box under that weapon.
  bool HasBattleCollision(HeroWeaponsType weapon, std::string_view animationType,
                          std::string_view animationNameIndex) const;
  // What the frame's hit box touches now, as the hero faces; empty without a box.
  ColliderList ExcuteBattleCollisionSet(HeroWeaponsType weapon, std::string_view animationType,
                                        std::string_view animationNameIndex, const ContactFilter& cf2D) const;

  HeroWeaponsType CurrentWeapon() const;
  HeroSkillType CurrentSkill() const;
  bool UsingWeapon() const { return CurrentWeapon() != HeroWeaponsType::GongFu; }
  // Sideways in the air, before the step.
  float CurrentJumpMoveSpeed() const { return Data().RunJumpSpeed; }

  // What the states ask before they switch

  bool RunFast = false;
  // When the guard last went up; 0 lets it go up again at once.
  float CachedEnterDefendFsmTime = 0;
  std::int64_t CachedEnterDefendFsmStep = 0;

  bool AllowEnableWeaponAttackFsm(ObjectMotionStatusType status) const;
  // These two also ask for the button.
  bool AllowEnableDefend() const;
  bool AllowEnableRoll() const;
  bool AllowEnableSkill();
  bool DefendFsmEnabled() const;
  bool IsInputHorizontal() const { return InputData().InputHorizontalRawValue() != 0; }
  // At half a push both hold; ask IsRun first.
  bool IsRun() const;
  bool IsWalk() const;
  // The button is held, whatever the state.
  bool IsDefendStatus() const override { return InputData().CurrentInputOperate() == InputOperateType::Defend; }
  // A raised guard starts the cool-down and lets only part of the damage through.
  void EnterDefendFsm() {
    CachedEnterDefendFsmTime = Clock::Time();
    CachedEnterDefendFsmStep = Clock::StepCount();
    DamageRatio = Data().DefendStatusDamageRatio;
  }
  void LeaveDefendFsm() { DamageRatio = Data().IdleStatusDamageRatio; }
  // After a counter the guard may go up again at once. The counter may have made the hero untouchable.
  void EnterDefendCounterFireFsm() { CachedEnterDefendFsmTime = 0; }
  void LeaveDefendCounterFireFsm() { BattleProperty = BattlePropertyType::Idle; }

  // Combat values

  int HpValue() const override;
  int CurrentHp() const override;
  void SetCurrentHp(int hp) override;
  float AttackValue() const override;
  float DefendValue() const override;
  DamageBuffRatios BuffDamageRatios() const override;
  // Brings the hit points within a new maximum, and announces them.
  void UpdateCurrentHp() { SetAndAnnounceHp(CurrentHp()); }
  // An untouchable hero refuses every attack and has no shell.
  void SetUntouchable(bool untouchable);
  // Untouchable, or held by the game, which leaves him unhurt until it lets him move and for a moment after; or
  // revived and not yet on his feet again; or cornered by a run of blows and still reeling from them.
  bool IsUnhurtable() const override;
  // Whether a wall or a bound on either side stands too near for a knock-back to carry him out of a crowd's reach:
  // where he stands, or with his feet at that point.
  bool HasWallNear() const { return HasWallNear(FootPoint()); }
  bool HasWallNear(Vec2 feet) const;
  // Whether rock so low over his head stops a jump over those beside him, in the same two ways.
  bool IsUnderALowRoof() const { return IsUnderALowRoof(FootPoint()); }
  bool IsUnderALowRoof(Vec2 feet) const;

  // The body

  void SetCapsuleOffset(std::optional<Vec2> offset = {}) override;
  void ResetCollider() override;
  void SetCollider(CapsuleDirection direction, Vec2 size) override;
  // Sizes the body for a status, keeping its feet where they are.
  void SetCollider(ObjectMotionStatusType status);
  void ResetAllCollider() override { PassThroughPlatforms(false); }
  // The phases of a movement in which only the ground stops the body, so that it passes through platforms. Each
  // start has its end, and ResetAllCollider, which every state's entry runs, ends any that is left open.
  void OnJumpUpStartCallBack() { PassThroughPlatforms(true); }
  void OnJumpUpEndCallBack() { PassThroughPlatforms(false); }
  void OnDashStartCallBack() { PassThroughPlatforms(true); }
  void OnDashEndCallBack() { PassThroughPlatforms(false); }
  void OnHopOutStartCallBack() { PassThroughPlatforms(true); }
  void OnHopOutEndCallBack() { PassThroughPlatforms(false); }
  void OnSpeelJumpStartCallBack() { PassThroughPlatforms(true); }
  void OnSpeelJumpEndCallBack() { PassThroughPlatforms(false); }
  void OnSpeelHorizontalStartCallBack() { PassThroughPlatforms(true); }
  void OnSpeelHorizontalEndCallBack() { PassThroughPlatforms(false); }
  void OnSpeelVerticleStartCallBack() { PassThroughPlatforms(true); }
  void OnSpeelVerticleEndCallBack() { PassThroughPlatforms(false); }
  SceneObject& BodyForwardCursor() const override { return *m_bodyForwardCursor; }
  // The share of its height that the camera's cursor closes per second.
  static constexpr float CursorDamp = 5;
  // Where there is open space above and below, for the camera.
  Ref<CheckSpaceColliderController> SpaceCursor;
  void ResetSafePoint(Vec2 safePoint);
  // A hero who fell dead out of reach is put back on safe ground as he is revived, not while he lies dead.
  void TakeSafePointOnRevival();

  // By the ground underfoot.
  void PlayStepGroundSound();
  void PlayDropGroundSound();

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnUpdateEvent(float elapseSeconds, float realElapseSeconds);
  void OnFixedUpdateEvent(float step, float realStep);
  // After the pushes of the step, the pose that shows keeps its reach out of the walls beside him.
  void OnFixedUpdateEndEvent(float step, float realStep) override;

  // Leaves the current state without entering another.
  void ExitFsm(const FsmData& next = {});
  // Moves the current status onto the state that serves it now, if that is another one.
  void ForceResetCurrentMontionFsm();
  void SetAndAnnounceHp(int hp);

  void OnHit(const OnHitData& hit) override;
  void OnBattleOnHit(const OnHitData& hit) override;
  void OnBattleBreak(const OnHitData& hit) override;
  void OnBattleVertigo(const OnHitData& hit) override;
  void OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) override;
  void OnDeath(const OnHitData& hit) override;
  // An attacker that is gone counts as in front.
  bool IsInFront(const IBattleObject* attacker) const;

  // The state of each status, those of the weapon in hand included; and the state of the skill in hand.
  HeroStateTable FsmMotionSet{*this};
  const HeroStateTable* m_skillStates = nullptr;

 private:
  // The speed along a way that keeps a reach of room between his body and the wall that way: no faster than `along`
  // towards it, and from a wall already nearer, back out of it at once, as far as there is room behind.
  float ShortOfWall(Vec2 way, float along, float reach) const;
  void RunLogicStep(float step);
  // Ends the pin once he no longer reels, and then counts the second of his way out in the steps that he takes.
  void KeepRespite(bool takesStep);
  void OnEnterFsm(FsmHeroLogicBase& state);
  void OnFixedUpdateFsm();
  void OnLeaveFsm(FsmHeroLogicBase& state);
  void LogSwitch(ObjectMotionStatusType status) const;
  void MoveCursor(float step);
  void MatchCollidersToBody();
  void ShowWave();
  void OnRequestResetObjectEntitySafePointEvent(const RequestResetObjectEntitySafePointEventArgs& request);
  void OnAllowConsumeBloodVialEvent(const AllowConsumeBloodVialEventArgs& offer);

  Ref<SceneObject> m_bodyForwardCursor;
  Ref<ItemBase> m_onhitEffect;
  std::optional<Vec2> m_safePointOnRevival;

 protected:
  // Set on a revival: he is kept from harm until he stands free, and for a moment after, so that he wakes with time
  // to act among those who felled him.
  bool m_isWaking = false;
  // Set by the second blow of a run in a corner, and by each after it until one finds him out of the corner: where a
  // wall at his back or a low roof leaves no knock-back or jump to carry him out of reach, he is kept from harm until
  // he stops reeling, and for a second after, so that a crowd cannot chain its blows until he dies before he could
  // jump, roll or guard, whatever he was doing when they began. On open floor the knock-backs part them.
  bool m_isPinned = false;
  std::optional<std::int64_t> m_lastBlowStep;
  int m_blowsInARow = 0;
  // The way out left him after the reeling of the last run in a corner, in his own steps: slowed, he has longer.
  StepCountdown m_wayOut;
};

}  // namespace qv
