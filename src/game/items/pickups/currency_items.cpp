/*
 * Carries gold and diamonds from the ground to the hero. A block lies with its amount until the
 * hero's body touches it; then it bursts into a fragment item, whose pieces scatter, home in on
 * the camera's target and fire the event that credits the amount. Counts are handled apart from
 * the money: fragments show theirs for a moment on real time, while blocks that lie close together
 * merge theirs into heaps, worked out anew whenever a block is set down or taken.
 */
#include "game/items/pickups/currency_items.h"

#include <numeric>
#include <typeinfo>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/progress_events.h"
#include "game/items/effects/readout_items.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/services/camera/camera_component.h"
#include "game/services/tween.h"
#include "game/services/world_gravity.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kScatterRadius = 0.5f;
constexpr float kCountHoldSeconds = 1;
constexpr float kCountFadeSeconds = 0.5f;

std::string CountText(int count) { return fmt::format("+{}", count); }

// Blocks whose counts may meet lie within this of one another along the ground; the floor is looked for so far below.
constexpr float kCountsNear = 4;
constexpr float kFloorReach = 20;
// Room between two counts, one over the other.
constexpr float kCountGap = 0.08f;

Vec2 Up() { return -WorldGravity::Down(); }
// Measured against gravity, so it holds when gravity is turned over: with Up at (0, -1), a rect
// from y 1 to y 2 has its highest edge at y 1, which gives -1.
float Highest(const Rect& rect) { return std::max(Dot(rect.Min, Up()), Dot(rect.Max, Up())); }
float Lowest(const Rect& rect) { return std::min(Dot(rect.Min, Up()), Dot(rect.Max, Up())); }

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
  // Without a target the amount is credited here and m_count falls to 0, which is why the text
  // below is made from the parameter.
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
  // Set at 100 seconds, the count ends at 101.5. BoundsIn(1) then gives its bounds until 100.5,
  // and nothing from there on, as the count will have faded by the time asked about.
  m_countEndTime = Clock::PreciseRealTime() + kCountHoldSeconds + kCountFadeSeconds;
  // With a shift the count moves to the place it was given and starts to fade; without one it is
  // hidden at once.
  if (const std::optional<Vec2> shift = EnterPlayLayer(*this)) {
    m_txtCount->Object().Translate(*shift);
    m_corFadeCount.Start(*this, ExcuteFadeCount());
  } else {
    GiveWay();
  }
  // The longest free flight plus the longest homing. Whatever is still uncredited by then is
  // credited by OnUnspawn.
  StartRoutine(UnspawnAfter(m_maxFollowTime + m_followTime));
}

std::optional<Rect> CurrencyFragmentItem::BoundsIn(float seconds) {
  if (Clock::PreciseRealTime() + seconds >= m_countEndTime) return std::nullopt;
  return m_txtCount->WorldBounds();
}

void CurrencyFragmentItem::GiveWay() {
  m_corFadeCount.Stop();
  m_txtCount->Object().SetActive(false);
  // An end time in the past makes BoundsIn report nothing from now on.
  m_countEndTime = 0;
}

void CurrencyFragmentItem::OnCreated() {
  for (RigidBody* piece : m_goEffect->FindAllInChildren<RigidBody>()) AllRD2Ds.push_back(piece);
  // Kept because the count is shifted while it is shown, and each use has to start from the
  // template's place.
  m_countRest = m_txtCount->Object().LocalPosition();
}

void CurrencyFragmentItem::OnUnspawn() {
  // Covers an item sent back early, as by a scene change: the amount still counts although no
  // piece has arrived.
  AddReward();
  m_goEffect->SetActive(false);
}

void CurrencyFragmentItem::AddReward() {
  // The amount is zeroed before it is credited, so of three pieces carrying 10 the first to arrive
  // credits 10, and the others find nothing left.
  if (m_count >= 1) Credit(std::exchange(m_count, 0));
}

