// One pool per kind of item.
//
//   if (auto* splash = CreateItem<BloodInJectItem>(Pose::Along(position, direction))) splash->SetData(1);
#pragma once

#include <typeindex>

#include "engine/scene/component_types.h"
#include "framework/base/framework_component.h"
#include "framework/pool/object_pool.h"
#include "game/items/item_base.h"
#include "game/services/pose.h"
#include "game/shell/my_game_entry.h"

namespace qv {

// A kind is a class with a template of the same name, content/items/NAME.prefab. Its pool is named after it with
// "ObjectPool" added: "ArrowItemObjectPool", "PortalItemObjectPool", "MiningMachineItemObjectPool", and
// "UIItemObjectPool" for the one kind whose template lies with the widgets.
struct ItemKind {
  std::type_index Type;
  std::string Name;
  std::string TemplatePath;
};

// Each folder's register function adds its kinds.
class ItemKinds {
 public:
  // Also makes the class known to content.
  template <class Item>
  static void Add(const std::string& name, std::string_view folder = "Assets/GameMain/Items/") {
    ComponentTypes::Add<Item>(name);
    Add({typeid(Item), name, std::string(folder) + name + ".prefab"});
  }
  static const std::vector<ItemKind>& All();

 private:
  static void Add(ItemKind kind);
};

class ArrowItem;
class AttackDirectionLineItem;
class BattleStatusTextItem;
class CommonItem;
class ElectricLineItem;
class FirePoisonFogItem;
class FlashItem;
class FlySawPitfallItem;
class GirlArcherArrowItem;
class GoblinMageBallItem;
class GoblinVenomBallItem;
class GroundAttackIceItem;
class GroundAttackStorageItem;
class GroundFireAttackItem;
class GroundPoisonFogAttackItem;
class HeroBattleColliderItem;
class IceGuardianWhirlWindItem;
class InterActiveTipItem;
class KingCobraVenomExplosionItem;
class KingCobraVenomItem;
class LightPointJetItem;
class MittsDefendCounterFireItem;
class MittsLaserItem;
class MoveTrailLightPointItem;
class PistolBulletFireItem;
class PistolBulletItem;
class PortalItem;
class QuickSilverFlashEffectItem;
class ReliveEffectItem;
class RobotWhiteBallItem;
class SkillsItem;
class SnowGirlBallItem;
class SnowGirlStorageForceItem;
class SnowGirlWindstormItem;
class SprayItem;
class StorageForceItem;
class StreamerBuffItem;
class ThorHammerExplosionItem;
class ThorHammerItem;
class ThorLightningItem;
class TrailLineItem;
class VertigoStarItem;
class WallBloodItem;
class WeaponsItem;

class ItemObjectPoolComponent : public FrameworkComponent {
 public:
  // Items hang here unless their creator attaches them to something.
  SceneObject& Parent() const { return Object(); }

  // An active item in that pose, at unit scale. Null when the kind has no template, which is logged once.
  ItemBase* Create(std::type_index kind, const Pose& pose);
  // The same, typed.
  template <class Item>
  Item* CreateAs(const Pose& pose = {}) {
    return static_cast<Item*>(Create(typeid(Item), pose));
  }

  // The kinds that callers ask for by name. Each is CreateAs for its own kind.
  ThorHammerItem* CreateThorHammerItem(const Pose& pose = {});
  ThorLightningItem* CreateThorLightningItem(const Pose& pose = {});
  ThorHammerExplosionItem* CreateThorHammerExplosionItem(const Pose& pose = {});
  SnowGirlBallItem* CreateSnowGirlBallItem(const Pose& pose = {});
  SnowGirlStorageForceItem* CreateSnowGirlStorageForceItem(const Pose& pose = {});
  SnowGirlWindstormItem* CreateSnowGirlWindstormItem(const Pose& pose = {});
  RobotWhiteBallItem* CreateRobotWhiteBallItem(const Pose& pose = {});
  GroundAttackStorageItem* CreateGroundAttackStorageItem(const Pose& pose = {});
  GroundFireAttackItem* CreateGroundFireAttackItem(const Pose& pose = {});
  GroundPoisonFogAttackItem* CreateGroundPoisonFogAttackItem(const Pose& pose = {});
  FirePoisonFogItem* CreateFirePoisonFogItem(const Pose& pose = {});
  TrailLineItem* CreateTrailLineItem(const Pose& pose = {});
  MoveTrailLightPointItem* CreateMoveTrailLightPointItem(const Pose& pose = {});
  WeaponsItem* CreateWeaponsItem(const Pose& pose = {});
  SkillsItem* CreateSkillsItem(const Pose& pose = {});

