// The recent hits that count towards one hit reaction.
#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/battle_object.h"

namespace qv {

// Hit-stop, knock-down, stun and knock-back.
QV_ENUM(HitReaction, Spasticity, Break, Vertigo, Repel);
inline constexpr int kHitReactionCount = 4;

// A reaction fires when one attacker's values within `Time` seconds add up to `Damage`; 0 is always reached.
struct HitThreshold {
  float Time = 0;
  float Damage = 0;
};

class HitLedger {
 public:
  void Add(const Ref<IBattleObject>& attacker, float value);
  // Drops the hits that are older than the window.
  void Refurbish(float window);
  // Hits of different attackers never add up.
  bool Reaches(const IBattleObject* attacker, HitThreshold threshold) const;
  bool empty() const { return m_hits.empty(); }
  std::size_t size() const { return m_hits.size(); }
  void ForgetFirstOf(const IBattleObject* attacker);
  void Clear() { m_hits.clear(); }

 private:
  struct Entry {
    Ref<IBattleObject> Attacker;
    std::int64_t OnHitTime;  // the clock's step of the hit
    float Value;
  };

  std::vector<Entry> m_hits;  // oldest first
};

}  // namespace qv
