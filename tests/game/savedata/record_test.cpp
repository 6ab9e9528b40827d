#include <fmt/ranges.h>

#include "game/combat/battle_component.h"
#include "game/companions/partner/partner_component.h"
#include "game/data_fixture.h"
#include "game/events/online_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/game_fixture.h"
#include "game/savedata/save_file.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/map/map_component.h"

namespace qv {
namespace {

using enum HeroWeaponsType;
using testing::ElementsAre;

class Record : public DataFixture {
 protected:
  void LaunchWith(const std::string& record) {
    Quit();
    m_dataFolder.Write("Quorvane.dat", EncodeSaveFile({{"MyGameData", record}}));
    Launch();
  }
};

TEST_F(Record, ANewGameStartsInTheVillageAtFullHealth) {
  Launch();
  const Json stored = Json::Parse(Settings().GetString("MyGameData"));
  EXPECT_EQ(stored.Members().size(), 34);
  for (const auto& [name, value] : {std::pair{"HP", Tables().HeroBaseProperty->HpValue},
                                    {"CurrentBloodVialSurplus", Tables().BloodVial->OriginBloodVialSurplus},
                                    {"CachedVillageHP", 0},
                                    {"CurrentSceneID", kVillage},
                                    {"MainPortalTargetSceneID", kForest},
                                    {"CurrentStreamerID", -1},
                                    {"StartGameCount", 1}}) {
    EXPECT_EQ(stored[name].AsInt(), value) << name;
  }
  EXPECT_EQ(stored["MyCurrency"]["Diamond"].Dump(),
            R"({"Currency":2,"CurrentCount":0,"MaxHas":0,"TotalGet":0,"TotalConsume":0})");
  EXPECT_EQ(stored["InputPanel"]["5"].AsVec2(), Vec2(-140, -120));
  EXPECT_THAT(Data().AllHasWeapons(), ElementsAre(GongFu));
  EXPECT_EQ(Data().GetAmmunitionCount(Bow), Data().GetAmmunitionCapacity(Bow));
}

TEST_F(Record, ComesBackAsItWasSaved) {
  Launch();
  for (const int id : {3, 1}) Data().AddStreamer(id);
  GoTo(kRuins);
  Data().AddSoulBallData(*Tables().GetBattlePropProperty(BattleSoulBallType::Guard));
  Data().AddHeroWeapon(Bow);
  Data().SetCurrentWeapon(Bow);
  Data().SetInputPanelData(3, {1.25f, -7});
  Data().SetInputDirectionSize(1.7f);
  Data().SetInputPanelArea({1422, 640});
  RunSeconds(2);
  Data().SaveGameData();
  GameData expected = Data().MyData;
  ++expected.StartGameCount;

  Launch();
  EXPECT_EQ(ToJson(Data().MyData).Dump(), ToJson(expected).Dump());
  EXPECT_EQ(Data().InputDirectionSize(), 1);
  EXPECT_GT(Data().TotalHPValue(), Data().OriginHPValue());
  RunSeconds(1);
  EXPECT_NEAR(Data().TotalGameTime(), 3, 0.01f);
}

// Each repair is named in a warning.
TEST_F(Record, OnlyWhatIsMissingOrImpossibleIsRepaired) {
  std::vector<std::string> warnings;
  const LogListener log([&warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  LaunchWith(R"({"HP": 40, "FromALaterVersion": 1, "CurrentSceneID": 77, "MainPortalTargetSceneID": -9,
    "CurrentDifficultyLevel": 2147483647, "MyCurrency": {"1": {"Currency": "Gold", "CurrentCount": 12}},
    "SoulBallSet": null, "InputPanel": {"1": [5, 6], "2": [1e12, -1e12], "3": [-1e12, 30]},
    "Ammunitions": {"Bow": {"CurrentSurplus": 2}, "Pistol": {"CapacityLevel": 0}},
    "StreamerSet": {"900": {"Count": 1, "CurrentCDTime": 5}}, "MySkills": {"CurrentSkill": -5},
    "MyWeapons": {"CurrentWeapon": -5, "AllWeapons": {"Sword": {"Hased": true}, "GongFu": {"Hased": false}}}})");
  RunSeconds(0.1f);
  for (const char* told :
       {"weapon -5", "skill -5", "scene 77", "portal's scene -9", "difficulty 2147483647",
        "place of control 2 1000000000000", "place of control 2 -1000000000000", "place of control 3 -1000000000000"}) {
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(told)));
  }
  EXPECT_EQ(Data().GetInputPanelData(2), Vec2(1280, -720));
  EXPECT_EQ(Data().GetInputPanelData(3), Vec2(-1280, 30));
  EXPECT_EQ(Data().MyData.MySkills.CurrentSkill, HeroSkillType::Null);
  EXPECT_EQ(Data().HP(), 40);
  EXPECT_EQ(Data().GoldValue(), 12);
  EXPECT_TRUE(Data().HasCurrencyValue(CurrencyType::Diamond, 0));
  EXPECT_EQ(Data().GetAmmunitionCount(Bow), 2);
  EXPECT_EQ(Data().GetAmmunitionCount(Pistol), Tables().GetHeroAmmunitionConfig(Pistol)->OriginCapacity)
      << "a count that is not stored is a new game's";
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), Tables().BloodVial->OriginBloodVialSurplus);
  EXPECT_EQ(Data().MyData.SoulBallSet.size(), 3);
  EXPECT_EQ(Data().GetInputPanelData(1), Vec2(5, 6));
  EXPECT_EQ(Data().GetInputPanelData(0), Vec2(180, 170));
  EXPECT_EQ(Data().InputPanelArea(), Vec2(1280, 720)) << "a layout from before its area was kept";
  EXPECT_THAT(Data().AllHasWeapons(), ElementsAre(Sword, GongFu));
  EXPECT_EQ(Data().CurrentWeapon(), GongFu);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kForest);
  EXPECT_EQ(Data().CurrentDifficultyLevel(), Tables().GetMaxGameDifficultyLevel());
  EXPECT_FALSE(Data().UseStreamer(900));
}

