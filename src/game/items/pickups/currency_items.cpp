#include "game/items/pickups/currency_items.h"

#include "engine/core/random.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/progress_events.h"
#include "game/items/effects/readout_items.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/services/camera/camera_component.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr float kScatterRadius = 0.5f;
constexpr float kCountHoldSeconds = 1;
constexpr float kCountFadeSeconds = 0.5f;

std::string CountText(int count) { return fmt::format("+{}", count); }

bool IsHeroBody(const Collider& collider) {
  return collider.Object().Tag == "Player" && collider.Layer() == LayerId("Player");
}

}  // namespace

void CurrencyFragmentItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("PowerPoint", m_tfPowerPoint);
  fields("Text", m_txtCount);
  fields("Sound", m_sound);
  fields("MinPower", m_minPower);
  fields("MaxPower", m_maxPower);
  fields("MinFollowTime", m_minFollowTime);
  fields("MaxFollowTime", m_maxFollowTime);
  fields("FollowTime", m_followTime);
  fields("Gravity", m_gravity);
  fields("Drag", m_drag);
  fields("MinDistance", m_minDistance);
}

void CurrencyFragmentItem::SetData(int count) {
  m_count = count;
  const Ref<ObjectBaseEntity>& followed = MyGameEntry::MyCamera->Target;
  m_tfFollowTarget = followed ? &followed->Object() : nullptr;
  if (!m_tfFollowTarget) AddReward();

  m_goEffect->SetActive(true);
  for (const Ref<RigidBody>& piece : AllRD2Ds) {
    Scatter(*piece);
    StartRoutine(Fly(*piece));
  }
  m_sound.Play(Position());
  m_txtCount->Value = CountText(count);
  m_txtCount->Object().SetActive(true);
  m_txtCount->Object().SetLocalPosition(m_countRest);
  m_countEndTime = Clock::PreciseRealTime() + kCountHoldSeconds + kCountFadeSeconds;
  if (const std::optional<Vec2> shift = EnterPlayLayer(*this)) {
    m_txtCount->Object().Translate(*shift);
    m_corFadeCount.Start(*this, ExcuteFadeCount());
  } else {
    GiveWay();
  }
  StartRoutine(UnspawnAfter(m_maxFollowTime + m_followTime));
}

std::optional<Rect> CurrencyFragmentItem::BoundsIn(float seconds) {
  if (Clock::PreciseRealTime() + seconds >= m_countEndTime) return std::nullopt;
  return m_txtCount->WorldBounds();
}

void CurrencyFragmentItem::GiveWay() {
  m_corFadeCount.Stop();
  m_txtCount->Object().SetActive(false);
  m_countEndTime = 0;
}

void CurrencyFragmentItem::OnCreated() {
  for (RigidBody* piece : m_goEffect->FindAllInChildren<RigidBody>()) AllRD2Ds.push_back(piece);
  m_countRest = m_txtCount->Object().LocalPosition();
}

void CurrencyFragmentItem::OnUnspawn() {
  AddReward();
  m_goEffect->SetActive(false);
}

void CurrencyFragmentItem::AddReward() {
  if (m_count >= 1) Credit(std::exchange(m_count, 0));
}

void CurrencyFragmentItem::Scatter(RigidBody& piece) {
  piece.Object().SetActive(true);
  piece.Object().SetLocalPosition(Random::InsideUnitCircle() * kScatterRadius);
  piece.GravityScale = m_gravity;
  piece.LinearDrag = m_drag;
  piece.Velocity = {};
  piece.AddForce(Normalized(piece.Position() - m_tfPowerPoint->Position()) * Random::Range(m_minPower, m_maxPower));
}

Routine CurrencyFragmentItem::Fly(RigidBody& piece) {
  co_await Seconds(Random::Range(m_minFollowTime, m_maxFollowTime));
  const auto isOnItsWay = [&] {
    return m_tfFollowTarget && Distance(piece.Position(), m_tfFollowTarget->Position()) > m_minDistance;
  };
  for (float homing = 0; homing < m_followTime && isOnItsWay();) {
    homing += Clock::Delta();
    piece.GravityScale = 0;
    piece.Velocity = {};
    piece.Object().SetPosition(Lerp(piece.Position(), m_tfFollowTarget->Position(), Progress(homing, m_followTime)));
    co_await NextFrame();
  }
  AddReward();
  piece.Object().SetActive(false);
}

Routine CurrencyFragmentItem::ExcuteFadeCount() {
  m_txtCount->Color.a = 1;
  co_await RealSeconds(kCountHoldSeconds);
  co_await RealTween(kCountFadeSeconds, [this](float done) { m_txtCount->Color.a = 1 - done; });
  m_txtCount->Object().SetActive(false);
}

void GoldFragmentItem::Credit(int count) { Fire(AddGoldValueEventArgs{.GoldValue = count}, this); }

void DiamondFragmentItem::Credit(int count) { Fire(AddDiamondValueEventArgs{.DiamondValue = count}, this); }

void CurrencyBlockItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Listener", m_cl);
  fields("Collider", m_collider);
  fields("Fragments", m_allFragments);
  fields("Text", m_txtCount);
  fields("Sound", m_sound);
  fields("RandomDistance", m_randomDistance);
  fields("RandomOffset", m_randomOffset);
}

void CurrencyBlockItem::SetData(int count) {
  m_count = count;
  const auto spread = [this] { return Random::Range(-m_randomDistance, m_randomDistance); };
  for (const auto& fragment : m_allFragments) fragment->SetLocalPosition({spread(), spread()});
  m_sound.Play(Position());
  m_txtCount->Value = CountText(count);
  ShiftAtRandom(Object(), m_randomOffset);
  m_collider->SetEnabled(true);
}

void CurrencyBlockItem::OnSpawn() {
  m_cl->DOnTriggerEnter2D = {this, &CurrencyBlockItem::OnTouch};
  m_collider->SetEnabled(false);
}

void CurrencyBlockItem::OnUnspawn() { m_count = 0; }

void CurrencyBlockItem::OnTouch(Collider& other) {
  if (m_count <= 0 || !IsHeroBody(other)) return;
  Burst(m_count);
  Unspawn();
}

}  // namespace qv
