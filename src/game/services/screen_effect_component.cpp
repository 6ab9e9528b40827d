#include "game/services/screen_effect_component.h"

#include "engine/physics/physics.h"
#include "framework/scene/scene_component.h"
#include "game/events/level_events.h"
#include "game/events/ui_events.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_bounds.h"
#include "game/world/random_map/random_map_sky_collider.h"

namespace qv {
namespace {

// Rain and snow start this far below the roof of a generated map.
constexpr float kWeatherBelowSky = 2;
// Rain, snow and leaves fall under the open sky alone: each stops at the first ground or deck below the sky. That is
// looked up for this far to either side of the camera, and again once it has gone on by a quarter of that.
constexpr float kOpenSkyReach = 64;
constexpr float kOpenSkyRefresh = kOpenSkyReach / 4;
// Above anything of any scene, and below.
constexpr float kHighestSky = 1000;
constexpr float kLowest = std::numeric_limits<float>::lowest();
// Where in each unit it is looked up: terrain's colliders meet along whole and half units, and a ray down such a seam
// would slip between them.
constexpr float kOffSeam = 0.25f;

// The height of the first thing that stops the weather, falling from the sky at x: the bounds stand where nothing is
// drawn and a fight's barriers are a glow, so it falls through them.
float OpenSkyFloor(float x) {
  const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
  for (const CastHit& hit :
       Physics::Get().RaycastAll({x, kHighestSky}, kDown, 2 * kHighestSky, ContactFilter::SolidOnly(ground))) {
    if (!GivesNoHold(*hit.Target)) return hit.Point.y;
  }
  return kLowest;
}

// A bound too slow to see is replaced by the bound of a holder that stands.
float Visible(float bound, float standing, float least) { return std::abs(bound) < least ? standing : bound; }

}  // namespace

void ScreenEffectComponent::Describe(Fields& fields) {
  fields("WeatherParent", m_tfWeatherParent);
  fields("FlaresParent", m_FlaresParent);
  fields("FlareEffects", m_goFlareEffects);
  fields("FogEffects", m_goFogEffects);
  fields("FallingEffects", m_goFallingEffects);
  fields("RainEffect", m_goRainEffect);
  fields("SnowEffect", m_goSnowEffect);
  fields("PostProcess", m_postProcess);
  fields("CheckDistance", m_checkDistance);
  fields("EffectMinSpeed", m_effectMinSpeed);
  fields("EffectMoveMinSpeedRatio", m_effectMoveMinSpeedRatio);
  fields("EffectMoveMaxSpeedRatio", m_effectMoveMaxSpeedRatio);
  fields("EnableDepthOfFieldValue", m_enableDepthOfFieldValue);
}

void ScreenEffectComponent::OnStarted() {
  Subscribe<LoadSceneSuccessEventArgs>(this, [this](const auto& load) { OnLoadSceneSuccess(load.SceneAssetName); });
  Subscribe<ExcutedMapSkyColliderFinishedEventArgs>(this, [this](const auto& finished) {
    if (const Ref<RandomMapSkyCollider> sky = finished.Sender.template As<RandomMapSkyCollider>()) {
      m_maxWeatherHeight = sky->SkyHeight() - kWeatherBelowSky;
      m_mapSky = sky;
    }
    m_openSkyCenter.reset();
  });
  Subscribe<RequestEnableDepthOfFieldEffectEventArgs>(this, &ScreenEffectComponent::OnEnableDepthOfField);
  Subscribe<RequestDisableDepthOfFieldEffectEventArgs>(this, &ScreenEffectComponent::OnDisableDepthOfField);
  Subscribe<RequestUpdateDepthEffectEventArgs>(this, &ScreenEffectComponent::UpdateDepthEffect);
  Subscribe<RequestExcuteChromaticEffectEventArgs>(this, [this](const auto& fringe) {
    StartOrStopChromatic(fringe.Enable, fringe.Value, fringe.Time, fringe.StartValue, fringe.EndValue);
  });
}

void ScreenEffectComponent::OnLoadSceneSuccess(const std::string& sceneAssetName) {
  m_openSkyCenter.reset();
  m_mapSky = nullptr;
  const DRScene* scene = MyGameEntry::MyDataTable->GetScene(sceneAssetName);
  if (!scene) return;
  m_flareStyle = scene->ScreenFlareStyle;
  m_fogStyle = scene->ScreenFogStyle;
  m_fallingStyle = scene->ScreenFallingStyle;
  EnabledRain(scene->EnableRainEffect);
  EnableSnow(scene->EnableSnowEffect);
  UpdateFlareStatus();
  UpdateFogStatus();
  UpdateFallingStatus();
}

bool ScreenEffectComponent::AnyActive(const std::vector<Ref<SceneObject>>& effects) {
  return std::ranges::any_of(effects, [](const Ref<SceneObject>& effect) { return effect && effect->IsActiveSelf(); });
}

void ScreenEffectComponent::ShowStyle(const std::vector<Ref<SceneObject>>& effects, int style) {
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (effects[i]) effects[i]->SetActive(static_cast<int>(i) + 1 == style);
  }
}

