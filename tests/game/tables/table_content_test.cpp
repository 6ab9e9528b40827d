// What the shipped values must get right, however they are tuned.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "framework/localization/localization_component.h"
#include "game/data_fixture.h"
#include "game/tables/state_classes.h"

namespace qv {
namespace {

using enum BattleAttackPropertyType;

// GoogleTest builds the fixture anew for each test, so every test starts from its own launch. The
// two that load dictionaries launch again for each language.
class TableContent : public DataFixture {
 protected:
  void SetUp() override { Launch(); }

  // The share of a blow that gets past the defence. An attack of 30 against a defence of 10 lets
  // through 30 / 40 of the value, so 20 becomes 15. Equal attack and defence halve it, and no
  // defence leaves it whole.
  static float Damage(float attack, float defence, float value) { return attack / (attack + defence) * value; }

  // Every key that the game's code names outright as a text's, with the file it is named in: the string literals of
  // the first argument of a call that localizes (`Localize(held ? "A" : "B")` names two). A literal with a brace is a
  // key's pattern, which the tables' own test walks.
  static std::vector<std::pair<std::string, std::string>> KeysNamedInCode() {
    // Each alternative ends with the opening bracket, so position plus length is where the first
    // argument begins. The word boundary keeps out longer names that merely end in Localize.
    static const std::regex call(R"((?:\bLocalize|Localization->GetString|Localization->HasRawString)\()");
    // Group 1 is the text between the quotes, with its escapes left as they are written. The raw
    // string needs its own delimiter because the pattern itself contains a bracket followed by a
    // quote, which would end a plain one.
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    // The walk visits files in no fixed order and a key named twice is listed twice, so callers
    // must rely on neither order nor uniqueness.
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVANE_SOURCE_DIR "/src/game")) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::stringstream read;
      read << std::ifstream(entry.path()).rdbuf();
      const std::string code = read.str();
      // The iterators point into `code`, which therefore has to be a named string that outlives
      // them. The search resumes just after the bracket, so a call nested in another's argument is
      // found as well.
      for (auto at = std::sregex_iterator(code.begin(), code.end(), call); at != std::sregex_iterator(); ++at) {
        // The first argument runs to the comma or bracket that closes it.
        const std::size_t begin = at->position() + at->length();
        std::size_t end = begin;
        // Inside a literal, commas and brackets are text: "Well, (so)" must not end the argument.
        bool quoted = false;
        for (int depth = 0; end < code.size(); ++end) {
          const char c = code[end];
          if (quoted) {
            // Steps over the escaped character, so that \" does not close the literal.
            if (c == '\\') ++end;
            if (c == '"') quoted = false;
          } else if (c == '"') {
            quoted = true;
          } else if (c == '(') {
            ++depth;
          } else if ((c == ')' || c == ',') && depth-- == 0) {
            break;
          }
        }
        const std::string argument = code.substr(begin, end - begin);
        // An argument built with fmt:: holds formats rather than finished keys, and none of its
        // literals could be looked up as it stands.
        if (argument.find("fmt::") != std::string::npos) continue;
        for (auto key = std::sregex_iterator(argument.begin(), argument.end(), literal); key != std::sregex_iterator();
             ++key) {
          if ((*key)[1].str().find('{') == std::string::npos)
            keys.emplace_back((*key)[1].str(), entry.path().filename().string());
        }
      }
    }
    return keys;
  }
};

TEST_F(TableContent, EveryEnemyCanAppearInEveryMap) {
  // An exact count, so that a row lost or added by accident shows. Whoever adds an enemy on
  // purpose changes the number too.
  EXPECT_EQ(Tables().EnemyBaseProperty.size(), 44);
  for (const auto& [id, enemy] : Tables().EnemyBaseProperty) {
    ASSERT_TRUE(Tables().GetEntity(id)) << id;
    EXPECT_GE(enemy->BodyHeight, enemy->BodyWidth) << id;
    for (const auto& [sceneID, scene] : Tables().Scenes) {
      if (Tables().IsMap(sceneID)) {
        // The ratios are looked up by scene, so each enemy needs an entry for every map, even one
        // that does not place it at present. Scenes that are not maps need none.
        EXPECT_TRUE(enemy->ScenePropertyRatioDict.Contains(sceneID)) << id << " in " << sceneID;
      }
    }
  }
}

TEST_F(TableContent, EveryAttackStateHasItsHits) {
  std::vector<std::string_view> states;
  for (const auto& [id, row] : Tables().EnemyAttack) {
    for (const BattleFsmAttackData& attack : row->BattleAttackData) {
      states.push_back(attack.FsmType);
      for (const BattleAttackValueData& hit : attack.AttackValueSet) {
        EXPECT_THAT(hit.BattleAttackLevel, testing::AnyOf(1, 2, 3)) << attack.FsmType;
      }
    }
  }
  // Compared as a multiset: a state class without a row, a row without a class, and a state that
  // two rows claim all fail.
  EXPECT_THAT(states, testing::UnorderedElementsAreArray(AttackStateClasses()));
}

