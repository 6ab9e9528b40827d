#include "game/characters/states/fsm_walker_logic_base.h"

#include "game/characters/base/object_base_entity.h"
#include "game/world/mechanisms/trap_courses.h"
#include "game/world/scenery/waters.h"

namespace qv {
namespace {

// Water lies this far under a bank, and deeper.
constexpr float kBelowBank = 0.5f;

}  // namespace

void FsmWalkerLogicBase::AppressGround(float maxDistance) {
  ObjectBaseEntity& body = ObjectEntity();
  if (body.OnAllGround()) return;
  const std::optional<float> gap = body.CheckGroundDistance(body.FootCenter(), -body.Up());
  if (!gap) return;
  GroundDistance = *gap;
  if (GroundDistance <= maxDistance) body.Object().SetPosition(body.Position() - body.Up() * GroundDistance);
}

void FsmWalkerLogicBase::SetVelocity(Vec2 local) {
  ObjectEntity().MoveVelocity = local;
  ObjectEntity().SetMoveOffsetVelocity(local);
}

void FsmWalkerLogicBase::Walk(float speed) {
  SetVelocity(Vec2{speed, ObjectEntity().Data().GravityPower} * FixedDeltaTime);
  ObjectEntity().SetBodyDirection(speed);
}

void FsmWalkerLogicBase::Fall() {
  const ObjectBaseEntityData& data = ObjectEntity().Data();
  const float speed = ObjectEntity().MoveVelocity.y + FixedDeltaTime * data.GravityPower;
  SetVelocity({0, Clamp(speed, data.MaxDropSpeed, data.JumpPower)});
}

void FsmWalkerLogicBase::StandOrFall() { ObjectEntity().OnAllGround() ? StandStill() : Fall(); }

void FsmWalkerLogicBase::FaceTowards(Vec2 point) {
  ObjectEntity().SetBodyDirection(ObjectEntity().GetTargetHorizontalDirection(point));
}

// Only the hero swims: a floor under water is none to walk on.
bool FsmWalkerLogicBase::HasDryFloorAt(Vec2 direction, float distance) const {
  const ObjectBaseEntity& body = ObjectEntity();
  const std::optional<Vec2> floor = body.GetHorizontalDownGround(direction, distance, body.Height() / 2);
  return floor && IsDryFloor(*floor, Pits::Ignored);
}

// A drop stops a walker a body's width short of it, and water only at its very bank, from where its blows reach one
// who wades.
bool FsmWalkerLogicBase::HasFloor(Vec2 direction, float widths) const {
  const ObjectBaseEntity& body = ObjectEntity();
  const float distance = widths * body.Width();
  if (HasDryFloorAt(direction, distance)) return true;
  const Vec2 ahead = body.FootPoint() + Normalized(direction) * distance - body.Up() * kBelowBank;
  return WaterAt(ahead).has_value() && HasDryFloorAt(direction, body.Width() / 2);
}

bool FsmWalkerLogicBase::HasFloorAllTheWay(Vec2 direction, float widths) const {
  const ObjectBaseEntity& body = ObjectEntity();
  const float reach = widths * body.Width();
  if (reach < 1) return false;
  for (float distance = 1; distance <= reach; ++distance) {
    if (!HasDryFloorAt(direction, distance)) return false;
  }
  // From its leading side to the end of the way, feet to head.
  const Vec2 way = Normalized(direction);
  const Vec2 front = body.FootPoint() + way * (body.Width() / 2);
  const Rect ahead = Rect{front, front}.Including(front + way * reach).Including(front + body.Up() * body.Height());
  return !TrapCourse::Meets(ahead);
}

bool FsmWalkerLogicBase::TurnToFreeSide(float widths) {
  ObjectBaseEntity& body = ObjectEntity();
  if (!HasFloorAllTheWay(-body.Forward(), widths)) return HasFloorAllTheWay(body.Forward(), widths);
  body.SetBodyDirection(-body.BodyDirection());
  return true;
}

}  // namespace qv
