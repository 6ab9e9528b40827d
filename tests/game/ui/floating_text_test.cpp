#include "game/ui/base/floating_text.h"

#include <filesystem>
#include <random>

#include "engine/scene/object_tree.h"
#include "engine/ui/canvas.h"

#include "framework/base/base_component.h"
#include "game/combat/battle_component.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/ui_events.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/food_item.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
#include "game/ui/overlays/talk_message_ui_form.h"
#include "game/ui/overlays/tip_ui_form.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/portals/portal_item.h"

namespace qv {
namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
         inner.Max.y <= outer.Max.y;
}

std::string Corners(const Rect& r) { return fmt::format("({}, {})-({}, {})", r.Min.x, r.Min.y, r.Max.x, r.Max.y); }

const Rect kWide{{-100, -100}, {100, 100}};

// A rectangle that moves at a steady speed for a while.
struct Box : Tracked, FloatingText {
  Box(Rect at, Vec2 speed = {}, float life = 1) : At(at), Speed(speed), Life(life) {}
  std::optional<Rect> BoundsIn(float seconds) override {
    if (seconds >= Life) return std::nullopt;
    return Rect{At.Min + Speed * seconds, At.Max + Speed * seconds};
  }
  void GiveWay() override { GaveWay = true; }
  void MoveBy(Vec2 shift) override { At = At.Shifted(shift); }
  Rect At;
  Vec2 Speed;
  float Life;
  bool GaveWay = false;
};

