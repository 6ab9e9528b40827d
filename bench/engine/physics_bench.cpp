// A crowded level: characters pace their floors under a camera box, probing as the game's states do.
// With 100 of them a step should take at most 0.5 ms and allocate nothing.
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace qv {
namespace {

// Builds a level of five storeys, puts walkers on its floors and times whole world frames, so that
// the walkers' probes and the physics step are measured together. World and Physics have to exist
// before BuildLevel, which creates the objects and bodies. A long warm-up comes before allocations
// are counted and frames are timed.
constexpr Vec2 kBodySize{0.5f, 2};
constexpr float kRadius = 0.25f;
constexpr float kWalkSpeed = 3;
constexpr int kStoreys = 5;
constexpr float kStoreyHeight = 8;
constexpr float kLevelWidth = 100;
constexpr int kWarmUpSteps = 4000;

template <class Kind>
Kind& AddCollider(LayerId layer, Vec2 center, Vec2 size) {
  SceneObject& object = SceneObject::Create("");
  object.SetLayer(layer);
  object.SetPosition(center);
  Kind& collider = object.Add<Kind>();
  collider.SetSize(size);
  return collider;
}

// Makes ten queries a step, and turns at walls.
class Walker : public Component {
 private:
  void OnCreated() override {
    m_body = &Object().Add<RigidBody>();
    // Frozen rotation keeps the capsule upright, and without friction the floor does not slow it.
    m_body->FreezeRotation = true;
    m_body->Friction = 0;
  }

  void OnFixedStep() override {
    Physics& physics = Physics::Get();
    const Vec2 center = Position();
    const Vec2 ahead{m_facing, 0};
    // The centre is 0.75 down and the radius 0.25, so the circle reaches the same lowest point as
    // the capsule, 1 below the centre.
    const Shape foot = Shape::Circle(center + kDown * 0.75f, kRadius);
    const Shape body = Shape::Capsule(center, kBodySize);

    physics.OverlapAll(foot, m_ground, m_colliders);
    physics.OverlapAll(Shape::Box(center, {0.5f, 1.58f}), m_ground, m_colliders);
    physics.OverlapAll(body, m_function, m_colliders);
    physics.OverlapAll(Shape::Box(center + ahead, {1.5f, 1}), m_enemies, m_colliders);
    physics.CastAll(foot, kDown, kUnlimited, m_ground, m_hits);
    benchmark::DoNotOptimize(physics.Overlaps(body, m_water));
    benchmark::DoNotOptimize(physics.Overlaps(Shape::Point(center + kUp), m_water));
    benchmark::DoNotOptimize(physics.Cast(Shape::Box(center, {0.49f, 0.49f}), kUp, kUnlimited, m_ground));
    benchmark::DoNotOptimize(physics.Raycast(center + ahead, kDown, 2, m_ground));
    // The flip comes before the velocity is set, so the walker turns within this step. The right
    // wall's face is at 99.5 and the capsule is 0.25 wide on either side, so with a reach of 1 the
    // turn comes near x = 98.25.
    if (physics.Cast(body, ahead, 1, m_ground)) m_facing = -m_facing;
    m_body->Velocity = {m_facing * kWalkSpeed, 0};
  }

  const LayerMask m_ground{"Ground", "Platform"};
  const LayerMask m_function{"Function"};
  const LayerMask m_enemies{"Enemy"};
  const LayerMask m_water{"Water"};
  Ref<RigidBody> m_body;
  float m_facing = 1;
  ColliderList m_colliders;
  CastHitList m_hits;
};

void BuildLevel(int characters) {
  constexpr float kLevelHeight = kStoreys * kStoreyHeight;
  for (const float x : {0.f, kLevelWidth}) AddCollider<BoxCollider>("Ground", {x, kLevelHeight / 2}, {1, kLevelHeight});
  AddCollider<BoxCollider>("Camera", {kLevelWidth / 2, kLevelHeight / 2}, {72, 36}).SetTrigger(true);
  for (int storey = 0; storey < kStoreys; ++storey) {
    const float y = storey * kStoreyHeight;
    AddCollider<BoxCollider>("Water", {30, y + 0.5f}, {8, 1}).SetTrigger(true);
    // Slabs 20 wide, centred on 10, 30, 50, 70 and 90, join into an unbroken floor from 0 to 100
    // with its top at y.
    for (float x = 10; x < kLevelWidth; x += 20) {
      AddCollider<BoxCollider>("Ground", {x, y - 0.5f}, {20, 1});
      AddCollider<BoxCollider>("Platform", {x, y + 3}, {5, 0.2f});
      AddCollider<BoxCollider>("Function", {x, y + 1.25f}, {0.6f, 2.5f}).SetTrigger(true);
    }
  }
  for (int i = 0; i < characters; ++i) {
    // Of 100 characters, number 7 stands at x = 2 + 96 * 7 / 100 = 8.72 on storey 2, at y = 17,
    // which is half a body above that floor.
    const Vec2 place{2 + (kLevelWidth - 4) * i / characters, i % kStoreys * kStoreyHeight + 1};
    AddCollider<CapsuleCollider>("Enemy", place, kBodySize).Object().Add<Walker>();
  }
}

void PhysicsStepWithProbingCapsules(benchmark::State& state) {
  const Assets assets(QUORVANE_ASSET_DIR);
  World world;
  const Physics physics(PhysicsSettings(assets.ReadJson(PhysicsSettings::kAssetPath)));
  BuildLevel(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmUpSteps; ++i) world.RunFrame(Clock::FixedStep());

  const AllocationCounter allocations(state);
  for (auto _ : state) world.RunFrame(Clock::FixedStep());
}
BENCHMARK(PhysicsStepWithProbingCapsules)->Arg(100)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
