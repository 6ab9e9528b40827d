/*
 * Binds the effect classes to text names, so that code holding only a name can be matched to a C++
 * type. Parts that sit on a scene object go into ComponentTypes, and pooled items, which derive
 * from ItemBase, go into ItemKinds. Each string here equals the name of its class. Nothing is
 * created or shown by these calls; they only fill the two registries.
 */
#include "game/register.h"

#include "game/items/effects/blood_items.h"
#include "game/items/effects/debris_items.h"
#include "game/items/effects/electric_line.h"
#include "game/items/effects/frame_effect_items.h"
#include "game/items/effects/light_flash.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/spin.h"
#include "game/items/effects/sprite_split_item.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/trail_items.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/effects/warning_items.h"
#include "game/items/effects/wind_force.h"

namespace qv {

// A new effect class needs its header included above and a line in the matching block. The
// compiler checks the type in the angle brackets but not the string, so renaming a class leaves
// its old string in place without an error.
void RegisterEffectClasses() {
  ComponentTypes::Add<ElectricLine>("ElectricLine");
  ComponentTypes::Add<LightFlash>("LightFlash");
  ComponentTypes::Add<Rotate>("Rotate");
  // RotateControl derives from Rotate and still has its own entry, because a name is tied to
  // exactly the type in the angle brackets.
  ComponentTypes::Add<RotateControl>("RotateControl");
  ComponentTypes::Add<WindForce>("WindForce");

  // From here to WaveItem the kinds stand in alphabetical order, which makes a missing or doubled
  // entry easy to spot.
  ItemKinds::Add<AttackDirectionLineItem>("AttackDirectionLineItem");
  ItemKinds::Add<BattleStatusTextItem>("BattleStatusTextItem");
  ItemKinds::Add<BeetleDropGroundSmokeItem>("BeetleDropGroundSmokeItem");
  ItemKinds::Add<BleedItem>("BleedItem");
  ItemKinds::Add<BloodBlockJetItem>("BloodBlockJetItem");
  ItemKinds::Add<BloodExplosionItem>("BloodExplosionItem");
  ItemKinds::Add<BloodInJectItem>("BloodInJectItem");
  ItemKinds::Add<BloodItem>("BloodItem");
  ItemKinds::Add<BloodPointJetItem>("BloodPointJetItem");
  ItemKinds::Add<BloodVialBuffEffectItem>("BloodVialBuffEffectItem");
  ItemKinds::Add<CommonItem>("CommonItem");
  ItemKinds::Add<DebrisItem>("DebrisItem");
  ItemKinds::Add<DefendCounterFireEffectItem>("DefendCounterFireEffectItem");
  ItemKinds::Add<ElectricLineItem>("ElectricLineItem");
  ItemKinds::Add<FirePoisonFogItem>("FirePoisonFogItem");
  ItemKinds::Add<FlashItem>("FlashItem");
  ItemKinds::Add<GeneralDamageItem>("GeneralDamageItem");
  ItemKinds::Add<HammerExplosionItem>("HammerExplosionItem");
  ItemKinds::Add<HeroOnHitEffectItem>("HeroOnHitEffectItem");
  // HitItem, like many kinds here, adds no members to TimedEffectItem. It exists as a type of its
  // own so that it can have its own name, and with it its own template.
  ItemKinds::Add<HitItem>("HitItem");
  ItemKinds::Add<HpItem>("HpItem");
  ItemKinds::Add<IceExplosionItem>("IceExplosionItem");
  ItemKinds::Add<LightPointJetItem>("LightPointJetItem");
  ItemKinds::Add<MittsLaserExplosionItem>("MittsLaserExplosionItem");
  ItemKinds::Add<MoveTrailLightPointItem>("MoveTrailLightPointItem");
  ItemKinds::Add<PistolBulletExplosionItem>("PistolBulletExplosionItem");
  ItemKinds::Add<PistolBulletFireItem>("PistolBulletFireItem");
  ItemKinds::Add<QuickSilverFlashEffectItem>("QuickSilverFlashEffectItem");
  ItemKinds::Add<RedRobeSwordGroundAttackEffectItem>("RedRobeSwordGroundAttackEffectItem");
  ItemKinds::Add<ReliveEffectItem>("ReliveEffectItem");
  ItemKinds::Add<RobotWhiteBallExplosionItem>("RobotWhiteBallExplosionItem");
  ItemKinds::Add<RobotWhiteBallFireItem>("RobotWhiteBallFireItem");
  ItemKinds::Add<RunDustItem>("RunDustItem");
  ItemKinds::Add<SecondsJumpSmokeItem>("SecondsJumpSmokeItem");
  ItemKinds::Add<ShieldEffectItem>("ShieldEffectItem");
  ItemKinds::Add<SnowGirlBallExplosionItem>("SnowGirlBallExplosionItem");
  ItemKinds::Add<SnowGirlStorageForceItem>("SnowGirlStorageForceItem");
  ItemKinds::Add<SnowGirlWindstormItem>("SnowGirlWindstormItem");
  // SprayItem and WaveItem are entered, but their shared base WaterEffectItem is not. The same
  // goes for ShotExplosionItem and TimedEffectItem, which here serve only as bases.
  ItemKinds::Add<SprayItem>("SprayItem");
  ItemKinds::Add<SpriteBloodJetItem>("SpriteBloodJetItem");
  ItemKinds::Add<SpriteFadeItem>("SpriteFadeItem");
  ItemKinds::Add<SpriteSplitItem>("SpriteSplitItem");
  ItemKinds::Add<StoneFragmentItem>("StoneFragmentItem");
  ItemKinds::Add<StorageForceItem>("StorageForceItem");
  ItemKinds::Add<TalkMessageItem>("TalkMessageItem");
  ItemKinds::Add<ThorHammerExplosionItem>("ThorHammerExplosionItem");
  ItemKinds::Add<TrailLineItem>("TrailLineItem");
  ItemKinds::Add<VertigoHitEffectItem>("VertigoHitEffectItem");
  ItemKinds::Add<VertigoStarItem>("VertigoStarItem");
  ItemKinds::Add<WallBloodItem>("WallBloodItem");
  ItemKinds::Add<WarnAttackTipItem>("WarnAttackTipItem");
  ItemKinds::Add<WarnBattleTipItem>("WarnBattleTipItem");
  ItemKinds::Add<WaveItem>("WaveItem");
  // The only kind that passes a second argument, a folder under UI; the others rely on the
  // default.
  ItemKinds::Add<UIItem>("UIItem", "Assets/GameMain/UI/UIItems/");
}

}  // namespace qv
