/*
 * Carries the touching pairs from step to step in a list sorted by key, and calls listeners as
 * pairs begin, last and end. BeginStep clears the touch marks, then collision reports and the
 * trigger search set them again through Touch. Pairs it does not know wait in a side list until
 * FindTriggerPairs merges them in, and DeliverNotices ends whatever is still unmarked. Touch
 * searches m_keys and uses the position in m_pairs, so the two must match whenever it runs.
 */
#include "engine/physics/contact_pairs.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/contact_listener.h"

namespace qv {
namespace {

// In the order of ContactPairs::Notice.
constexpr std::array kTriggerHandlers{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                      &ContactListener::OnTriggerExit};
constexpr std::array kCollisionHandlers{&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                        &ContactListener::OnCollisionExit};

// Two colliders without a body have equal null bodies, yet share none; hence the first test.
bool ShareBody(const ColliderProxy& a, const ColliderProxy& b) { return a.Body && a.Body == b.Body; }

// A cross-cast compares type names at every base on its way, and a crowd raises notices by the ten thousand a step.
// Where the listener lies in a whole object depends on the object's type alone, so that is worked out once a type.
ContactListener* AsListener(Component& component) {
  // An offset of 0 is a real answer, for a listener at the very start of its object, so "none"
  // needs a value of its own.
  constexpr std::ptrdiff_t kNoListener = PTRDIFF_MIN;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto* whole = static_cast<char*>(dynamic_cast<void*>(&component));
  const auto [known, isNew] = offsets.try_emplace(&typeid(component), kNoListener);
  if (isNew) {
    if (auto* listener = dynamic_cast<ContactListener*>(&component)) {
      known->second = reinterpret_cast<char*>(listener) - whole;
    }
  }
  return known->second == kNoListener ? nullptr : reinterpret_cast<ContactListener*>(whole + known->second);
}

}  // namespace

void ContactPairs::BeginStep() {
  // Ended pairs are kept until here, because they can end while a loop is walking m_pairs. Erasing
  // keeps the order, so the list stays sorted.
  std::erase_if(m_pairs, [](const Pair& pair) { return pair.IsOver; });
  for (Pair& pair : m_pairs) pair.Touches = false;
  ListKeys();
}

void ContactPairs::ListKeys() {
  m_keys.resize(m_pairs.size());
  std::ranges::transform(m_pairs, m_keys.begin(), &Pair::Key);
}

ContactPairs::Pair& ContactPairs::Touch(ColliderProxy& a, ColliderProxy& b) {
  if (a.Serial > b.Serial) return Touch(b, a);
  // The lower serial fills the upper half, so both orders of a pair give one key: serials 5 and 2
  // are swapped and give 2 * 2^32 + 5 = 8589934597.
  const std::uint64_t key = std::uint64_t{a.Serial} << 32 | b.Serial;
  const auto known = std::ranges::lower_bound(m_keys, key);
  // New pairs are not searched, so one pair may be added several times in a step. The reference
  // holds only until the next pair is added.
  if (known == m_keys.end() || *known != key) return m_newPairs.emplace_back(Pair{key, {Side{&a}, Side{&b}}});
  Pair& pair = m_pairs[known - m_keys.begin()];
  pair.Touches = true;
  return pair;
}

void ContactPairs::ReportCollision(ColliderProxy& a, ColliderProxy& b, Vec2 point, Vec2 normal) {
  Pair& pair = Touch(a, b);
  pair.IsTrigger = false;
  pair.Point = point;
  // Touch may have swapped the two, so sides are matched by proxy, not by place. With a floor as
  // `a`, a box as `b` and a normal of (0, 1), the box's side gets (0, 1) and the floor's (0, -1).
  for (Side& side : pair.Sides) side.Normal = side.Proxy == &b ? normal : -normal;
}

void ContactPairs::FindTriggerPairs(const ColliderList& changed) {
  for (Pair& pair : m_pairs) {
    const bool isUnchanged = !pair.Sides[0].Proxy->ChangedSinceStep && !pair.Sides[1].Proxy->ChangedSinceStep;
    // Two colliders that stayed as they were still overlap, so their trigger pair is kept without
    // a test. A changed one must be found again below, or its pair ends.
    if (pair.IsTrigger && isUnchanged) pair.Touches = true;
  }
  for (const Collider* collider : changed) {
    if (collider && collider->IsActive()) FindTriggerPairsOf(ColliderProxy::Of(*collider));
  }
  AdmitNewPairs();
}

void ContactPairs::FindTriggerPairsOf(ColliderProxy& proxy) {
  const LayerId layer = proxy.Owner.Layer();
  // A solid collider gets an empty mask here and so looks for no solids, only for triggers on the
  // layers that Sensing gives.
  const LayerMask sensed = proxy.Owner.IsTrigger() ? m_settings.SensedFrom(layer) : LayerMask();
  proxy.Measure();
  m_index.ForEachNear(proxy.Bounds, sensed, sensed | m_settings.Sensing(layer), [&](ColliderProxy& other) {
    // When both have changed, the one with the lower serial finds the pair: of 3 and 8, the search
    // from 8 skips 3 and the search from 3 takes 8. Equality rules out the collider itself.
    const bool findsPairItself = other.ChangedSinceStep && other.Serial <= proxy.Serial;
    if (findsPairItself || ShareBody(proxy, other)) return;
    if (proxy.Touches(other.Pieces)) Touch(proxy, other).IsTrigger = true;
  });
}

void ContactPairs::AdmitNewPairs() {
  if (m_newPairs.empty()) return;
  // A collision is reported once for each piece that touches.
  std::ranges::sort(m_newPairs, {}, &Pair::Key);
  m_newPairs.erase(std::ranges::unique(m_newPairs, {}, &Pair::Key).begin(), m_newPairs.end());
  for (const Pair& pair : m_newPairs) {
    // Counted after the duplicates are gone, since End takes each pair off the counts just once.
    for (const Side& side : pair.Sides) ++side.Proxy->PairCount;
  }
  // Both lists are sorted, and no key is in both.
  m_merged.clear();
  std::ranges::merge(m_pairs, m_newPairs, std::back_inserter(m_merged), {}, &Pair::Key, &Pair::Key);
  std::swap(m_pairs, m_merged);
  m_newPairs.clear();
  ListKeys();
}

// Exits go first, so that whoever crosses from one area into the next ends up in the second.
void ContactPairs::DeliverNotices() {
  for (Pair& pair : m_pairs) {
    if (!pair.Touches && !pair.IsOver) End(pair);
  }
  for (Pair& pair : m_pairs) {
    // A listener on the first side may end the pair, and then the second side must not hear an
    // enter.
    for (int i = 0; i < 2 && !pair.IsOver; ++i) {
      Side& side = pair.Sides[i];
      // Entered is set before the call, so a side whose listener ends the pair during its enter
      // still gets the exit. A side not yet entered gets neither.
      if (!std::exchange(side.Entered, true)) {
        side.IsHeard = Tell(pair, i, Notice::Enter);
      } else if (side.IsHeard) {
        Tell(pair, i, Notice::Stay);
      }
    }
  }
}

void ContactPairs::EndPairsOf(ColliderProxy& proxy) {
  // The count drops as pairs end, so the walk stops after the collider's last pair and never
  // starts for one without pairs.
  for (std::size_t i = 0; i < m_pairs.size() && proxy.PairCount > 0; ++i) {
    Pair& pair = m_pairs[i];
    if (!pair.IsOver && (pair.Sides[0].Proxy == &proxy || pair.Sides[1].Proxy == &proxy)) End(pair);
  }
}

void ContactPairs::End(Pair& pair) {
  // Set before any listener runs: an exit handler that leads back to EndPairsOf must not end this
  // pair again and lower the counts twice.
  pair.IsOver = true;
  for (const Side& side : pair.Sides) --side.Proxy->PairCount;
  for (int i = 0; i < 2; ++i) {
    if (pair.Sides[i].Entered) Tell(pair, i, Notice::Exit);
  }
}

bool ContactPairs::Tell(const Pair& pair, int side, Notice notice) {
  ColliderProxy& proxy = *pair.Sides[side].Proxy;
  SceneObject& object = proxy.Owner.Object();
  bool isHeard = Tell(object, proxy.Listeners[0], pair, side, notice);
  // Where the body sits on the collider's own object, a second round would tell the same listeners
  // twice.
  if (proxy.Body && &proxy.Body->Object() != &object) {
    isHeard |= Tell(proxy.Body->Object(), proxy.Listeners[1], pair, side, notice);
  }
  return isHeard;
}

// A crowd raises notices by the ten thousand a step, and an object's listeners stay the same while its components do.
bool ContactPairs::Tell(SceneObject& object, ListenersOfObject& listeners, const Pair& pair, int side, Notice notice) {
  const std::uint64_t stamp = object.ComponentsStamp();
  if (listeners.Stamp != stamp) {
    listeners.Stamp = stamp;
    listeners.Found.clear();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
      if (ContactListener* listener = AsListener(*object.Components()[i])) listeners.Found.emplace_back(i, listener);
    }
  }
  bool isHeard = false;
  for (const auto& [place, listener] : listeners.Found) {
    // An earlier listener may have ended the pair, and nothing may follow its exit.
    if (pair.IsOver && notice != Notice::Exit) break;
    // A disabled listener counts as well, so that stays reach it if it is enabled while the pair
    // lasts.
    isHeard = true;
    const Component& component = *object.Components()[place];
    if (!component.IsAlive() || !component.IsEnabled() || (notice == Notice::Stay && !listener->HearsStays())) continue;
    Call(*listener, pair, side, notice);
    // It added or took out a component of its own object.
    if (object.ComponentsStamp() != stamp) return TellEach(object, place + 1, pair, side, notice) || isHeard;
  }
  return isHeard;
}

