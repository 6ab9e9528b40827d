// A king cobra that slithers as fast as others run, bites, and spits venom that bursts into a poisonous splash.
#include "game/combat/attack_items/venom.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

// Its fangs, 1.25 ahead and just above the middle of its coils.
constexpr Vec2 kFangs{1.25f, 0.125f};
constexpr float kVenomSeconds = 2;
// The spit rises this much for every unit it goes forward.
constexpr float kRise = 0.2f;

// Its hiss fills the clearing: its sounds are as loud wherever the snake is.
int Hiss(const EnemyBaseEntity& cobra, const char* path) {
  return SoundCue{.Path = path, .StartTime = 0.1f}.Play(cobra.Position());
}

void SendVenom(KingCobraVenomItem& venom, const BattleAttackData& attack, EnemyBaseEntity& cobra) {
  const Vec2 way = Normalized(cobra.Forward()) + Normalized(cobra.Up()) * kRise;
  venom.SetData(attack, way, kVenomSeconds, cobra.BuffDamageRatios().Of(DamageBuffType::Poison));
}

// It spits whether or not it still senses the hero, and the sound of the spit outlasts the state.
EventAction Spit() {
  const EventAction release = Act::Release(&ItemObjectPoolComponent::CreateKingCobraVenomItem, kFangs, SendVenom);
  return [release](FsmEnemyLogicBase& state, float value) {
    release(state, value);
    Hiss(state.Enemy(), "Sounds/Attacks/Enemy/KingCobra/Fire.mp3");
  };
}

void HissAndBite(FsmEnemyLogicBase& state, float value) {
  state.AttackSoundID = Hiss(state.Enemy(), "Sounds/Attacks/Enemy/KingCobra/Attack.mp3");
}

struct KingCobraEntityData : EnemyBaseEntityData {};

class KingCobraEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmKingCobraDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmKingCobraPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmKingCobraPatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmKingCobraPatrolWalk", {.Speed = Pace::Run});
    states.Add<FsmEnemyBattleIdleBase>("FsmKingCobraBattleIdle");
    states.Add<FsmEnemyTrackWalkBase>("FsmKingCobraTrackWalk", {.Speed = Pace::Run});
    states.Add<FsmEnemyAttackBase>("FsmKingCobraBattleAttackBase",
                                   {.Animation = "Attack_2", .Events = {{"AttackSound", HissAndBite}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmKingCobraBattleVenomAttack",
        {.Animation = "Attack_0", .AttackType = BattleAttackType::PropAttack, .Events = {{"Attack_0_Attack", Spit()}}});
    states.Add<FsmEnemyOnHitBase>("FsmKingCobraOnHit");
    // It sways once and holds still for the rest of its daze.
    states.Add<FsmEnemyVertigoBase>("FsmKingCobraVertigo", {.Loops = false});
    states.Add<FsmEnemyDeadBase>("FsmKingCobraDead");
  }
};

}  // namespace

void RegisterKingCobra() { AddEnemyKind<KingCobraEntity, KingCobraEntityData>(20001, "ShowKingCobraEntity"); }

}  // namespace qv