TEST(FloatingTextLayer, ANewTextStartsClearOfWhatItWouldMeetOnItsWay) {
  const Rect unit{{0, 0}, {1, 1}};
  struct Case {
    const char* Name;
    std::vector<Box> Live;
    Box New;
    Vec2 Shift;
    int Columns = 0;
    Rect View = kWide;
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
  cases.push_back({"past the edge of the view", {}, Box({{4.5f, 0}, {5.5f, 1}}), {-0.5f, 0}, 0, {{-5, -5}, {5, 5}}});
  cases.push_back({"rising past the top of the view", {}, Box(unit, {0, 5}), {0, -1.95f}, 0, {{-5, -5}, {5, 4}}});
  cases.push_back(
      {"on a resting one under the top of the view", {Box(unit)}, Box(unit), {0, -1.1f}, 0, {{-5, -5}, {5, 2}}});
  cases.push_back({"on a resting one under the top, with room to the side",
                   {Box(unit)},
                   Box(unit),
                   {1.1f, 0},
                   1,
                   {{-0.5f, -5}, {5, 2}}});
  for (Case& test : cases) {
    SCOPED_TRACE(test.Name);
    FloatingTextLayer layer(0.1f, test.Columns);
    for (Box& live : test.Live) layer.Enter(live, test.View);
    EXPECT_THAT(layer.Enter(test.New, test.View).value_or(Vec2(-1e9f)), IsNear(test.Shift, 0.01f));
    for (const Box& live : test.Live) EXPECT_FALSE(live.GaveWay);
  }
}

TEST(FloatingTextLayer, WhereThereIsNoRoomTheOldestInTheWayGivesWay) {
  // Room for two, one above the other.
  const Rect view{{0, 0}, {2.1f, 2.2f}};
  FloatingTextLayer layer(0.1f);
  std::deque<Box> texts;
  for (const float x : {0.f, 0.f, 1.1f, 0.f}) {
    Box& text = texts.emplace_back(Rect{{x, 0}, {x + 1, 1}});
    text.At = text.At.Shifted(layer.Enter(text, view).value());
  }
  EXPECT_FALSE(texts[2].GaveWay) << "It was never in the way.";
  EXPECT_TRUE(texts[0].GaveWay);
  EXPECT_FALSE(texts[1].GaveWay);
  EXPECT_THAT(texts[3].At.Min, IsNear({0, 0}, 0.01f)) << "It takes the place of the one that gave way.";

  // However much room there is, no more are live at once.
  FloatingTextLayer crowded(0.1f);
  std::deque<Box> crowd;
  for (std::size_t i = 0; i <= FloatingTextLayer::kMostLive; ++i)
    crowded.Enter(crowd.emplace_back(Rect{{0, 0}, {1, 1}}), kWide);
  EXPECT_TRUE(crowd.front().GaveWay);
  EXPECT_EQ(std::ranges::count(crowd, true, &Box::GaveWay), 1);
}

TEST(FloatingTextLayer, ATextCountsUntilItsUseEnds) {
  FloatingTextLayer layer(0.1f);
  Box first({{0, 0}, {1, 1}});
  Box second({{0, 0}, {1, 1}});
  layer.Enter(first, kWide);
  first.BeginNewUse();  // its pool took it back
  EXPECT_EQ(layer.Enter(second, kWide), Vec2());
  {
    Box gone({{0, 0}, {1, 1}});
    layer.Enter(gone, kWide);
  }
  EXPECT_THAT(layer.Enter(first, kWide).value(), IsNear({0, 1.1f}, 0.01f)) << "The second is still there.";
}

TEST(FloatingTextLayer, ATextKeepsClearOfLabelsShownBeforeItOrAfter) {
  const Rect unit{{0, 0}, {1, 1}};
  struct Case {
    const char* Name;
    Rect Label;
    std::optional<Vec2> Shift;  // of the text, whether the label came first or last; none where it is not shown
  };
  const Case cases[] = {
      {"over it", {{-0.5f, 0.5f}, {1.5f, 1.5f}}, Vec2{0, 1.6f}},
      {"beside it", {{1.2f, 0}, {2, 1}}, Vec2{0, 0}},
      {"across its way up", {{0, 1.5f}, {1, 2}}, Vec2{0, 2.1f}},
      {"as large as the view", {{-6, -6}, {6, 6}}, std::nullopt},
  };
  const Rect view{{-5, -5}, {5, 5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    FloatingTextLayer first(0.1f);
    Box before(unit, {0, 1});
    const std::optional<Vec2> entered = first.Enter(before, view, std::span(&test.Label, 1));
    ASSERT_EQ(entered.has_value(), test.Shift.has_value()) << "It would be drawn over the label.";
    if (entered) {
      EXPECT_THAT(*entered, IsNear(*test.Shift, 0.01f));
    }

    FloatingTextLayer last(0.1f);
    Box after(unit, {0, 1});
    after.At = after.At.Shifted(last.Enter(after, view).value());
    last.Keep(view, std::span(&test.Label, 1));
    EXPECT_EQ(after.GaveWay, !test.Shift) << "Where there is no room, it goes.";
    if (test.Shift) {
      EXPECT_THAT(after.At.Min, IsNear(*test.Shift, 0.01f));
    }
  }
}

TEST(FloatingTextLayer, OneThatStartsOutsideTheViewIsNotShown) {
  const Rect view{{-5, -5}, {5, 5}};
  FloatingTextLayer layer(0.1f);
  Box unseen({{16, 0}, {17, 1}});
  EXPECT_FALSE(layer.Enter(unseen, view)) << "as over someone out of view";
  Box atTheEdge({{4.5f, 0}, {5.5f, 1}});
  EXPECT_THAT(layer.Enter(atTheEdge, view).value_or(Vec2()), IsNear({-0.5f, 0}, 0.01f));
  Box next({{4.5f, 0}, {5.5f, 1}});
  EXPECT_THAT(layer.Enter(next, view).value_or(Vec2()), IsNear({-0.5f, 1.1f}, 0.01f)) << "The unseen one is not live.";
}

// Rectangles of every size from a hair to a window, at fractional places near the origin and far from it, where a step
// of rounding is larger than a pixel.
struct Scatter {
  std::mt19937 Draws;
  float Scale;
  float Next(float low, float high) { return std::uniform_real_distribution<float>(low, high)(Draws); }
  Rect Any(Vec2 near) {
    const Vec2 at = near + Vec2(Next(-1, 1), Next(-1, 1)) * Scale;
    return Rect::Around(at, Vec2(Next(0.001f, 0.2f), Next(0.001f, 0.2f)) * Scale);
  }
  std::vector<Rect> Many(int count, Vec2 near) {
    std::vector<Rect> rects;
    for (int i = 0; i < count; ++i) rects.push_back(Any(near));
    return rects;
  }
};

// A crowd's warning marks by the village's weapon rack at 2400x1080, beside the title of the portal to the mine: the
// mark rose to a top that, in floats, fell a hair short of the last one's, and met it again in every pass.
TEST(Layouts, AWarningMarkRisesClearOfTheLabelsItMetInTheVillage) {
  const Rect mark{{0x1.5f6c2ap+9f, 0x1.c4e862p+7f}, {0x1.76c17ep+9f, 0x1.111edcp+8f}};
  const Rect standing[] = {
      Rect{{-0x1.2c67c2p+11f, 0x1.2f91bcp+8f}, {-0x1.17d7a2p+11f, 0x1.5811bcp+8f}},
      Rect{{0x1.37b63ap+10f, 0x1.2f91bcp+8f}, {0x1.5275a6p+10f, 0x1.5811bcp+8f}},
      Rect{{-0x1.2014d4p+8f, 0x1.2f91bcp+8f}, {-0x1.5ceeacp+6f, 0x1.5811bcp+8f}},
      Rect{{-0x1.4d3c94p+5f, 0x1.923d16p+7f}, {-0x1.b51dacp+3f, 0x1.081e8cp+8f}},
      Rect{{-0x1.2014d4p+8f, 0x1.37c8dep+9f}, {-0x1.5ceeacp+6f, 0x1.4c08dep+9f}},
      Rect{{-0x1.89372ap+5f, 0x1.048f44p+9f}, {-0x1.8a66bp+2f, 0x1.240f44p+9f}},
      Rect{{-0x1.2014d4p+8f, 0x1.d7c8dep+9f}, {-0x1.5ceeacp+6f, 0x1.ec08dep+9f}},
      Rect{{-0x1.c531cp+5f, 0x1.a48f44p+9f}, {0x1.55b8p+0f, 0x1.c40f44p+9f}},
      Rect{{-0x1.2014d4p+8f, 0x1.3be46ep+10f}, {-0x1.5ceeacp+6f, 0x1.46046ep+10f}},
      Rect{{-0x1.adef2ap+5f, 0x1.2247a2p+10f}, {-0x1.929acp+0f, 0x1.3207a2p+10f}},
      Rect{{-0x1.2014d4p+8f, 0x1.8be46ep+10f}, {-0x1.5ceeacp+6f, 0x1.96046ep+10f}},
      Rect{{-0x1.71f494p+5f, 0x1.7247a2p+10f}, {-0x1.223dacp+3f, 0x1.8207a2p+10f}},
      Rect{{-0x1.2014d4p+8f, 0x1.dbe46ep+10f}, {-0x1.5ceeacp+6f, 0x1.e6046ep+10f}},
      Rect{{-0x1.adef2ap+5f, 0x1.c247a2p+10f}, {-0x1.929acp+0f, 0x1.d207a2p+10f}},
      Rect{{-0x1.abf8e8p+10f, 0x1.741f38p+7f}, {-0x1.a485e4p+10f, 0x1.a7f48cp+7f}},
      Rect{{-0x1.5beabap+10f, 0x1.83c68ap+4f}, {-0x1.4fc742p+10f, 0x1.d08dfp+5f}},
      Rect{{-0x1.c9744ep+11f, 0x1.05ce26p+7f}, {-0x1.c20c02p+11f, 0x1.4978d2p+7f}},
      Rect{{-0x1.77468p+11f, 0x1.05ce26p+7f}, {-0x1.6f5f1cp+11f, 0x1.4978d2p+7f}},
      Rect{{0x1.fa3bcap+8f, 0x1.742c04p+7f}, {0x1.208f2ap+9f, 0x1.af8158p+7f}},
      Rect{{0x1.e272p+8f, 0x1.ceec04p+7f}, {0x1.2c741p+9f, 0x1.0b60acp+8f}},
      Rect{{0x1.dd0934p+8f, 0x1.00ddc2p+8f}, {0x1.d87b66p+9f, 0x1.edd49ap+8f}},
  };
  const float lift = FixedLabel::LiftClear(mark, standing);
  const Rect at = mark.Shifted(Vec2(0, lift));
  EXPECT_GE(at.Min.y, standing[std::size(standing) - 1].Max.y);
  for (const Rect& other : standing) EXPECT_FALSE(Meet(at, other)) << Corners(at) << " meets " << Corners(other);
}

// Every layout that searches until nothing is in the way ends, whatever the floats do, and ends clear: a label that
// rises, a text that enters a layer in either stacking, and the texts a layer keeps clear of labels that came after.
TEST(Layouts, EachEndsClearOfThousandsOfRectanglesAtFractionalAndLargeCoordinates) {
  struct Case {
    float Scale;
    Vec2 Near;
  };
  const Case cases[] = {{1, {0.3f, 0.7f}},
                        {100, {1280.37f, 719.93f}},
                        {1000, {123456.7f, -98765.4f}},
                        {50, {3.3e6f, 7.1e6f}},
                        {1e4f, {-4.7e8f, 2.9e8f}}};
  int rose = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("around ({}, {}) at a scale of {}", c.Near.x, c.Near.y, c.Scale));
    Scatter scatter{std::mt19937(7), c.Scale};
    for (int round = 0; round < 40; ++round) {
      const std::vector<Rect> standing = scatter.Many(round == 0 ? 5000 : 200, c.Near);
      const Rect own = scatter.Any(c.Near);
      const float lift = FixedLabel::LiftClear(own, standing);
      ASSERT_GE(lift, 0);
      rose += lift > 0;
      const Rect at = own.Shifted(Vec2(0, lift));
      for (const Rect& other : standing) ASSERT_FALSE(Meet(at, other)) << Corners(at) << " meets " << Corners(other);
    }

    const Rect view = Rect::Around(c.Near, Vec2(2) * c.Scale);
    const std::vector<Rect> labels = scatter.Many(3000, c.Near);
    for (const FloatingTextLayer::Stacking stacking :
         {FloatingTextLayer::Stacking::Nearest, FloatingTextLayer::Stacking::InOrder}) {
      FloatingTextLayer layer(0.01f * c.Scale, 2, stacking);
      std::vector<std::unique_ptr<Box>> texts;
      for (int text = 0; text < 60; ++text) {
        const Rect start = scatter.Any(c.Near);
        texts.push_back(std::make_unique<Box>(start, Vec2(0, c.Scale), 0.05f));
        if (const std::optional<Vec2> shift = layer.Enter(*texts.back(), view, labels)) {
          ASSERT_TRUE(std::isfinite(shift->x) && std::isfinite(shift->y));
        }
        layer.Keep(view, scatter.Many(text % 10 == 0 ? 3000 : 50, c.Near));
      }
    }
  }
  EXPECT_GT(rose, 100) << "Most of them met another.";
}

