// Scene scripts of the weather: lightning over a rain loop, a jittering bolt between two points, and a ground fog
// picked at random.
#pragma once

#include <vector>

#include "engine/render/effects/ribbons.h"
#include "engine/render/light.h"
#include "game/world/scene_behaviour.h"

namespace qv {

// Now and then the sky flashes white, the light flares and fades, and thunder follows, louder for a brighter flash.
class ThunderSkyEffect : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnDestroyed() override;
  Routine ExcuteLoop();
  Routine ExcuteFlash();

  // The sky's pictures, which take the flash material for a moment.
  std::vector<Ref<Drawable>> m_sprs;
  MaterialPtr m_matEffects;
  std::vector<MaterialPtr> m_matOrigins;
  float m_minDelayTime = 0.1f, m_maxDelayTime = 0.2f;
  Ref<Light2D> m_light;
  float m_lightOriginIntensity = 0.7f;
  float m_minlightEffectIntensity = 1, m_maxlightEffectIntensity = 3;
  float m_lightFadeTime = 0.5f;
  bool m_enableLoop = true;
  float m_minLoopTime = 8, m_maxLoopTime = 30;  // the pause between flashes
  int m_maxThunderSoundCount = 3;
  RoutineSlot m_corEffect;
  int m_rainSoundId = 0;
};

// A bolt along a line of points a segment apart, shaken every few hundredths of a second and laid anew each frame,
// so that it follows its two ends. Space lets it burn away from the start point, R brings it back.
class LightningArc : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetStartEndPoints(Vec3 start, Vec3 end);
  void RandomizeLine();

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void Rebuild();
  Routine ExcuteJitter();
  Routine ExcuteDecay();
  Vec3 StartPoint() const;

  Ref<LineRenderer> m_LineRenderer;
  std::vector<Vec3> m_LinePositions;
  std::vector<Vec3> m_NoiseLinePositions;
  float m_DistancePerSegment = 1;
  float m_LastDistanceValue = 0;
  float m_NoiseDistance = 0;
  Ref<SceneObject> m_StartPoint;
  Ref<SceneObject> m_EndPoint;
  int m_NumSegments = 0;
  float m_DecaySpeed = 30;
  float m_DecayDistance = 0;
  bool m_IsDecaying = false;
  RoutineSlot m_jitter;
  RoutineSlot m_decay;
  RandomStream m_random{0};
};

// One of several ground fogs, picked when the scene starts.
class GroundFogEnvironment : public Component {
 public:
  void Describe(Fields& fields) override { fields("RandomGroundFogs", m_goRandomGroundFogs); }

 private:
  void OnStarted() override;

  std::vector<Ref<SceneObject>> m_goRandomGroundFogs;
};

// The pixel grid that the art was drawn for. Nothing reads it at run time; it documents the scale of a scene.
struct FixPerspectiveScaleConfig {
  static constexpr int ReferenceResolutionWidth = 640;
  static constexpr int ReferenceResolutionHeight = 360;
  static constexpr int PixelPerUnit = 32;
  static constexpr int PixelScale = 2;
};

class FixPerspectiveScale : public Component {};

}  // namespace qv
