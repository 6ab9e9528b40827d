#include "game/combat/battle_attack_data.h"

#include "game/events/combat_events.h"

namespace qv {

void BattleAttackData::Strike(std::span<const Ref<Collider>> colliders) const {
  Fire(RequestExcuteAttackEventArgs{.NeedExcuteColliders = colliders, .BattleData = this}, AttackerChild.As<Tracked>());
}

}  // namespace qv
