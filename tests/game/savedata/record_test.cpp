#include "game/data_fixture.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/savedata/save_file.h"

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
  EXPECT_EQ(stored.Members().size(), 33);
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
  EXPECT_THAT(Data().AllHasWeapons(), ElementsAre(Sword, GongFu));
  EXPECT_EQ(Data().CurrentWeapon(), GongFu);
  EXPECT_EQ(Data().CurrentHeroSceneID(), kVillage);
  EXPECT_EQ(Data().MainPortalTargetSceneID(), kForest);
  EXPECT_EQ(Data().CurrentDifficultyLevel(), Tables().GetMaxGameDifficultyLevel());
  EXPECT_FALSE(Data().UseStreamer(900));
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
