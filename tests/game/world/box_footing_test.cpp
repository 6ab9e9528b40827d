// Every box of every scene, placed by hand or by a generated map's pieces, stands on the floor or deck under it, in
// sight above the walkway, rather than sunk into it.
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/game_fixture.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr int kSeeds = 3;
constexpr float kProbeHeight = 0.3f;  // a box's origin is the foot of its picture
constexpr float kLeeway = 0.05f;

class BoxFooting : public GameTest {};

TEST_F(BoxFooting, EveryBoxStandsOnTheFloorUnderIt) {
  Game().ReachMenu();
  std::vector<std::string> sunk;
  int boxes = 0;
  VisitEveryScene(kSeeds, [&](int scene, int seed) {
    const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
    for (const RandomMapBox* box : World::Get().Root().FindAllInChildren<RandomMapBox>()) {
      // A box that chance left out is put away where it stands; a generated map's spare pieces wait out of sight.
      const SceneObject* holder = box->Object().Parent();
      if (!holder || !holder->IsActiveInHierarchy()) continue;
      ++boxes;
      const Vec2 foot = box->Position();
      // A ray that starts inside a deck finds nothing there to stand on.
      const std::optional<CastHit> floor =
          Physics::Get().Raycast(foot + kUp * kProbeHeight, kDown, 2 * kProbeHeight, ground);
      if (floor && floor->Distance > kLeeway && std::abs(floor->Point.y - foot.y) <= kLeeway) continue;
      sunk.push_back(fmt::format("{} with seed {}: {} at ({:.2f}, {:.2f})",
                                 MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed, box->Object().Name, foot.x,
                                 foot.y));
    }
  });
  EXPECT_GT(boxes, 0);
  EXPECT_THAT(sunk, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
