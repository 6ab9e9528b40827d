// Where a banner that the hero plants stands, whatever he is doing as he plants it, and what it does for him there.
#include "game/combat/streamer_buff_item.h"
#include "game/events/shop_events.h"
#include "game/hero/hero_fixture.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr int kReturn = 1;
constexpr int kHealing = 2;
constexpr int kBanners = 6;

class BannerPlaces : public HeroTest {
 protected:
  static GameDataComponent& Save() { return *MyGameEntry::MyGameData; }
  // As the HUD's button does, with one of that banner in stock.
  static void PlantBanner(int id) {
    Save().AddStreamer(id);
    Fire(RequestSelectStreamerEventArgs{.StreamerID = id});
    Fire(RequestPlaceStreamerEventArgs{});
  }
  void LetGo() {
    for (const Key key : {Key::A, Key::D, Key::W, Key::S, Key::Space}) Release(key);
  }
  // Back on a floor, from wherever he was.
  testing::AssertionResult ComesDown(const std::function<void()>& getDown) {
    LetGo();
    if (getDown) getDown();
    StepUntil([] { return Hero().OnAllGround() && !Hero().IsIn({SpeelLadder, SpeelRope, HoldSpeelWall}); }, 400);
    LetGo();
    if (StepUntil([] { return Status() == Idle; }, 400)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the hero is in {} at {}, {}", Status(), X(), FeetY());
  }
  // Whether the banner does for him, where he stands, what it is for.
  bool Serves(int id, int hpBefore, size_t buffsBefore) {
    const DRStreamerBuff& row = *MyGameEntry::MyDataTable->GetStreamerDR(id);
    if (id == kReturn) {
      Hero().ApplyDamage({.DamageValue = 1e6f});
      return StepUntil([] { return !Hero().IsDeath() && Hero().CurrentHp() > 0; }, 400);
    }
    if (id == kHealing) {
      const int landed = Hero().CurrentHp();
      StepSeconds(row.ActiveCDTime + 0.1f);
      return Hero().CurrentHp() > landed && landed >= hpBefore;
    }
    Step(5);
    return Hero().AllBuffData.size() > buffsBefore;
  }
};

// Every banner, planted standing, running, in a jump, in a fall, in a wall jump, hanging from a ledge or under a
// platform, on a ladder or a rope and under a platform, stands on the floor under him; once he is down, it does there
// what it is for. Over water or a bottomless chasm there is no floor for it: none is planted and none is spent.
TEST_F(BannerPlaces, EveryBannerInEveryStateStandsOnTheFloorUnderHimAndServesHimThere) {
  const struct {
    const char* Name;
    std::function<void()> Reach;
    std::function<void()> GetDown;
    bool HasFloor = true;
  } kStates[] = {
      {"standing", [this] { StandAt(0); }, {}},
      {"running",
       [this] {
         StandAt(0);
         Hold(Key::D);
         ASSERT_TRUE(Reaches(Run));
       },
       {}},
      {"jumping",
       [this] {
         StandAt(0);
         Press(Key::Space);
         Step(12);
         ASSERT_EQ(Status(), JumpUp);
       },
       {}},
      {"falling",
       [this] {
         PlaceHero({10, 9});
         Step(10);
       },
       {}},
      {"in a wall jump",
       [this] {
         StandAt(-77.5f);
         Hold(Key::A);
         Step(10);
         Press(Key::Space);
         Step(8);
         Press(Key::Space);
         ASSERT_EQ(Status(), ReverseJump);
         Step(4);
       },
       {}},
      {"hanging from a ledge",
       [this] {
         StandAt(81);
         Hold(Key::D);
         PlaceHero({81.7f, 7.5f});
         ASSERT_TRUE(Reaches(HoldSpeelWall));
       },
       [this] {
         Release(Key::D);
         Hold(Key::S);
         Press(Key::Space);
       }},
      {"jumping under a platform",
       [this] {
         StandAt(56);
         Press(Key::Space);
         Step(6);
       },
       {}},
      {"hanging under a platform", [this] { HangUnderTheHighPlatform(); },
       [this] {
         Hold(Key::S);
         Press(Key::Space);
       }},
      {"on a ladder",
       [this] {
         StandAt(64.3f);
         Hold(Key::W);
         ASSERT_TRUE(Reaches(SpeelLadder));
         StepSeconds(0.5f);
       },
       [this] {
         Release(Key::W);
         Hold(Key::S);
       }},
      {"on a rope",
       [this] {
         Hold(Key::W);
         PlaceHero({-66.4f, 3});
         ASSERT_TRUE(Reaches(SpeelRope));
       },
       [this] {
         Release(Key::W);
         Hold(Key::D);
         Press(Key::Space);
       }},
      {"swimming",
       [this] {
         Hold(Key::S);
         PlaceHero({-55, 1.5f});
         ASSERT_TRUE(Reaches(SwimMove));
       },
       {},
       false},
      {"over the chasm",
       [this] {
         PlaceHero({73.5f, 4});
         Step(3);
       },
       {},
       false},
  };
  const ContactFilter floors = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  for (const auto& state : kStates) {
    for (int id = 1; id <= kBanners; ++id) {
      SCOPED_TRACE(fmt::format("banner {} planted {}", id, state.Name));
      LetGo();
      Hero().SetCurrentHp(Hero().HpValue() / 4);
      const int hp = Hero().CurrentHp();
      const size_t buffs = Hero().AllBuffData.size();
      state.Reach();
      if (HasFatalFailure()) return;
      const Vec2 feet = Hero().FootPoint();
      const int stock = Save().GetStreamerCount(id) + 1;  // with the one bought for it
      PlantBanner(id);
      const std::vector<StreamerBuffItem*> planted = ItemsOut<StreamerBuffItem>();
      if (!state.HasFloor) {
        EXPECT_TRUE(planted.empty());
        EXPECT_EQ(Save().GetStreamerCount(id), stock) << "spent for nothing";
        continue;
      }
      ASSERT_EQ(planted.size(), 1u);
      const Vec2 pole = planted.front()->Object().Position();
      EXPECT_NEAR(pole.x, feet.x, 0.06f);
      EXPECT_LE(pole.y, feet.y + 0.06f);
      const std::optional<CastHit> floor = Physics::Get().Raycast(pole + kUp * 0.05f, -kUp, 0.1f, floors);
      EXPECT_TRUE(floor) << fmt::format("it stands at ({:.2f}, {:.2f}), on no floor", pole.x, pole.y);
      ASSERT_TRUE(ComesDown(state.GetDown));
      EXPECT_TRUE(Serves(id, hp, buffs)) << fmt::format("he is at ({:.2f}, {:.2f})", X(), FeetY());
      for (StreamerBuffItem* banner : ItemsOut<StreamerBuffItem>()) banner->Unspawn();
      Hero().ClearBuffData();
      StepUntil([] { return Status() == Idle; }, 200);
    }
  }
}

}  // namespace
}  // namespace qv
