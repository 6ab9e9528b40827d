/*
 * Drives the run from map to map, through deaths, wins and relaunches, and checks what the save
 * holds afterwards; the last tests cover the stores that keep values by key and by day. Tests on
 * GameProgress start with a launched game, while those on KeyedStores launch it themselves. GoTo
 * changes the scene and events report what happened there, so the order of the two decides which
 * map a death or a win belongs to. Quit followed by Launch proves that a result was really saved
 * and was not just in memory.
 */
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
  // Months count from 0 and years from 1900. mktime carries hours outside the day over, which the
  // tests use: At(-1) is 23:00 on 6 March and At(34) is 10:00 on 8 March. The -1 for daylight
  // saving leaves that choice to the time zone's rules.
  std::tm calendar{.tm_min = minute, .tm_hour = hour, .tm_mday = 7, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
  return std::chrono::system_clock::from_time_t(std::mktime(&calendar));
}

class GameProgress : public LaunchedData {
 protected:
  // Plays a whole game in short. The level is chosen before the tower is entered, and the finish
  // is reported while he stands there.
  void FinishGameAt(int level) {
    Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level});
    GoTo(kTower);
    Fire(FinishCurrentGameDifficultyLevelEventArgs{});
  }
};

TEST_F(GameProgress, MapsBecomeTheResumePointAndMoveTheMainPortalOn) {
  // The menu and the unknown scene 500 come after the forest and must not replace it as the place
  // to resume.
  for (const int scene : {int{kForest}, int{kMenu}, 500}) GoTo(scene);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kForest);
  Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = kForest});
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kRuins);
  // A map without a next one sends the main portal back to the start of the round, the forest.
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
  // None of these is a battle map for this purpose, so a death there saves nothing and leaves the
  // portal on the ruins.
  for (const int scene : {int{kTraining}, int{kMine}, 500, int{kVillage}}) {
    GoTo(scene);
    Fire(HeroDeadEndEventArgs{});
  }
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kRuins);

  GoTo(kRuins);
  Data().SetHP(0);
  Fire(HeroDeadEndEventArgs{});
  // The check of his hit points must not revive him or save again: he stays at 0 and one save is
  // heard. The balls also stay with him until the death is finished.
  Fire(RequestCheckHeroHpValueEventArgs{});
  EXPECT_EQ(Heard(), "save");
  EXPECT_EQ(std::tuple(Data().CurrentHeroSceneID(), Data().MainPortalTargetSceneID(), Data().HP()),
            std::tuple(kVillage, kForest, 0));
  EXPECT_EQ(Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard), 1);

  GoTo(kVillage);
  // This is the step that wakes him. It gives him the hit points set for a revival, takes the soul
  // balls and leaves no clearing due for a later way home.
  Fire(HeroDeadFinishedEventArgs{});
  EXPECT_EQ(Data().HP(), Tables().GameConfig->HeroReliveDefaultHPValue);
  EXPECT_EQ(Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard), 0);
  EXPECT_FALSE(Data().GoHomeClearHeroSoulBall());
}

// Every road home from a death on a battle map wakes him the same, and a relaunch keeps it: Confirm, a quit at the
// dialog, and the title left under it. He comes home whole, with the vial refilled and without his soul balls, though
// the village kept fewer hit points for him from a stay in the training room before.
TEST_F(GameProgress, EveryRoadHomeFromADeathWakesHimTheSame) {
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"Confirm",
       [this] {
         // Confirm settles the death, the hit points and the vial before the scene changes, so he
         // arrives in the village already whole.
         Fire(HeroDeadFinishedEventArgs{});
         Fire(RequestResetHeroHPEventArgs{});
         Fire(RequestSetHeroBloodVialDefaultValueEventArgs{});
         // Nothing is done here for the quit below, because every road goes through the same Quit
         // and Launch after it.
         GoTo(kVillage);
       }},
      {"a quit at the dialog", [] {}},
      {"back to the title",
       [this] {
         GoTo(kMenu);
         GoTo(kVillage);
       }},
  };
  for (const auto& [name, take] : roads) {
    SCOPED_TRACE(name);
    GoTo(kVillage);
    // The stay in training makes the village keep 115 points. Were that value still in use after
    // the death, he would wake with it and not with his total.
    Data().SetHP(115);
    GoTo(kTraining);
    GoTo(kVillage);
    GoTo(kForest);
    Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::Guard});
    Data().MyData.CurrentBloodVialSurplus = 30;
    Data().SetHP(0);
    Fire(HeroDeadEndEventArgs{});
    take();
    Quit();
    Launch();
    GoTo(kVillage);
    EXPECT_EQ(std::tuple(Data().CurrentHeroSceneID(), Data().MainPortalTargetSceneID(), Data().HP(),
                         Data().CurrentBloodVialSurplus(), Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard)),
              std::tuple(kVillage, kForest, Data().TotalHPValue(), Tables().BloodVial->OriginBloodVialCapacity, 0));
  }
}

