// The hero's state machine and its logic step.
#include "game/hero/entity/hero_base_entity.h"

#include <algorithm>

#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/hero/entity/check_space_collider_controller.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/world_gravity.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

// The running state is among these three, so at most two earlier ones can be found by
// GetFsmInCached.
constexpr std::size_t kCachedFsmCount = 3;
// The camera's cursor leads by this much, and closes this share of its distance per second when he turns.
constexpr float kCursorLead = 3;
constexpr float kCursorTurnDamp = 10;

}  // namespace

void HeroBaseEntity::OnInit(const UserData& userData) {
  ObjectBaseEntity::OnInit(userData);
  SpaceCursor = &Object().At("CheckSpaceColliders").Get<CheckSpaceColliderController>();
  m_bodyForwardCursor = &Object().At("CheckSpaceColliders/BodyForwardCursor");
}

void HeroBaseEntity::OnShow(const UserData& userData) {
  ObjectBaseEntity::OnShow(userData);
  m_isPinned = false;
  m_lastBlowStep.reset();
  m_blowsInARow = 0;
  m_wayOut.Stop();
  m_subscriptions.Add(this, &HeroBaseEntity::OnRequestResetObjectEntitySafePointEvent);
  m_subscriptions.Add(this, &HeroBaseEntity::OnAllowConsumeBloodVialEvent);
  // An entity can be shown again after a hiding, and its movement states are rebuilt then. No
  // pointer to an earlier state may survive, in the cache either.
  CurrentStatus = Null;
  CurrentMontionFsm = PreviouMontionFsm = nullptr;
  CachedFsm.clear();
  MoveVelocity = {0, 0};
  CachedMultiJump = 0;
  m_safePointOnRevival.reset();
  BattleCollision = Data().AllAttackableMask;
  UpdateBodyPointLight();
}

bool HeroBaseEntity::HasBattleCollision(HeroWeaponsType weapon, std::string_view animationType,
                                        std::string_view animationNameIndex) const {
  return CurrentBattleCollision.IsSameUse() &&
         CurrentBattleCollision->HasBattleCollision(weapon, animationType, animationNameIndex);
}

ColliderList HeroBaseEntity::ExcuteBattleCollisionSet(HeroWeaponsType weapon, std::string_view animationType,
                                                      std::string_view animationNameIndex,
                                                      const ContactFilter& cf2D) const {
  // A collision set that has passed to another use counts as none. The caller gets an empty list,
  // as it does when the set has no such collision.
  if (!CurrentBattleCollision.IsSameUse()) return {};
  return CurrentBattleCollision->ExcuteBattleCollision(weapon, animationType, animationNameIndex, cf2D, BodyDirection())
      .value_or(ColliderList{});
}

// The movement table, which also holds the current weapon's states, is searched first. A skill
// therefore adds statuses but cannot replace one found there.
FsmHeroLogicBase* HeroBaseEntity::GetFsm(ObjectMotionStatusType status) const {
  for (const HeroStateTable* states : {&FsmMotionSet, m_skillStates}) {
    if (FsmHeroLogicBase* state = states ? states->Find(status) : nullptr) return state;
  }
  return nullptr;
}

void HeroBaseEntity::SetOperateAndFsm(ObjectMotionStatusType status, const FsmData& data) {
  // Looked up before anything is left, so an unknown status leaves both the state and
  // CurrentStatus untouched.
  FsmHeroLogicBase* next = GetFsm(status);
  if (!next) return Log::Error("The hero has no state for {}, and stays in {}", status, CurrentStatus);
  if (MyGameEntry::MyGameManager->PrintPlayerFsmLog) LogSwitch(status);

  // Whoever hears of the leaving may force yet another state, which is then left in its turn.
  do {
    // Set anew in each round, so the outermost call wins. If a listener forces Talk while Idle
    // gives way to Walk, Talk is entered, the loop leaves it again, and Walk follows.
    CurrentStatus = status;
    ExitFsm(data);
  } while (CurrentMontionFsm);
  // The leaving may also have taken the hero out of use, and then no state is entered.
  if (!Available()) return;
  OnEnterFsm(*next);
  // Comes last because Enter may itself switch the state, after which nothing here may touch the
  // old one.
  next->Enter(data);
}

void HeroBaseEntity::OnEnterFsm(FsmHeroLogicBase& state) {
  CurrentMontionFsm = &state;
  CachedFsm.push_back(&state);
  if (CachedFsm.size() > kCachedFsmCount) CachedFsm.pop_front();
  ResetAllCollider();
  SetCollider(state.Status);
  Fire(HeroEnterMotionStatusEventArgs{.Motion = state.Status}, &state);
}

