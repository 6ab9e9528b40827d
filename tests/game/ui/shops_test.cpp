// The village's shops, opened as a player opens them: walk up to the keeper and press the use key.
#include <regex>

#include "engine/ui/image.h"
#include "framework/base/base_component.h"
#include "game/companions/npcs/npc_entities.h"
#include "game/companions/partner/partner_base_entity.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/progress_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/pickup_rows.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/shops/partner_employ_ui_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Where the keepers stand, in the form UseAt takes. The tinker has no constant because he moves,
// so his place is looked up just before it is used.
constexpr float kChandler = -11.3f;
constexpr float kSmith = -23.4f;
constexpr float kHerbalist = -28.5f;
constexpr float kSnowMan = 14.2f;

class Shops : public MenuTest {
 protected:
  void SetUp() override { Game().Enter(); }

  // Writes both counts straight into the save and fires no event, so a form that is already open
  // is not told. Leaving out the diamonds sets them to 0.
  static void SetPurse(int gold, int diamonds = 0) {
    Saved().MyData.MyCurrency[CurrencyType::Gold].CurrentCount = gold;
    Saved().MyData.MyCurrency[CurrencyType::Diamond].CurrentCount = diamonds;
  }
  // He paces the pier over the pond.
  static Vec2 Tinker() { return World::Get().Root().FindAllInChildren<RobotEntity>().at(0)->Position(); }

  // Answers whether the form opened.
  bool UseAt(auto at, UIFormId form) {
    // The qualified name is needed because this two-argument UseAt hides the inherited one. `at`
    // is either a constant from above or the tinker's position.
    ProvingGround::UseAt(at);
    return IsOpen(form);
  }
  // Closes it with its own button, and checks that play is as it was.
  void CloseAndResume(UIFormId form) {
    Game().Tap("Close");
    Step();
    EXPECT_FALSE(IsOpen(form));
    EXPECT_TRUE(InputReachesHero());
    EXPECT_EQ(GameSpeed(), 1);
    // The hero's input and the game speed must be back after one step, but the on-screen buttons
    // get a longer wait before they can be tapped again.
    EXPECT_TRUE(StepUntil([this] { return Game().CanTap("Setting") && Game().CanTap("Jump"); }, 100));
  }

  static bool IsRed(UIFormId form, std::string_view price) {
    return Part(form, std::string(price) + "/Label").Get<Text>().Color == PriceTag::kShort;
  }
};

TEST_F(Shops, TheSnowmanIsHiredOnlyWhenPaidForAndComesBackAfterARestart) {
  constexpr UIFormId kForm = UIFormId::PartnerEmployUIForm;
  // The hire costs 400 (450 leaves 50 further down), so 399 is one short.
  SetPurse(399);
  ASSERT_TRUE(UseAt(kSnowMan, kForm));
  EXPECT_FALSE(MyGameEntry::MyInput->EnableOutput) << "nobody walks off while the hire is asked";
  EXPECT_TRUE(IsRed(kForm, "Price"));
  // The missing coin arrives by event while the form is open, so the price must lose its red
  // without the form being opened again.
  Fire(AddGoldValueEventArgs{.GoldValue = 1});
  EXPECT_FALSE(IsRed(kForm, "Price"));
  // Back to one short, this time without an event: the tap itself has to go by the purse, keep the
  // form open and take nothing.
  SetPurse(399);
  Game().Tap("Hire");
  EXPECT_TRUE(UIExtension::HasUIForm(kForm));
  EXPECT_EQ(Saved().GoldValue(), 399);

  SetPurse(450);
  Game().Tap("Hire");
  EXPECT_FALSE(UIExtension::HasUIForm(kForm));
  EXPECT_EQ(Saved().GoldValue(), 50);
  EXPECT_EQ(Saved().CurrentPartner(), PartnerType::SnowMan);
  EXPECT_TRUE(MyGameEntry::MyPartner->HasPartnerEntity());
  EXPECT_TRUE(StepUntil([this] { return Game().CanTap("Jump"); }, 100)) << "the controls come back";

  QuitGame();
  Game().Enter();
  // The partner is not expected at once after entering, so the test waits for him. Exactly one
  // figure may then exist: the hired one, without another still standing for hire. The gold stays
  // at 50, so coming back costs nothing.
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyPartner->HasPartnerEntity(); }));
  EXPECT_EQ(World::Get().Root().FindAllInChildren<PartnerBaseEntity>().size(), 1) << "no second figure waits";
  EXPECT_EQ(Saved().GoldValue(), 50);
}