using Path = std::vector<std::string>;

// Every number of the record below its objects (the controls' places, pairs in arrays, are left out), by its path of
// names, or only those whose name ends so.
void FindNumbers(const Json& json, const Path& path, std::vector<Path>& found, std::string_view ending = "") {
  if (!json.IsObject()) return;
  for (const auto& [name, member] : json.Members()) {
    Path below = path;
    below.push_back(name);
    if (name.ends_with(ending) && member.IsNumber()) found.push_back(below);
    FindNumbers(member, below, found, ending);
  }
}

void FindLevels(const Json& json, const Path& path, std::vector<Path>& found) {
  FindNumbers(json, path, found, "Level");
}

Json* At(Json& json, const Path& path) {
  Json* member = &json;
  for (const std::string& name : path) member = member ? member->Find(name) : nullptr;
  return member;
}

// The table's highest level for a level of the record; none for a level that has no table.
std::optional<int> HighestOf(const std::vector<std::string>& path, const DataTableCacheComponent& tables) {
  const std::string& field = path.back();
  const auto ratios = [](const auto* row) { return row ? static_cast<int>(row->QualityDamageRatios.size()) - 1 : 0; };
  if (field.starts_with("BloodVial")) {
    const DRBloodVial& vial = *tables.BloodVial;
    if (field == "BloodVialCapacityLevel") return vial.MaxBloodVialCapacityLevel;
    if (field == "BloodVialResumeLevel") return vial.MaxBloodVialResumeLevel;
    if (field == "BloodVialDrinkSpeedLevel") return vial.MaxBloodVialDrinkSpeedLevel;
  }
  if (field.ends_with("DifficultyLevel")) return tables.GetMaxGameDifficultyLevel();
  if (path.size() == 3 && path[0] == "Ammunitions") {
    const auto* row = tables.GetHeroAmmunitionConfig(*ParseEnum<HeroWeaponsType>(path[1]));
    if (field == "CapacityLevel") return row->MaxCapacityLevel;
    if (field == "ResumeLevel") return row->MaxResumeLevel;
  }
  if (path.size() == 4 && path[1] == "AllWeapons") {
    const auto* row = tables.GetHeroWeaponQuality(*ParseEnum<HeroWeaponsType>(path[2]));
    if (field == "QualityLevel") return ratios(row);
    if (field == "IntensifyLevel") return row->MaxIntensifyLevel;
  }
  if (path.size() == 4 && path[1] == "AllSkillDatas" && field == "QualityLevel") {
    return ratios(tables.GetHeroSkillDataRow(*ParseEnum<HeroSkillType>(path[2])));
  }
  return std::nullopt;
}

