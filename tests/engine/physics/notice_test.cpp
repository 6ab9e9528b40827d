/*
 * Checks which contact notices listeners receive, in which order and how often. A Recorder added
 * to an object turns each callback into a short text, and a test moves or changes colliders, steps
 * the world and compares the texts taken so far. The second word of a text is the other object's
 * name, which the fixture sets to its layer, so "enter Player" means that a collider on the Player
 * layer came in. Take empties the record, so each check covers only what happened since the one
 * before.
 */
#include "engine/physics/physics_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public Component, public ContactListener {
 public:
  // Runs after the enter has been noted, so the record stays complete even if the callback throws
  // or removes an object. Collisions do not call it.
  std::function<void(Collider&)> WhenEntered;
  // Written by OnCollisionEnter alone; later presses leave it as it was.
  Vec2 LastNormal;
  // Handed out by HearsStays. When false, the listener still hears enters and exits.
  bool WantsStays = true;

  // What was heard since the last call.
  std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (WhenEntered) WhenEntered(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Note("hit", collision.Other);
    LastNormal = collision.Normal;
  }
  void OnCollisionStay(const Collision& collision) override { Note("press", collision.Other); }
  void OnCollisionExit(const Collision& collision) override { Note("part", collision.Other); }
  bool HearsStays() const override { return WantsStays; }

 private:
  void Note(std::string_view what, Collider& other) {
    m_heard.push_back(fmt::format("{} {}", what, other.Object().Name));
  }

  std::vector<std::string> m_heard;
};

class PhysicsNotices : public PhysicsFixture {
 protected:
  // Adds a new Recorder on every call, so one object can hold several listeners with separate
  // records.
  static Recorder& Listen(const Collider& collider) { return collider.Object().Add<Recorder>(); }
  static constexpr Rect kArea{{-2, -2}, {2, 2}};
};

TEST_F(PhysicsNotices, TwoBodilessTriggersNoticeEachOther) {
  Recorder& camera = Listen(AddTrigger("Camera", kArea));
  BoxCollider& piece = AddTrigger("CheckMap", {{1, 1}, {3, 3}});
  Recorder& heardByPiece = Listen(piece);
  Step(3);
  piece.Object().Translate({5, 0});
  Step(2);
  piece.Object().Translate({-5, 0});
  Step();
  // One notice per step while the two overlap: three steps give an enter and two stays. Of the two
  // steps apart only the first tells an exit, and coming back starts again with an enter.
  EXPECT_THAT(camera.Take(),
              ElementsAre("enter CheckMap", "stay CheckMap", "stay CheckMap", "exit CheckMap", "enter CheckMap"));
  EXPECT_THAT(heardByPiece.Take(),
              ElementsAre("enter Camera", "stay Camera", "stay Camera", "exit Camera", "enter Camera"));
}

TEST_F(PhysicsNotices, EachListenerOfAnObjectHearsWhatItAsksFor) {
  const BoxCollider& camera = AddTrigger("Camera", kArea);
  Recorder& quiet = Listen(camera);
  quiet.WantsStays = false;
  Recorder& first = Listen(camera);
  Recorder* latecomer = nullptr;
  // This adds a component to the very object whose listeners are being told, so the list grows
  // while it is being worked through.
  first.WhenEntered = [&](Collider&) { latecomer = &Listen(camera); };
  BoxCollider& piece = AddTrigger("CheckMap", {{1, 1}, {3, 3}});
  Step(2);
  piece.Object().Translate({5, 0});
  Step();
  EXPECT_THAT(quiet.Take(), ElementsAre("enter CheckMap", "exit CheckMap"));
  EXPECT_THAT(first.Take(), ElementsAre("enter CheckMap", "stay CheckMap", "exit CheckMap"));
  // One added while the enter is told hears it still.
  ASSERT_NE(latecomer, nullptr);
  EXPECT_THAT(latecomer->Take(), ElementsAre("enter CheckMap", "stay CheckMap", "exit CheckMap"));
}

