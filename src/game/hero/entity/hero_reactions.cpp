// The hero's hit points and combat values, and the states that hits put it in.
#include <algorithm>

#include "engine/core/random.h"
#include "game/events/progress_events.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr float kOnHitEffectSeconds = 0.4f;
// A wall this near on either side leaves a knock-back no room to carry him out of a crowd's reach, and a roof this near
// over his head standing none for a jump over it. A step lower than this is no wall.
constexpr float kPinnedWallGap = 3;
constexpr float kLowRoofGap = 1.5f;
constexpr float kLowestWall = 0.5f;
// A blow this soon after the last, or one that finds him reeling, goes on with their run, whether or not it made him
// reel: a crowd's blows come a moment apart, and the knock-backs between them carry him back to the wall.
constexpr float kBlowsInARowSeconds = 2;
constexpr int kMostBlowsInARow = 2;
// How long he is spared after the reeling that such a run left him in: time to run, jump or roll clear of a crowd.
constexpr float kWayOutSeconds = 1;
using enum ObjectMotionStatusType;

struct Reaction {
  ObjectMotionStatusType FromFront;
  ObjectMotionStatusType FromBehind;
};

// By attack level, from 1.
constexpr Reaction kBreakReactions[] = {
    {OnHitBack, OnHitFront}, {OnHitBackFly, OnHitFrontFly}, {OnHitBackRoll, OnHitFrontRoll}};

// The factor that the soul balls give a property.
float Advance(BattleAttackPropertyType property) {
  return 1 + MyGameEntry::MyGameData->BattleAttackPropertyAdvancePercent(property);
}

}  // namespace

int HeroBaseEntity::HpValue() const { return MyGameEntry::MyGameData->TotalHPValue(); }

int HeroBaseEntity::CurrentHp() const { return MyGameEntry::MyGameData->HP(); }

void HeroBaseEntity::SetCurrentHp(int hp) { MyGameEntry::MyGameData->SetHP(hp); }

void HeroBaseEntity::SetAndAnnounceHp(int hp) {
  const int oldHp = CurrentHp();
  SetCurrentHp(hp);
  OnHpValueChanged(oldHp, CurrentHp(), HpValue());
}

void HeroBaseEntity::OnAllowConsumeBloodVialEvent(const AllowConsumeBloodVialEventArgs& offer) {
  if (IsDeath()) return;
  const int healed = std::min(HpValue() - CurrentHp(), offer.RecoverValue);
  SetHpOffset(healed);
  if (healed > 0) Fire(ConsumeBloodVialSuccessEventArgs{.ResumeValue = healed}, this);
}

float HeroBaseEntity::AttackValue() const {
  return AttackBuffValue() + OriginAttackValue * Advance(BattleAttackPropertyType::Attack);
}

float HeroBaseEntity::DefendValue() const {
  return DefendBuffValue() + OriginDefendValue * Advance(BattleAttackPropertyType::Defend);
}

DamageBuffRatios HeroBaseEntity::BuffDamageRatios() const {
  using Property = BattleAttackPropertyType;
  return {.BuffBleedDamageRatio = Advance(Property::BuffBleed),
          .BuffIceDamageRatio = Advance(Property::BuffIce),
          .BuffFireDamageRatio = Advance(Property::BuffFire),
          .BuffPoisonDamageRatio = Advance(Property::BuffPoison),
          .BuffElectricDamageRatio = Advance(Property::BuffElectric)};
}

void HeroBaseEntity::SetUntouchable(bool untouchable) {
  BattleProperty = untouchable ? BattlePropertyType::DisAttack : BattlePropertyType::Idle;
  EnabledShell(!untouchable);
}

bool HeroBaseEntity::IsUnhurtable() const {
  return ObjectBaseEntity::IsUnhurtable() || m_isWaking || m_isPinned || m_wayOut.IsRunning() ||
         (MyGameEntry::MyInput && MyGameEntry::MyInput->GuardsHero());
}

// Whichever side the blows come from: with a wall behind him they beat him against it, with one ahead of him they knock
// him back into the crowd that stands before it.
bool HeroBaseEntity::HasWallNear(Vec2 feet) const {
  const Vec2 center = feet + Up() * (Height() / 2 + kLowestWall);
  const Vec2 across = WorldGravity::Across();
  return GroundAhead(center, across, kPinnedWallGap) || GroundAhead(center, -across, kPinnedWallGap);
}

