// The shape of the hero's body, its place, and the sounds of its feet.
#include <algorithm>

#include "engine/core/random.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/services/camera/camera_component.h"
#include "game/services/sound_cue.h"
#include "game/shell/game_manager_component.h"
#include "game/world/scenery/ambience.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr ObjectMotionStatusType kJumpingStatuses[] = {JumpUp,  ReverseJump, JumpDown, DropLoop,
                                                       DropEnd, JumpPunch,   JumpLeg,  SpeelJump};
constexpr ObjectMotionStatusType kCrouchingStatuses[] = {Crouch,    CrouchLoop,      CrouchUp,       SitDown,
                                                         SitLoop,   SitUp,           Roll,           CrouchPunch,
                                                         CrouchLeg, MoveToHoldSpeel, LandDropGround, PickUp};

struct GroundSounds {
  int StepCount = 0;  // the clips in the ground's folder
  SoundCue Landing;
};

GroundSounds SoundsOf(GroundType ground) {
  switch (ground) {
    case GroundType::Null: return {};
    case GroundType::Water: return {5};
    case GroundType::Metal: return {10, {"Sounds/Steps/Drop_Metal.mp3"}};
    case GroundType::Board: return {10, {.Path = "Sounds/Steps/Drop_Board.mp3", .StartTime = 0.1f}};
    case GroundType::Snow: return {10, {"Sounds/Steps/Drop_Snow.mp3"}};
    case GroundType::Stone: return {10, {"Sounds/Steps/Drop_Stone.mp3"}};
    case GroundType::Grass: return {10, {"Sounds/Steps/Drop_Grass.mp3"}};
    default: return {10, {"Sounds/Steps/Drop_Earth.mp3"}};
  }
}

// The probe for a wall beside a pose passes over a step this high.
constexpr float kOverSteps = 0.3f;

// How far the pose of a status reaches past the sides of his body, ahead of him and behind him: a swimmer's stroke or a
// knocked-down hero lying along the ground is drawn well beyond the upright body that stops at a wall.
struct PoseReach {
  float Ahead = 0;
  float Behind = 0;
};

// As far as the widest frame of each pose's clip is drawn past his body's side: head and hands first in the stroke and
// in the flights, head or feet in the tumble, lying down and getting up. A death that bowls him over tumbles him.
PoseReach ReachPastBody(ObjectMotionStatusType status) {
  switch (status) {
    case SwimMove: return {.Ahead = 0.8f};
    case OnHitBackFly: return {.Ahead = 0.55f, .Behind = 0.75f};
    case OnHitFrontFly: return {.Ahead = 0.95f, .Behind = 0.6f};
    case OnHitBackRoll:
    case OnHitFrontRoll:
    case OnHitFrontDeath: return {.Ahead = 1.05f, .Behind = 0.85f};
    case OnHitBackDeath: return {.Ahead = 1.05f, .Behind = 0.95f};
    case GetUpBack: return {.Ahead = 0.7f, .Behind = 1};
    case GetUpFront: return {.Ahead = 0.95f, .Behind = 0.85f};
    default: return {};
  }
}

}  // namespace

void HeroBaseEntity::ResetCollider() {
  EnabledMainColliderCollision(true);
  SetCollider(CapsuleDirection::Vertical, {Data().BodyStandWidth, Data().BodyStandHeight});
  SetCapsuleOffset();
}

void HeroBaseEntity::SetCollider(CapsuleDirection direction, Vec2 size) {
  MainCollider->SetDirection(direction);
  MainCollider->SetSize(size);
}

float HeroBaseEntity::ShortOfWall(Vec2 way, float along, float reach) const {
  const float step = Clock::FixedStep();
  const Vec2 center = BodyCenter() + Up() * kOverSteps;
  const std::optional<float> room = GroundAhead(center, way, reach + std::max(0.f, along) * step);
  if (!room) return along;
  float travel = std::min(along * step, *room - reach);
  if (travel < 0) {
    if (const std::optional<float> behind = GroundAhead(center, -way, -travel)) travel = -*behind;
  }
  return travel / step;
}

