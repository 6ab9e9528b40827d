// Rewards, from the kill or the box to the purse and the hero.
#include "engine/core/assets.h"
#include "engine/scene/object_tree.h"
#include "game/combat/battle_component.h"
#include "game/combat/streamer_buff_item.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/events/scene_events.h"
#include "game/events/shop_events.h"
#include "game/events/ui_events.h"
#include "game/items/drops_apart.h"
#include "game/items/effects/electric_line.h"
#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/food_item.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/items/pickups/soul_items.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/tip_ui_form.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using enum BattleSoulBallType;

// The one id selects the property row that tests edit, the enemy they spawn and the counters they
// read back.
constexpr int kBullKing = 20009;

// Runs pickups in the proving ground. The helpers reach the shared save, battle and table
// services, so a test compares the purse with what it held at the start instead of assuming zero.
class Pickups : public ProvingGround {
 protected:
  static GameDataComponent& Save() { return *MyGameEntry::MyGameData; }
  static BattleComponent& Battle() { return *MyGameEntry::MyBattle; }
  static DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }

  // Takes the bare prefab name and returns the new instance, on which the caller looks up the
  // component it needs.
  static SceneObject& Place(const std::string& name, Vec2 position) {
    return Assets::Get().Load<Template>("Templates/Level/" + name + ".prefab")->Instantiate(nullptr, position);
  }
  // Waits for the drop to settle, uses it, and lets the hero finish.
  void UseWhatIsAtHand() {
    StepSeconds(1);
    Fire(TryEnableFunctionObjectEventArgs{});
    StepSeconds(4);
  }
  // Plants at x = 1, close to where the hero is put at x = 0. The id must have a row in the table,
  // as the result is dereferenced unchecked.
  static void PlantBanner(int id) { ShowEffect<StreamerBuffItem>({{1, 0}}, *Tables().GetStreamerDR(id)); }
};

TEST_F(Pickups, ABurstCreditsOnceWhetherItArrivesOrIsCutShort) {
  const int gold = Save().GoldValue();
  const int diamonds = Save().DiamondValue();
  const EventCounter<AddGoldValueEventArgs> credits;
  ShowEffect<GoldFragmentItem>({{5, 1}}, 17);
  // Still too early for any piece to have arrived, which shows that the gold is credited on
  // arrival and not when the burst is made.
  StepSeconds(0.3f);
  EXPECT_EQ(credits.Count, 0);
  StepUntil([&] { return credits.Count > 0; });
  EXPECT_EQ(ItemsOut<GoldFragmentItem>().size(), 1u) << "the first piece pays, not the end of the burst";
  StepSeconds(2);
  EXPECT_TRUE(ItemsOut<GoldFragmentItem>().empty());

  ShowEffect<GoldFragmentItem>({{5, 1}}, 100);
  ShowEffect<DiamondFragmentItem>({{5, 1}}, 3);
  // Cuts both new bursts short in flight. Their value must still be paid, once each: gold rises by
  // 17 + 100 = 117 over the test, and the two gold credits counted are one for each gold burst.
  Game().ChangeScene(kSceneId);
  StepSeconds(2);
  EXPECT_EQ(credits.Count, 2);
  EXPECT_EQ(Save().GoldValue(), gold + 117);
  EXPECT_EQ(Save().DiamondValue(), diamonds + 3);
}

