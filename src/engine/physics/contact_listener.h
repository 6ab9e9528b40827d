// How a component hears of contacts: it derives from ContactListener as well, and overrides what it cares about.
#pragma once

#include "engine/core/math.h"

namespace qv {

class Collider;

// Two solid colliders in contact, as one of them sees it.
struct Collision {
  Collider& Other;
  Vec2 Point;
  // Away from the other collider: up, for something that lies on a floor.
  Vec2 Normal;
};

// Notices come after each physics step, once per pair of colliders, to the enabled listeners on a collider's object and
// on its body's object. Stay starts in the step after enter. Deactivating either collider raises exit at once.
// A pair that lasts while a collider flips between solid and trigger only changes the kind of its later notices.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  // A listener that does nothing with stays may say so, and is then not called for them.
  virtual bool HearsStays() const { return true; }

 protected:
  ~ContactListener() = default;
};

}  // namespace qv
