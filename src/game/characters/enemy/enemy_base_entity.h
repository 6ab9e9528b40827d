// What every enemy and boss has: values from the tables, scaled by scene and difficulty; a machine of states; the
// choice of its next attack; a hit-point bar; and a death that is reported for its rewards.
#pragma once

#include <map>
#include <optional>

#include "game/characters/base/object_base_entity.h"
#include "game/characters/enemy/enemy_base_entity_data.h"
#include "game/characters/states/state_machine.h"
#include "game/tables/battle_values.h"

namespace qv {

class ColliderListener;
class EnemyStates;
class HpItem;
struct DREnemyBaseProperty;

// Whether the ground leads from where an enemy stood to its target. It is walked on the first ask rather than with the
// rest of a survey: it costs more than all of that together, and most choices of an attack never ask. The way is taken
// as it was when the survey was made; one made by hand leads nowhere.
class GroundToTarget {
 public:
  GroundToTarget() = default;
  GroundToTarget(const CharacterProbes& walker, Vec2 from, Vec2 way, const SceneObject& target)
      : m_walker(&walker), m_target(&target), m_from(from), m_way(way) {}

  bool Leads() const;

 private:
  const CharacterProbes* m_walker = nullptr;
  const SceneObject* m_target = nullptr;
  Vec2 m_from;
  Vec2 m_way;
  mutable std::optional<bool> m_leads;
};

// How a target stands to an enemy, as far as the choice of an attack cares. It holds for the step it was made in.
struct TargetSurvey {
  float Distance = 0;  // along the ground
  bool IsVisiable = false;
  bool HorizontalVisible = false;  // it is level with the enemy
  GroundToTarget MoveableTargetPosition;
};

class EnemyBaseEntity : public ObjectBaseEntity {
 public:
  StateMachine States;
  // Whose smears its attacks show.
  std::string EffectNameHead;
  // The trigger that senses opponents.
  Ref<CapsuleCollider> CheckEnemyCollider;
  // Passes on who comes into and leaves CheckEnemyCollider.
  Ref<ColliderListener> CheckEnemyListener;
  // The ratios of its kind in the scene that it was spawned in.
  PropertyRatios BattleAttackPropertyRatio;
  // The bar over its head; bosses show theirs in a form instead.
  Ref<HpItem> MyHpItem;

  EnemyBaseEntityData& Data() const { return static_cast<EnemyBaseEntityData&>(ObjectBaseEntity::Data()); }
  const DREnemyBaseProperty& BaseProperty() const { return *m_baseProperty; }
  // A member of a wave that a level waits for, whose fight must end.
  bool HoldsAFight = false;
  // A member whose fight has begun: from then on its fight knows where the hero is, and leaves him no perch over it.
  // A fight that he calls (an altar, a drill, a room that shuts) begins at once; one that waits where he arrives, once
  // he sets off.
  bool HasJoinedTheFight = false;
  // A flier's body is no solid: it passes through platforms and bodies, and is stopped at the rock only by the step's
  // guard (KeepOutOfGround). Its states neither hold it down nor let it fall.
  virtual bool Flies() const { return false; }

  // Values

  int HpValue() const override;
  float AttackValue() const override;
  float DefendValue() const override;
  DamageBuffRatios BuffDamageRatios() const override;
  // The ratio of the scene that it was spawned in, and of the one that is loaded now.
  float GetSceneEnemyBattleAttackPropertyRatio(BattleAttackPropertyType property) const {
    return BattleAttackPropertyRatio[property];
  }
  float GetSceneProperRatio(BattleAttackPropertyType property) const;
  // The hits that the attack table gives each of its states, by state, read at every show.
  std::map<std::string, const BattleFsmAttackData*, std::less<>> BattlAttackDataSet;
  // Those of one state; null when the table gives it none.
  const BattleFsmAttackData* GetBattleAttackData(std::string_view state) const;
  // A table's hit as this enemy deals it with its own body, and with something that it releases.
  BattleAttackValueData ScaleBlow(const BattleAttackValueData& hit) const;
  BattleAttackValueData ScaleShot(const BattleAttackValueData& hit) const;

