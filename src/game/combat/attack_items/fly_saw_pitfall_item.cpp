/*
 * Moves a saw blade between two scene objects and cuts what it meets. SetData stores the route,
 * and StartOrStopFly then sends the blade off. Each contact goes through AddObject, which picks
 * the targets by camp and layer, to ExcuteDamage, which builds the attack and strikes. m_camp ties
 * the two directions together: Rebound sets it to Hero, which turns the cut to the enemy layer,
 * and the one flight slot is reused for the way back.
 */
#include "game/combat/attack_items/fly_saw_pitfall_item.h"

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// As long as the other traps wait between two blows.
constexpr float kRespiteSeconds = 0.5f;

}  // namespace

void FlySawPitfallItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Blade", m_tfBody);
  fields("HeroLayer", m_heroLayer);
  fields("EnemyLayer", m_enemyLayer);
  fields("FlySpeed", m_flySpeed);
  fields("RotateSpeed", m_rotateSpeed);
}

void FlySawPitfallItem::SetData(SceneObject& start, SceneObject& end, bool isWithStandable, bool reboundable) {
  // Rebound leaves the camp at Hero, so a reused blade has to be set back. The attack id is drawn
  // once here and serves both the way out and the way back.
  m_camp = CampType::Enemy;
  m_attackID = MyGameEntry::MyBattle->AttackID();
  m_tfStartPosition = &start;
  m_tfEndPosition = &end;
  m_isWithStandable = isWithStandable;
  m_reboundable = reboundable;
}

void FlySawPitfallItem::StartOrStopFly(bool value) {
  // Whatever flight was running ends first, so a repeated call starts again from the start
  // position, wherever the blade is now.
  m_flight.Stop();
  if (!value || !IsSpawned() || !m_tfStartPosition) return;
  m_fly = true;
  m_flight.Start(*this, FlyTo(m_tfStartPosition->Position(), m_tfEndPosition));
}

void FlySawPitfallItem::AttackSuccess(IBattleObject& victim, const OnHitData& hit) {
  constexpr SoundCue kCut{.Path = "Sounds/Hits/PitfallDamage.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
  kCut.Play(Position());
}

void FlySawPitfallItem::Rebound(IBattleObject& defender, int attackID) {
  // A blade that has not been sent off, or has been unspawned, cannot be turned back, nor can
  // anyone outside the hero's camp do it.
  if (!m_fly || defender.Camp() != CampType::Hero) return;
  m_camp = CampType::Hero;
  StartOrStopRebound(true);
}

void FlySawPitfallItem::StartOrStopRebound(bool value) {
  m_flight.StartOrStop(*this, value && IsSpawned(), FlyTo(Position(), m_tfStartPosition));
}

void FlySawPitfallItem::OnUpdate() {
  m_tfBody->SetLocalRotation(Repeat(m_tfBody->LocalRotation() + m_rotateSpeed * Clock::Delta(), 360));
}

void FlySawPitfallItem::AddObject(Collider& collision) {
  const LayerMask cut = m_camp == CampType::Hero ? m_enemyLayer : m_heroLayer;
  if (!m_fly || !cut.Contains(collision.Layer())) return;
  // On its way out it is a trap, and spares as the others do; sent back, it is the hero's blow.
  auto* victim = collision.Object().Find<IBattleObject>();
  if (victim && m_camp != CampType::Hero) {
    // The question comes before the grant: the other way round, each victim would already be
    // spared when asked about.
    if (MyGameEntry::MyBattle->IsSparedByTraps(*victim)) return;
    MyGameEntry::MyBattle->SpareFromTraps(*victim, kRespiteSeconds);
  }
  ExcuteDamage(ColliderList{&collision});
}

// A character of the hero's side loses a share of its hit points, whatever the damage value; the last one decides.
void FlySawPitfallItem::ExcuteDamage(const ColliderList& colliders) {
  BattleAttackData attack = BattleAttackData{.AttackID = m_attackID,
                                             .AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack,
                                             .AttackerChild = this,
                                             .AttackerOwner = this,
                                             .AttackDamageRatio = AttackDamageRatio,
                                             .AttackType = BattleAttackType::SelfAttack}
                                .WithOrigin(Values);
  for (const Ref<Collider>& collider : colliders) {
    const auto* victim = collider ? collider->Object().Find<ObjectBaseEntity>() : nullptr;
    // For the hero's camp the share replaces the origin damage: a share of 0.2 and an HpValue of
    // 50 give 10. Other victims leave the attack as it was built from Values.
    if (!victim || victim->Camp() != CampType::Hero) continue;
    const float share = MyGameEntry::MyDataTable->GetPitfallDamagePercent(Prop());
    attack.OriginDamageValue = share * static_cast<float>(victim->HpValue());
  }
  attack.Strike(colliders);
}

Routine FlySawPitfallItem::FlyTo(Vec2 from, Ref<SceneObject> goal) {
  // The time is fixed at take-off: 30 units at a speed of 15 take 2 s. The goal's position is read
  // anew on each update, so a moving goal is still met at the end. If the goal vanishes on the
  // way, the blade stands still until the time is up; with no goal or no distance it unspawns at
  // once.
  const float seconds = goal ? Distance(from, goal->Position()) / m_flySpeed : 0;
  if (seconds > 0) {
    co_await Tween(seconds, [this, from, &goal](float done) {
      if (goal) Object().SetPosition(Lerp(from, goal->Position(), done));
    });
  }
  Unspawn();
}

}  // namespace qv
