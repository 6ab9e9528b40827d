// Decides whether a blow lands and how hard. Attackers never hurt a victim themselves: they send a hit request.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/base/framework_component.h"
#include "game/combat/battle_attack_data.h"

namespace qv {

struct DRGameDifficultyLevelConfig;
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

 private:
  void OnStarted() override;
  void OnStartInitGameDataEvent();
  void OnRequestExcuteAttackEvent(const RequestExcuteAttackEventArgs& request);
  void Resolve(const BattleAttackData& attack, IBattleObject& victim);
  void UpdateCurrentDifficultyLevelDR();

  int m_attackID = 0;
  int m_buffID = 0;
  int m_pitfallAttackID = 0;
  float m_pitfallAttackTime = 0;
  std::vector<int> m_cachedAttackIDSet;
  // The keys are only compared. Ids are never reused, so a stale entry cannot match.
  std::unordered_map<const IBattleObject*, std::vector<int>> m_requestBattleDict;
  const DRGameDifficultyLevelConfig* m_difficulty = nullptr;
};

}  // namespace qv
