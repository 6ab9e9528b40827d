#include "game/register.h"

#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"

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
}

}  // namespace qv
