/*
 * Provokes short-lived visual effects and checks what appears, where it stands and when it is
 * gone. A typical test hurts an enemy or calls ShowEffect, steps the game on, and asks ItemsOut
 * for the items of one class still in use. The waits between the checks matter, since an effect
 * left over from an earlier blow would be counted by the next query. The last two tests look at
 * plain scene objects instead, the discs cut from a sprite and a turning wheel.
 */
#include "game/enemies/enemy_fixture.h"
#include "game/items/effects/blood_items.h"
#include "game/items/effects/debris_items.h"
#include "game/items/effects/electric_line.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/spin.h"
#include "game/items/effects/sprite_split_item.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/effects/warning_items.h"
#include "game/savedata/game_data_component.h"

namespace qv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Effects : public EnemyTest {};

TEST_F(Effects, AWoundShowsOnTheBarAndADeathBursts) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing", Hero().Position().x + 4);  // in view, where its number shows
  ASSERT_THAT(ItemsOut<HpItem>(), SizeIs(1));
  // The reference is kept across the blow, so the check after it reads the same bar and not a new
  // one.
  const SceneObject& fill = ItemsOut<HpItem>()[0]->Object().At("Fill");
  EXPECT_EQ(fill.LocalScale().x, 1);

  Hurt(bull, {.DamageValue = 20});
  // The loss is read back from the bull, so the number shown is compared with what the blow really
  // took and not with the 20 asked for.
  const int lost = bull.HpValue() - bull.CurrentHp();
  EXPECT_FLOAT_EQ(fill.LocalScale().x, static_cast<float>(bull.CurrentHp()) / bull.HpValue());
  ASSERT_THAT(ItemsOut<GeneralDamageItem>(), SizeIs(1));
  EXPECT_EQ(ItemsOut<GeneralDamageItem>()[0]->Object().FindInChildren<TextMesh>()->Value, std::to_string(lost));
  EXPECT_THAT(ItemsOut<BloodItem>(), SizeIs(1));

  // Long enough for the blood of the first blow to go back. Otherwise it would still be out after
  // the killing blow, and the check that a death makes none would fail.
  StepSeconds(1.2f);
  Hurt(bull, {.DamageValue = 1e6});
  EXPECT_THAT(ItemsOut<BloodItem>(), IsEmpty());
  EXPECT_THAT(ItemsOut<BloodExplosionItem>(), SizeIs(1));
  // Gives the pieces time to fall and settle. Their centres must then lie between 0 and 0.2 above
  // zero height.
  StepSeconds(3);
  ASSERT_THAT(ItemsOut<DebrisItem>(), SizeIs(1));
  for (const RigidBody* piece : ItemsOut<DebrisItem>()[0]->Object().FindAllInChildren<RigidBody>()) {
    EXPECT_NEAR(piece->Position().y, 0.1f, 0.1f) << "It should lie on the floor.";
  }
  EXPECT_THAT(ItemsOut<HpItem>(), IsEmpty());
}

// The proving ground's back wall stands from x = -78 to -63; the arena has none.
TEST_F(Effects, ADeathStainsTheBackWallBehindItAndNothingElse) {
  // The wall case runs first and waits until its stain is gone, so the arena case starts with none
  // out and its count of 0 means something.
  for (const auto& [x, stains] : {std::pair{-70.f, true}, std::pair{kArenaX, false}}) {
    EnemyBaseEntity& bull = SpawnEnemy("BullKing", x);
    // Read before the killing blow, so the stain is compared with where the bull stood and not
    // with where its body ends up.
    const Vec2 diedAt = bull.Position();
    Hurt(bull, {.DamageValue = 1e6});
    const std::vector<WallBloodItem*> out = ItemsOut<WallBloodItem>();
    ASSERT_EQ(out.size(), stains ? 1 : 0) << "at x = " << x;
    if (!stains) continue;
    const WallBloodItem& stain = *out[0];
    EXPECT_THAT(stain.Position(), IsNear(diedAt + Vec2(0, 1)));
    // Finds the wall through physics, apart from the stain itself. Exactly one may match, or
    // walls[0] might not be the wall whose depth the stain is measured against.
    const ColliderList walls = Physics::Get().OverlapAll(Shape::Circle(diedAt, 1), LayerMask{"BackWall"});
    ASSERT_THAT(walls, SizeIs(1));
    EXPECT_EQ(walls[0]->Object().Tag, "BackGroundWall");
    EXPECT_FLOAT_EQ(stain.Object().Z(), walls[0]->Object().Z() - 0.01f) << "just before the wall";
    StepSeconds(6.5f);
    EXPECT_THAT(ItemsOut<WallBloodItem>(), IsEmpty()) << "it fades and goes back";
  }
}

