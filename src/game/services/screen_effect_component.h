// The weather and the screen's moods: a scene's flares, fog, falling leaves or embers, rain and snow; the blur behind
// an open menu; and a passing colour fringe. Which effects a scene shows is in its row of the Scene table.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/effects/particle_system.h"
#include "engine/render/post_effects.h"
#include "framework/base/framework_component.h"
#include "game/events/camera_events.h"

namespace qv {

class RandomMapSkyCollider;

class ScreenEffectComponent : public FrameworkComponent {
 public:
  void Describe(Fields& fields) override;

  bool EnabledFlare() const { return AnyActive(m_goFlareEffects); }
  bool EnabledFog() const { return AnyActive(m_goFogEffects); }
  bool EnableFalling() const { return AnyActive(m_goFallingEffects); }
  bool EnabledRain() const { return m_goRainEffect && m_goRainEffect->IsActiveSelf(); }
  void EnabledRain(bool enable) { m_goRainEffect->SetActive(enable); }
  bool EnableSnow() const { return m_goSnowEffect && m_goSnowEffect->IsActiveSelf(); }
  void EnableSnow(bool enable) { m_goSnowEffect->SetActive(enable); }
  bool EnableDepth() const { return m_postProcess->DepthOfField.Active; }
  void EnableDepth(bool enable) { m_postProcess->DepthOfField.Active = enable; }
  bool EnableChromatic() const { return m_postProcess->ChromaticAberration.Active; }
  void EnableChromatic(bool enable) { m_postProcess->ChromaticAberration.Active = enable; }
  float Aperture() const { return m_postProcess->DepthOfField.Aperture; }

  // The camera keeps the rain and snow at the sky's height, every frame.
  void UpdateWeatherHeight();
  // Sharp, and the blur allowed as the player's setting says.
  void UpdateDepthEffect();
  void StartOrStopDepthOfFieldAnimation(bool start, bool keep = false, float aperture = 0);
  void StartOrStopChromatic(bool enable, bool stayOn = false, float time = 0, float startValue = 0, float endValue = 0);
  void UpdateFlareStatus();
  void UpdateFogStatus();
  void UpdateFallingStatus();
  void SetFlareSpeed(float minX, float maxX, float minY, float maxY);

 private:
  void OnStarted() override;
  void OnLateUpdate() override;
  void OnLoadSceneSuccess(const std::string& sceneAssetName);
  void OnEnableDepthOfField();
  void OnDisableDepthOfField();
  void DriftFlares();
  // Stops the rain, the snow and the falling leaves at the ground under the open sky about the camera.
  void KeepWeatherUnderOpenSky();
  Routine ExcuteDepthOfFieldAnimation(bool keep, float aperture);
  Routine ExcuteChromatic(bool stayOn, float time, float startValue, float endValue);

  static bool AnyActive(const std::vector<Ref<SceneObject>>& effects);
  // Style n switches on the n-th effect of the list and every other one off; 0 switches all off.
  static void ShowStyle(const std::vector<Ref<SceneObject>>& effects, int style);

  Ref<SceneObject> m_tfWeatherParent;
  Ref<SceneObject> m_FlaresParent;
  std::vector<Ref<SceneObject>> m_goFlareEffects, m_goFogEffects, m_goFallingEffects;
  Ref<SceneObject> m_goRainEffect, m_goSnowEffect;
  std::vector<Ref<ParticleSystem>> m_flarePS;
  Ref<PostEffects> m_postProcess;

  // The least change in the flare holder's movement that is worth new particle speeds.
  float m_checkDistance = 0.01f;
  float m_effectMinSpeed = 0.1f;
  float m_effectStaticMinXSpeed = -0.5f, m_effectStaticMaxXSpeed = 0.5f;
  float m_effectStaticMinYSpeed = -0.2f, m_effectStaticMaxYSpeed = -1;
  // From the holder's movement in one frame to the particles' speeds.
  float m_effectMoveMinSpeedRatio = 20, m_effectMoveMaxSpeedRatio = 50;

  float m_depthOfFieldAnimationSpeed = 40;  // apertures a second
  float m_originDepthOfFieldValue = 14.5f;
  float m_enableDepthOfFieldValue = 2;

  int m_flareStyle = 0, m_fogStyle = 0, m_fallingStyle = 0;
  RoutineSlot m_corDepthAnimation;
  RoutineSlot m_corChromtic;
  float m_maxWeatherHeight = 0;
  // Where the camera was when the open sky was last looked up, if it has been since the scene or the map was laid.
  std::optional<float> m_openSkyCenter;
  // The sky over the generated map of the scene, if it has one.
  Ref<RandomMapSkyCollider> m_mapSky;
  std::optional<Vec2> m_cachedPosition;
  Vec2 m_offset;
  std::optional<Vec2> m_cachedOffset;
  Vec2 m_tempX, m_tempY;
};

}  // namespace qv
