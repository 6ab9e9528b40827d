// A world with the game's own layer rules, and the few things that physics tests build in it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "support/logged_errors.h"

namespace qv {

// Each test gets its own world and physics. A logged error fails the test at the end unless the
// test has removed it from m_errors.
class PhysicsFixture : public testing::Test {
 protected:
  // One frame of this length runs one physics step.
  static constexpr float kStep = 0.02f;
  static constexpr Vec2 kHeroSize{0.5f, 2};

  ~PhysicsFixture() override {
    // Clearing comes first, while the physics still exists, so that errors logged during teardown
    // are counted as well.
    m_world.Clear();
    EXPECT_THAT(m_errors.Lines, testing::IsEmpty());
  }

  template <class Kind>
  static Kind& AddCollider(LayerId layer, Vec2 position, SceneObject* parent = nullptr) {
    // The object bears its layer's name, which the notice tests compare. Layer and position are
    // set before the collider is added, and the position is in world space even under a parent.
    SceneObject& object = SceneObject::Create(std::string(layer.Name()), parent);
    object.SetLayer(layer);
    object.SetPosition(position);
    return object.Add<Kind>();
  }

  static BoxCollider& AddBox(LayerId layer, const Rect& rect) {
    auto& box = AddCollider<BoxCollider>(layer, rect.Center());
    box.SetSize(rect.Size());
    return box;
  }

  static BoxCollider& AddTrigger(LayerId layer, const Rect& rect) {
    BoxCollider& box = AddBox(layer, rect);
    box.SetTrigger(true);
    return box;
  }

  // Its top is at y = 0.
  static BoxCollider& AddFloor() { return AddBox("Ground", {{-40, -1}, {40, 0}}); }

  static CapsuleCollider& AddCharacter(Vec2 position, float gravityScale = 1, LayerId layer = "Player") {
    auto& capsule = AddCollider<CapsuleCollider>(layer, position);
    capsule.SetSize(kHeroSize);
    auto& body = capsule.Object().Add<RigidBody>();
    // Upright and without friction, a character keeps the speed that a test gives it.
    body.FreezeRotation = true;
    body.Friction = 0;
    body.GravityScale = gravityScale;
    return capsule;
  }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) m_world.RunFrame(kStep);
  }

  // As a character's state does it: the velocity is written anew before every step.
  void Drive(const Collider& character, Vec2 velocity, int steps) {
    for (int i = 0; i < steps; ++i) {
      character.Body()->Velocity = velocity;
      Step();
    }
  }

  const LayerMask m_allGround{"Ground", "Platform"};
  // Declared before the world and the physics, so it is destroyed after them.
  LoggedErrors m_errors;
  World m_world;
  Physics m_physics{PhysicsSettings(Json::Parse(ReadFile(QUORVANE_CONTENT_DIR "/settings/physics.json")))};
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {})", expected.x, expected.y)) {
  *result_listener << fmt::format("({}, {})", arg.x, arg.y);
  // The tolerance is a distance, not a limit for each axis.
  return Distance(arg, expected) <= tolerance;
}

}  // namespace qv
