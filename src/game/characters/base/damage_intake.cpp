// How a character takes a hit: consent, damage, death, and the four reactions.
#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/events/combat_events.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"
#include "game/services/utilities/extend_tool.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using enum HitReaction;

// RequestAttack only answers whether a hit may land; Attack carries it out. ApplyDamage takes the
// health and notes the wound for bleeding, or hands over to OnDeath. OnHit then files the hit in
// one ledger per reaction and tests the reactions in turn, doing nothing if the body has died. The
// reactions share Status and the animation's PauseTime, so their order matters.
constexpr SoundCue kWithStandSound{.Path = "Sounds/Attacks/Function/WithStand.mp3", .StartTime = 0.04f, .Volume = 0.8f};
constexpr SoundCue kDeathSound{.Path = "Sounds/Attacks/Function/Death.mp3", .StartTime = 0.1f};
constexpr float kHitEffectSeconds = 1;
constexpr int kHighestAttackLevel = 3;

// Pointers to members, so that ThresholdOf can work out every reaction with one formula.
struct ThresholdBuffs {
  float BuffData::*Time;
  float BuffData::*Damage;
};

// In the order of HitReaction.
constexpr ThresholdBuffs kThresholdBuffs[kHitReactionCount] = {
    {&BuffData::SpasticityTimeThresholdDefendBuff, &BuffData::SpasticityDamageThresholdDefendBuff},
    {&BuffData::BreakTimeThresholdDefendBuff, &BuffData::BreakDamageThresholdDefendBuff},
    {&BuffData::VertigoTimeThresholdDefendBuff, &BuffData::VertigoDamageThresholdDefendBuff},
    {&BuffData::RepelTimeThresholdDefendBuff, &BuffData::RepelDamageThresholdDefendBuff},
};

}  // namespace

// The attack's property decides what is asked. IgnoreVisableWithDodgeAttack needs neither an idle
// target nor sight, IgnoreVisableAttack needs only the idle target, IgnoreDodgeAttack only the
// sight, and any other attack needs both. An unhurtable body refuses them all.
bool ObjectBaseEntity::RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property,
                                     int attackLevel) {
  if (IsUnhurtable()) return false;
  if (property == AttackPropertyType::IgnoreVisableWithDodgeAttack) return true;
  const bool exposed = BattleProperty == BattlePropertyType::Idle;
  if (exposed && property == AttackPropertyType::IgnoreVisableAttack) return true;
  return (exposed || property == AttackPropertyType::IgnoreDodgeAttack) && IsVisibleTargetToSelf(attacker.Self());
}

void ObjectBaseEntity::Attack(const OnHitData& hit) {
  // Asked again because a caller can come here without RequestAttack, as AttackDoor does with a
  // door.
  if (IsDeath() || HasIgnoreDamageObject(hit.Attacker) || IsUnhurtable()) return;
  ApplyDamage(hit);
  if (!IsDeath()) {
    if (auto* blood = AttachItem<BloodItem>()) {
      blood->Object().SetLocalZ(-1);
      blood->SetData(kHitEffectSeconds);
    }
  }
  OnHit(hit);
  // The attacker is told of a killing blow too. A hit may have no attacker.
  if (hit.Attacker) hit.Attacker->AttackSuccess(*this, hit);
}

void ObjectBaseEntity::ApplyDamage(const OnHitData& hit) {
  if (IsUnhurtable()) return;
  const DRBattleConfig& config = *MyGameEntry::MyDataTable->BattleConfig;
  // The fraction is cut before the limits apply: a ratio of 1.5 on 7 gives 10. With a minimum of
  // 1, a product of 0.4 still costs 1.
  const int damage = Clamp(TruncateToInt(DamageRatio * hit.DamageValue), config.MinDamageValue, config.MaxDamageValue);
  if (!IsGod()) SetHpOffset(-damage);
  ShowDamageValue(damage, hit.isCritical);
  // Leaves before the wound is noted, since a dead body must not start to bleed.
  if (IsDeath()) return OnDeath(hit);

  // Kept as a share, so that the threshold suits bodies of any health: 20 out of 100 is 0.2.
  // Without the cast, whole numbers would divide to 0.
  CachedBleedSet.push_back({Clock::StepCount(), static_cast<float>(damage) / HpValue()});
  if (EnableBleed()) {
    // The wounds that caused this bleeding are used up; the next one has to gather new ones.
    RemoveAllCachedBleedData();
    AddDamageBuffStatus(DamageBuffType::Bleed, hit.Attacker, 1);
  }
}

