/*
 * Produces thunderstorms, lightning arcs and ground fog. The storm starts with its scene: rain
 * loops while a routine waits, runs one flash to its end and waits again. An arc is laid out as a
 * line of points by SetStartEndPoints, shaken by a jitter routine and, on a key, eaten away by a
 * decay routine. Jitter and decay both write the renderer's points, so they must not run together.
 * Fog is a single random choice at the start.
 */
#include "game/world/scenery/sky_effects.h"

#include "engine/input/input.h"
#include "engine/scene/decoration_random.h"
#include "framework/sound/sound_component.h"
#include "game/services/jitter.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr std::string_view kRainSound = "Assets/GameMain/Sounds/Environment/Rain.mp3";
constexpr std::string_view kThunderSound = "Assets/GameMain/Sounds/Environment/Thunder_{0}.mp3";
constexpr int kWeatherPriority = 100;

constexpr float kJitterSeconds = 0.03f;
// A floor under the segment length, which the code divides by; it also limits the number of
// points, to 1000 for an arc 10 long.
constexpr float kShortestSegment = 0.01f;
// Where a bolt without its two points runs.
const Vec3 kDefaultStart{0, 0, -5};
const Vec3 kDefaultEnd{0, 0, 5};

Vec3 Jitter(RandomStream& random, float radius) { return Vec3(JitterOnSphere(random, radius), 0); }

}  // namespace

void ThunderSkyEffect::Describe(Fields& fields) {
  fields("Sprites", m_sprs);
  fields("FlashMaterial", m_matEffects);
  fields("MinDelayTime", m_minDelayTime);
  fields("MaxDelayTime", m_maxDelayTime);
  fields("Light", m_light);
  fields("LightOriginIntensity", m_lightOriginIntensity);
  fields("MinLightEffectIntensity", m_minlightEffectIntensity);
  fields("MaxLightEffectIntensity", m_maxlightEffectIntensity);
  fields("LightFadeTime", m_lightFadeTime);
  fields("EnableLoop", m_enableLoop);
  fields("MinLoopTime", m_minLoopTime);
  fields("MaxLoopTime", m_maxLoopTime);
  fields("MaxThunderSoundCount", m_maxThunderSoundCount);
}

void ThunderSkyEffect::OnRequestStartSceneObjectBehaviourEvent() {
  m_matOrigins.clear();
  // Empty entries are kept as null so that both lists share their indices. This must be done
  // before the first flash, which replaces the materials.
  for (const Ref<Drawable>& sprite : m_sprs) m_matOrigins.push_back(sprite ? sprite->Material : nullptr);
  if (m_light) m_light->Intensity = m_lightOriginIntensity;
  if (m_enableLoop) m_corEffect.Start(*this, ExcuteLoop());
  m_rainSoundId = MyGameEntry::Sound->PlaySound(
      kRainSound, "Music", {.Loop = true, .Priority = kWeatherPriority, .VolumeInSoundGroup = 1}, Position());
}

void ThunderSkyEffect::OnDestroyed() {
  // The rain loops until it is stopped by the id kept at the start.
  if (MyGameEntry::Sound) MyGameEntry::Sound->StopSound(m_rainSoundId);
}

Routine ThunderSkyEffect::ExcuteLoop() {
  do {
    co_await Seconds(Random::Range(m_minLoopTime, m_maxLoopTime));
    RoutineHandle flash = StartRoutine(ExcuteFlash());
    // Waiting for the whole flash, fade included, keeps two flashes of this loop from overlapping.
    // Clearing m_enableLoop takes effect after the flash in hand.
    co_await EndOf(flash);
  } while (m_enableLoop);
}

// A brighter flash brings a nearer, louder peal: sounds 0 to 3, and volumes from 0.2 up.
Routine ThunderSkyEffect::ExcuteFlash() {
  const float intensity = Random::Range(m_minlightEffectIntensity, m_maxlightEffectIntensity);
  if (m_light) m_light->Intensity = intensity;
  const float loudness = InverseLerp(m_minlightEffectIntensity, m_maxlightEffectIntensity, intensity);
  // The range is one wider than the highest sound number, so that each sound gets an equal share
  // once the fraction is cut off. With a highest number of 3, a loudness of 0.5 gives sound 2; a
  // loudness of 1 gives 4, which is brought back to 3.
  const float peal = std::clamp(Lerp(0.f, static_cast<float>(m_maxThunderSoundCount + 1), loudness), 0.f,
                                static_cast<float>(m_maxThunderSoundCount));
  MyGameEntry::Sound->PlaySound(fmt::format(fmt::runtime(kThunderSound), static_cast<int>(peal)), "Sound",
                                {.Priority = kWeatherPriority, .VolumeInSoundGroup = std::clamp(loudness, 0.2f, 1.f)},
                                Position());

  for (const Ref<Drawable>& sprite : m_sprs) {
    if (sprite) sprite->Material = m_matEffects;
  }
  co_await Seconds(Random::Range(m_minDelayTime, m_maxDelayTime));
  for (std::size_t i = 0; i < m_sprs.size(); ++i) {
    // m_sprs must keep its length and order from the start on, as the materials are matched by
    // index.
    if (m_sprs[i]) m_sprs[i]->Material = m_matOrigins[i];
  }

  if (!m_light) co_return;
  const double start = Clock::PreciseTime();
  for (float share = 0; share < 1;) {
    share = Progress(static_cast<float>(Clock::PreciseTime() - start), m_lightFadeTime);
    // Each pass starts from the present brightness, so the light falls faster than a straight
    // line. From 3 to 1, shares of 0.25, 0.5, 0.75 and 1 give 2.5, 1.75, about 1.19 and 1.
    m_light->Intensity = Lerp(m_light->Intensity, m_lightOriginIntensity, share);
    co_await NextFrame();
  }
}

