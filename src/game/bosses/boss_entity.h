// What sets a boss apart from the other enemies: it falls straight into battle and, on a battle map, waits for the
// words before the fight; it reels by the side that a blow came from; a timed guard staggers it; it lies where it
// falls; and it keeps an eye on the hero's death. The three bosses differ in a table, BossLook.
#pragma once

#include "game/enemies/standard/standard_enemy.h"

namespace qv {

struct HeroDeadEndEventArgs;
struct HeroReliveSuccessEventArgs;

// The names of a boss's states that its own rules switch to.
struct BossLook {
  std::string_view Drop;
  std::string_view OnHitBack;  // for an attacker in front; a boss with one reaction names it twice
  std::string_view OnHitFront;
  std::string_view Vertigo;
  std::string_view Dead;
};

// What the three bosses' records share: the power of their leaps.
struct BossEntityData : EnemyBaseEntityData {
  bool FillForSpawn() override;
};

struct BossIronFistEntityData : BossEntityData {};

struct BossDespotEntityData : BossEntityData {};

struct BossBrawlerEntityData : BossEntityData {
  // Seconds from the last use of each to the next.
  float DashCDTime = 3;
  float TumbleCDTime = 3;
  float CounterFireCDTime = 3;
};

class BossEntity : public EnemyBaseEntity {
 public:
  explicit BossEntity(BossLook look) : m_look(look) {}

  // From the hero's death until he is back on his feet.
  bool HeroDeath = false;

  // Whether the scene now loaded is a battle map, where the boss waits for the hero's greeting.
  static bool IsBattleMap();
  // Whether the scene now loaded is a training map, from which a dead boss is taken away.
  static bool IsTrainMap();

 protected:
  void OnShow(const UserData& userData) override;
  void EnterFirstState() override;

  void OnBattleOnHit(const OnHitData& hit) override;
  void OnBattleBreak(const OnHitData& hit) override;
  void OnBattleVertigo(const OnHitData& hit) override;
  void OnWithstand(IBattleObject& defender, int attackID, int attackLevel) override;
  void OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) override;
  void OnDeath(const OnHitData& hit) override;

 private:
  // The reaction to a blow from that attacker: the back one when it stands in front.
  void Reel(const IBattleObject* attacker);
  void OnHeroDeadEndEvent(const HeroDeadEndEventArgs&) { HeroDeath = true; }
  void OnHeroReliveSuccessEvent(const HeroReliveSuccessEventArgs&) { HeroDeath = false; }

  BossLook m_look;
};

}  // namespace qv
