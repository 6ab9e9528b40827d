/*
 * Answers where a level ends and acts on it. WorldBounds collects the bounds and map pieces from
 * physics once and tests points against them, while MapBoundsController fires an event when the
 * hero enters a fall area, hits a fall floor or stays out of view too long. The scene behaviours
 * pass limits to the map view and the play camera when the scene starts. The fog measures the
 * ground that the tile maps draw and sets a stretched strip on each side of it.
 */
#include "game/world/map/map_bounds.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/render/batcher.h"
#include "engine/render/tile_map.h"
#include "game/characters/base/object_base_entity.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/services/camera/camera_component.h"
#include "game/world/scene_setting_events.h"

namespace qv {
namespace {

constexpr float kFillReach = 200;
// Longer than any leap takes him over the top of a part of the view.
constexpr float kOutOfViewSeconds = 2;
constexpr float kFootProbe = 0.1f;
// Far beyond every level.
constexpr float kWorldReach = 100000;

ObjectBaseEntity* HeroOf(const Collider& collider) {
  return IsHeroBody(collider) ? collider.Object().Find<ObjectBaseEntity>() : nullptr;
}

}  // namespace

bool IsHeroBody(const Collider& collider) {
  return collider.Object().Tag == "Player" && collider.Layer() == LayerId("Player");
}

bool IsBound(const Collider& collider) { return collider.Object().Tag == kBoundTag; }

bool GivesNoHold(const Collider& collider) { return IsBound(collider) || collider.Object().Tag == kBarrierTag; }

bool WorldBounds::IsOutside(Vec2 place) {
  // The first call fixes the answer's data for the life of this object; bounds that appear or move
  // later are not noticed.
  if (!m_bounds) Gather();
  const bool isPastABound = std::ranges::any_of(*m_bounds, [&](const Rect& bound) {
    const Vec2 middle = bound.Center();
    // Wider than high means a roof. One over x 0 to 50 and y 20 to 22 has its middle at 21, so
    // (10, 21.5) is outside, while (60, 30) is not past this roof.
    if (bound.Size().y < bound.Size().x) return place.x >= bound.Min.x && place.x <= bound.Max.x && place.y > middle.y;
    if (place.y < bound.Min.y || place.y > bound.Max.y) return false;
    // A wall counts only at heights within its own. With one at x -2 to 0 and m_middle at 25, the
    // outside begins left of -1.
    return middle.x < m_middle ? place.x < middle.x : place.x > middle.x;
  });
  // There is no upper limit: over a piece from y -5 to 10, height 40 still belongs to the world,
  // but -6 does not.
  const auto isOverOrIn = [place](const Rect& piece) {
    return place.x >= piece.Min.x && place.x <= piece.Max.x && place.y >= piece.Min.y;
  };
  // A level without pieces is judged by its bounds alone; otherwise the empty list would put every
  // place outside.
  return isPastABound || (!m_pieces.empty() && std::ranges::none_of(m_pieces, isOverOrIn));
}

void WorldBounds::Gather() {
  // Filled even when no bound is found, so that the search is not repeated on each call.
  m_bounds.emplace();
  const Shape everywhere = Shape::Box({0, 0}, Vec2(kWorldReach));
  float west = std::numeric_limits<float>::max();
  float east = std::numeric_limits<float>::lowest();
  for (const Ref<Collider>& collider :
       Physics::Get().OverlapAll(everywhere, ContactFilter::SolidOnly(LayerMask{"Ground", "Default"}))) {
    if (!IsBound(*collider)) continue;
    const Rect box = collider->Bounds();
    m_bounds->push_back(box);
    west = std::min(west, box.Min.x);
    east = std::max(east, box.Max.x);
  }
  // Without bounds the two starting extremes cancel to 0, which no wall then reads.
  m_middle = (west + east) / 2;
  for (const Ref<Collider>& area : Physics::Get().OverlapAll(everywhere, LayerMask{"CheckMap"})) {
    if (area->Object().Tag == kMapTag) m_pieces.push_back(area->Bounds());
  }
}

void MapCameraMoveRange::Describe(Fields& fields) {
  fields("SendsAtStart", m_sendsAtStart);
  fields("MinX", m_limits.MinX);
  fields("MaxX", m_limits.MaxX);
  fields("MinY", m_limits.MinY);
  fields("MaxY", m_limits.MaxY);
  fields("MaxOffset", m_limits.Offset);
  fields("MinSize", m_limits.MinSize);
  fields("MaxSize", m_limits.MaxSize);
}

void CameraViewRange::Area::Describe(Fields& fields) {
  fields("MinX", Bounds.Min.x);
  fields("MaxX", Bounds.Max.x);
  fields("MinY", Bounds.Min.y);
  fields("MaxY", Bounds.Max.y);
  fields("Layer", Layer);
}

void CameraViewRange::Describe(Fields& fields) { fields("Areas", m_areas); }

void CameraViewRange::OnRequestStartSceneObjectBehaviourEvent() {
  std::vector<CameraComponent::ViewLayer> layers;
  for (const Area& area : m_areas) {
    if (area.Layer < 0) continue;
    // Grown before it is indexed. Areas in layers 0 and 2 give three lists, the middle one empty,
    // so a list's place stays its layer number.
    if (std::cmp_greater_equal(area.Layer, layers.size())) layers.resize(area.Layer + 1);
    layers[area.Layer].push_back(area.Bounds);
  }
  MyGameEntry::MyCamera->SetViewAreas(std::move(layers));
}

void CameraViewRange::OnRequestEndSceneObjectBehaviourEvent() { MyGameEntry::MyCamera->SetViewAreas({}); }

void MapCameraMoveRange::OnRequestStartSceneObjectBehaviourEvent() {
  // The limits go out again whenever they are asked for, whether or not they were sent at the
  // start.
  m_subscriptions.Add<RequestSetSceneMapCameraDataEventArgs>(this, &MapCameraMoveRange::SendLimits);
  if (m_sendsAtStart) SendLimits();
}

void SceneMapFog::Describe(Fields& fields) {
  fields("Above", m_above);
  fields("Below", m_below);
  fields("Left", m_left);
  fields("Right", m_right);
}

std::optional<Rect> GroundTheMapsDraw(const SceneObject& root) {
  std::optional<Rect> drawn;
  for (const TileMap* tiles : root.FindAllInChildren<TileMap>()) {
    // Maps on other layers, and those without bounds, must not widen the ground.
    if (tiles->Object().Layer() != LayerId("MapTerrain") || !tiles->LocalBounds()) continue;
    Extend(drawn, BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds()));
  }
  return drawn;
}

