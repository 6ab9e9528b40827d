/*
 * Checks how the tables are loaded, validated as a whole and looked up afterwards. Caching is
 * started by an event and answered by another, either finished or failed, and the fixture collects
 * what was heard as one text, so a test can see that exactly one answer came. Later tests launch
 * the data services and change rows in place through Edit, so the expected results do not depend
 * on the shipped numbers.
 */
#include "engine/core/random.h"
#include "framework/localization/localization_component.h"
#include "game/data_fixture.h"
#include "game/events/startup_events.h"
#include "game/tables/data_table_extension.h"
#include "game/tables/table_kinds.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TableCache = DataFixture;

TEST_F(TableCache, CachesAllTablesOnRequest) {
  StartServices();
  // The answer has already been heard when Fire returns, so the listener must be added before the
  // request.
  Listen<CachedDataRowFinishedEventArgs>("cached");
  EXPECT_FALSE(Tables().IsCachedDataTableRow());
  Fire(RequestStartCacheDataTableRowEventArgs{});
  EXPECT_EQ(Heard(), "cached");
  ASSERT_EQ(Tables().AllDataTableNames().size(), 37);
  // A largest row exists only if the table has rows at all, so this also shows that no table is
  // empty.
  for (const std::string_view table : Tables().AllDataTableNames()) EXPECT_TRUE(Tables().GetMaxDataRow(table)) << table;
  EXPECT_EQ(Tables().GetDataTableRowByID("Scene", 1), Tables().GetScene(kVillage));
}

TEST_F(TableCache, ABrokenRuleStopsStartUpAndNamesTheTable) {
  struct Case {
    const char *Table, *From, *To;
  };
  for (const auto& [table, from, to] : {
           // Some edits remove a row with a leading "#", one repeats an id by turning 20002 into
           // 20001, and one tears a gap in the ids by turning 2 into 20. Others make a name occur
           // twice or swap it for a wrong one.
           Case{"GameConfig", "\n\t", "\n#\t"},
           Case{"EnemyAttack", "\t20002\t", "\t20001\t"},
           Case{"EnemyAttack", "ScareCrowBattleAttackBase2", "ScareCrowBattleAttackBase1"},
           Case{"HeroWeaponsBaseProperty", "\n\t11\t", "\n#"},
           Case{"HeroAmmunitionConfig", "\tBow\t", "\tSword\t"},
           Case{"StreamerBuff", "\n\t2\t", "\n\t20\t"},
           Case{"Food", "\n\t0\t", "\n#"},
           Case{"GameDifficultyLevelConfig", "\n\t2\t", "\n#"},
           Case{"Scene", "\tVillage\tFalse", "\tTrain\tFalse"},
       }) {
    // The table is edited before the services start, so they start on the broken text.
    EditTable(table, from, to);
    StartServices();
    Listen<CachedDataRowFinishedEventArgs>("cached");
    Subscribe<CacheDataRowFailureEventArgs>(this, [this](const auto& failure) { Note(failure.DataTableName); });
    Fire(RequestStartCacheDataTableRowEventArgs{});
    // Both events write into the same text, so the bare table name means one failure and no
    // "cached" after it.
    EXPECT_EQ(Heard(), table);
    EXPECT_FALSE(Tables().IsCachedDataTableRow());
    // Takes the errors out while checking them, so the next round again expects exactly one.
    EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre(HasSubstr(table)));
    // Puts the table's own text back, so each round has a single broken table.
    ReplaceTable(table, TableText(table));
  }
}

