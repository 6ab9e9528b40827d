// The states that all NPCs share: they pace up and down, and stand still for the hero.
#pragma once

#include "engine/core/step_timer.h"
#include "game/companions/npcs/npc_base_entity.h"

namespace qv {

class FsmNPCDrop : public FsmNPCLogicBase {
 public:
  using FsmNPCLogicBase::FsmNPCLogicBase;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

// A state that needs a floor, and stands on it unless it says otherwise.
class FsmNPCGrounded : public FsmNPCLogicBase {
 public:
  using FsmNPCLogicBase::FsmNPCLogicBase;

 protected:
  void Stand(std::string_view animation, bool loop = true);
  bool TryDrop();
};

class FsmNPCPatrolIdle : public FsmNPCGrounded {
 public:
  using FsmNPCGrounded::FsmNPCGrounded;

  // The pause, in seconds, is drawn anew on every entry.
  float MinWaitTime = 1;
  float MaxWaitTime = 2;

 protected:
  // On every step after the pause.
  virtual void MoveOn();

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

  float m_waitTime = 0;
};

class FsmNPCPatrolWalk : public FsmNPCGrounded {
 public:
  using FsmNPCGrounded::FsmNPCGrounded;

 protected:
  void OnEnter() override { PlayAnimation("Walk", true); }
  virtual float Speed() const { return Npc().Data().WalkSpeed; }
  virtual bool IsInRange() const { return true; }

 private:
  void OnFixedUpdate(float step) override;
  // Rock and a deck are floors of their own: where one meets the other he turns, as at a ledge. A ledge ahead is not
  // this rule's.
  bool KeepsToItsFloor() const;
};

// Walks no further behind and ahead than its distances from where it first set out, so that it keeps to its post.
class FsmNPCPatrolWalkNearPost : public FsmNPCPatrolWalk {
 public:
  FsmNPCPatrolWalkNearPost(NPCBaseEntity& owner, float leftDistance, float rightDistance)
      : FsmNPCPatrolWalk(owner), LeftDistance(leftDistance), RightDistance(rightDistance) {}

  const float LeftDistance;
  const float RightDistance;
  // The post: where the first walk after the NPC was shown began.
  std::optional<Vec2> CachedPosition;

 protected:
  void OnEnter() override;
  void KeepPost() {
    if (!CachedPosition) CachedPosition = Npc().Position();
  }

 private:
  bool IsInRange() const override;
  float CurrentHorizontalOffset() const { return Npc().Position().x - CachedPosition->x; }
};

// Lasts until the hero has been out of reach for a while.
class FsmNPCInterActive : public FsmNPCGrounded {
 public:
  using FsmNPCGrounded::FsmNPCGrounded;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  StepTimer m_currentWaitTime;
};

}  // namespace qv
