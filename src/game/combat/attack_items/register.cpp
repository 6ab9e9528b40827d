/*
 * Ties attack item classes to the string keys under which ItemKinds knows them. Each key is
 * spelled exactly like its class, and the single function does nothing but make these calls. Add
 * takes the class as a template argument, so a class added here also needs its header included
 * above.
 */
#include "game/register.h"

#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/electric_ring_item.h"
#include "game/combat/attack_items/fly_saw_pitfall_item.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/combat/attack_items/magic_balls.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/attack_items/thor_items.h"
#include "game/combat/attack_items/venom.h"

namespace qv {

void RegisterAttackItemClasses() {
  ItemKinds::Add<ArrowItem>("ArrowItem");
  ItemKinds::Add<GirlArcherArrowItem>("GirlArcherArrowItem");
  ItemKinds::Add<PistolBulletItem>("PistolBulletItem");
  ItemKinds::Add<MittsLaserItem>("MittsLaserItem");
  ItemKinds::Add<SkillGrappleItem>("SkillGrappleItem");
  ItemKinds::Add<ThrowPropItem>("ThrowPropItem");
  ItemKinds::Add<MittsDefendCounterFireItem>("MittsDefendCounterFireItem");
  ItemKinds::Add<GroundAttackStorageItem>("GroundAttackStorageItem");
  ItemKinds::Add<GroundAttackIceItem>("GroundAttackIceItem");
  ItemKinds::Add<GroundFireAttackItem>("GroundFireAttackItem");
  ItemKinds::Add<GroundPoisonFogAttackItem>("GroundPoisonFogAttackItem");
  ItemKinds::Add<GroundPoisonBubbleAttackItem>("GroundPoisonBubbleAttackItem");
  // BurstingBallItem leaves ShowExplosion pure and cannot be created, so only its two leaf classes
  // appear.
  ItemKinds::Add<SnowGirlBallItem>("SnowGirlBallItem");
  ItemKinds::Add<RobotWhiteBallItem>("RobotWhiteBallItem");
  // These two add nothing to GoblinBallItem, so they differ only in type and key. The shared base
  // has no key of its own.
  ItemKinds::Add<GoblinMageBallItem>("GoblinMageBallItem");
  ItemKinds::Add<GoblinVenomBallItem>("GoblinVenomBallItem");
  // The blob and its burst are separate items, because the blob asks the pool for the burst while
  // it is still spawned itself.
  ItemKinds::Add<KingCobraVenomItem>("KingCobraVenomItem");
  ItemKinds::Add<KingCobraVenomExplosionItem>("KingCobraVenomExplosionItem");
  ItemKinds::Add<ThorHammerItem>("ThorHammerItem");
  ItemKinds::Add<ThorLightningItem>("ThorLightningItem");
  ItemKinds::Add<DeathBallItem>("DeathBallItem");
  ItemKinds::Add<DeathWhirlWindItem>("DeathWhirlWindItem");
  ItemKinds::Add<IceGuardianWhirlWindItem>("IceGuardianWhirlWindItem");
  ItemKinds::Add<ElectricRingItem>("ElectricRingItem");
  ItemKinds::Add<FlySawPitfallItem>("FlySawPitfallItem");
}

}  // namespace qv
