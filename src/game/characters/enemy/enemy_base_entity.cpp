// An enemy's life: its showing, its step, its colliders and its death.
#include "game/characters/enemy/enemy_base_entity.h"

#include "game/characters/enemy/enemy_component.h"
#include "game/combat/battle_component.h"
#include "game/events/combat_events.h"
#include "game/events/ui_events.h"
#include "game/items/effects/blood_items.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/pickups/soul_items.h"
#include "game/services/collider_listener.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/enemy_rows.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_markers.h"

namespace qv {
namespace {

// Out of water a body leaps onto the bank in this time, this much higher at the top of its arc than on a straight way.
constexpr float kBankLeapSeconds = 0.45f;
constexpr float kBankLeapLift = 1.5f;

}  // namespace

void EnemyBaseEntity::OnInit(const UserData& userData) {
  ObjectBaseEntity::OnInit(userData);
  SceneObject& senses = Object().At("CheckEnemyCollider");
  CheckEnemyCollider = &senses.Get<CapsuleCollider>();
  CheckEnemyListener = &senses.Get<ColliderListener>();
  // Both hooks are set before the marker is looked for, because a missing marker ends this method
  // early.
  CheckEnemyListener->DOnTriggerEnter2D = {this, &EnemyBaseEntity::OnTriggerEnterCheckCollider};
  CheckEnemyListener->DOnTriggerExit2D = {this, &EnemyBaseEntity::OnTriggerExitCheckCollider};
  auto* marker = Object().FindInChildren<MiniMapObject>();
  if (!marker) return Log::Error("找不到MinObject：{0}", Object().Name);
  marker->SetScale(MyGameEntry::MyDataTable->GameConfig->EnemyMinObjectScale);
}

void EnemyBaseEntity::OnShow(const UserData& userData) {
  // Before the show is announced, which tells a wave of it.
  HoldsAFight = HasJoinedTheFight = false;
  ObjectBaseEntity::OnShow(userData);
  // Data() casts without checking, so the type is proved here, before anything below reads it.
  if (!std::dynamic_pointer_cast<EnemyBaseEntityData>(ShownData())) {
    throw std::logic_error("an enemy was shown without enemy data");
  }
  EffectNameHead = AnimationController->ObjectName() + "_Effect";
  MoveVelocity = {0, 0};
  SetMoveOffsetVelocity(MoveVelocity);
  m_bankLeap.reset();
  // The base values and the hits come before the states, so that AddStates can already read them.
  FullBaseProperty();
  FullDataRowAttackData();

  States.Reset();
  EnemyStates states(*this);
  AddStates(states);
  // Needs the states just added: it looks up each attack among them by name.
  FullDataRowPropertyData();
  InitiaBaseData();

  m_subscriptions.Add<RequestReliveEnemyEventArgs>(this, &EnemyBaseEntity::OnRequestReliveEnemyEvent);
  m_subscriptions.Add<RequestGetEnemyAttackDataConfigEventArgs>(this, &EnemyBaseEntity::AnnounceStates);
  MyGameEntry::MyEnemy->AddUpdateCallBack({this, &EnemyBaseEntity::OnUpdateEvent});
  MyGameEntry::MyEnemy->AddFixedUpdateCallBack({this, &EnemyBaseEntity::OnFixedUpdateEvent});
  // Comes last, so that the first state finds the hit points, the bar and the choices of this show
  // in place.
  EnterFirstState();
}

// The editor keeps the attack states among them.
void EnemyBaseEntity::AnnounceStates() {
  for (const auto& state : States.FsmLogicDict())
    Fire(RequestSetEnemyAttackDataConfigEventArgs{.UserData = state.get()}, this);
}

// AddStates must have added at least one state, or at(0) has nothing to give.
void EnemyBaseEntity::EnterFirstState() { States.ChangeFsm(*States.FsmLogicDict().at(0)); }

void EnemyBaseEntity::InitiaBaseData() {
  BodyXOffset = BaseProperty().BodyXOffset;
  UpdateBodyXOffset();
  SetCurrentHp(HpValue());
  UpdateBodyPointLight();
  MyHpItem = Data().IsBoss ? nullptr : AttachItem<HpItem>({}, HpItemPointParent);
  if (MyHpItem) MyHpItem->SetData();
  UpdateHpItemValue();
}

void EnemyBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
  ObjectBaseEntity::OnHide(isShutdown, userData);
  if (isShutdown) return;
  EnemySet.clear();
  // A hook is matched by object and method, so these must name the same pairs as OnShow; one left
  // behind would go on running a hidden enemy.
  MyGameEntry::MyEnemy->RemoveUpdateCallBack({this, &EnemyBaseEntity::OnUpdateEvent});
  MyGameEntry::MyEnemy->RemoveFixedUpdateCallBack({this, &EnemyBaseEntity::OnFixedUpdateEvent});
  States.DestroyAllFsm();
}

