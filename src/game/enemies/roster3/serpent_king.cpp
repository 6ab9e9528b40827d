// A crowned serpent twice the hero's height. It strikes near and far, lunges, and spits a bank of poison along the
// floor ahead of it.
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/world_gravity.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr Vec2 kMouth{0.8f, 0.6f};
// The fog lies just above the floor, and reaches at most this far.
constexpr float kFogLift = 0.05f;
constexpr float kFogProbe = 0.25f;
constexpr int kFogProbes = 24;

// Spits, and lays the fog from under its chin to where the floor ends. In the air it only spits.
void SpitPoison(FsmEnemyLogicBase& state, float) {
  auto& attack = dynamic_cast<FsmEnemyAttackBase&>(state);
  EnemyBaseEntity& serpent = state.Enemy();
  const Pose facing = serpent.FacingPose();
  ShowEffect(&ItemObjectPoolComponent::CreateFirePoisonFogItem,
             facing.At(serpent.ConverLocalPositionToWorldPosition(kMouth)));

  const std::optional<Vec2> ground = serpent.TryGetGroundPoint(serpent.Position());
  if (!ground) return;
  const Vec2 start = *ground - WorldGravity::Down() * kFogLift;
  const Vec2 ahead = Normalized(serpent.Forward());
  // Against a wall, or at an edge, there is no floor for it.
  const float length = DryFloorAhead(start, ahead, kFogProbe, kFogProbes * kFogProbe);
  if (length <= 0) return;
  auto* fog = attack.CreateAttackItem(&ItemObjectPoolComponent::CreateGroundPoisonFogAttackItem,
                                      facing.At(start + ahead * (length / 2)));
  if (!fog) return;
  const std::optional<BattleAttackData> armed = attack.ItemAttack(*fog);
  if (!armed) return fog->Unspawn();
  fog->SetData(length / 2, serpent.BuffDamageRatios().Of(DamageBuffType::Poison), *armed,
               MyGameEntry::MyGameSceneSetting->m_contactPlayer);
}

struct SerpentKingEntityData : EnemyBaseEntityData {};

class SerpentKingEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmSerpentKingDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmSerpentKingPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmSerpentKingPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmSerpentKingPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmSerpentKingBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmSerpentKingTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmSerpentKingBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("SerpentKing/AttackBaseNear.mp3", 0.08f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmSerpentKingBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Snaps = false,
         .Events = {{"AttackBaseFar_Sound", Act::Sound("SerpentKing/AttackBaseFar.mp3", 0.08f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmSerpentKingBattleAttackBaseForward",
        {.Animation = "AttackBaseForward",
         .Events = {{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2})},
                    {"AttackBaseForward_Sound", Act::Sound("SerpentKing/AttackBaseForward.mp3")}}});
    // The fog hurts a dodging hero too, again and again while it stands in it.
    states.Add<FsmEnemyAttackBase>(
        "FsmSerpentKingBattleAttackPoison",
        {.Animation = "AttackPoison",
         .Snaps = false,
         .ContinueDamage = true,
         .AttackType = BattleAttackType::PropAttack,
         .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
         .Events = {{"Fire", SpitPoison}, {"FirePoison_Sound", Act::Sound("SerpentKing/FirePoison.mp3", 0.02f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmSerpentKingOnHit");
    // It reels through its stun once and stays dazed for the rest of it.
    states.Add<FsmEnemyVertigoBase>("FsmSerpentKingVertigo", {.Loops = false});
    states.Add<FsmEnemyDeadBase>("FsmSerpentKingDead");
  }
};

}  // namespace

void RegisterSerpentKing() { AddEnemyKind<SerpentKingEntity, SerpentKingEntityData>(20038, "ShowSerpentKingEntity"); }

}  // namespace qv
