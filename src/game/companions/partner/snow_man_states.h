// The snowman's nine states: waiting for hire, falling, standing by the hero, running, leaping and blinking after
// him, and the three of a fight.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/step_timer.h"
#include "game/companions/partner/partner_states.h"
#include "game/items/effects/trail_items.h"

namespace qv {

// The ends of a leap or a blink.
struct FsmSnowManFollowJumpData : FsmPartnerBaseData {
  Vec2 StartPosition;
  Vec2 EndPosition;
  const qv::Curve* Curve = nullptr;  // height over the share of the leap; none leaps flat
  bool Fights = false;               // to a place to punch from, where the fight goes on
};
struct FsmSnowManFollowFlashData : FsmPartnerBaseData {
  Vec2 StartPosition;
  Vec2 EndPosition;
};

class FsmSnowManAwaitOrders : public FsmPartnerIdleBase {
 public:
  using FsmPartnerIdleBase::FsmPartnerIdleBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

class FsmSnowManDrop : public FsmPartnerDropBase {
 public:
  explicit FsmSnowManDrop(PartnerBaseEntity& partner) : FsmPartnerDropBase(partner) { AnimationName = "Jump"; }

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

class FsmSnowManIdle : public FsmPartnerIdleBase {
 public:
  using FsmPartnerIdleBase::FsmPartnerIdleBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  // Answers whether he moves to the place beside the hero, out of a body or from behind a wall.
  bool MakeRoom(HeroBaseEntity& master);
};

class FsmSnowManFollowRun : public FsmPartnerFollowRunBase {
 public:
  explicit FsmSnowManFollowRun(PartnerBaseEntity& partner) : FsmPartnerFollowRunBase(partner) { AnimationName = "Run"; }

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  // A free spot just above a hero who climbs sideways.
  std::optional<Vec2> m_point0;
};

class FsmSnowManFollowJump : public FsmPartnerFollowJumpBase {
 public:
  using FsmPartnerFollowJumpBase::FsmPartnerFollowJumpBase;

  FsmSnowManFollowJumpData Data;
  float Time = 0;
  StepTimer CurrentTime;
  float Percent = 0;
  float Value = 0;       // of the curve
  Vec2 OffsetDirection;  // the lift against gravity
  Ref<TrailLineItem> TrailLine;
  Color StartTrailColor{1, 1, 1, 0.5f};
  Color EndTrailColor{1, 1, 1, 0.1f};

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
  // The trail's unspawn callback: the snowman lets go of it, and so does the state.
  void OnUnSpawnTrail(ItemBase& trail);
};

class FsmSnowManFollowFlash : public FsmPartnerFollowFlashBase {
 public:
  explicit FsmSnowManFollowFlash(PartnerBaseEntity& partner) : FsmPartnerFollowFlashBase(partner) {
    AnimationName = "Idle";
  }

  StepCountdown WaitCDTime;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

class FsmSnowManBattleIdle : public FsmPartnerBattleIdleBase {
 public:
  using FsmPartnerBattleIdleBase::FsmPartnerBattleIdleBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

class FsmSnowManBattleTrackRun : public FsmPartnerBattleTrackRunBase {
 public:
  using FsmPartnerBattleTrackRunBase::FsmPartnerBattleTrackRunBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

// Plays one "Attack": each "ResetAttackID" in it starts the next punch of the kind's series, the last one repeating.
class FsmSnowManBattleAttack : public FsmPartnerBattleAttackBase {
 public:
  using FsmPartnerBattleAttackBase::FsmPartnerBattleAttackBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;
  // The entry of the series at m_attackIndex.
  void LoadPunch();

  int m_attackIndex = 0;
};

}  // namespace qv
