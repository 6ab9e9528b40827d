// The edges of a level: how far its map view reaches, what catches a falling hero, and what fills the space outside.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/step_timer.h"
#include "game/services/collider_listener.h"
#include "game/world/map/map_events.h"
#include "game/world/scene_behaviour.h"

namespace qv {

// The tag of a piece's bounds box.
inline constexpr std::string_view kMapTag = "Map";
// The tag of the walls and roofs that close a level where nothing is drawn. They stop whatever moves, but nobody
// climbs them, or the hero would wall-jump up into the empty sky.
inline constexpr std::string_view kBoundTag = "Bound";
// The tag of the walls and lids that shut a room while its fight is on. Like a bound they stop whatever moves and give
// no hold, so that nobody climbs out over them, but the world goes on behind them.
inline constexpr std::string_view kBarrierTag = "Barrier";

bool IsHeroBody(const Collider& collider);
// One of the walls and roofs above, where nothing is drawn.
bool IsBound(const Collider& collider);
// A bound or a barrier: nothing to climb, hang from or stand on.
bool GivesNoHold(const Collider& collider);

// Where the world ends: past a bound, the walls at its sides and the roofs over it, each of which walls off the
// stretch along its length (past a roof's middle lies the outside; past a wall's, the side away from the middle of
// all the bounds); and, in a level made of pieces, wherever no piece lies below or around. Gathered when first asked.
class WorldBounds {
 public:
  bool IsOutside(Vec2 place);

 private:
  void Gather();

  std::optional<std::vector<Rect>> m_bounds;
  std::vector<Rect> m_pieces;
  float m_middle = 0;
};

// The map view's limits in a hand-made scene.
class MapCameraMoveRange : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void SendLimits() { Fire(m_limits, this); }

  bool m_sendsAtStart = true;
  SetMapCameraDataEventArgs m_limits{.MinSize = 10, .MaxSize = 70};
};

// The play camera's limits in a hand-made scene, from its start to its end: its parts from one end to the other, each
// a run of rooms of one depth with a little of the lit rock about them, and any that lie over those in a layer of
// their own.
class CameraViewRange : public SceneBehaviour {
 public:
  struct Area {
    Rect Bounds;
    int Layer = 0;
    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override;

  std::vector<Area> m_areas;
};

// Reports a hero who has fallen out of the level: first into an area, then onto a floor below it. One who is wherever
// the view cannot show him for a while, as under the floor, over a level's sky or on the rock over a room, is
// reported as fallen too, and so put back where it can.
class MapBoundsController : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFixedStep() override;
  void OnEnterArea(Collider& other);
  void OnHitBody(const Collision& collision);

  std::vector<Ref<ColliderListener>> m_allTiggerListener;
  std::vector<Ref<ColliderListener>> m_allCollisionListener;
  StepTimer m_outOfView;
};

// Stretches a strip, one unit long, down to the next piece of the map.
class MapBackGroundAutoFill : public Component {
 public:
  void Describe(Fields& fields) override;

  void ExcuteFill();
  void ExcuteOffset();

 private:
  void OnCreated() override;
  float MeasureLength() const;

  bool m_fillsAtOnce = false;
  float m_defaultLength = 200;
  Ref<SceneObject> m_tfTarget;  // the first child, unless it is set
  float m_minDistance = 1;
  bool m_enableCheck = true;
  bool m_enableOffset = true;
  float m_offsetValue = 0.05f;
};

// All the ground under `root` that the maps draw, the rock of its aprons too.
std::optional<Rect> GroundTheMapsDraw(const SceneObject& root);

// The fog over the maps of a hand-made scene, past all the ground that they draw and on every side of it, as it lies
// over a generated level's before the hero has come near: the maps show rock or fog beyond the scene, never open air.
class SceneMapFog : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;

  Ref<MapBackGroundAutoFill> m_above, m_below, m_left, m_right;
};

}  // namespace qv
