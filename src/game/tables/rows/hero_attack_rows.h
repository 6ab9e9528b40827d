// The values of every attack the hero makes: one table for bare hands and one for each weapon. A weapon's row is named
// DRHero, the weapon and Attack (DRHeroHammerAttack), and the table cache holds it without the DR (HeroHammerAttack).
#pragma once

#include <vector>

#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

// By combo step, then by hit within the step. A loaded row has every step its state plays, and no empty one.
using AttackSeries = std::vector<std::vector<BattleAttackPropertyData>>;

struct DRHeroAttackBase : TableRow {
  AttackSeries SeriesAttackProperty;  // the ground combo
};

struct DRHeroBaseAttack : DRHeroAttackBase {
  BattleAttackPropertyData CrouchPunchProperty;
  AttackSeries JumpPunchProperty;
  BattleAttackPropertyData UpPunchProperty;
  BattleAttackPropertyData RotatePunchProperty;
  BattleAttackPropertyData ForwardPunchProperty;
  AttackSeries SeriesLegProperty;
  BattleAttackPropertyData CrouchLegProperty;
  AttackSeries JumpLegProperty;
  BattleAttackPropertyData UpLegProperty;
  BattleAttackPropertyData RotateLegProperty;
  BattleAttackPropertyData ForwardLegProperty;
  BattleAttackPropertyData DefendCounterFireProperty;
  BattleAttackPropertyData LandingProperty;
  BattleAttackPropertyData LandDropGroundProperty;

  void Read(Columns& columns) override;
};

// The columns of a plain melee weapon.
struct MeleeAttackRow : DRHeroAttackBase {
  BattleAttackPropertyData ForwardAttackProperty;
  BattleAttackPropertyData DefendCounterFireProperty;

  void Read(Columns& columns) override;
  virtual int ComboSteps() const;
};

struct DRHeroDestroySwordAttack : MeleeAttackRow {
  int ComboSteps() const override;
};
struct DRHeroHammerAttack : MeleeAttackRow {};
struct DRHeroDoubleSwordAttack : MeleeAttackRow {};
struct DRHeroShieldSwordAttack : MeleeAttackRow {};
struct DRHeroSwordAttack : MeleeAttackRow {};
struct DRHeroNunchakusAttack : MeleeAttackRow {};

struct DRHeroThreeSticksAttack : DRHeroAttackBase {
  std::vector<BattleAttackPropertyData> ForwardAttackProperty;
  BattleAttackPropertyData DefendCounterFireProperty;

  void Read(Columns& columns) override;
};

struct DRHeroMittsAttack : DRHeroAttackBase {
  BattleAttackPropertyData ForwardAttackProperty;
  std::vector<BattleAttackPropertyData> JumpSeriesAttackProperty;  // one hit for each step
  BattleAttackPropertyData CrouchAttackProperty;
  BattleAttackPropertyData DefendCounterFireProperty;

  void Read(Columns& columns) override;
};

// The columns of the pistol and the bow.
struct RangedAttackRow : DRHeroAttackBase {
  BattleAttackPropertyData ForwardAttackProperty;
  BattleAttackPropertyData JumpAttackProperty;
  BattleAttackPropertyData CrouchAttackProperty;
  BattleAttackPropertyData DefendCounterFireProperty;

  void Read(Columns& columns) override;
};

struct DRHeroPistolAttack : RangedAttackRow {};
struct DRHeroBowAttack : RangedAttackRow {};

}  // namespace qv
