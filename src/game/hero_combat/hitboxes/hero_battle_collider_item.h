// The hero's hit boxes, for every weapon, clip and frame. The hero takes one such item from the pool
// "HeroBattleColliderItemObjectPool" as it is shown and returns it as it is hidden, and its attack states ask it,
// frame by frame, whether the frame strikes and what it strikes.
#pragma once

#include <map>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/contact_filter.h"
#include "game/characters/animation/clip_set.h"
#include "game/items/item_base.h"
#include "game/tables/game_enums.h"

namespace qv {

class HeroBattleColliderItem : public ItemBase {
 public:
  // The boxes as the bake files them, one list per weapon; the bare hands' are the Null ones. Shapes face right.
  std::vector<BattleAttackColliderDataSet> Null_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> DestroySword_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Hammer_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> DoubleSword_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> ShieldSword_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Sword_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Nunchakus_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> ThreeSticks_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Mitts_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Bow_AllBattleColliders;
  std::vector<BattleAttackColliderDataSet> Pistol_AllBattleColliders;

  // Weapon, clip and frame to box, built once per item from the lists. A weapon without boxes has no entry.
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;
  std::map<HeroWeaponsType, ByName<ByName<const BattleAttackColliderData*>>> AllBattleColliderDict;

  void Describe(Fields& fields) override;

  // Null when that frame has no box under that weapon.
  const BattleAttackColliderData* Find(HeroWeaponsType weapon, std::string_view animationType,
                                       std::string_view animationNameIndex) const;
  bool HasBattleCollision(HeroWeaponsType weapon, std::string_view animationType,
                          std::string_view animationNameIndex) const {
    return Find(weapon, animationType, animationNameIndex) != nullptr;
  }
  // What the frame's box touches now, mirrored when `direction` is -1. None when the frame has no box.
  std::optional<ColliderList> ExcuteBattleCollision(HeroWeaponsType weapon, std::string_view animationType,
                                                    std::string_view animationNameIndex, const ContactFilter& cf2D,
                                                    float direction) const;

 private:
  void OnCreated() override;
  void MakeBattleCollider(BattleAttackColliderData& box);
};

}  // namespace qv
