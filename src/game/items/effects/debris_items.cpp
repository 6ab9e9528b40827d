/*
 * Throws the rigid pieces of an effect and fades them out. The bodies are gathered once, when the
 * item is created, and each showing resets, places and pushes them again, because a reused item
 * still carries the colours and speeds of its last one. Remains fade piece by piece in the late
 * update, whereas stone chips fade together in a routine that also returns the item.
 */
#include "game/items/effects/debris_items.h"

#include "engine/core/random.h"
#include "game/services/tween.h"

namespace qv {
namespace {

// Times kDebrisSpread this gives a reach of 0.14 by 0.15 to either side of the centre.
constexpr Vec2 kSmallBody{0.2f, 0.3f};
// How far from the centre debris starts, in body sizes.
constexpr Vec2 kDebrisSpread{0.7f, 0.5f};

float Within(Vec2 range) { return Random::Range(range.x, range.y); }
float Around(float reach) { return Random::Range(-reach, reach); }

}  // namespace

void RemainsItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("PowerPoint", m_tfPowerPoint);
  fields("Power", m_power);
  fields("HideTime", m_hideTime);
  fields("FadeTime", m_fadeTime);
  fields("Gravity", m_gravity);
  fields("Drag", m_darg);
  fields("ColorDefault", m_colorDefault);
}

void RemainsItem::OnCreated() {
  // Every body below the effect needs a sprite on the same object.
  for (RigidBody* body : m_goEffect->FindAllInChildren<RigidBody>()) {
    AllBloods.push_back({body, &body->Object().Get<SpriteRenderer>()});
  }
}

void RemainsItem::Renew() {
  for (Piece& piece : AllBloods) {
    piece.Sprite->Color = m_colorDefault;
    piece.Body->Velocity = {};
    piece.Body->LinearDrag = m_darg;
    piece.Body->GravityScale = m_gravity;
    piece.Body->Object().SetLocalRotation(0);
    piece.FadeTime = Within(m_fadeTime);
    piece.HideTime = Within(m_hideTime);
  }
  m_age = 0;
  // The latest piece starts to fade at m_hideTime.y, so all of them finish in time only if
  // m_fadeTime.y is no greater than m_hideTime.y. With hide times of 2 to 3 the item lives for 6
  // seconds, which leaves the last piece 3 to fade.
  m_delayUnspawn.Start(*this, UnspawnAfter(2 * m_hideTime.y));
}

// The strength is drawn anew for each piece, so pieces pushed the same way still spread out.
void RemainsItem::Throw(const Piece& piece, Vec2 direction) const { piece.Body->AddForce(direction * Within(m_power)); }

void RemainsItem::OnLateUpdate() {
  m_age += Clock::Delta();
  for (const Piece& piece : AllBloods) {
    // A piece with a HideTime of 2 and a FadeTime of 0.5 is at half alpha when the age is 2.25.
    if (m_age >= piece.HideTime) piece.Sprite->Color.a = 1 - Progress(m_age - piece.HideTime, piece.FadeTime);
  }
}

void BloodBlockJetItem::Describe(Fields& fields) {
  RemainsItem::Describe(fields);
  fields("MinY", m_minY);
  fields("MaxY", m_maxY);
}

void BloodBlockJetItem::SetData() {
  Renew();
  for (const Piece& piece : AllBloods) {
    // The piece is placed before it is thrown, because its direction runs from the power point to
    // its new place. With that point 1 behind the item, a piece at height 0.5 flies along (1,
    // 0.5), and one at -0.5 along (1, -0.5).
    piece.Body->Object().SetLocalPosition({0, Random::Range(m_minY, m_maxY)});
    Throw(piece, Normalized(piece.Body->Position() - m_tfPowerPoint->Position()));
  }
}

void DebrisItem::Describe(Fields& fields) {
  RemainsItem::Describe(fields);
  fields("MinAngle", m_minAngle);
  fields("MaxAngle", m_maxAngle);
}

void DebrisItem::OnEnabled() { SetData(kSmallBody, Normalized(m_tfPowerPoint->LocalPosition())); }

void DebrisItem::SetData(Vec2 bodySize, Vec2 direction) {
  Renew();
  const Vec2 reach = bodySize * kDebrisSpread;
  for (const Piece& piece : AllBloods) {
    piece.Body->Object().SetLocalPosition({Around(reach.x), Around(reach.y)});
    Throw(piece, direction);
    // The spin is assigned rather than added, so a second SetData replaces the one drawn in
    // OnEnabled.
    piece.Body->AngularVelocity = Random::Range(m_minAngle, m_maxAngle);
  }
}

void StoneFragmentItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("ColorRandomStart", m_colorRandomStart);
  fields("ColorRandomEnd", m_colorRandomEnd);
  fields("MinX", m_minX);
  fields("MaxX", m_maxX);
  fields("AddForcePoint", m_tfAddForcePoint);
  fields("ForcePower", m_forcePower);
  fields("MinRandomValue", m_minRandomValue);
  fields("MaxRandomValue", m_maxRandomValue);
  fields("EffectFog", m_goEffectFog);
  fields("Radiation", m_sprs);
  fields("ColorRadiation", m_colorRadiation);
  fields("HideRadiationTime", m_hideRadiationTime);
}

void StoneFragmentItem::OnCreated() {
  for (RigidBody* body : Object().FindAllInChildren<RigidBody>()) m_allRd2Ds.push_back(body);
}

void StoneFragmentItem::SetData(float delayTime, bool showRadiation) {
  StartRoutine(ExcuteDelayUnspawn(delayTime));
  ExcuteRandomForce();
  if (showRadiation) StartRoutine(ExcuteHideRadiation());
}

void StoneFragmentItem::ExcuteRandomForce() {
  for (const Ref<RigidBody>& body : m_allRd2Ds) {
    SceneObject& chip = body->Object();
    // One draw per chip blends all channels alike, so its colour lies between the two ends. Alpha
    // goes back to 1 because the last fade left it at 0.
    chip.Get<SpriteRenderer>().Color = Lerp(m_colorRandomStart, m_colorRandomEnd, Random::Value()).WithAlpha(1);
    chip.SetLocalPosition({Random::Range(m_minX, m_maxX), 0});
    chip.SetLocalRotation(Random::Range(0.f, 360.f));
    const Vec2 away = Normalized(chip.Position() - m_tfAddForcePoint->Position());
    body->Velocity = {};
    body->AddForce(away * m_forcePower * Random::Range(m_minRandomValue, m_maxRandomValue));
  }
}

// A delayTime of 2 returns the item after 4 seconds.
Routine StoneFragmentItem::ExcuteDelayUnspawn(float delayTime) {
  co_await Seconds(delayTime);
  co_await Tween(delayTime, [this](float done) {
    for (const Ref<RigidBody>& body : m_allRd2Ds) body->Object().Get<SpriteRenderer>().Color.a = 1 - done;
  });
  Unspawn();
}

Routine StoneFragmentItem::ExcuteHideRadiation() {
  // The rays hang below the fog, so it must be active for them to show; it stays on until the item
  // is returned.
  m_goEffectFog->SetActive(true);
  co_await Tween(m_hideRadiationTime, [this](float done) {
    for (const Ref<SpriteRenderer>& ray : m_sprs)
      ray->Color = m_colorRadiation.WithAlpha(m_colorRadiation.a * (1 - done));
  });
}

}  // namespace qv
