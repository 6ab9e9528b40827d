// What a seed makes of the scenes is the same in every language. A language changes what the texts say, and so may draw
// nothing from the game's one random stream, from the launch on: the boxes, props and all that came after them would
// lie otherwise.
#include <fmt/ranges.h>

#include <map>

#include "drive/hero_control.h"
#include "drive/playable.h"
#include "engine/core/random.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/effects/readout_items.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/world/random_map/random_map_piece.h"
#include "game/world/scenery/decorations.h"

namespace qv {
namespace {

constexpr int kSeeds = 16;
// One of each column of the texts, and one that has none of its own.
constexpr const char* kLocales[] = {"en_US", "zh_CN", "zh_TW", "fr_FR"};

class SeedsAndLanguages : public GameTest {
 protected:
  // Where the stream has got to, and what stands where.
  static std::string Layout() {
    RandomStream next = Random::Stream();
    std::string made = fmt::format("stream {:x}", next.Bits());
    for (const RandomMapBox* box : World::Get().Root().FindAllInChildren<RandomMapBox>()) {
      if (!box->Object().IsActiveInHierarchy()) continue;
      made += fmt::format("; {} at ({:.2f}, {:.2f})", box->Object().Path(), box->Position().x, box->Position().y);
    }
    return made;
  }

  // Each seed from the launch on, as a player meets it: through the title to every scene in turn.
  std::map<std::string, std::string> LayoutsIn(const char* locale) {
    std::map<std::string, std::string> layouts;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      QuitGame();
      Options.Seed = seed;
      Options.Framework.Locale = locale;
      Game().ReachMenu();
      for (const int scene : PlayableSceneIds()) {
        Game().ChangeScene(scene);
        layouts[fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed)] = Layout();
      }
    }
    return layouts;
  }
};

// What a scene holds as a player meets it: its pieces and the looks that they drew, its boxes, and every body in it,
// a first wave's among them, with where the stream has got to.
std::string Holdings() {
  const SceneObject& root = World::Get().Root();
  std::string held;
  for (const RandomMapPieceFsmBase* piece : root.FindAllInChildren<RandomMapPieceFsmBase>()) {
    if (!piece->Object().IsActiveInHierarchy()) continue;
    held += fmt::format("; piece {} at ({:.2f}, {:.2f})", piece->Index, piece->Position().x, piece->Position().y);
  }
  for (const RandomObjectItem* choice : root.FindAllInChildren<RandomObjectItem>()) {
    if (!choice->Object().IsActiveInHierarchy()) continue;
    const auto shown = std::ranges::find_if(choice->RandomSet, [](const auto& look) { return look->IsActiveSelf(); });
    held += fmt::format("; look {} at ({:.2f}, {:.2f})", shown - choice->RandomSet.begin(), choice->Position().x,
                        choice->Position().y);
  }
  for (const ObjectBaseEntity* body : root.FindAllInChildren<ObjectBaseEntity>()) {
    if (!body->Object().IsActiveInHierarchy()) continue;
    held += fmt::format("; body {} at ({:.2f}, {:.2f})", body->Data().TypeId, body->Position().x, body->Position().y);
  }
  return held;
}

TEST_F(SeedsAndLanguages, EverySeedMakesTheSameOfEverySceneInEveryLanguage) {
  const std::map<std::string, std::string> english = LayoutsIn(kLocales[0]);
  ASSERT_FALSE(english.empty());
  for (const char* locale : std::span(kLocales).subspan(1)) {
    std::vector<std::string> differ;
    for (const auto& [where, layout] : LayoutsIn(locale)) {
      if (english.at(where) != layout)
        differ.push_back(fmt::format("{}: {}\n  in English {}", where, layout, english.at(where)));
    }
    EXPECT_THAT(differ, testing::IsEmpty()) << locale;
  }
}

// What one holds and the other does not, each way.
std::string Differences(std::string_view held, std::string_view english) {
  const auto items = [](std::string_view text) {
    std::vector<std::string> split;
    for (std::string_view item : Split(text, ';')) split.emplace_back(Trim(item));
    std::ranges::sort(split);
    return split;
  };
  const std::vector<std::string> here = items(held), there = items(english);
  std::vector<std::string> onlyHere, onlyThere;
  std::ranges::set_difference(here, there, std::back_inserter(onlyHere));
  std::ranges::set_difference(there, here, std::back_inserter(onlyThere));
  return fmt::format("here only: {}\n  in English only: {}", fmt::join(onlyHere, "; "), fmt::join(onlyThere, "; "));
}

// From a new save, through the guide, whose lines last as long as each language makes them, into every scene in turn:
// the same ground, boxes and bodies, the first waves among them, in every language.
TEST_F(SeedsAndLanguages, ANewSaveMeetsTheSameOfEverySceneInEveryLanguageAfterTheGuide) {
  constexpr int kSeedsMet[] = {1, 9};
  std::map<std::string, std::string> english;
  for (const char* locale : std::span(kLocales).first(3)) {
    for (const int seed : kSeedsMet) {
      QuitGame();
      for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path())) remove_all(entry.path());
      Options.Seed = seed;
      Options.Framework.Locale = locale;
      Game().Enter();
      for (const int scene : PlayableSceneIds()) {
        Game().ChangeScene(scene);
        Game().StepSeconds(3);
        const std::string where =
            fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed);
        const std::string held = Layout() + Holdings();
        if (locale == kLocales[0]) {
          english[where] = held;
        } else {
          EXPECT_TRUE(held == english.at(where))
              << where << " in " << locale << "\n  " << Differences(held, english.at(where));
        }
      }
    }
  }
}

// The numbers and words of a fight find their room among one another, and the words are those of the language; a number
// shakes for as many frames as the screen draws. They only decorate, and draw nothing from the game's stream: with
// them or without, in every language, what comes after lies alike.
TEST_F(SeedsAndLanguages, TheTextsOfAFightDrawNothingFromTheGamesStream) {
  constexpr int kProvingGround = 99;
  const auto streamAfter = [&](const char* locale, bool withTexts) {
    QuitGame();
    Options.Framework.Locale = locale;
    Game().ReachMenu();
    Game().ChangeScene(kProvingGround);
    Random::Seed(7);
    if (withTexts) {
      ItemObjectPoolComponent& pool = *MyGameEntry::MyItemObjectPool;
      const Vec2 head = ShownHero().Position() + Vec2(0, 1.5f);
      for (const char* word : {"Rebound", "WithStand"}) {
        pool.CreateBattleStatusTextItem({head})->SetData(Localize(word), kWhite, 0.5f);
        for (int number = 0; number < 4; ++number) {
          pool.CreateAs<GeneralDamageItem>({head})->SetDamageValue(static_cast<float>(10 + number), number == 0);
          Step(3);
        }
      }
    }
    Game().StepSeconds(3);
    RandomStream next = Random::Stream();
    return next.Bits();
  };
  const std::uint64_t plain = streamAfter(kLocales[0], false);
  for (const char* locale : kLocales) EXPECT_EQ(streamAfter(locale, true), plain) << locale;
}

}  // namespace
}  // namespace qv