TEST_F(Pickups, BlocksAreSplitAndWaitForTheHero) {
  const int gold = Save().GoldValue();
  // A reference into the live table row, so each assignment below takes effect for the drop that
  // follows it.
  int& limit = Tables().Editable(Tables().GameConfig).OneGoldBlockMaxValue;
  limit = 100;
  BattleComponent::DropGoldBlock(250, {6, 1});
  // A limit of 0 means no splitting. The 250 dropped under a limit of 100 gives 100, 100 and 50,
  // while these 400 stay in one block.
  limit = 0;
  BattleComponent::DropGoldBlock(400, {6, 1});
  StepSeconds(3);
  std::vector<int> counts;
  std::vector<Vec2> spots;
  // Counts and places are copied now, because the blocks go back to the pool as he collects them
  // and could not be read afterwards.
  for (const auto* block : ItemsOut<GoldBlockItem>()) {
    counts.push_back(block->Count());
    spots.push_back(block->Position());
  }
  EXPECT_THAT(counts, testing::UnorderedElementsAre(100, 100, 50, 400));
  // The purse has not moved after 3 s, so lying on the ground alone pays nothing.
  EXPECT_EQ(Save().GoldValue(), gold);

  // They lie side by side, each waiting for his touch.
  for (const Vec2& spot : spots) {
    PlaceHero(spot + kUp);
    Step(10);
  }
  StepSeconds(3);
  EXPECT_EQ(Save().GoldValue(), gold + 650);

  // From inside the floor it comes up onto the floor there, where he takes it.
  BattleComponent::DropGoldBlock(5, {-10, -1});
  // The drop began at y = -1, under the floor. It must surface near the same x, within 1, and rest
  // about 0.4 above the floor.
  StepSeconds(3);
  const std::vector<GoldBlockItem*> left = ItemsOut<GoldBlockItem>();
  ASSERT_THAT(left, testing::SizeIs(1));
  EXPECT_NEAR(left.front()->Position().x, -10, 1);
  EXPECT_NEAR(left.front()->Position().y, 0.4f, 0.1f);
  PlaceHero(left.front()->Position() + kUp);
  StepSeconds(3);
  EXPECT_EQ(Save().GoldValue(), gold + 655);
}

TEST_F(Pickups, ASoulBallIsGrantedOnceAndFoodHeals) {
  BattleComponent::DropOutSoulBall(Guard, {0.2f, 1});
  // The ball counts as cached from the moment it drops, before anyone takes it, and the cache is
  // back at 0 once it has been granted.
  EXPECT_EQ(Battle().GetSoulBallCached(Guard), 1);
  StepSeconds(1);
  Fire(TryEnableFunctionObjectEventArgs{});
  StepUntil([] { return Save().GetCurrentSoulBallCount(Guard) > 0; });
  // Uses the ball again while it is still out, just after it was granted. The count checked below
  // must stay at 1.
  ItemsOut<SoulBallItem>().at(0)->EnableProp();
  // What the ball adds is shown, and the level waits until that is closed.
  ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Close"); }, 100));
  Game().Tap("Close");
  StepSeconds(3);
  EXPECT_EQ(Save().GetCurrentSoulBallCount(Guard), 1);
  EXPECT_EQ(Battle().GetSoulBallCached(Guard), 0);

  // Leaves nearly the whole bar to fill, so the healing is not cut off at the maximum and its full
  // size can be compared: 1 plus half of the maximum, rounded.
  Hero().SetCurrentHp(1);
  BattleComponent::DropOutFood({.FoodIndex = 2, .ValuePercent = 0.5f}, {0.2f, 1});
  UseWhatIsAtHand();
  EXPECT_EQ(Hero().CurrentHp(), 1 + RoundToInt(0.5f * Hero().HpValue()));
  EXPECT_TRUE(ItemsOut<FoodItem>().empty());
}

TEST_F(Pickups, FoodThatFellIntoAChasmReturnsWhenTheHeroHasLanded) {
  BattleComponent::DropOutFood({.FoodIndex = 1}, {10, 1});
  FoodItem& food = *ItemsOut<FoodItem>().at(0);
  // Puts him in the air, so there is a time in which the reset has been asked for but he has not
  // landed yet.
  PlaceHero({-5, 5});
  Step(3);
  Fire(RequestHeroPropResetSafePointEventArgs{.Prop = &food});
  Step(3);
  // Three steps after the request the food is still where it fell. It moves to his x, -5, only
  // after he has come down.
  EXPECT_NEAR(food.Position().x, 10, 0.1f);
  StepSeconds(2);
  EXPECT_NEAR(food.Position().x, -5, 0.1f);
}

