// Every enemy attack: a clip plays, the frames that have a hit box strike, and a table answers the clip's events.
#pragma once

#include "game/combat/battle_attack_data.h"
#include "game/enemies/standard/standard_state.h"

namespace qv {

// Hands the sound of a chained attack from one link to the next. A kind may name its own records after it.
struct FsmEnemyAttackChainData : FsmDataBase {
  int AttackRotateSoundID = 0;
};

template <std::derived_from<FsmEnemyAttackChainData> Record>
FsmData ChainWith(int soundID) {
  auto record = std::make_shared<Record>();
  record->AttackRotateSoundID = soundID;
  return record;
}

class FsmEnemyAttackBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Attack";
    int RandomClips = 0;               // it draws a number below this for the "{0}" in the clip's name
    std::optional<float> LoopSeconds;  // the clip loops, and time ends the state on the step that reaches it
    bool EndsPastLoop = false;         // or only on the first step past it
    bool Snaps = true;                 // it sets a floating body down before it asks for ground
    bool StandsStillFirst = false;     // also in the step that loses the ground
    EntryVelocity Entry = EntryVelocity::Settle;
    bool TakesAttackID = true;
    bool LoopAttackID = true;  // otherwise every step of a hit frame is a new attack
    bool ContinueDamage = false;
    BattleAttackType AttackType = BattleAttackType::SelfAttack;
    AttackPropertyType AttackProperty = AttackPropertyType::GenericAttack;
    DamageBuffType Buff = DamageBuffType::Null;  // for whom its own blows hurt
    bool Announces = true;                       // with the warning mark and the notices of its start
    std::string_view Next;                       // the state that follows, in place of the battle idle
    bool Chained = false;  // Next carries the same attack on: it takes over the sound, and no notice comes between
    FsmData (*ChainRecord)(int soundID) = ChainWith<FsmEnemyAttackChainData>;  // what carries the sound there
    bool Pauses = true;  // whether the battle idle waits afterwards
    std::vector<EventAction> AtEntry;
    EventTable Events;
  };

  FsmEnemyAttackBase(EnemyBaseEntity& enemy, Options options);

  // Lets the blows that follow hurt the same victims again.
  void ResetAttackID();
  // An item for the state to release. Nothing is taken while the projectile table gives the state no hit to arm it
  // with, which is logged; null also when the item has no template.
  template <class Item>
  Item* CreateAttackItem(PoolCreator<Item> create, const Pose& pose) {
    return HasItemAttack() ? CreateWith(create, pose) : nullptr;
  }
  // Whether the projectile table gives the state a hit for its items. Logged when it does not.
  bool HasItemAttack() const { return BattlePropData() != nullptr; }
  // A new attack for an item, dealing the state's first projectile hit. None when the table gives it none.
  std::optional<BattleAttackData> ItemAttack(IBattleObject& item) const;

  int AttackID = 0;
  // Which of the state's hits in the attack table the next blow deals.
  int AttackIndex = 0;
  // Hit frames do nothing while this is off.
  bool EnableAttack = true;
  // The damage ratios of its blows and of its items.
  float AttackRatio = 1;
  float AttackDamageRatio = 1;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;

  // The stages of a step on the ground: when it is over it finishes, and until then it moves.
  virtual bool IsOver() const;
  virtual void Finish();
  virtual void Move(float step) { StandStill(); }
  // Strikes with the hit box of that frame. Answers whether there is one.
  virtual bool ExcuteBattleAttack(std::string_view animation, std::string_view frame);
  // One of its own blows has hurt somebody.
  virtual void OnAttackSuccess(IBattleObject& victim);

  Options m_options;

 private:
  const BattleAttackValueData* BattlePropData() const;
  BattleAttackData MakeAttack(int attackID, IBattleObject& part, float ratio, const BattleAttackValueData& hit) const;
  void UpdateBattleData();
  // At the start of every frame it shows the smears of the frame, and at the end it strikes with its hit box.
  void OnAnimationStartUpdateEventCallBack(std::string_view animation, std::string_view frame);
  void OnAnimationUpdateEventCallBack(std::string_view animation, std::string_view frame);
  void OnAttackSuccessCallBack(int attackID, IBattleObject& victim);

  // As the table has it. A state without an entry keeps these values.
  BattleAttackValueData m_hit{.DamageValue = 10,
                              .SpasticityValue = 10,
                              .BreakValue = 40,
                              .VertigoValue = 20,
                              .RepelValue = 10,
                              .BattleAttackLevel = 1};
};

}  // namespace qv
