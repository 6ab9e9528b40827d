// The companion's record: hiring, its two paid levels, the charge of its call and what survives a restart.
#include "game/companions/partner/partner_component.h"
#include "game/data_fixture.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/tables/rows/character_rows.h"

namespace qv {
namespace {

constexpr PartnerType kSnowMan = PartnerType::SnowMan;

// Each test drives the component by firing request events and reads the results from its queries
// and from the log that Heard() returns. Reading the log empties it, so each check sees only what
// happened since the last one.
class Partners : public LaunchedData {
 protected:
  static PartnerComponent& Partner() { return *MyGameEntry::MyPartner; }
  // The row is edited in place and the component's queries follow the edit at once, so a test can
  // set its own prices, lengths and caps.
  static DRPartnerBaseAttack& AttackRow() { return Edit(Partner().GetPartnerBaseAttackDR(kSnowMan)); }
  static DRPartnerBaseProperty& PropertyRow() { return Edit(Partner().GetPartnerBasePropertyDR(kSnowMan)); }
  static void SetPurse(CurrencyType currency, int value) { Data().MyData.MyCurrency[currency].CurrentCount = value; }
  // Drops what the hire itself logged, so that a test's first Heard() starts with its own
  // requests.
  void Hire() {
    Fire(RequestAddPartnerEventArgs{.Partner = kSnowMan});
    Heard();
  }
};

// Queries about a partner not owned must answer with null, zero or false. The upgrade query has
// two forms: without a level it names the currency, with one it gives the price.
TEST_F(Partners, ANewSaveOwnsNoPartnerAndEveryQueryAnswersSo) {
  EXPECT_FALSE(Partner().HasPartner());
  EXPECT_EQ(Partner().GetPartnerData(kSnowMan), nullptr);
  EXPECT_EQ(Partner().GetPartnerAttackLevel(kSnowMan), 0);
  EXPECT_EQ(Partner().GetPartnerAttackPercent(kSnowMan, 3), 0);
  EXPECT_EQ(Partner().GetPartnerCallCDTimePercent(kSnowMan), 0);
  EXPECT_EQ(Partner().GetPartnerCallCDTimeSurplus(kSnowMan), 0);
  EXPECT_EQ(Partner().GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan), CurrencyType::Null);
  EXPECT_EQ(Partner().GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan, 1), 0);
  EXPECT_FALSE(Partner().EnablePartnerCall(kSnowMan));
}

TEST_F(Partners, AHireComesFullyChargedOnceAndIsThereAfterARestart) {
  const DRPartnerBaseProperty& row = PropertyRow();
  Listen<AddPartnerSuccessEventArgs>("added");
  // Twice the price, so a refusal of the second hire cannot come from a short purse.
  SetPurse(row.EmployCurrency, row.EmployPrice * 2);
  for (int hire = 0; hire < 2; ++hire) {
    Fire(RequestEmployPartnerEventArgs{.Partner = kSnowMan, .ResultCallBack = Answer()});
  }
  // One set of entries for two requests: the repeated hire is not even answered.
  EXPECT_EQ(Heard(), "added, save, paid");
  EXPECT_EQ(Data().Balance(row.EmployCurrency), row.EmployPrice) << "the second hire took nothing";
  // The charge counts up from 0 to the cool-down's length, so a new partner that starts at the
  // full length can be called at once.
  EXPECT_EQ(Partner().GetPartnerData(kSnowMan)->CallCDTime, row.OriginCallCDTime);
  EXPECT_TRUE(Partner().EnablePartnerCall(kSnowMan));

  Fire(SaveGameDataEventArgs{});
  Launch();
  ASSERT_TRUE(Partner().HasPartner(kSnowMan));
  EXPECT_FALSE(Partner().IsExcutingPartnerCallCDTime(kSnowMan));
}

TEST_F(Partners, PricesGrowByTheRatioAndAreCutToWholeCoins) {
  Hire();
  struct Case {
    int Base;
    float Ratio;
    int Level;
    int Price;
  };
  // The price is base times ratio to the power of the level, with the fraction dropped: 100 *
  // 1.5^3 = 337.5 gives 337, and 4 * 1.4^2 = 7.84 gives 7. As a float 1.4 lies just under 1.4, so
  // the second case also catches a product cut to 139.
  for (const Case& c : {Case{100, 1.5f, 3, 337}, Case{100, 1.4f, 1, 140}, Case{4, 1.4f, 2, 7}, Case{10, 1, 9, 10}}) {
    AttackRow().UpgradeAttackLevelConsumeCurrencyPriceBase = c.Base;
    AttackRow().UpgradeAttackLevelConsumeCurrencyRatio = c.Ratio;
    PropertyRow().UpgradeCallCDTimeLevelConsumeCurrencyPriceBase = c.Base;
    PropertyRow().UpgradeCallCDTimeLevelConsumeCurrencyRatio = c.Ratio;
    EXPECT_EQ(Partner().GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan, c.Level), c.Price);
    EXPECT_EQ(Partner().GetUpgradePartnerCallCDTimeConsumeCurrency(kSnowMan, c.Level), c.Price);
  }
}