// A step that TakeLogicStep refuses ends with the offset cleared, so that the body does not drift
// on at its last speed. Otherwise the body is first turned to gravity, then taken out of water,
// and the states run only when the water leaves them the step.
void EnemyBaseEntity::OnFixedUpdateEvent(float step, float realStep) {
  RunDownFreeze();
  if (!TakeLogicStep(step)) return SetMoveOffsetVelocity({0, 0});
  if (Object().Rotation() != WorldGravity::Angle()) Object().SetRotation(WorldGravity::Angle());
  if (LeaveWater(step)) return;
  States.FixedUpdate(step);
}

// Only the hero swims. A body knocked or fallen into water, which no patrol or chase takes it into, would stand on its
// floor out of his reach and strike from there: it leaps out, through whatever stands in the way, and its state goes
// on on the bank. A flier rises straight out of it, and goes on over the surface.
bool EnemyBaseEntity::LeaveWater(float step) {
  // The reasons not to leap are asked only before it begins. Once under way it runs to its end,
  // even though the feet leave the water on the way.
  if (!m_bankLeap) {
    if (IsDeath() || !FeetInWater()) return false;
    if (Flies()) {
      MoveVelocity = {0, Data().RunSpeed * step};
      SetMoveOffsetVelocity(MoveVelocity);
      return true;
    }
    const std::optional<Vec2> bank = WaterBank();
    // With no bank to reach, the states keep the step.
    if (!bank) return false;
    m_bankLeap = BankLeap{Position(), *bank};
    SetBodyDirection(GetTargetHorizontalDirection(*bank));
    EnabledMainColliderCollision(false);
  }
  BankLeap& leap = *m_bankLeap;
  // Capped so that the share ends at 1: with steps of 0.02 the 22nd gives 0.44 seconds, and the
  // 23rd gives 0.45 instead of 0.46.
  leap.Seconds = std::min(leap.Seconds + step, kBankLeapSeconds);
  const float share = leap.Seconds / kBankLeapSeconds;
  // The arc sets the position itself, so no speed from the interrupted state may be added to it.
  MoveVelocity = {0, 0};
  SetMoveOffsetVelocity(MoveVelocity);
  // The lift is 0 at both ends and greatest halfway: a share of 0.25 adds 4 * 0.25 * 0.75 * 1.5 =
  // 1.125, a share of 0.5 adds 1.5, and a share of 1 adds nothing, which puts the body on To.
  Object().SetPosition(Lerp(leap.From, leap.To, share) + Up() * (4 * share * (1 - share) * kBankLeapLift));
  if (share < 1) return true;
  m_bankLeap.reset();
  // Ends what the start of the leap switched off, except for a flier, whose collision stays off as
  // in ResetAllCollider.
  EnabledMainColliderCollision(!Flies());
  // The landing step still belongs to the leap; the states go on with the next one.
  return true;
}