class FloatingTexts : public EnemyTest {
 protected:
  // Ahead of the hero, well inside the view.
  EnemyBaseEntity& SpawnInView() { return SpawnEnemy("BullKing", Hero().Position().x + 3); }

  // Where each that is shown is drawn, and the view that it must stay inside.
  struct Drawn {
    Rect Bounds;
    Rect View;
  };

  static Rect CameraView() {
    const Camera& camera = MyGameEntry::MyCamera->MainCamera();
    return Rect::Around(camera.Object().Position(), camera.ViewSize());
  }
  template <class Item>
  static void AddInWorld(std::vector<Drawn>& drawn) {
    for (Item* item : ItemsOut<Item>()) {
      TextMesh& text = *item->Object().template FindInChildren<TextMesh>();
      if (text.Object().IsActiveInHierarchy()) drawn.push_back({text.WorldBounds(), CameraView()});
    }
  }
  // Those that can be seen: one that waits for room is not.
  static std::vector<TipUIForm*> TipsShown() {
    std::vector<TipUIForm*> tips = World::Get().Root().FindAllInChildren<TipUIForm>();
    std::erase_if(tips, [](const TipUIForm* tip) {
      return !tip->Object().IsActiveInHierarchy() || FindNamed(tip->Object(), "Tip").Get<CanvasGroup>().Alpha <= 0;
    });
    return tips;
  }
  static std::vector<Drawn> TextsShown() {
    std::vector<Drawn> drawn;
    AddInWorld<GeneralDamageItem>(drawn);
    AddInWorld<BattleStatusTextItem>(drawn);
    AddInWorld<CurrencyFragmentItem>(drawn);
    for (TipUIForm* tip : TipsShown()) {
      drawn.push_back({FindNamed(tip->Object(), "Tip").Get<RectTransform>().WorldBounds(),
                       tip->Object().Get<RectTransform>().WorldBounds()});
    }
    return drawn;
  }