// Undoes what Fly left behind, a hidden piece without gravity, and then pushes it away from the
// power point. The old velocity is cleared before the force is added, so that it cannot carry
// over.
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
  // On play's steps: it stands still behind a stop, and comes at the same pace whatever the frame rate.
  for (float homing = 0; homing < m_followTime && isOnItsWay();) {
    homing += Clock::FixedStep();
    // Gravity and speed are taken away in each step, so that the position set below is the piece's
    // sole movement.
    piece.GravityScale = 0;
    piece.Velocity = {};
    // Starts from where the piece is now, not from where homing began, so it bends after a moving
    // target.
    piece.Object().SetPosition(Lerp(piece.Position(), m_tfFollowTarget->Position(), Progress(homing, m_followTime)));
    co_await NextPhysicsStep();
  }
  // Reached on arrival, when the homing time runs out, or when the target is gone; the amount is
  // credited in each case.
  AddReward();
  piece.Object().SetActive(false);
}

Routine CurrencyFragmentItem::ExcuteFadeCount() {
  // The last use may have faded it out. Both waits below run on real time, like m_countEndTime, so
  // the fade and BoundsIn agree even while play stands still.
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
  // Needs the amount, without which the block does not pass as lying, and the final position after
  // the random shift, from which the heaps are found.
  HeapCounts();
  // OnSpawn switched the collider off; it comes on last, so that no touch meets a block before its
  // amount is set.
  m_collider->SetEnabled(true);
}

std::optional<Rect> CurrencyBlockItem::RestingCount() const {
  const auto* body = Object().Find<BoxCollider>();
  if (!body || m_txtCount->Value.empty()) return std::nullopt;
  const Rect box = body->Bounds();
  // The block may still be in the air, so its own box is cast down to the ground: 3 units above
  // the floor, its count is taken 3 units lower. With no floor within reach it is taken where it
  // is.
  const auto floor = Physics::Get().Cast(Shape::Box(box.Center(), box.Size(), 0), WorldGravity::Down(), kFloorReach,
                                         ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask));
  const float fall = floor ? floor->Distance : 0;
  return m_txtCount->WorldBounds().Shifted(WorldGravity::Down() * fall);
}

bool CurrencyBlockItem::IsLying() const { return IsSpawned() && m_count > 0; }

// The blocks that lie near it, and near those, on and on: all whose counts may meet or share a heap.
std::vector<CurrencyBlockItem*> CurrencyBlockItem::LyingAround() {
  std::vector<CurrencyBlockItem*> found;
  // A block that was just taken is not listed, but the search still starts from its place, so its
  // former neighbours are found.
  if (IsLying()) found.push_back(this);
  std::vector<Vec2> around{Position()};
  // The list grows while it is walked, hence the index. With blocks at 0, 3 and 6 along the
  // ground, the first reaches the second, and the second reaches the third. Blocks already found
  // are skipped, which ends the search.
  for (size_t next = 0; next < around.size(); ++next) {
    const Shape near = Shape::Box(around[next], {2 * kCountsNear, 2 * kFloorReach}, WorldGravity::Angle());
    for (const Collider* collider :
         Physics::Get().OverlapAll(near, ContactFilter::SolidOnly(LayerMask(Object().Layer())))) {
      auto* block = collider->Object().Find<CurrencyBlockItem>();
      if (!block || !block->IsLying() || std::ranges::find(found, block) != found.end()) continue;
      found.push_back(block);
      around.push_back(block->Position());
    }
  }
  return found;
}

