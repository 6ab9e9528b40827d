// A squat brass crusher: two punches, a blow whose shock wave runs along the floor, and a hammering of the ground.
#include "engine/core/random.h"
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/services/sound_cue.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// How far ahead of its feet the wave starts, how many segments follow the first, and their times.
constexpr float kWaveDistance = 0.4f;
// Handed to StartAlongGround with the ground point and the step ahead; the wave is placed at
// whatever point that returns.
constexpr float kWaveLift = 0.1f;
constexpr int kWaveSegments = 10;
constexpr float kWaveSeconds = 1;
constexpr float kWaveFadeSeconds = 1;

// Over a gap there is nothing for the wave to run along.
void SendGroundWave(FsmEnemyLogicBase& state, float) {
  // The cast is to a reference, so it throws std::bad_cast for a state that is not an
  // FsmEnemyAttackBase. Bind this handler to attack states alone.
  auto& attack = dynamic_cast<FsmEnemyAttackBase&>(state);
  const EnemyBaseEntity& robot = state.Enemy();
  // The ground and the starting point are both found before an item is created, so giving up at
  // either leaves nothing to clean up.
  const std::optional<Vec2> ground = robot.TryGetGroundPoint(robot.Position());
  if (!ground) return;
  // Normalizing first keeps the offset at 0.4 units, whatever the length of Forward.
  const std::optional<Vec2> start = StartAlongGround(*ground, Normalized(robot.Forward()) * kWaveDistance, kWaveLift);
  if (!start) return;
  auto* wave =
      attack.CreateAttackItem(&ItemObjectPoolComponent::CreateGroundAttackStorageItem, robot.FacingPose().At(*start));
  if (!wave) return;
  // The attack data is asked for with the item in hand, so the wave has to exist first. Without
  // that data the wave is unspawned at once, or it would stay out with no attack set.
  const std::optional<BattleAttackData> armed = attack.ItemAttack(*wave);
  if (!armed) return wave->Unspawn();
  wave->SetData(*armed, Normalized(robot.Forward()), kWaveSegments, kWaveSeconds, kWaveFadeSeconds,
                MyGameEntry::MyGameSceneSetting->m_contactPlayer);
}

// The blow's own sound is the one that every ground attack makes.
void GroundAttackSound(FsmEnemyLogicBase& state, float) {
  constexpr SoundCue kBlow{.Path = "Sounds/Attacks/Function/GroundAttack.mp3", .StartTime = 0.08f, .SpatialBlend = 1};
  // The id is kept in the state, as in PoundSound, so that later code can still reach the playing
  // sound.
  state.AttackSoundID = kBlow.Play(state.Enemy().Position());
}

void PoundSound(FsmEnemyLogicBase& state, float) {
  // Each event draws a number anew, so the pounding varies. A file must exist for every number the
  // range can give. The newest sound's id replaces the one before it.
  state.AttackSoundID =
      Act::PlaySoundAt(state.Enemy(), fmt::format("RobotYellow/AttackGround_{}.mp3", Random::Range(0, 4)));
}

struct RobotYellowEntityData : EnemyBaseEntityData {};

class RobotYellowEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmRobotYellowDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRobotYellowPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRobotYellowPatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmRobotYellowPatrolWalk", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmRobotYellowBattleIdle");
    states.Add<FsmEnemyTrackWalkBase>("FsmRobotYellowTrackWalk");
    // Both punches belong to one clip and one state; here only their sound events tell them apart.
    states.Add<FsmEnemyAttackBase>(
        "FsmRobotYellowBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {kResetAttackID,
                    {"AttackBaseNear_0_Sound", Act::Sound("RobotYellow/AttackBaseNear_0.mp3", 0.04f)},
                    {"AttackBaseNear_1_Sound", Act::Sound("RobotYellow/AttackBaseNear_1.mp3", 0.04f)}}});
    // No dodge avoids the wave.
    states.Add<FsmEnemyAttackBase>(
        "FsmRobotYellowBattleAttackGround",
        {.Animation = "AttackGround",
         .Snaps = false,
         .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
         .Events = {{"AttackGround", SendGroundWave}, {"GroundAttack_Sound", GroundAttackSound}}});
    // Unlike the wave attack, this one creates no item and leaves AttackProperty at its default.
    states.Add<FsmEnemyAttackBase>("FsmRobotYellowBattleAttackGroundSeries",
                                   {.Animation = "AttackGroundSeries",
                                    .Snaps = false,
                                    .Events = {kResetAttackID, {"AttackGroundSeries_Sound", PoundSound}}});
    states.Add<FsmEnemyOnHitBase>("FsmRobotYellowOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRobotYellowVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRobotYellowDead");
  }
};

}  // namespace

void RegisterRobotYellow() { AddEnemyKind<RobotYellowEntity, RobotYellowEntityData>(20036, "ShowRobotYellowEntity"); }

}  // namespace qv