TEST_F(Partners, AnUpgradeIsPaidForRefusedWhenShortAndIgnoredAtTheTop) {
  Listen<UpgradePartnerDamageLevelSuccessEventArgs>("stronger");
  Fire(RequestUpgradePartnerCallCDTimeLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  Fire(RequestUpgradePartnerDamageLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  EXPECT_EQ(Heard(), "refused, refused") << "nothing is sold for a partner that is not hired";

  Hire();
  const CurrencyType currency = AttackRow().UpgradeAttackLevelConsumeCurrency;
  const int price = Partner().GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan, 1);
  // One coin short, then the exact price: the refused request must leave the level at 0, so the
  // same price still buys level 1.
  SetPurse(currency, price - 1);
  Fire(RequestUpgradePartnerDamageLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  SetPurse(currency, price);
  Fire(RequestUpgradePartnerDamageLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  EXPECT_EQ(Heard(), "refused, paid, stronger, save");
  EXPECT_EQ(Data().Balance(currency), 0);
  EXPECT_EQ(Partner().GetPartnerAttackLevel(kSnowMan), 1);
  EXPECT_FLOAT_EQ(Partner().GetPartnerAttackPercent(kSnowMan, 1), 1 + AttackRow().UpgradeAttackLevelAdvancePercent);

  // The cap is lowered to the level already reached. With an ample purse, the empty log and the
  // untouched balance can only come from the cap.
  AttackRow().MaxAttackLevel = 1;
  SetPurse(currency, 1'000'000);
  Fire(RequestUpgradePartnerDamageLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Data().Balance(currency), 1'000'000);
}

TEST_F(Partners, TheCallChargesOnGameTimeAndAShorterCoolDownCountsAtOnce) {
  Hire();
  PartnerData& data = Partner().MyData.PartnerDict[kSnowMan];
  const float length = Partner().GetPartnerCallCDTime(kSnowMan, 0);
  // A hire comes fully charged, so the charge is emptied by hand before it is started.
  data.CallCDTime = 0;
  float lastShare = 0;
  Partner().PartnerCallCDTimeCallBack.Add(this, [&lastShare](PartnerType, float share) { lastShare = share; });
  Partner().StartOrtStopCallCDTime(true, kSnowMan);
  RunSeconds(2);
  EXPECT_TRUE(Partner().IsExcutingPartnerCallCDTime(kSnowMan));
  EXPECT_NEAR(Partner().GetPartnerCallCDTimeSurplus(kSnowMan), length - 2, 0.05f);
  EXPECT_FALSE(Partner().EnablePartnerCall(kSnowMan));

  const CurrencyType currency = PropertyRow().UpgradeCallCDTimeLevelConsumeCurrency;
  SetPurse(currency, Partner().GetUpgradePartnerCallCDTimeConsumeCurrency(kSnowMan, 1));
  const float before = Partner().GetPartnerCallCDTimeSurplus(kSnowMan);
  Fire(RequestUpgradePartnerCallCDTimeLevelEventArgs{.Partner = kSnowMan, .CallBack = Answer()});
  // No time passes between the two readings, so the whole difference is the upgrade's: the seconds
  // already charged are kept and only the length shrinks.
  EXPECT_NEAR(Partner().GetPartnerCallCDTimeSurplus(kSnowMan),
              before - PropertyRow().UpgradeCallCDTimeLevelAdvanceValue, 1e-3f);

  RunSeconds(length);
  EXPECT_FALSE(Partner().IsExcutingPartnerCallCDTime(kSnowMan));
  EXPECT_GE(lastShare, 1);
  // The running time exceeds what was left, yet the charge stops exactly at the level 1 length and
  // does not run past it.
  EXPECT_EQ(data.CallCDTime, Partner().GetPartnerCallCDTime(kSnowMan, 1));
  EXPECT_TRUE(Partner().EnablePartnerCall(kSnowMan));
}

// The call is full on the step its cool-down comes to, whatever its length: a sum of step lengths in floats comes to
// most of them a step late.
TEST_F(Partners, TheCallIsFullOnTheStepItsCoolDownComesTo) {
  Hire();
  PartnerData& data = Partner().MyData.PartnerDict[kSnowMan];
  for (const float length : {0.7f, 2.f, 6.1f, 13.f}) {
    PropertyRow().OriginCallCDTime = length;
    data.CallCDTime = 0;
    Partner().StartOrtStopCallCDTime(true, kSnowMan);
    int frames = 0;
    // The check comes before each step, so frames is the number of steps needed; 0.7 s is 35 steps
    // of 0.02 s. The bound of 2000 steps, 40 s, ends the loop if the call never fills.
    for (; !Partner().EnablePartnerCall(kSnowMan) && frames < 2000; ++frames) RunSeconds(0.02f);
    EXPECT_EQ(frames, Clock::StepsToReach(length)) << length << " s";
  }
}

TEST_F(Partners, ABossMapStopsTheFightingUntilItsCameraOrTheNextSceneAllowsIt) {
  // Each round switches fighting off anew, so both ways back are tried separately: the enabling
  // event, and a scene change with no such event fired by the test.
  for (const bool byCamera : {true, false}) {
    Fire(RequestDisablePartnerBattleEventArgs{});
    EXPECT_FALSE(Partner().BattleStatus());
    if (byCamera) {
      Fire(RequestEnablePartnerBattleEventArgs{});
    } else {
      GoTo(kForest);
    }
    EXPECT_TRUE(Partner().BattleStatus());
  }
}

}  // namespace
}  // namespace qv
