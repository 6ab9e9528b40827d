// The world map of every hand-made scene, zoomed all the way out and carried to each end of its reach: past the ground
// that the scene draws it shows fog, as a generated level's does, never the open air of its caves and sky.
#include "drive/playable.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/menu_fixture.h"
#include "game/world/map/map_component.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

// What the terrain's camera paints where it draws nothing.
constexpr Color kNothingDrawn = Color::Rgb(0xff00ff);

// From the lowest left corner of the ground that the maps draw to the highest right one.
Rect DrawnGround() {
  std::optional<Rect> extent;
  for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
    if (tiles->Object().Layer() != LayerId("MapTerrain") || !tiles->Object().IsActiveInHierarchy()) continue;
    if (const auto bounds = tiles->LocalBounds()) Extend(extent, bounds->Shifted(tiles->Position()));
  }
  return extent.value_or(Rect{});
}

class SceneMaps : public MenuTest {
 protected:
  // The pixels of the map that show open air past the drawn ground, the map's view where it stands.
  static int OpenAirBeyond(const Rect& ground) {
    SceneObject& rig = *MyGameEntry::MyMap->MapCameraParent;
    Camera& terrain = rig.At("Terrain").Get<Camera>();
    const Camera& fog = rig.At("Fog").Get<Camera>();
    const std::optional<Color> background = terrain.Background;
    terrain.Background = kNothingDrawn;
    const IVec2 size = terrain.PixelSize();
    const Bitmap drawn = Renderer::Get().Capture(terrain, size);
    const Bitmap fogged = Renderer::Get().Capture(fog, size);
    terrain.Background = background;
    const Vec2 view = terrain.ViewSize();
    const Vec2 corner = terrain.Object().Position() - view / 2.f;
    int open = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The rows of a picture run from its top down.
        const Vec2 place = corner + view * Vec2((x + 0.5f) / size.x, 1 - (y + 0.5f) / size.y);
        if (ground.Grown(Vec2(0.5f)).Contains(place)) continue;
        if (drawn.At(x, y) == kNothingDrawn.ToPixel() && fogged.At(x, y).a < 128) ++open;
      }
    }
    return open;
  }
};

TEST_F(SceneMaps, EveryHandMadeSceneShowsFogPastItsGround) {
  std::vector<int> scenes{ProvingGround::kSceneId};
  for (const int scene : PlayableSceneIds()) scenes.push_back(scene);
  int walked = 0;
  for (const int scene : scenes) {
    Game().ChangeScene(scene);
    Step(60);
    if (World::Get().Root().FindInChildren<RandomMapPieceController>()) continue;
    SCOPED_TRACE(MyGameEntry::MyDataTable->GetScene(scene)->AssetName);
    OpenDirectly(UIFormId::MapUIForm);
    while (MyGameEntry::MyMap->MapMiniObjectSize() < MyGameEntry::MyMap->MaxSize && Game().CanTap("ZoomOut")) {
      const float before = MyGameEntry::MyMap->MapMiniObjectSize();
      Game().Tap("ZoomOut");
      Step();
      if (MyGameEntry::MyMap->MapMiniObjectSize() == before) break;
    }
    const Rect ground = DrawnGround();
    for (const Vec2& end : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1), Vec2(0, 0)}) {
      MyGameEntry::MyMap->SetMapCameraX(ground.Center().x + end.x * 1e4f);
      MyGameEntry::MyMap->SetMapCameraY(ground.Center().y + end.y * 1e4f);
      Step();
      EXPECT_EQ(OpenAirBeyond(ground), 0) << "with the view at (" << MyGameEntry::MyMap->MapCameraParent->Position().x
                                          << ", " << MyGameEntry::MyMap->MapCameraParent->Position().y << ")";
    }
    TapToClose("Close", UIFormId::MapUIForm);
    ++walked;
  }
  EXPECT_GE(walked, 6);
}

}  // namespace
}  // namespace qv
