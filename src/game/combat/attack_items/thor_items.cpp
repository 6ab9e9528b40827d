/*
 * Moves a hammer that returns to its thrower and a chain of lightning strikes that raise one
 * another. The hammer's outward flight and its rebound are routines that share one slot, and both
 * finish in Arrive, which fires the event and unspawns it. A strike runs two routines side by
 * side, one for damage and one that places its successor and later removes the strike. Strikes are
 * linked backwards through m_previous, which carries the sound and the attack id along the chain.
 */
#include "game/combat/attack_items/thor_items.h"

#include "game/combat/battle_component.h"
#include "game/events/combat_events.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

void ThorHammerItem::SetData(float flyTime, float breakTime, float backSpeed, Vec2 velocity,
                             const BattleAttackData& attack) {
  Arm(attack);
  m_reboundable = true;
  m_body->Velocity = velocity;
  StartOrStopFly(true, flyTime, breakTime, backSpeed);
}

void ThorHammerItem::StartOrStopFly(bool value, float flyTime, float breakTime, float backSpeed) {
  m_flight.StartOrStop(*this, value, ExcuteFly(flyTime, breakTime, backSpeed));
}

// Using the flight's slot stops the outward routine first, so the two never steer the hammer at
// once.
void ThorHammerItem::StartOrStopRebound(bool value) { m_flight.StartOrStop(*this, value, ExcuteRebound()); }

void ThorHammerItem::Rebound(IBattleObject& defender, int attackID) {
  if (!IsArmed()) return;
  TurnBack(defender, attackID);
  StartOrStopRebound(true);
}

void ThorHammerItem::OnTriggerEnter(Collider& other) {
  if (!IsArmed()) return;
  const ColliderList touched = Touching();
  const auto isThrower = [this](const Collider* collider) { return Owner() && CombatantOf(*collider) == Owner(); };
  // Settled before the strike, whose damage may kill the thrower and change what this test would
  // find.
  const bool hitsThrower = IsTurnedBack() && std::ranges::any_of(touched, isThrower);
  Strike(touched);
  if (hitsThrower) Arrive();
}

Routine ThorHammerItem::ExcuteFly(float flyTime, float breakTime, float backSpeed) {
  constexpr float kCatchDistance = 1;
  co_await PhysicsSeconds(flyTime);
  // The first braking step already slows it, and the last one stops it.
  const std::int64_t brakingSteps = std::max<std::int64_t>(1, Clock::StepsToReach(breakTime));
  for (std::int64_t braked = 1; braked <= brakingSteps; ++braked) {
    // The factors multiply up. Over four steps they are 0.75, 0.5, 0.25 and 0, which leaves 0.75,
    // 0.375, about 0.09 and then none of the speed.
    m_body->Velocity *= 1 - static_cast<float>(braked) / static_cast<float>(brakingSteps);
    co_await NextPhysicsStep();
  }

  // A new id makes the way home an attack of its own, so that a victim of the way out can be hurt
  // again. From here on a guard can no longer turn the hammer back.
  m_battleData->ResetAttackID(MyGameEntry::MyBattle->AttackID());
  m_reboundable = false;
  Aim(ThrowersHand() - Position());
  // The course is set anew at each step, so the hammer follows a moving thrower. If the thrower
  // dies or is gone, the loop ends and the hammer arrives where it is.
  while (Owner() && !Owner()->IsDeath() && Distance(ThrowersHand(), Position()) > kCatchDistance) {
    m_body->Velocity = Normalized(ThrowersHand() - Position()) * backSpeed;
    co_await NextPhysicsStep();
  }
  Arrive();
}

Routine ThorHammerItem::ExcuteRebound() {
  constexpr float kReboundSpeed = 50;
  const Vec2 start = Position();
  m_body->Velocity = {0, 0};
  // The duration is fixed at the start, so 10 units take 0.2 seconds, but the hand is read at each
  // step and the path bends towards a thrower who moves.
  co_await Tween(Distance(start, ThrowersHand()) / kReboundSpeed,
                 [this, start](float done) { Object().SetPosition(Lerp(start, ThrowersHand(), done)); });
  Strike(Touching());
  Arrive();
}

Vec2 ThorHammerItem::ThrowersHand() {
  constexpr float kHandHeight = 0.45f;
  return OwnerPosition() + (Owner() ? Owner()->Self() : Object()).Up() * kHandHeight;
}

