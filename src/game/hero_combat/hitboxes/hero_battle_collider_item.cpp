/*
 * Turns the baked lists of hit boxes into a lookup by weapon, clip and frame, and tells what a
 * frame's box touches. On creation each box that is kept gets a collider of its own; a query finds
 * the box, mirrors its holder to the hero's facing and asks the collider for overlaps. The lookup
 * stores pointers into the lists, so these must not grow, shrink or be reordered once it is built.
 */
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"

#include "engine/scene/scene_object.h"

namespace qv {
namespace {

using BoxList = std::vector<BattleAttackColliderDataSet> HeroBattleColliderItem::*;

// One row ties a list's stored name and its weapon to the member that holds it. Describe and
// OnCreated both walk these rows, so a list without one would be neither described nor searchable.
struct WeaponList {
  std::string_view Field;
  HeroWeaponsType Weapon;
  BoxList List;
};

constexpr std::array<WeaponList, 11> kWeaponLists{{
    {"Null_AllBattleColliders", HeroWeaponsType::GongFu, &HeroBattleColliderItem::Null_AllBattleColliders},
    {"DestroySword_AllBattleColliders", HeroWeaponsType::DestroySword,
     &HeroBattleColliderItem::DestroySword_AllBattleColliders},
    {"Hammer_AllBattleColliders", HeroWeaponsType::Hammer, &HeroBattleColliderItem::Hammer_AllBattleColliders},
    {"DoubleSword_AllBattleColliders", HeroWeaponsType::DoubleSword,
     &HeroBattleColliderItem::DoubleSword_AllBattleColliders},
    {"ShieldSword_AllBattleColliders", HeroWeaponsType::ShieldSword,
     &HeroBattleColliderItem::ShieldSword_AllBattleColliders},
    {"Sword_AllBattleColliders", HeroWeaponsType::Sword, &HeroBattleColliderItem::Sword_AllBattleColliders},
    {"Nunchakus_AllBattleColliders", HeroWeaponsType::Nunchakus, &HeroBattleColliderItem::Nunchakus_AllBattleColliders},
    {"ThreeSticks_AllBattleColliders", HeroWeaponsType::ThreeSticks,
     &HeroBattleColliderItem::ThreeSticks_AllBattleColliders},
    {"Mitts_AllBattleColliders", HeroWeaponsType::Mitts, &HeroBattleColliderItem::Mitts_AllBattleColliders},
    {"Bow_AllBattleColliders", HeroWeaponsType::Bow, &HeroBattleColliderItem::Bow_AllBattleColliders},
    {"Pistol_AllBattleColliders", HeroWeaponsType::Pistol, &HeroBattleColliderItem::Pistol_AllBattleColliders},
}};

}  // namespace

void HeroBattleColliderItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  for (const WeaponList& list : kWeaponLists) fields(list.Field, this->*list.List);
}

// Sets of one clip merge; of two boxes for one frame, the first is kept. Each kept box gets its collider, on an
// inactive object of its own under the item, so that it takes no part in the simulation.
void HeroBattleColliderItem::OnCreated() {
  for (const WeaponList& list : kWeaponLists) {
    auto& sets = this->*list.List;
    // Skipped before the operator[] below, which would otherwise create an empty entry for the
    // weapon.
    if (sets.empty()) continue;
    auto& byClip = AllBattleColliderDict[list.Weapon];
    // Sets and boxes are taken by reference, since the address of a box goes into the lookup and
    // its collider is written back into it. If one set of a clip has frames A and B and a later
    // one B and C, then A and B come from the first and C from the second.
    for (BattleAttackColliderDataSet& set : sets) {
      auto& byFrame = byClip[set.AnimationType];
      for (BattleAttackColliderData& box : set.AllDatas) {
        if (byFrame.emplace(box.AnimationName, &box).second) MakeBattleCollider(box);
      }
    }
  }
}

// The offset and size are in the holder's own space, so scaling the holder later mirrors both.
void HeroBattleColliderItem::MakeBattleCollider(BattleAttackColliderData& box) {
  SceneObject& holder = SceneObject::Create("BattleCollider", &Object());
  holder.SetActive(false);
  auto& collider = holder.Add<BoxCollider>();
  collider.SetTrigger(true);
  collider.SetOffset(box.Offset);
  collider.SetSize(box.Size);
  box.BattleCollider = &collider;
}

// Uses find at each level, so a miss adds no entries. The maps of names compare through
// std::less<>, which accepts a string_view without building a string.
const BattleAttackColliderData* HeroBattleColliderItem::Find(HeroWeaponsType weapon, std::string_view animationType,
                                                             std::string_view animationNameIndex) const {
  const auto byClip = AllBattleColliderDict.find(weapon);
  if (byClip == AllBattleColliderDict.end()) return nullptr;
  const auto byFrame = byClip->second.find(animationType);
  if (byFrame == byClip->second.end()) return nullptr;
  const auto box = byFrame->second.find(animationNameIndex);
  return box == byFrame->second.end() ? nullptr : box->second;
}

// The item hangs at the hero's origin, unturned, so a box's frame is the hero's. The box keeps the facing of its last
// query; the next one sets it again.
std::optional<ColliderList> HeroBattleColliderItem::ExcuteBattleCollision(HeroWeaponsType weapon,
                                                                          std::string_view animationType,
                                                                          std::string_view animationNameIndex,
                                                                          const ContactFilter& cf2D,
                                                                          float direction) const {
  const BattleAttackColliderData* box = Find(weapon, animationType, animationNameIndex);
  // No value means that the frame does not strike at all. A box that touches nothing gives an
  // empty list instead.
  if (!box || !box->BattleCollider) return std::nullopt;
  SceneObject& holder = box->BattleCollider->Object();
  // A scale of -1 moves a box with offset 0.8 to -0.8. The height is kept. This changes the scene
  // even though the method is const.
  holder.SetLocalScale({direction, holder.LocalScale().y});
  return box->BattleCollider->Overlapping(cf2D);
}

}  // namespace qv
