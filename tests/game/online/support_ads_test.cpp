/*
 * Follows a support video from the player's request at the billboard to its payment, with scripted
 * networks in place of real ones. A request goes to the mediation first, and to the fallback when
 * the mediation has nothing ready. The test then calls the network's callbacks itself; health and
 * gold are checked one frame later, and the daily count a frame after that. The networks' static
 * state outlives a game, so the fixture resets it for each test. The fallback has to be in place
 * before the game is entered, while the mediation is exchanged in the running game.
 */
#include <ctime>

#include "engine/core/clock.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/items/pickups/currency_items.h"
#include "game/online/ads/advert_component.h"
#include "game/online/ads/billboard.h"
#include "game/online/ads/reelcast_ads_component.h"
#include "game/online/ads/top_on_component.h"
#include "game/online/device_id_component.h"
#include "game/online/scripted_ads.h"
#include "game/online/service_fixture.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SupportAds : public ServiceTest {
 protected:
  // Both networks keep their state for the process, as their services do; each test starts a new one.
  SupportAds() {
    ReelcastAdsComponent::ReelcastAdsDatas.clear();
    TopOnComponent::Initiaed = false;
  }

  // Adds up the blocks that are out of their pool; the pooled ones are in the scene too and must
  // not count.
  static int GoldDropped() {
    int gold = 0;
    for (const GoldBlockItem* block : World::Get().Root().FindAllInChildren<GoldBlockItem>()) {
      if (block->IsSpawned()) gold += block->Count();
    }
    return gold;
  }
  // The component takes the network over, so the reference holds only until the next ChangeSdk.
  // The two frames let it initialise and ask for its first loads.
  ScriptedMediation& UseMediation() {
    auto sdk = std::make_unique<ScriptedMediation>();
    ScriptedMediation& mediation = *sdk;
    MyGameEntry::MyTopOn->ChangeSdk(std::move(sdk));
    Step(2);
    return mediation;
  }
  // Before game data starts, when the fallback initialises.
  ScriptedVideoAds& UseFallback() {
    // Called for its effect alone: the component used below belongs to the running game.
    Game();
    auto sdk = std::make_unique<ScriptedVideoAds>();
    ScriptedVideoAds& fallback = *sdk;
    MyGameEntry::MyReelcastAds->Sdk = std::move(sdk);
    return fallback;
  }
  // Health of 50 leaves room for the reward to show. The recorder comes last, so tips shown while
  // entering are not in it.
  void EnterHurt() {
    Game().Enter();
    Fire(RequestSetHeroHpEventArgs{.Value = 50});
    m_tips.emplace();
  }
  // As the player does: to the billboard, the talk key, the button.
  void AskForAVideo() {
    Use<BillboardItem>();
    ASSERT_TRUE(Game().HasForm("BillboardUIForm"));
    Game().Tap("Confirm");
    EXPECT_FALSE(Game().HasForm("BillboardUIForm"));
  }

  std::optional<TipRecorder> m_tips;
};

TEST_F(SupportAds, AVideoOfTheMediationPaysTheBillboardOnceItRewards) {
  EnterHurt();
  ScriptedMediation& mediation = UseMediation();
  // All three placements are ready, so the test does not depend on which one is picked; Shown
  // tells which it was.
  mediation.Ready = {"PlayerSupport_Pangolin_0", "PlayerSupport_Pangolin_1", "PlayerSupport_Pangolin_2"};
  const int watched = Saved().DailySupportAdCount();
  AskForAVideo();
  ASSERT_EQ(mediation.Shown.size(), 1u);
  const std::string placement = mediation.Shown[0];
  // Showing the video pays nothing yet; only the reward callback does.
  EXPECT_EQ(Saved().HP(), 50);

  mediation.Notice.VideoStarted(placement);
  mediation.Notice.Rewarded(placement);
  mediation.Notice.Closed(placement);
  Step();
  EXPECT_EQ(Saved().HP(), Saved().TotalHPValue());
  EXPECT_EQ(GoldDropped(), 100);
  Step();
  EXPECT_EQ(Saved().DailySupportAdCount(), watched + 1);
  EXPECT_EQ(
      FindNamed(World::Get().Root().FindAllInChildren<BillboardItem>().at(0)->Object(), "Count").Get<TextMesh>().Value,
      fmt::format("{}/5", watched + 1));
  EXPECT_EQ(mediation.LoadsOf(placement), 2) << "loaded at the start and again after the close";
  // An empty string means that no tip was shown since EnterHurt.
  EXPECT_EQ(m_tips->Take(), "");
}

