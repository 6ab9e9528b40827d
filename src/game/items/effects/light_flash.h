// The light of a blow or a burst: the Light2D beside it flares each time its object is activated, and dies down.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class LightFlash : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override { StartRoutine(Flare()); }
  Routine Flare();

  float m_intensity = 1;
  float m_seconds = 0.2f;
  Curve m_shape{{0, 1}, {0.3f, 0.45f}, {1, 0}};
};

}  // namespace qv
