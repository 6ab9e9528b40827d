// Decides whether a blow lands and how hard. Attackers never hurt a victim themselves: they send a hit request.
// It also pays for kills and keeps their tally, in the battle_*.cpp files of those subjects.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/base/framework_component.h"
#include "game/combat/battle_attack_data.h"
#include "game/combat/battle_data.h"

namespace qv {

class ObjectBaseEntity;
struct DREnemyBaseProperty;
struct DRGameDifficultyLevelConfig;
struct DRScene;
struct RandomFood;
struct RequestExcuteAttackEventArgs;

class BattleComponent : public FrameworkComponent {
 public:
  struct Damage {
    float Value;
    bool IsCritical;
  };

  // Each call hands out a new id, from 1.
  int AttackID() { return ++m_attackID; }
  int BuffID() { return ++m_buffID; }
  // All spike traps share one id for `cdTime` seconds, so that a row of them hurts once.
  int PitfallAttackID(float cdTime);
  // A victim that a trap has struck is spared by every trap while it reels from a blow and for `seconds` after, so
  // that it can always get up and out before the next. Each trap asks before it strikes, and tells when it does. The
  // hero is spared so by the attacks that go on striking him (a ball, a whirlwind, a fog, a fire) as well.
  bool IsSparedByTraps(const IBattleObject& victim) const;
  void SpareFromTraps(const IBattleObject& victim, float seconds);

  // The attacks that have made their hit sound in this step.
  bool HasAttackID(int attackID) const;
  void AddAttackID(int attackID);
  // The attacks that have reached a victim.
  bool HasVictimAttackID(const IBattleObject& victim, int attackID) const;
  void AddVictimAttackID(const IBattleObject& victim, int attackID);

  static bool IsCriticaled(float criticalProbability);
  static Damage CalculateDamage(const BattleAttackData& attack, float attackValue, float defendValue);
  // The share of its hit points that a fall costs a character.
  static float CalculateDropDamage(Vec2 start, Vec2 end);

  // Null until the first scene has loaded.
  const DRGameDifficultyLevelConfig* Difficulty() const { return m_difficulty; }
  float GetCurrentDifficultyLevelData(BattleAttackPropertyType property, float defaultValue = 1) const;

  // Drops. One in or over a chasm is put on its nearer bank; one that would be lost in the rock or over a pit, on the
  // nearest floor around it where the hero stands. It takes the nearest place along the ground, without crossing a
  // wall, a closed door or a gap, that is a slot from every other pickup and off every use target, so that what one
  // body drops lies side by side rather than on one point, and the use key takes it.
  static Vec2 DropSpot(Vec2 wanted);
  static void DropGoldBlock(int goldValue, Vec2 position);
  static void DropDiamondBlock(int diamondValue, Vec2 position);
  static void DropCurrency(CurrencyType currency, int value, Vec2 position);
  static void DropOutSoulBall(BattleSoulBallType soulBall, Vec2 position, float rotation = 0);
  static void DropOutFood(const RandomFood& food, Vec2 position, float rotation = 0);

  // Soul balls. Those that lie in the level and those that the hero holds count against limits that grow by the scene.
  int GetSoulBallCached(BattleSoulBallType kind) const;
  static int GetAllowMaxSoulBall(int sceneID, BattleSoulBallType kind);
  static int GetCurrentAllowMaxSoulBall(BattleSoulBallType kind);
  static int GetCurrentAllowMinSoulBall(BattleSoulBallType kind);
  // Null when every kind has reached its limit.
  BattleSoulBallType GetRandomSoulBall() const;

  // Counters.
  BattleData MyBattleData;
  void InitAllData();
  void SaveGameData();
  // Each stops at the largest int.
  void AddDeadCounter(int entityTypeID);
  void AddKillHeroCounter(int entityTypeID);
  int GetDeadCount(int entityTypeID) const;
  int GetKillHeroCount(int entityTypeID) const;

 private:
  void OnStarted() override;
  void OnStartInitGameDataEvent();
  // Each step starts with no attack filed.
  void OnFixedUpdateStartCallBack();
  void KeepTrapRespites();
  void OnRequestExcuteAttackEvent(const RequestExcuteAttackEventArgs& request);
  void Resolve(const BattleAttackData& attack, IBattleObject& victim);
  void UpdateCurrentDifficultyLevelDR();
  void RewardKill(ObjectBaseEntity& enemy);

  void StartCachingSoulBalls();
  void AddSoulBallCached(BattleSoulBallType kind) { ++CachedSoulBallSet[kind]; }
  void RemoveSoulBallCached(BattleSoulBallType kind);
  void ClearSoulBallCached() { CachedSoulBallSet.clear(); }
  int HeldAndPlaced(BattleSoulBallType kind) const;
  BattleSoulBallType DrawSoulBall(const DREnemyBaseProperty& enemy, const DRScene& scene, float probabilityRatio) const;

  void StartCounting();
  BattleCounterData& CounterOf(int entityTypeID);
  void CountHeroDeath(IBattleObject& attacker);

  int m_attackID = 0;
  int m_buffID = 0;
  int m_pitfallAttackID = 0;
  std::int64_t m_pitfallAttackStep = 0;
  struct TrapRespite {
    Ref<const IBattleObject> Victim;
    std::int64_t Since;  // the step of the blow, or the last on which the victim reeled
    float Seconds;
  };
  std::vector<TrapRespite> m_trapRespites;
  // The attacks that have made their hit sound in this step.
  std::vector<int> CachedAttackIDSet;
  // Per victim, the attacks that have reached it. The keys are only compared. Ids are never reused, so a stale entry
  // cannot match.
  std::unordered_map<const IBattleObject*, std::vector<int>> RequestBattleDict;
  const DRGameDifficultyLevelConfig* m_difficulty = nullptr;
  // Per kind, the soul balls that lie in the level.
  OrderedMap<BattleSoulBallType, int> CachedSoulBallSet;
  bool m_hasBattleData = false;
};

}  // namespace qv
