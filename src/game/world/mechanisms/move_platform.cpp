/*
 * The controller slides its platform in one routine and carries characters by making them children
 * of the platform while they are in the rider area. The switch sends the platform to its own
 * target point, either on use or under a hero's weight. Every trip goes through Move, which notes
 * the target by which AutoRun picks the next end.
 */
#include "game/world/mechanisms/move_platform.h"

#include "game/characters/base/object_base_entity.h"
#include "game/events/scene_events.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

constexpr SoundCue kPressSound{.Path = "Sounds/Common/MovePlatformSwitchPressDown.mp3", .SpatialBlend = 1};
constexpr SoundCue kReleaseSound{.Path = "Sounds/Common/MovePlatformSwitchPressUp.mp3", .SpatialBlend = 1};

bool IsHeroBody(const Collider& collider) { return collider.Layer() == "Player" && collider.Object().Tag == "Player"; }

}  // namespace

void MovePlatformController::Describe(Fields& fields) {
  fields("Platform", Platform);
  fields("StartPosition", StartPosition);
  fields("EndPosition", EndPosition);
  fields("Speed", Speed);
  fields("RiderArea", m_clUp);
  fields("TipTrigger", InterActiveTip);
}

void MovePlatformController::OnCreated() {
  m_clUp->DOnTriggerEnter2D = {this, &MovePlatformController::Board};
  m_clUp->DOnTriggerExit2D = {this, &MovePlatformController::Alight};
  // Characters are pooled, and must not be destroyed with the scene.
  m_subscriptions.Add<RequestEndSceneObjectBehaviourEventArgs>(this, &MovePlatformController::DetacheAllChild);
}

void MovePlatformController::AutoRun() {
  if (IsRuning()) return;
  // Targets are compared as objects, not as places. After EndPosition, or before any move, the
  // next is StartPosition; after anything else, a switch's own point included, it is EndPosition.
  const bool isStartNext = !cachedPosition || cachedPosition.Get() == EndPosition.Get();
  Move(isStartNext ? *StartPosition : *EndPosition);
}

void MovePlatformController::Move(SceneObject& target) {
  cachedPosition = &target;
  m_corMove.Start(*this, SlideTo(target.Position()));
}

Routine MovePlatformController::SlideTo(Vec2 end) {
  const Vec2 start = Platform->Position();
  if (start == end) co_return;
  // The time follows from the distance left, so a move that replaces another keeps the same speed:
  // 20 units at the default 10 take 2 seconds.
  co_await Tween(Distance(start, end) / Speed, [&](float done) { Platform->SetPosition(Lerp(start, end, done)); });
}

void MovePlatformController::Board(Collider& other) {
  SceneObject& body = other.Object();
  const bool isCharacter = LayerMask{"Player", "Enemy"}.Contains(other.Layer()) && body.Find<ObjectBaseEntity>();
  // A body that enters again while listed must not be added twice: its parent is the platform by
  // then, and that would be noted as its former parent.
  const auto isSame = [&body](const Rider& rider) { return rider.Body.Get() == &body; };
  if (!isCharacter || std::ranges::any_of(PlayerSet, isSame)) return;
  PlayerSet.push_back({&body, body.Parent()});
  body.SetParent(Platform.Get());
}

void MovePlatformController::Alight(Collider& other) {
  const auto found = std::ranges::find(PlayerSet, &other.Object(), [](const Rider& rider) { return rider.Body.Get(); });
  if (found == PlayerSet.end()) return;
  // Copied out first, since erasing the entry invalidates found.
  const Rider rider = *found;
  PlayerSet.erase(found);
  PutBack(rider);
}

void MovePlatformController::PutBack(const Rider& rider) {
  // A body that something else has since moved to another parent is left where it is.
  const bool isAboard = rider.Body && rider.Body->Parent() == Platform.Get();
  if (isAboard && rider.FormerParent) rider.Body->SetParent(rider.FormerParent.Get());
}

void MovePlatformController::DetacheAllChild() {
  // The list is emptied before the loop, so an Alight set off by a change of parent finds no rider
  // and cannot upset the iteration.
  for (const Rider& rider : std::exchange(PlayerSet, {})) PutBack(rider);
}

void MovePlatformSwitch::Describe(Fields& fields) {
  fields("Switch", m_tfSwitch);
  fields("OnPosition", m_OnPosition);
  fields("OffPosition", m_OffPosition);
  fields("TargetPoint", m_tfTargetPoint);
  fields("MovePlatform", m_movePlatform);
  fields("Effect", m_goEffect);
  fields("TipTrigger", InterActiveTip);
}

void MovePlatformSwitch::EnableInterActive(ObjectBaseEntity& user) {
  // Use by hand is ignored during a move, while stepping on the plate redirects the platform at
  // once.
  if (!m_movePlatform->IsRuning()) m_movePlatform->Move(*m_tfTargetPoint);
}

void MovePlatformSwitch::OnTriggerEnter(Collider& other) {
  if (!IsHeroBody(other)) return;
  m_tfSwitch->SetLocalPosition(m_OnPosition);
  m_movePlatform->Move(*m_tfTargetPoint);
  // Switched off first, so that an effect still active from the last press starts anew.
  m_goEffect->SetActive(false);
  m_goEffect->SetActive(true);
  kPressSound.Play(Position());
}

void MovePlatformSwitch::OnTriggerExit(Collider& other) {
  if (!IsHeroBody(other)) return;
  m_tfSwitch->SetLocalPosition(m_OffPosition);
  kReleaseSound.Play(Position());
}

}  // namespace qv
