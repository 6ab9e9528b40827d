// What sets one of the hero's attacks apart from others of its kind: its values, its sounds and its footwork.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "game/tables/game_enums.h"
#include "game/tables/rows/hero_attack_rows.h"

namespace qv {

// The hits of one step of a series, as its table row holds them now.
using HitTable = std::function<std::span<const BattleAttackPropertyData>(int step)>;

// A step beyond the table is logged, and takes the last one's values.
HitTable HitsOf(const AttackSeries& series);
HitTable HitsOf(const BattleAttackPropertyData& onlyHit);
HitTable OneHitPerStep(const std::vector<BattleAttackPropertyData>& hits);

struct AttackSound {
  std::string_view Event;
  std::string_view File;  // in the folder of the weapon in hand
  float StartTime = 0.05f;
  float Volume = 1;
};

// What the event "MoveForward_X" does. A step stops short of walls, edges and enemies; a lunge does not look.
enum class Footwork { None, Step, ShortStep, StepBack, Lunge };

// What a weapon's state does with its table row, and the last part of the state's name.
QV_ENUM(WeaponStateRole, Attack, ForwardAttack, CrouchAttack, JumpAttack, Defend, DefendCounterFire);

// The name of one of a weapon's states, such as FsmHeroBowCrouchAttack; empty for bare hands, and where the weapon
// has no state of its own in that role.
std::string_view WeaponStateName(HeroWeaponsType weapon, WeaponStateRole role);

struct AttackMove {
  std::string_view Name;
  HitTable Hits;
  int MaxAttackCounter = 3;
  Footwork Feet = Footwork::Step;
  std::vector<AttackSound> Sounds;
};

}  // namespace qv