// The title reached under a death anywhere wakes him as a launch does: at home and whole, not dead again in the
// training room.
TEST_F(GameProgress, TheTitleReachedUnderADeathWakesHimAtHome) {
  for (const int scene : {int{kTraining}, int{kVillage}, int{kMine}}) {
    SCOPED_TRACE(scene);
    GoTo(scene);
    Data().SetHP(0);
    Fire(HeroDeadEndEventArgs{});
    GoTo(kMenu);
    // Read in the menu itself, before any relaunch or visit to the village, so reaching the title
    // must be enough to wake him.
    EXPECT_EQ(std::pair(Data().CurrentHeroSceneID(), Data().HP()), std::pair(int{kVillage}, Data().TotalHPValue()));
  }
}

// What a road out of a fight leaves, once the game has been launched again and he is home.
struct RoadsEnd {
  int Target;
  // Taken straight after the launch, since the walk to the village that follows would set it to
  // the village in any case.
  int Resume;
  int SoulBalls;
  int MapsFinished;
  // The increase during one round, not the total in the save, which goes on growing from road to
  // road.
  int GamesFinished;
  // The defaulted comparison also supplies the == that EXPECT_EQ needs.
  auto operator<=>(const RoadsEnd&) const = default;
};

// GoogleTest finds this function by its name and argument type, and prints the words in place of
// raw bytes when a check fails.
void PrintTo(const RoadsEnd& end, std::ostream* out) {
  *out << fmt::format("main portal to {}, resume in {}, {} soul balls, {} maps and {} games finished", end.Target,
                      end.Resume, end.SoulBalls, end.MapsFinished, end.GamesFinished);
}

