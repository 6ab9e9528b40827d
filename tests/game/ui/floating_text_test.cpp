#include "game/ui/base/floating_text.h"

#include "game/enemies/enemy_fixture.h"
#include "game/items/effects/readout_items.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/tip_ui_form.h"

namespace qv {
namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// A rectangle that moves at a steady speed for a while.
struct Box : Tracked, FloatingText {
  Box(Rect at, Vec2 speed = {}, float life = 1) : At(at), Speed(speed), Life(life) {}
  std::optional<Rect> BoundsIn(float seconds) override {
    if (seconds >= Life) return std::nullopt;
    return Rect{At.Min + Speed * seconds, At.Max + Speed * seconds};
  }
  Rect At;
  Vec2 Speed;
  float Life;
};

TEST(FloatingTextLayer, ANewTextStartsClearOfWhatItWouldMeetOnItsWay) {
  const Rect unit{{0, 0}, {1, 1}};
  struct Case {
    const char* Name;
    std::vector<Box> Live;
    Box New;
    Vec2 Shift;
    int Columns = 0;
  };
  std::vector<Case> cases;
  cases.push_back({"alone", {}, Box(unit), {0, 0}});
  cases.push_back({"on a resting one", {Box(unit)}, Box(unit), {0, 1.1f}});
  cases.push_back({"beside one", {Box({{1.2f, 0}, {2, 1}})}, Box(unit), {0, 0}});
  cases.push_back({"under a stack", {Box(unit), Box({{0.5f, 1.1f}, {1.5f, 2.1f}})}, Box(unit), {0, 2.2f}});
  // Starting below, it would overtake it.
  cases.push_back({"below a slower one", {Box({{0, 2}, {1, 3}}, {0, 1})}, Box(unit, {0, 5}), {0, 3.1f}});
  // That one is gone before this one would reach it.
  cases.push_back({"below one that goes first", {Box({{0, 2}, {1, 3}}, {}, 0.1f)}, Box(unit, {0, 5}), {0, 0}});
  cases.push_back({"under a stack, with room to the left",
                   {Box(unit), Box({{0, 1.1f}, {1, 2.1f}}), Box({{1, 0}, {2, 1}})},
                   Box(unit),
                   {-1.1f, 0},
                   1});
  cases.push_back({"on a resting one, with room to the side", {Box(unit)}, Box(unit), {0, 1.1f}, 1});
  for (Case& test : cases) {
    SCOPED_TRACE(test.Name);
    FloatingTextLayer layer(0.1f, test.Columns);
    for (Box& live : test.Live) layer.Enter(live);
    EXPECT_THAT(layer.Enter(test.New), IsNear(test.Shift, 0.01f));
  }
}

TEST(FloatingTextLayer, ATextCountsUntilItsUseEnds) {
  FloatingTextLayer layer(0.1f);
  Box first({{0, 0}, {1, 1}});
  Box second({{0, 0}, {1, 1}});
  layer.Enter(first);
  first.BeginNewUse();  // its pool took it back
  EXPECT_EQ(layer.Enter(second), Vec2());
  {
    Box gone({{0, 0}, {1, 1}});
    layer.Enter(gone);
  }
  EXPECT_THAT(layer.Enter(first), IsNear({0, 1.1f}, 0.01f)) << "The second is still there.";
}

class FloatingTexts : public EnemyTest {
 protected:
  static Rect BoundsOf(GeneralDamageItem* number) { return number->Object().FindInChildren<TextMesh>()->WorldBounds(); }
  static Rect BoundsOf(BattleStatusTextItem* word) { return word->Object().FindInChildren<TextMesh>()->WorldBounds(); }
  static Rect BoundsOf(TipUIForm* tip) { return FindNamed(tip->Object(), "Tip").Get<RectTransform>().WorldBounds(); }
  template <class Text>
  static std::vector<Text*> Shown() {
    std::vector<Text*> texts = World::Get().Root().FindAllInChildren<Text>();
    std::erase_if(texts, [](const Text* text) { return !text->Object().IsActiveInHierarchy(); });
    return texts;
  }

  // Steps for as long as any of them lasts, and says whether any two ever met.
  template <class... Texts>
  testing::AssertionResult StayApart() {
    for (int frame = 0; frame < 150; ++frame) {
      std::vector<Rect> shown;
      (...,
       std::ranges::transform(Shown<Texts>(), std::back_inserter(shown), [](auto* text) { return BoundsOf(text); }));
      for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          if (!Meet(shown[i], shown[j])) continue;
          const auto corners = [](const Rect& r) {
            return fmt::format("({}, {})-({}, {})", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
          };
          return testing::AssertionFailure()
                 << "In frame " << frame << ", " << corners(shown[i]) << " meets " << corners(shown[j]);
        }
      }
      Step();
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(FloatingTexts, TheNumbersOfAFlurryOfBlowsAreEachLegible) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  Hurt(bull, {.DamageValue = 10});
  ASSERT_THAT(ItemsOut<GeneralDamageItem>(), testing::SizeIs(1));
  const GeneralDamageItem& lone = *ItemsOut<GeneralDamageItem>()[0];
  EXPECT_EQ(lone.Object().Position(), bull.DamageItemParent->Position()) << "A lone number starts on the spot.";
  EXPECT_EQ(lone.Object().FindInChildren<TextMesh>()->Object().LocalPosition(), Vec2());

  for (int blow = 0; blow < 4; ++blow) {
    Step(3);
    Hurt(bull, {.DamageValue = 12});
  }
  ASSERT_THAT(ItemsOut<GeneralDamageItem>(), testing::SizeIs(5));
  EXPECT_TRUE(StayApart<GeneralDamageItem>());
}

TEST_F(FloatingTexts, AParryKeepsItsWordClearOfTheNumberOfTheCounter) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing", Hero().Position().x + 1.5f);
  Hold(Key::L);
  ASSERT_TRUE(StepUntil([] { return Hero().IsIn({ObjectMotionStatusType::Defend}); }));
  EXPECT_FALSE(Hero().RequestAttack(bull, 1, AttackPropertyType::GenericAttack, 1));
  ASSERT_THAT(Shown<BattleStatusTextItem>(), testing::SizeIs(1));
  EXPECT_EQ(Shown<BattleStatusTextItem>()[0]->Object().Position(), Hero().Position() + Vec2(0, 1.5f));

  ASSERT_TRUE(StepUntil([] { return !ItemsOut<GeneralDamageItem>().empty(); }, 60)) << "The counter does not land.";
  EXPECT_TRUE((StayApart<GeneralDamageItem, BattleStatusTextItem>()));
}

TEST_F(FloatingTexts, TipsShownTogetherShowOneAboveTheOther) {
  ShowTip("Alone");
  ASSERT_TRUE(StepUntil([] { return Shown<TipUIForm>().size() == 1; }));
  const SceneObject& tip = FindNamed(Shown<TipUIForm>()[0]->Object(), "Tip");
  const Vec2 start = FindNamed(Shown<TipUIForm>()[0]->Object(), "Start").LocalPosition();
  EXPECT_EQ(tip.LocalPosition().x, start.x);
  EXPECT_NEAR(tip.LocalPosition().y, start.y, 1.5f) << "It has risen for a frame at most.";

  StepSeconds(0.5f);
  ShowTip("One of two");
  ShowTip("The other of two, which is longer");
  ASSERT_TRUE(StepUntil([] { return Shown<TipUIForm>().size() == 3; }));
  EXPECT_TRUE(StayApart<TipUIForm>());
}

}  // namespace
}  // namespace qv