TEST_F(SupportAds, WhenTheMediationHasNothingTheFallbackPlaysAndPaysEvenASkippedVideo) {
  ScriptedVideoAds& fallback = UseFallback();
  EnterHurt();
  ScriptedMediation& mediation = UseMediation();
  // One load for each of the three units, made while the game was entered.
  ASSERT_EQ(fallback.Loads.size(), 3u);
  const int watched = Saved().DailySupportAdCount();
  AskForAVideo();
  ASSERT_EQ(fallback.Shown.size(), 1u);
  const std::string unit = fallback.Shown[0];
  EXPECT_EQ(mediation.LoadsOf(unit), 2) << "the mediation is asked to load the label again";

  fallback.Showing->OnReelcastAdsShowStart(unit);
  fallback.Showing->OnReelcastAdsShowComplete(unit, "Skipped");
  Step();
  EXPECT_EQ(Saved().HP(), Saved().TotalHPValue());
  EXPECT_EQ(GoldDropped(), 100);
  Step();
  EXPECT_EQ(Saved().DailySupportAdCount(), watched + 1);
  EXPECT_EQ(std::ranges::count(fallback.Loads, unit), 2) << "the unit loads again after its show";
}

// The reward is the one offered when the player asked, whatever the billboard offers by the time it pays.
TEST_F(SupportAds, TheRewardIsTheOneOfferedWhenThePlayerAsked) {
  EnterHurt();
  ScriptedMediation& mediation = UseMediation();
  mediation.Ready = {"PlayerSupport_Pangolin_0", "PlayerSupport_Pangolin_1", "PlayerSupport_Pangolin_2"};
  AskForAVideo();
  // Raises the offer while the video is still unpaid. The 700 on the form proves that the offer
  // did change, without which the 100 at the end would say nothing.
  Fire(SetCurrentMaxGameDifficultyLevelEventArgs{.GameDifficultyLevel = 5});
  Use<BillboardItem>();
  EXPECT_EQ(TextOf(UIFormId::BillboardUIForm, "Gold/Label"), "700");
  Game().Tap("Close");

  mediation.Notice.Rewarded(mediation.Shown.at(0));
  Step();
  EXPECT_EQ(GoldDropped(), 100);
}

TEST_F(SupportAds, TheDailyCapComesBeforeTheCoolDownAndAnAdministratorPassesBoth) {
  EnterHurt();
  const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
  // The waits and tips below are worked out for 60 seconds, so a change in the table stops the
  // test here.
  ASSERT_EQ(config.WatchAdCDTime, 60);
  AskForAVideo();
  EXPECT_EQ(m_tips->Take(), "No video is available right now.");
  // Fires the request directly, without the walk to the billboard, whose frames would use up the
  // cool-down. The tip is there when Fire returns.
  const auto ask = [this] {
    Fire(RequestPlaySupportADEventArgs{});
    return m_tips->Take();
  };
  const float asked = Clock::Time();
  // Takes seconds since the first request, not since the last wait, so the overshoot of one wait
  // does not add to the next.
  const auto waitUntil = [&](float seconds) { Game().StepSeconds(seconds - (Clock::Time() - asked)); };
  EXPECT_EQ(ask(), "The next video is ready in 60 s.") << "a request with no ad starts the cool-down too";
  waitUntil(57.6f);
  // 2.4 seconds are left and read as 2. At 59.6 the remaining 0.4 read as 0, and the request is
  // still refused.
  EXPECT_EQ(ask(), "The next video is ready in 2 s.");
  waitUntil(59.6f);
  EXPECT_EQ(ask(), "The next video is ready in 0 s.");
  waitUntil(60.1f);
  // This request also finds no video and so starts a new cool-down, which the check of the cap
  // below relies on.
  EXPECT_EQ(ask(), "No video is available right now.");

  // Rewards without videos fill the day's count up to the cap; they are queued, so the Step has to
  // follow.
  for (int i = 0; i < config.MaxDailySupportADCount; ++i) Queue(PlaySupportAdRewardEventArgs{});
  Step();
  EXPECT_EQ(ask(), "That is all the support the village needs today. Come back tomorrow.") << "even in the cool-down";

  MyGameEntry::MyGameManager->MyGMList->GMList = {MyGameEntry::MyDeviceID->DeviceID};
  EXPECT_EQ(ask(), "No video is available right now.") << "past the cap and the cool-down";
}