  // Steps for as long as any of them lasts, doing `each` before every frame, and says whether any two ever met or any
  // was drawn past the edge of its view.
  testing::AssertionResult StayApartOnScreen(const std::function<void(int frame)>& each = {}) {
    for (int frame = 0; frame < 150; ++frame) {
      if (each) each(frame);
      const std::vector<Drawn> shown = TextsShown();
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!Inside(shown[i].Bounds, shown[i].View)) {
          return testing::AssertionFailure()
                 << "In frame " << frame << ", " << Corners(shown[i].Bounds) << " leaves " << Corners(shown[i].View);
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          if (!Meet(shown[i].Bounds, shown[j].Bounds)) continue;
          return testing::AssertionFailure()
                 << "In frame " << frame << ", " << Corners(shown[i].Bounds) << " meets " << Corners(shown[j].Bounds);
        }
      }
      Step();
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(FloatingTexts, TheNumbersOfAFlurryOfBlowsAreEachLegible) {
  EnemyBaseEntity& bull = SpawnInView();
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
  EXPECT_TRUE(StayApartOnScreen());
}

// Three blows a frame for a second: far more than there is room for.
TEST_F(FloatingTexts, ACrowdOfNumbersStaysInsideTheViewAndApart) {
  EnemyBaseEntity& bull = SpawnInView();
  std::size_t most = 0;
  EXPECT_TRUE(StayApartOnScreen([&](int frame) {
    for (int blow = 0; frame < 50 && blow < 3; ++blow)
      Hurt(bull, {.DamageValue = static_cast<float>(100 + frame), .isCritical = blow == 0});
    most = std::max(most, ItemsOut<GeneralDamageItem>().size());
  }));
  EXPECT_LE(most, FloatingTextLayer::kMostLive);
}

TEST_F(FloatingTexts, TheGoldOfKillsStandsBesideTheKillingBlow) {
  EnemyBaseEntity& bull = SpawnInView();
  Hurt(bull, {.DamageValue = 10});
  for (const int gold : {20, 19, 12}) ShowEffect<GoldFragmentItem>({bull.Position()}, gold);
  ASSERT_THAT(ItemsOut<GoldFragmentItem>(), testing::SizeIs(3));
  EXPECT_TRUE(StayApartOnScreen());
}

TEST_F(FloatingTexts, AParryKeepsItsWordClearOfTheNumberOfTheCounter) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing", Hero().Position().x + 1.5f);
  Hold(Key::L);
  ASSERT_TRUE(StepUntil([] { return Hero().IsIn({ObjectMotionStatusType::Defend}); }));
  EXPECT_FALSE(Hero().RequestAttack(bull, 1, AttackPropertyType::GenericAttack, 1));
  ASSERT_THAT(ItemsOut<BattleStatusTextItem>(), testing::SizeIs(1));
  EXPECT_EQ(ItemsOut<BattleStatusTextItem>()[0]->Object().Position(), Hero().Position() + Vec2(0, 1.5f));

