#include <fmt/ranges.h>

#include "game/data_fixture.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/savedata/save_file.h"
#include "game/tables/data_table_cache_component.h"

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

TEST_F(Record, OnlyWhatIsMissingOrImpossibleIsRepaired) {
  LaunchWith(R"({"HP": 40, "FromALaterVersion": 1, "CurrentSceneID": 77, "CurrentDifficultyLevel": 99,
    "MyCurrency": {"1": {"Currency": "Gold", "CurrentCount": 12}}, "SoulBallSet": null, "InputPanel": {"1": [5, 6]},
    "Ammunitions": {"Bow": {"CurrentSurplus": 2}}, "StreamerSet": {"900": {"Count": 1, "CurrentCDTime": 5}},
    "MyWeapons": {"CurrentWeapon": 40, "AllWeapons": {"Sword": {"Hased": true}, "GongFu": {"Hased": false}}}})");
  RunSeconds(0.1f);
  EXPECT_EQ(Data().HP(), 40);
  EXPECT_EQ(Data().GoldValue(), 12);
  EXPECT_TRUE(Data().HasCurrencyValue(CurrencyType::Diamond, 0));
  EXPECT_EQ(Data().GetAmmunitionCount(Bow), 2);
  EXPECT_EQ(Data().GetAmmunitionCount(Pistol), Data().GetAmmunitionCapacity(Pistol));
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

// Every member of the record that is a level, by its path of names.
void FindLevels(const Json& json, std::vector<std::string> path, std::vector<std::vector<std::string>>& found) {
  if (!json.IsObject()) return;
  for (const auto& [name, member] : json.Members()) {
    std::vector<std::string> below = path;
    below.push_back(name);
    if (name.ends_with("Level") && member.IsNumber()) found.push_back(below);
    FindLevels(member, below, found);
  }
}

Json* At(Json& json, const std::vector<std::string>& path) {
  Json* member = &json;
  for (const std::string& name : path) member = member->Find(name);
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

TEST_F(Record, AHeroSavedDeadWakesInTheVillage) {
  LaunchWith(R"({"HP": 0, "CachedVillageHP": 63, "CurrentSceneID": 11})");
  EXPECT_EQ(Data().HP(), 63);
  LaunchWith(R"({"HP": 0, "CachedVillageHP": 0, "CurrentSceneID": 4})");
  EXPECT_EQ(Data().HP(), Tables().GameConfig->HeroReliveDefaultHPValue);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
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

}  // namespace
}  // namespace qv
