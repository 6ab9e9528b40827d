// How a boss comes in: it falls, lands, waits and, on a battle map, speaks its three lines to the hero, makes its
// gesture and waits for the arena to call the fight. The same four states also bring it down again after it loses
// the ground in battle, and keep it still while the hero lies dead.
#pragma once

#include <array>

#include "framework/event/event.h"
#include "game/enemies/standard/reaction_states.h"

namespace qv {

struct EnemyTalkMessageEndEventArgs;

struct FsmEnemyDropGroundBaseData : FsmEnemyDropBaseData {
  using FsmEnemyDropBaseData::FsmEnemyDropBaseData;
};

struct FsmEnemyWaitBaseData : FsmDataBase {
  explicit FsmEnemyWaitBaseData(bool fireEnterWaitStatusEvent = false)
      : FireEnterWaitStatusEvent(fireEnterWaitStatusEvent) {}

  // This is the wait of the entrance, which opens the talk; otherwise the boss waits for the hero to be back.
  bool FireEnterWaitStatusEvent;
};

// A fall that costs nothing and ends in the landing.
class BossDrop : public FsmEnemyDropBase {
 public:
  struct Options {
    bool Loops = true;
  };

  BossDrop(EnemyBaseEntity& boss, Options options);

 private:
  void OnEnter() override;
  void Land(const FsmEnemyDropBaseData& fall) override;

  bool m_loops;
};

// The thud of a landing, after which the boss waits for the hero, fights, or patrols, as its fall began.
class FsmEnemyDropGroundBase : public StandardState {
 public:
  struct Options {};

  FsmEnemyDropGroundBase(EnemyBaseEntity& boss, Options options);

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

// Stands facing the hero. In the entrance it speaks a line at each of the arena's requests and after each reply.
class FsmEnemyWaitBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Idle";
    std::array<std::string_view, 3> MessageKey;  // text keys, in the order they are spoken
  };

  FsmEnemyWaitBase(EnemyBaseEntity& boss, Options options);

  // Of the next line.
  int MessageIndex = 0;

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;

  void ShowNextLine();
  void OnLineShown(SceneObject* speaker, const std::string& line);
  void OnHeroAnswered();

  std::array<std::string_view, 3> m_messageKey;
  std::optional<int> m_talkMessageUIFormID;
  // A line whose bubble could not be opened counts as shown on the next step.
  bool m_lineUnshown = false;
  Subscriptions m_subscriptions;
};

// The gesture that closes the boss's words. The fight starts when the arena says so, even before the gesture ends.
class BossAction : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Idle";
  };

  BossAction(EnemyBaseEntity& boss, Options options);

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
  void OnRequestBossStartBattleEvent();

  bool m_fireEvented = false;
  Subscriptions m_subscriptions;
};

// Turns the boss to the hero, if there is one.
void FaceHero(FsmWalkerLogicBase& state);

}  // namespace qv