// Every level that a save holds, of the blood vial, the shots, the weapons, the skills and the difficulty, is held to
// its table however far past either end it was stored: the vial is never larger than its last level makes it, and the
// herbalist offers no level beyond it.
TEST_F(Record, EveryLevelReadFromASaveIsHeldToItsTable) {
  Launch();
  Data().SaveGameData();
  Json record = Json::Parse(Settings().GetString("MyGameData"));
  std::vector<std::vector<std::string>> levels;
  FindLevels(record, {}, levels);
  ASSERT_GE(levels.size(), 5u);
  for (const std::int64_t stored : {std::int64_t{2147483647}, std::int64_t{-2147483648}}) {
    SCOPED_TRACE(stored);
    for (const auto& path : levels) *At(record, path) = Json(stored);
    LaunchWith(record.Dump());
    Data().SaveGameData();
    Json held = Json::Parse(Settings().GetString("MyGameData"));
    for (const auto& path : levels) {
      const std::string name = fmt::format("{}", fmt::join(path, "."));
      const std::optional<int> highest = HighestOf(path, Tables());
      ASSERT_TRUE(highest) << name << " is a level without a table";
      EXPECT_EQ(At(held, path)->AsInt(), stored > 0 ? *highest : 0) << name;
    }
    const int vialLevel = stored > 0 ? Tables().BloodVial->MaxBloodVialCapacityLevel : 0;
    EXPECT_EQ(Data().TotalBloodVialCapacity(), Data().GetBloodVialCapacity(vialLevel));
  }
}

// The death dialog promises that he wakes in the village rested and whole, and a game quit while it stands gives that.
TEST_F(Record, AHeroSavedDeadWakesInTheVillage) {
  LaunchWith(R"({"HP": 0, "CachedVillageHP": 63, "CurrentSceneID": 11})");
  EXPECT_EQ(std::pair(Data().HP(), Data().MyData.CachedVillageHP), std::pair(Data().TotalHPValue(), 0));
  LaunchWith(R"({"HP": 0, "CachedVillageHP": 0, "CurrentSceneID": 4, "CurrentBloodVialSurplus": 0})");
  EXPECT_EQ(Data().HP(), Data().TotalHPValue());
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), Tables().BloodVial->OriginBloodVialCapacity);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
}

// The hit points that soul balls raised come back whole with the record: his own and those kept for a level and for
// the training room.
TEST_F(Record, HitPointsThatSoulBallsRaisedOutlastARelaunch) {
  Launch();
  GoTo(kRuins);
  for (int ball = 0; ball < 5; ++ball) {
    Data().AddSoulBallData(*Tables().GetBattlePropProperty(BattleSoulBallType::Guard));
  }
  GoTo(kVillage);
  const int most = Data().TotalHPValue();
  ASSERT_GT(most, Data().OriginHPValue());
  Data().SetHP(most);
  Data().MyData.CachedHP = Data().MyData.CachedVillageHP = most;
  Quit();
  Launch();
  EXPECT_EQ(std::tuple(Data().HP(), Data().MyData.CachedHP, Data().MyData.CachedVillageHP),
            std::tuple(most, most, most));
}