  // The choice of an attack

  // The way to a target, across gravity.
  Vec2 EnemyHorizontalDirection(const ObjectBaseEntity& target) const;
  TargetSurvey Survey(const ObjectBaseEntity& target) const;
  // Whether a blow may be begun on it at all: a foe who can be hurt now. Every road into an attack asks this first.
  bool MayStrike(const ObjectBaseEntity* target) const;
  // Whether some attack could be used on it, whatever the distance and the cool-downs: never while it cannot be hurt.
  bool AttackableTarget(const ObjectBaseEntity* target, bool ignoreHorizontal = false) const;
  // The ready attack of the highest priority that suits; null when none does.
  FsmEnemyLogicBase* GetFsmBattleAttack(const TargetSurvey& survey) const;
  // The same, for a target no further above or below than HeightDistance.
  FsmEnemyLogicBase* GetFsmBattleAttack(const TargetSurvey& survey, Vec2 targetPosition) const;
  // The longest reach of the attacks that are ready, and of all of them.
  float CurrentAttackMaxDistance() const;
  float CurrentAttackMaxDistanceIgoreCDTime() const;
  const std::vector<BattleFsmPropertyData>& BattleFsmDataSet() const { return m_choices; }
  // Walls do not block this sight.
  bool IsVisiblePlayer(const SceneObject& target, float distance) const;
  // What a hit box touches now. The list lasts until the next call.
  const ColliderList& ExcuteBattleCollision(const BattleAttackColliderData& box);

  void Attack(const OnHitData& hit) override;
  void DropDamage(Vec2 startDropPoint) override;
  void Relive(std::optional<int> hp) override;
  void OnSelfEnterBattleLogic(IBattleObject* target) override {
    if (!ShowWarnBattle()) ShowWarnBattleTip(true);
  }
  void OnSelfWillStartAttack(IBattleObject* target) override;
  void ResetCollider() override;
  void SetCollider(CapsuleDirection direction, Vec2 size) override;
  void ResetAllCollider() override;

 protected:
  // Runs at every show, when the data and the base values are there.
  virtual void AddStates(EnemyStates& states) = 0;
  // By default the one that was added first.
  virtual void EnterFirstState();

  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;
  bool CanTarget(const ObjectBaseEntity& opponent) const override { return opponent.Camp() == CampType::Hero; }
  void OnHpValueChanged(int oldHp, int newHp, int totalHp) override;
  // Reports the kill. What becomes of the body is up to the kind.
  void OnDeath(const OnHitData& hit) override;
  void OnSelfDeath(const OnHitData& hit) override;

 private:
  void FullBaseProperty();
  void FullDataRowAttackData();
  void AnnounceStates();
  void FullDataRowPropertyData();
  void InitiaBaseData();
  float Ratio(BattleAttackPropertyType property) const;
  bool IsReady(const BattleFsmPropertyData& choice) const;
  void UpdateHpItemValue();
  void OnUpdateEvent(float elapseSeconds, float realElapseSeconds) { States.Update(elapseSeconds); }
  void OnFixedUpdateEvent(float step, float realStep);
  void OnRequestReliveEnemyEvent();
  // Takes a body whose feet are in water out onto the nearer bank; answers whether it is on its way there.
  bool LeaveWater(float step);

  // A leap out of water, which no state interrupts.
  struct BankLeap {
    Vec2 From;
    Vec2 To;
    float Seconds = 0;
  };

  const DREnemyBaseProperty* m_baseProperty = nullptr;
  std::optional<BankLeap> m_bankLeap;
  std::vector<BattleFsmPropertyData> m_choices;
  ColliderList m_resultTemp;
};

// Takes a kind's states, each under the full name by which the tables and the tools know it.
class EnemyStates {
 public:
  explicit EnemyStates(EnemyBaseEntity& enemy) : m_enemy(enemy) {}

  template <class State>
  State& Add(std::string_view name, typename State::Options options = {}) {
    return m_enemy.States.Add(std::make_unique<State>(m_enemy, std::move(options)), name);
  }

 private:
  EnemyBaseEntity& m_enemy;
};

}  // namespace qv