TEST_F(PhysicsNotices, ReshapingOrFlippingACapsuleRaisesNothing) {
  Recorder& water = Listen(AddTrigger("Water", kArea));
  Recorder& pot = Listen(AddBox("Prop", kArea));
  CapsuleCollider& hero = AddCharacter({}, 0);
  Step();
  EXPECT_THAT(water.Take(), ElementsAre("enter Player"));
  const std::function<void()> changes[] = {
      [&] {
        hero.SetSize({0.5f, 1.4f});
      },
      [&] { hero.SetTrigger(true); },
      [&] { hero.SetTrigger(false); },
      [&] { hero.Object().SetParent(&SceneObject::Create("Raft")); },
  };
  // The hero overlaps the water throughout, so each change may bring one stay and nothing else. An
  // exit followed by a new enter would mean that the change had broken the pair.
  for (const auto& change : changes) {
    change();
    Step();
    EXPECT_THAT(water.Take(), ElementsAre("stay Player"));
  }
  EXPECT_THAT(pot.Take(), IsEmpty());
}

TEST_F(PhysicsNotices, CollisionIsOnePairThatOutlastsAFlip) {
  AddBox("Ground", {{1, -5}, {2, 5}});
  CapsuleCollider& hero = AddCharacter({0.7f, 0}, 0);
  Recorder& heard = Listen(hero);
  Drive(hero, {5, 0}, 2);
  EXPECT_THAT(heard.Take(), ElementsAre("hit Ground", "press Ground"));
  // The normal points from the other collider towards the listener, here left, away from the wall.
  EXPECT_THAT(heard.LastNormal, IsNear(kLeft, 0.001f));
  for (const bool isTrigger : {true, false}) {
    hero.SetTrigger(isTrigger);
    Drive(hero, {}, 1);
  }
  Drive(hero, {-5, 0}, 4);
  // As a trigger the hero hears "stay" in place of "press", with no "part" or "enter" between,
  // because the pair lives on. The first step away still tells a press; the part follows a step
  // later, and only once.
  EXPECT_THAT(heard.Take(), ElementsAre("stay Ground", "press Ground", "press Ground", "part Ground"));
}

TEST_F(PhysicsNotices, PassingUpThroughAPlatformIsNoCollision) {
  Recorder& platform = Listen(AddBox("Platform", {{-3, 2.8f}, {3, 3}}));
  // 40 steps at 8 lift the hero by 6.4, so its feet end at 5.4, well above the platform's top at
  // 3.
  Drive(AddCharacter({}, 0), {0, 8}, 40);
  EXPECT_THAT(platform.Take(), IsEmpty());
}

TEST_F(PhysicsNotices, LeavingTheWorldRaisesExitAtOnceOnBothSides) {
  Recorder& area = Listen(AddTrigger("Default", kArea));
  const std::function<void(Collider&)> ways[] = {
      [](Collider& collider) { collider.SetEnabled(false); },
      [](Collider& collider) { collider.Object().SetActive(false); },
      [](Collider& collider) { collider.Object().Destroy(); },
  };
  for (const auto& leave : ways) {
    CapsuleCollider& hero = AddCharacter({}, 0);
    Recorder& heardByHero = Listen(hero);
    Step();
    leave(hero);
    // No step has run since the hero left, so the exit must have been told within the call itself.
    EXPECT_THAT(area.Take(), ElementsAre("enter Player", "exit Player"));
    // After Destroy this still reads a component of the destroyed object, so it has to come before
    // the next step.
    EXPECT_THAT(heardByHero.Take(), ElementsAre("enter Default", "exit Default"));
    Step(2);
    EXPECT_THAT(area.Take(), IsEmpty());
  }
}