TEST_F(Pickups, KillsPayUpToTheSoulBallLimitAndAreCounted) {
  // Edits the rows in use to take chance out of the kills: gold always drops, always 10 of it, and
  // Violent is the only kind of ball to draw.
  DRScene& scene = Tables().Editable(Tables().GetCurrentScene());
  scene.Map = MapType::Battle;
  scene.EnableBattleCounter = scene.DropOutSoulBall = true;
  DREnemyBaseProperty& row = Tables().Editable(Tables().GetEnemyBaseProperty(kBullKing));
  row.HasGoldProbability = 1;
  row.MinGoldCount = row.MaxGoldCount = 10;
  row.BattlePropProbabilitySet = {{Violent, 1}};
  const int gold = Save().GoldValue();
  const int limit = BattleComponent::GetCurrentAllowMaxSoulBall(Violent);

  ObjectBaseEntity& enemy = Spawn(kBullKing, {20, 0});
  // Three more than the limit of Violent balls. The first kills use that limit up, and the last
  // three give the Guard balls expected below.
  const int kills = limit + 3;
  // The same enemy is reported dead again and again, as the event alone drives the rewards and the
  // counters.
  for (int i = 0; i < kills; ++i) Fire(KillEnemySuccessEventArgs{.Enemy = &enemy});
  EXPECT_EQ(Battle().GetSoulBallCached(Violent), limit);
  EXPECT_EQ(Battle().GetSoulBallCached(Guard), 3) << "with nothing left to draw, the owed kinds drop";
  StepSeconds(2);
  EXPECT_EQ(Save().GoldValue(), gold + 10 * kills);

  // Names the bull as the killer, which is what raises its count of hero kills.
  Fire(HeroDeadStartEventArgs{.Attacker = &enemy, .Hero = &Hero()});
  Fire(SaveGameDataEventArgs{});
  // Wipes the counters in memory and loads them again, so the numbers checked next can only have
  // come through the save.
  Battle().MyBattleData = {};
  Battle().InitAllData();
  EXPECT_EQ(Battle().GetDeadCount(kBullKing), kills);
  EXPECT_EQ(Battle().GetKillHeroCount(kBullKing), 1);
}

// Every body that drops more than one thing, but the boss, whose arena has a test of its own: each thing lies on
// ground of its own, and each count reads apart from the next.
TEST_F(Pickups, WhatOneBodyDropsLiesSideBySide) {
  DRScene& scene = Tables().Editable(Tables().GetCurrentScene());
  scene.Map = MapType::Battle;
  scene.DropOutSoulBall = true;
  scene.RadomDropCurrencyDatas = {{CurrencyType::Gold, 1, 2300, 2300}, {CurrencyType::Diamond, 1, 7, 7}};
  DREnemyBaseProperty& row = Tables().Editable(Tables().GetEnemyBaseProperty(kBullKing));
  row.BattlePropProbabilitySet = {{Violent, 1}};
  // One way for several things to drop near x = 6, with a name for the failure trace.
  struct Dropper {
    std::string_view Name;
    std::function<void()> Drop;
  };
  const Dropper droppers[] = {
      {"a kill",
       [this] {
         Fire(KillEnemySuccessEventArgs{.Enemy = &Spawn(kBullKing, {6, 0})});
       }},
      {"the reward box",
       [] {
         auto& box = Place("RewardBox", {6, 0}).Get<RandomMapRandomRewardBoxItem>();
         // One red soul needed and one in, so the box is charged and opens when it is used.
         MyGameEntry::MyGameSceneSetting->TotalRedSoulCount = MyGameEntry::MyGameSceneSetting->RedSoulCount = 1;
         box.SetData();
         box.EnableProp();
       }},
      {"the billboard's thanks",
       [] {
         BattleComponent::DropGoldBlock(100, {6, 1});
         BattleComponent::DropDiamondBlock(3, {6, 1});
       }},
      {"a drop beside what lies there",
       [this] {
         BattleComponent::DropOutFood({.FoodIndex = 1}, {6, 1});
         // Lets the food come to rest first. The ball dropped at the same point then has to find a
         // place beside something already lying there.
         StepSeconds(1);
         BattleComponent::DropOutSoulBall(Guard, {6, 1});
       }},
  };
  for (const Dropper& dropper : droppers) {
    SCOPED_TRACE(dropper.Name);
    // Clears away what the dropper before left behind, so that each one is judged by its own
    // drops.
    Game().ChangeScene(kSceneId);
    // Far from the drops at x = 6, so that he does not pick up by touch what is about to be looked
    // at.
    PlaceHero({-10, 1});
    dropper.Drop();
    StepSeconds(2);
    EXPECT_THAT(DropsLyingTogether(), testing::IsEmpty());
  }
}

