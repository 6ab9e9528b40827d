// Keeps the pairs of colliders that touch, and turns their coming and going into notices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_settings.h"

namespace qv {

class ColliderIndex;

// A step is BeginStep, the simulation's collisions, FindTriggerPairs and DeliverNotices.
class ContactPairs {
 public:
  ContactPairs(const PhysicsSettings& settings, ColliderIndex& index) : m_settings(settings), m_index(index) {}

  void BeginStep();
  // `normal` points from `a` to `b`.
  void ReportCollision(ColliderProxy& a, ColliderProxy& b, Vec2 point, Vec2 normal);
  // Only colliders that changed can have entered or left a trigger.
  void FindTriggerPairs(const ColliderList& changed);
  void DeliverNotices();

  // Raises the exits at once.
  void EndPairsOf(ColliderProxy& proxy);

 private:
  enum class Notice { Enter, Stay, Exit };

  struct Side {
    ColliderProxy* Proxy;
    Vec2 Normal;
    bool Entered = false;
    // Whether anyone heard the enter; most pairs have no listener, and cost nothing while they last.
    bool IsHeard = false;
  };

  struct Pair {
    std::uint64_t Key;
    std::array<Side, 2> Sides;
    Vec2 Point;
    bool IsTrigger = false;
    bool Touches = true;
    // Its colliders may have been freed since.
    bool IsOver = false;
  };

  Pair& Touch(ColliderProxy& a, ColliderProxy& b);
  void FindTriggerPairsOf(ColliderProxy& proxy);
  void AdmitNewPairs();
  void ListKeys();
  void End(Pair& pair);
  // Answers whether anyone listened.
  static bool Tell(const Pair& pair, int side, Notice notice);
  static bool Tell(SceneObject& object, ListenersOfObject& listeners, const Pair& pair, int side, Notice notice);
  // Goes on as though none had been found, from the component at `first`.
  static bool TellEach(SceneObject& object, std::size_t first, const Pair& pair, int side, Notice notice);
  static void Call(ContactListener& listener, const Pair& pair, int side, Notice notice);

  const PhysicsSettings& m_settings;
  ColliderIndex& m_index;
  // Sorted by key. It keeps its length while notices are delivered.
  std::vector<Pair> m_pairs;
  // Their keys alone, which a search runs through faster.
  std::vector<std::uint64_t> m_keys;
  std::vector<Pair> m_newPairs;
  // Where the two are merged, kept for its room.
  std::vector<Pair> m_merged;
};

}  // namespace qv