  ASSERT_TRUE(StepUntil([] { return !ItemsOut<GeneralDamageItem>().empty(); }, 60)) << "The counter does not land.";
  EXPECT_TRUE(StayApartOnScreen());
}

TEST_F(FloatingTexts, TipsShownTogetherShowOneAboveTheOtherOnTheScreen) {
  ShowTip("Alone");
  ASSERT_TRUE(StepUntil([] { return TipsShown().size() == 1; }));
  const SceneObject& tip = FindNamed(TipsShown()[0]->Object(), "Tip");
  const Vec2 start = FindNamed(TipsShown()[0]->Object(), "Start").LocalPosition();
  EXPECT_EQ(tip.LocalPosition().x, start.x);
  EXPECT_NEAR(tip.LocalPosition().y, start.y, 1.5f) << "It has risen for a frame at most.";

  StepSeconds(0.5f);
  ShowTip("One of two");
  ShowTip("The other of two, which is longer");
  ASSERT_TRUE(StepUntil([] { return TipsShown().size() == 3; }));
  EXPECT_TRUE(StayApartOnScreen());

  // Two that are as tall as a tip grows have no room above each other.
  std::string message;
  for (int word = 0; word < 60; ++word) message += "message ";
  ShowTip(message + "one");
  ShowTip(message + "two");
  ASSERT_TRUE(StepUntil([] { return TipsShown().size() == 2; }));
  EXPECT_TRUE(StayApartOnScreen());
}

// Every kind of label that stays put, and every kind of text that floats, shown together on one spot in either order.
class FloatingTextsBesideLabels : public FloatingTexts {
 protected:
  struct LabelKind {
    const char* Name;
    std::function<void()> Show;
    // A window over play: what floats over play goes on its way under it, and a tip, which rises a long way across the
    // middle of the screen and has no room beside it, waits unseen until it closes.
    bool CoversPlay = false;
  };
  // Each stands over the hero or just ahead of him, where he stands at x = 0.
  static std::vector<LabelKind> LabelKinds() {
    const Vec2 head = Hero().Position() + Vec2(0.8f, 1.5f);
    return {
        {"a pickup's readout and prompt",
         [] { BattleComponent::DropOutFood({.FoodIndex = 1, .ValuePercent = 0.08f}, Hero().Position()); }},
        {"a use target's prompt", [head] { ShowEffect<InterActiveTipItem>({head}, "PracticeSwitchTip"); }},
        {"a speech bubble", [head] { ShowEffect<TalkMessageItem>({head}, std::string("Well met, traveller.")); }},
        {"a warning mark", [] { Hero().ShowWarnBattleTip(true); }},
        {"a block's count", [] { BattleComponent::DropGoldBlock(40, Hero().Position() + Vec2(2.5f, 0)); }},
        {"a portal's title",
         [] { MyGameEntry::MyItemObjectPool->CreateAs<PortalItem>({Hero().Position() + Vec2(3, 0)})->SetData(2, 0); }},
        {"a weapon's popup",
         [] {
           WeaponsItem* weapon = MyGameEntry::MyItemObjectPool->CreateWeaponsItem({Hero().Position()});
           weapon->SetData(HeroWeaponsType::Hammer, 0, false);
         }},
        {"a window that pauses play",
         [] { UIExtension::OpenUIForm(UIFormId::HeroSoulBallInfoUIForm, HeroSoulBallInfoUIFormData{Guard}); }, true},
        {"the control layout editor", [] { UIExtension::OpenUIForm(UIFormId::SetInputPanelUIForm); }, true},
        {"the direction arrow",
         [] {
           SceneObject& target = SceneObject::Create("Target");
           target.SetPosition(Hero().Position() + Vec2(30, 8));
           Fire(RequestShowTipArrowEventArgs{.TipTarget = &target, .TipTime = 10});
         }},
    };
  }
  static constexpr BattleSoulBallType Guard = BattleSoulBallType::Guard;

  // One of each kind that floats, at that point in the world, and a tip.
  static void FloatAll(Vec2 at) {
    MyGameEntry::MyItemObjectPool->CreateAs<GeneralDamageItem>({at})->SetDamageValue(123, false);
    ShowEffect<BattleStatusTextItem>({at}, std::string("Rebound"), kWhite, 1.f);
    ShowEffect<GoldFragmentItem>({at - Vec2(0, 1.2f)}, 20);
    ShowTip("A tip over the label");
  }