TEST_F(Pickups, AnEnemysRedSoulReachesThePortalOnce) {
  SceneObject& portal = SceneObject::Create("Portal");
  // Far from the kill at x = 6, so the soul has a real way to travel and the 6 s below must cover
  // it.
  portal.SetPosition({-150, 20});
  MyGameEntry::MyGameSceneSetting->Portal = &portal;
  // Made before the kill so that no arrival is missed, and a second one would show as 2.
  const EventCounter<RedSoulEnterPortalSuccessEventArgs> arrivals;
  Spawn(kBullKing, {6, 0}).ApplyDamage({.Attacker = &Hero(), .DamageValue = 1e6f});
  StepSeconds(6);
  EXPECT_EQ(arrivals.Count, 1);
  EXPECT_TRUE(ItemsOut<RedSoulItem>().empty());
}

// A thing that refuses the use key says why in a tip, and says it once however often he presses: the stand's weapon
// that he holds, the box that is not charged and the portal that is not, and a tip asked for straight.
TEST_F(Pickups, WhatRefusesSaysWhyOnceHoweverOftenHeAsks) {
  // Counts the tips on screen with exactly this text. Forms that are inactive, themselves or
  // through a parent, are left out, since a closed tip may still be in the tree.
  const auto tipsReading = [](std::string_view text) {
    return std::ranges::count_if(World::Get().Root().FindAllInChildren<TipUIForm>(), [text](const TipUIForm* tip) {
      return tip->Object().IsActiveInHierarchy() && FindNamed(tip->Object(), "Label").Get<Text>().Value == text;
    });
  };
  struct Refusal {
    const char* Key;
    std::function<void()> Set;  // what he then stands at; none for a tip asked for straight
  };
  const Refusal refusals[] = {
      {"Has Held",
       [] {
         Place("WeaponStand", {10, 0});
         // Tells the stand to lay out its weapons. Until then there is no row in which to look for
         // the one he holds.
         Fire(RequestStartSceneObjectBehaviourEventArgs{});
         const std::vector<WeaponsItem*> row = ItemsOut<WeaponsItem>();
         const auto held = std::ranges::find(row, Save().CurrentWeapon(), &WeaponsItem::HeroWeapon);
         ASSERT_NE(held, row.end());
         PlaceHero({(*held)->Position().x, 1});
       }},
      {"Box energy charge is not complete",
       [] {
         auto& box = Place("RewardBox", {10, 0}).Get<RandomMapRandomRewardBoxItem>();
         // None of ten red souls is in, so the box refuses.
         MyGameEntry::MyGameSceneSetting->TotalRedSoulCount = 10;
         MyGameEntry::MyGameSceneSetting->RedSoulCount = 0;
         box.SetData();
         PlaceHero({10, 1});
       }},
      {"Portal energy charge is not complete",
       [this] {
         constexpr int kForest = 3;
         // The portal is taken from a scene of its own, so this case leaves the one the loop has
         // just loaded.
         Game().ChangeScene(kForest);
         const Ref<SceneObject> portal = MyGameEntry::MyGameSceneSetting->Portal;
         ASSERT_TRUE(portal);
         ASSERT_FALSE(MyGameEntry::MyGameSceneSetting->EnabledPortal());
         PlaceHero(portal->Position() + Vec2(0, 1.01f));
       }},
      {"InvalidCDKey", nullptr},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Key);
    // A fresh scene for each case, so neither the object nor a tip from the case before can answer
    // the key.
    Game().ChangeScene(kSceneId);
    if (refusal.Set) refusal.Set();
    StepSeconds(0.5f);
    const std::string text = Localize(refusal.Key);
    for (int press = 0; press < 3; ++press) {
      // Three requests, 8 steps apart, all fall within the life of the first tip. With an object
      // to stand at they come from the key, otherwise straight from ShowTip.
      refusal.Set ? Press(Key::O) : ShowTip(text);
      Step(8);
    }
    StepSeconds(0.3f);
    EXPECT_EQ(tipsReading(text), 1);
    // Long enough for the tip to go. After that the same text must be let through again, so the
    // block on repeats lasts no longer than the tip.
    StepSeconds(3);
    EXPECT_EQ(tipsReading(text), 0);
    ShowTip(text);
    StepSeconds(0.3f);
    EXPECT_EQ(tipsReading(text), 1) << "once it has gone, it may come again";
  }
}

