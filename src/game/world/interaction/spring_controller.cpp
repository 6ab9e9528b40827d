/*
 * Plays a spring pad's sprites, one per physics step, when the hero's body touches its trigger.
 */
#include "game/world/interaction/spring_controller.h"

#include "engine/physics/collider.h"

namespace qv {

void SpringController::Describe(Fields& fields) {
  fields("PowerValue", PowerValue);
  fields("Renderer", m_sr);
  fields("SpriteSet", SpriteSet);
}

void SpringController::OnTriggerEnter(Collider& other) {
  const bool isHero = other.Layer() == "Player" && other.Object().Tag == "Player";
  if (isHero) StartOrStop(true);
}

void SpringController::StartOrStop(bool value) {
  if (value && !m_corSpring.IsRunning()) m_corSpring.Start(*this, Bounce());
}

Routine SpringController::Bounce() {
  for (const SpritePtr& frame : SpriteSet) {
    co_await NextPhysicsStep();
    m_sr->Sprite = frame;
  }
  // The slot stays busy for these steps too: with five sprites, a new bounce can start only after
  // seven.
  co_await NextPhysicsStep();
  co_await NextPhysicsStep();
}

}  // namespace qv