// Looks each component up afresh instead of using the cached places, which no longer fit once the
// object's components have changed.
bool ContactPairs::TellEach(SceneObject& object, std::size_t first, const Pair& pair, int side, Notice notice) {
  bool isHeard = false;
  for (std::size_t i = first; i < object.Components().size(); ++i) {
    if (pair.IsOver && notice != Notice::Exit) break;
    Component& component = *object.Components()[i];
    ContactListener* listener = AsListener(component);
    isHeard |= listener != nullptr;
    if (!listener || !component.IsAlive() || !component.IsEnabled()) continue;
    if (notice != Notice::Stay || listener->HearsStays()) Call(*listener, pair, side, notice);
  }
  return isHeard;
}

void ContactPairs::Call(ContactListener& listener, const Pair& pair, int side, Notice notice) {
  // Each side is told of the opposite collider: side 0 hears of side 1, and side 1 of side 0.
  Collider& other = pair.Sides[1 - side].Proxy->Owner;
  const auto handler = static_cast<std::size_t>(notice);
  Guarded("Contact notice", [&] {
    if (pair.IsTrigger) return (listener.*kTriggerHandlers[handler])(other);
    (listener.*kCollisionHandlers[handler])({other, pair.Point, pair.Sides[side].Normal});
  });
}

}  // namespace qv