// Its last blow may have killed the thrower, whose hiding takes the hammer along.
void ThorHammerItem::Arrive() {
  if (!IsArmed()) return;
  Fire(ThorHammerBackSuccessEventArgs{.Owner = Owner(), .Rebound = IsTurnedBack()}, this);
  Unspawn();
}

void ThorLightningItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("MaxCount", m_maxCount);
  fields("CheckColliderCount", m_checkColliderCount);
  fields("WaitFragmentNext", m_waitFragmentNext);
}

void ThorLightningItem::SetData(float delayHideTime, const BattleAttackData& attack, int index, Vec2 direction,
                                float buffDamageRatio) {
  constexpr SoundCue kSound{.Path = "Sounds/Attacks/Enemy/Thor/Lightning.mp3", .Volume = 0.1f, .SpatialBlend = 1};
  Arm(attack);
  m_buffDamageRatio = buffDamageRatio;
  m_index = index;
  m_direction = Normalized(direction);
  // The earlier strike may have gone back to its pool, hence the test. Swapping in 0 leaves it no
  // voice to stop later.
  if (m_previous.IsSameUse()) SoundCue::Stop(std::exchange(m_previous->m_crackID, 0));
  m_crackID = kSound.Play(Position());
  StartOrStopDelayHide(true, delayHideTime);
  StartOrStopLightningDamage(true);
}

void ThorLightningItem::StartOrStopDelayHide(bool value, float delayHideTime) {
  m_corDelayUnspawn.StartOrStop(*this, value, ExcuteDelayHide(delayHideTime));
}

void ThorLightningItem::StartOrStopLightningDamage(bool value) {
  m_corExplosion.StartOrStop(*this, value, ExcuteLightningDamage());
}

void ThorLightningItem::OnUnspawn() {
  AttackItem::OnUnspawn();
  m_previous = nullptr;
}

Routine ThorLightningItem::ExcuteDelayHide(float delayHideTime) {
  for (int step = 0; step < m_waitFragmentNext; ++step) co_await NextPhysicsStep();
  // Indices start at 0, so with a maximum of 10 the strike at index 9 raises no other.
  const std::optional<Vec2> place =
      m_index + 1 < m_maxCount ? PlaceAhead(Position(), m_direction, Object()) : std::nullopt;
  if (auto* next = place ? CreateItem<ThorLightningItem>(Pose::Of(Object()).At(*place)) : nullptr) {
    // The id is renewed before the data is handed on, so the new strike and the live ones behind
    // it share one id.
    RenewChainID(MyGameEntry::MyBattle->AttackID());
    next->m_previous = this;
    next->InheritFrom(*this);
    next->SetData(delayHideTime, *m_battleData, m_index + 1, m_direction, m_buffDamageRatio);
  }
  co_await UnspawnAfter(delayHideTime);
}

Routine ThorLightningItem::ExcuteLightningDamage() { co_await StrikeForAMoment(m_checkColliderCount); }

std::optional<Vec2> ThorLightningItem::PlaceAhead(Vec2 from, Vec2 step, const SceneObject& frame) {
  constexpr Vec2 kWallProbe{0.8f, 0.5f};
  constexpr float kGreatestDrop = 2;
  constexpr float kLift = 0.5f;
  // The last strike before a wall stands at its foot, however short the step there.
  constexpr float kShortestStep = 0.25f;
  const float length = Length(step);
  float reach = length;
  const Shape probe = Shape::Box(from, kWallProbe, frame.Rotation());
  // With a step of length 1, a wall at 0.6 puts the next strike 0.6 along, and a wall at 0.2 ends
  // the chain.
  if (const auto wall = Physics::Get().Cast(probe, step / length, length, GroundMask())) reach = wall->Distance;
  if (reach < kShortestStep) return {};
  const Vec2 ahead = from + step * (reach / length);
  // The ray starts a unit above the new place. From half a unit over level floor that is a
  // distance of 1.5, so a floor 0.5 or more lower ends the chain.
  const auto floor = MyGameEntry::MyGameSceneSetting->RayCheckDownGroundDistance(ahead + frame.Up());
  if (!floor || floor->Distance >= kGreatestDrop) return {};
  return floor->Point + frame.Up() * kLift;
}

void ThorLightningItem::RenewChainID(int attackID) {
  m_battleData->ResetAttackID(attackID);
  // The id travels back strike by strike and stops at the first link that is no longer in the same
  // use.
  if (m_previous.IsSameUse()) m_previous->RenewChainID(attackID);
}

}  // namespace qv