  static Affine WorldToScreen() {
    const Camera& camera = MyGameEntry::MyCamera->MainCamera();
    return camera.WorldToPixels(camera.PixelSize());
  }
  // Where the labels that are shown now stand in the world, all together.
  static std::optional<Rect> LabelsAround() {
    std::optional<Rect> around;
    for (const Rect& label : FixedLabel::Shown(false, WorldToScreen())) {
      if (!Meet(label, CameraView())) continue;
      Extend(around, label);
    }
    return around;
  }
  // Those of play are left out under a window over play, where they are drawn, and what is seen of the tips.
  static std::vector<Rect> FloatingOnScreen(bool withPlay) {
    std::vector<Drawn> world;
    if (withPlay) {
      AddInWorld<GeneralDamageItem>(world);
      AddInWorld<BattleStatusTextItem>(world);
      AddInWorld<CurrencyFragmentItem>(world);
    }
    std::vector<Rect> shown;
    for (const Drawn& text : world) shown.push_back(BoundsAfter(WorldToScreen(), text.Bounds));
    for (TipUIForm* tip : TipsShown())
      shown.push_back(FindNamed(tip->Object(), "Tip").Get<RectTransform>().WorldBounds());
    return shown;
  }
  // For as long as any text floats, none meets a label on the screen; under a window over play, none that is of
  // play or seen.
  testing::AssertionResult ClearOfEveryLabel(bool coversPlay) {
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      for (const Rect& text : FloatingOnScreen(!coversPlay)) {
        for (const Rect& label : FixedLabel::Shown(true, WorldToScreen())) {
          if (!Meet(text, label)) continue;
          return testing::AssertionFailure()
                 << "In frame " << frame << ", " << Corners(text) << " meets " << Corners(label);
        }
      }
    }
    if (!coversPlay && !TipsShown().empty()) return testing::AssertionFailure() << "A tip is still up.";
    return testing::AssertionSuccess();
  }
};

TEST_F(FloatingTextsBesideLabels, EveryKindKeepsClearOfEveryKindOfLabelThatCameBeforeItOrAfter) {
  for (const LabelKind& kind : LabelKinds()) {
    SCOPED_TRACE(kind.Name);
    kind.Show();
    StepSeconds(0.3f);
    const std::optional<Rect> around = LabelsAround();
    ASSERT_TRUE(around) << "It shows no label in the world.";
    FloatAll(around->Center());
    EXPECT_TRUE(ClearOfEveryLabel(kind.CoversPlay)) << "The label came first.";

    Game().ChangeScene(kSceneId);
    StepSeconds(1);
    FloatAll(around->Center());
    Step(3);
    kind.Show();
    EXPECT_TRUE(ClearOfEveryLabel(kind.CoversPlay)) << "The label came after them.";
    Game().ChangeScene(kSceneId);
    StepSeconds(1);
  }
}

// A label that follows someone, a warning mark or a speech bubble, on or beside each kind of label that stands: the one
// rises clear of the other, as the enemy's "!" over a pickup's "Equip" and a villager's bubble over a portal's title.
TEST_F(FloatingTextsBesideLabels, EveryLabelThatFollowsSomeoneRisesClearOfEveryLabelThatStands) {
  struct Rising {
    const char* Name;
    std::function<void(Vec2 at)> Show;
  };
  const Rising risers[] = {
      {"a warning mark", [](Vec2) { Hero().ShowWarnBattleTip(true); }},
      {"a speech bubble", [](Vec2 at) { ShowEffect<TalkMessageItem>({at}, std::string("Well met, traveller.")); }},
      {"a spoken line",
       [](Vec2 at) {
         SceneObject& target = SceneObject::Create("Speaker");
         target.SetPosition(at);
         UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm,
                                 TalkMessageUIFormData{.Owner = &Hero(), .Target = &target, .MessageContents = "Hm."});
       }},
  };
  const auto labelsOnScreen = [](bool rising) {
    std::vector<Rect> shown;
    for (const FixedLabel* label : World::Get().Root().FindAllInChildren<FixedLabel>()) {
      if (label->Rises != rising || !label->Object().IsActiveInHierarchy()) continue;
      const std::optional<Rect> bounds = label->Bounds();
      if (bounds) shown.push_back(label->IsOnScreen() ? *bounds : BoundsAfter(WorldToScreen(), *bounds));
    }
    return shown;
  };
  int met = 0;
  for (const LabelKind& kind : LabelKinds()) {
    if (kind.CoversPlay || std::string_view(kind.Name) == "a warning mark") continue;
    for (const Rising& riser : risers) {
      SCOPED_TRACE(fmt::format("{} over {}", riser.Name, kind.Name));
      Game().ChangeScene(kSceneId);
      StepSeconds(0.5f);
      kind.Show();
      StepSeconds(0.3f);
      std::optional<Rect> around;
      for (const Rect& label : FixedLabel::Shown(false, WorldToScreen())) {
        if (Meet(label, CameraView()) && (!around || label.Min.y > around->Min.y)) around = label;
      }
      ASSERT_TRUE(around) << "It shows no label in the world.";
      riser.Show(around->Center());
      for (int frame = 0; frame < 25; ++frame) {
        Step();
        for (const Rect& rising : labelsOnScreen(true)) {
          for (const Rect& standing : labelsOnScreen(false)) {
            ASSERT_FALSE(Meet(rising, standing))
                << "In frame " << frame << ", " << Corners(rising) << " meets " << Corners(standing);
          }
        }
      }
      met += !labelsOnScreen(true).empty();
    }
  }
  EXPECT_GE(met, 15) << "Each that rises was shown.";
}

