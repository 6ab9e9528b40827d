/*
 * Plays the sparring picker and the book of battle records as a player would, in the running game.
 * The tests first put counts straight into the battle, map and save data, then Open() places the
 * hero, fires the event that uses what is near him and steps until the form is up. After that they
 * tap or press keys and read back the strip's position, the texts and the rows shown. Picker tests
 * run in the training room and record tests in the village.
 */
#include "game/combat/battle_component.h"
#include "game/companions/npcs/npc_entities.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/world/map/map_component.h"
#include "menu_fixture.h"

namespace qv {
namespace {

using enum UIFormId;

constexpr int kDummy = 20000, kKingCobra = 20001, kBullKing = 20009, kBeetle = 20027, kIronFist = 40001;
// How far the strip moves from one card to the next. The empty choice is at 0 and the nth kind
// offered at -n * 126, so the third is at -378.
constexpr float kStep = 126;

BattleComponent& Battle() { return *MyGameEntry::MyBattle; }

class SparringPicker : public MenuTest, public Tracked {
 protected:
  void SetUp() override {
    Game().ChangeScene(kTrainingRoom);
    Subscribe<SetPracticeEnemyIDEventArgs>(this, [this](const auto& choice) { m_chosen.push_back(choice.EntityID); });
  }
  // Walks up to the near pedestal, which holds a beetle, and uses it.
  void Open() {
    PlaceHero({-1, 1});
    Step(5);
    // The event names no object, so where he stands decides what answers it. He has to be in place
    // beforehand.
    Fire(TryEnableFunctionObjectEventArgs{});
    ASSERT_TRUE(StepUntil([] { return IsOpen(SelectEnemyUIForm); }, 100));
    Step(20);
  }
  static float StripX() { return Part(SelectEnemyUIForm, "Strip").LocalPosition().x; }
  static std::string Name() { return TextOf(SelectEnemyUIForm, "EnemyName"); }
  void TapAndSettle(std::string_view arrow) {
    Game().Tap(arrow);
    // Waits out the slide, so that the strip is read at rest and can be compared exactly.
    StepSeconds(1.1f);
  }

