// The base of every character's states. A character makes its states when it is shown, and reuses them at each visit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "game/characters/animation/sprite_animation_controller.h"

namespace qv {

class ObjectBaseEntity;

// The base of the records that a state is entered with.
struct FsmDataBase {
  virtual ~FsmDataBase() = default;
};

using FsmData = std::shared_ptr<const FsmDataBase>;

class FsmLogicBase : public Tracked {
 public:
  explicit FsmLogicBase(ObjectBaseEntity& owner) : m_owner(owner) {}

  // For the owner, which leaves one state before it enters the next, with the same record.
  void Enter(FsmData data);
  void Update(float deltaTime);
  void FixedUpdate(float step);
  // The clip that the state started may play on, but no longer calls it.
  void Leave(const FsmData& next);

  ObjectBaseEntity& ObjectEntity() const { return m_owner; }
  bool IsCurrent() const;
  // For people to read: that of its class, unless its family knows better.
  virtual std::string Name() const;
  // Whole fixed steps in the state up to its latest one: 1 on the first. It is negative until the first one.
  std::int64_t StepsIn() const { return LastFixedUpdateStep - EnterStep; }
  // The same in seconds.
  float TotalTime() const { return static_cast<float>(StepsIn()) * Clock::FixedStep(); }
  // Whether the time in the state has come to that many seconds, or has gone past them.
  bool HasReached(float seconds) const { return StepsIn() >= Clock::StepsToReach(seconds); }
  bool HasPassed(float seconds) const { return StepsIn() >= Clock::StepsToPass(seconds); }

  // The clip that PlayAnimation plays.
  std::string AnimationName;
  float AnimationStartPercent = 0;

  // Points on the game clock. Those of the updates are 0 until there has been one in this visit.
  float EnterTime = 0;
  float LastUpdateTime = 0;
  float PreviourUpdateTime = 0;
  float LastFixedUpdateTime = 0;
  float PreviourFixedUpdateTime = 0;
  float LeaveTimePoint = 0;
  // The same points as step counts, which durations are measured in; that of the fixed updates is 0 likewise.
  std::int64_t EnterStep = 0;
  std::int64_t LastFixedUpdateStep = 0;
  std::int64_t LeaveStep = 0;
  // The latest step lengths; they outlast a visit, and are 0 on the very first entry.
  float DeltaTime = 0;
  float FixedDeltaTime = 0;

 protected:
  virtual void OnEnter() {}
  virtual void OnUpdate(float deltaTime) {}
  virtual void OnFixedUpdate(float step) {}
  virtual void OnLeave(const FsmData& next) {}
  // A frame event of the clip started by PlayAnimation. The owner's OnStartAnimationEventCallBack runs before it and
  // its OnEndAnimationEventCallBack after it.
  virtual void OnAnimationEventCallBack(std::string_view key, float value) {}

  // The record of this visit, or null when it came with none or another kind.
  template <class Record>
  const Record* FindEntryData() const {
    return dynamic_cast<const Record*>(m_entryData.get());
  }
  // The same, falling back on the record's defaults.
  template <class Record>
  Record EntryData() const {
    const Record* record = FindEntryData<Record>();
    return record ? *record : Record{};
  }

  SpriteAnimationController& Animation() const;
  void PlayAnimation(bool loop) { PlayAnimation(AnimationName, loop, AnimationStartPercent); }
  void PlayAnimation(std::string_view animation, bool loop, float startPercent = 0);
  bool IsAnimationEnd() const { return Animation().IsPlayEnd(AnimationName); }

 private:
  void DeliverAnimationEvent(std::string_view key, float value);

  ObjectBaseEntity& m_owner;
  FsmData m_entryData;
};

}  // namespace qv
