// Where the hero comes home to.
#include "drive/hero_control.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kMine = 12;
constexpr Vec2 kVillagesMinePortal{48.9f, 1.01f};
constexpr Vec2 kMinesPortal{-39.5f, 1.01f};

class Homecoming : public GameTest {
 protected:
  void TakePortalAt(Vec2 portal, int sceneId) {
    PlaceHero(portal);
    Step(20);
    Game().Press(Key::O);
    ASSERT_TRUE(StepUntil([&] {
      const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
      return MyGameEntry::MyGameSceneSetting->CurrentSceneID == sceneId && hero &&
             hero->CurrentStatus == ObjectMotionStatusType::Idle;
    }));
  }
};

// Leaving the mine any other way, as a scene change does, must not put him where the mine's portal stands in the
// mine: in the village, that is inside the pond's bank.
TEST_F(Homecoming, TheMinesPortalLeadsToItsTwinAndAnyOtherWayToTheSquare) {
  Game().Enter();
  TakePortalAt(kVillagesMinePortal, kMine);
  TakePortalAt(kMinesPortal, kVillage);
  EXPECT_NEAR(ShownHero().Position().x, kVillagesMinePortal.x, 0.1f);

  TakePortalAt(kVillagesMinePortal, kMine);
  Game().ChangeScene(kVillage);
  EXPECT_NEAR(ShownHero().Position().x, 0, 0.1f);
}

}  // namespace
}  // namespace qv