  // Each choice announced, in order. It tells a pick from a cancel, which adds nothing, and one
  // confirmation from two.
  std::vector<int> m_chosen;
};

TEST_F(SparringPicker, AFreshSaveOffersOnlyThePedestalsOwnKindUnderItsName) {
  Open();
  EXPECT_EQ(StripX(), -kStep) << "the beetle stands on the pedestal, so the strip opens on it";
  EXPECT_EQ(Name(), "Horned Beetle");
  EXPECT_FALSE(InputReachesHero());
  EXPECT_FALSE(Game().CanTap("Punch")) << "the on-screen controls make room";
  // Every card is named as itself: the empty one too, whichever way the strip comes to it.
  TapAndSettle("Next");
  EXPECT_EQ(StripX(), 0);
  EXPECT_EQ(Name(), "No one");
  // D does what the Next arrow does. Held for ten steps it still moves by a single card, from 0 to
  // -126.
  Hold(Key::D);
  Step(10);
  Release(Key::D);
  StepSeconds(1.1f);
  EXPECT_EQ(StripX(), -kStep);
  EXPECT_EQ(Name(), "Horned Beetle");
  TapAndSettle("Previous");
  EXPECT_EQ(Name(), "No one");
  // With two cards the ring is at its shortest: going back from the empty one comes round to the
  // beetle.
  TapAndSettle("Previous");
  EXPECT_EQ(Name(), "Horned Beetle");
  Game().Tap("Confirm");
  EXPECT_THAT(m_chosen, testing::ElementsAre(kBeetle));
  ASSERT_TRUE(StepUntil([] { return !IsOpen(SelectEnemyUIForm); }, 50));
  EXPECT_TRUE(InputReachesHero());
}

// The key that picks or cancels closes the picker in its own frame; it has been used, and he does not strike with it.
TEST_F(SparringPicker, TheKeyThatPicksOrCancelsNeitherPunchesNorKicks) {
  // J confirms and K cancels; both are also keys he fights with.
  for (const Key key : {Key::J, Key::K}) {
    SCOPED_TRACE(EnumName(key));
    Open();
    Press(key);
    // Checked straight after the press, with no further steps: the form must already be closed.
    ASSERT_FALSE(IsOpen(SelectEnemyUIForm));
    EXPECT_FALSE(StepUntil([] { return ShownHero().CurrentStatus != ObjectMotionStatusType::Idle; }, 20))
        << "he went into " << EnumName(ShownHero().CurrentStatus);
    // Shows that he stood still because the first press was used up, and not because he was deaf
    // to the key.
    Press(key);
    EXPECT_TRUE(StepUntil([] { return ShownHero().CurrentStatus != ObjectMotionStatusType::Idle; }, 5))
        << "the next press strikes";
    // Lets the strike run out before the next key's round opens the picker again.
    StepSeconds(2);
  }
}

TEST_F(SparringPicker, TheKindsMetAndTheEmptyChoiceMakeARing) {
  Battle().AddDeadCounter(kKingCobra);
  // Having been beaten by a kind counts as meeting it, just as beating it does.
  Battle().AddKillHeroCounter(kBullKing);
  Battle().AddDeadCounter(kBeetle);
  // The dummy and the boss are counted like the others but get no card, so the beetle stays third.
  Battle().AddDeadCounter(kDummy);
  Battle().AddDeadCounter(kIronFist);
  Open();
  EXPECT_EQ(StripX(), -3 * kStep) << "the beetle is third of those offered";

  // From the beetle at -378: Next wraps to the empty card, Next reaches the cobra, Previous
  // returns to the empty card, Previous wraps back to the beetle, and one more stops at the bull
  // king.
  const std::pair<const char*, float> steps[] = {
      {"Next", 0}, {"Next", -kStep}, {"Previous", 0}, {"Previous", -3 * kStep}, {"Previous", -2 * kStep}};
  for (const auto& [arrow, place] : steps) {
    TapAndSettle(arrow);
    EXPECT_FLOAT_EQ(StripX(), place) << arrow;
  }
  EXPECT_EQ(Name(), "Bull King");
  EXPECT_FALSE(Shows(SelectEnemyUIForm, "Strip/TrainScareCrow"));
  EXPECT_FALSE(Shows(SelectEnemyUIForm, "Strip/BossIronFist"));

  Hold(Key::J);
  // The key is still down here, so the choice must come from the press. The count after the
  // release shows that letting go does not choose again.
  Step(5);
  EXPECT_THAT(m_chosen, testing::ElementsAre(kBullKing)) << "a punch confirms as it is pressed";
  Release(Key::J);
  Step(20);
  EXPECT_EQ(m_chosen.size(), 1u);

  Open();
  EXPECT_EQ(StripX(), -2 * kStep) << "the pedestal now holds the bull king";
  Press(Key::K);
  EXPECT_TRUE(StepUntil([] { return !IsOpen(SelectEnemyUIForm); }, 50));
  EXPECT_EQ(m_chosen.size(), 1u) << "a kick cancels";
}

TEST_F(SparringPicker, ASlideOfNoLengthEndsAtOnce) {
  Battle().AddDeadCounter(kKingCobra);
  Open();
  EXPECT_EQ(StripX(), -2 * kStep) << "the cobra, then the pedestal's beetle";
  // Next from the beetle, the last card, leads to the empty one at 0. Putting the strip there
  // beforehand leaves no distance to cover, and the result is read without waiting.
  Part(SelectEnemyUIForm, "Strip").SetLocalPosition({0, 0});
  Game().Tap("Next");
  EXPECT_EQ(StripX(), 0);
  EXPECT_EQ(Name(), "No one");
}

class BattleRecords : public MenuTest {
 protected:
  void SetUp() override { Game().ChangeScene(kVillage); }
  // Walks up to the priest, wherever his round has taken him, and talks to him.
  void Open() {
    const auto priests = World::Get().Root().FindAllInChildren<FlamenEntity>();
    ASSERT_EQ(priests.size(), 1u);
    PlaceHero(priests[0]->Position());
    Step(2);
    Fire(TryEnableFunctionObjectEventArgs{});
    ASSERT_TRUE(StepUntil([] { return IsOpen(BattleCounterUIForm); }, 100));
    Step(20);
  }
  static std::string Figure(std::string_view name) { return TextOf(BattleCounterUIForm, std::string(name) + "/Value"); }
  static std::vector<SceneObject*> RowsShown(std::string_view panel) {
    std::vector<SceneObject*> rows = Part(BattleCounterUIForm, std::string(panel) + "/Content").Children();
    // Hidden children are dropped, so index 0 is the first row that a player would see.
    std::erase_if(rows, [](const SceneObject* row) { return !row->IsActiveSelf(); });
    return rows;
  }
};

TEST_F(BattleRecords, ListOnlyTheKindsMetAndCountOnlyThoseListed) {
  Battle().AddDeadCounter(kKingCobra);
  Battle().AddDeadCounter(kKingCobra);
  Battle().AddKillHeroCounter(kBullKing);
  constexpr int kCompanion = 10001;
  // Counted in the battle data but not an enemy to be listed: the total below stays at 2, not 3.
  Battle().AddDeadCounter(kCompanion);
  Open();
  EXPECT_FALSE(InputReachesHero());
  EXPECT_EQ(Figure("TotalDeadCount"), "2");
  EXPECT_EQ(Figure("TotalKillHeroCount"), "1");

  Game().Tap("KillTab");
  const std::vector<SceneObject*> rows = RowsShown("KillPanel");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(FindNamed(*rows[0], "Name").Get<Text>().Value, "King Cobra");
  EXPECT_EQ(FindNamed(*rows[0], "Kills/Label").Get<Text>().Value, "2");
  EXPECT_EQ(FindNamed(*rows[1], "Deaths/Label").Get<Text>().Value, "1");
  TapToClose("Close", BattleCounterUIForm);
  EXPECT_TRUE(InputReachesHero());
}

// Counts and their totals stop at the largest number there is, however they were stored or reached.
TEST_F(BattleRecords, CountsAndTotalsStopAtTheLargestNumber) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const int kind : {kKingCobra, kBullKing}) {
    Battle().AddDeadCounter(kind);
    Battle().AddKillHeroCounter(kind);
    // Each count is set to the limit and then raised once more, where plain int addition would
    // overflow. With two kinds at the limit, their total would pass it as well.
    Battle().MyBattleData.Counter.Datas[kind].DeadCount = kMost;
    Battle().MyBattleData.Counter.Datas[kind].KillHeroCount = kMost;
    Battle().AddDeadCounter(kind);
    Battle().AddKillHeroCounter(kind);
  }
  MapComponent& maps = *MyGameEntry::MyMap;
  // Two scenes, so that the sum over the maps goes past the limit too, and not just the single
  // count raised below.
  for (const int scene : {3, 4}) maps.MyData->EnterSceneCounter[scene] = kMost;
  maps.AddMapCounter(3);
  EXPECT_EQ(Battle().GetDeadCount(kKingCobra), kMost);
  EXPECT_EQ(Battle().GetKillHeroCount(kBullKing), kMost);
  EXPECT_EQ(maps.GetMapCounter(3), kMost);
  Open();
  for (const char* total : {"TotalDeadCount", "TotalKillHeroCount", "TotalMapCount"}) {
    EXPECT_EQ(Figure(total), std::to_string(kMost)) << total;
  }
}