void HeroBaseEntity::ExitFsm(const FsmData& next) {
  // Cleared before the listeners and Leave run, so that a switch made from within them does not
  // leave the same state a second time. Meanwhile IsIn answers false for every status.
  FsmHeroLogicBase* state = std::exchange(CurrentMontionFsm, nullptr);
  if (!state) return;
  OnLeaveFsm(*state);
  state->Leave(next);
}

void HeroBaseEntity::OnLeaveFsm(FsmHeroLogicBase& state) {
  PreviouMontionFsm = &state;
  Fire(HeroLeaveMotionStatusEventArgs{.Motion = state.Status}, &state);
}

// Enters the status again only if another state object now serves it, as after a change of weapon.
// Otherwise the running state goes on undisturbed.
void HeroBaseEntity::ForceResetCurrentMontionFsm() {
  const FsmHeroLogicBase* rebound = GetFsm(CurrentStatus);
  if (rebound && CurrentMontionFsm && CurrentMontionFsm != rebound) SetOperateAndFsm(CurrentStatus);
}

void HeroBaseEntity::LogSwitch(ObjectMotionStatusType status) const {
  // Needs the old CurrentStatus, so it is called before the switch overwrites it. A repeated
  // status is only logged; the switch still takes place.
  if (status == CurrentStatus) {
    Log::Error("重复设置状态机,当前状态为：{0}  目标状态：{1}       时间：{2}", CurrentStatus, status, Clock::Time());
  } else {
    Log::Info("切换状态机:{0}   目标状态：{1}       时间：{2}", CurrentStatus, status, Clock::Time());
  }
}

bool HeroBaseEntity::IsIn(std::initializer_list<ObjectMotionStatusType> statuses) const {
  return CurrentMontionFsm && std::ranges::count(statuses, CurrentMontionFsm->Status) > 0;
}

FsmHeroLogicBase* HeroBaseEntity::GetFsmInCached(ObjectMotionStatusType status) const {
  // Goes from the oldest to the newest, so of two cached states with the same status the older is
  // returned.
  for (FsmHeroLogicBase* state : CachedFsm) {
    if (state->Status == status) return state;
  }
  return nullptr;
}

void HeroBaseEntity::OnUpdateEvent(float elapseSeconds, float realElapseSeconds) {
  if (CurrentMontionFsm) CurrentMontionFsm->Update(elapseSeconds);
}

void HeroBaseEntity::OnFixedUpdateEvent(float step, float realStep) {
  RunDownFreeze();
  // Asked once and kept, because KeepRespite must learn the same answer that decided the step.
  const bool takesStep = TakeLogicStep(step);
  takesStep ? RunLogicStep(step) : SetMoveOffsetVelocity({0, 0});
  // Hit points can also run out without a hit.
  if (IsDeath() && CurrentMontionFsm && !IsIn({OnHitBackDeath, OnHitFrontDeath})) OnDeath({});
  // The flag falls at the first step in which he lives and has left the death and rising states.
  // The guard is thus called once per waking, and not while he is still getting up.
  if (m_isWaking && !IsDeath() && !IsIn({OnHitBackDeath, OnHitFrontDeath, GetUp, GetUpBack, GetUpFront})) {
    m_isWaking = false;
    MyGameEntry::MyInput->GuardHeroAMoment();
  }
  KeepRespite(takesStep);
  MoveCursor(step);
  MatchCollidersToBody();
}

void HeroBaseEntity::RunLogicStep(float step) {
  Object().SetRotation(WorldGravity::Angle());
  if (CurrentMontionFsm) CurrentMontionFsm->FixedUpdate(step);
  OnFixedUpdateFsm();
  // Cleared after the state has read it, and only on a step that was taken. Input that arrives
  // during skipped steps is therefore not cleared here until the next one runs.
  InputData().ClearInputData();
}

// Whatever the state switched to, the status is now that of the state it left the hero in.
void HeroBaseEntity::OnFixedUpdateFsm() {
  if (CurrentMontionFsm) {
    CurrentStatus = CurrentMontionFsm->Status;
  } else if (Available()) {
    Log::Error("没有当前状态机！");
  }
}

// The camera follows the cursor: ahead of the hero, and towards open space above or below.
void HeroBaseEntity::MoveCursor(float step) {
  const Vec2 cursor = m_bodyForwardCursor->LocalPosition();
  // In the air the probes are not asked, and the cursor drifts back to height 0.
  const float height = OnAllGround() ? SpaceCursor->GetCurcorHeight(BodyDirection()) : 0;
  // If he turns right with the cursor at -3, a step of 0.02 s closes 0.02 * 10 = 0.2 of the
  // distance of 6, which brings it to -1.8.
  m_bodyForwardCursor->SetLocalPosition({Lerp(cursor.x, BodyDirection() * kCursorLead, step * kCursorTurnDamp),
                                         Lerp(cursor.y, height, step * CursorDamp)});
}

}  // namespace qv