// A pickup's popup beside a portal, at every shape of screen and on either side: the window moves aside of the title,
// or over it, rather than hide it, as at the village's skill stand by the mine's portal.
TEST_F(FloatingTextsBesideLabels, APickupsPopupHidesNoTitleBesideIt) {
  struct Popup {
    const char* Name;
    UIFormId Form;
    void (*Drop)(Vec2 at);
  };
  const Popup popups[] = {
      {"weapon", UIFormId::HeroWeaponInfoUIForm,
       [](Vec2 at) {
         MyGameEntry::MyItemObjectPool->CreateWeaponsItem({at})->SetData(HeroWeaponsType::Hammer, 0, false);
       }},
      {"skill", UIFormId::HeroSkillInfoUIForm,
       [](Vec2 at) { MyGameEntry::MyItemObjectPool->CreateSkillsItem({at})->SetData(HeroSkillType::Dash, 0, false); }},
  };
  for (const IVec2& size : {IVec2{1280, 720}, IVec2{720, 1280}, IVec2{2400, 1080}}) {
    QuitGame();
    Options.Engine.WindowSize = size;
    for (const Popup& popup : popups) {
      for (const float beside : {-4.f, -3.f, -2.f, 2.f, 3.f, 4.f}) {
        SCOPED_TRACE(fmt::format("{}x{}, the {}'s popup, a portal {} beside", size.x, size.y, popup.Name, beside));
        Game().ChangeScene(kSceneId);
        StepSeconds(0.5f);
        MyGameEntry::MyItemObjectPool->CreateAs<PortalItem>({Hero().Position() + Vec2(beside, 0)})->SetData(2, 0);
        popup.Drop(Hero().Position());
        ASSERT_TRUE(StepUntil([&] { return UIExtension::HasUIForm(popup.Form); }, 100)) << "It does not open.";
        Step(5);
        const FramixForm& form = *UIExtension::GetUIForm(popup.Form);
        const Rect window = FindNamed(form.Object(), "Window").Get<RectTransform>().WorldBounds();
        const Rect title = BoundsAfter(
            WorldToScreen(),
            *World::Get().Root().FindAllInChildren<PortalItem>()[0]->Object().FindInChildren<FixedLabel>()->Bounds());
        EXPECT_FALSE(Meet(window, title)) << Corners(window) << " hides " << Corners(title);
      }
    }
  }
}

// Whatever writes a text into the world, in any template or scene, either floats through the play layer or is a label
// that those keep clear of.
TEST_F(FloatingTexts, EveryTextInTheWorldFloatsOrIsKeptClearOf) {
  const std::filesystem::path assets = DefaultEngineOptions().AssetFolder / "Assets/GameMain";
  std::vector<std::string> unkept;
  int texts = 0;
  for (const char* folder : {"Items", "Entities", "Templates", "Scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
      const std::string extension = entry.path().extension();
      const std::string path = std::filesystem::relative(entry.path(), assets);
      // The look that the labels and the counts that float share, and no text of its own.
      if ((extension != ".prefab" && extension != ".scene") || path == "Templates/Pickups/Label.prefab") continue;
      SceneObject* made = nullptr;
      try {
        made = &Template::Load(path)->InstantiateInactive();
      } catch (const std::exception&) {
        continue;  // a part that only stands inside the template that holds it, which is walked in turn
      }
      SceneObject& tree = *made;
      const auto kept = [](const SceneObject& object) {
        return object.FindInParents<FixedLabel>() || object.FindInParents<FloatingText>();
      };
      for (const TextMesh* text : tree.FindAllInChildren<TextMesh>()) {
        ++texts;
        if (!kept(text->Object())) unkept.push_back(path + ": " + text->Object().Path());
      }
      for (const Text* text : tree.FindAllInChildren<Text>()) {
        // One outside any canvas, or below one on the screen, is a part of a form.
        if (!text->Object().FindInParents<Canvas>() || text->Object().FindInParents<CanvasScaler>()) continue;
        ++texts;
        if (!kept(text->Object())) unkept.push_back(path + ": " + text->Object().Path());
      }
      tree.Destroy();
    }
  }
  EXPECT_GT(texts, 20);
  EXPECT_THAT(unkept, testing::IsEmpty());
}

