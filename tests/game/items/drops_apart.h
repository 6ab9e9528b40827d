// What was dropped lies apart: every pickup out has ground of its own, wider than the circles in which the hero reaches
// two of them, and no count over a block runs into another's.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/food_item.h"
#include "game/items/pickups/soul_items.h"

namespace qv {

// The widest reach of a pickup is half a unit either way.
constexpr float kOwnGround = 1;

struct DropOut {
  std::string Name;
  Vec2 Position;
  std::optional<Rect> Count;
};

template <class Item>
void GatherDrops(std::string_view kind, std::vector<DropOut>& drops) {
  for (Item* item : World::Get().Root().FindAllInChildren<Item>()) {
    if (!item->IsSpawned()) continue;
    std::optional<Rect> count;
    if constexpr (std::is_base_of_v<CurrencyBlockItem, Item>)
      count = item->Object().At("Text").template Get<TextMesh>().WorldBounds();
    drops.push_back(
        {fmt::format("{} at ({:.2f}, {:.2f})", kind, item->Position().x, item->Position().y), item->Position(), count});
  }
}

// The pairs that lie on one another.
inline std::vector<std::string> DropsLyingTogether() {
  std::vector<DropOut> drops;
  GatherDrops<GoldBlockItem>("gold", drops);
  GatherDrops<DiamondBlockItem>("diamonds", drops);
  GatherDrops<SoulBallItem>("a soul ball", drops);
  GatherDrops<FoodItem>("food", drops);
  GatherDrops<WeaponsItem>("a weapon", drops);
  GatherDrops<SkillsItem>("a skill", drops);
  std::vector<std::string> together;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    for (std::size_t j = i + 1; j < drops.size(); ++j) {
      const bool share = std::abs(drops[i].Position.x - drops[j].Position.x) < kOwnGround &&
                         std::abs(drops[i].Position.y - drops[j].Position.y) < kOwnGround;
      const bool countsMeet = drops[i].Count && drops[j].Count && drops[i].Count->Overlaps(*drops[j].Count);
      if (share || countsMeet) together.push_back(drops[i].Name + " and " + drops[j].Name);
    }
  }
  return together;
}

}  // namespace qv
