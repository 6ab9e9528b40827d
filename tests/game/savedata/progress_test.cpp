#include "game/data_fixture.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/savedata/archives_component.h"
#include "game/savedata/date_data_component.h"
#include "game/savedata/date_tool.h"

namespace qv {
namespace {

using testing::ElementsAre;

// 7 March 2026, in the local time zone.
Clock::WallTime At(int hour, int minute = 0) {
  std::tm calendar{.tm_min = minute, .tm_hour = hour, .tm_mday = 7, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
  return std::chrono::system_clock::from_time_t(std::mktime(&calendar));
}

class GameProgress : public LaunchedData {
 protected:
  void FinishGameAt(int level) {
    Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level});
    GoTo(kTower);
    Fire(FinishCurrentGameDifficultyLevelEventArgs{});
  }
};

TEST_F(GameProgress, MapsBecomeTheResumePointAndMoveTheMainPortalOn) {
  for (const int scene : {int{kForest}, int{kMenu}, 500}) GoTo(scene);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kForest);
  Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = kForest});
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kRuins);
  Edit(Tables().GetScene(kRuins)).LinkNextSceneMapID = 0;
  Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = kRuins});
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kForest);
  Fire(FinishedMapBattleEventArgs{});
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
  EXPECT_EQ(Heard(), "save");
}

TEST_F(GameProgress, OnlyADeathInBattleEndsTheRun) {
  Data().MyData.MainPortalTargetSceneID = kRuins;
  Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::Guard});
  for (const int scene : {int{kTraining}, int{kMine}, 500, int{kVillage}}) {
    GoTo(scene);
    Fire(HeroDeadEndEventArgs{});
  }
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kRuins);

  GoTo(kRuins);
  Data().SetHP(0);
  Fire(HeroDeadEndEventArgs{});
  Fire(RequestCheckHeroHpValueEventArgs{});
  EXPECT_EQ(Heard(), "save");
  EXPECT_EQ(std::tuple(Data().CurrentHeroSceneID(), Data().MainPortalTargetSceneID(), Data().HP()),
            std::tuple(kVillage, kForest, 0));
  EXPECT_EQ(Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard), 1);

  GoTo(kVillage);
  Fire(HeroDeadFinishedEventArgs{});
  EXPECT_EQ(Data().HP(), Tables().GameConfig->HeroReliveDefaultHPValue);
  EXPECT_EQ(Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard), 0);
  EXPECT_FALSE(Data().GoHomeClearHeroSoulBall());
}

TEST_F(GameProgress, FinishingAtTheHighestUnlockedLevelUnlocksTheNext) {
  for (const auto& [played, unlocked] : {std::pair{0, 1}, {1, 2}}) {
    FinishGameAt(played);
    EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), unlocked);
  }
  Heard();
  Subscribe<RequestCollectEventEventArgs>(this, [this](const auto& e) { Note(e.EventKey + " " + e.EventValue); });
  FinishGameAt(1);
  EXPECT_EQ(Heard(),
            "MapFinished DeadTower, save, GameFinished_TotalGameFinishedCount 3, GameFinished_DifficultyLevel_1 2");
  EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), 2);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
  EXPECT_TRUE(Data().ShowDeveloper);
  GoTo(kVillage);
  EXPECT_FALSE(Data().ShowDeveloper);

  const int top = Tables().GetMaxGameDifficultyLevel();
  for (const auto& [gift, unlocked] : {std::pair{top + 1, 2}, {1, 2}, {top, top}}) {
    Fire(SetCurrentMaxGameDifficultyLevelEventArgs{.GameDifficultyLevel = gift});
    EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), unlocked);
  }
  EXPECT_FALSE(Data().FinishedMaxDifficultyLevel());
  FinishGameAt(top);
  EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), top);
  EXPECT_TRUE(Data().FinishedMaxDifficultyLevel());
}

TEST_F(GameProgress, OnlyRealChangesAreAnnounced) {
  ListenToChange<GameDifficultyLevelChangedEventArgs>("level");
  ListenToChange<HeroGuideProgressChangedEventArgs>("guide");
  for (const int level : {2, 2, -1, 99}) {
    Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level});
  }
  for (int talk = 0; talk < 2; ++talk) Fire(SetHeroGuideProgressEventArgs{.Progress = 1});
  EXPECT_EQ(Heard(), "level 0>2, guide 0>1, save, save");
}

TEST_F(GameProgress, TheAdCountStartsAnewAtTheResetHour) {
  Edit(Tables().GameConfig).ResetDailyDataPoint = 5;
  Clock::SetWallTime(At(-1));
  Fire(PlaySupportAdRewardEventArgs{});
  Clock::SetWallTime(At(4, 59));
  Fire(PlaySupportAdRewardEventArgs{});
  EXPECT_EQ(Data().DailySupportAdCount(), 2);
  Clock::SetWallTime(At(5));
  EXPECT_EQ(Data().DailySupportAdCount(), 0);
}

using KeyedStores = DataFixture;

TEST_F(KeyedStores, ArchivesListTheirKeys) {
  Launch();
  ArchivesComponent& archives = *ComponentRegistry::Find<ArchivesComponent>();
  EXPECT_TRUE(archives.SetArchiveKey("a", 3));
  EXPECT_TRUE(archives.SetArchiveKey("b", true));
  EXPECT_TRUE(archives.SetArchiveKey("unlisted", "text"));
  EXPECT_FALSE(archives.AddArchiveKey("a"));
  EXPECT_FALSE(archives.SetArchiveKey("a\tb", 2.5f));
  EXPECT_FALSE(archives.AddOrSetArchiveKey("", "text"));
  EXPECT_EQ(Settings().GetString("GameMainArchices"), "a\tb");
  EXPECT_EQ(Settings().GetString("ArchiveBoolb"), "1");
  EXPECT_EQ(archives.GetArchiveKeyInt("a", 9), 3);
  EXPECT_EQ(archives.GetArchiveKeyFloat("a", 9), 9);
  EXPECT_EQ(archives.GetArchiveKeyString("unlisted", ""), "text");
  Fire(SaveAllArchivesDataEventArgs{});
  EXPECT_THAT(m_dataFolder.Read("Quorvane.dat"), testing::HasSubstr("ArchiveInta"));
}

TEST_F(KeyedStores, DatedValuesBelongToTheirDay) {
  Launch();
  DateDataComponent& dates = *MyGameEntry::MyDateData;
  Clock::SetWallTime(At(10));
  EXPECT_EQ(DateTool::GetTodayYearMonthDay(), "2026/3/7");
  dates.SetTodayCount("Wins", 3);
  EXPECT_THAT(dates.GetAllDateDataLabel(), ElementsAre("", "2026/3/7 0:00:00WinsInt", ""));
  dates.SetOrAddDateDataOnToday("Speed", 2.5f);
  EXPECT_EQ(dates.GetOrAddTodayCount("Wins"), 3);

  Clock::SetWallTime(At(34));
  EXPECT_EQ(dates.GetOrAddTodayCount("Wins"), 0);
  EXPECT_EQ(dates.GetFloatDateDataByDateDay("Speed", At(23)), 2.5f);
  EXPECT_EQ(dates.GetFloatDateDataByDateDay("Speed", At(34)), std::nullopt);
  EXPECT_EQ(dates.GetBoolDateDataByDateDay("Speed", At(23)), std::nullopt);
}

}  // namespace
}  // namespace qv