// A value edited by hand, of any number of the hero's record or the companion's, costs that value alone: too large for
// a whole number, for its range or for any number, below 0, no number at all, or of another type, it is held or reset
// with a warning (never an error), while the other half of the numbers, untouched, come back as they were.
TEST_F(Record, EachHandEditedNumberCostsOnlyItself) {
  Launch();
  Fire(AddGoldValueEventArgs{.GoldValue = 500});
  Fire(AddDiamondValueEventArgs{.DiamondValue = 7});
  Data().AddStreamer(3);
  GoTo(kRuins);
  Data().AddSoulBallData(*Tables().GetBattlePropProperty(BattleSoulBallType::Guard));
  Data().AddHeroWeapon(Bow);
  Fire(RequestAddPartnerEventArgs{.Partner = PartnerType::SnowMan});
  // At home, where a hero whose hit points are edited to 0 wakes too.
  GoTo(kVillage);
  RunSeconds(1);
  Fire(SaveGameDataEventArgs{});
  // Half charged, which every level of the call allows.
  Json partners = Json::Parse(Settings().GetString("MyPartnerDatas"));
  *At(partners, {"PartnerDict", "SnowMan", "CallCDTime"}) = Json(1.5f);
  const SettingMap played{{"MyGameData", Settings().GetString("MyGameData")}, {"MyPartnerDatas", partners.Dump()}};
  // These two change with every launch.
  const auto changes = [](const Path& path) { return path.back() == "StartGameCount" || path.back() == "GameTime"; };

  // As written in the file: the last four are beyond any double, which no Json holds as text.
  const std::string bad[] = {"99999999999", "2147483647", "-5",     R"("many")", "true",
                             "[1]",         "1e999",      "-1e999", "1e400",     std::string(400, '9')};
  const std::string placeholder = R"("edited")";
  for (const auto& [entry, text] : played) {
    Json record = Json::Parse(text);
    std::vector<Path> numbers;
    FindNumbers(record, {}, numbers);
    ASSERT_GE(numbers.size(), entry == "MyGameData" ? 60u : 4u);
    for (const std::string& value : bad) {
      for (const int half : {0, 1}) {
        SCOPED_TRACE(fmt::format("{} {:.20} in half {}", entry, value, half));
        Json edited = record;
        for (std::size_t i = half; i < numbers.size(); i += 2) *At(edited, numbers[i]) = Json::Parse(placeholder);
        std::string editedText = edited.Dump();
        for (std::size_t at = 0; (at = editedText.find(placeholder, at)) != std::string::npos; at += value.size()) {
          editedText.replace(at, placeholder.size(), value);
        }
        SettingMap entries = played;
        entries[entry] = editedText;
        Quit();
        m_dataFolder.Write("Quorvane.dat", EncodeSaveFile(entries));
        const LogListener warnings([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Warning && line.find("so it is") != line.npos) Note("warned");
        });
        Launch();
        Fire(SaveGameDataEventArgs{});
        EXPECT_THAT(m_errors.Lines, testing::IsEmpty());
        EXPECT_NE(Heard().find("warned"), std::string::npos);
        Json kept = Json::Parse(Settings().GetString(entry));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          const Path& path = numbers[i];
          const std::string name = fmt::format("{}", fmt::join(path, "."));
          const Json* now = At(kept, path);
          if (i % 2 != static_cast<std::size_t>(half)) {
            ASSERT_TRUE(now) << name << " is gone";
            EXPECT_TRUE(changes(path) || *now == *At(record, path)) << name << " is " << now->Dump();
            continue;
          }
          // A count of a map that cannot be read takes its entry with it: it is as if it had not been.
          if (!now && path.size() > 1) continue;
          ASSERT_TRUE(now && now->IsNumber()) << name;
          // Both stand for no banner.
          const double least = path.back() == "CurrentStreamerID" ? -1 : 0;
          EXPECT_GE(now->AsDouble(), least) << name;
        }
        // What is only held is no damage; what cannot be read has its file kept.
        const bool readable = value == "-5" || value == "2147483647";
        EXPECT_NE(std::filesystem::remove(m_dataFolder / "Quorvane.dat.damaged-1"), readable);
      }
    }
  }
}

