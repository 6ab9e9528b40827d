/*
 * Turns trigger contacts into the stages of a fall. OnStarted gives each set of areas its own
 * handler, and each handler first asks WholeCombatant who has come in. The damage stage builds an
 * attack with the chasm itself as attacker, and the reset stage picks the place to return to. The
 * stages are linked by the camera's PauseFollow flag, which the camera area sets and the reset
 * area clears for a living hero.
 */
#include "game/world/interaction/drop_trigger_listener.h"

#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/prop_events.h"
#include "game/items/hero_prop.h"
#include "game/services/camera/camera_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kLethalDamage = 2147483648.f;
constexpr float kEffectSeconds = 1;
constexpr SoundCue kFallSound{.Path = "Sounds/Common/FullChasm.mp3"};

// A combatant in its own right, not a shot of one.
IBattleObject* WholeCombatant(const Collider& collider) {
  auto* combatant = collider.Object().Find<IBattleObject>();
  return combatant && combatant->Owner() == combatant ? combatant : nullptr;
}

}  // namespace

void DropTriggerListener::Describe(Fields& fields) {
  fields("DamageValue", m_damageValue);
  fields("BattleAttackValue", m_battleAttackValue);
  fields("Prop", m_prop);
  fields("SafePoints", m_safePoints);
  fields("CameraCLSet", m_cameraCLSet);
  fields("DamageCLSet", m_damageCLSet);
  fields("ResetSafePointCLSet", m_resetSafePointCLSet);
}

void DropTriggerListener::OnStarted() {
  for (const auto& area : m_cameraCLSet) area->DOnTriggerEnter2D = {this, &DropTriggerListener::OnEnterCameraArea};
  for (const auto& area : m_damageCLSet) area->DOnTriggerEnter2D = {this, &DropTriggerListener::OnEnterDamageArea};
  for (const auto& area : m_resetSafePointCLSet) {
    area->DOnTriggerEnter2D = {this, &DropTriggerListener::OnEnterResetArea};
  }
}

void DropTriggerListener::OnEnterCameraArea(Collider& other) {
  const IBattleObject* faller = WholeCombatant(other);
  if (!faller || faller->Camp() != CampType::Hero) return;
  MyGameEntry::MyCamera->PauseFollow = true;
  Fire(HeroFullChasmEventArgs{}, this);
}

// Outside the hero's camp the result is kLethalDamage, whatever the victim's health. A hero that
// is an ObjectBaseEntity loses a share of its HpValue taken from the data table for this kind of
// prop: a share of 0.25 and an HpValue of 200 give 50.
float DropTriggerListener::DamageTo(IBattleObject& victim) const {
  if (victim.Camp() != CampType::Hero) return kLethalDamage;
  const auto* hero = dynamic_cast<const ObjectBaseEntity*>(&victim);
  return hero ? MyGameEntry::MyDataTable->GetPitfallDamagePercent(m_prop) * hero->HpValue() : m_damageValue;
}

void DropTriggerListener::OnEnterDamageArea(Collider& other) {
  IBattleObject* victim = WholeCombatant(other);
  // Shots end up here as well as objects without a combatant, since WholeCombatant gives null for
  // both. Unless the object carries an IHeroProp, nothing happens to it.
  if (!victim) {
    if (auto* prop = other.Object().Find<IHeroProp>()) Fire(RequestHeroPropResetSafePointEventArgs{.Prop = prop}, this);
    return;
  }

  const BattleAttackData fall{.AttackID = MyGameEntry::MyBattle->AttackID(),
                              .AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack,
                              .AttackerChild = this,
                              .AttackerOwner = this,
                              .AttackAnimationName = "Chasm",
                              .AttackDamageRatio = 1,
                              .AttackType = BattleAttackType::SelfAttack,
                              .OriginDamageValue = DamageTo(*victim),
                              .BattleAttackLevel = 1};
  // The pose is copied before the strike, because the strike may kill or move the victim, and the
  // effect and the sound belong where it was hit.
  const Pose pose = Pose::Of(victim->Self());
  const Ref<Collider> struck[] = {&other};
  fall.Strike(struck);
  ShowEffect<FullDamageEffectItem>(pose, kEffectSeconds);
  kFallSound.Play(pose.Position);
}

SceneObject* DropTriggerListener::NearestSafePoint(Vec2 position) const {
  const auto distance = [position](const SceneObject* point) { return Distance(point->Position(), position); };
  // The empty case must be caught first, since std::ranges::min needs at least one element. Of
  // points equally far away, the first in the list wins.
  return m_safePoints.empty() ? nullptr : std::ranges::min(m_safePoints, {}, distance).Get();
}

// A hero who fell dead goes back too, once he is revived, and until then the camera stays at the rim.
void DropTriggerListener::OnEnterResetArea(Collider& other) {
  IBattleObject* hero = WholeCombatant(other);
  if (!hero || hero->Camp() != CampType::Hero) return;
  // A safe point suits whatever is of the hero's camp, while the rescue without one needs an
  // ObjectBaseEntity.
  if (const SceneObject* point = NearestSafePoint(hero->Self().Position())) {
    Fire(RequestResetObjectEntitySafePointEventArgs{.Target = hero, .SafePoint = point->Position()}, this);
  } else if (auto* character = dynamic_cast<ObjectBaseEntity*>(hero)) {
    MyGameEntry::MyGameSceneSetting->RescueHero(*character);
  }
  if (!hero->IsDeath()) MyGameEntry::MyCamera->PauseFollow = false;
}

}  // namespace qv