TEST_F(Shops, TheChandlerSellsAndMarksTheChosenBannerAndTheCountsAreKept) {
  constexpr UIFormId kForm = UIFormId::ChandleryUIForm;
  const DRStreamerBuff& mending = *MyGameEntry::MyDataTable->GetStreamerDR(2);
  // Enough for one banner and 10 over. The second tap on Buy must therefore be refused, leaving 10
  // gold and a count of 1.
  SetPurse(mending.Price + 10);
  ASSERT_TRUE(UseAt(kChandler, kForm));
  EXPECT_FALSE(MyGameEntry::MyInput->EnableOutput);
  EXPECT_FALSE(IsRed(kForm, "Streamer2/Price"));
  EXPECT_TRUE(IsRed(kForm, "Streamer1/Price")) << "no diamonds";

  Game().Tap("Streamer2/Buy");
  Game().Tap("Streamer2/Buy");
  EXPECT_EQ(Saved().GoldValue(), 10);
  EXPECT_EQ(Saved().GetStreamerCount(2), 1);
  EXPECT_EQ(TextOf(kForm, "Streamer2/Count"), "Held:1");
  EXPECT_TRUE(IsRed(kForm, "Streamer2/Price"));

  // Row 4 is chosen before row 2, so the mark has to move: choosing row 2 alone would not show
  // that the earlier row loses its mark and goes back to white.
  for (const char* row : {"Streamer4", "Streamer2"}) Game().Tap(std::string(row) + "/Select");
  EXPECT_EQ(Saved().CurrentStreamerID(), 2);
  EXPECT_TRUE(Shows(kForm, "Streamer2/Select/Mark"));
  EXPECT_FALSE(Shows(kForm, "Streamer4/Select/Mark"));
  EXPECT_EQ(TextOf(kForm, "Streamer2/Select/Label"), "Chosen");
  EXPECT_EQ(Part(kForm, "Streamer4").Get<Image>().Color, kWhite);
  CloseAndResume(kForm);

  QuitGame();
  Game().Enter();
  EXPECT_EQ(Saved().GetStreamerCount(2), 1);
  EXPECT_EQ(Saved().CurrentStreamerID(), 2);
}

TEST_F(Shops, TheHerbalistOffersAHundredOrAllThatIsMissing) {
  constexpr UIFormId kForm = UIFormId::RechargeBloodVialUIForm;
  Saved().MyData.BloodVialCapacityLevel = 2;
  // The cases below take up to 270 off this capacity, so it must be at least that large.
  const int capacity = Saved().TotalBloodVialCapacity();
  const int unit = MyGameEntry::MyDataTable->BloodVial->RechargePriceBase;
  SetPurse(1000);
  struct Case {
    int Surplus;
    std::vector<std::string> Offers;
  };
  // With 270 missing there are two offers, a hundred and the whole rest. With 80 missing there is
  // just the rest, and with exactly 100 missing the two would be equal, so one is shown. A full
  // vial has no offer and shows the Full notice instead.
  for (const Case& c : {Case{capacity - 270, {"+100", "+270"}}, Case{capacity - 80, {"+80"}},
                        Case{capacity - 100, {"+100"}}, Case{capacity, {}}}) {
    Saved().MyData.CurrentBloodVialSurplus = c.Surplus;
    ASSERT_TRUE(UseAt(kHerbalist, kForm));
    std::vector<std::string> offers;
    for (const char* offer : {"Buy0", "Buy1"}) {
      if (Shows(kForm, offer)) offers.push_back(TextOf(kForm, std::string(offer) + "/Capacity"));
    }
    EXPECT_EQ(offers, c.Offers) << c.Surplus;
    EXPECT_EQ(Shows(kForm, "Full"), c.Offers.empty());
    if (!c.Offers.empty()) {
      // The price follows from the offer's own text: "+80" without its sign is 80, times the price
      // of one unit.
      EXPECT_EQ(TextOf(kForm, "Buy0/Price/Label"), std::to_string(std::stoi(c.Offers[0].substr(1)) * unit));
    }
    CloseAndResume(kForm);
  }

  Saved().MyData.CurrentBloodVialSurplus = capacity - 270;
  ASSERT_TRUE(UseAt(kHerbalist, kForm));
  // One unit short of the 270 on offer, so Buy1 is refused, while Buy0 can still be paid. That
  // leaves 169 units' worth of gold against 170 missing, so the second offer shrinks to +170 and
  // stays red.
  SetPurse(269 * unit);
  Game().Tap("Buy1");
  EXPECT_EQ(Saved().CurrentBloodVialSurplus(), capacity - 270) << "short by one";
  Game().Tap("Buy0");
  EXPECT_EQ(Saved().CurrentBloodVialSurplus(), capacity - 170);
  EXPECT_EQ(TextOf(kForm, "Buy1/Capacity"), "+170") << "the offers follow the vial";
  EXPECT_TRUE(IsRed(kForm, "Buy1/Price"));
}

