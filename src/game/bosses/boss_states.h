// A boss between its attacks, and what it does while the hero lies dead. The rest of its states are the standard
// ones (enemies/standard) with the options that its entity gives them.
#pragma once

#include "game/bosses/boss_entity.h"
#include "game/bosses/entrance_states.h"

namespace qv {

// The battle idle of every enemy, except that the hero's death comes before any choice.
class BossBattleIdle : public FsmEnemyBattleIdleBase {
 public:
  struct Options {
    std::string_view OnHeroDeath;  // the state that answers it
  };

  BossBattleIdle(EnemyBaseEntity& boss, Options options);

 protected:
  void OnFixedUpdate(float step) override;

  BossEntity& Boss() const { return static_cast<BossEntity&>(Enemy()); }

 private:
  std::string_view m_onHeroDeath;
};

// The taunt or the cheer over the hero's body, played once before the boss waits for him.
class BossGloat : public StandardState {
 public:
  struct Options {
    std::string_view Animation;
  };

  BossGloat(EnemyBaseEntity& boss, Options options);

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

// A move that strikes nobody, such as a dash or a roll out of the way. Its clip carries it, in that direction.
class BossManoeuvre : public StandardState {
 public:
  struct Options {
    std::string_view Animation;
    bool Backwards = false;  // the way is checked behind the boss, and the clip's steps are negative
  };

  BossManoeuvre(EnemyBaseEntity& boss, Options options);

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

  bool m_backwards;
};

// Whether the floor below the point 2.25 ahead of the boss's feet has something on it: the hero, or the ground
// itself. A blow that lands there shakes it.
bool StrikesTheFloor(const EnemyBaseEntity& boss);

}  // namespace qv
