// Keeps the hero's shell from pinning it against another body: a contact that lasts turns the shell into a trigger,
// and an overlap that lasts turns it solid again.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace qv {

class HeroShell : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCollisionEnter(const Collision& collision) override { CollisionCounter = m_maxCollisionCounter; }
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override { m_capsule->SetTrigger(false); }
  void OnTriggerEnter(Collider& other) override { TriggerCounter = m_maxTriggerCounter; }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override { m_capsule->SetTrigger(false); }

  Ref<CapsuleCollider> m_capsule;
  // In physics steps.
  int m_maxCollisionCounter = 10;
  int m_maxTriggerCounter = 10;
  int CollisionCounter = m_maxCollisionCounter;
  int TriggerCounter = m_maxTriggerCounter;
};

}  // namespace qv