void ScreenEffectComponent::UpdateFlareStatus() {
  m_flarePS.clear();
  ShowStyle(m_goFlareEffects, m_flareStyle);
  for (const Ref<SceneObject>& effect : m_goFlareEffects) {
    if (!effect || !effect->IsActiveSelf()) continue;
    for (ParticleSystem* system : effect->FindAllInChildren<ParticleSystem>()) m_flarePS.emplace_back(system);
  }
}

void ScreenEffectComponent::UpdateFogStatus() { ShowStyle(m_goFogEffects, m_fogStyle); }

void ScreenEffectComponent::UpdateFallingStatus() { ShowStyle(m_goFallingEffects, m_fallingStyle); }

void ScreenEffectComponent::UpdateWeatherHeight() {
  if (!m_tfWeatherParent) return;
  m_tfWeatherParent->SetPosition({m_tfWeatherParent->Position().x, m_maxWeatherHeight});
}

void ScreenEffectComponent::OnLateUpdate() {
  if (m_flareStyle >= 1) DriftFlares();
  if (EnabledRain() || EnableSnow() || EnableFalling()) KeepWeatherUnderOpenSky();
}

void ScreenEffectComponent::KeepWeatherUnderOpenSky() {
  if (!m_tfWeatherParent) return;
  const float x = m_tfWeatherParent->Position().x;
  if (m_openSkyCenter && std::abs(*m_openSkyCenter - x) < kOpenSkyRefresh) return;
  m_openSkyCenter = x;
  ParticleFloor floor{.Left = std::floor(x - kOpenSkyReach)};
  // The bedrock over a cave past the ends of the surface has no colliders, as nobody can reach it, but it is rock.
  for (float column = 0; column < 2 * kOpenSkyReach; ++column) {
    const float x = floor.Left + column + kOffSeam;
    floor.Heights.push_back(std::max(OpenSkyFloor(x), m_mapSky ? m_mapSky->CoverTop(x) : kLowest));
  }
  std::vector<ParticleSystem*> falling;
  for (const Ref<SceneObject>& effect : {m_goRainEffect, m_goSnowEffect}) {
    if (effect) falling = effect->FindAllInChildren<ParticleSystem>(std::move(falling));
  }
  for (const Ref<SceneObject>& effect : m_goFallingEffects) {
    if (effect) falling = effect->FindAllInChildren<ParticleSystem>(std::move(falling));
  }
  for (ParticleSystem* system : falling) system->SetFloor(floor);
}

// The motes slide against the camera's way, so that they seem to hang between the eye and the scene.
void ScreenEffectComponent::DriftFlares() {
  const Vec2 position = m_FlaresParent->Position();
  if (m_cachedPosition) m_offset = *m_cachedPosition - position;
  if (!m_cachedOffset || Distance(*m_cachedOffset, m_offset) >= m_checkDistance) {
    if (Length(m_offset) > 0) {
      m_tempX = {Visible(m_offset.x * m_effectMoveMinSpeedRatio, m_effectStaticMinXSpeed, m_effectMinSpeed),
                 Visible(m_offset.x * m_effectMoveMaxSpeedRatio, m_effectStaticMaxXSpeed, m_effectMinSpeed)};
      m_tempY = {Visible(m_offset.y * m_effectMoveMinSpeedRatio, m_effectStaticMinYSpeed, m_effectMinSpeed),
                 Visible(m_offset.y * m_effectMoveMaxSpeedRatio, m_effectStaticMaxYSpeed, m_effectMinSpeed)};
    } else {
      m_tempX = {m_effectStaticMinXSpeed, m_effectStaticMaxXSpeed};
      m_tempY = {m_effectStaticMinYSpeed, m_effectStaticMaxYSpeed};
    }
    SetFlareSpeed(m_tempX.x, m_tempX.y, m_tempY.x, m_tempY.y);
  }
  if (m_cachedPosition) m_cachedOffset = m_offset;
  m_cachedPosition = position;
}

