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
