// A spring pad. It sits beside a Spring function collider, whose up axis is the way it launches the hero.
#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"

namespace qv {

class SpringController : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

  // The launch speed, in units a second.
  float PowerValue = 10;

  // Starts the bounce unless it is under way; false does nothing.
  void StartOrStop(bool value);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine Bounce();

  Ref<SpriteRenderer> m_sr;
  std::vector<SpritePtr> SpriteSet;  // one per physics step; the last stays
  RoutineSlot m_corSpring;
};

}  // namespace qv