// The bonus is the table's share times the level, and reads as its digits say at every level: 40, never 39.999996.
TEST_F(Shops, TheSmithsFiguresAreWholeAtEveryLevelOfEveryWeapon) {
  constexpr UIFormId kForm = UIFormId::WeaponIntensifyUIForm;
  GameDataComponent& saved = Saved();
  for (const HeroWeaponsType weapon : EnumValues<HeroWeaponsType>()) saved.AddHeroWeapon(weapon);
  // A name, then ": + ", whole digits, at most two decimals and a percent sign. "40%" and "12.5%"
  // pass; "39.999996%" has six decimals and does not.
  const std::regex bonus(R"(.+: \+ (\d+(\.\d{1,2})?)%)");
  int levels = 0;
  // Raises all weapons together, holding those with a lower maximum at their own: with maxima of 2
  // and 4 the first goes 0, 1, 2, 2, 2. The levels are written while the form is closed, and it is
  // opened anew each round to show them.
  for (int level = 0;; ++level) {
    bool anyBelowMaximum = false;
    for (auto& [weapon, record] : saved.MyData.MyWeapons.AllWeapons) {
      const int max = MyGameEntry::MyDataTable->GetHeroWeaponQuality(weapon)->MaxIntensifyLevel;
      record.IntensifyLevel = std::min(level, max);
      anyBelowMaximum = anyBelowMaximum || level < max;
    }
    ASSERT_TRUE(UseAt(kSmith, kForm));
    for (const SceneObject* row : Part(kForm, "List/Content").Children()) {
      if (!row->IsActiveSelf()) continue;
      for (const char* line : {"Attack", "NextAttack"}) {
        const std::string& text = row->At(line).Get<Text>().Value;
        // At the maximum there is no next bonus, and this text stands in its place.
        if (text != "Fully forged") {
          EXPECT_TRUE(std::regex_match(text, bonus)) << text;
        }
      }
      ++levels;
    }
    Game().Tap("Close");
    Step();
    // Leaving only after the rows were read means that the round with all weapons at their maximum
    // is checked too.
    if (!anyBelowMaximum) break;
  }
  // Guards against passing with nothing read: hidden rows are skipped above, so an empty list
  // would otherwise fail no check.
  EXPECT_GT(levels, 11 * 15);
}

