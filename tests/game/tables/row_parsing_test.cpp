/*
 * Feeds single table rows and cells to the parsers and compares the values, or the error text when
 * a cell is refused. Rows are written in a readable form that Parse turns into the tab-separated
 * one, and FailureOf turns a refusal into a string, so good and bad rows can stand in one list.
 * The nested formats differ in what their separators mean from table to table, which is why
 * combos, enemy attacks and scenes are tested apart.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "game/tables/all_rows.h"
#include "game/tables/data_table_extension.h"
#include "support/logged_errors.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lines are written here with " ; " between the columns from the id on.
template <class Row>
Row Parse(std::string_view columns) {
  Row row;
  // The tab in front makes an empty column 0, so the id is column 1, as in the error messages.
  // Only the exact " ; " is replaced; further spaces stay in the cell and test the trimming.
  row.ParseDataRow("\t" + ReplaceAll(columns, " ; ", "\t"));
  return row;
}

// Gives the error text, or "accepted" if the row parses, so that a valid row can be a case too.
// Only DataError is caught; another exception fails the test.
template <class Row>
std::string FailureOf(std::string_view columns) {
  try {
    Parse<Row>(columns);
    return "accepted";
  } catch (const DataError& error) {
    return error.what();
  }
}

// One hit has eight fields divided by "_", and the sixth is itself a pair divided by a comma.
// Hit(2) reads as 2, 10, 40, 20, 20, (1, 0.5), 0.05, 1.
std::string Hit(int damage) { return fmt::format("{}_10_40_20_20_1,0.5_0.05_1", damage); }

TEST(RowParsing, PlainCellsLoseOnlyTheirOuterQuotes) {
  // Numbers may carry a plus sign or an exponent, TRUE is read in any case, and a surplus column
  // is ignored. Quotes and spaces inside the outer quotes belong to the value, hence the space
  // after "one".
  const auto sound = Parse<DRSound>(R"( +7  ; any note ; "a "loud" one " ; -3 ;  TRUE ; 5e-1 ; 1 ; 0 ; extra)");
  EXPECT_EQ(sound.Id(), 7);
  EXPECT_EQ(sound.AssetName, R"(a "loud" one )");
  EXPECT_EQ(sound.Priority, -3);
  EXPECT_TRUE(sound.Loop);
  EXPECT_EQ(sound.Volume, 0.5f);
  // An enum cell takes the name or its number, here 2 for Enemy. Names are case-sensitive: "enemy"
  // is refused in the next test.
  EXPECT_EQ(Parse<DREntity>("1 ;  ; Rat ; Enemy").Camp, CampType::Enemy);
  EXPECT_EQ(Parse<DREntity>("1 ;  ; Rat ; 2").Camp, CampType::Enemy);
}

TEST(RowParsing, AFailureNamesRowAndColumn) {
  // Three steps divided by "/". The same text fits the sword but not the table that needs four
  // steps, and a trailing "/" spoils it by adding an empty step.
  const std::string three = Hit(1) + "/" + Hit(2) + "/" + Hit(3);
  const std::string rest = " ; " + Hit(4) + " ; " + Hit(5);
  // Columns count from the id as 1, and a missing column is reported like a bad one. If the id
  // itself cannot be read, its raw text stands in for the row, as in "row x".
  const std::pair<std::string, const char*> cases[] = {
      {FailureOf<DREntity>("9 ;  ; Rat ; enemy"), "row 9, column 4"},
      {FailureOf<DREntity>("9 ;  ; Rat"), "row 9, column 4"},
      {FailureOf<DREntity>("x ;  ; Rat ; Enemy"), "row x, column 1"},
      {FailureOf<DRUISound>("9 ;  ; Click ; 1.5 ; 1"), "row 9, column 4"},
      {FailureOf<DRUISound>("9 ;  ; Click ; 1 ; nan"), "row 9, column 5"},
      {FailureOf<DRHeroSkillQualityProperty>("9 ;  ; Dash ; False ; True_4_0_0 ; 0"), "column 3"},
      {FailureOf<DRHeroSkillQualityProperty>("9 ;  ; 2 ; False ; True_4_0 ; 0"), "column 5"},
      {FailureOf<DRHeroSkillQualityProperty>("9 ;  ; 2 ; False ; True_4_0_0 ; "), "column 6"},
      {FailureOf<DRStreamerBuff>("9 ;  ; Attack_1/Attack_2"), "Attack is listed twice"},
      {FailureOf<DRGameDifficultyLevelConfig>("9 ;  ; 0 ; 1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1"), "18 ratios"},
      {FailureOf<DRHeroSwordAttack>("9 ;  ; " + three + rest), "accepted"},
      {FailureOf<DRHeroDestroySwordAttack>("9 ;  ; " + three + rest), "column 3: expected a combo of 4 steps"},
      {FailureOf<DRHeroSwordAttack>("9 ;  ; " + three + "/" + rest), "column 3"},
      {FailureOf<DRHeroMittsAttack>("9 ;  ; " + three + rest + rest), "column 5: expected a combo of 3 steps"},
      {FailureOf<DRPartnerBaseAttack>("9 ;  ; 1 ; 1_1_1_1_1_1*0_0_1"), "column 4"},
      {FailureOf<DREnemyPropProperty>("9 ; 1 ;  ; GameCore.FsmThorBattleAttackBase," + Hit(1)), "column 4"},
  };
  for (const auto& [failure, expected] : cases) EXPECT_THAT(failure, HasSubstr(expected));
}

TEST(RowParsing, CombosHoldStepsOfHits) {
  // "|" divides the hits of a step and "/" the steps, so the four hits in the first cell become
  // steps of 2, 1 and 1.
  const auto sword = Parse<DRHeroSwordAttack>(
      fmt::format("1 ;  ; {}|{}/{}/{} ; {} ; {}", Hit(1), Hit(2), Hit(3), Hit(4), Hit(5), Hit(6)));
  ASSERT_THAT(sword.SeriesAttackProperty, ElementsAre(testing::SizeIs(2), testing::SizeIs(1), testing::SizeIs(1)));
  EXPECT_EQ(sword.SeriesAttackProperty[0][1], (BattleAttackValueData{2, 10, 40, 20, 20, {1, 0.5f}, 0.05f, 1}));
  EXPECT_EQ(sword.SeriesAttackProperty[1][0].DamageValue, 3);
  EXPECT_EQ(sword.DefendCounterFireProperty.DamageValue, 6);
}

TEST(RowParsing, EnemyAttacksNameTheirStates) {
  EXPECT_TRUE(Parse<DREnemyAttack>("1 ; 2 ;  ; 9 ; 6 ; 5 ; 4 ;  ; ").BattleAttackData.empty());

  // Has to exist before the row is parsed, because an unknown state class is logged and does not
  // throw.
  const LoggedErrors errors;
  const auto row = Parse<DREnemyAttack>(
      "5 ; 20001 ;  ; 9 ; 6 ; 5 ; 4 ; GameCore.FsmKingCobraBattleAttackBase_1.5_0_2_3_True_false_True ; "
      "GameCore.FsmKingCobraBattleVenomAttack,1_5_20_10_5_1*0.5_0_1|2_5_20_10_5_0*0_0_2/"
      "GameCore.FsmTypo,1_1_1_1_1_0*0_0_1");
  const BattleFsmPropertyData& choice = row.BattlePropertyData.at(0);
  // The state is stored without its "GameCore." prefix. The fields after it follow in order: 1.5
  // seconds, distances 0 to 2, priority 3 and three flags.
  EXPECT_EQ(choice.FsmType, "FsmKingCobraBattleAttackBase");
  EXPECT_EQ(std::tuple(choice.CDTime, choice.MinAttackDistance, choice.MaxAttackDistance, choice.Priority),
            std::tuple(1.5f, 0.f, 2.f, 3.f));
  EXPECT_EQ(std::tuple(choice.NeedVisiable, choice.NeedHorizontal, choice.NeedMoveableTargetPosition),
            std::tuple(true, false, true));
  // In this table the pair inside a hit is written 1*0.5, since the comma already divides the
  // state's name from its hits.
  EXPECT_THAT(row.BattleAttackData.at(0).AttackValueSet,
              ElementsAre(BattleAttackValueData{1, 5, 20, 10, 5, {1, 0.5f}, 0, 1},
                          BattleAttackValueData{2, 5, 20, 10, 5, {0, 0}, 0, 2}));
  // The unknown state keeps its place in the list with a blank type, so the positions of the other
  // entries do not shift.
  EXPECT_EQ(row.BattleAttackData.at(1).FsmType, "");
  EXPECT_THAT(errors.Lines, ElementsAre("Table 'EnemyAttack', row 5: there is no state class 'GameCore.FsmTypo'."));
}

TEST(RowParsing, ScenesHoldLimitsPerDifficulty) {
  const auto scene = Parse<DRScene>(
      "3 ;  ; Forest ; 3 ; Key ; Battle ; True ; 1 ; 2 ; 3 ; False ; 0 ; False ; True ; 1_0.5_10_20/2_0.1_1_2 ; 0.7 ; "
      "True ; Violent_1_2/Guard_0_1,FistFight_2_5 ; 0.5_0.6 ; False ; 4");
  EXPECT_EQ(scene.RadomDropCurrencyDatas.at(1).Currency, CurrencyType::Diamond);
  EXPECT_EQ(scene.RadomDropCurrencyDatas.at(0).MaxValue, 20);
  // Here the comma divides the difficulties and "/" the balls within one, so "/" is the inner
  // separator, unlike in combos. The cell gives Violent and Guard for the first level and
  // FistFight, 2 to 5, for the second.
  ASSERT_THAT(scene.CheckSoulDatas, ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
  EXPECT_EQ(scene.CheckSoulDatas[1].Find(BattleSoulBallType::FistFight)->MaxCount, 5);
  EXPECT_THAT(scene.EnablePortalNeedKillEnemyPercent, ElementsAre(0.5f, 0.6f));
  EXPECT_EQ(scene.LinkNextSceneMapID, 4);
}

TEST(RowParsing, RatiosFollowTheOrderOfTheProperties) {
  PropertyRatios ratios;
  // Nineteen values are given although the last property checked takes the 18th, so a surplus
  // value is accepted, while too few are refused in the failure cases.
  ReadCell("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19", ratios);
  EXPECT_EQ(ratios[BattleAttackPropertyType::Hp], 1);
  EXPECT_EQ(ratios[BattleAttackPropertyType::Critical], 9);
  EXPECT_EQ(ratios[BattleAttackPropertyType::RepelDefend], 18);
}

TEST(RowParsing, CommaSeparatedValues) {
  using namespace DataTableExtension;
  // A surplus number is dropped, but a missing one throws, as ParseVector3 shows below.
  EXPECT_EQ(ParseVector2("1,2,3"), Vec2(1, 2));
  // The cell holds x, y, width and height, while Rect keeps two corners: the far one is (1+3,
  // 2+4), or (4, 6).
  EXPECT_EQ(ParseRect("1,2,3,4"), (Rect{{1, 2}, {4, 6}}));
  // Bytes are scaled by 255, so 51 becomes 0.2, and 256 is out of range.
  EXPECT_EQ(ParseColor32("255,0,51,255"), ParseColor("1,0,0.2,1"));
  EXPECT_THROW(ParseVector3("1,2"), DataError);
  EXPECT_THROW(ParseColor32("256,0,0,0"), DataError);
}

}  // namespace
}  // namespace qv
