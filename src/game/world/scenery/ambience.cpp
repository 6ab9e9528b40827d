#include "game/world/scenery/ambience.h"

#include "engine/scene/decoration_random.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/item_object_pool_component.h"

namespace qv {
namespace {

constexpr float kSprayLift = 0.2f;
constexpr float kWaveLift = 0.1f;
// A body splashes only when its centre is no further than this below the surface.
constexpr float kSplashDepth = 1;
// Above the middle of the water. A hero who leaves any lower has walked out at the side.
constexpr float kLeapHeight = 1.5f;

}  // namespace

void TorchItem::Describe(Fields& fields) {
  fields("Light", m_tfLight);
  fields("EnableShake", m_enableShake);
  fields("ShakeOffset", m_shakeOffset);
  fields("ShakeDamp", m_shakeDamp);
}

// A flame flickers a frame at a time, on a stream of its own, so that the frame rate cannot change a run.
void TorchItem::OnStarted() { m_random = DecorationStream(Object()); }

void TorchItem::OnUpdate() {
  if (!m_enableShake || !m_tfLight) return;
  const Vec2 point = m_random.InsideUnitCircle() * m_shakeOffset;
  m_tfLight->SetLocalPosition(Lerp(m_tfLight->LocalPosition(), point, std::clamp(m_shakeDamp, 0.f, 1.f)));
}

void PlaySoundItem::Describe(Fields& fields) {
  fields("AutoPlay", AutoPlay);
  fields("SoundPath", SoundPath);
  fields("SoundGroup", m_soundGroup);
  fields("Priority", m_params.Priority);
  fields("SpatialBlend", m_params.SpatialBlend);
  fields("MaxDistance", m_params.MaxDistance);
  fields("VolumeInSoundGroup", m_params.VolumeInSoundGroup);
  fields("IsLoop", m_params.Loop);
  fields("Time", m_params.Time);
}

void PlaySoundItem::PlaySound() {
  SoundID = MyGameEntry::Sound->PlaySound(SoundPath, m_soundGroup, m_params, Position());
}

// When the game shuts down, the sound service may have gone first.
void PlaySoundItem::StopSound() {
  if (MyGameEntry::Sound) MyGameEntry::Sound->StopSound(SoundID);
}

void PlaySoundItem::OnEnabled() {
  if (AutoPlay) return PlaySound();
  m_subscriptions.Add<RequestPlaySoundItemEventArgs>(this, [this] {
    StopSound();
    PlaySound();
  });
}

void PlaySoundItem::OnDisabled() {
  m_subscriptions.Clear();
  if (!AutoPlay) StopSound();
}

void WaterSoundData::Describe(Fields& fields) {
  fields("StayTimePoint", StayTimePoint);
  fields("CachedPosition", CachedPosition);
  fields("SoundPlayTimePoint", SoundPlayTimePoint);
  fields("SoundTime", SoundTime);
}

void WaterEffectController::Describe(Fields& fields) {
  fields("StyleIndex", m_styleIndex);
  fields("LayerNames", m_layers);
  fields("TagNames", TagNames);
}

Vec2 WaterEffectController::SurfaceAt(Vec2 point) const {
  const BoxCollider& box = Object().Get<BoxCollider>();
  return Object().PointToWorld({Object().PointToLocal(point).x, box.Offset().y + box.Size().y / 2});
}

void WaterEffectController::OnTriggerExit(Collider& other) {
  const bool hasLeapt = Dot(other.Position() - Position(), Object().Up()) > kLeapHeight;
  if (IsActive() && other.IsActive() && other.Object().Tag == "Player" && hasLeapt) Splash(other);
}

void WaterEffectController::Splash(const Collider& other) const {
  const Vec2 surface = SurfaceAt(other.Center());
  if (!m_layers.Contains(other.Layer()) || std::ranges::find(TagNames, other.Object().Tag) == TagNames.end()) return;
  if (Dot(surface - other.Center(), Object().Up()) > kSplashDepth) return;
  ShowEffect(&ItemObjectPoolComponent::CreateSprayItem, Pose::Of(Object()).At(surface + Object().Up() * kSprayLift),
             m_styleIndex);
}

void WaterEffectController::ShowWave(Vec2 body) const {
  ShowEffect<WaveItem>(Pose::Of(Object()).At(SurfaceAt(body) + Object().Up() * kWaveLift), m_styleIndex);
}

}  // namespace qv
