/*
 * Refuses a blow in two steps, the rebound first and then a burst of light, whose place and facing
 * both come from the guard's pose.
 */
#include "game/enemies/roster2/turn_aside.h"

#include "game/combat/battle_component.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {

void TurnAside(EnemyBaseEntity& guard, IBattleObject& attacker) {
  constexpr Vec2 kGuardPoint{0.5f, 0};
  attacker.Rebound(guard, MyGameEntry::MyBattle->AttackID());
  ShowEffect(&ItemObjectPoolComponent::CreateLightPointJetItem,
             guard.FacingPose().At(guard.ConverLocalPositionToWorldPosition(kGuardPoint)));
}

}  // namespace qv