TEST_F(TableCache, LoadsASecondTableByName) {
  StartServices();
  const LogListener warnings([this](LogLevel, std::string_view line) { Note(std::string(line)); });
  // The part before "_" picks the row type and the part after it names the table, so "Scene_Extra"
  // becomes a Scene table called "Extra". Two underscores are refused, and "Missing" has no row
  // class.
  for (const char* name : {"Scene_Extra", "", "Scene_A_B", "Missing"}) {
    DataTableExtension::LoadDataTable(*MyGameEntry::DataTable, name, "DataTables/Scene.txt", this);
  }
  // Loading takes some frames. The four requests leave three messages, so the valid one warned of
  // nothing.
  RunSeconds(0.1f);
  EXPECT_TRUE(MyGameEntry::DataTable->GetDataTable<DRScene>("Extra")->HasDataRow(kVillage));
  EXPECT_EQ(Heard(),
            "Data table name is invalid., Data table name is invalid., "
            "Can not get data row type with class name 'GameMain.DRMissing'.");
}

TEST_F(TableCache, MangledTablesLoadOrFailCleanly) {
  StartServices();
  // The fixed seed makes every run damage the same places, so a failure can be repeated.
  RandomStream random(7);
  // Holds the separators of the cell formats, quotes, characters that occur in numbers, and a byte
  // that is not valid UTF-8.
  constexpr std::string_view kTrouble = "\t\n_/|,*\"#-9e.\xff";
  int failures = 0;
  for (const TableKind& kind : AllTableKinds()) {
    const std::string sound = TableText(kind.Name).substr(0, 3000);
    for (int round = 0; round < 30; ++round) {
      // The text is cut at its last line break, since the limit of 3000 bytes may have split a
      // row.
      std::string text = sound.substr(0, sound.rfind('\n'));
      // The place is never before the first line that starts with a tab, so the damage falls on
      // rows and not on the heading lines.
      const int place = random.Range(static_cast<int>(text.find("\n\t")), static_cast<int>(text.size()));
      // Every third round cuts the text off, 10 of 30; the others overwrite a single byte.
      if (round % 3 == 0) {
        text.resize(place);
      } else {
        text[place] = kTrouble[random.Range(0, static_cast<int>(kTrouble.size()))];
      }
      try {
        kind.Create(*MyGameEntry::DataTable, "Mangled").ParseData(text);
      } catch (const DataError&) {
        ++failures;
      }
    }
  }
  // Some damage is harmless, for example in a note, so not every round must fail. The bound shows
  // that the parser really met bad input.
  EXPECT_GT(failures, 300);
  // A mangled state name is merely logged, so these lines are expected. Any other error stays in
  // the list.
  std::erase_if(m_errors.Lines, [](const std::string& line) { return line.find("no state class") != line.npos; });
}

TEST_F(TableCache, LookupsOutOfRangeFindNothing) {
  Launch();
  const int streamers = static_cast<int>(Tables().StreamerBuffs.size());
  EXPECT_EQ(Tables().GetStreamerDR(streamers)->Id(), streamers);
  // Ids run from 1 to the number of rows, so 0 and one past the end find nothing.
  for (const int id : {INT_MIN, 0, streamers + 1}) EXPECT_FALSE(Tables().GetStreamerDR(id));
  // The lookup goes by position from 0, not by the row's own id; with a single row, both -1 and 1
  // are outside.
  for (const int position : {-1, 1}) EXPECT_FALSE(Tables().GetDataTableRowByID("GameConfig", position));
  EXPECT_FALSE(Tables().GetMaxDataRow("Nothing"));

  Edit(Tables().GetHeroWeaponQuality(HeroWeaponsType::Bow)).QualityDamageRatios = {0.05f, 0.1f, 0.25f};
  // The quality level is an index into the ratios, and outside of 0 to 2 the ratio is 0.
  for (const auto& [level, ratio] : {std::pair{-1, 0.f}, {0, 0.05f}, {2, 0.25f}, {3, 0.f}}) {
    EXPECT_EQ(Tables().GetWeaponQualityDamageRatio(HeroWeaponsType::Bow, level), ratio);
  }
  Edit(Tables().GetScene(kForest)).EnablePortalNeedKillEnemyPercent = {0.2f, 0.4f, 0.6f};
  // Levels past the end use the last entry here, unlike the ratios above: level 5 gives 0.6.
  for (const auto& [level, share] : {std::pair{1, 0.4f}, {5, 0.6f}}) {
    Data().MyData.CurrentDifficultyLevel = level;
    EXPECT_EQ(Tables().GetEnablePortalThreshold(kForest), share);
  }
  EXPECT_EQ(Tables().GetEnablePortalThreshold(1000), 0);
  EXPECT_EQ(Tables().GetPitfallDamagePercent(DmagePropType::Null), 0);
  EXPECT_FALSE(Tables().GetBattlePropertyRatioBySceneNumber(1000, 20001));
  EXPECT_FALSE(Tables().GetEnemyPropAttackProperty(20001, "FsmKingCobraBattleAttackBase"));
  EXPECT_TRUE(Tables().GetEnemyPropAttackProperty(20001, "FsmKingCobraBattleVenomAttack"));
}

