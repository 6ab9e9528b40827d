// The base of everything that carries an attack away from its character: shots, waves and areas.
//
//   if (auto* arrow = CreateItem<ArrowItem>(pose)) arrow->SetData(0.5f, 0.5f, Forward() * 25, attack);
#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/combat/battle_attack_data.h"
#include "game/combat/owned_attack.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

// An item is harmless until its SetData arms it. It keeps a copy of the attack, makes itself the attacking part, and
// takes the attack's AttackerOwner for its owner. It flies on when that one is gone, with the values last seen.
class AttackItem : public ItemBase, public OwnedAttack, public ContactListener {
 public:
  void Describe(Fields& fields) override;

  SceneObject& Self() const override { return Object(); }
  // Its owner's, or the defender's once it is turned back.
  CampType Camp() const override { return m_camp; }
  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override;

 protected:
  // Whom a hit check passes over, and how it asks the others.
  struct HitRule {
    bool SkipsDead = true;
    bool AsksWithId = true;  // the hero's shots ask with id 0
    bool StopsAtFirst = true;
  };

  void OnUnspawn() override;
  void Arm(const BattleAttackData& attack);
  // For an item that another one raises: call it before SetData, in case their owner is gone by now.
  void InheritFrom(const AttackItem& parent);
  bool IsArmed() const { return m_battleData.has_value(); }
  void Disarm();

  // From here on it carries the same attack for the defender, under a new id, against the caster's side.
  void TurnBack(IBattleObject& defender, int attackID);
  bool IsTurnedBack() const { return m_withstandBattleData.has_value(); }
  // Only once it is turned back.
  const BattleAttackData& WithstandBattleData() const { return *m_withstandBattleData; }
  const BattleAttackData& CarriedAttack() const { return IsTurnedBack() ? WithstandBattleData() : *m_battleData; }

  // The characters that its collider touches, on the side that it now flies against.
  ColliderList Touching() const;
  // Any of these may send the item back to its pool: a parry, or a kill that hides its owner.
  void Strike(const ColliderList& colliders);
  bool Agrees(IBattleObject& victim, int attackID);
  // Strikes on that many fixed steps in a row, at whoever has been inside on any of them: a stop holds it.
  Routine StrikeForAMoment(int checkColliderCount);
  // Asks each opponent that it touches, and strikes if one agrees. Answers whether one did.
  bool StrikeIfAgreed(HitRule rule);
  // Whom it touches is told here before being asked.
  virtual void OnOpponentMet() {}

  // Lowers the damage ratio from `startRatio` until, at a share of 1, the attack deals a single point.
  void DropOffDamage(float startRatio, float share);
  // Turns its right axis along `direction`, keeping its top up.
  void Aim(Vec2 direction);
  Vec2 WayTo(const IBattleObject& other) const { return other.Self().Position() - Position(); }
  // Where the owner stands, or last stood.
  Vec2 OwnerPosition();
  void ShowEffectObject(bool show);
  // Particles that are under way play out.
  void SetEmitting(bool emitting);

  static IBattleObject* CombatantOf(const Collider& collider) { return collider.Object().Find<IBattleObject>(); }
  static LayerMask GroundMask();

  // Each is null where the template has none.
  Ref<RigidBody> m_body;
  Ref<Collider> m_collider;
  // It is switched on only once the item is in place, so that its trail and particles start from there.
  Ref<SceneObject> m_goEffect;

  ContactFilter m_cf2dAttackable;
  ContactFilter m_cf2dRebound;
  std::optional<BattleAttackData> m_battleData;
  // What a landed hit inflicts.
  DamageBuffType m_buff = DamageBuffType::Null;
  float m_buffDamageRatio = 1;

 private:
  CampType m_camp = CampType::Null;
  Vec2 m_ownerPosition;
  std::optional<BattleAttackData> m_withstandBattleData;
};

}  // namespace qv