bool ObjectBaseEntity::IsGod() const { return Camp() == CampType::Hero && MyGameEntry::MyGameData->God; }

void ObjectBaseEntity::OnDeath(const OnHitData& hit) {
  Fire(ObjectEntityDeathEventArgs{.ObjectEntity = this}, this);
  // The freeze, the hit stop and the buffs end before OnSelfDeath, so that dying does not begin on
  // a body still held in place.
  FreezeTime.Stop();
  AnimationController->PauseTime.Stop();
  RemoveAllCachedBleedData();
  RemoveAllDamageBuff();
  OnSelfDeath(hit);
  kDeathSound.Play(Position());
}

void ObjectBaseEntity::OnWithstand(IBattleObject& defender, int attackID, int attackLevel) {
  kWithStandSound.Play(Position());
}

// A reaction can change the status, so each test reads it afresh.
void ObjectBaseEntity::OnHit(const OnHitData& hit) {
  if (IsDeath() || IsGod()) return;
  RefurbishOnHitSpasticityCachedSet();
  RefurbishOnHitBreakCachedSet();
  RefurbishOnHitVertigoCachedSet();
  RefurbishOnHitRepelCachedSet();
  if (hit.isCritical) OnBattleCritical(hit);
  // Filed before the tests, so that a hit counts towards the reactions it may set off itself.
  FileHit(hit);

  const auto isStunned = [this] { return Status == BattleObjectStatusType::Vertigo; };
  if (EnableSpasticity(hit.Attacker)) OnBattleSpasticity(hit);
  if (CanBeBrokenBy(hit) && EnableBreak(hit.Attacker)) OnBattleBreak(hit);
  if (!isStunned() && EnableVertigo(hit.Attacker)) OnBattleVertigo(hit);
  if (EnableRepel(hit.Attacker)) OnBattleRepel(hit);
  OnBattleOnHit(hit);
}

// During a hit reaction only a stronger attack breaks in: level 2 interrupts level 1, but another
// level 1 does not. A stunned body cannot be broken at all; in any other status every level can.
bool ObjectBaseEntity::CanBeBrokenBy(const OnHitData& hit) const {
  if (Status == BattleObjectStatusType::OnHit) return CachedOnHitBattleAttackLevel < hit.BattleAttackLevel;
  return Status != BattleObjectStatusType::Vertigo;
}

// A ledger takes nothing while its reaction is shut out by the status, so values do not pile up
// and go off later. Repel has no such bar.
void ObjectBaseEntity::FileHit(const OnHitData& hit) {
  if (Status != BattleObjectStatusType::OnHit) LedgerOf(Spasticity).Add(hit.Attacker, hit.SpasticityValue);
  if (CanBeBrokenBy(hit)) LedgerOf(Break).Add(hit.Attacker, hit.BreakValue);
  if (Status != BattleObjectStatusType::Vertigo) LedgerOf(Vertigo).Add(hit.Attacker, hit.VertigoValue);
  LedgerOf(Repel).Add(hit.Attacker, hit.RepelValue);
}

// Buffs shift both limits, but never below zero: a damage threshold of 30 with a buff of 10
// becomes 40, and with -40 it becomes 0.
HitThreshold ObjectBaseEntity::ThresholdOf(HitReaction reaction) const {
  const HitThreshold origin = OriginThresholds[static_cast<int>(reaction)];
  const auto [time, damage] = kThresholdBuffs[static_cast<int>(reaction)];
  const BuffData buffs = Buffs();
  return {std::max(origin.Time + buffs.*time, 0.f), std::max(origin.Damage + buffs.*damage, 0.f)};
}

Vec2 ObjectBaseEntity::DirectionOfHit(const OnHitData& hit) {
  return hit.Attacker ? hit.Attacker->GetAttackDirection(*this, hit.AttackID) : Up();
}

void ObjectBaseEntity::OnBattleCritical(const OnHitData& hit) {
  ShowEffect<BloodInJectItem>(Pose::Along(Position(), DirectionOfHit(hit)), kHitEffectSeconds);
}

