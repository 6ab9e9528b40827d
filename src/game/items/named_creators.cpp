// The pool's creators that callers know by the kind's name.
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/streamer_buff_item.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

PistolBulletItem* ItemObjectPoolComponent::CreatePistolBulletItem(const Pose& pose) {
  return CreateAs<PistolBulletItem>(pose);
}

PistolBulletFireItem* ItemObjectPoolComponent::CreatePistolBulletFireItem(const Pose& pose) {
  return CreateAs<PistolBulletFireItem>(pose);
}

ArrowItem* ItemObjectPoolComponent::CreateArrowItem(const Pose& pose) { return CreateAs<ArrowItem>(pose); }

MittsLaserItem* ItemObjectPoolComponent::CreateMittsLaserItem(const Pose& pose) {
  return CreateAs<MittsLaserItem>(pose);
}

MittsDefendCounterFireItem* ItemObjectPoolComponent::CreateMittsDefendCounterFireItem(const Pose& pose) {
  return CreateAs<MittsDefendCounterFireItem>(pose);
}

VertigoStarItem* ItemObjectPoolComponent::CreateVertigoStarItem(const Pose& pose) {
  return CreateAs<VertigoStarItem>(pose);
}

ReliveEffectItem* ItemObjectPoolComponent::CreateReliveEffectItem(const Pose& pose) {
  return CreateAs<ReliveEffectItem>(pose);
}

BattleStatusTextItem* ItemObjectPoolComponent::CreateBattleStatusTextItem(const Pose& pose) {
  return CreateAs<BattleStatusTextItem>(pose);
}

StreamerBuffItem* ItemObjectPoolComponent::CreateStreamerBuffItem(const Pose& pose) {
  return CreateAs<StreamerBuffItem>(pose);
}

}  // namespace qv
