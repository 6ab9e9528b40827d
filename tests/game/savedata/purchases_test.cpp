/*
 * Checks what purchases cost and what they leave behind: the upgrade price formula alone, then the
 * prices that the tables give, then the requests that spend money. A test sets the purse, fires a
 * request event and compares Heard(), which gives the notes gathered since it was last read, with
 * the expected sequence. Those notes mix the callback's answer, "paid" or "refused", with the
 * names given to Listen, so the strings also fix the order in which answer, announcement and save
 * happen. Since reading the notes empties them, adding or removing a Heard() call changes what the
 * next one must expect.
 */
#include "game/companions/partner/partner_component.h"
#include "game/data_fixture.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"

namespace qv {
namespace {

using enum CurrencyType;
using enum HeroWeaponsType;

class Purchases : public LaunchedData {
 protected:
  // Writes the same amount into every currency held, so a test need not know which one a price is
  // charged in. Only CurrentCount is assigned, so the lifetime counters stay as they were.
  static void SetPurse(int amount) {
    for (auto& [currency, purse] : Data().MyData.MyCurrency) purse.CurrentCount = amount;
  }
};

// The product of the base and the ratio as written, worked out exactly.
TEST(UpgradePrices, AreCutOrRoundedAndNeverWrapAround) {
  // Cut is the price expected of a default path, Nearest the one with RoundsToNearest set.
  struct Case {
    int Base;
    float Ratio;
    int Level, Cut, Nearest;
  };
  // 100 at 1.5 for level 3 is 337.5, which is cut to 337 and rounded to 338, while 22.5 rounds to
  // 22: a tie goes to the even number. 100 at 1.4 for level 2 must be 196, though the float
  // nearest to 1.4 lies slightly below it and its own square would cut to 195. A ratio of 0 still
  // costs the base at level 0, and 100 times 10 to the 9th is held at INT_MAX.
  for (const auto& [base, ratio, level, cut, nearest] : {Case{100, 1.5f, 1, 150, 150},
                                                         {100, 1.5f, 3, 337, 338},
                                                         {10, 1.5f, 2, 22, 22},
                                                         {100, 1.4f, 2, 196, 196},
                                                         {15, 1.1f, 1, 16, 16},
                                                         {25, 1.1f, 1, 27, 28},
                                                         {100, 1.35f, 15, 9015, 9016},
                                                         {7, 0, 0, 7, 7},
                                                         {7, 0, 3, 0, 0},
                                                         {100, 10, 9, INT_MAX, INT_MAX},
                                                         {100, 10, 90, INT_MAX, INT_MAX}}) {
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ((UpgradePath{.PriceBase = base, .PriceRatio = ratio}.PriceOf(level)), cut);
    EXPECT_EQ((UpgradePath{.PriceBase = base, .PriceRatio = ratio, .RoundsToNearest = true}.PriceOf(level)), nearest);
  }
}

// Every rung of every ladder that the tables hold costs the base times the ratio as the table writes it, to the power
// of the level, cut or rounded: worked out here in whole numbers, as a fraction over a power of ten.
TEST_F(Purchases, EveryRungOfEveryLadderCostsTheExactProduct) {
  Fire(RequestAddPartnerEventArgs{.Partner = PartnerType::SnowMan});
  const PartnerComponent& partners = *MyGameEntry::MyPartner;
  // Pairs the numbers as the table holds them with the game's own price function, so that one loop
  // can check ladders of different origin. Rounds is true for weapon forging alone; the others are
  // cut.
  struct Ladder {
    std::string Name;
    int Base;
    float Ratio;
    int MaxLevel;
    bool Rounds;
    std::function<int(int)> PriceOf;
  };
  std::vector<Ladder> ladders;
  const DRBloodVial& vial = *Tables().BloodVial;
  ladders.push_back({"vial capacity", vial.UpgradeCapacityConsumePrice, vial.UpgradeCapacityConsumeRatio,
                     vial.MaxBloodVialCapacityLevel, false,
                     [](int level) { return Data().GetUpgradeBloodVialCapacityConsumeCurrencyValue(level); }});
  ladders.push_back({"vial healing", vial.UpgradeResumePrice, vial.UpgradeResumeConsumeRatio,
                     vial.MaxBloodVialResumeLevel, false,
                     [](int level) { return Data().GetUpgradeBloodVialResumeConsumeCurrencyValue(level); }});
  ladders.push_back({"vial speed", vial.UpgradeDrinkSpeedConsumeBasePrice, vial.UpgradeDrinkSpeedConsumeRatio,
                     vial.MaxBloodVialDrinkSpeedLevel, false,
                     [](int level) { return Data().GetUpgradeBloodVialDrinkSpeedConsumeCurrencyValue(level); }});
  for (const auto& [weapon, row] : Tables().HeroAmmunitionConfig) {
    // The weapon is captured by copy because the function is called only after this loop and its
    // variables are gone.
    ladders.push_back(
        {fmt::format("{} capacity", weapon), row->UpgradeCapacityLevelConsumeCurrencyPriceBase,
         row->UpgradeCapacityLevelConsumeCurrencyRatio, row->MaxCapacityLevel, false,
         [weapon](int level) { return Data().GetUpgradeAmmunitionCapacityConsumeCurrency(weapon, level); }});
    ladders.push_back(
        {fmt::format("{} reload", weapon), row->UpgradeResumeCDTimeLevelConsumeCurrencyPriceBase,
         row->UpgradeResumeCDTimeLevelConsumeCurrencyRatio, row->MaxResumeLevel, false,
         [weapon](int level) { return Data().GetUpgradeAmmunitionResumeCDTimeConsumeCurrency(weapon, level); }});
  }
  for (const auto& [weapon, row] : Tables().WeaponQuality) {
    ladders.push_back({fmt::format("{} forging", weapon), row->IntensifyConsumeCurrencyBase,
                       row->IntensifyConsumeCurrencyRatio, row->MaxIntensifyLevel, true,
                       [weapon](int level) { return Data().GetUpgradeWeaponIntensifyLevelConsume(weapon, level); }});
  }
  for (const auto& [kind, row] : Tables().PartnerAttack) {
    // The kind is copied for the same reason; partners may be held by reference, as it lives until
    // the end of the test.
    ladders.push_back({fmt::format("{} punch", kind), row->UpgradeAttackLevelConsumeCurrencyPriceBase,
                       row->UpgradeAttackLevelConsumeCurrencyRatio, row->MaxAttackLevel, false, [&, kind](int level) {
                         return partners.GetUpgradePartnerAttackLevelConsumeCurrency(kind, level);
                       }});
  }
  for (const auto& [kind, row] : Tables().PartnerProperty) {
    ladders.push_back(
        {fmt::format("{} return", kind), row->UpgradeCallCDTimeLevelConsumeCurrencyPriceBase,
         row->UpgradeCallCDTimeLevelConsumeCurrencyRatio, row->MaxCallCDTimeLevel, false,
         [&, kind](int level) { return partners.GetUpgradePartnerCallCDTimeConsumeCurrency(kind, level); }});
  }
  // The vial gives three ladders and each weapon quality row one, so at least five more must come
  // from the ammunition and companion tables. Without this, empty tables would let the loop below
  // pass with little or nothing checked.
  ASSERT_GE(ladders.size(), 8u + Tables().WeaponQuality.size());

  for (const Ladder& ladder : ladders) {
    // The ratio as written: the shortest decimal that reads back as the same float.
    const std::string written = fmt::format("{}", ladder.Ratio);
    // Turns the decimal into a whole number and a count of places: 1.35 becomes 135 with 2 places,
    // and a ratio written without a point has 0 places.
    const std::size_t point = written.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(written.size() - point - 1);
    std::string digits = written;
    std::erase(digits, '.');
    const auto ratio = static_cast<unsigned __int128>(std::stoull(digits));
    unsigned __int128 product = static_cast<unsigned __int128>(ladder.Base);
    unsigned __int128 scale = 1;
    // Product and scale carry over from level to level, so the levels must be walked in order from
    // 1. With base 100 and ratio 1.5, level 3 has the product 337500 over the scale 1000, which
    // gives 337 and a rest of 500.
    for (int level = 1; level <= ladder.MaxLevel; ++level) {
      product *= ratio;
      for (int place = 0; place < places; ++place) scale *= 10;
      // Leaves eight bits free, so the next multiplication by a whole-number ratio of up to 256
      // cannot wrap around in 128 bits.
      ASSERT_LT(product, static_cast<unsigned __int128>(1) << 120) << ladder.Name;
      auto whole = product / scale;
      const unsigned __int128 rest = product % scale;
      // Rounds half to even in whole numbers: a rest of exactly half raises 337 to 338 but leaves
      // 22 alone.
      if (ladder.Rounds && (rest * 2 > scale || (rest * 2 == scale && whole % 2 == 1))) ++whole;
      // Nothing is held at INT_MAX here, so a table whose top price outgrows an int would make
      // this expectation meaningless.
      EXPECT_EQ(ladder.PriceOf(level), static_cast<int>(whole)) << ladder.Name << " at level " << level;
    }
  }
}

TEST_F(Purchases, BalancesAndLifetimeCounters) {
  ListenToChange<GoldValueChangedEventArgs>("gold");
  ListenToChange<DiamondValueChangedEventArgs>("diamonds");
  GoTo(kForest);
  // A gain of 0 makes no announcement, and a negative one takes gold away.
  for (const int gain : {60, 0, -10}) Fire(AddGoldValueEventArgs{.GoldValue = gain});
  // Only 50 is left, so 51 is refused whole: nothing is deducted or announced.
  EXPECT_FALSE(Data().ConsumeCurrency(Gold, 51));
  EXPECT_FALSE(Data().ConsumeCurrency(CurrencyType::Null, 0));
  EXPECT_TRUE(Data().ConsumeCurrency(Gold, 20));
  // Unlike ConsumeCurrency, this request takes what there is, here the last 30, when asked for
  // more.
  Fire(RequestDecreaseCurrencyEventArgs{.Currency = Gold, .Value = 500});
  EXPECT_EQ(Heard(), "gold 0>60, gold 60>50, gold 50>30, gold 30>0");
  // The highest balance stays at 60. The loss of 10 lowers the total gained to 50, and the 30
  // taken by the decrease request does not count as consumed.
  EXPECT_EQ(std::tuple(Data().MaxHasGold(), Data().TotalGetGold(), Data().TotalConsumeGold()), std::tuple(60, 50, 20));

  GoTo(kVillage);
  Fire(AddDiamondValueEventArgs{.DiamondValue = 40});
  Fire(RequestClearDiamondEventArgs{});
  // The gain is followed by a save, the clearing is not.
  EXPECT_EQ(Heard(), "diamonds 0>40, save, diamonds 40>0");

  // The second gain would overflow an int, and the lifetime total already holds the earlier 40;
  // both stop at INT_MAX.
  for (int i = 0; i < 2; ++i) Fire(AddDiamondValueEventArgs{.DiamondValue = INT_MAX});
  EXPECT_EQ(Data().DiamondValue(), INT_MAX);
  EXPECT_EQ(Data().TotalGetDiamond(), INT_MAX);
}

TEST_F(Purchases, EveryUpgradeChargesItsPriceUpToItsTopLevel) {
  // The sword has to be owned before it can be forged; a request for a weapon he lacks gets no
  // answer at all.
  Data().AddHeroWeapon(Sword);
  const auto answer = Answer();
  struct Upgrade {
    UpgradePath Path;
    std::function<void()> Request;
    std::function<int()> Level;
    const char* Announcement;
  };
  // In every announcement the callback's answer comes first and the save last. A larger capacity
  // also changes what is in the vial, hence the additional "vial".
  const Upgrade upgrades[] = {
      {Data().BloodVialCapacityPath(),
       [&] { Fire(RequestUpgradeHeroBloodVialCapacityLevelEventArgs{.CallBack = answer}); },
       [] { return Data().BloodVialCapacityLevel(); }, "paid, capacity, vial, save"},
      {Data().BloodVialResumePath(), [&] { Fire(RequestUpgradeHeroBloodVialResumeLevelEventArgs{.CallBack = answer}); },
       [] { return Data().BloodVialResumeLevel(); }, "paid, healing, save"},
      {Data().BloodVialDrinkSpeedPath(),
       [&] { Fire(RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs{.CallBack = answer}); },
       [] { return Data().BloodVialDrinkSpeedLevel(); }, "paid, speed, save"},
      {Data().AmmunitionCapacityPath(Bow),
       [&] { Fire(ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs{.Weapon = Bow, .CallBack = answer}); },
       [] { return Data().GetAmmunitionCapacityLevel(Bow); }, "paid, quiver, save"},
      {Data().AmmunitionResumePath(Pistol),
       [&] { Fire(ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs{.Weapon = Pistol, .CallBack = answer}); },
       [] { return Data().GetAmmunitionResumeLevel(Pistol); }, "paid, reload, save"},
      {Data().WeaponIntensifyPath(Sword),
       [&] { Fire(RequestUpgradeHeroWeaponIntensifyLevelEventArgs{.Weapon = Sword, .ResultCallBack = answer}); },
       [] { return Data().GetWeaponIntensifyLevel(Sword); }, "paid, intensified, save"},
  };
  Listen<UpgradeHeroBloodVialCapacityLevelSuccessEventArgs>("capacity");
  Listen<BloodVialSurplusChangedEventArgs>("vial");
  Listen<UpgradeHeroBloodVialResumeLevelSuccessEventArgs>("healing");
  Listen<UpgradeHeroBloodVialDrinkSpeedLevelSuccessEventArgs>("speed");
  Listen<UpgradeHeroAmmunitionCapacityLevelSuccessEventArgs>("quiver");
  Listen<UpgradeHeroAmmunitionResumeCDTimeLevelSuccessEventArgs>("reload");
  Listen<UpgradeHeroWeaponIntensifyLevelSuccessEventArgs>("intensified");
  // Spends a pistol shot, so that finding the count equal to the capacity at the end tells
  // something: the test itself runs no time in which shots could reload.
  Data().UsingAmmunition(Pistol);

  for (const auto& [path, request, currentLevel, announcement] : upgrades) {
    SCOPED_TRACE(announcement);
    ASSERT_GT(path.MaxLevel, 0);
    for (int level = 1; level <= path.MaxLevel; ++level) {
      // PriceOf(level) is the price of reaching that level from the one below. One coin less must
      // be refused without raising the level, or the checks after the exact payment would be off
      // by one.
      SetPurse(path.PriceOf(level) - 1);
      request();
      EXPECT_EQ(Heard(), "refused");
      SetPurse(path.PriceOf(level));
      request();
      EXPECT_EQ(Heard(), announcement);
      // All currencies were set to the price, so 0 here shows that the path's own currency was
      // charged, and in full.
      EXPECT_EQ(Data().Balance(path.Currency), 0);
      EXPECT_EQ(currentLevel(), level);
    }
    // With the largest purse possible, money cannot be the obstacle: at the top level the request
    // is dropped without even a "refused".
    SetPurse(INT_MAX);
    request();
    EXPECT_EQ(Heard(), "");
  }

  const DRBloodVial& vial = *Tables().BloodVial;
  // The vial's content has grown along with its capacity, by the same amount for each level
  // bought.
  EXPECT_EQ(Data().CurrentBloodVialSurplus(),
            vial.OriginBloodVialCapacity + vial.MaxBloodVialCapacityLevel * vial.UpgradeCapacityBaseValue);
  EXPECT_TRUE(Data().BloodVialDrinkIgnoreDamage());
  EXPECT_EQ(Data().GetAmmunitionCount(Bow), Data().GetMaxAmmunitionCapacity(Bow));
  EXPECT_EQ(Data().GetAmmunitionCount(Pistol), Data().GetAmmunitionCapacity(Pistol));
  // The second argument asks for the time at level 0, to compare with the level now reached.
  EXPECT_LT(Data().GetAmmunitionResumeCDTime(Pistol), Data().GetAmmunitionResumeCDTime(Pistol, 0));
  EXPECT_GT(Data().GetWeaponCurrentIntensifyAdvanceDamageRatio(Sword), 0);
}

TEST_F(Purchases, WhatTheHeroLacksCannotBeUpgraded) {
  SetPurse(100000);
  Fire(RequestUpgradeHeroWeaponIntensifyLevelEventArgs{.Weapon = Hammer, .ResultCallBack = Answer()});
  Fire(ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs{.Weapon = Sword, .CallBack = Answer()});
  // Neither callback is called, which differs from the "refused" that a short purse gets.
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Data().GoldValue(), 100000);
}

TEST_F(Purchases, RechargingTheVial) {
  // Fixes the price and currency so that the amounts below do not depend on the table.
  Edit(Tables().BloodVial).RechargePriceBase = 3;
  Edit(Tables().BloodVial).RechargeConsumeCurrency = Gold;
  Data().MyData.CurrentBloodVialSurplus = 5;
  SetPurse(100);
  // The third price would wrap around to 2.
  for (const int amount : {0, -4, 1431655766, 34, 33}) {
    // 34 units would cost 102 of the 100 gold, while 33 cost 99 and leave 1, raising the vial from
    // 5 to 38. Amounts of 0 and below are refused, not ignored.
    Fire(RequestRechargeBloodVialEventArgs{.Value = amount, .ResultCallBack = Answer()});
  }
  EXPECT_EQ(Heard(), "refused, refused, refused, refused, paid, save");
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), 38);
  EXPECT_EQ(Data().GoldValue(), 1);
}

