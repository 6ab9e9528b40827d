// Whatever a seed makes of a scene, its lights and props stand clear of one another: no point light sits on or in the
// box of a sprite that casts a shadow, where its flicker across the edge would switch that shadow on and off, and no
// prop of several looks overlaps another prop, whichever look it shows.
#include <fmt/ranges.h>

#include <glm/common.hpp>
#include <map>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "game/characters/base/object_base_entity.h"
#include "game/game_fixture.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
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
  // A character's or a pickup's light goes where its owner goes.
  static bool IsScenery(const SceneObject& object) { return !object.FindInParents<ObjectBaseEntity>(); }

  static std::vector<const SpriteRenderer*> CastingSprites() {
    std::vector<const SpriteRenderer*> casting;
    for (const SpriteRenderer* sprite : World::Get().Root().FindAllInChildren<SpriteRenderer>()) {
      if (sprite->IsActive() && sprite->Sprite && sprite->ShadowCasting() != ShadowCastingMode::Off) {
        casting.push_back(sprite);
      }
    }
    return casting;
  }

  // What a prop shows, where.
  struct Look {
    Rect Area;
    const Sprite* Picture;
    bool Mirrored;
    std::string Name;
  };

  // The props of a map's letters, stamped as tiles, and those that stand as sprites of their own.
  static std::vector<Look> Props() {
    std::vector<Look> props;
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (!tiles->IsActive() || tiles->Object().Name != "PropTiles" || !tiles->Atlas) continue;
      for (const auto& [name, numbers] : tiles->Stamps) {
        const SpritePtr sprite = tiles->Atlas->Find(name);
        for (std::size_t i = 0; sprite && i + 2 < numbers.size(); i += 3) {
          const Vec2 pivot = tiles->Object().Position() + Vec2(numbers[i], numbers[i + 1]);
          const Vec2 mirror(numbers[i + 2], 1);
          props.push_back({Rect::Around(pivot + sprite->Bounds().Center() * mirror, sprite->Size()), sprite.get(),
                           mirror.x < 0,
                           fmt::format("{}#{} at ({:.2f}, {:.2f})", tiles->Object().Path(), name, pivot.x, pivot.y)});
        }
      }
    }
    for (const SpriteRenderer* sprite : World::Get().Root().FindAllInChildren<SpriteRenderer>()) {
      if (sprite->IsActive() && sprite->Sprite && sprite->SortingLayer == SortingLayerId("Props") &&
          IsScenery(sprite->Object())) {
        props.push_back({sprite->WorldBounds(), sprite->Sprite.get(), sprite->DrawTransform().AxisX.x < 0,
                         sprite->Object().Path()});
      }
    }
    return props;
  }

  // Boxes say little of a tree, whose crown spreads far over its trunk: two props overlap where both are painted.
  int TexelsInCommon(const Look& one, const Look& other) {
    const Rect common{glm::max(one.Area.Min, other.Area.Min), glm::min(one.Area.Max, other.Area.Max)};
    int count = 0;
    for (float y = common.Min.y + kTexel / 2; y < common.Max.y; y += kTexel) {
      for (float x = common.Min.x + kTexel / 2; x < common.Max.x; x += kTexel) {
        count += IsPainted(one, {x, y}) && IsPainted(other, {x, y});
      }
    }
    return count;
  }

  bool IsPainted(const Look& look, Vec2 point) {
    auto [at, isNew] = m_pixels.try_emplace(look.Picture);
    if (isNew) at->second = look.Picture->CopyPixels();
    const Bitmap& pixels = at->second;
    const Vec2 share = (point - look.Area.Min) / look.Area.Size();
    const int x = static_cast<int>((look.Mirrored ? 1 - share.x : share.x) * pixels.Width());
    const int y = static_cast<int>((1 - share.y) * pixels.Height());
    return pixels.Contains(x, y) && pixels.At(x, y).a > 0;
  }

  std::map<const Sprite*, Bitmap> m_pixels;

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
    const std::vector<Look> props = Props();
    for (const RandomObjectItem* item : World::Get().Root().FindAllInChildren<RandomObjectItem>()) {
      if (!item->IsActive()) continue;
      for (const Look& shown : props) {
        if (!shown.Name.starts_with(item->Object().Path())) continue;
        ++randomProps;
        for (const Look& other : props) {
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
