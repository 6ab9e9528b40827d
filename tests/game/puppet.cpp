/*
 * Puts a character with fixed values into the scene, lets it strike without any states or
 * animation of an attack, and writes down by name how it reacts to blows. Show creates it and runs
 * frames until it is loaded, and OnShow then sets its values. Blow builds an attack and Land
 * delivers it, while the battle overrides fill Reactions in the order in which the hits take
 * effect.
 */
#include "game/puppet.h"

#include "engine/scene/world.h"
#include "game/combat/battle_component.h"
#include "game/services/entities/entity_extension.h"

namespace qv {

Puppet& Puppet::Show(Vec2 position, CampType camp) {
  const auto data = std::make_shared<ObjectBaseEntityData>();
  data->Id = EntityExtension::GenerateSerialId();
  data->Position = position;
  data->Camp = camp;
  if (camp != CampType::Enemy) data->JoinPlayerSide(camp);
  MyGameEntry::Entity->ShowEntity(data->Id, EntityLogicType::Of<Puppet>(), "Templates/Character.prefab", "Enemy",
                                  std::shared_ptr<EntityData>(data));
  while (MyGameEntry::Entity->IsLoadingEntity(data->Id)) World::Get().RunFrame(Clock::FixedStep());
  return dynamic_cast<Puppet&>(*MyGameEntry::Entity->GetEntity(data->Id));
}

void Puppet::OnShow(const UserData& userData) {
  ObjectBaseEntity::OnShow(userData);
  // Every camp but Enemy counts as Player here. The layer is looked up by the tag, so the tag has
  // to be set first.
  Object().Tag = Camp() == CampType::Enemy ? "Enemy" : "Player";
  Object().SetLayer(LayerId(Object().Tag));
  AnimationController->SetObjectName("Ardun");
  OriginHpValue = kHp;
  SetCurrentHp(kHp);
  OriginAttackValue = 100;
  OriginThresholds.fill({.Time = 1, .Damage = kUnlimited});
  Reactions.clear();
}

BattleAttackData Puppet::Blow(BattleAttackValueData values) {
  // Raises a level left at 0 to 1; a level of 3 stays as it is.
  values.BattleAttackLevel = std::max(values.BattleAttackLevel, 1);
  return BattleAttackData{.AttackID = MyGameEntry::MyBattle->AttackID(),
                          .AttackProperty = AttackPropertyType::GenericAttack,
                          .AttackerChild = this,
                          .AttackerOwner = this,
                          .AttackDamageRatio = 1}
      .WithOrigin(values);
}

void Puppet::Land(const BattleAttackData& blow, ObjectBaseEntity& victim) {
  // Strikes the victim's main collider directly, so the two need not stand near each other.
  blow.Strike(ColliderList{victim.MainCollider});
}

// Break and Vertigo come here without their base handling, unlike Spasticity and Repel.
void Puppet::Note(HitReaction reaction) {
  Reactions.emplace_back(EnumName(reaction));
  ClearOnHitCachedSet(reaction);
}

void Puppet::OnBattleSpasticity(const OnHitData& hit) {
  ObjectBaseEntity::OnBattleSpasticity(hit);
  Reactions.push_back("Spasticity");
}

void Puppet::OnBattleRepel(const OnHitData& hit) {
  ObjectBaseEntity::OnBattleRepel(hit);
  Reactions.push_back("Repel");
}

void Puppet::OnSelfDeath(const OnHitData& hit) {
  // Noted before the puppet may hide. The base is not called, so without HidesOnDeath it stays in
  // the scene.
  Reactions.push_back("Death");
  if (HidesOnDeath) HideSelf();
}

// As a state would, it sets its velocity anew in every step.
void Puppet::OnFixedUpdateEndEvent(float step, float realStep) {
  SetMoveOffsetVelocity(MoveVelocity);
  ObjectBaseEntity::OnFixedUpdateEndEvent(step, realStep);
}

}  // namespace qv
