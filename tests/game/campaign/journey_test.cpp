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
  // Another seed plays another game, by hand: QUORVANE_JOURNEY_SEED.
  Journey() {
    const char* seed = std::getenv("QUORVANE_JOURNEY_SEED");
    Options.Seed = seed ? std::atoi(seed) : 7;
  }

  // What the scene took since the last report, the gold and the weapon in hand, and the bosses that fell in it. The
  // hit points that the bot added are also told in the hero's whole hit points, so that a fight won only by being
  // healed over and over shows.
  void Report(std::string_view where) {
    const Bot::Tally& tally = m_bot->Counts();
    const int gold = MyGameEntry::MyGameData->GoldValue();
    const int hp = std::max(tally.HeroHp, 1);
    const int added = tally.HpAdded - m_reported.HpAdded;
    fmt::print(
        "[journey] {}: {:.0f} s of play, {} blows, {} kills, {} top-ups adding {} hit points ({:.1f} times his {}), "
        "{:+} gold to {}, {} in hand\n",
        where, (tally.Frames - m_reported.Frames) * Harness::kFrameSeconds, tally.Blows - m_reported.Blows,
        tally.Kills - m_reported.Kills, tally.TopUps - m_reported.TopUps, added, static_cast<float>(added) / hp, hp,
        gold - m_gold, gold, EnumName(MyGameEntry::MyGameData->CurrentWeapon()));
    for (size_t boss = m_reported.BossFights.size(); boss < tally.BossFights.size(); ++boss) {
      const Bot::Tally::BossFight& fight = tally.BossFights[boss];
      fmt::print("[journey] {} fell after {:.0f} s, with {} top-ups adding {} hit points ({:.1f} times his {})\n",
                 fight.Name, fight.Seconds, fight.TopUps, fight.HpAdded,
                 static_cast<float>(fight.HpAdded) / std::max(fight.HeroHp, 1), fight.HeroHp);
    }
    std::fflush(stdout);
    m_reported = tally;
    m_gold = gold;
  }
  // From the village, with the best weapon owned, through its portal into the next scene.
  void SetOut() {
    ASSERT_TRUE(m_bot->TakeUpBestWeapon(kFrames));
    const Vec2 portal = World::Get().Root().At("**/Tower").At("0/Portal").Position();
    ASSERT_TRUE(m_bot->UsePortalAt(portal, kFrames));
    ASSERT_TRUE(StepUntil(HeroStands, 1500));
  }

  std::optional<Bot> m_bot;
  Bot::Tally m_reported;
  int m_gold = 0;
};

// Every battle scene in the order of play, each from the village, and the credits after the last boss.
TEST_F(Journey, FromANewSaveThroughEveryLevelAndTheThreeBossesToTheCredits) {
  Game().Enter();
  m_bot.emplace(Game());
  if (const char* folder = std::getenv("QUORVANE_JOURNEY_SHOTS")) m_bot->ShotFolder = folder;
  for (int level = 3; level <= 8; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(CurrentScene(), kVillage);
    SetOut();
    ASSERT_EQ(CurrentScene(), level);
    const bool home = level == 7   ? m_bot->CrossFoundry(kFrames)
                      : level == 8 ? m_bot->ClimbDeadTower(kFrames)
                                   : m_bot->CrossRandomLevel(kFrames);
    Report(fmt::format("scene {}", level));
    m_bot->Shot(fmt::format("scene{}-end", level));
    if (const std::optional<Bot::Fall>& fall = m_bot->Fallen()) {
      fmt::print("[journey] the hero {}\n", fall->Told());
      EXPECT_TRUE(m_bot->AnswerFall(1500)) << "Confirm takes him home.";
      FAIL() << "The hero " << fall->Told();
    }
    ASSERT_TRUE(home) << "stuck at " << ShownHero().Position().x << ", " << ShownHero().Position().y;
    ASSERT_TRUE(StepUntil([] { return CurrentScene() == kVillage && HeroStands(); }, 1500));
  }
  EXPECT_EQ(m_bot->Counts().BossFights.size(), 3);
  EXPECT_EQ(m_bot->Counts().WeaponSlips, 0) << "The weapon in hand goes along from scene to scene.";
  EXPECT_GT(m_bot->Counts().CreditFrames, 0) << "The Despot's fall rolls the credits on the way home.";
  // And play goes on at home.
  const float start = ShownHero().Position().x;
  ASSERT_TRUE(m_bot->Reach({start + 4, ShownHero().Position().y}, 0.5f, 300));
  m_bot->Shot("home");
}

}  // namespace
}  // namespace qv