TEST_F(Purchases, HiringTheCompanion) {
  const DRPartnerBaseProperty& row = *Tables().GetPartnerProperty(PartnerType::SnowMan);
  // Hiring passes the companion on through this same request event, so listening to it shows the
  // handover.
  Listen<RequestAddPartnerEventArgs>("joins");
  for (const int purse : {row.EmployPrice - 1, row.EmployPrice}) {
    SetPurse(purse);
    Fire(RequestEmployPartnerEventArgs{.Partner = PartnerType::SnowMan, .ResultCallBack = Answer()});
  }
  // The answer comes last here, after the save and the joining, whereas the upgrades answer first.
  EXPECT_EQ(Heard(), "refused, save, joins, paid");
  EXPECT_EQ(Data().Balance(row.EmployCurrency), 0);
}

TEST_F(Purchases, StreamersCoolDownWhileMoreAreInStock) {
  DRStreamerBuff& row = Edit(Tables().GetStreamerDR(2));
  // With a cooldown of one second, the seconds run below can be read directly as shares of it.
  row.CDTime = 1;
  SetPurse(2 * row.Price);
  // The ids 0 and 99 are refused; the purse then covers two of id 2, and the third finds it empty.
  // The stock of two is what the rest of the test uses up.
  for (const int id : {0, 99, 2, 2, 2}) Fire(RequestBuyStreamerEventArgs{.StreamerID = id, .CallBack = Answer()});
  Fire(RequestSelectStreamerEventArgs{.StreamerID = 2});
  EXPECT_EQ(Heard(), "refused, refused, paid, save, paid, save, refused, save");

  Listen<UseStreamerSuccessEventArgs>("placed");
  Listen<StreamerStatusChangedEventArgs>("ready");
  // Starts at a value that no remaining share can have, so a callback that never ran would be
  // noticed.
  float shareLeft = -1;
  Data().DStreamerCDTimeCallBack.Add(this, [&shareLeft](int, float, float share) { shareLeft = share; });
  Fire(RequestUseStreamerEventArgs{});
  RunSeconds(0.6f);
  // This use falls within the cooldown, 0.6 seconds in, and is dropped silently, leaving the
  // second banner in stock.
  Fire(RequestUseStreamerEventArgs{});
  EXPECT_NEAR(shareLeft, 0.4f, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(Heard(), "placed, save, ready");
  // The first use places the last banner and the second finds none. With nothing left in stock no
  // cooldown is started, so the time checked below is 0.
  for (int i = 0; i < 2; ++i) Fire(RequestUseStreamerEventArgs{});
  EXPECT_EQ(Heard(), "placed, save");
  EXPECT_EQ(Data().StreamerCDTime(2), 0);
}

}  // namespace
}  // namespace qv
