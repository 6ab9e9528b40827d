/*
 * Moves two kinds of soul through the level. A soul ball is announced when it is set up, hops
 * clear of a neighbour, is made weightless while the hero picks it up, and grants its property
 * before it shrinks away; its removal is announced on unspawn, which balances the first event. A
 * red soul instead flies to its portal by itself in a routine, reports its arrival there and hides
 * after a delay.
 */
#include "game/items/pickups/soul_items.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/services/world_gravity.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/hero_info/hero_info_form_data.h"

namespace qv {
namespace {

constexpr float kGetSoundStart = 0.1f;
constexpr float kWeakestHop = 0.9f;

}  // namespace

void SoulBallItem::Describe(Fields& fields) {
  HeroPropBase::Describe(fields);
  fields("Looks", m_goBattleSoulBalls);
  fields("Body", m_r2d);
  fields("GroundCollider", m_colliderGround);
  fields("Probe", m_checkCollision2D);
  fields("ProbeFilter", m_checkCf2d);
  fields("Force", m_force);
  fields("HideAnimationTime", m_hideAnimationTime);
}

void SoulBallItem::OnSpawn() {
  HeroPropBase::OnSpawn();
  m_subscriptions.Add(this, &SoulBallItem::OnStartExcutePickUpBattlePropEvent);
  m_subscriptions.Add(this, &SoulBallItem::OnRequestPlayGetPropSoundEvent);
}

void SoulBallItem::OnStartExcutePickUpBattlePropEvent(const StartExcutePickUpBattlePropEventArgs& pickUp) {
  if (pickUp.Prop != this) return;
  // Done as the pick-up starts, before EnableProp, so that the ball neither falls nor collides in
  // the meantime.
  SetCarried(true);
  ShowOrHideInterActiveTip(false);
}

void SoulBallItem::OnRequestPlayGetPropSoundEvent(const RequestPlayGetPropSoundEventArgs& request) {
  if (request.Prop == this) PlayGetSound();
}

void SoulBallItem::SetData(BattleSoulBallType kind) {
  m_kind = kind;
  // Looks start at kind value 1: value 2 shows look 1, and 0 gives -1, which hides them all.
  ShowOnly(m_goBattleSoulBalls, static_cast<int>(kind) - 1);
  SetCarried(false);
  Fire(AddBattlePropSoulBallCachedEventArgs{.SoulBall = kind}, this);
  ShiftAtRandom(Object(), m_randomOffset);
  // Must come last: SetCarried has to switch the probe on and clear the velocity before the hop,
  // and the random shift decides what the probe touches.
  CheckCollision();
}

void SoulBallItem::OnUnspawn() {
  HeroPropBase::OnUnspawn();
  // The kind is reset as it is sent, so an unspawned ball no longer carries its old one.
  Fire(RemoveBattlePropSoulBallCachedEventArgs{.SoulBall = std::exchange(m_kind, BattleSoulBallType::Null)}, this);
}

void SoulBallItem::SetCarried(bool carried) {
  m_checkCollision2D->Object().SetActive(!carried);
  m_colliderGround->SetTrigger(carried);
  EnableGravity(!carried);
}

void SoulBallItem::EnableGravity(bool enable) {
  m_r2d->GravityScale = enable ? 1 : 0;
  m_r2d->Velocity = {};
}

void SoulBallItem::CheckCollision() {
  const ColliderList touched = m_checkCollision2D->Overlapping(m_checkCf2d);
  // The probe may also touch colliders of the ball itself, which are no reason to hop.
  const auto other = std::ranges::find_if(touched, [this](const auto& it) { return !it->Object().IsInside(Object()); });
  if (other == touched.end()) return;
  Vec2 aside = WorldGravity::HorizontalPart(Position() - (*other)->Position());
  // Two pickups exactly above one another leave no sideways direction, so a coin decides.
  if (aside == Vec2{}) aside = Random::Coin() ? Object().Right() : -Object().Right();
  // Sideways and up have equal weight, so an upright ball hops at 45 degrees; with m_force at 10
  // the push is between 9 and 10.
  m_r2d->AddForce(Normalized(Normalized(aside) + Object().Up()) * (m_force * Random::Range(kWeakestHop, 1.f)));
}

void SoulBallItem::PlayGetSound() const {
  const std::string path = fmt::format("Sounds/Common/{}.mp3", m_kind);
  SoundCue{.Path = path, .StartTime = kGetSoundStart}.Play(Position());
}

void SoulBallItem::EnableProp() {
  // The ball stays in the world while it shrinks, so the flag must fall first or a second call
  // would grant the property again.
  if (!std::exchange(IsUsable, false)) return;
  Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = m_kind}, this);
  UIExtension::OpenUIForm(UIFormId::HeroSoulBallInfoUIForm, HeroSoulBallInfoUIFormData{m_kind});
  StartRoutine(Shrink());
  OfferNextInterActive();
}

Routine SoulBallItem::Shrink() {
  co_await Tween(m_hideAnimationTime, [this](float done) { Object().SetLocalScale(Vec2(1 - done)); });
  Unspawn();
}

void RedSoulItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("Core", m_core);
  fields("Sway", m_acurve);
  fields("OffsetValue", m_offsetValue);
  fields("MoveSpeed", m_moveSpeed);
  fields("DampMaxValue", m_dampMaxValue);
  fields("DampDampValue", m_dampDampValue);
  fields("DelayHide", m_delayHide);
}

void RedSoulItem::SetData(SceneObject& portal) {
  SetBurning(true);
  // OnUnspawn switched the effect off, so a reused soul needs it back on.
  m_goEffect->SetActive(true);
  StartRoutine(FlyTo(&portal));
}

void RedSoulItem::SetBurning(bool burning) {
  m_core->SetActive(burning);
  for (ParticleSystem* sparks : m_goEffect->FindAllInChildren<ParticleSystem>()) sparks->Loop = burning;
}

Routine RedSoulItem::FlyTo(Ref<SceneObject> portal) {
  float seconds = 0;
  float growth = 0;
  float speedShare = 0;
  for (bool hasArrived = false; !hasArrived;) {
    co_await NextFrame();
    // The portal may have gone during the wait, so it is checked before each step.
    if (!portal) co_return;
    const float delta = Clock::Delta();
    seconds += delta;
    // Two chained easings give the slow start. With the defaults and a first frame of 0.02
    // seconds, growth becomes 0.5 * 0.002 = 0.001 and speedShare 0.001 * 0.02 = 0.00002.
    growth = Lerp(growth, m_dampMaxValue, Clamp01(m_dampDampValue * delta));
    speedShare = Lerp(speedShare, 1.f, Clamp01(growth * delta));

    const Vec2 way = portal->Position() - Position();
    const float stride = m_moveSpeed * speedShare * delta;
    Object().Translate(Normalized(way) * stride + kUp * (m_acurve.Evaluate(seconds) * m_offsetValue * delta));
    // The way was measured before the move. Arrival means that one stride covered it, or that the
    // portal now lies behind, which catches a soul that the sway carried past.
    hasArrived = Length(way) <= stride || Dot(way, portal->Position() - Position()) <= 0;
  }
  // Reported on arrival, so the portal need not wait until the last sparks have died out.
  Fire(RedSoulEnterPortalSuccessEventArgs{}, this);
  co_await ExcuteDelayHide();
}

Routine RedSoulItem::ExcuteDelayHide() {
  SetBurning(false);
  co_await UnspawnAfter(m_delayHide);
}

}  // namespace qv