TEST_F(PhysicsNotices, NoticeReachesTheBodysObjectToo) {
  AddCharacter({1.5f, 0}, 0);
  CapsuleCollider& enemy = AddCharacter({}, 0, "Enemy");
  auto& sensor = AddCollider<CircleCollider>("Sensor", {}, &enemy.Object());
  sensor.SetTrigger(true);
  sensor.SetRadius(2);
  // Only the sensor reaches the player: its radius is 2, while the two capsules are 1.5 apart and
  // 0.5 wide. The sensor has no body of its own, so its notices also go to the enemy that carries
  // it.
  const std::array recorders{&Listen(sensor), &Listen(enemy)};
  Step();
  enemy.Object().SetActive(false);
  for (Recorder* recorder : recorders) EXPECT_THAT(recorder->Take(), ElementsAre("enter Player", "exit Player"));
}

TEST_F(PhysicsNotices, CameraOnlySensesACharactersMainCollider) {
  AddTrigger("Camera", kArea);
  CapsuleCollider& hero = AddCharacter({}, 0);
  Recorder& heard = Listen(hero);
  for (const LayerId layer : {"Shell", "Sensor", "PlayerIgnorePlatform"}) {
    AddCollider<CapsuleCollider>(layer, {}, &hero.Object());
  }
  Step();
  // Had the camera sensed one of the children, the hero would have heard a further enter, and
  // switching the child off would add an exit.
  for (SceneObject* child : hero.Object().Children()) child->SetActive(false);
  EXPECT_THAT(heard.Take(), ElementsAre("enter Camera"));
}

TEST_F(PhysicsNotices, HitBoxFindsItsVictimAndRaisesNothing) {
  CapsuleCollider& enemy = AddCharacter({-1.5f, 0}, 0, "Enemy");
  Recorder& heard = Listen(enemy);
  auto& hitBox = AddCollider<BoxCollider>("Default", {}, &AddCharacter({}, 0).Object());
  hitBox.SetOffset({1, 0});
  hitBox.Object().SetActive(false);
  // The box is active only between two steps, so no step sees it and no notice arises. The query
  // answers at once, and the scale of -1 mirrors the offset from x = 1 to x = -1, where the enemy
  // is.
  const auto swing = [&](float facing) {
    hitBox.Object().SetLocalScale({facing, 1});
    hitBox.Object().SetActive(true);
    const ColliderList victims = hitBox.Overlapping(LayerMask{"Enemy"});
    hitBox.Object().SetActive(false);
    Step();
    return victims;
  };
  EXPECT_THAT(swing(1), IsEmpty());
  EXPECT_THAT(swing(-1), ElementsAre(&enemy));
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(PhysicsNotices, ShotThatVanishesOnItsFirstHitHitsNobodyElse) {
  Recorder& shot = Listen(AddTrigger("Attack", kArea));
  // Switching the shot off while it is being told its first enter raises the exit at once. The
  // bystander, which lies in the same area from the start, must then not be told of a shot that is
  // gone.
  shot.WhenEntered = [&](Collider& victim) {
    shot.Object().SetActive(false);
    victim.Object().Destroy();
  };
  AddCharacter({}, 0, "Enemy");
  Recorder& bystander = Listen(AddCharacter({1, 0}, 0));
  Step(3);
  EXPECT_THAT(shot.Take(), ElementsAre("enter Enemy", "exit Enemy"));
  EXPECT_THAT(bystander.Take(), IsEmpty());
}

TEST_F(PhysicsNotices, FailingListenerDoesNotSilenceTheOthers) {
  Listen(AddTrigger("Default", kArea)).WhenEntered = [](Collider&) { throw std::runtime_error("broken trap"); };
  Recorder& hero = Listen(AddCharacter({}, 0));
  Step();
  EXPECT_THAT(hero.Take(), ElementsAre("enter Default"));
  // The exception is logged once instead of ending the step. The lines are taken out here because
  // the fixture's destructor expects none to be left.
  EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre(testing::HasSubstr("broken trap")));
}

}  // namespace
}  // namespace qv
