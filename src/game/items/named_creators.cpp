// The pool's creators that callers know by the kind's name.
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/magic_balls.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/attack_items/thor_items.h"
#include "game/combat/streamer_buff_item.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/trail_items.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/item_object_pool_component.h"
#include "game/items/pickups/equipment_items.h"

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

ThorHammerItem* ItemObjectPoolComponent::CreateThorHammerItem(const Pose& pose) {
  return CreateAs<ThorHammerItem>(pose);
}

ThorLightningItem* ItemObjectPoolComponent::CreateThorLightningItem(const Pose& pose) {
  return CreateAs<ThorLightningItem>(pose);
}

ThorHammerExplosionItem* ItemObjectPoolComponent::CreateThorHammerExplosionItem(const Pose& pose) {
  return CreateAs<ThorHammerExplosionItem>(pose);
}

SnowGirlBallItem* ItemObjectPoolComponent::CreateSnowGirlBallItem(const Pose& pose) {
  return CreateAs<SnowGirlBallItem>(pose);
}

SnowGirlStorageForceItem* ItemObjectPoolComponent::CreateSnowGirlStorageForceItem(const Pose& pose) {
  return CreateAs<SnowGirlStorageForceItem>(pose);
}

SnowGirlWindstormItem* ItemObjectPoolComponent::CreateSnowGirlWindstormItem(const Pose& pose) {
  return CreateAs<SnowGirlWindstormItem>(pose);
}

RobotWhiteBallItem* ItemObjectPoolComponent::CreateRobotWhiteBallItem(const Pose& pose) {
  return CreateAs<RobotWhiteBallItem>(pose);
}

GroundAttackStorageItem* ItemObjectPoolComponent::CreateGroundAttackStorageItem(const Pose& pose) {
  return CreateAs<GroundAttackStorageItem>(pose);
}

GroundFireAttackItem* ItemObjectPoolComponent::CreateGroundFireAttackItem(const Pose& pose) {
  return CreateAs<GroundFireAttackItem>(pose);
}

GroundPoisonFogAttackItem* ItemObjectPoolComponent::CreateGroundPoisonFogAttackItem(const Pose& pose) {
  return CreateAs<GroundPoisonFogAttackItem>(pose);
}

FirePoisonFogItem* ItemObjectPoolComponent::CreateFirePoisonFogItem(const Pose& pose) {
  return CreateAs<FirePoisonFogItem>(pose);
}

TrailLineItem* ItemObjectPoolComponent::CreateTrailLineItem(const Pose& pose) { return CreateAs<TrailLineItem>(pose); }

MoveTrailLightPointItem* ItemObjectPoolComponent::CreateMoveTrailLightPointItem(const Pose& pose) {
  return CreateAs<MoveTrailLightPointItem>(pose);
}

WeaponsItem* ItemObjectPoolComponent::CreateWeaponsItem(const Pose& pose) { return CreateAs<WeaponsItem>(pose); }

SkillsItem* ItemObjectPoolComponent::CreateSkillsItem(const Pose& pose) { return CreateAs<SkillsItem>(pose); }

}  // namespace qv
