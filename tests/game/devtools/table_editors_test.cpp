/*
 * Follows typed values through the three table editors: Apply puts them into the rows that the
 * running game uses, and Save writes them into the tables' text files. What was saved is checked
 * twice, as raw cells and by parsing the line again with the game's own row type. Comparing all
 * lines from before and after shows that a save leaves the other rows alone.
 */
#include "engine/core/text.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/devtools/devtools_fixture.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/enemy_rows.h"
#include "game/tables/rows/hero_attack_rows.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TableEditors : public DevtoolsTest {
 protected:
  // The enemy comes first, because the form lists the states of an enemy in play.
  void OpenAttackEditor() {
    Spawn(kKingCobra, {4, 0});
    OpenDirectly(UIFormId::EnemyBattleConfigUIForm);
  }
  static constexpr UIFormId kAttacks = UIFormId::EnemyBattleConfigUIForm;
  static constexpr UIFormId kProperties = UIFormId::EnemyPropertyConfigUIForm;
  static constexpr UIFormId kWeapon = UIFormId::HeroWeaponAttackConfigUIForm;

  template <class Row>
  static Row Reread(const std::string& line) {
    Row row;
    row.ParseDataRow(line);
    return row;
  }
  static std::string Cell(const std::string& line, std::size_t column) {
    // Using at makes a line with too few cells throw, such as the empty one that RowLine gives for
    // an unknown id.
    return std::string(Split(line, '\t').at(column));
  }
};

TEST_F(TableEditors, TheAttackEditorListsEveryHitOfTheShownEnemysStates) {
  OpenAttackEditor();
  EXPECT_EQ(TextOf(kAttacks, "Row0/Name"), "FsmKingCobraBattleAttackBase");
  EXPECT_EQ(TextOf(kAttacks, "Row1/Name"), "FsmKingCobraBattleVenomAttack");
  // The venom attack fills two rows, one for the state's own hit and one, with the mark behind its
  // name, for its item.
  EXPECT_EQ(TextOf(kAttacks, "Row2/Name"), "FsmKingCobraBattleVenomAttack     [道具]");
  EXPECT_EQ(TextOf(kAttacks, "Row2/Number"), "2");
  EXPECT_EQ(FieldText(kAttacks, "Row0/RepelDirection"), "4_0");
  EXPECT_FALSE(Shows(kAttacks, "Row3"));
  EXPECT_EQ(GameSpeed(), 0);
}

TEST_F(TableEditors, AnAppliedAttackHitsWithItsNewValuesAndSavingChangesOnlyThatEntry) {
  const std::vector<std::string> attacks = Lines("EnemyAttack"), props = Lines("EnemyPropProperty");
  OpenAttackEditor();
  Type(kAttacks, "Row0/Damage", "12.5");
  Type(kAttacks, "Row0/Spasticity", "abc");
  // The star separates the two numbers in the file, but the field wants an underscore, as in
  // "4_0", so this is refused.
  Type(kAttacks, "Row0/RepelDirection", "1*0");
  Game().Tap("Apply");
  EXPECT_EQ(FieldText(kAttacks, "Row0/Spasticity"), "XXX");
  EXPECT_EQ(FieldText(kAttacks, "Row0/RepelDirection"), "XXX");
  const DREnemyAttack& live = *MyGameEntry::MyDataTable->GetEnemyAttack(kKingCobra);
  // Fields are judged one by one: the good damage is applied although two others in its row are
  // refused, and the spasticity keeps its 10.
  EXPECT_FLOAT_EQ(live.BattleAttackData.at(0).AttackValueSet.at(0).DamageValue, 12.5f);
  EXPECT_FLOAT_EQ(live.BattleAttackData.at(0).AttackValueSet.at(0).SpasticityValue, 10);

  Game().Tap("Save");
  const std::vector<std::string> saved = Lines("EnemyAttack");
  // Changes cuts both sides to 12 characters, so they look alike here. The check is that one line
  // differs and that it is row 2.
  EXPECT_THAT(Changes(attacks, saved), ElementsAre("\t2\t20001\tKin => \t2\t20001\tKin"));
  // Only the first number of the first entry is new. The venom entry behind the slash keeps its
  // 34, and the direction is written with a star again.
  EXPECT_THAT(Cell(RowLine(saved, 2), 9),
              testing::StartsWith("GameCore.FsmKingCobraBattleAttackBase,12.5_10_40_20_10_4*0_0_1/"
                                  "GameCore.FsmKingCobraBattleVenomAttack,34_10_40_20_10_4*0_0_1"));
  EXPECT_FLOAT_EQ(Reread<DREnemyAttack>(RowLine(saved, 2)).BattleAttackData.at(0).AttackValueSet.at(0).DamageValue,
                  12.5f);
  // Unchanged values write themselves over themselves.
  EXPECT_EQ(Lines("EnemyPropProperty"), props);
  // A second save with nothing new typed has to give the same text, so 12.5 must survive being
  // written and read.
  Game().Tap("Save");
  EXPECT_EQ(Lines("EnemyAttack"), saved);
}

