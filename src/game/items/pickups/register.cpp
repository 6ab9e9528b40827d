/*
 * Registers the concrete pickup classes under their names, store controllers and boxes as
 * component types and the other pickups as item kinds. EquipmentItem and RandomMapBox are in
 * neither list, because they have pure virtual methods and cannot be created themselves.
 */
#include "game/register.h"

#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/food_item.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/items/pickups/soul_items.h"
#include "game/items/pickups/store_stands.h"

namespace qv {

void RegisterPickupClasses() {
  ComponentTypes::Add<HeroSkillsStoreController>("HeroSkillsStoreController");
  ComponentTypes::Add<HeroWeaponsStoreController>("HeroWeaponsStoreController");
  // The boxes are listed as components although they derive from ItemBase, since a box belongs to
  // its scene and not to a pool.
  ComponentTypes::Add<RandomMapCurrencyBoxItem>("RandomMapCurrencyBoxItem");
  ComponentTypes::Add<RandomMapFoodBoxItem>("RandomMapFoodBoxItem");
  ComponentTypes::Add<RandomMapRandomRewardBoxItem>("RandomMapRandomRewardBoxItem");
  ComponentTypes::Add<RandomMapSoulBallBoxItem>("RandomMapSoulBallBoxItem");

  ItemKinds::Add<DiamondBlockItem>("DiamondBlockItem");
  ItemKinds::Add<DiamondFragmentItem>("DiamondFragmentItem");
  ItemKinds::Add<FoodItem>("FoodItem");
  ItemKinds::Add<GoldBlockItem>("GoldBlockItem");
  ItemKinds::Add<GoldFragmentItem>("GoldFragmentItem");
  ItemKinds::Add<RedSoulItem>("RedSoulItem");
  ItemKinds::Add<SkillsItem>("SkillsItem");
  ItemKinds::Add<SoulBallItem>("SoulBallItem");
  ItemKinds::Add<WeaponsItem>("WeaponsItem");
}

}  // namespace qv