TEST_F(TableContent, NoEnemyStandsIdleBetweenChasingAndAttacking) {
  for (const auto& [id, row] : Tables().EnemyAttack) {
    // With no choices at all, any_of would answer false at the very first distance.
    if (row->BattlePropertyData.empty()) continue;
    // Samples every 0.05, stopping short of the tracking distance itself. Both ends of a choice's
    // range count as within it, so two choices may meet at one distance.
    for (float distance = 0; distance < row->EnemyTrackEnableDistance; distance += 0.05f) {
      const auto reaches = [distance](const BattleFsmPropertyData& choice) {
        return choice.MinAttackDistance <= distance && distance <= choice.MaxAttackDistance;
      };
      // ASSERT stops at the first gap, which would otherwise be reported again for each sample
      // inside it.
      ASSERT_TRUE(std::ranges::any_of(row->BattlePropertyData, reaches)) << id << " at " << distance;
    }
  }
}

TEST_F(TableContent, ForestEnemiesFallToAFewPunchesAndHitFairly) {
  const DRHeroBaseProperty& hero = *Tables().HeroBaseProperty;
  const AttackSeries& combo = Tables().HeroBaseAttack->SeriesAttackProperty;
  for (const int id : {20001, 20002, 20003, 20012, 20016, 20019, 20020, 20021}) {
    const DREnemyBaseProperty& enemy = *Tables().GetEnemyBaseProperty(id);
    const PropertyRatios& ratio = *enemy.ScenePropertyRatioDict.Find(int{kForest});
    int punches = 0;
    // Plays the combo from its first step, wrapping round at its end, and counts punches until
    // nothing is left. With 100 hit points and steps that cost 30, 30 and 50, what remains is 70,
    // 40 and -10, so three punches. Only the first hit of each step is counted.
    for (float hp = enemy.HpValue * ratio[Hp]; hp > 0; ++punches) {
      hp -= Damage(hero.AttackValue, enemy.DefendValue * ratio[Defend], combo[punches % combo.size()][0].DamageValue);
    }
    EXPECT_THAT(punches, testing::AllOf(testing::Ge(3), testing::Le(6))) << id;

    for (const BattleFsmAttackData& attack : Tables().GetEnemyAttack(id)->BattleAttackData) {
      // The full name is needed: inside a test, plain Damage finds the fixture's function before
      // the enumerator.
      const float value = attack.AttackValueSet[0].DamageValue * ratio[BattleAttackPropertyType::Damage];
      // Measured against the hero's full hit points. Attack and defence both at 20 halve a value
      // of 20 to 10, which is 0.1 of a hero with 100 and within the bounds.
      const float share = Damage(enemy.AttackValue * ratio[Attack], hero.DefendValue, value) / hero.HpValue;
      EXPECT_THAT(share, testing::AllOf(testing::Ge(0.08f), testing::Le(0.15f))) << attack.FsmType;
    }
  }
}

TEST_F(TableContent, TheBattleScenesFormARoundAndEverythingHasABossToDropIt) {
  std::vector<int> route{Tables().GetNextBattleSceneID(kVillage)};
  // Follows the route until its first scene comes up again. A route of one entry is let through
  // because its front and back are the same element. The limit of ten ends a walk such as 3, 4, 5,
  // 4, 5, which never returns to 3.
  while (route.size() < 10 && (route.size() == 1 || route.back() != route.front())) {
    route.push_back(Tables().GetNextBattleSceneID(route.back()));
  }
  EXPECT_THAT(route, testing::ElementsAre(3, 4, 5, 6, 7, 8, 3));

  // Generic, so that one rule serves the weapons and the skills, whose rows both have DefaultHas
  // and DropData. Something owned from the start needs no drop.
  const auto canBeWon = [](const auto& entry) {
    const PropDropOutData& drop = entry.second->DropData;
    const bool bossScene = drop.SceneID == 4 || drop.SceneID == 7 || drop.SceneID == 8;
    // A drop that asks for more than the highest difficulty there is could never happen.
    const bool reachable = drop.NeedGameDifficultyLevel <= Tables().GetMaxGameDifficultyLevel();
    return entry.second->DefaultHas || (drop.DropOutFromBoss && bossScene && reachable);
  };
  EXPECT_TRUE(std::ranges::all_of(Tables().HeroWeaponsProperty, canBeWon));
  EXPECT_TRUE(std::ranges::all_of(Tables().HeroSkillProperty, canBeWon));
}

TEST_F(TableContent, NoCredentialIsShipped) {
  EXPECT_EQ(Tables().ServerConfig->COSScretId + Tables().ServerConfig->COSSecretKey, "");
}