TEST_F(Pickups, AStandOffersEveryOwnedWeaponAndKeepsIt) {
  Place("WeaponStand", {10, 0});
  Fire(RequestStartSceneObjectBehaviourEventArgs{});
  const std::size_t owned = ItemsOut<WeaponsItem>().size();
  // Given while the stand is already laid out, so the row must grow by one without the start event
  // being fired again.
  Save().AddHeroWeapon(HeroWeaponsType::Hammer);
  const std::vector<WeaponsItem*> row = ItemsOut<WeaponsItem>();
  ASSERT_EQ(row.size(), owned + 1);
  const auto hammer = std::ranges::find(row, HeroWeaponsType::Hammer, &WeaponsItem::HeroWeapon);
  PlaceHero({(*hammer)->Position().x, 1});
  UseWhatIsAtHand();
  EXPECT_EQ(Save().CurrentWeapon(), HeroWeaponsType::Hammer);
  // Taking the hammer leaves it on the stand: the row is as long as before.
  EXPECT_EQ(ItemsOut<WeaponsItem>().size(), row.size());

  const EventCounter<RequestPickUpBattlePropEventArgs> pickUps;
  const EventCounter<RequestShowTipEventArgs> tips;
  // He now holds the hammer and still stands at it, so the second use asks for no pickup and
  // brings one tip instead.
  UseWhatIsAtHand();
  EXPECT_EQ(pickUps.Count, 0);
  EXPECT_EQ(tips.Count, 1);
}

TEST_F(Pickups, TheRewardBoxOpensOnceWhenEveryRedSoulIsIn) {
  auto& box = Place("RewardBox", {0, 0}).Get<RandomMapBox>();
  MyGameEntry::MyGameSceneSetting->TotalRedSoulCount = 1;
  box.SetData();
  UseWhatIsAtHand();
  EXPECT_FALSE(box.Open());

  // The last soul comes in after SetData, and the box must notice it without being set up again.
  MyGameEntry::MyGameSceneSetting->RedSoulCount = 1;
  UseWhatIsAtHand();
  EXPECT_TRUE(box.Open());
  const std::size_t balls = ItemsOut<SoulBallItem>().size();
  EXPECT_GE(balls, 1u);
  // Opens it a second time directly, past the use key. The number of balls must not change.
  box.EnableProp();
  EXPECT_EQ(ItemsOut<SoulBallItem>().size(), balls);
}

TEST_F(Pickups, ABannerBuffsOnlyWhileTheHeroIsNearAndItStands) {
  constexpr int kFury = 3;
  const float plain = Hero().AttackValue();
  PlantBanner(kFury);
  // Near, away and near again, with the banner at x = 1. The third place shows that leaving does
  // not end the buff for good.
  for (const float x : {0.f, 12.f, 0.f}) {
    PlaceHero({x, 1});
    Step(5);
    EXPECT_EQ(Hero().AttackValue() > plain, x == 0) << x;
  }
  StepSeconds(Tables().GetStreamerDR(kFury)->LiveTime + 3);
  // Compared exactly with the value from before the banner, so nothing may be left over from
  // putting the buff on three times or taking it off.
  EXPECT_EQ(Hero().AttackValue(), plain);
  EXPECT_TRUE(ItemsOut<StreamerBuffItem>().empty());
}

