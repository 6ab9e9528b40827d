// The whole game, played from a new save by keys alone.
#include <fmt/format.h>

#include "drive/hero_control.h"
#include "engine/scene/world.h"
#include "game/campaign/bot.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kFrames = 50 * 60 * 15;  // a quarter of an hour of play for one scene

int CurrentScene() { return MyGameEntry::MyGameSceneSetting->CurrentSceneID; }

bool HeroStands() {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero;
  return hero && hero->CurrentStatus == ObjectMotionStatusType::Idle;
}

class Journey : public GameTest {
 protected:
  Journey() { Options.Seed = 7; }

  void Report(std::string_view where) {
    const Bot::Tally& tally = m_bot->Counts();
    fmt::print("[journey] {}: {:.0f} s of play, {} blows, {} kills, {} top-ups, {} gold\n", where,
               tally.Frames * Harness::kFrameSeconds, tally.Blows, tally.Kills, tally.TopUps,
               MyGameEntry::MyGameData->GoldValue());
  }
  // From the village through its portal into the next scene.
  void SetOut() {
    const Vec2 portal = World::Get().Root().At("**/Tower").At("0/Portal").Position();
    ASSERT_TRUE(m_bot->UsePortalAt(portal, kFrames));
    ASSERT_TRUE(StepUntil(HeroStands, 1500));
  }

  std::optional<Bot> m_bot;
};

// The tomb and the snowfield are not played yet: in the tomb's "burial_steps" the player falls into the pit of spikes
// and does not get out.
TEST_F(Journey, FromANewSaveThroughTheForestAndTheRuinsAndHome) {
  Game().Enter();
  m_bot.emplace(Game());
  if (const char* folder = std::getenv("QUORVANE_JOURNEY_SHOTS")) m_bot->ShotFolder = folder;
  for (const int level : {3, 4}) {
    SCOPED_TRACE(level);
    ASSERT_EQ(CurrentScene(), kVillage);
    SetOut();
    ASSERT_EQ(CurrentScene(), level);
    const bool home = m_bot->CrossRandomLevel(kFrames);
    Report(fmt::format("scene {}", level));
    m_bot->Shot(fmt::format("scene{}-end", level));
    ASSERT_TRUE(home) << "stuck at " << ShownHero().Position().x << ", " << ShownHero().Position().y;
    ASSERT_TRUE(StepUntil([] { return CurrentScene() == kVillage && HeroStands(); }, 1500));
  }
  EXPECT_EQ(MyGameEntry::MyGameData->MainPortalTargetSceneID(), 5);
}

// From the foundry, as one who has come that far, through the dead tower to the Despot and home.
TEST_F(Journey, ThroughTheFoundryAndTheDeadTower) {
  Game().ChangeScene(7);
  m_bot.emplace(Game());
  if (const char* folder = std::getenv("QUORVANE_JOURNEY_SHOTS")) m_bot->ShotFolder = folder;
  const bool crossed = m_bot->CrossFoundry(kFrames);
  Report("scene 7");
  ASSERT_TRUE(crossed) << "stuck at " << ShownHero().Position().x << ", " << ShownHero().Position().y;
  ASSERT_TRUE(StepUntil([] { return CurrentScene() == kVillage && HeroStands(); }, 1500));

  SetOut();
  ASSERT_EQ(CurrentScene(), 8);
  const bool climbed = m_bot->ClimbDeadTower(kFrames);
  Report("scene 8");
  ASSERT_TRUE(climbed) << "stuck at " << ShownHero().Position().x << ", " << ShownHero().Position().y;
  for (const auto& [boss, seconds] : m_bot->Counts().BossFights)
    fmt::print("[journey] {} fell after {:.0f} s\n", boss, seconds);
  EXPECT_EQ(m_bot->Counts().BossFights.size(), 2);
  ASSERT_TRUE(StepUntil([] { return CurrentScene() == kVillage && HeroStands(); }, 1500));
  m_bot->Shot("home");
}

}  // namespace
}  // namespace qv
