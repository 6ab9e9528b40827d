/*
 * Runs three unrelated skill items: a grapple, a thrown pot and a fading burst of fire. The
 * grapple has no routine of its own: its caller steps it with ExcuteGo until the hook stops, then
 * with ExcuteBack, and m_targetPosition tells the two phases apart. The pot and the burst run
 * themselves after SetData, by a routine and by contact events. The pot reports its landing
 * through a callback, while the other two strike directly.
 */
#include "game/combat/attack_items/skill_items.h"

#include "game/services/world_gravity.h"
#include "game/shell/assets_conponent.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/scenery/waters.h"

namespace qv {

void SkillGrappleItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Line", m_lr);
  fields("Hook", m_hook);
  fields("GoSpeed", m_m_goSpeed);
  fields("ForceRatio", m_forceRatio);
}

void SkillGrappleItem::SetData(Vec2 direction, const BattleAttackData& attack) {
  Arm(attack);
  m_direction = Normalized(direction);
}

void SkillGrappleItem::ExcuteGo(float percent) {
  // A set target means that the hook has stopped, so further steps out are ignored until OnUnspawn
  // clears it.
  if (m_targetPosition || !IsArmed()) return;
  const LayerMask obstacles = MyGameEntry::MyGameSceneSetting->CheckEnemyLayerMask;
  // The ray is exactly as long as the step, so the hook cannot jump over a thin obstacle. At a
  // speed of 2, a hit at distance 1.2 moves it 1.2 and stops it there.
  const auto hit = Physics::Get().Raycast(EndPosition, m_direction, m_m_goSpeed, obstacles);
  EndPosition += m_direction * (hit ? hit->Distance : m_m_goSpeed);
  if (hit || percent >= 1) m_targetPosition = EndPosition;
  DragAtHook();
}

void SkillGrappleItem::ExcuteBack(float percent) {
  // The hand's end is read afresh at each call, so the hook comes home to a moving hand. At 0.25
  // it stands a quarter of the way from where it stopped.
  if (m_targetPosition) EndPosition = Lerp(*m_targetPosition, StartPosition, Clamp01(percent));
}

// The farther the hook, the stronger the drag.
void SkillGrappleItem::DragAtHook() {
  constexpr float kHookRadius = 0.3f;
  const float reach = Length(WorldGravity::HorizontalPart(StartPosition - EndPosition));
  // The minus sign turns the repulsion into a pull. With a reach of 3, a step of 0.02 seconds and
  // a ratio of 0.5, the value is -3 / 0.02 * 0.5 = -75.
  m_battleData->OriginRepelDirectionValue.x = -reach / Clock::FixedStep() * m_forceRatio;
  const LayerMask enemies = MyGameEntry::MyGameSceneSetting->EnemyLayerMask;
  Strike(Physics::Get().OverlapAll(Shape::Circle(EndPosition, kHookRadius), enemies));
}

void SkillGrappleItem::OnUnspawn() {
  AttackItem::OnUnspawn();
  // A target left over from this use would make ExcuteGo return at once on the next throw.
  m_targetPosition.reset();
  StartPosition = EndPosition = {0, 0};
}

void SkillGrappleItem::OnLateUpdate() {
  if (!IsArmed()) return;
  m_lr->Points = {EndPosition, StartPosition};
  // The links keep their size, however far it is paid out.
  constexpr float kLinksPerUnit = 4;
  m_lr->OwnMaterial().Tiling = {Distance(StartPosition, EndPosition) * kLinksPerUnit, 1};
  Pose::Along(EndPosition, m_direction).ApplyTo(*m_hook);
}

void ThrowPropItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Body", m_body);
  fields("Power", m_power);
}

void ThrowPropItem::OnSpawn() { m_body->Type = BodyType::Kinematic; }

void ThrowPropItem::SetData(Vec2 direction, float forcePower, Callback<void(ThrowPropItem&)> onDropGround) {
  constexpr float kSpin = 540;  // degrees a second
  m_onDropGround = std::move(onDropGround);
  m_body->Type = BodyType::Dynamic;
  m_body->Velocity = {0, 0};
  m_body->AngularVelocity = -Sign(Dot(direction, WorldGravity::Across())) * kSpin;
  m_body->AddForce(direction * m_power * forcePower);
  StartRoutine(GoOutInWater());
}

// Only a floor that it comes down on: off a wall's face, or a step's, it falls on to the floor at the wall's foot.
void ThrowPropItem::OnCollisionEnter(const Collision& collision) {
  constexpr float kCheckGroundRadius = 0.05f;
  constexpr float kCheckGroundDistance = 0.2f;
  constexpr float kFlattestWall = 0.5f;  // the cosine of a slope that it slides down
  // Level ground gives 1 here and an upright wall gives 0, so 0.5 turns away slopes steeper than
  // 60 degrees.
  if (!m_onDropGround || Dot(collision.Normal, -WorldGravity::Down()) < kFlattestWall) return;
  const CastHitList below =
      Physics::Get().CastAll(Shape::Circle(Position(), kCheckGroundRadius), WorldGravity::Down(), kCheckGroundDistance,
                             MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  // The floor found below must be the very collider that was hit, so touching one thing while
  // hovering over another is no landing.
  const bool landed = std::ranges::any_of(below, [&](const CastHit& hit) { return hit.Target == &collision.Other; });
  // The callback is emptied before it runs, so repeated contacts cannot report a second landing,
  // and an OnUnspawn set off inside it does not destroy the function being run.
  if (landed) std::exchange(m_onDropGround, {})(*this);
}

// Its wick is put out by the water that it falls into, and it lights nothing.
Routine ThrowPropItem::GoOutInWater() {
  while (!WaterAt(Position())) co_await NextPhysicsStep();
  m_onDropGround = {};
  Unspawn();
}

void MittsDefendCounterFireItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Sprite", m_spr);
  fields("ForceIndex", m_forceIndex);
  fields("MaxIndex", m_maxIndex);
}

void MittsDefendCounterFireItem::SetData(Vec2 velocity, const BattleAttackData& attack) {
  Arm(attack);
  StartRoutine(ExcuteFlyAndDrop(velocity));
}

void MittsDefendCounterFireItem::OnTriggerEnter(Collider& other) {
  // The first accepted strike only disarms it. The pictures play on to the last frame, and the
  // routine returns it to the pool.
  if (IsArmed() && StrikeIfAgreed({.SkipsDead = false, .AsksWithId = false})) Disarm();
}

Routine MittsDefendCounterFireItem::ExcuteFlyAndDrop(Vec2 velocity) {
  const float startRatio = m_battleData->AttackDamageRatio;
  m_spr->Color = kWhite;
  for (int frame = 1; frame <= m_maxIndex; ++frame) {
    m_spr->Sprite =
        MyGameEntry::MyAssets->GetObjectSpriteAsset("Effect", "MittsDefendCounterFire", std::to_string(frame));
    // Each frame lasts one physics step. With a force index of 4 and a maximum of 10, frame 7 is 3
    // of 6 steps into the fade, so its alpha is 0.5.
    if (frame >= m_forceIndex) {
      const float faded =
          Progress(static_cast<float>(frame - m_forceIndex), static_cast<float>(m_maxIndex - m_forceIndex));
      m_body->Velocity = velocity;
      m_spr->Color.a = 1 - faded;
      DropOffDamage(startRatio, faded);
    }
    co_await NextPhysicsStep();
  }
  Unspawn();
}

}  // namespace qv
