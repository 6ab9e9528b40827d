// The fixture of tests that play in content/scenes/ProvingGround.scene, whose header says what lies where. The hero
// stands under control at x = 0, on a floor at y = 0.
#pragma once

#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/puppet.h"

namespace qv {

class ProvingGround : public GameTest {
 protected:
  static constexpr int kSceneId = 99;
  // The ledge, 3 high, and the chasm, which has no bottom.
  static constexpr float kLedgeStart = 44;
  static constexpr float kLedgeEnd = 50;
  static constexpr float kChasmStart = 71;

  void SetUp() override { Game().ChangeScene(kSceneId); }

  // Its position, which PlaceHero sets, is the centre of its body: 1 above the floor.
  static ArdunEntity& Hero() { return ShownHero(); }
  // Runs the frames until it is shown. At offset zero its feet are level with the hero's.
  template <class Kind = ObjectBaseEntity>
  Kind& Spawn(int typeId, Vec2 offset) {
    return dynamic_cast<Kind&>(SpawnBesideHero(Game(), typeId, offset));
  }

  // A held key arrives with the next frame. Press runs a frame after the press and another after the release.
  void Hold(Key key) { Game().SetKey(key, true); }
  void Release(Key key) { Game().SetKey(key, false); }
  void Press(Key key) { Game().Press(key); }

  void StepSeconds(float seconds) { Game().StepSeconds(seconds); }
  // Stands at x on the floor, or with his body's centre at that point, and presses the use key, with a moment
  // before and after.
  void UseAt(float x) { UseAt(Vec2{x, 1.01f}); }
  void UseAt(Vec2 at) {
    PlaceHero(at);
    StepSeconds(0.2f);
    Press(Key::O);
    StepSeconds(0.2f);
  }
  void StepToApex() {
    StepUntil([this] { return Hero().MoveOffsetVelocity().y <= 0; });
  }

  // The items of that kind that are out of their pool.
  template <class Item>
  static std::vector<Item*> ItemsOut() {
    std::vector<Item*> items = World::Get().Root().FindAllInChildren<Item>();
    std::erase_if(items, [](const Item* item) { return !item->IsSpawned(); });
    return items;
  }
};

// Counts the events of one kind from its creation on.
template <class E>
struct EventCounter : Tracked {
  EventCounter() {
    Subscribe<E>(this, [this] { ++Count; });
  }
  int Count = 0;
};

MATCHER_P2(IsWithin, point, tolerance, fmt::format("is near ({}, {})", point.x, point.y)) {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, point) <= tolerance;
}
inline auto IsNear(Vec2 point, float tolerance = 0.03f) { return IsWithin(point, tolerance); }

}  // namespace qv
