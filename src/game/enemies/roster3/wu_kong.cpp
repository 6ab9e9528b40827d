// The monkey king, with his iron rod. While he whirls it nothing gets through: every blow is turned aside with a
// flash, and one of the hero's that can be thrown back throws the hero back.
#include "game/combat/battle_component.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/status_items.h"

namespace qv {
namespace {

// Where the light jets out, on the attacker's side of him.
constexpr float kJetOffset = 0.5f;

// A whirl of the rod. Each step of a hit frame is a new blow, and a dodge does not avoid it.
class FsmWuKongRodSpin : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;
};

FsmEnemyAttackBase::Options RodSpin(std::string_view animation, bool takesAttackID, EventTable events) {
  return {.Animation = animation,
          .TakesAttackID = takesAttackID,
          .LoopAttackID = false,
          .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
          .Events = std::move(events)};
}

struct WuKongEntityData : EnemyBaseEntityData {};

class WuKongEntity : public StandardEnemy {
 public:
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    if (!IsExposedTo(attacker, property)) return false;
    if (!States.IsIn<FsmWuKongRodSpin>())
      return StandardEnemy::RequestAttack(attacker, attackID, property, attackLevel);
    Block(attacker, attackID);
    return false;
  }

 private:
  void AddStates(EnemyStates& states) override {
    // He closes in, but stops short of the hero and of a ledge.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2})};
    const EventRule knock{"RodAttackSound", Act::Sound("WuKong/RodAttack.mp3")};

    states.Add<FsmEnemyDropBase>("FsmWuKongDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmWuKongPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmWuKongPatrolIdleAction", {.Notices = Notice::Anywhere});
    states.Add<FsmEnemyPatrolRunBase>("FsmWuKongPatrolRun", {.Notices = Notice::Anywhere});
    states.Add<FsmEnemyBattleIdleBase>("FsmWuKongBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmWuKongTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmWuKongBattleAttackBase0",
                                   {.Animation = "AttackBase_0",
                                    .Events = {kResetAttackID,
                                               kAddAttackIndex,
                                               step,
                                               knock,
                                               {"AttackBase_0Sound", Act::Sound("WuKong/AttackBase_0.mp3")},
                                               {"AttackBase_1Sound", Act::Sound("WuKong/AttackBase_1.mp3")}}});
    states.Add<FsmWuKongRodSpin>(
        "FsmWuKongBattleAttackBase1",
        RodSpin("AttackBase_1", false,
                {kResetAttackID, kAddAttackIndex, {"RodRotateSound", Act::Sound("WuKong/RodRotate.mp3")}}));
    states.Add<FsmWuKongRodSpin>("FsmWuKongBattleAttackBase2",
                                 RodSpin("AttackBase_2", true,
                                         {kResetAttackID,
                                          kAddAttackIndex,
                                          step,
                                          knock,
                                          {"RodRotate2Sound", Act::Sound("WuKong/RodRotate2.mp3", 0.3f)}}));
    states.Add<FsmEnemyOnHitBase>("FsmWuKongOnHit", {.Animation = "OnHitFront"});
    states.Add<FsmEnemyVertigoBase>("FsmWuKongVertigo");
    states.Add<FsmEnemyDeadBase>("FsmWuKongDead");
  }

  // A flash and a clang; a blow of the hero's that can be thrown back throws him back, with a jet of light on his side.
  void Block(IBattleObject& attacker, int attackID) {
    if (auto* shield = AttachItem<ShieldEffectItem>({0, 0})) shield->SetData();
    Act::PlaySoundAt(*this, "WuKong/Shield.mp3");
    if (attacker.Camp() != CampType::Hero || !attacker.Reboundable(*this, attackID)) return;

    attacker.Rebound(*this, MyGameEntry::MyBattle->AttackID());
    const Vec2 towards = attacker.Self().Position();
    const float side = IsForwardDirction(towards) ? kJetOffset : -kJetOffset;
    ShowEffect(&ItemObjectPoolComponent::CreateLightPointJetItem,
               Pose::Along(ConverLocalPositionToWorldPosition({side, 0}), towards - Position()));
  }
};

}  // namespace

void RegisterWuKong() { AddEnemyKind<WuKongEntity, WuKongEntityData>(20015, "ShowWuKongEntity"); }

}  // namespace qv