TEST_F(Effects, WarningsComeOneAtATimeAndCanBeSwitchedOff) {
  Hero().ShowWarnAttackTip(true);
  Hero().ShowWarnAttackTip(true);
  EXPECT_THAT(ItemsOut<WarnAttackTipItem>(), SizeIs(1));
  EXPECT_TRUE(Hero().ShowWarnAttack());
  EXPECT_FALSE(Hero().ShowWarnBattle());
  // Outlasts the mark. The pool must be empty again before the switch is tried, or an old mark
  // would hide whether a new one was refused.
  StepSeconds(0.6f);
  EXPECT_THAT(ItemsOut<WarnAttackTipItem>(), IsEmpty());
  EXPECT_FALSE(Hero().ShowWarnAttack()) << "a returned mark is no longer shown";
  MyGameEntry::MyGameData->MyData.EnableBattleWarnTip = false;
  Hero().ShowWarnAttackTip(true);
  EXPECT_THAT(ItemsOut<WarnAttackTipItem>(), IsEmpty());
}

// Feeds effects an end that is destroyed while they run, a line from a point to itself, and a
// style number that fits none of the styles.
TEST_F(Effects, OddDataDoesNoHarm) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  doomed.SetPosition({3, 1});
  ShowEffect<ElectricLineItem>({}, 1, Hero().Object(), doomed, 1);
  ShowEffect<QuickSilverFlashEffectItem>({}, Vec2(0, 1), doomed, 0.1f);
  ShowEffect<AttackDirectionLineItem>({}, 1, kUp, kUp);
  ShowEffect<SprayItem>({}, 9);
  // Lets the effects run on the living object first, so they have a position of it, (3, 1), to
  // keep once it is destroyed.
  Step(2);
  doomed.Destroy();
  Step(10);

  EXPECT_THAT(ItemsOut<QuickSilverFlashEffectItem>().at(0)->Position(), IsNear({3, 1}));
  EXPECT_THAT(ItemsOut<ElectricLineItem>().at(0)->Object().At("Blessing").Get<LineRenderer>().Points.back(),
              IsNear({3, 1}, 0.26f));
  // Start and end are both kUp, so the length is zero. Comparing with 0 also catches a NaN from
  // dividing by it, as NaN equals nothing.
  EXPECT_EQ(ItemsOut<AttackDirectionLineItem>().at(0)->Object().FindInChildren<LineRenderer>()->Material->Offset.x, 0);
  for (const SceneObject* style : ItemsOut<SprayItem>().at(0)->Object().At("Effect").Children())
    EXPECT_FALSE(style->IsActiveSelf());
}

TEST_F(Effects, AWindstormPushesForItsFirstSecondOnly) {
  ShowEffect<SnowGirlWindstormItem>({{-1, 1}});
  StepSeconds(1.1f);
  EXPECT_GT(Hero().Position().x, 2);
  // Back beside the storm at x = -1, where any push left in it would move him off 0 within the
  // half second.
  PlaceHero({0, 1});
  StepSeconds(0.5f);
  EXPECT_NEAR(Hero().Position().x, 0, 0.01f);
}

TEST_F(Effects, ASplitMakesDiscsOfWhatIsPaintedAndReleasesThem) {
  Bitmap picture(40, 40);
  // Paints 18 of the 40 rows and leaves the other 22 as they were, so the two pieces expected come
  // from the painted strip alone.
  picture.Paste(Bitmap(40, 18, {255, 0, 0, 255}), 0, 22);
  auto& source = SceneObject::Create("Source").Add<SpriteRenderer>();
  source.Sprite = Sprite::Of(std::make_shared<Texture>(picture));
  auto* split = CreateItem<SpriteSplitItem>({{5, 3}});
  split->SetData(source);

  const std::vector<RigidBody*> pieces = split->Object().FindAllInChildren<RigidBody>();
  ASSERT_THAT(pieces, SizeIs(2));
  EXPECT_THAT(pieces[0]->Object().LocalPosition(), IsNear({-0.21f, -0.21f}, 0.001f));
  // A weak pointer, so the test does not itself keep the texture alive and expired() later shows
  // that the split has let go of it.
  const std::weak_ptr<Texture> texture = pieces[0]->Object().Get<SpriteRenderer>().Sprite->Source;
  EXPECT_EQ(texture.lock()->Pixels().At(6, 6).a, 255);
  EXPECT_EQ(texture.lock()->Pixels().At(0, 12).a, 0);
  StepSeconds(1.8f);
  EXPECT_TRUE(texture.expired());
}

TEST_F(Effects, AControlledSpinEasesUpAndComesToRest) {
  SceneObject& wheel = SceneObject::Create("Wheel");
  auto& spin = wheel.Add<RotateControl>();
  spin.Target = &wheel;
  spin.RotateDirection = {0, 0, 5};
  StepSeconds(2);
  // Stopping starts the slowing down. By the time it rests the wheel must have turned about 100 in
  // all, which is 50 a second for the 2 s it was running.
  spin.Run = false;
  StepSeconds(3);
  // What the start lost, the stop makes up.
  EXPECT_NEAR(wheel.LocalRotation(), 100, 1.5f);
  EXPECT_NEAR(spin.CurrentSpeed, 0, 0.001f);
}

}  // namespace
}  // namespace qv
