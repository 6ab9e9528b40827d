/*
 * Turns rows of the attack tables into lookups by step, and a weapon with a role into the name of
 * a state. A HitTable made here holds a reference to its row and returns spans that point into it;
 * no hit is copied. The row must therefore outlive the table, and values edited in place show at
 * the next lookup. The two tables with several steps share one search, which decides what a step
 * past the end gets.
 */
#include "game/hero_combat/attack_move.h"

#include "engine/core/log.h"

namespace qv {
namespace {

using Hits = std::span<const BattleAttackPropertyData>;

// Null when there are no steps at all.
template <class Step>
const Step* FindStep(const std::vector<Step>& steps, int step) {
  // Steps count from 0 and must not be negative. Of three steps, step 2 is the last; step 3 is
  // logged and gets step 2's values.
  if (step < std::ssize(steps)) return &steps[step];
  Log::Error("An attack table of the hero has {} steps, and none for step {}", steps.size(), step);
  return steps.empty() ? nullptr : &steps.back();
}

}  // namespace

std::string_view WeaponStateName(HeroWeaponsType weapon, WeaponStateRole role) {
  // Each state that reads a weapon's table is named FsmHero, the weapon's name and its role. A melee weapon has no
  // crouching and no jumping attack of its own.
  static constexpr std::string_view kNames[][6] = {
      {"FsmHeroDestroySwordAttack", "FsmHeroDestroySwordForwardAttack", "", "", "FsmHeroDestroySwordDefend",
       "FsmHeroDestroySwordDefendCounterFire"},
      {"FsmHeroHammerAttack", "FsmHeroHammerForwardAttack", "", "", "FsmHeroHammerDefend",
       "FsmHeroHammerDefendCounterFire"},
      {"FsmHeroDoubleSwordAttack", "FsmHeroDoubleSwordForwardAttack", "", "", "FsmHeroDoubleSwordDefend",
       "FsmHeroDoubleSwordDefendCounterFire"},
      {"FsmHeroShieldSwordAttack", "FsmHeroShieldSwordForwardAttack", "", "", "FsmHeroShieldSwordDefend",
       "FsmHeroShieldSwordDefendCounterFire"},
      {"FsmHeroSwordAttack", "FsmHeroSwordForwardAttack", "", "", "FsmHeroSwordDefend",
       "FsmHeroSwordDefendCounterFire"},
      {"FsmHeroNunchakusAttack", "FsmHeroNunchakusForwardAttack", "", "", "FsmHeroNunchakusDefend",
       "FsmHeroNunchakusDefendCounterFire"},
      {"FsmHeroThreeSticksAttack", "FsmHeroThreeSticksForwardAttack", "", "", "FsmHeroThreeSticksDefend",
       "FsmHeroThreeSticksDefendCounterFire"},
      {"FsmHeroMittsAttack", "FsmHeroMittsForwardAttack", "FsmHeroMittsCrouchAttack", "FsmHeroMittsJumpAttack",
       "FsmHeroMittsDefend", "FsmHeroMittsDefendCounterFire"},
      {"FsmHeroPistolAttack", "FsmHeroPistolForwardAttack", "FsmHeroPistolCrouchAttack", "FsmHeroPistolJumpAttack",
       "FsmHeroPistolDefend", "FsmHeroPistolDefendCounterFire"},
      {"FsmHeroBowAttack", "FsmHeroBowForwardAttack", "FsmHeroBowCrouchAttack", "FsmHeroBowJumpAttack",
       "FsmHeroBowDefend", "FsmHeroBowDefendCounterFire"},
  };
  // Rows follow the order of HeroWeaponsType from DestroySword on, and columns that of
  // WeaponStateRole, so a change to either enum must be matched in the table. DestroySword with
  // Defend is row 0, column 4. Weapons outside the rows get an empty name.
  const int row = static_cast<int>(weapon) - static_cast<int>(HeroWeaponsType::DestroySword);
  if (row < 0 || row >= std::ssize(kNames)) return {};
  return kNames[row][static_cast<int>(role)];
}

HitTable HitsOf(const AttackSeries& series) {
  return [&series](int step) {
    const auto* hits = FindStep(series, step);
    return hits ? Hits(*hits) : Hits();
  };
}

HitTable HitsOf(const BattleAttackPropertyData& onlyHit) {
  // One hit serves whatever step is asked for, so nothing is logged here. The argument must not be
  // a temporary, since its address is kept.
  return [&onlyHit](int) { return Hits(&onlyHit, 1); };
}

HitTable OneHitPerStep(const std::vector<BattleAttackPropertyData>& hits) {
  return [&hits](int step) {
    const auto* hit = FindStep(hits, step);
    return hit ? Hits(hit, 1) : Hits();
  };
}

}  // namespace qv