  // What the hero's ranged weapons launch, and the pistol's muzzle flash.
  PistolBulletItem* CreatePistolBulletItem(const Pose& pose);
  PistolBulletFireItem* CreatePistolBulletFireItem(const Pose& pose);
  ArrowItem* CreateArrowItem(const Pose& pose);
  MittsLaserItem* CreateMittsLaserItem(const Pose& pose);
  MittsDefendCounterFireItem* CreateMittsDefendCounterFireItem(const Pose& pose);
  // The hero's hit boxes, hung on the hero each time it is shown.
  HeroBattleColliderItem* CreateHeroBattleColliderItem(const Pose& pose = {});
  // What enemies launch, and the marks of their attacks.
  KingCobraVenomItem* CreateKingCobraVenomItem(const Pose& pose = {});
  KingCobraVenomExplosionItem* CreateKingCobraVenomExplosionItem(const Pose& pose = {});
  GoblinMageBallItem* CreateGoblinMageBallItem(const Pose& pose = {});
  GoblinVenomBallItem* CreateGoblinVenomBallItem(const Pose& pose = {});
  GirlArcherArrowItem* CreateGirlArcherArrowItem(const Pose& pose = {});
  GroundAttackIceItem* CreateGroundAttackIceItem(const Pose& pose = {});
  IceGuardianWhirlWindItem* CreateIceGuardianWhirlWindItem(const Pose& pose = {});
  StorageForceItem* CreateStorageForceItem(const Pose& pose = {});
  AttackDirectionLineItem* CreateAttackDirectionLineItem(const Pose& pose = {});
  FlashItem* CreateFlashItem(const Pose& pose = {});
  LightPointJetItem* CreateLightPointJetItem(const Pose& pose = {});
  QuickSilverFlashEffectItem* CreateQuickSilverFlashEffectItem(const Pose& pose = {});
  ElectricLineItem* CreateElectricLineItem(const Pose& pose = {});
  // What the scenes put out: stains, splashes, saws, tips and portals.
  WallBloodItem* CreateWallBloodItem(const Pose& pose = {});
  SprayItem* CreateSprayItem(const Pose& pose = {});
  FlySawPitfallItem* CreateFlySawPitfallItem(const Pose& pose = {});
  InterActiveTipItem* CreateInterActiveTipItem(const Pose& pose = {});
  PortalItem* CreatePortalItem(const Pose& pose = {});
  // A plain timed effect, for what has no kind of its own.
  CommonItem* CreateCommonItem(const Pose& pose = {});
  // The stars over a stunned head, and the glow of a revival.
  VertigoStarItem* CreateVertigoStarItem(const Pose& pose = {});
  ReliveEffectItem* CreateReliveEffectItem(const Pose& pose);
  // The word over a guarding hero, and the banner of a streamer's gift.
  BattleStatusTextItem* CreateBattleStatusTextItem(const Pose& pose);
  StreamerBuffItem* CreateStreamerBuffItem(const Pose& pose);

 private:
  ItemBase* Take(const ItemKind& kind);

  std::vector<std::type_index> m_reportedMissing;
};

template <class Item>
Item* CreateItem(const Pose& pose = {}) {
  return MyGameEntry::MyItemObjectPool->CreateAs<Item>(pose);
}

// One of the pool's creators, to hand to the helpers that take an item and place it.
template <class Item>
using PoolCreator = Item* (ItemObjectPoolComponent::*)(const Pose&);

template <class Item>
Item* CreateWith(PoolCreator<Item> create, const Pose& pose = {}) {
  ItemObjectPoolComponent& pool = *MyGameEntry::MyItemObjectPool;
  return (pool.*create)(pose);
}

}  // namespace qv
