// Whatever a seed makes of a scene, its lights and props stand clear of one another: no point light sits on or in the
// box of a sprite that casts a shadow, where its flicker across the edge would switch that shadow on and off, and no
// prop of several looks overlaps another prop, whichever look it shows.
#include <fmt/ranges.h>

#include <glm/common.hpp>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "game/game_fixture.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/prop_looks.h"
#include "game/world/scenery/ambience.h"
#include "game/world/scenery/decorations.h"

namespace qv {
namespace {

constexpr int kSeeds = 64;
// Closer than this to a box's edge, a light counts as on it.
constexpr float kEdgeLeeway = 0.05f;
constexpr float kTexel = 1.f / 32;
// Props that share no more painted texels than this merely touch.
constexpr int kTouchingTexels = 12;

class LightsAndProps : public GameTest {
 protected:
  static std::string Where(int scene, int seed) {
    return fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed);
  }
  static std::vector<const SpriteRenderer*> CastingSprites() {
    std::vector<const SpriteRenderer*> casting;
    for (const SpriteRenderer* sprite : World::Get().Root().FindAllInChildren<SpriteRenderer>()) {
      if (sprite->IsActive() && sprite->Sprite && sprite->ShadowCasting() != ShadowCastingMode::Off) {
        casting.push_back(sprite);
      }
    }
    return casting;
  }

  // Boxes say little of a tree, whose crown spreads far over its trunk: two props overlap where both are painted.
  int TexelsInCommon(const PropLook& one, const PropLook& other) {
    const Rect common{glm::max(one.Area.Min, other.Area.Min), glm::min(one.Area.Max, other.Area.Max)};
    int count = 0;
    for (float y = common.Min.y + kTexel / 2; y < common.Max.y; y += kTexel) {
      for (float x = common.Min.x + kTexel / 2; x < common.Max.x; x += kTexel) {
        count += m_painted.IsPainted(one, {x, y}) && m_painted.IsPainted(other, {x, y});
      }
    }
    return count;
  }

  PaintedProps m_painted;

  // A lamp's own glow, or a forge's fire in its furnace, belongs to the same prop as the sprite, unlike the props of
  // one scene or one piece of a map, which stand side by side in a place with its own tiles.
  static bool IsOneProp(const SceneObject& light, const SceneObject& sprite) {
    const SceneObject* common = &sprite;
    while (common && !light.IsInside(*common)) common = common->Parent();
    if (common == &sprite) return true;
    const bool isPlace = !common || !common->Parent() || common->Parent() == &World::Get().Root() ||
                         !common->FindAllInChildren<TileMap>().empty();
    return !isPlace;
  }

  // The point about which a light stands, and how far from it a torch's flicker takes it.
  static std::pair<Vec2, float> RestOf(const Light2D& light) {
    const TorchItem* torch = light.Object().FindInParents<TorchItem>();
    if (!torch || !light.Object().Parent()) return {light.Object().Position(), 0};
    return {light.Object().Parent()->Position(), torch->ShakeReach()};
  }
};

TEST_F(LightsAndProps, NoLightOrBoxStandsOnACastingSpriteOrAWallAndNoRandomPropOverlapsAnother) {
  Game().ReachMenu();
  std::vector<std::string> faults;
  int lights = 0;
  int boxes = 0;
  int randomProps = 0;
  VisitEveryScene(kSeeds, [&](int scene, int seed) {
    const std::vector<const SpriteRenderer*> casting = CastingSprites();
    for (const Light2D* light : World::Get().Root().FindAllInChildren<Light2D>()) {
      if (!light->IsActive() || light->Kind != LightKind::Point || !IsScenery(light->Object())) continue;
      ++lights;
      const auto [rest, reach] = RestOf(*light);
      for (const SpriteRenderer* sprite : casting) {
        if (IsOneProp(light->Object(), sprite->Object())) continue;
        const Rect box = sprite->WorldBounds();
        const float clearance = Distance(box.ClosestPoint(rest), rest);
        if (!box.Contains(rest) && clearance > reach + kEdgeLeeway) continue;
        faults.push_back(
            fmt::format("{}: the light {} at ({:.2f}, {:.2f}), reach {:.2f}, on {} ({:.2f}, {:.2f})-({:.2f}, {:.2f})",
                        Where(scene, seed), light->Object().Path(), rest.x, rest.y, reach, sprite->Object().Path(),
                        box.Min.x, box.Min.y, box.Max.x, box.Max.y));
      }
    }
    const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
    for (const RandomMapBox* box : World::Get().Root().FindAllInChildren<RandomMapBox>()) {
      const SceneObject* holder = box->Object().Parent();
      const auto* look = box->Object().Find<SpriteRenderer>();
      if (!holder || !holder->IsActiveInHierarchy() || !look || !look->Sprite) continue;
      ++boxes;
      // Its foot stands on the floor, which it may touch.
      const Rect area = look->WorldBounds().Grown(Vec2(-kEdgeLeeway));
      const auto fault = [&](std::string_view what) {
        faults.push_back(fmt::format("{}: the box {} ({:.2f}, {:.2f})-({:.2f}, {:.2f}) {}", Where(scene, seed),
                                     box->Object().Path(), area.Min.x, area.Min.y, area.Max.x, area.Max.y, what));
      };
      for (const SpriteRenderer* sprite : casting) {
        if (IsOneProp(box->Object(), sprite->Object()) || !area.Overlaps(sprite->WorldBounds())) continue;
        fault(fmt::format("stands before {}", sprite->Object().Path()));
      }
      if (Physics::Get().Overlaps(Shape::Box(area.Center(), area.Size()), ContactFilter::SolidOnly(ground))) {
        fault("is inside a wall");
      }
    }
    const std::vector<PropLook> props =
        PropLooks([](const SpriteRenderer& sprite) { return sprite.SortingLayer == SortingLayerId("Props"); });
    for (const RandomObjectItem* item : World::Get().Root().FindAllInChildren<RandomObjectItem>()) {
      if (!item->IsActive()) continue;
      for (const PropLook& shown : props) {
        if (!shown.Name.starts_with(item->Object().Path())) continue;
        ++randomProps;
        for (const PropLook& other : props) {
          if (other.Name.starts_with(item->Object().Path()) || !shown.Area.Overlaps(other.Area)) continue;
          if (TexelsInCommon(shown, other) <= kTouchingTexels) continue;
          faults.push_back(fmt::format("{}: {} overlaps {}", Where(scene, seed), shown.Name, other.Name));
        }
      }
    }
  });
  EXPECT_GT(lights, 0);
  EXPECT_GT(boxes, 0);
  EXPECT_GT(randomProps, 0);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace qv