// The service's date runs on while the window is away, and the day that turns meanwhile starts the billboard's count
// again, in a running launch.
TEST_F(SupportAds, TheBillboardShowsTheNewDaysCountWhenTheDayTurns) {
  using namespace std::chrono_literals;
  Game().Enter();
  const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
  const auto shown = [] {
    return FindNamed(World::Get().Root().FindAllInChildren<BillboardItem>().at(0)->Object(), "Count")
        .Get<TextMesh>()
        .Value;
  };
  // The date of the service ten seconds before the daily date turns to the next.
  std::tm tomorrow{};
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Now());
  localtime_r(&now, &tomorrow);
  tomorrow.tm_hour = tomorrow.tm_min = tomorrow.tm_sec = 0;
  ++tomorrow.tm_mday;
  // Lets mktime find out whether summer time holds on that day. It also carries a day past the
  // month's end into the next month.
  tomorrow.tm_isdst = -1;
  const std::chrono::duration<double, std::chrono::hours::period> untilTheTurn(24 - config.ResetDailyDataPoint);
  GameManagerComponent& manager = *MyGameEntry::MyGameManager;
  // Goes back from tomorrow's midnight to the turn, then ten seconds more. With a reset point of
  // 5, for example, that is 19 hours back to 05:00 today, and then 04:59:50.
  manager.ServerTime = std::chrono::system_clock::from_time_t(std::mktime(&tomorrow)) - 10s -
                       std::chrono::round<std::chrono::seconds>(untilTheTurn);
  // Belongs to ServerTime: the moment at which that date held, from which the current time runs
  // on.
  manager.CachedServerTimeGameTime = Clock::PreciseRealTime();
  const Clock::WallTime before = manager.CurrentTime();
  for (int i = 0; i < config.MaxDailySupportADCount; ++i) Queue(PlaySupportAdRewardEventArgs{});
  Step();
  ASSERT_EQ(shown(), "5/5");

  Game().SetMinimised(true);
  // Twenty seconds from ten before the turn end ten after it, all of them with the window away.
  Game().StepSeconds(20);
  EXPECT_NEAR(std::chrono::duration<double>(manager.CurrentTime() - before).count(), 20, 0.1);
  Game().SetMinimised(false);
  Step(2);
  EXPECT_EQ(shown(), "0/5");
  EXPECT_EQ(Saved().DailySupportAdCount(), 0);
}

TEST_F(SupportAds, TheNetworksRetryWithinTheirBudgets) {
  ScriptedVideoAds& fallback = UseFallback();
  // More failures than the budgets can use up, so no load succeeds.
  fallback.LoadFails = 100;
  Game().Enter();
  Step(3);
  EXPECT_EQ(fallback.Loads.size(), 3u * 4) << "each unit is loaded once and reloaded three times";

  auto sdk = std::make_unique<ScriptedMediation>();
  ScriptedMediation& mediation = *sdk;
  // Just enough for the first attempt and three retries. A fifth attempt would succeed, and the
  // count of 4 shows that none came.
  mediation.InitFails = 4;
  MyGameEntry::MyTopOn->ChangeSdk(std::move(sdk));
  Step(10);
  EXPECT_EQ(mediation.Inits, 4) << "three retries after the first failure";
  const std::vector<std::string> errors = Game().TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("剩余次数：0")));
  EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.find("剩余次数") != line.npos; }),
            3);

  // Replaces the failing network, so the reference to it must not be used from here on.
  ScriptedMediation& working = UseMediation();
  const std::string placement = "PlayerSupport_Pangolin_1";
  // Five failures against a budget of three reloads: the last two must bring no load.
  for (int i = 0; i < 5; ++i) {
    working.Notice.LoadFailed(placement);
    Step();
  }
  EXPECT_EQ(working.LoadsOf(placement), 1 + 3);
  // The close brings one load, and the failure after it another, which the used-up budget would
  // have refused.
  working.Notice.Closed(placement);
  Step();
  working.Notice.LoadFailed(placement);
  Step();
  EXPECT_EQ(working.LoadsOf(placement), 1 + 3 + 1 + 1) << "a close reloads and gives the budget back";
  Game().TakeErrors();
}

}  // namespace
}  // namespace qv
