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

// A kind is a class with a template of the same name, content/items/NAME.prefab.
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
class BattleStatusTextItem;
class FirePoisonFogItem;
class GroundAttackStorageItem;
class GroundFireAttackItem;
class GroundPoisonFogAttackItem;
class MittsDefendCounterFireItem;
class MittsLaserItem;
class MoveTrailLightPointItem;
class PistolBulletFireItem;
class PistolBulletItem;
class ReliveEffectItem;
class RobotWhiteBallItem;
class SkillsItem;
class SnowGirlBallItem;
class SnowGirlStorageForceItem;
class SnowGirlWindstormItem;
class StreamerBuffItem;
class ThorHammerExplosionItem;
class ThorHammerItem;
class ThorLightningItem;
class TrailLineItem;
class VertigoStarItem;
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