void SceneMapFog::OnRequestStartSceneObjectBehaviourEvent() {
  // Climbs to the topmost parent, so that the tile maps of the whole scene are measured and not
  // just those below this object.
  const SceneObject* scene = &Object();
  while (scene->Parent()) scene = scene->Parent();
  const std::optional<Rect> drawn = GroundTheMapsDraw(*scene);
  if (!drawn) return;
  for (const auto& [fill, side] : {std::pair{m_above.Get(), kUp}, std::pair{m_below.Get(), kDown},
                                   std::pair{m_left.Get(), kLeft}, std::pair{m_right.Get(), kRight}}) {
    if (!fill) continue;
    // The middle of each edge: ground from (0, 0) to (40, 20) puts the upper strip at (20, 20) and
    // the left one at (0, 10). The strip is placed before it is filled, because its length is
    // measured from where it stands.
    fill->Object().SetPosition(drawn->Center() + side * drawn->Size() / 2.f);
    fill->ExcuteFill();
  }
}

void MapBoundsController::Describe(Fields& fields) {
  fields("AllTiggerListener", m_allTiggerListener);
  fields("AllCollisionListener", m_allCollisionListener);
}

void MapBoundsController::OnCreated() {
  for (const auto& area : m_allTiggerListener) area->DOnTriggerEnter2D = {this, &MapBoundsController::OnEnterArea};
  for (const auto& body : m_allCollisionListener) body->DOnCollisionEnter2D = {this, &MapBoundsController::OnHitBody};
}