// Blocks of one currency whose counts would meet lie in one heap, which shows one count, the sum of its blocks, over
// them all. Each count shown that would meet another lifts it above itself, and the lift only grows: after as many
// passes as there are counts it stands above them all.
void CurrencyBlockItem::HeapCounts() {
  const std::vector<CurrencyBlockItem*> blocks = LyingAround();
  std::vector<std::optional<Rect>> own;
  for (CurrencyBlockItem* block : blocks) {
    // An earlier pass may have hidden, raised or summed this count. Text, place and visibility are
    // all reset before measuring, since the bounds depend on the block's own number at its own
    // place.
    block->m_txtCount->Value = CountText(block->m_count);
    block->m_txtCount->Object().SetLocalPosition(block->m_countRest);
    block->m_txtCount->Object().SetActive(true);
    own.push_back(block->RestingCount());
  }
  // Each block's heap, by the first block in it; a block joins the heap of any block whose count its own would meet.
  std::vector<size_t> heap(blocks.size());
  std::iota(heap.begin(), heap.end(), 0);
  const auto first = [&](size_t i) {
    while (heap[i] != i) i = heap[i];
    return i;
  };
  for (size_t i = 0; i < blocks.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // Comparing the classes keeps gold and diamonds in separate heaps, even where their counts
      // meet.
      if (!own[i] || !own[j] || typeid(*blocks[i]) != typeid(*blocks[j]) ||
          !own[i]->Grown(Vec2(kCountGap / 2)).Overlaps(*own[j]))
        continue;
      const size_t one = first(i), other = first(j);
      // The later root is hung under the earlier, so a heap's root is its lowest index. If count 2
      // meets both 0 and 1, which do not meet each other, 2 joins 0 first, and then 1 is hung
      // under 0: one heap of three.
      heap[std::max(one, other)] = std::min(one, other);
    }
  }
  std::vector<Rect> shown;
  for (size_t i = 0; i < blocks.size(); ++i) {
    CurrencyBlockItem& block = *blocks[i];
    if (!own[i]) continue;
    if (first(i) != i) {
      block.m_txtCount->Object().SetActive(false);
      continue;
    }
    int sum = 0;
    Rect over = *own[i];
    // Starting at i misses none, because the root comes first in its heap. Blocks of 5, 10 and 20
    // show +35.
    for (size_t j = i; j < blocks.size(); ++j) {
      if (!own[j] || first(j) != i) continue;
      sum += blocks[j]->m_count;
      over = over.Including(*own[j]);
    }
    block.m_txtCount->Value = CountText(sum);
    // Measured again, because the sum may be wider than the block's own number.
    Rect count = block.RestingCount().value_or(*own[i]);
    // Amid the heap along the ground, as high as its highest count.
    const Vec2 along = Perpendicular(Up());
    const Vec2 toPlace = along * Dot(over.Center() - count.Center(), along) + Up() * (Highest(over) - Highest(count));
    count = count.Shifted(toPlace);
    float lift = 0;
    for (size_t pass = 0; pass <= shown.size(); ++pass) {
      const Rect place = count.Shifted(Up() * lift).Grown(Vec2(kCountGap / 2));
      const auto meets = std::ranges::find_if(shown, [&](const Rect& other) { return other.Overlaps(place); });
      if (meets == shown.end()) break;
      // Puts the lower edge one gap above the count it met. If that one tops out at 2 and this one
      // starts at 1.8, the lift is 2 + 0.08 - 1.8 = 0.28; the edge stands at 2.08, or 2.04 once
      // grown, and no longer meets it.
      lift = Highest(*meets) + kCountGap - Lowest(count);
    }
    // The shift was worked out for the resting place but is applied to the text where it is now,
    // so a count over a falling block ends up right when the block lands. The list keeps the
    // resting place for the counts that follow.
    block.m_txtCount->Object().Translate(toPlace + Up() * lift);
    shown.push_back(count.Shifted(Up() * lift));
  }
}

void CurrencyBlockItem::OnCreated() { m_countRest = m_txtCount->Object().LocalPosition(); }

void CurrencyBlockItem::OnSpawn() {
  m_cl->DOnTriggerEnter2D = {this, &CurrencyBlockItem::OnTouch};
  m_collider->SetEnabled(false);
}

// Without an amount the block no longer passes as lying, and a further touch is ignored.
void CurrencyBlockItem::OnUnspawn() { m_count = 0; }

void CurrencyBlockItem::OnTouch(Collider& other) {
  if (m_count <= 0 || !IsHeroBody(other)) return;
  // The order matters: Burst needs the amount and position before Unspawn clears the amount, and
  // HeapCounts comes after it, so that the neighbours' heaps are counted without this block.
  Burst(m_count);
  Unspawn();
  HeapCounts();
}

}  // namespace qv