TEST_F(Pickups, OneWhoComesBackToTheBannerGetsItsOwnRecordsAgainAndANewLine) {
  constexpr int kFury = 3;
  // Copies of the whole list are compared, not just its length, so a record doubled, changed or
  // left behind after he walks off is caught.
  const std::vector<BuffData> plain = Hero().AllBuffData;
  PlantBanner(kFury);
  PlaceHero({0, 1});
  Step(5);
  const std::vector<BuffData> blessed = Hero().AllBuffData;
  ASSERT_GT(blessed.size(), plain.size());
  ASSERT_EQ(ItemsOut<ElectricLineItem>().size(), 1u);
  // Remembers this use of the line and not just the object. The pool may hand the same object out
  // again on his return, and it must then count as a new line.
  const Ref<ElectricLineItem> first = ItemsOut<ElectricLineItem>().front();

  PlaceHero({12, 1});
  Step(5);
  EXPECT_EQ(Hero().AllBuffData, plain);
  EXPECT_TRUE(ItemsOut<ElectricLineItem>().empty());

  PlaceHero({0, 1});
  Step(5);
  EXPECT_EQ(Hero().AllBuffData, blessed);
  ASSERT_EQ(ItemsOut<ElectricLineItem>().size(), 1u);
  EXPECT_FALSE(first.IsSameUse());

  StepSeconds(Tables().GetStreamerDR(kFury)->LiveTime + 3);
  EXPECT_EQ(Hero().AllBuffData, plain);
  EXPECT_TRUE(ItemsOut<ElectricLineItem>().empty());
}

// The banner of healing heals whoever stands in its reach as it is set up, the hero who plants it among them, and then
// at the start of every interval that begins within its life, counted in whole steps: 20 s at 2 s are ten pulses,
// where a sum of step lengths in floats makes eleven.
TEST_F(Pickups, TheBannerOfHealingHealsOnceAnIntervalOfItsLife) {
  constexpr int kHealing = 2;
  const DRStreamerBuff& row = *Tables().GetStreamerDR(kHealing);
  const int interval = Clock::StepsToReach(row.ActiveCDTime);
  std::vector<int> pulses;
  // The expected steps are 0, one interval, two intervals and so on. With 20 s of life and 2 s
  // between pulses that makes ten, the last at 18 s; none falls on the 20 s mark.
  for (int pulse = 0; pulse < Clock::StepsToReach(row.LiveTime) / interval; ++pulse) pulses.push_back(pulse * interval);
  const struct {
    const char* Name;
    std::function<void()> Plant;
  } plantings[] = {
      {"set down beside him", [] { PlantBanner(kHealing); }},
      {"planted by him",
       [] {
         // The banner is chosen first, and the second event then plants the one chosen.
         Fire(RequestSelectStreamerEventArgs{.StreamerID = kHealing});
         Fire(UseStreamerSuccessEventArgs{});
       }},
  };
  for (const auto& [name, plant] : plantings) {
    // Starts at 1 so that there is room for each pulse to raise his health. A pulse at full health
    // would change nothing and go unseen.
    Hero().SetCurrentHp(1);
    int hp = Hero().CurrentHp();
    plant();
    ASSERT_EQ(ItemsOut<StreamerBuffItem>().size(), 1u) << name;
    std::vector<int> healedOn;  // steps after the planting
    // Step 0 looks before the clock moves, which catches the pulse given during planting itself.
    // The 3 s past the end of its life would show a pulse too many.
    for (int step = 0; step <= Clock::StepsToReach(row.LiveTime + 3); ++step) {
      if (step > 0) Step();
      if (Hero().CurrentHp() > hp) healedOn.push_back(step);
      hp = Hero().CurrentHp();
    }
    EXPECT_EQ(healedOn, pulses) << name;
    EXPECT_TRUE(ItemsOut<StreamerBuffItem>().empty()) << name;
  }
}

TEST_F(Pickups, TheBannerOfReturnRevivesWithItsShareAndIsSpent) {
  PlantBanner(1);
  Step(5);
  Hero().ApplyDamage({.DamageValue = 1e6f});
  ASSERT_TRUE(Hero().IsDeath());
  // Waits out the death itself, so the health read next is what the banner gave him: half of the
  // maximum, give or take 1 for rounding.
  StepUntil([] { return !Hero().IsDeath(); });
  EXPECT_NEAR(Hero().CurrentHp(), Hero().HpValue() / 2, 1);
  StepSeconds(2);
  EXPECT_TRUE(ItemsOut<StreamerBuffItem>().empty());
}

}  // namespace
}  // namespace qv