TEST_F(TableContent, EveryRowHasItsTextsInEveryLanguage) {
  for (const Language language : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional}) {
    // A new launch for each language keeps the texts parsed for one from answering for a key that
    // the next one lacks. The component is fetched after it for the same reason.
    Launch();
    LocalizationComponent& texts = *MyGameEntry::Localization;
    texts.CurrentLanguage = language;
    ASSERT_TRUE(texts.ParseData(Assets::Get().Read(fmt::format("Localization/{}/Dictionaries/Default.xml", language))));

    std::vector<std::string> keys;
    for (const auto& [id, row] : Tables().AllEntitys) keys.push_back(row->AssetName);
    for (const auto& [id, row] : Tables().Scenes) keys.push_back(row->LanguageKey);
    for (const auto& [id, row] : Tables().Foods) keys.push_back(row->LanguageKey);
    for (const auto& [kind, row] : Tables().PartnerProperty) keys.push_back(row->EmployLanguageKey);
    for (const auto& [weapon, row] : Tables().HeroWeaponsProperty) {
      // These keys are in no column; they are built from the printed name of the weapon. One that
      // prints as Hammer needs Weapon_Hammer and Weapon_Hammer_Description.
      keys.insert(keys.end(), {fmt::format("Weapon_{}", weapon), fmt::format("Weapon_{}_Description", weapon)});
    }
    for (const auto& [skill, row] : Tables().HeroSkillProperty) {
      keys.insert(keys.end(), {fmt::format("Skill_{}", skill), fmt::format("Skill_{}_Description", skill)});
      // A brace left in the finished description is a placeholder that nothing filled.
      EXPECT_THAT(Tables().GetSkillDescription(skill), testing::Not(testing::HasSubstr("{")));
    }
    for (const DRStreamerBuff* row : Tables().StreamerBuffs) {
      keys.insert(keys.end(), {row->LanguageNameKey, row->LanguageDescriptionKey});
      for (const auto& [buff, value] : row->BuffValues) {
        const std::string text = Tables().GetStreamerDescription(row->LanguageDescriptionKey, buff, value, 1, 2);
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("{")));
      }
    }
    for (const std::string& key : keys) EXPECT_TRUE(texts.HasRawString(key)) << key;
  }
}

// A space at an edge of a text is lost to a reader and to many an editor; the code that joins texts puts its own.
TEST_F(TableContent, NoTextBeginsOrEndsInASpace) {
  int rows = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVANE_SOURCE_DIR "/content/text")) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream read(entry.path());
    // Counts blank and comment lines too, so that a failure names the line as an editor shows it.
    int number = 0;
    for (std::string row; std::getline(read, row);) {
      ++number;
      if (row.empty() || row.starts_with('#')) continue;
      ++rows;
      std::vector<std::string> cells;
      // Splits at the tabs. The last cell has no tab after it: find answers npos, substr then
      // takes the rest, and the loop ends. A tab at the very end gives one more, empty cell.
      for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
        end = row.find('\t', begin);
        cells.push_back(row.substr(begin, end == std::string::npos ? end : end - begin));
      }
      // Each line of each language's text, between the written line breaks.
      for (std::size_t cell = 1; cell < cells.size(); ++cell) {
        // The break is written as two characters, a backslash and an n, hence the step of two past
        // it.
        for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 2) {
          end = cells[cell].find("\\n", begin);
          const std::string line = cells[cell].substr(begin, end == std::string::npos ? end : end - begin);
          EXPECT_EQ(line, Trim(line)) << fmt::format("{}:{} ({})", entry.path().filename().string(), number, cells[0]);
        }
      }
    }
  }
  // Without a floor, a moved folder or a changed extension would leave nothing to check and the
  // test would pass.
  EXPECT_GT(rows, 400);
}

TEST_F(TableContent, EveryTextThatTheCodeAsksForHasItsRowInEveryLanguage) {
  const auto keys = KeysNamedInCode();
  // The walk itself must find the calls: a few that are known to be there.
  ASSERT_GT(keys.size(), 30u);
  // The second half is the bare file name, without its folders. Moving the call to another file
  // means changing it here.
  EXPECT_THAT(keys, testing::Contains(testing::Pair("Has Held", "equipment_items.cpp")));
  EXPECT_THAT(keys, testing::Contains(testing::Pair("PartnerDismiss", "hero_status_main_ui_form.cpp")));
  for (const Language language : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional}) {
    Launch();
    LocalizationComponent& texts = *MyGameEntry::Localization;
    texts.CurrentLanguage = language;
    // The texts that start-up shows come with the game, before the dictionary of its language.
    ASSERT_TRUE(texts.ParseData(Assets::Get().Read("Configs/DefaultDictionary.xml")));
    // Both files go into the same component, so a key may have its text in either.
    ASSERT_TRUE(texts.ParseData(Assets::Get().Read(fmt::format("Localization/{}/Dictionaries/Default.xml", language))));
    for (const auto& [key, file] : keys)
      EXPECT_TRUE(texts.HasRawString(key)) << fmt::format("{}: {} in {}", language, key, file);
  }
}

}  // namespace
}  // namespace qv
