// Where a flier's drops lie in a scene of rooms over rooms: on the ground of the room that it fell in.
#include "game/combat/battle_component.h"
#include "game/game_fixture.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/every_world.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr int kFoundry = 7;
constexpr int kDeadTower = 8;
constexpr int kMine = 12;

class StackedRooms : public GameTest {};

// A flier killed at every height of every room that the view shows, in the dead tower's floors, the mine's galleries
// and the foundry's rooms: what it drops lies on ground that it falls to, and never above the slab of rock over where
// it died.
TEST_F(StackedRooms, AFliersDropsLieInTheRoomThatItFellInAtEveryHeight) {
  constexpr float kGrid = 1;
  Game().ReachMenu();
  const ContactFilter rock = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  // A platform is passed from below, by the hero and so by what he takes: only rock parts one room from another.
  const ContactFilter slabs = ContactFilter::SolidOnly(LayerMask{"Ground"});
  std::vector<std::string> faults;
  int killed = 0;
  for (const int scene : {kDeadTower, kMine, kFoundry}) {
    Game().ChangeScene(scene);
    Step(10);
    const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
    const Rect area = GroundExtent();
    for (float x = area.Min.x + kGrid / 2; x < area.Max.x; x += kGrid) {
      for (float y = area.Min.y + kGrid / 2; y < area.Max.y; y += kGrid) {
        const Vec2 fellAt{x, y};
        if (Physics::Get().Overlaps(Shape::Point(fellAt), rock) || !MyGameEntry::MyCamera->CanShow(fellAt)) continue;
        const std::optional<CastHit> slab = Physics::Get().Raycast(fellAt, kUp, kUnlimited, slabs);
        if (!slab) continue;
        ++killed;
        const Vec2 spot = BattleComponent::DropSpot(fellAt);
        const std::optional<CastHit> floor = Physics::Get().Raycast(spot, -kUp, kUnlimited, rock);
        if (floor && floor->Point.y >= slab->Point.y) {
          faults.push_back(fmt::format("{}: from ({:.1f}, {:.1f}) past the slab at {:.1f} to ({:.2f}, {:.2f})", name, x,
                                       y, slab->Point.y, floor->Point.x, floor->Point.y));
        }
      }
    }
  }
  EXPECT_GT(killed, 1000);
  EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " places";
}

}  // namespace
}  // namespace qv
