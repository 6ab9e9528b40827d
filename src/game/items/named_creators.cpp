// The pool's creators that callers know by the kind's name.
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/fly_saw_pitfall_item.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/combat/attack_items/magic_balls.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/attack_items/thor_items.h"
#include "game/combat/attack_items/venom.h"
#include "game/combat/streamer_buff_item.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/items/effects/blood_items.h"
#include "game/items/effects/electric_line.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/trail_items.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/effects/warning_items.h"
#include "game/items/item_object_pool_component.h"
#include "game/items/pickups/equipment_items.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/portals/portal_item.h"

namespace qv {

// Each is CreateAs for its own kind.
#define QV_NAMED_CREATOR(Kind) \
  Kind* ItemObjectPoolComponent::Create##Kind(const Pose& pose) { return CreateAs<Kind>(pose); }

// This line defines ItemObjectPoolComponent::CreatePistolBulletItem(const Pose& pose), which
// returns CreateAs<PistolBulletItem>(pose). The argument is both pasted into the method's name and
// used as the type, so it must be the exact class name, and the header must declare a matching
// method. Default poses stand in that declaration and cannot be repeated here. CreateAs takes the
// typeid of the class and casts down to it, which needs the full definition, hence an include for
// each kind. A line here does not register the kind: until ItemKinds::Add has run for it, its
// creator returns null.
QV_NAMED_CREATOR(PistolBulletItem)
QV_NAMED_CREATOR(PistolBulletFireItem)
QV_NAMED_CREATOR(ArrowItem)
QV_NAMED_CREATOR(MittsLaserItem)
QV_NAMED_CREATOR(MittsDefendCounterFireItem)
QV_NAMED_CREATOR(VertigoStarItem)
QV_NAMED_CREATOR(ReliveEffectItem)
QV_NAMED_CREATOR(BattleStatusTextItem)
QV_NAMED_CREATOR(StreamerBuffItem)
QV_NAMED_CREATOR(ThorHammerItem)
QV_NAMED_CREATOR(ThorLightningItem)
QV_NAMED_CREATOR(ThorHammerExplosionItem)
QV_NAMED_CREATOR(SnowGirlBallItem)
QV_NAMED_CREATOR(SnowGirlStorageForceItem)
QV_NAMED_CREATOR(SnowGirlWindstormItem)
QV_NAMED_CREATOR(RobotWhiteBallItem)
QV_NAMED_CREATOR(GroundAttackStorageItem)
QV_NAMED_CREATOR(GroundFireAttackItem)
QV_NAMED_CREATOR(GroundPoisonFogAttackItem)
QV_NAMED_CREATOR(FirePoisonFogItem)
QV_NAMED_CREATOR(TrailLineItem)
QV_NAMED_CREATOR(MoveTrailLightPointItem)
QV_NAMED_CREATOR(WeaponsItem)
QV_NAMED_CREATOR(SkillsItem)
QV_NAMED_CREATOR(HeroBattleColliderItem)
QV_NAMED_CREATOR(KingCobraVenomItem)
QV_NAMED_CREATOR(KingCobraVenomExplosionItem)
QV_NAMED_CREATOR(GoblinMageBallItem)
QV_NAMED_CREATOR(GoblinVenomBallItem)
QV_NAMED_CREATOR(GirlArcherArrowItem)
QV_NAMED_CREATOR(GroundAttackIceItem)
QV_NAMED_CREATOR(IceGuardianWhirlWindItem)
QV_NAMED_CREATOR(StorageForceItem)
QV_NAMED_CREATOR(AttackDirectionLineItem)
QV_NAMED_CREATOR(FlashItem)
QV_NAMED_CREATOR(LightPointJetItem)
QV_NAMED_CREATOR(QuickSilverFlashEffectItem)
QV_NAMED_CREATOR(ElectricLineItem)
QV_NAMED_CREATOR(WallBloodItem)
QV_NAMED_CREATOR(SprayItem)
QV_NAMED_CREATOR(FlySawPitfallItem)
QV_NAMED_CREATOR(InterActiveTipItem)
QV_NAMED_CREATOR(PortalItem)
QV_NAMED_CREATOR(CommonItem)

#undef QV_NAMED_CREATOR

}  // namespace qv