TEST_F(Shops, TheSmithListsTheOwnedWeaponsAndRebuildsTheRowsAfterEachUpgrade) {
  constexpr UIFormId kForm = UIFormId::WeaponIntensifyUIForm;
  GiveHero(HeroWeaponsType::Sword);
  SetPurse(100000);
  ASSERT_TRUE(UseAt(kSmith, kForm));
  // Fetched afresh at each call, and with the hidden rows included, so the size checks count the
  // rows that exist rather than those on view.
  const auto rows = [] { return Part(kForm, "List/Content").Children(); };
  const auto shownRows = [&] {
    std::vector<std::string> names;
    for (SceneObject* row : rows()) {
      if (row->IsActiveSelf()) names.push_back(row->At("Name").Get<Text>().Value);
    }
    return names;
  };
  EXPECT_THAT(shownRows(), ElementsAre("Bare Hands Lv.0", "Sword Lv.0"));
  EXPECT_TRUE(Game().CanTap("Upgrade")) << "the status panel is out of the way";

  const int max = MyGameEntry::MyDataTable->GetHeroWeaponQuality(HeroWeaponsType::Sword)->MaxIntensifyLevel;
  for (int level = 0; level < max; ++level) Game().Tap("Content/Upgrade");  // the first row: bare hands
  SceneObject& first = *rows().at(0);
  EXPECT_EQ(first.At("Name").Get<Text>().Value, fmt::format("Bare Hands Lv.{}", max));
  EXPECT_EQ(first.At("NextAttack").Get<Text>().Value, "Fully forged");
  EXPECT_FALSE(first.At("Upgrade").IsActiveSelf());
  EXPECT_FALSE(first.At("Price").IsActiveSelf());
  EXPECT_EQ(rows().size(), 2) << "rows are reused, not made anew";
  CloseAndResume(kForm);

  // An empty purse does not take the button away; it turns the price red. Only the full level
  // hides both, as the first row showed.
  SetPurse(0);
  ASSERT_TRUE(UseAt(kSmith, kForm));
  EXPECT_EQ(rows().size(), 2);
  SceneObject& sword = *rows().at(1);
  EXPECT_TRUE(sword.At("Upgrade").IsActiveSelf()) << "a reused row shows its button again";
  EXPECT_EQ(sword.At("Price/Label").Get<Text>().Color, PriceTag::kShort);
}

TEST_F(Shops, TheTinkersPagesShowLevelsPricesAndOnlyWhatTheHeroHas) {
  constexpr UIFormId kForm = UIFormId::BattleUpgradeUIForm;
  SetPurse(100000, 1000);
  ASSERT_TRUE(UseAt(Tinker(), kForm));
  EXPECT_EQ(TextOf(kForm, "BloodVialCapacity/Title"), "Capacity Lv.0");
  EXPECT_FALSE(Shows(kForm, "AmmunitionTab"));
  EXPECT_FALSE(Shows(kForm, "PartnerTab"));

  const int maxResume = MyGameEntry::MyDataTable->BloodVial->MaxBloodVialResumeLevel;
  // Runs one tap more than there are levels: with a maximum of 4 it taps five times, and the last
  // must change nothing.
  for (int level = 0; level <= maxResume; ++level) Game().Tap("BloodVialResume/Upgrade");
  EXPECT_EQ(Saved().BloodVialResumeLevel(), maxResume) << "the last tap is ignored";
  EXPECT_EQ(TextOf(kForm, "BloodVialResume/Upgrade/Label"), "Max");
  EXPECT_EQ(TextOf(kForm, "BloodVialResume/Price/Label"), "");
  EXPECT_FALSE(Shows(kForm, "BloodVialResume/Price/Gold"));
  CloseAndResume(kForm);

  // The hero had neither a gun nor a partner before, so both tabs were hidden. These are given
  // while the form is closed, and the next opening must offer the tabs, with rows for the pistol
  // alone.
  GiveHero(HeroWeaponsType::Pistol);
  MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
  ASSERT_TRUE(UseAt(Tinker(), kForm));
  Game().Tap("AmmunitionTab");
  EXPECT_TRUE(Shows(kForm, "PistolCapacity"));
  EXPECT_TRUE(Shows(kForm, "PistolResume"));
  EXPECT_FALSE(Shows(kForm, "MittsCapacity"));
  EXPECT_FALSE(Shows(kForm, "BowResume"));
  Game().Tap("PartnerTab");
  Game().Tap("SnowManDamage/Upgrade");
  EXPECT_EQ(MyGameEntry::MyPartner->GetPartnerAttackLevel(PartnerType::SnowMan), 1);
  EXPECT_EQ(TextOf(kForm, "SnowManDamage/Title"), "Snowman's punch Lv.1");
  CloseAndResume(kForm);

  // The partner page was the last one open before the close, so the form must come back to it
  // without a tap on its tab.
  ASSERT_TRUE(UseAt(Tinker(), kForm));
  EXPECT_TRUE(Shows(kForm, "PartnerPanel")) << "it opens on the page seen last";
}