// A menu that pauses play, as the map does outside the village, holds up neither a tip nor a text over play.
TEST_F(FloatingTexts, APauseHoldsNoneOfThemOverAMenu) {
  EnemyBaseEntity& bull = SpawnInView();
  ShowTip("A tip when the menu opens");
  Hurt(bull, {.DamageValue = 10});
  ShowEffect<BattleStatusTextItem>({bull.Position()}, std::string("Rebound"), kWhite, 1.f);
  ShowEffect<GoldFragmentItem>({bull.Position()}, 20);
  UIExtension::OpenUIForm(UIFormId::MapUIForm);
  ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::MapUIForm); }, 100));
  ASSERT_EQ(Clock::Scale(), 0) << "The map pauses play here.";
  StepSeconds(3);
  EXPECT_THAT(TipsShown(), testing::IsEmpty());
  std::vector<Drawn> world;
  AddInWorld<GeneralDamageItem>(world);
  AddInWorld<BattleStatusTextItem>(world);
  AddInWorld<CurrencyFragmentItem>(world);
  EXPECT_THAT(world, testing::IsEmpty());
}

// Twenty within forty steps, at every shape of screen, and a pickup's popup opens among them: from the top down, each
// that is shown came before the one below it, and none crosses the popup.
TEST_F(FloatingTexts, TipsReadFromTheTopInTheOrderTheyCame) {
  const auto order = [] {
    std::vector<std::pair<float, int>> shown;
    for (TipUIForm* tip : TipsShown()) {
      const std::string& text = FindNamed(tip->Object(), "Label").Get<Text>().Value;
      shown.emplace_back(-FindNamed(tip->Object(), "Tip").Get<RectTransform>().WorldBounds().Max.y,
                         std::stoi(text.substr(text.rfind(' ') + 1)));
    }
    std::ranges::sort(shown);
    std::vector<int> numbers;
    for (const auto& [top, number] : shown) numbers.push_back(number);
    return numbers;
  };
  for (const IVec2& size : {IVec2{1280, 720}, IVec2{720, 1280}, IVec2{2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    QuitGame();
    Options.Engine.WindowSize = size;
    Game().ChangeScene(kSceneId);
    int fired = 0;
    std::string outOfOrder;
    std::string overThePopup;
    EXPECT_TRUE(StayApartOnScreen([&](int frame) {
      if (frame % 2 == 0 && fired < 20) ShowTip(fmt::format("Tip {}", ++fired));
      if (frame == 12) {
        MyGameEntry::MyItemObjectPool->CreateWeaponsItem({Hero().Position()})
            ->SetData(HeroWeaponsType::Hammer, 0, false);
      }
      const std::vector<int> numbers = order();
      if (outOfOrder.empty() && !std::ranges::is_sorted(numbers))
        outOfOrder = fmt::format("in frame {}: {}", frame, testing::PrintToString(numbers));
      const FramixForm* popup = UIExtension::GetUIForm(UIFormId::HeroWeaponInfoUIForm);
      if (!popup || !overThePopup.empty()) return;
      const Rect window = FindNamed(popup->Object(), "Window").Get<RectTransform>().WorldBounds();
      for (TipUIForm* tip : TipsShown()) {
        const Rect at = FindNamed(tip->Object(), "Tip").Get<RectTransform>().WorldBounds();
        if (Meet(at, window))
          overThePopup = fmt::format("in frame {}: {} meets {}", frame, Corners(at), Corners(window));
      }
    }));
    EXPECT_EQ(fired, 20);
    EXPECT_EQ(outOfOrder, "");
    EXPECT_EQ(overThePopup, "");
  }
}

// Its number would stand at the edge of the view, far from him.
TEST_F(FloatingTexts, AHitOnSomeoneOutOfViewShowsNoNumber) {
  EnemyBaseEntity& far = SpawnEnemy("BullKing", Hero().Position().x + CameraView().Size().x);
  ASSERT_FALSE(CameraView().Grown(Vec2(2)).Contains(far.Position()));
  Hurt(far, {.DamageValue = 10});
  ShowEffect<GoldFragmentItem>({far.Position()}, 20);
  Step();
  std::vector<Drawn> shown;
  AddInWorld<GeneralDamageItem>(shown);
  AddInWorld<CurrencyFragmentItem>(shown);
  EXPECT_THAT(shown, testing::IsEmpty());

  Hurt(SpawnInView(), {.DamageValue = 10});
  ASSERT_THAT(ItemsOut<GeneralDamageItem>(), testing::SizeIs(1)) << "One in view still shows his.";
}

}  // namespace
}  // namespace qv