void ScreenEffectComponent::SetFlareSpeed(float minX, float maxX, float minY, float maxY) {
  for (const Ref<ParticleSystem>& system : m_flarePS) {
    if (!system) continue;
    system->VelocityX = {minX, maxX};
    system->VelocityY = {minY, maxY};
  }
}

void ScreenEffectComponent::UpdateDepthEffect() {
  m_postProcess->DepthOfField.Aperture = m_originDepthOfFieldValue;
  EnableDepth(MyGameEntry::MyGameData->EnableDepthEffect());
}

void ScreenEffectComponent::OnEnableDepthOfField() {
  if (!MyGameEntry::MyGameData->EnableDepthEffect()) return UpdateDepthEffect();
  // The village eases into its blur; a fight is paused at once.
  if (MyGameEntry::MyGameSceneSetting->CurrentVillage()) {
    return StartOrStopDepthOfFieldAnimation(true, true, m_enableDepthOfFieldValue);
  }
  // A menu that opens while the last one's blur still eases away stops that easing, or it would sharpen play again.
  m_corDepthAnimation.Stop();
  m_postProcess->DepthOfField.Aperture = m_enableDepthOfFieldValue;
}

void ScreenEffectComponent::OnDisableDepthOfField() {
  if (!MyGameEntry::MyGameData->EnableDepthEffect()) return UpdateDepthEffect();
  StartOrStopDepthOfFieldAnimation(true, false, m_originDepthOfFieldValue);
}

void ScreenEffectComponent::StartOrStopDepthOfFieldAnimation(bool start, bool keep, float aperture) {
  if (m_corDepthAnimation.IsRunning()) UpdateDepthEffect();
  m_corDepthAnimation.StartOrStop(*this, start && IsActive(), ExcuteDepthOfFieldAnimation(keep, aperture));
}

Routine ScreenEffectComponent::ExcuteDepthOfFieldAnimation(bool keep, float aperture) {
  EnableDepth(true);
  const float from = Aperture();
  const float duration = std::abs(aperture - from) / m_depthOfFieldAnimationSpeed;
  // On the unscaled clock, as every fade of a form, so that a menu that pauses play does not hold the blur half way.
  const double start = Clock::PreciseRealTime();
  for (float progress = 0; progress < 1 && duration > 0;) {
    progress = Progress(static_cast<float>(Clock::PreciseRealTime() - start), duration);
    m_postProcess->DepthOfField.Aperture = Lerp(from, aperture, progress);
    co_await NextFrame();
  }
  m_postProcess->DepthOfField.Aperture = aperture;
  if (!keep) UpdateDepthEffect();
}

void ScreenEffectComponent::StartOrStopChromatic(bool enable, bool stayOn, float time, float startValue,
                                                 float endValue) {
  EnableChromatic(false);
  m_corChromtic.StartOrStop(*this, enable, ExcuteChromatic(stayOn, time, startValue, endValue));
}

Routine ScreenEffectComponent::ExcuteChromatic(bool stayOn, float time, float startValue, float endValue) {
  EnableChromatic(true);
  const double start = Clock::PreciseTime();
  for (float progress = 0; progress < 1;) {
    progress = Progress(static_cast<float>(Clock::PreciseTime() - start), time);
    m_postProcess->ChromaticAberration.Intensity = Lerp(startValue, endValue, progress);
    co_await NextFrame();
  }
  EnableChromatic(stayOn);
}

}  // namespace qv