// Its figures are the values themselves, and no one can pay a price in no currency.
TEST_F(Shops, TheTinkersFiguresReadAsTheValuesAndAPriceInNoCurrencyIsRed) {
  constexpr UIFormId kForm = UIFormId::BattleUpgradeUIForm;
  // Changes the table's own row, and does so before the form opens and reads it. The purse is full
  // in both currencies, so a red price can come only from the missing currency; the resume price
  // beside it stays plain.
  DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->BloodVial).UpgradeCapacityConsumeCurrency =
      CurrencyType::Null;
  GiveHero(HeroWeaponsType::Pistol);
  SetPurse(100000, 1000);
  Saved().MyData.BloodVialResumeLevel = 4;
  ASSERT_TRUE(UseAt(Tinker(), kForm));
  EXPECT_TRUE(IsRed(kForm, "BloodVialCapacity/Price"));
  EXPECT_FALSE(Shows(kForm, "BloodVialCapacity/Price/Gold"));
  EXPECT_FALSE(IsRed(kForm, "BloodVialResume/Price"));
  EXPECT_EQ(TextOf(kForm, "BloodVialResume/Content"), "A draught heals 55% of your health; next level 60%.");
  // Figures carry no needless zeros and lose no digits: 1× rather than 1.0×, and below 1.125 s
  // beside a plain 1 s.
  EXPECT_EQ(TextOf(kForm, "BloodVialDrinkSpeed/Content"),
            "You drink at 1× speed; next level 1.2×. From level 4 no blow interrupts you.");
  Game().Tap("AmmunitionTab");
  Game().Tap("PistolResume/Upgrade");
  EXPECT_EQ(TextOf(kForm, "PistolResume/Content"), "One of the bullets returns every 1.125 s; next level 1 s.");
  CloseAndResume(kForm);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Every shop full of rows, in each language and at the three shapes of screen.
class ShopLayout : public EveryLanguageTest {};

TEST_F(ShopLayout, EveryTextFitsInEveryLanguageAt2To1And16To9And4To3) {
  InEveryLanguage({IVec2{1280, 640}, IVec2{1280, 720}, IVec2{1024, 768}}, [this] {
    GameDataComponent& saved = *MyGameEntry::MyGameData;
    // All weapons, an empty vial and a hired partner bring out the rows, offers and tabs that the
    // forms hide when there is nothing to show, so their texts are measured as well.
    for (const HeroWeaponsType weapon : EnumValues<HeroWeaponsType>()) saved.AddHeroWeapon(weapon);
    saved.MyData.CurrentBloodVialSurplus = 0;
    MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
    for (const UIFormId form :
         {UIFormId::PartnerEmployUIForm, UIFormId::ChandleryUIForm, UIFormId::RechargeBloodVialUIForm,
          UIFormId::WeaponIntensifyUIForm, UIFormId::BattleUpgradeUIForm}) {
      // The forms are opened directly, without a walk to the keeper. All five are handed the
      // hire's data, which spares the loop a case for each form.
      UIExtension::OpenUIForm(form, PartnerEmployUIFormData{.Partner = PartnerType::SnowMan});
      ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }));
      // Only the tinker's form has pages to tap through; the others are measured once and leave
      // this loop at the break.
      for (const char* page : {"BloodVialTab", "AmmunitionTab", "PartnerTab"}) {
        if (form == UIFormId::BattleUpgradeUIForm) Game().Tap(page);
        Step();
        ExpectEveryTextFits(form);
        if (form != UIFormId::BattleUpgradeUIForm) break;
      }
      UIExtension::GetUIForm(form)->Close(true);
      Step();
    }
  });
}

}  // namespace
}  // namespace qv