void MapBoundsController::OnFixedStep() {
  ArdunEntity* hero = MyGameEntry::MyHero ? MyGameEntry::MyHero->Hero.Get() : nullptr;
  // An absent, inactive or dead hero clears the count, so time from before does not count against
  // him afterwards.
  if (!hero || !hero->Object().IsActiveInHierarchy() || hero->IsDeath()) return m_outOfView.Reset();
  // The top of a bound, a roof over the world or a barrier, stands where nothing is drawn.
  const std::optional<CastHit> under = hero->RayToGround(hero->FootPoint() + hero->Up() * kFootProbe, 2 * kFootProbe);
  // The ray starts 0.1 above the feet and ends 0.1 below them, which finds the floor even when
  // they have sunk into it slightly.
  const bool isOnABound = under && GivesNoHold(*under->Target);
  if (!isOnABound && MyGameEntry::MyCamera->CanShow(hero->BodyCenter())) return m_outOfView.Reset();
  m_outOfView.Tick();
  if (!m_outOfView.HasReached(kOutOfViewSeconds)) return;
  // Starts the count anew before reporting, so a hero who stays out is reported again after
  // another full wait and not on every step. A single step back in view also clears it: 1.9
  // seconds out, one step in, and the wait begins again.
  m_outOfView.Reset();
  Fire(ObjectEntityDropCollisionBoundsEventArgs{.Target = hero}, this);
}

void MapBoundsController::OnEnterArea(Collider& other) {
  if (ObjectBaseEntity* hero = HeroOf(other)) Fire(ObjectEntityDropTriggerBoundsEventArgs{.Target = hero}, this);
}

void MapBoundsController::OnHitBody(const Collision& collision) {
  if (ObjectBaseEntity* hero = HeroOf(collision.Other)) {
    Fire(ObjectEntityDropCollisionBoundsEventArgs{.Target = hero}, this);
  }
}

void MapBackGroundAutoFill::Describe(Fields& fields) {
  fields("FillsAtOnce", m_fillsAtOnce);
  fields("DefaultLength", m_defaultLength);
  fields("Target", m_tfTarget);
  fields("MinDistance", m_minDistance);
  fields("EnableCheck", m_enableCheck);
  fields("EnableOffset", m_enableOffset);
  fields("OffsetValue", m_offsetValue);
}

void MapBackGroundAutoFill::OnCreated() {
  if (!m_tfTarget) m_tfTarget = &Object().Child(0);
  if (m_fillsAtOnce) ExcuteFill();
}

float MapBackGroundAutoFill::MeasureLength() const {
  if (!m_enableCheck) return m_defaultLength;
  for (const CastHit& hit : Physics::Get().RaycastAll(Position(), -Object().Up(), kFillReach, LayerMask::All())) {
    // The least distance passes over a piece that the strip starts on or beside: with a minimum of
    // 1, a hit at 0.4 is skipped and one at 12 is taken. When nothing fits within reach, the
    // default length holds.
    if (hit.Target->Object().Tag == kMapTag && hit.Distance >= m_minDistance) return hit.Distance;
  }
  return m_defaultLength;
}

void MapBackGroundAutoFill::ExcuteFill() {
  // The target is one unit long, so its vertical scale is the length itself; the width is kept.
  m_tfTarget->SetLocalScale({m_tfTarget->LocalScale().x, MeasureLength()});
  ExcuteOffset();
}

void MapBackGroundAutoFill::ExcuteOffset() {
  if (m_enableOffset) m_tfTarget->SetLocalPosition({m_tfTarget->LocalPosition().x, m_offsetValue});
}

}  // namespace qv