TEST_F(BattleRecords, ShareTheKillsAmongTheWeaponsAndReturnToTheLastTab) {
  Saved().AddHeroWeapon(HeroWeaponsType::Hammer);
  // 3 and 5 kills make 8 in all, so the shares are 3 / 8 = 37.5% and 5 / 8 = 62.5%.
  Saved().MyData.MyWeapons.AllWeapons[HeroWeaponsType::GongFu].KillEnemyCounter = 3;
  Saved().MyData.MyWeapons.AllWeapons[HeroWeaponsType::Hammer].KillEnemyCounter = 5;
  Open();
  const std::string played = Figure("GameTotalTime");
  StepSeconds(1.5f);
  EXPECT_NE(Figure("GameTotalTime"), played) << "the time played runs on while the book is open";
  EXPECT_EQ(Figure("TotalKillEnemyCount"), "8");

  Game().Tap("WeaponTab");
  const std::vector<SceneObject*> rows = RowsShown("WeaponPanel");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(FindNamed(*rows[0], "Share").Get<Text>().Value, "37.5%");
  EXPECT_EQ(FindNamed(*rows[1], "Share").Get<Text>().Value, "62.5%");
  TapToClose("Close", BattleCounterUIForm);

  // No tab is tapped after this, so the panel and the mark are those the book kept from before it
  // was closed.
  Open();
  EXPECT_TRUE(Shows(BattleCounterUIForm, "WeaponPanel"));
  EXPECT_TRUE(Shows(BattleCounterUIForm, "WeaponTab/Mark"));
  EXPECT_FALSE(Shows(BattleCounterUIForm, "NormalTab/Mark"));
}

}  // namespace
}  // namespace qv
