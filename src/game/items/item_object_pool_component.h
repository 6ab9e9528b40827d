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
class MittsDefendCounterFireItem;
class MittsLaserItem;
class PistolBulletFireItem;
class PistolBulletItem;
class ReliveEffectItem;
class StreamerBuffItem;
class VertigoStarItem;

class ItemObjectPoolComponent : public FrameworkComponent {
 public:
  // Items hang here unless their creator attaches them to something.
  SceneObject& Parent() const { return Object(); }

  // An active item in that pose, at unit scale. Null when the kind has no template, which is logged once.
  ItemBase* Create(std::type_index kind, const Pose& pose);

  // What the hero's ranged weapons launch, and the pistol's muzzle flash. Each is Create for its own kind.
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
  template <class Item>
  Item* CreateAs(const Pose& pose) {
    return static_cast<Item*>(Create(typeid(Item), pose));
  }
  ItemBase* Take(const ItemKind& kind);

  std::vector<std::type_index> m_reportedMissing;
};

template <class Item>
Item* CreateItem(const Pose& pose = {}) {
  return static_cast<Item*>(MyGameEntry::MyItemObjectPool->Create(typeid(Item), pose));
}

}  // namespace qv