void LightningArc::Describe(Fields& fields) {
  fields("LineRenderer", m_LineRenderer);
  fields("DistancePerSegment", m_DistancePerSegment);
  fields("StartPoint", m_StartPoint);
  fields("EndPoint", m_EndPoint);
  fields("DecaySpeed", m_DecaySpeed);
}

void LightningArc::OnStarted() {
  m_random = DecorationStream(Object());
  Rebuild();
}

void LightningArc::Rebuild() {
  // The points are worked out from world positions, so the object itself stands at the origin.
  Object().SetPosition({});
  if (m_StartPoint && m_EndPoint) {
    SetStartEndPoints(Vec3(m_StartPoint->Position(), 0), Vec3(m_EndPoint->Position(), 0));
  } else {
    SetStartEndPoints(kDefaultStart, kDefaultEnd);
  }
  m_jitter.Start(*this, ExcuteJitter());
}

Vec3 LightningArc::StartPoint() const { return m_StartPoint ? Vec3(m_StartPoint->Position(), 0) : kDefaultStart; }

void LightningArc::SetStartEndPoints(Vec3 start, Vec3 end) {
  // Both routines use the lists that are resized below, so they stop first.
  m_jitter.Stop();
  m_decay.Stop();
  m_DistancePerSegment = std::max(m_DistancePerSegment, kShortestSegment);
  const Vec3 span = start - end;
  const float length = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
  const Vec3 along = length > 0 ? span / length : Vec3();
  m_NumSegments = static_cast<int>(std::floor(length / m_DistancePerSegment));
  m_LinePositions.assign(m_NumSegments, {});
  // Points run from the end to the start. A length of 10 in segments of 0.5 gives 20 points, 0 to
  // 9.5 from the end; the last is then moved to the start itself, at 10.
  for (int i = 0; i < m_NumSegments; ++i) m_LinePositions[i] = end + along * (m_DistancePerSegment * i);
  // An arc shorter than one segment has no points, and shows nothing.
  if (m_NumSegments > 0) m_LinePositions.back() = start;
  m_NoiseLinePositions = m_LinePositions;
  // RandomizeLine compares against this to notice that the segment length was changed, and then
  // lays the line out anew.
  m_LastDistanceValue = m_DistancePerSegment;
  m_NoiseDistance = m_DistancePerSegment * 0.5f;
  m_LineRenderer->Points.assign(m_NoiseLinePositions.size(), {});
  for (std::size_t i = 0; i < m_NoiseLinePositions.size(); ++i)
    m_LineRenderer->Points[i] = Vec2(m_NoiseLinePositions[i]);
}

void LightningArc::RandomizeLine() {
  if (m_DistancePerSegment != m_LastDistanceValue) return Rebuild();
  if (m_NumSegments == 0) return;
  // The start is read afresh and shaken. With two or more points, the one at index 0, the arc's
  // end, stays still.
  m_NoiseLinePositions.back() = StartPoint() + Jitter(m_random, m_NoiseDistance);
  for (int i = 1; i + 1 < m_NumSegments; ++i) {
    // The shake is added to the laid-out place, not to the last shaken one, so points never wander
    // off.
    m_NoiseLinePositions[i] = m_LinePositions[i] + Jitter(m_random, m_NoiseDistance);
  }
  for (std::size_t i = 0; i < m_NoiseLinePositions.size(); ++i)
    m_LineRenderer->Points[i] = Vec2(m_NoiseLinePositions[i]);
}

Routine LightningArc::ExcuteJitter() {
  for (;;) {
    RandomizeLine();
    co_await Seconds(kJitterSeconds);
  }
}

void LightningArc::OnUpdate() {
  const Input& input = Input::Get();
  if (input.WasPressed(Key::Space)) {
    m_DecayDistance = 0;
    // The flag also holds back the Rebuild below, which would stop the decay and restore the line.
    // It stays set once the bolt is gone, so the bolt returns only on R.
    m_IsDecaying = true;
    m_decay.Start(*this, ExcuteDecay());
  }
  if (input.WasPressed(Key::R)) {
    m_IsDecaying = false;
    m_decay.Stop();
  }
  if (!m_IsDecaying) Rebuild();
}

// The bolt burns away from its start point towards its end.
Routine LightningArc::ExcuteDecay() {
  // RandomizeLine writes a full set of points, while Decay shortens the renderer's list.
  m_jitter.Stop();
  while (!Decay()) co_await NextFrame();
}

bool LightningArc::Decay() {
  m_DecayDistance += Clock::Delta() * m_DecaySpeed;
  // At a speed of 10 and segments of 0.5, 0.26 seconds burn 2.6, so 5 of 20 points are gone. They
  // are cut from the back of the list, where the start lies.
  const int gone = std::clamp(static_cast<int>(std::floor(m_DecayDistance / m_DistancePerSegment)), 0, m_NumSegments);
  m_LineRenderer->Points.resize(m_NumSegments - gone);
  return gone == m_NumSegments;
}

void GroundFogEnvironment::OnStarted() {
  if (m_goRandomGroundFogs.empty()) return;
  for (const Ref<SceneObject>& fog : m_goRandomGroundFogs) {
    if (fog) fog->SetActive(false);
  }
  const Ref<SceneObject>& chosen =
      m_goRandomGroundFogs[Random::Range(0, static_cast<int>(m_goRandomGroundFogs.size()))];
  // An empty entry can be drawn too, and then no fog shows.
  if (chosen) chosen->SetActive(true);
}

}  // namespace qv