// A pose that its blow struck beside a wall is taken back out of it at once, in the step in which it first shows: its
// widest frames follow within a few steps.
void HeroBaseEntity::OnFixedUpdateEndEvent(float step, float realStep) {
  ObjectBaseEntity::OnFixedUpdateEndEvent(step, realStep);
  const PoseReach reach = ReachPastBody(CurrentStatus);
  for (const auto& [way, length] : {std::pair{Facing(), reach.Ahead}, std::pair{-Facing(), reach.Behind}}) {
    if (length <= 0) continue;
    const float along = Dot(Rd2D->Velocity, way);
    Rd2D->Velocity += way * (ShortOfWall(way, along, length) - along);
  }
}

void HeroBaseEntity::SetCollider(ObjectMotionStatusType status) {
  float height = Data().BodyStandHeight;
  if (std::ranges::count(kJumpingStatuses, status) > 0) height = Data().BodyJumpHeight;
  if (std::ranges::count(kCrouchingStatuses, status) > 0) height = Data().BodyCrothHeight;
  SetCollider(CapsuleDirection::Vertical, {Data().BodyStandWidth, height});
  SetCapsuleOffset();
}

void HeroBaseEntity::SetCapsuleOffset(std::optional<Vec2> offset) {
  const bool isVertical = MainCollider->Direction() == CapsuleDirection::Vertical;
  const float height = isVertical ? std::max(Height(), Width()) : Height();
  MainCollider->SetOffset(offset.value_or(Vec2(0, (height - Data().BodyStandHeight) / 2)));
}

void HeroBaseEntity::MatchCollidersToBody() {
  for (CapsuleCollider* follower : {IgnorePlatformCollider.Get(), ShellCollider.Get()}) {
    follower->SetSize(MainCollider->Size());
    follower->SetOffset(MainCollider->Offset());
  }
}

void HeroBaseEntity::OnRequestResetObjectEntitySafePointEvent(
    const RequestResetObjectEntitySafePointEventArgs& request) {
  if (request.Target != this) return;
  // Standing him up would end his death; he keeps falling where he is until he is revived.
  if (IsDeath()) {
    m_safePointOnRevival = request.SafePoint;
    return;
  }
  ResetSafePoint(request.SafePoint);
}

void HeroBaseEntity::TakeSafePointOnRevival() {
  if (const std::optional<Vec2> safePoint = std::exchange(m_safePointOnRevival, std::nullopt)) {
    ResetSafePoint(*safePoint);
  }
}

void HeroBaseEntity::ResetSafePoint(Vec2 safePoint) {
  MoveVelocity = {0, 0};
  SetMoveOffsetVelocity(MoveVelocity);
  Object().SetPosition(safePoint);
  MyGameEntry::MyGameManager->Physics2DSyncTransforms();
  MyGameEntry::MyCamera->PauseFollow = false;
  SetOperateAndFsm(DropStart);
  Fire(ResetObjectEntitySafePointSuccessEventArgs{.Target = this}, this);
}

void HeroBaseEntity::PlayStepGroundSound() {
  const GroundType ground = GetGroundType();
  if (const int count = SoundsOf(ground).StepCount; count > 0) {
    const std::string path = fmt::format("Sounds/StepsSound/{}/{}.mp3", ground, Random::Range(1, count + 1));
    SoundCue{path}.Play(Position());
  }
  if (ground == GroundType::Water) ShowWave();
  ShowRunDust(ground);
}

void HeroBaseEntity::PlayDropGroundSound() {
  const SoundCue landing = SoundsOf(GetGroundType()).Landing;
  if (!landing.Path.empty()) landing.Play(Position());
}

void HeroBaseEntity::ShowWave() {
  for (const auto& collider : Physics::Get().OverlapAll(Shape::Circle(FootPoint(), 0.2f), LayerMask{"Water"})) {
    if (const auto* water = collider->Object().Find<WaterEffectController>()) return water->ShowWave(Position());
  }
}

}  // namespace qv