// The entry is found by its state, whatever the text of its numbers, and a missing one is reported.
TEST_F(TableEditors, SavingFindsTheStatesEntryByNameAndReportsAMissingOne) {
  std::vector<std::string> attacks = Lines("EnemyAttack");
  for (std::string& line : attacks) {
    if (line.starts_with("\t2\t")) {
      // 38.0 is the same number in another spelling, so a search for the old text of the entry
      // would miss it.
      line = ReplaceAll(line, "GameCore.FsmKingCobraBattleAttackBase,38_10_40",
                        "GameCore.FsmKingCobraBattleAttackBase,38.0_10_40");
      // The entry is missing only from the file. The running game still has the attack, so the
      // editor lists it and finds no place to save it.
      line = ReplaceAll(line, "/GameCore.FsmKingCobraBattleVenomAttack,34_10_40_20_10_4*0_0_1", "");
    }
  }
  WriteLines("EnemyAttack", attacks);
  OpenAttackEditor();
  Type(kAttacks, "Row0/Damage", "40");
  Game().Tap("Apply");
  Game().Tap("Save");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("no entry for FsmKingCobraBattleVenomAttack in row 2")));
  // The missing entry does not hold up the other one, whose 40 is still written.
  EXPECT_THAT(Cell(RowLine(Lines("EnemyAttack"), 2), 9),
              testing::StartsWith("GameCore.FsmKingCobraBattleAttackBase,40_"));
}

TEST_F(TableEditors, AMissingTableStopsTheSaveWithAnError) {
  std::filesystem::remove(m_content.Path() / "tables" / "EnemyAttack.txt");
  OpenAttackEditor();
  Game().Tap("Save");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("EnemyAttack.txt cannot be read")));
  // The save must not make a new file in place of the missing one, as it would lack all the other
  // rows.
  EXPECT_FALSE(std::filesystem::exists(m_content.Path() / "tables" / "EnemyAttack.txt"));
}

TEST_F(TableEditors, ThePropertyEditorWritesItsEnemysRowFoundByItsIdCell) {
  // A comment above the rows would put the line of the row elsewhere than its id says.
  std::vector<std::string> lines = Lines("EnemyBaseProperty");
  // The added line moves each row down by one, and the copy with it in serves as the state before
  // the save. A lost note would therefore show up as a change too.
  lines.insert(lines.begin(), "# An extra line of notes.");
  WriteLines("EnemyBaseProperty", lines);
  Spawn<EnemyBaseEntity>(kKingCobra, {4, 0});
  OpenDirectly(kProperties);
  EXPECT_THAT(TextOf(kProperties, "Target"), HasSubstr("20001"));
  EXPECT_EQ(FieldText(kProperties, "HpValue/Field"), "40");
  Type(kProperties, "HpValue/Field", "300");
  Type(kProperties, "AttackValue/Field", "12.5");
  // Scene0 is the first group of cell 30, the one with key 2. Groups are divided by slashes, the
  // key ends at the bar, and the hit point ratio comes first, so the cell starts with "2|2.5_".
  Type(kProperties, "Scene0/m_inputHp", "2.5");
  Game().Tap("Apply");
  Game().Tap("Save");

  const std::vector<std::string> saved = Lines("EnemyBaseProperty");
  EXPECT_THAT(Changes(lines, saved), ElementsAre("\t2\t20001\tKin => \t2\t20001\tKin"));
  const std::string row = RowLine(saved, 2);
  EXPECT_EQ(Cell(row, 11), "300");
  EXPECT_EQ(Cell(row, 12), "12.5");
  EXPECT_THAT(Cell(row, 30), testing::StartsWith("2|2.5_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1/3|1_1_"));
  const auto reread = Reread<DREnemyBaseProperty>(row);
  EXPECT_EQ(reread.HpValue, 300);
  EXPECT_FLOAT_EQ(reread.ScenePropertyRatioDict.Find(2)->operator[](BattleAttackPropertyType::Hp), 2.5f);
  // The row in use has the new value as well, not just the file.
  EXPECT_EQ(MyGameEntry::MyDataTable->GetEnemyBaseProperty(kKingCobra)->HpValue, 300);
}

TEST_F(TableEditors, ThePropertyEditorWithoutAnEnemyWritesNothing) {
  const std::vector<std::string> lines = Lines("EnemyBaseProperty");
  // No enemy was spawned, so the form has no row to save to.
  OpenDirectly(kProperties);
  Game().Tap("Save");
  EXPECT_EQ(Lines("EnemyBaseProperty"), lines);
}

TEST_F(TableEditors, TheWeaponEditorWritesTheCurrentWeaponsCombo) {
  const std::vector<std::string> lines = Lines("HeroBaseAttack");
  OpenDirectly(kWeapon);
  EXPECT_EQ(TextOf(kWeapon, "Row0/Name"), "SeriesAttackProperty_0");
  Type(kWeapon, "Row0/Damage", "21");
  Type(kWeapon, "Row0/RepelDirection", "3_0.5");
  Game().Tap("Apply");
  Game().Tap("Save");
  const std::vector<std::string> saved = Lines("HeroBaseAttack");
  ASSERT_EQ(Changes(lines, saved).size(), 1u);
  const auto reread = Reread<DRHeroBaseAttack>(RowLine(saved, 1));
  EXPECT_FLOAT_EQ(reread.SeriesAttackProperty.at(0).at(0).DamageValue, 21);
  EXPECT_FLOAT_EQ(reread.SeriesAttackProperty.at(0).at(0).RepelDirection.y, 0.5f);
  // The next entry of the combo must be as before. Both lines are parsed first, so values are
  // compared and not their spelling.
  EXPECT_EQ(Reread<DRHeroBaseAttack>(RowLine(lines, 1)).SeriesAttackProperty.at(1), reread.SeriesAttackProperty.at(1));
}

}  // namespace
}  // namespace qv
