// One blow, shot or strike of a trap, as it is sent to BattleComponent.
#pragma once

#include <span>
#include <string>

#include "engine/physics/collider.h"
#include "game/combat/battle_object.h"
#include "game/tables/battle_values.h"

namespace qv {

struct BattleAttackData {
  // A victim is hurt at most once per id, unless ContinueDamage is set.
  int AttackID = 0;
  AttackPropertyType AttackProperty = AttackPropertyType::Null;
  // The part that strikes, whose attack value counts, and the one it belongs to, whose camp counts. Should the owner
  // be gone, the part's camp counts.
  Ref<IBattleObject> AttackerChild;
  Ref<IBattleObject> AttackerOwner;
  std::string AttackAnimationName;
  float AttackDamageRatio = 0;
  BattleAttackType AttackType = BattleAttackType::Null;
  bool ContinueDamage = false;
  // Damage, reactions, critical chance and level, before the damage formula.
  float OriginDamageValue = 0;
  float OriginSpasticityValue = 0;
  float OriginBreakValue = 0;
  float OriginVertigoValue = 0;
  float OriginRepelValue = 0;
  Vec2 OriginRepelDirectionValue{0, 0};
  float OriginCriticalProbability = 0;
  int BattleAttackLevel = 0;

  // Those values as a table's record holds them; and a copy that takes them from one.
  BattleAttackValueData Origin() const;
  BattleAttackData WithOrigin(const BattleAttackValueData& values) const;

  // Lets the attack hurt its earlier victims again.
  void ResetAttackID(int attackID) { AttackID = attackID; }
  // Fires the hit request against the colliders that the attack touches.
  void Strike(std::span<const Ref<Collider>> colliders) const;
};

}  // namespace qv