void ObjectBaseEntity::OnBattleSpasticity(const OnHitData& hit) {
  ClearOnHitSpasticityCachedSet();
  // A buff of 0.25 turns 0.4 seconds into 0.3. One above 1 leaves no stop, and a negative one does
  // not lengthen it.
  AddHitStop(Data().SpasticityTime * Clamp01(1 - Buffs().SpasticityTimePercentDefendBuff));
}

void ObjectBaseEntity::AddHitStop(float seconds) {
  StepCountdown& hold = AnimationController->PauseTime;
  // Adds to what is left instead of starting over: 0.3 left and 0.4 more make 0.7, or 0.5 where
  // that is the maximum. Ice goes through the same cap.
  hold.Start(Clamp(hold.SecondsLeft() + seconds, 0, Data().MaxSpasticityTime));
}

void ObjectBaseEntity::OnBattleVertigo(const OnHitData& hit) {
  ShowEffect<VertigoHitEffectItem>(Pose::Along(Position(), DirectionOfHit(hit)), kHitEffectSeconds);
}

// The push is away from whoever is behind the attack, not from the arrow that carried it.
void ObjectBaseEntity::OnBattleRepel(const OnHitData& hit) {
  ClearOnHitRepelCachedSet();
  if (!hit.Attacker) return;
  const IBattleObject* owner = hit.Attacker->Owner();
  const Vec2 source = (owner ? *owner : *hit.Attacker).Self().Position();
  // Worked out in the body's own axes. With a side of -1, a RepelDirection of (2, 1) becomes (-2,
  // 1): the height of the push is kept.
  const float side = ExtendTool::GetNormalFloat(ConverWorldDirectionToLocalDirection(Position() - source).x);
  AddRepel({hit.RepelDirection.x * side, hit.RepelDirection.y});
}

int ObjectBaseEntity::AddRepel(Vec2 offset) {
  return AddMovementOffset(offset, MyGameEntry::MyDataTable->BattleConfig->RepelOffsetTime, "MovementOffsetDefault");
}

// One attack makes one sound, however many it hits.
void ObjectBaseEntity::OnBattleOnHit(const OnHitData& hit) {
  // The first body hit records the ID, which silences the others struck by the same attack.
  if (MyGameEntry::MyBattle->HasAttackID(hit.AttackID)) return;
  MyGameEntry::MyBattle->AddAttackID(hit.AttackID);
  if (hit.BattleAttackLevel < 1 || hit.BattleAttackLevel > kHighestAttackLevel) {
    Log::Error("受击声音索引异常：{0}       {1}", hit.BattleAttackLevel, Object().Name);
  }
  const std::string path = fmt::format("Sounds/Hits/OnHit_{0}.mp3", hit.BattleAttackLevel);
  SoundCue{.Path = path, .StartTime = 0.05f, .Volume = 0.2f}.Play(Position());
}

bool ObjectBaseEntity::AttackDoor() {
  for (const auto& collider : Touching(BodyCapsule(BodyCenter()), LayerMask::All())) {
    const auto* label = collider->Object().Find<FunctionColliderBase>();
    // The touched collider is only a label; what takes the hit is its Target, so a door label
    // without one is passed over.
    if (!label || label->FunctionType != FunctionColliderType::Door || !label->Target) continue;
    if (auto* door = label->Target->Find<IBattleObject>()) {
      door->Attack(
          {.Attacker = this, .AttackID = MyGameEntry::MyBattle->AttackID(), .DamageValue = 1, .BattleAttackLevel = 1});
      // One strike hits one door. Leaving here also matters because the list from Touching is
      // reused, and Attack might lead to another probe.
      return true;
    }
  }
  return false;
}

void ObjectBaseEntity::RemoveIgnoreDamageObject(const IBattleObject& attacker) {
  // Erases a single entry: an attacker listed twice is still ignored after one removal, so each
  // entry needs a removal of its own.
  const auto first = std::find(IgnoreDamageObjectSet.begin(), IgnoreDamageObjectSet.end(), &attacker);
  if (first != IgnoreDamageObjectSet.end()) IgnoreDamageObjectSet.erase(first);
}

bool ObjectBaseEntity::HasIgnoreDamageObject(const IBattleObject* attacker) const {
  return attacker && std::count(IgnoreDamageObjectSet.begin(), IgnoreDamageObjectSet.end(), attacker) > 0;
}

}  // namespace qv