void EnemyBaseEntity::OnSelfWillStartAttack(IBattleObject* target) {
  ObjectBaseEntity::OnSelfWillStartAttack(target);
  ShowWarnAttackTip(true);
}

void EnemyBaseEntity::Attack(const OnHitData& hit) {
  ObjectBaseEntity::Attack(hit);
  // Asked after the base has handled the hit, so a blow that kills shows no damage effect.
  if (!IsDeath()) ShowDamageEffect(true);
}

void EnemyBaseEntity::DropDamage(Vec2 startDropPoint) {
  const float share = BattleComponent::CalculateDropDamage(startDropPoint, Position());
  if (share <= 0) return;
  // The fall costs a share of the full hit points, not of those left: 0.25 of 200 is 50. The enemy
  // counts as its own attacker.
  ApplyDamage({.Attacker = this, .AttackID = MyGameEntry::MyBattle->AttackID(), .DamageValue = share * HpValue()});
}

void EnemyBaseEntity::OnHpValueChanged(int oldHp, int newHp, int totalHp) {
  UpdateHpItemValue();
  DOnUpdateHpEvent(oldHp, newHp, totalHp);
}

void EnemyBaseEntity::UpdateHpItemValue() {
  // Cast before dividing, since whole numbers would give 0 for 30 of 120 instead of 0.25; a total
  // of 0 gives an empty bar.
  const float fill = HpValue() > 0 ? static_cast<float>(CurrentHp()) / HpValue() : 0;
  if (MyHpItem.IsSameUse()) MyHpItem->SetPercent(fill, CurrentHp(), HpValue());
}

void EnemyBaseEntity::OnDeath(const OnHitData& hit) {
  ObjectBaseEntity::OnDeath(hit);
  Fire(KillEnemySuccessEventArgs{.Enemy = this}, this);
  // The soul appears only in a scene whose settings hold a portal for it to be given.
  if (const auto& portal = MyGameEntry::MyGameSceneSetting->Portal) ShowEffect<RedSoulItem>({Position()}, *portal);
}

void EnemyBaseEntity::OnSelfDeath(const OnHitData& hit) {
  ClearIgnoreDamageObjectSet();
  MyGameEntry::MyGameSceneSetting->ShowRandomBackGroundWallDeathBlood(Object());
  ShowDeathBurst(FacingPose(), MainCollider->Size(), DirectionOfHit(hit));
  if (BaseProperty().IsBoss) Fire(RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs{}, this);
}

void EnemyBaseEntity::OnRequestReliveEnemyEvent() {
  // Both are read before the refill, which would otherwise hide that the enemy was dead and how
  // many points it had.
  const bool wasDead = IsDeath();
  const int oldHp = CurrentHp();
  SetCurrentHp(HpValue());
  OnHpValueChanged(oldHp, CurrentHp(), HpValue());
  // A living enemy is only healed. Relive gets no number, because the points are already full.
  if (wasDead && !IsDeath()) Relive({});
}

void EnemyBaseEntity::Relive(std::optional<int> hp) {
  ObjectBaseEntity::Relive(hp);
  EnabledShell(true);
  MainCollider->SetEnabled(true);
  EnabledIgnorePlatformCollider(false);
}

// Restores the upright standing capsule from the data, undoing any direction, size or offset that
// a state gave it.
void EnemyBaseEntity::ResetCollider() {
  EnabledMainColliderCollision(true);
  MainCollider->SetOffset({0, 0});
  SetCollider(CapsuleDirection::Vertical, {Data().BodyStandWidth, Data().BodyStandHeight});
}

void EnemyBaseEntity::SetCollider(CapsuleDirection direction, Vec2 size) {
  MainCollider->SetDirection(direction);
  MainCollider->SetSize(size);
}

// Leaves the capsule's shape alone and resets only what it collides with; a flier stays without
// collision.
void EnemyBaseEntity::ResetAllCollider() {
  EnabledMainColliderCollision(!Flies());
  EnabledIgnorePlatformCollider(false);
}

}  // namespace qv