// The win of a boss's fight is the end of his map on every road out of it: his portal home, the title, a quit, a death
// in the slow motion of his fall, answered by Confirm or by a banner's revival. Each leaves the main portal leading
// on, the game resuming at home and the soul balls that he carried, as his portal does, and a relaunch keeps that.
TEST_F(GameProgress, EveryRoadOutOfAWonFightKeepsTheWin) {
  constexpr int kFoundry = 7;
  // Declared outside the loops and set to zero in each round, because the handler that counts
  // holds it by reference.
  int mapsFinished = 0;
  const auto die = [] {
    Data().SetHP(0);
    Fire(HeroDeadEndEventArgs{});
  };
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"his portal home",
       [this] {
         Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = Tables().CurrentSceneID()});
         GoTo(kVillage);
       }},
      {"back to the title", [this] { GoTo(kMenu); }},
      {"a quit", [] {}},
      {"a death and Confirm",
       [&] {
         die();
         Fire(HeroDeadFinishedEventArgs{});
         Fire(RequestResetHeroHPEventArgs{});
         GoTo(kVillage);
       }},
      {"a death and a banner",
       [&] {
         die();
         // The banner gives him 50 points where he fell. He is not sent home, so the quit below
         // meets him still on the boss's map.
         Data().SetHP(50);
         Fire(HeroReliveSuccessEventArgs{});
       }},
  };
  for (const int boss : {int{kRuins}, kFoundry, int{kTower}}) {
    // Holds the result of the first road, his portal, as the measure for the other roads out of
    // the same map.
    std::optional<RoadsEnd> portals;
    for (const auto& [name, take] : roads) {
      SCOPED_TRACE(fmt::format("scene {}, {}", boss, name));
      GoTo(kVillage);
      Data().MyData.MainPortalTargetSceneID = boss;
      const int games = Data().GameFinishedCount();
      mapsFinished = 0;
      Subscriptions reports;
      // Adds 1 for each report with the key MapFinished and 0 for others. An end of 1 shows that
      // the map was neither missed nor counted again by the road taken.
      reports.Add<RequestCollectEventEventArgs>(this,
                                                [&](const auto& e) { mapsFinished += e.EventKey == "MapFinished"; });
      GoTo(boss);
      Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::Guard});
      // The tower ends the whole game and has an event of its own; the other bosses end just their
      // map.
      boss == kTower ? Fire(FinishCurrentGameDifficultyLevelEventArgs{}) : Fire(FinishedMapBattleEventArgs{});
      take();
      // Stops the counting before the quit, so reports made while closing or launching do not
      // enter the sum.
      reports.Clear();
      Quit();
      Launch();
      const int resume = Data().CurrentHeroSceneID();
      GoTo(kVillage);
      const RoadsEnd end{.Target = Data().MainPortalTargetSceneID(),
                         .Resume = resume,
                         .SoulBalls = Data().GetCurrentSoulBallCount(BattleSoulBallType::Guard),
                         .MapsFinished = mapsFinished,
                         .GamesFinished = Data().GameFinishedCount() - games};
      if (!portals) {
        // The portal's own result is checked against the rules first, since the other roads are
        // only compared with it. The tower takes the soul balls and adds a finished game; the
        // other maps leave him his one ball and add none.
        EXPECT_EQ(end, (RoadsEnd{.Target = Tables().GetNextBattleSceneID(boss),
                                 .Resume = kVillage,
                                 .SoulBalls = boss == kTower ? 0 : 1,
                                 .MapsFinished = 1,
                                 .GamesFinished = boss == kTower}));
        portals = end;
      }
      EXPECT_EQ(end, *portals);
      // Without this, the ball kept from one road would be carried into the next, which would then
      // end with 2 instead of 1.
      Fire(RequestClearHeroSoulBallEventArgs{});
    }
  }
}

TEST_F(GameProgress, FinishingAtTheHighestUnlockedLevelUnlocksTheNext) {
  // Level 0 is the highest open at the start, so finishing it opens 1, and finishing 1 opens 2.
  for (const auto& [played, unlocked] : {std::pair{0, 1}, {1, 2}}) {
    FinishGameAt(played);
    EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), unlocked);
  }
  // Throws away the notes of the first two games, so that the next check sees the third alone.
  Heard();
  Subscribe<RequestCollectEventEventArgs>(this, [this](const auto& e) { Note(e.EventKey + " " + e.EventValue); });
  // Level 1 is now below the highest, so nothing new opens. The counts still rise: this is the
  // third game in all and the second at level 1.
  FinishGameAt(1);
  EXPECT_EQ(Heard(),
            "MapFinished DeadTower, save, GameFinished_TotalGameFinishedCount 3, GameFinished_DifficultyLevel_1 2");
  EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), 2);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
  EXPECT_TRUE(Data().ShowDeveloper);
  // The developers are due after a finished game until he reaches the village, which spends the
  // flag.
  GoTo(kVillage);
  EXPECT_FALSE(Data().ShowDeveloper);

  const int top = Tables().GetMaxGameDifficultyLevel();
  // A gift above the top is refused and a lower one takes nothing away, so both leave 2. The top
  // itself is accepted.
  for (const auto& [gift, unlocked] : {std::pair{top + 1, 2}, {1, 2}, {top, top}}) {
    Fire(SetCurrentMaxGameDifficultyLevelEventArgs{.GameDifficultyLevel = gift});
    EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), unlocked);
  }
  // Having the top level open is not the same as having finished it; that takes a game played at
  // it.
  EXPECT_FALSE(Data().FinishedMaxDifficultyLevel());
  FinishGameAt(top);
  EXPECT_EQ(Data().CurrentMaxDifficultyLevel(), top);
  EXPECT_TRUE(Data().FinishedMaxDifficultyLevel());
}

