/*
 * Works out the shared sine weight and names the fields of each pulsing component. A derived
 * Describe calls its base first, so inherited speeds and ranges are named in one place.
 */
#include "game/services/animation/fades.h"

#include "engine/core/random.h"

namespace qv {

void Pulse::Describe(Fields& fields) { fields("Speed", m_speed); }

float PulseWeight(float speed, float phase) {
  // A zero angle gives 0.5; at speed 4 a full swing takes 2π / 4, about 1.57 seconds.
  return static_cast<float>(std::sin(Clock::PreciseTime() * speed + phase) + 1) / 2;
}

void ValuePulse::Describe(Fields& fields) {
  Pulse::Describe(fields);
  fields("MinValue", m_minValue);
  fields("MaxValue", m_maxValue);
}

void Fade::Describe(Fields& fields) {
  ValuePulse::Describe(fields);
  fields("Target", m_cg);
}

void ColorFade::Describe(Fields& fields) {
  Pulse::Describe(fields);
  fields("Target", m_imgColor);
  fields("StartColor", StartColor);
  fields("EndColor", EndColor);
}

void SpriteFade::Describe(Fields& fields) {
  ValuePulse::Describe(fields);
  fields("Target", m_spr);
  fields("Color", m_color);
}

void PositionFade::Describe(Fields& fields) {
  Pulse::Describe(fields);
  fields("Target", m_tfTarget);
  fields("Start", m_startPs);
  fields("End", m_endPs);
}

void ScaleAnimation::Describe(Fields& fields) {
  ValuePulse::Describe(fields);
  fields("Target", m_tfTarget);
}

void LightFade::Describe(Fields& fields) {
  fields("Speed", FadeSpeed);
  fields("MinValue", MinIntensity);
  fields("MaxValue", MaxIntensity);
  fields("Target", MyLight);
  fields("RandomSeed", RandomSeed);
}

void Light2DFade::Describe(Fields& fields) {
  ValuePulse::Describe(fields);
  fields("Target", m_light);
}

// Multiplying by the speed makes the random value a lead in seconds: 0.5 at speed 4 is 2 radians,
// half a second ahead.
void Light2DFade::OnCreated() { RandomOffset = Random::Value() * m_speed; }

}  // namespace qv
