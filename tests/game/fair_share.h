// The most that one attack of a boss or enemy may cost the hero of a new save at difficulty 0, with what the attack
// leaves on the ground, when he gets out of its way by the shortest way.
#pragma once

#include "game/hero/entity/ardun_entity.h"

namespace qv {

inline float MostThatOneAttackCosts(const ArdunEntity& hero) { return hero.HpValue() / 3.f; }

}  // namespace qv
