#include "game/hero_combat/attack_move.h"

#include <map>
#include <string>

#include "engine/core/log.h"

namespace qv {
namespace {

using Hits = std::span<const BattleAttackPropertyData>;

// Null when there are no steps at all.
template <class Step>
const Step* FindStep(const std::vector<Step>& steps, int step) {
  if (step < std::ssize(steps)) return &steps[step];
  Log::Error("An attack table of the hero has {} steps, and none for step {}", steps.size(), step);
  return steps.empty() ? nullptr : &steps.back();
}

}  // namespace

std::string_view WeaponStateName(HeroWeaponsType weapon, WeaponStateRole role) {
  static const std::map<std::pair<HeroWeaponsType, WeaponStateRole>, std::string> kNames = [] {
    std::map<std::pair<HeroWeaponsType, WeaponStateRole>, std::string> names;
    for (const HeroWeaponsType each : EnumValues<HeroWeaponsType>()) {
      for (const WeaponStateRole kind : EnumValues<WeaponStateRole>())
        names[{each, kind}] = fmt::format("FsmHero{}{}", EnumName(each), EnumName(kind));
    }
    return names;
  }();
  return kNames.at({weapon, role});
}

HitTable HitsOf(const AttackSeries& series) {
  return [&series](int step) {
    const auto* hits = FindStep(series, step);
    return hits ? Hits(*hits) : Hits();
  };
}

HitTable HitsOf(const BattleAttackPropertyData& onlyHit) {
  return [&onlyHit](int) { return Hits(&onlyHit, 1); };
}

HitTable OneHitPerStep(const std::vector<BattleAttackPropertyData>& hits) {
  return [&hits](int step) {
    const auto* hit = FindStep(hits, step);
    return hit ? Hits(hit, 1) : Hits();
  };
}

}  // namespace qv