TEST_F(GameProgress, OnlyRealChangesAreAnnounced) {
  ListenToChange<GameDifficultyLevelChangedEventArgs>("level");
  ListenToChange<HeroGuideProgressChangedEventArgs>("guide");
  // The first 2 is a change, the second is not, and -1 and 99 lie outside the levels there are.
  for (const int level : {2, 2, -1, 99}) {
    Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level});
  }
  // The second talk changes nothing and so is not announced, but it still asks for a save, hence
  // one "guide" and two saves.
  for (int talk = 0; talk < 2; ++talk) Fire(SetHeroGuideProgressEventArgs{.Progress = 1});
  EXPECT_EQ(Heard(), "level 0>2, guide 0>1, save, save");
}

TEST_F(GameProgress, TheAdCountStartsAnewAtTheResetHour) {
  Edit(Tables().GameConfig).ResetDailyDataPoint = 5;
  // 23:00 on the 6th and 4:59 on the 7th fall on two dates but on one day of the game, which turns
  // at 5:00, so both ads count together.
  Clock::SetWallTime(At(-1));
  Fire(PlaySupportAdRewardEventArgs{});
  Clock::SetWallTime(At(4, 59));
  Fire(PlaySupportAdRewardEventArgs{});
  EXPECT_EQ(Data().DailySupportAdCount(), 2);
  Clock::SetWallTime(At(5));
  // Reading the count is enough to start it anew; no ad has to be played after the hour.
  EXPECT_EQ(Data().DailySupportAdCount(), 0);
}

using KeyedStores = DataFixture;

TEST_F(KeyedStores, ArchivesListTheirKeys) {
  Launch();
  ArchivesComponent& archives = *ComponentRegistry::Find<ArchivesComponent>();
  EXPECT_TRUE(archives.SetArchiveKey("a", 3));
  EXPECT_TRUE(archives.SetArchiveKey("b", true));
  // The string is stored and can be read back, yet its key does not appear in the list checked
  // below, unlike those of the int and the bool.
  EXPECT_TRUE(archives.SetArchiveKey("unlisted", "text"));
  EXPECT_FALSE(archives.AddArchiveKey("a"));
  // A tab separates the keys in the list, so this name would read there as the two keys "a" and
  // "b". An empty key is refused as well.
  EXPECT_FALSE(archives.SetArchiveKey("a\tb", 2.5f));
  EXPECT_FALSE(archives.AddOrSetArchiveKey("", "text"));
  EXPECT_EQ(Settings().GetString("GameMainArchices"), "a\tb");
  EXPECT_EQ(Settings().GetString("ArchiveBoolb"), "1");
  EXPECT_EQ(archives.GetArchiveKeyInt("a", 9), 3);
  // The type is part of the name a value is stored under, as in ArchiveInta. Asking for "a" as a
  // float finds nothing and gives back the default, although the int exists.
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
  // A label joins midnight of the day, the name and the type. The time of the call, 10:00, does
  // not enter it.
  EXPECT_THAT(dates.GetAllDateDataLabel(), ElementsAre("", "2026/3/7 0:00:00WinsInt", ""));
  dates.SetOrAddDateDataOnToday("Speed", 2.5f);
  EXPECT_EQ(dates.GetOrAddTodayCount("Wins"), 3);

  // The next day at 10:00. The count of the 7th is not carried over, and the new day begins at 0.
  Clock::SetWallTime(At(34));
  EXPECT_EQ(dates.GetOrAddTodayCount("Wins"), 0);
  // Any hour of the 7th finds the value set at 10:00 on it. Another day or another type gives no
  // value at all, not a zero.
  EXPECT_EQ(dates.GetFloatDateDataByDateDay("Speed", At(23)), 2.5f);
  EXPECT_EQ(dates.GetFloatDateDataByDateDay("Speed", At(34)), std::nullopt);
  EXPECT_EQ(dates.GetBoolDateDataByDateDay("Speed", At(23)), std::nullopt);
}

}  // namespace
}  // namespace qv
