// An attack that leaves a streak of light behind the body from its clip's "StartMove" to "EndMove", or to the state's
// end, after which the streak lingers a moment where it was left.
#pragma once

#include "game/enemies/standard/attack_state.h"
#include "game/items/effects/trail_items.h"

namespace qv {

class FsmEnemyStreakAttackBase : public FsmEnemyAttackBase {
 public:
  struct Options : FsmEnemyAttackBase::Options {
    LightTrailStyle Trail = LightTrailStyle::Red;
  };

  FsmEnemyStreakAttackBase(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyAttackBase(enemy, options), m_style(options.Trail) {}

 protected:
  void OnLeave(const FsmData& next) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

 private:
  // A second start lets the first streak go before it takes another. Without one from the pool it strikes unlit.
  void TakeTrail();
  void ReleaseTrail();

  LightTrailStyle m_style;
  Ref<MoveTrailLightPointItem> m_trailLightPoint;
};

}  // namespace qv
