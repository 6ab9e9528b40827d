// Passes the contact notices of its object on to an owner that lives on another object.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace qv {

// An owner with several listeners tells them apart by what its callbacks capture.
class ColliderListener : public Component, public ContactListener {
 public:
  Callback<void(Collider&)> DOnTriggerEnter2D;
  Callback<void(Collider&)> DOnTriggerStay2D;
  Callback<void(Collider&)> DOnTriggerExit2D;
  Callback<void(const Collision&)> DOnCollisionEnter2D;
  Callback<void(const Collision&)> DOnCollisionStay2D;
  Callback<void(const Collision&)> DOnCollisionExit2D;

 private:
  void OnTriggerEnter(Collider& other) override { DOnTriggerEnter2D(other); }
  void OnTriggerStay(Collider& other) override { DOnTriggerStay2D(other); }
  void OnTriggerExit(Collider& other) override { DOnTriggerExit2D(other); }
  void OnCollisionEnter(const Collision& collision) override { DOnCollisionEnter2D(collision); }
  void OnCollisionStay(const Collision& collision) override { DOnCollisionStay2D(collision); }
  void OnCollisionExit(const Collision& collision) override { DOnCollisionExit2D(collision); }
  bool HearsStays() const override { return DOnTriggerStay2D || DOnCollisionStay2D; }
};

}  // namespace qv