// The numbers that their tables bound are held there: a companion's levels, the hit points, the vial's reserve, the
// shots and every charging time.
TEST_F(Record, NumbersThatTablesBoundAreHeldThere) {
  const std::string huge = "2147483647";
  LaunchWith(fmt::format(R"({{"HP": {0}, "CachedHP": {0}, "CurrentBloodVialSurplus": {0}, "CachedBloodVialSurplus": {0},
    "Ammunitions": {{"Bow": {{"CurrentSurplus": {0}, "CurrentCDTime": 3e38}}}},
    "StreamerSet": {{"3": {{"Count": -4, "CurrentCDTime": 1e30}}}}, "MyCurrency": {{"1": {{"CurrentCount": -30}}}}}})",
                         huge));
  EXPECT_EQ(Data().HP(), Data().TotalHPValue());
  EXPECT_EQ(Data().MyData.CachedHP, Data().TotalHPValue());
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), Data().TotalBloodVialCapacity());
  EXPECT_EQ(Data().MyData.CachedBloodVialSurplus, Data().TotalBloodVialCapacity());
  EXPECT_EQ(Data().GetAmmunitionCount(Bow), Data().GetAmmunitionCapacity(Bow));
  EXPECT_EQ(Data().MyData.Ammunitions[Bow].CurrentCDTime, Data().GetAmmunitionResumeCDTime(Bow));
  EXPECT_EQ(Data().GetStreamerCount(3), 0);
  EXPECT_EQ(Data().StreamerCDTime(3), Tables().GetStreamerDR(3)->CDTime);
  EXPECT_EQ(Data().GoldValue(), 0);
  RunSeconds(0.5f);
  EXPECT_LE(Data().StreamerCDTime(3), Tables().GetStreamerDR(3)->CDTime);

  Quit();
  m_dataFolder.Write("Quorvane.dat",
                     EncodeSaveFile({{"MyPartnerDatas", R"({"PartnerDict": {"SnowMan": {"Partner": "SnowMan",
                       "AttackLevel": 2147483647, "CallCDTimeLevel": -3, "CallCDTime": 1e30}}})"}}));
  Launch();
  const PartnerData* snowMan = MyGameEntry::MyPartner->GetPartnerData(PartnerType::SnowMan);
  ASSERT_TRUE(snowMan);
  const DRPartnerBaseAttack* attack = MyGameEntry::MyPartner->GetPartnerBaseAttackDR(PartnerType::SnowMan);
  EXPECT_EQ(snowMan->AttackLevel, attack->MaxAttackLevel);
  EXPECT_EQ(snowMan->CallCDTimeLevel, 0);
  EXPECT_EQ(snowMan->CallCDTime, MyGameEntry::MyPartner->GetPartnerCallCDTime(PartnerType::SnowMan, 0));
  EXPECT_GE(MyGameEntry::MyPartner->GetUpgradePartnerAttackLevelConsumeCurrency(PartnerType::SnowMan, 1), 0);
}

TEST_F(Record, AutoSavesAtTheFirstCheckAfterItsInterval) {
  LaunchWith(R"({"GameTime": 129600})");
  Edit(Tables().GameConfig).AutoSaveCDTime = 5;
  Edit(Tables().GameConfig).AutoSaveCheckCDTime = 2;
  Data().StartOrStopAutoSave(true);
  Listen<RequestSaveGameDataFileEventArgs>("save");
  Subscribe<RequestCollectEventEventArgs>(this, [this](const auto& e) { Note(e.EventKey + " " + e.EventValue); });
  RunSeconds(5.8f);
  EXPECT_EQ(Heard(), "");
  RunSeconds(0.4f);
  EXPECT_EQ(Heard(), "save, AutoSaveGameData 1.50");
  RunSeconds(5.5f);
  EXPECT_EQ(Heard(), "");
  Data().StartOrStopAutoSave(false);
  RunSeconds(2);
  EXPECT_EQ(Heard(), "");
}

// The tallies of kills, of the hero's deaths and of trips are never below 0, and one edited, even beyond any number,
// costs only itself.
class Tallies : public GameTest {};

TEST_F(Tallies, AreNeverBelowZero) {
  DataFolder.Write("Quorvane.dat",
                   EncodeSaveFile({{"MyBattleData", R"({"Counter": {"Datas": {
                                      "20011": {"EntityTypeID": 20011, "DeadCount": -5, "KillHeroCount": 3},
                                      "11": {"EntityTypeID": 11, "DeadCount": 4, "KillHeroCount": -2147483648},
                                      "20001": {"EntityTypeID": 20001, "DeadCount": 1e400, "KillHeroCount": 2}}}})"},
                                   {"MyMapData", R"({"EnterSceneCounter": {"3": -2, "4": 6, "5": -1e999}})"}}));
  int held = 0;
  const LogListener warnings([&held](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("so it is 0") != line.npos) ++held;
  });
  Game().ReachMenu();
  const BattleComponent& battle = *MyGameEntry::MyBattle;
  EXPECT_EQ(battle.GetDeadCount(20011), 0);
  EXPECT_EQ(battle.GetKillHeroCount(20011), 3);
  EXPECT_EQ(battle.GetDeadCount(11), 4);
  EXPECT_EQ(battle.GetKillHeroCount(11), 0);
  EXPECT_EQ(MyGameEntry::MyMap->GetMapCounter(3), 0);
  EXPECT_EQ(MyGameEntry::MyMap->GetMapCounter(4), 6);
  EXPECT_EQ(battle.GetDeadCount(20001), 0);
  EXPECT_EQ(battle.GetKillHeroCount(20001), 2);
  EXPECT_EQ(MyGameEntry::MyMap->GetMapCounter(5), 0);
  EXPECT_EQ(held, 3);
}

}  // namespace
}  // namespace qv
