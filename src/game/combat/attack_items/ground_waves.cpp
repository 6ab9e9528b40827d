/*
 * Builds a wave as a chain of segments, each of which raises the next. SetData starts four
 * routines side by side: growth, the next segment, the fade and the damage, the last of which the
 * subclasses supply. The count falls by one with each segment, and the chain ends at zero, at a
 * wall or where the floor stops.
 */
#include "game/combat/attack_items/ground_waves.h"

#include "engine/core/random.h"
#include "game/services/tween.h"

namespace qv {

void GroundWaveItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Parent", m_tfParent);
  fields("ScaleTime", m_scaleTime);
  fields("DelayNextTime", m_delayNextTime);
  fields("Distance", m_distance);
}

void GroundWaveItem::SetData(const BattleAttackData& attack, Vec2 direction, int index, float delayTime, float fadeTime,
                             const ContactFilter& filter, float buffDamageRatio) {
  Arm(attack);
  m_cf2dAttackable = filter;
  m_buffDamageRatio = buffDamageRatio;
  ChooseLooks();
  StartRoutine(ExcuteScaleAnimation());
  // The direction is normalized so that m_distance is the true step. By default a segment follows
  // every 0.04 s, 0.8 units on, so the front runs at about 20 units a second.
  StartRoutine(ExcuteNext(Normalized(direction), index, delayTime, fadeTime));
  StartRoutine(ExcuteDelayUnspawn(delayTime, fadeTime));
  StartRoutine(ExcuteDamage());
}

void GroundWaveItem::ChooseLooks() {
  constexpr float kGreatestTilt = 10;
  m_tfParent->SetLocalRotation(Random::Range(-kGreatestTilt, kGreatestTilt));
  m_shown.clear();
  for (const SceneObject* set : m_tfParent->Children()) {
    const std::vector<SpriteRenderer*> looks = set->FindAllInChildren<SpriteRenderer>();
    SpriteRenderer* chosen = Random::Pick(looks);
    for (SpriteRenderer* look : looks) look->SetEnabled(look == chosen);
    // White also restores the opacity that the fade took away when this segment was last used.
    // Every set needs at least one sprite to choose from.
    chosen->Color = kWhite;
    m_shown.push_back(chosen);
  }
}

Routine GroundWaveItem::ExcuteScaleAnimation() {
  co_await Tween(m_scaleTime, [this](float done) { m_tfParent->SetLocalScale({1, done}); });
}

// The last one before a wall stands at its foot, however short the step there.
Routine GroundWaveItem::ExcuteNext(Vec2 direction, int index, float delayTime, float fadeTime) {
  constexpr float kProbeRadius = 0.3f;
  constexpr float kShortestStep = 0.25f;
  co_await Seconds(m_delayNextTime);
  Vec2 place = Position() + direction * m_distance;
  const bool isWalled = Physics::Get().Overlaps(Shape::Circle(place + Object().Up(), kProbeRadius), GroundMask());
  if (isWalled) {
    const Vec2 knee = Position() + Object().Up();
    // The ray reaches a probe radius beyond the step, because the circle above already touches a
    // wall that far off. A wall at 0.75 leaves a step of 0.45, and the segment is placed there;
    // one at 0.5 leaves 0.2, which is too short, and the wave ends.
    const auto wall = Physics::Get().Raycast(knee, direction, m_distance + kProbeRadius, GroundMask());
    const float step = wall ? wall->Distance - kProbeRadius : 0;
    if (step < kShortestStep) co_return;
    place = Position() + direction * step;
    // At most one more segment: the next one then gets 0 and raises none. An index that is already
    // 0 stays 0.
    index = std::min(index, 1);
  }
  const bool hasFloor = Physics::Get().Overlaps(Shape::Circle(place, kProbeRadius), GroundMask());
  if (index <= 0 || !hasFloor) co_return;

  // The type is that of the running object, so ice raises ice and a shock wave raises a shock
  // wave.
  auto* next =
      dynamic_cast<GroundWaveItem*>(MyGameEntry::MyItemObjectPool->Create(typeid(*this), Pose::Of(Object()).At(place)));
  if (!next) co_return;
  next->InheritFrom(*this);
  next->SetData(*m_battleData, direction, index - 1, delayTime, fadeTime, m_cf2dAttackable, m_buffDamageRatio);
}

Routine GroundWaveItem::ExcuteDelayUnspawn(float delayTime, float fadeTime) {
  co_await Seconds(delayTime);
  co_await Tween(fadeTime, [this](float done) {
    for (const auto& sprite : m_shown) sprite->Color.a = 1 - done;
  });
  Unspawn();
}

Routine GroundAttackStorageItem::ExcuteDamage() {
  constexpr int kChecks = 2;
  for (int check = 0; check < kChecks; ++check) {
    // The wait comes first, so even the first check falls on a physics step and not within
    // SetData.
    co_await NextPhysicsStep();
    Strike(Touching());
  }
}

Routine GroundAttackIceItem::ExcuteDamage() {
  // It shares m_scaleTime with the growth, so the strikes end as the spikes reach full height.
  co_await Tween(m_scaleTime, [this](float) { Strike(Touching()); });
}

}  // namespace qv
