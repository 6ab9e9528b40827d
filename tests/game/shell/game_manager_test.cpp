/*
 * Exercises the game manager's shared state: world gravity, server time, the downloaded notice,
 * administrator rights and screen orientation. Most tests change it by firing an event or handing
 * in a made-up web answer, then read the result back through Manager(). The geometry test needs no
 * game at all, since it calls a static function.
 */
#include "engine/render/screen.h"
#include "framework/net/web_request_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/ui_events.h"
#include "game/online/tap_sdk_component.h"
#include "game/service_paths.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class GameManager : public StartupTest, public Tracked {
 protected:
  // Game() comes first so that a game is there before the static pointer is followed.
  GameManagerComponent& Manager() {
    Game();
    return *MyGameEntry::MyGameManager;
  }
};

TEST_F(GameManager, GravityIsSnappedAnnouncedOnceAndRestoredByTheNextScene) {
  Game().ReachMenu();
  EXPECT_EQ(Manager().HorizontalRightDirection(), Vec2(-9.81f, 0));
  // The offset from (1, 1) to (4, 5) is (3, 4). Gravity points down here, so only the vertical
  // part, (0, 4), is kept.
  EXPECT_EQ(Manager().GetGravityDirectionVector({1, 1}, {4, 5}), Vec2(0, 4));
  int changes = 0;
  Subscribe<WorldGravityDirectionChangedEventArgs>(this, [&] { ++changes; });

  // Snapping takes -9.816 to -9.82 and 0.003 to 0. The next request asks for exactly that value,
  // so it changes nothing and is not announced.
  Fire(SetWorldGravityDirectionEventArgs{.Direction = {-9.816f, 0.003f}});
  Fire(SetWorldGravityDirectionEventArgs{.Direction = {-9.82f, 0}});
  EXPECT_EQ(Manager().GravityDirection(), Vec2(-9.82f, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Manager().GravityAngle(), -90);
  // With gravity pointing left, the part of (3, 4) along its axis is (3, 0).
  EXPECT_EQ(Manager().GetGravityDirectionProject({3, 4}), Vec2(3, 0));

  Game().ChangeScene(99);
  EXPECT_EQ(Manager().GravityDirection(), Vec2(0, -9.81f));
}

TEST(SegmentsInterPoint, CrossingCountsAndTouchingDoesNot) {
  // The diagonals y = x and y = 2 - x meet at (1, 1), inside both segments. In the next case (1,
  // 1) is the first segment's end, which is a mere touch. In the last one both segments have slope
  // 1 and never meet.
  EXPECT_EQ(GameManagerComponent::SegmentsInterPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
  EXPECT_FALSE(GameManagerComponent::SegmentsInterPoint({0, 0}, {1, 1}, {0, 2}, {2, 0}));
  EXPECT_FALSE(GameManagerComponent::SegmentsInterPoint({0, 0}, {4, 4}, {0, 1}, {4, 5}));
}

// A clock: it runs on while play stands still.
TEST_F(GameManager, ServerTimeOnlyMovesForwardAndRunsOnRealTime) {
  // Hands the answer straight to the manager's handler, so no request has to be sent.
  const auto answerAt = [](const char* date) {
    MyGameEntry::WebRequest->DOnGetWebRequestHead(HttpResponse{.Status = 200, .Headers = {{"date", date}}});
  };
  Game();
  // Neither an unreadable date nor one in the year 9999 is accepted, so the time stays that of the
  // plain clock.
  answerAt("soon");
  answerAt("Fri, 31 Dec 9999 23:59:59 GMT");
  EXPECT_EQ(Manager().CurrentTime(), Clock::Now());

  answerAt("Sat, 07 Mar 2026 10:00:05 GMT");
  Game().StepSeconds(2);
  // After two seconds the server time stands at 10:00:07. An answer of 10:00:03 would turn it back
  // and is ignored.
  answerAt("Sat, 07 Mar 2026 10:00:03 GMT");
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Manager().CurrentTime()),
            std::chrono::sys_days(2026y / 3 / 7) + 10h + 7s);

  // The 20 seconds spent minimised count in full: 10:00:07 becomes 10:00:27.
  Game().SetMinimised(true);
  Game().StepSeconds(20);
  Game().SetMinimised(false);
  Game().Step();
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Manager().CurrentTime()),
            std::chrono::sys_days(2026y / 3 / 7) + 10h + 27s);
}

TEST_F(GameManager, TheNoticeIsTriedThreeTimesAndThenOncePerRequest) {
  TestServer server;
  UseQuietService(server, Options);
  // The page is delivered but is no JSON, so each attempt reaches the server and still fails.
  server.Serve(kNoticePath, {.Body = "<html>"});
  const auto attempts = [&] {
    return std::ranges::count(server.Requests(), kNoticePath, &TestServer::Request::Target);
  };
  const auto failures = [&] { return Game().ErrorCount(); };

  ASSERT_TRUE(StepUntil([&] { return failures() >= 3; }));
  Game().ReachMenu();
  // Counted again at the menu, to show that no fourth attempt followed the three failures.
  EXPECT_EQ(attempts(), 3);
  EXPECT_FALSE(Manager().GetCurrentNoticeData());

  server.Serve(kNoticePath, {.Body = R"({"SetData": {"8": {"Content": "你好"}, "Japanese": {"Content": "やあ"}}})"});
  // Two requests in a row lead to one download: the count goes from 3 to 4, not to 5.
  Fire(RequestReDownLoadNoticeEventArgs{});
  Fire(RequestReDownLoadNoticeEventArgs{});
  ASSERT_TRUE(StepUntil([&] { return Manager().GetCurrentNoticeData() != nullptr; }));
  EXPECT_EQ(Manager().GetCurrentNoticeData()->Content, "你好");
  EXPECT_EQ(attempts(), 4);
  Game().TakeErrors();
  // Before the server goes: a download still on its way would find nobody to answer.
  QuitGame();
}

TEST_F(GameManager, AnIdWrittenIntoTheSaveMakesNoAdministrator) {
  Game().ReachMenu();
  EXPECT_EQ(Manager().GetCurrentNoticeData()->Language, Language::English);
  EXPECT_FALSE(Manager().IsGM());

  TapSDKComponent& login = *MyGameEntry::MyTap;
  // Read before openid is written, because UserID() answers with openid from then on.
  const std::string deviceId = login.UserID();
  login.MyData.ProfileData.openid = "chief";
  ASSERT_EQ(login.UserID(), "chief");
  // The list names the id from the save and that grants nothing. Rights come only when it names
  // the id that was there before.
  Manager().MyGMList->GMList = {"chief"};
  EXPECT_FALSE(Manager().IsGM());
  Manager().MyGMList->GMList = {deviceId};
  EXPECT_TRUE(Manager().IsGM());
}

TEST_F(GameManager, TheScreenReturnsToTheChosenLandscape) {
  Game();
  Fire(RequestSetScreenOrientationEventArgs{});
  Screen::Get().Orientation = ScreenOrientation::Portrait;
  Step();
  EXPECT_EQ(Screen::Get().Orientation, ScreenOrientation::LandscapeRight);
}

}  // namespace
}  // namespace qv
