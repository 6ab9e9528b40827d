// Which attacks reach the hero, what his timed guard does to them, what a guard does to his, and coming back to life.
#include "game/combat/battle_component.h"
#include "game/events/camera_events.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/items/effects/readout_items.h"
#include "game/services/utilities/color_tool.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

// Settles an incoming attack in two steps: first whether it can touch the hero at all, then
// whether a fresh guard turns it into a rebound or a block with a counter-attack. The same rebound
// and withstand calls also come in the other direction, when an enemy guards against the hero's
// own attack. Revival restores his shell and hit points before it is announced.
constexpr float kStatusTextSeconds = 1;
using enum ObjectMotionStatusType;

constexpr float kReboundTextHeight = 2;
constexpr float kWithStandTextHeight = 1.5f;
constexpr float kReboundShakeSeconds = 0.1f;
constexpr float kReboundShakeStrength = 0.2f;

// Looked up on each call and dereferenced without a check, so the configuration table must be
// loaded before any of this runs.
const DRGameConfig& Config() { return *MyGameEntry::MyDataTable->GameConfig; }

}  // namespace

// True means that the attack lands. Exposure is tested first because TryParry has side effects: an
// attack that cannot touch him must not set off a counter.
bool ArdunEntity::RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) {
  if (!IsExposedTo(attacker, property) || attacker.Camp() == CampType::Partner) return false;
  return !TryParry(attacker, attackID, attackLevel);
}

bool ArdunEntity::IsExposedTo(IBattleObject& attacker, AttackPropertyType property) const {
  using Property = AttackPropertyType;
  if (IsUnhurtable()) return false;
  // This property skips both the dodge and the visibility test, but not the unhurtable test above.
  if (property == Property::IgnoreVisableWithDodgeAttack) return true;
  // A dodging hero still evades IgnoreVisableAttack, which only waives visibility;
  // IgnoreDodgeAttack gets past the dodge but must still come from an attacker visible to him.
  const bool dodges = BattleProperty == BattlePropertyType::DodgeAttack && property != Property::IgnoreDodgeAttack;
  return !dodges && (property == Property::IgnoreVisableAttack || IsVisibleTargetToSelf(attacker.Self()));
}

// Only a guard that has just gone up parries, and only to the front.
bool ArdunEntity::TryParry(IBattleObject& attacker, int attackID, int attackLevel) {
  if (!IsInFront(&attacker) || !IsIn({Defend}) || CurrentMontionFsm->HasPassed(Config().DefendCounterTime)) {
    return false;
  }
  // Rebound is asked first, so an attack that permits both is rebounded, not merely withstood.
  if (attacker.Reboundable(*this, attackID)) {
    attacker.Rebound(*this, MyGameEntry::MyBattle->AttackID());
    ShowStatusText("Rebound", "#6CFFD1", kReboundTextHeight);
  } else if (attacker.WithStandable(*this, attackID)) {
    attacker.WithStand(*this, MyGameEntry::MyBattle->AttackID(), attackLevel);
    ShowStatusText("WithStand", "#72B6FF", kWithStandTextHeight);
  } else {
    return false;
  }
  const FsmHeroWeaponBaseDefendCountFireAttackData counter{
      .Enemy = &attacker, .EnableAttack = true, .EnemyAttackID = attackID};
  // The calls above run the attacker's code, which may have moved the hero out of his guard. Then
  // there is no counter, yet the attack still counts as parried.
  if (IsIn({Defend})) SetOperateAndFsm(CounterFire, MakeHeroData(counter));
  return true;
}

void ArdunEntity::ShowStatusText(std::string_view key, std::string_view color, float height) {
  BattleStatusTextItem* word =
      MyGameEntry::MyItemObjectPool->CreateBattleStatusTextItem({ConverLocalPositionToWorldPosition({0, height})});
  if (word) word->SetData(Localize(key), ColorTool::GetColor(color), kStatusTextSeconds);
}

// Here the hero is the attacker. A blow struck while he guards or counters cannot be rebounded, so
// two parries do not bounce off each other.
bool ArdunEntity::Reboundable(IBattleObject& victim, int attackID) { return !IsIn({Defend, CounterFire}); }

void ArdunEntity::Rebound(IBattleObject& defender, int attackID) {
  const Vec2 away = Normalized(WorldGravity::HorizontalPart(Position() - defender.Self().Position()));
  // Normalized again after the lift is added, so RepelJumpPower changes only the angle and
  // ReboundPower alone sets the strength. With a lift of 1 and a power of 10, the push is about
  // 7.1 sideways and 7.1 up.
  const Vec2 push = Normalized(away + Up() * Config().RepelJumpPower) * Config().ReboundPower;
  AddRepel(ConverWorldDirectionToLocalDirection(push));
  Fire(RequestShakeScreenEffectEventArgs{.Time = kReboundShakeSeconds, .Strength = kReboundShakeStrength}, this);
}

void ArdunEntity::OnWithstand(IBattleObject& defender, int attackID, int attackLevel) {
  if (IsDeath() || IsIn({Vertigo}) || !AllowStand()) return;
  // A defender ahead knocks him backwards, one behind him knocks him forwards.
  SetOperateAndFsm(IsInFront(&defender) ? OnHitBack : OnHitFront);
}

void ArdunEntity::OnBattleRepel(const OnHitData& hit) {
  HeroBaseEntity::OnBattleRepel(hit);
  // A repel breaks his grip on whatever he climbs, so he starts to fall.
  if (IsIn({SpeelHorizontal, SpeelLadder, SpeelRope, HoldSpeelWall, SpeelPillar})) SetOperateAndFsm(DropStart);
}

void ArdunEntity::OnHpValueChanged(int oldHp, int newHp, int totalHp) {
  Fire(HeroHpValueChangedEventArgs{.OldHpValue = oldHp, .NewHpValue = newHp, .TotalHpValue = totalHp}, this);
}

// Getting up again is the death state's business.
void ArdunEntity::Relive(std::optional<int> hp) {
  if (!IsDeath()) return;
  HeroBaseEntity::Relive(hp);
  EnabledShell(true);
  // An empty optional compares less than any number, so no value, 0 and negative values all take
  // the configured default.
  SetAndAnnounceHp(hp > 0 ? *hp : Config().HeroReliveDefaultHPValue);
  // If he is still dead with the new hit points, the revival is not announced.
  if (IsDeath()) return;
  m_isWaking = true;
  Fire(HeroReliveSuccessEventArgs{}, this);
  TakeSafePointOnRevival();
}

}  // namespace qv
