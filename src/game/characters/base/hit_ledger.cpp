/*
 * Keeps hits in order of arrival, stamped with the clock's step, and sums them per attacker on
 * request.
 */
#include "game/characters/base/hit_ledger.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace qv {

void HitLedger::Add(const Ref<IBattleObject>& attacker, float value) {
  m_hits.push_back({attacker, Clock::StepCount(), value});
}

void HitLedger::Refurbish(float window) {
  std::erase_if(m_hits, [window](const Entry& hit) { return Clock::HasPassedSince(hit.OnHitTime, window); });
}

bool HitLedger::Reaches(const IBattleObject* attacker, HitThreshold threshold) const {
  float sum = 0;
  std::optional<std::int64_t> latest;
  for (auto hit = m_hits.rbegin(); hit != m_hits.rend(); ++hit) {
    if (hit->Attacker != attacker) continue;
    if (!latest) latest = hit->OnHitTime;
    // The window runs back from this attacker's latest hit, not from now. If it spans 50 steps,
    // hits at 100 and 149 add up; at 100 and 150 they do not.
    if (*latest - hit->OnHitTime < Clock::StepsToPass(threshold.Time)) sum += hit->Value;
  }
  return sum >= threshold.Damage;
}

void HitLedger::ForgetFirstOf(const IBattleObject* attacker) {
  const auto first = std::ranges::find_if(m_hits, [attacker](const Entry& hit) { return hit.Attacker == attacker; });
  if (first != m_hits.end()) m_hits.erase(first);
}

}  // namespace qv
