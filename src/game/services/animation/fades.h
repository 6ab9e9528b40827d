// Components that make one property pulse back and forth with the game's time.
#pragma once

#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace qv {

// Swings between 0 and 1 with the game's time, `speed` radians a second. `phase` is in radians.
float PulseWeight(float speed, float phase = 0);

// Content switches one off with "Enabled", and code with SetEnabled: it then leaves its property alone.
class Pulse : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  float Weight(float phase = 0) const { return PulseWeight(m_speed, phase); }

  float m_speed = 4;  // radians a second
};

// A pulse between two numbers.
class ValuePulse : public Pulse {
 public:
  void Describe(Fields& fields) override;

 protected:
  float Value(float phase = 0) const { return Lerp(m_minValue, m_maxValue, Weight(phase)); }

  float m_minValue = 0.4f;
  float m_maxValue = 1;
};

class Fade : public ValuePulse {
 public:
  void Describe(Fields& fields) override;
  void ResetData() { m_cg->Alpha = 1; }

 private:
  void OnUpdate() override { m_cg->Alpha = Value(); }

  Ref<CanvasGroup> m_cg;
};

class ColorFade : public Pulse {
 public:
  Color StartColor;
  Color EndColor{0.5f, 0.5f, 0.5f, 1};

  void Describe(Fields& fields) override;
  Color CurrentColor() const { return m_imgColor->Color; }
  void SetCurrentColor(Color color) { m_imgColor->Color = color; }
  void ResetData() { SetCurrentColor(StartColor); }

 private:
  void OnUpdate() override { SetCurrentColor(Lerp(StartColor, EndColor, Weight())); }

  Ref<Image> m_imgColor;
};

class SpriteFade : public ValuePulse {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override { m_spr->Color = m_color.WithAlpha(Value()); }

  Ref<SpriteRenderer> m_spr;
  Color m_color;
};

class PositionFade : public Pulse {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override { m_tfTarget->SetLocalPosition(Lerp(m_startPs, m_endPs, Weight())); }

  Ref<SceneObject> m_tfTarget;
  Vec2 m_startPs{0, 0};
  Vec2 m_endPs{0, 0};
};

class ScaleAnimation : public ValuePulse {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override { m_tfTarget->SetLocalScale(Vec2(Value())); }

  Ref<SceneObject> m_tfTarget;
};

// A light whose place in the pulse is chosen by content.
class LightFade : public Component {
 public:
  Ref<Light2D> MyLight;
  float MinIntensity = 0.4f;
  float MaxIntensity = 1;
  float FadeSpeed = 4;   // radians a second
  float RandomSeed = 0;  // seconds ahead of the clock
  // What the light had before it pulsed.
  float OriginIntensity = 0;

  void Describe(Fields& fields) override;
  void ResetData() { MyLight->Intensity = OriginIntensity; }

 private:
  void OnCreated() override { OriginIntensity = MyLight->Intensity; }
  void OnUpdate() override {
    MyLight->Intensity = Lerp(MinIntensity, MaxIntensity, PulseWeight(FadeSpeed, RandomSeed * FadeSpeed));
  }
};

// A light that pulses out of step with its neighbours, and can be dimmed.
class Light2DFade : public ValuePulse {
 public:
  float RandomOffset = 0;  // radians
  float Ratio = 1;

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnUpdate() override { m_light->Intensity = Value(RandomOffset) * Ratio; }

  Ref<Light2D> m_light;
};

}  // namespace qv
