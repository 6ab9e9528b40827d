#include "game/hero/entity/hero_shell.h"

namespace qv {

void HeroShell::Describe(Fields& fields) {
  fields("Capsule", m_capsule);
  fields("MaxCollisionCounter", m_maxCollisionCounter);
  fields("MaxTriggerCounter", m_maxTriggerCounter);
}

void HeroShell::OnCollisionStay(const Collision& collision) {
  if (--m_collisionCounter > 0) return;
  m_collisionCounter = m_maxCollisionCounter;
  m_capsule->SetTrigger(true);
}

void HeroShell::OnTriggerStay(Collider& other) {
  if (--m_triggerCounter > 0) return;
  m_triggerCounter = m_maxTriggerCounter;
  m_capsule->SetTrigger(false);
}

}  // namespace qv