// Measured over the head of him standing, so that a crouch or a roll does not raise the roof.
bool HeroBaseEntity::IsUnderALowRoof(Vec2 feet) const {
  const Vec2 center = feet + Up() * (Height() / 2);
  return GroundAhead(center, Up(), kLowRoofGap + std::max(0.f, Data().BodyStandHeight - Height())).has_value();
}

// A run of blows in a corner lasts until one finds him out of it. In the air, in his own attack or crouched under a
// roof a blow may leave him as he was, so the time between them counts as well as the reeling.
void HeroBaseEntity::OnHit(const OnHitData& hit) {
  const bool reels = Status == BattleObjectStatusType::OnHit || Status == BattleObjectStatusType::Vertigo;
  const bool goesOn = reels || (m_lastBlowStep && !Clock::HasReachedSince(*m_lastBlowStep, kBlowsInARowSeconds));
  const bool cornered = HasWallNear() || IsUnderALowRoof();
  m_blowsInARow = cornered && goesOn ? m_blowsInARow + 1 : 1;
  m_lastBlowStep = Clock::StepCount();
  ObjectBaseEntity::OnHit(hit);
  if (cornered && m_blowsInARow >= kMostBlowsInARow && !IsDeath()) m_isPinned = true;
}

void HeroBaseEntity::KeepRespite(bool takesStep) {
  const bool reels = Status == BattleObjectStatusType::OnHit || Status == BattleObjectStatusType::Vertigo;
  if (m_isPinned && (IsDeath() || !reels)) {
    m_isPinned = false;
    m_wayOut.Start(kWayOutSeconds);
  } else if (takesStep) {
    m_wayOut.Tick();
  }
}

bool HeroBaseEntity::IsInFront(const IBattleObject* attacker) const {
  return !attacker || IsForwardDirction(attacker->Self().Position());
}

void HeroBaseEntity::OnBattleOnHit(const OnHitData& hit) {
  ObjectBaseEntity::OnBattleOnHit(hit);
  if (m_onhitEffect.IsSameUse()) return;
  auto* effect = AttachItem<HeroOnHitEffectItem>();
  m_onhitEffect = effect;
  if (effect) effect->SetData(kOnHitEffectSeconds);
}

void HeroBaseEntity::OnBattleBreak(const OnHitData& hit) {
  if (IsDeath()) return;
  ClearOnHitBreakCachedSet();
  const int level = hit.BattleAttackLevel;
  const int absorbedLevel = MyGameEntry::MyDataTable->GameConfig->HeroOnHitBattleAttackLevelThresholdByDefend;
  if ((IsDefendStatus() && level <= absorbedLevel) || !AllowStand()) return;
  if (level < 1 || level > std::ssize(kBreakReactions)) return;
  const Reaction& reaction = kBreakReactions[level - 1];
  SetOperateAndFsm(IsInFront(hit.Attacker) ? reaction.FromFront : reaction.FromBehind);
}

void HeroBaseEntity::OnBattleVertigo(const OnHitData& hit) {
  ObjectBaseEntity::OnBattleVertigo(hit);
  ClearOnHitVertigoCachedSet();
  if (!AllowStand()) return;
  const float seconds = Data().VertigoTime * std::max(0.f, 1 - Buffs().VertigoTimePercentDefendBuff);
  SetOperateAndFsm(Vertigo, MakeHeroData(FsmHeroVertigoData{seconds}));
}

void HeroBaseEntity::OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) {
  if (IsDeath() || !AllowStand()) return;
  SetOperateAndFsm(IsInFront(attacker) ? OnHitBack : OnHitFront, MakeHeroData(FsmHeroOnHitData{.Freeze = true}));
}

// Whoever hears of the death may revive the hero on the spot.
void HeroBaseEntity::OnDeath(const OnHitData& hit) {
  ObjectBaseEntity::OnDeath(hit);
  if (!IsDeath()) return;
  const bool fallsBackwards = hit.Attacker ? IsInFront(hit.Attacker) : Random::Coin();
  SetOperateAndFsm(fallsBackwards ? OnHitBackDeath : OnHitFrontDeath,
                   MakeHeroData(FsmHeroDeadBaseData{hit.Attacker, hit.BattleAttackLevel}));
}

}  // namespace qv
