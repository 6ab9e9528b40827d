/*
 * Each Stay call takes one off its counter, so with a maximum of 10 the tenth call after an Enter
 * flips the capsule between solid and trigger, and the counter is refilled.
 */
#include "game/hero/entity/hero_shell.h"

namespace qv {

void HeroShell::Describe(Fields& fields) {
  fields("Capsule", m_capsule);
  fields("MaxCollisionCounter", m_maxCollisionCounter);
  fields("MaxTriggerCounter", m_maxTriggerCounter);
}

void HeroShell::OnCollisionStay(const Collision& collision) {
  if (--CollisionCounter > 0) return;
  CollisionCounter = m_maxCollisionCounter;
  m_capsule->SetTrigger(true);
}

void HeroShell::OnTriggerStay(Collider& other) {
  if (--TriggerCounter > 0) return;
  TriggerCounter = m_maxTriggerCounter;
  m_capsule->SetTrigger(false);
}

}  // namespace qv
