/*
 * Moves an NPC round a small cycle: it falls until it has ground, pauses, walks until something
 * ends the walk, and pauses again. The talk state is entered from outside, by the entity's use
 * callback, and leads back to the pause. Losing the floor sends each grounded state here to the
 * drop.
 */
#include "game/companions/npcs/npc_states.h"

#include "engine/core/random.h"

namespace qv {
namespace {

// In seconds.
constexpr float kLingerTime = 2;
// Where rock and a deck meet, each turns this many widths short of it, so that the handles of two who pace either side
// stay apart.
constexpr float kFloorChangeWidths = 1.5f;

}  // namespace

void FsmNPCDrop::OnEnter() {
  const bool looksIdle = Animation().IsPlaying("Idle") || Animation().IsPlaying("NormalIdle");
  if (!looksIdle) PlayAnimation("Idle", true);
  Fall();
}

void FsmNPCDrop::OnFixedUpdate(float step) {
  if (Npc().OnAllGround()) return SwitchTo<FsmNPCPatrolIdle>();
  Fall();
}

void FsmNPCGrounded::Stand(std::string_view animation, bool loop) {
  AnimationName = animation;
  PlayAnimation(loop);
  StandStill();
}

// True means that the state has already been switched, so the caller must return at once.
bool FsmNPCGrounded::TryDrop() {
  if (Npc().OnAllGround()) return false;
  SwitchTo<FsmNPCDrop>();
  return true;
}

void FsmNPCPatrolIdle::OnEnter() {
  m_waitTime = Random::Range(MinWaitTime, MaxWaitTime);
  Stand("Idle");
}

void FsmNPCPatrolIdle::OnFixedUpdate(float step) {
  if (TryDrop()) return;
  StandStill();
  if (HasReached(m_waitTime)) MoveOn();
}

void FsmNPCPatrolIdle::MoveOn() {
  // With no free side it stays in this state and tries again on the next step.
  if (TurnToFreeSide()) SwitchTo<FsmNPCPatrolWalk>();
}

void FsmNPCPatrolWalk::OnFixedUpdate(float step) {
  AppressGround();
  if (TryDrop()) return;
  // The walk only stops here; the turn is made by the idle state's MoveOn before the next walk.
  if (!HasFloorAllTheWay(Npc().Forward(), 1) || !KeepsToItsFloor() || !IsInRange()) {
    return SwitchTo<FsmNPCPatrolIdle>();
  }
  Walk(Npc().BodyDirection() * Speed());
}

bool FsmNPCPatrolWalk::KeepsToItsFloor() const {
  const NPCBaseEntity& npc = Npc();
  const Vec2 ahead = npc.Position() + npc.Forward() * (kFloorChangeWidths * npc.Width());
  const auto floor = npc.RayToGround(ahead, npc.Height());
  // A body 2 wide probes 3 ahead. From rock, a deck found there gives true against false, and the
  // walk ends. No floor found counts as kept, since HasFloorAllTheWay deals with ledges.
  return !floor || npc.Data().PlatformMask.Contains(floor->Target->Layer()) == npc.OnPlatform();
}

void FsmNPCPatrolWalkNearPost::OnEnter() {
  FsmNPCPatrolWalk::OnEnter();
  KeepPost();
}

bool FsmNPCPatrolWalkNearPost::IsInRange() const {
  // Only the limit on the side it faces is tested, so an NPC already past one limit can still walk
  // back.
  return Npc().BodyDirection() < 0 ? CurrentHorizontalOffset() >= -LeftDistance
                                   : CurrentHorizontalOffset() <= RightDistance;
}

void FsmNPCInterActive::OnEnter() {
  m_currentWaitTime.Reset();
  Stand("NormalIdle");
}

void FsmNPCInterActive::OnFixedUpdate(float step) {
  if (TryDrop()) return;
  StandStill();
  // Counts only unbroken absence: after 1.5 seconds away, one step with the hero in reach starts
  // the full 2 seconds again.
  Npc().InterActiving ? m_currentWaitTime.Reset() : m_currentWaitTime.Tick();
  if (m_currentWaitTime.HasReached(kLingerTime)) SwitchTo<FsmNPCPatrolIdle>();
}

}  // namespace qv
