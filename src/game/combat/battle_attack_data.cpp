/*
 * Converts an attack's base values to and from a table's record, with Origin and WithOrigin
 * mapping the same eight values, and sends the attack out as a hit request.
 */
#include "game/combat/battle_attack_data.h"

#include "game/events/combat_events.h"

namespace qv {

BattleAttackValueData BattleAttackData::Origin() const {
  return {.DamageValue = OriginDamageValue,
          .SpasticityValue = OriginSpasticityValue,
          .BreakValue = OriginBreakValue,
          .VertigoValue = OriginVertigoValue,
          .RepelValue = OriginRepelValue,
          .RepelDirection = OriginRepelDirectionValue,
          .CriticalProbability = OriginCriticalProbability,
          .BattleAttackLevel = BattleAttackLevel};
}

BattleAttackData BattleAttackData::WithOrigin(const BattleAttackValueData& values) const {
  // The id, attacker, type and damage ratio carry over from this attack, which itself stays
  // unchanged.
  BattleAttackData attack = *this;
  attack.OriginDamageValue = values.DamageValue;
  attack.OriginSpasticityValue = values.SpasticityValue;
  attack.OriginBreakValue = values.BreakValue;
  attack.OriginVertigoValue = values.VertigoValue;
  attack.OriginRepelValue = values.RepelValue;
  attack.OriginRepelDirectionValue = values.RepelDirection;
  attack.OriginCriticalProbability = values.CriticalProbability;
  attack.BattleAttackLevel = values.BattleAttackLevel;
  return attack;
}

void BattleAttackData::Strike(std::span<const Ref<Collider>> colliders) const {
  // The request holds this attack by address and the colliders as a span, so both have to live
  // until its handlers are done.
  Fire(RequestExcuteAttackEventArgs{.NeedExcuteColliders = colliders, .BattleData = this}, AttackerChild.As<Tracked>());
}

}  // namespace qv
