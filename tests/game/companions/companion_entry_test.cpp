// The companion comes in beside the hero, never inside him: in every scene that the game goes on in, and at every call
// after a dismissal, he is shown clear of the hero's body and of the ground, on the side the hero turns his back to
// wherever that side has a floor, and soon stands on it close by.
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/events/partner_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr PartnerType kSnowMan = PartnerType::SnowMan;
constexpr int kSeeds = 2;

class CompanionEntry : public GameTest {
 protected:
  static PartnerComponent& Partners() { return *MyGameEntry::MyPartner; }
  static SnowManEntity* SnowMan() {
    if (!Partners().CurrentPartnerEntityID) return nullptr;
    auto* entity = dynamic_cast<SnowManEntity*>(EntityExtension::GetGameEntity(*Partners().CurrentPartnerEntityID));
    return entity;
  }

  // Whether there is a floor level with the hero one or two units that way, which he would then have to stand on.
  static bool RoomOn(const ArdunEntity& hero, Vec2 way) {
    return hero.CheckHorizontalDownGround(way, 1, hero.Height() * 0.51f) ||
           hero.CheckHorizontalDownGround(way, 2, hero.Height() * 0.51f);
  }

  // Where he is in the frame he is first shown, and whether he then stands on a floor near the hero.
  testing::AssertionResult EntersBeside() {
    if (!StepUntil([] { return SnowMan() != nullptr; }, 100)) return testing::AssertionFailure() << "He is not shown.";
    const ArdunEntity& hero = ShownHero();
    SnowManEntity& snowMan = *SnowMan();
    const Vec2 at = snowMan.Position();
    const Vec2 heroAt = hero.Position();
    const Vec2 back = -hero.Facing();
    const auto where = [&] {
      return fmt::format(" He is at ({}, {}), the hero at ({}, {}).", at.x, at.y, heroAt.x, heroAt.y);
    };
    const float apart = std::abs(Dot(at - heroAt, hero.Right()));
    if (apart < (hero.Width() + snowMan.Width()) / 2)
      return testing::AssertionFailure() << "He is shown inside the hero." << where();
    if (snowMan.IsInsideGround()) return testing::AssertionFailure() << "He is shown inside the ground." << where();
    if (Dot(at - heroAt, back) < 0 && RoomOn(hero, back))
      return testing::AssertionFailure() << "He is shown on the way on, with room behind the hero." << where();
    if (!StepUntil([&] { return snowMan.OnAllGround(); }, StepsOf(1)))
      return testing::AssertionFailure() << "He does not come to stand on a floor." << where();
    if (Distance(snowMan.Position(), hero.Position()) > 4)
      return testing::AssertionFailure() << "He lands far from the hero." << where();
    return testing::AssertionSuccess();
  }

  // Dismisses him from the status panel, charges the call and calls him again, with the hero facing that way.
  testing::AssertionResult CallsBesideFacing(float direction) {
    Game().Tap("Partner");
    if (SnowMan()) return testing::AssertionFailure() << "He is not dismissed.";
    ShownHero().SetBodyDirection(direction);
    Partners().MyData.PartnerDict[kSnowMan].CallCDTime = Partners().GetPartnerCallCDTime(kSnowMan, 0);
    if (!StepUntil([] { return Partners().EnablePartnerCall(kSnowMan); }, 20))
      return testing::AssertionFailure() << "He cannot be called.";
    Game().Tap("Partner");
    return EntersBeside();
  }
};

TEST_F(CompanionEntry, HeEntersBesideTheHeroInEverySceneAndAtEveryCall) {
  Game().ReachMenu();
  MyGameEntry::MyPartner->AddPartner(kSnowMan);
  MyGameEntry::MyGameData->SetCurrentPartner(kSnowMan);
  Partners().MyData.PartnerDict[kSnowMan].Called = true;
  const std::vector<int> scenes = PlayableSceneIds();
  // From the title, as a game loaded with him out begins.
  Game().ChangeScene(scenes.front());
  EXPECT_TRUE(EntersBeside()) << "from the title";
  VisitEveryScene(kSeeds, [&](int scene, int seed) {
    SCOPED_TRACE(fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed));
    EXPECT_TRUE(EntersBeside()) << "on entering";
    for (const float direction : {-1.f, 1.f}) EXPECT_TRUE(CallsBesideFacing(direction)) << "facing " << direction;
  });
}

}  // namespace
}  // namespace qv
