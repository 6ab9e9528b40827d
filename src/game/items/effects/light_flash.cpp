/*
 * Flares a light along a curve and then switches it off.
 */
#include "game/items/effects/light_flash.h"

#include "engine/render/light.h"
#include "game/services/tween.h"

namespace qv {

void LightFlash::Describe(Fields& fields) {
  fields("Intensity", m_intensity);
  fields("Seconds", m_seconds);
  fields("Shape", m_shape);
}

Routine LightFlash::Flare() {
  auto& light = Object().Get<Light2D>();
  light.SetEnabled(true);
  // By default the light is down to 0.45 of m_intensity after 0.06 seconds.
  co_await Tween(m_seconds, [&](float done) { light.Intensity = m_intensity * m_shape.Evaluate(done); });
  light.SetEnabled(false);
}

}  // namespace qv