TEST_F(TableCache, OnlyEnemiesMayDropNoFood) {
  Launch();
  Random::Seed(3);
  // Foods 0 and 2 are left with equal chances and the rest with none.
  for (const auto& [id, food] : Tables().Foods) Edit(food).Probability = id == 0 || id == 2 ? 1 : 0;
  Edit(Tables().GetFood(2)).ProbabilityData = {{0, 0, 0.1f}, {5, 1, 0.5f}};
  int dropped = 0;
  for (int draw = 0; draw < 400; ++draw) {
    // Food 0 stands for no food. With `true` it may be drawn and gives no value, so about half of
    // the 400 draws count; the standard deviation is 10, which makes 40 a wide margin. With
    // `false` a value must always come, so it is food 2 each time.
    dropped += Tables().TryGetRandomFood(true).has_value();
    const RandomFood boxed = Tables().TryGetRandomFood(false).value();
    ASSERT_EQ(std::tuple(boxed.FoodIndex, boxed.QualityIndex, boxed.ValuePercent), std::tuple(2, 1, 0.5f));
  }
  EXPECT_NEAR(dropped, 200, 40);
}

TEST_F(TableCache, DescriptionsCarryTheNumbers) {
  Launch();
  for (const char* key : {"Skill_ThrowFire_Description", "Three"}) {
    MyGameEntry::Localization->AddRawString(key, "{0} {1} {2}");
  }
  MyGameEntry::Localization->AddRawString("Two", "{0} {1}");
  DRHeroSkill& skill = Edit(Tables().HeroSkill);
  skill.FireAttackIntervalTime = 0.5f;
  skill.FireActiveTime = 4;
  skill.ThrowFireProperty.DamageValue = 10;
  DRSoulBallProperty& ball = Edit(Tables().GetBattlePropProperty(BattleSoulBallType::Violent));
  ball.DamageAdvancePercent = 0.25f;
  // The ball adds a quarter to the damage, so 10 becomes 12.5 and the description shows 12.
  Data().AddSoulBallData(ball);

  EXPECT_EQ(Tables().GetSkillDescription(HeroSkillType::ThrowFire), "0.5 12 4");
  EXPECT_EQ(Tables().GetSkillDescription(HeroSkillType::Null), "");
  // The type decides which numbers are filled in and how. Relive shows 0.25 as a percentage,
  // ResumeHP puts the plain 2 in front, and Critical shows 0.1 unchanged.
  EXPECT_EQ(Tables().GetStreamerDescription("Two", StreamerBuffType::Relive, 0.25f, 2, 30), "25 30");
  EXPECT_EQ(Tables().GetStreamerDescription("Three", StreamerBuffType::ResumeHP, 0.07f, 2, 30), "2 7 30");
  EXPECT_EQ(Tables().GetStreamerDescription("Two", StreamerBuffType::Critical, 0.1f, 2, 30), "0.1 30");
  // Without a type the key itself comes back, not the text stored under it.
  EXPECT_EQ(Tables().GetStreamerDescription("Two", StreamerBuffType::Null, 1, 2, 30), "Two");
}

}  // namespace
}  // namespace qv
