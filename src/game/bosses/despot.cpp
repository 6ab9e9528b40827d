// The armoured tyrant at the top of the dead tower: four sweeping blows of his glaive and a dash that streaks red.
#include "game/bosses/bosses.h"
#include "game/enemies/standard/streak_attack.h"

namespace qv {
namespace {

// Rushes along its clip's steps, leaving after-images, in a red streak.
// It stops short of walls and edges four body widths ahead, and only its clip's end ends it.
class DespotDash : public FsmEnemyStreakAttackBase {
 public:
  using FsmEnemyStreakAttackBase::FsmEnemyStreakAttackBase;

 private:
  // Takes the place of the base class's step without calling it. The boss is held to the ground
  // and stilled on each step, so that the advance comes from the clip's MoveForward_X events and
  // not from leftover speed.
  void OnFixedUpdate(float step) override {
    AppressGround();
    StandStill();
    Enemy().ShowTrilFade();
    if (!IsAnimationEnd()) return;
    // A dash that ends on the floor goes straight back to battle idle. One that ends in the air
    // becomes a fall marked as begun in battle; without that mark the landing would send him off
    // to patrol.
    if (Enemy().OnAllGround()) return EnterBattleIdle(true);
    Enemy().States.SetFsm<FsmEnemyDropBase>(std::make_shared<FsmEnemyDropBaseData>(true));
  }
};

// Supplies the Despot's states; what he does between them is left to BossEntity. The names given
// to the constructor and as options must match those registered in AddStates.
class BossDespotEntity : public BossEntity {
 public:
  BossDespotEntity()
      : BossEntity({.Drop = "FsmBossDespotDrop",
                    .OnHitBack = "FsmBossDespotOnHitBack",
                    .OnHitFront = "FsmBossDespotOnHitFront",
                    .Vertigo = "FsmBossDespotVertigo",
                    .Dead = "FsmBossDespotDead"}) {}

 private:
  void AddStates(EnemyStates& states) override {
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};
    // The second blow has no sound of its own: it answers the first one's event with the first one's file.
    const EventRule cleave{"AttackBase_0_Sound", Act::Sound("BossDespot/AttackBase_0.mp3")};
    // Joins the rules common to the four blows with the sounds of one. The last blow, for example,
    // ends up with five rules: the step, the two attack counters' rules, its own sound and the
    // wind.
    const auto blow = [&](std::string_view animation, std::initializer_list<EventRule> sounds) {
      EventTable events{step, kResetAttackID, kAddAttackIndex};
      events.insert(events.end(), sounds);
      return FsmEnemyAttackBase::Options{.Animation = animation, .Events = std::move(events)};
    };

    // Left at its default, Loops is true, so BossDrop does not restart the clip as a single play.
    states.Add<BossDrop>("FsmBossDespotDrop");
    states.Add<FsmEnemyDropGroundBase>("FsmBossDespotDropGround");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBossDespotPatrolIdle", {.Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolRunBase>("FsmBossDespotPatrolRun", {.Notices = Notice::Anywhere});
    // The state used when the hero dies is the same wait that speaks the lines of the entrance.
    // The flag in its entry data tells the two uses apart, so it must not be set for this one.
    states.Add<BossBattleIdle>("FsmBossDespotBattleIdle", {.OnHeroDeath = "FsmBossDespotWait"});
    states.Add<FsmEnemyTrackRunBase>("FsmBossDespotTrackRun");
    // The inner braces hold the ordinary attack options and the value after them the colour of the
    // streak. The step's Ground value is 4 here against 2 for the blows.
    states.Add<DespotDash>(
        "FsmBossDespotBattleAttackDash",
        {{.Animation = "AttackDash",
          .Events = {{"MoveForward_X", Act::Step({.Ground = 4, .Signed = true})},
                     kResetAttackID,
                     kAddAttackIndex,
                     {"Dash_Sound",
                      [](FsmEnemyLogicBase& state, float) {
                        // The handle of the playing sound is kept on the state that started it.
                        state.AttackSoundID =
                            SoundCue{.Path = "Sounds/Common/Dash.mp3", .StartTime = 0.04f, .SpatialBlend = 1}.Play(
                                state.Enemy().Position());
                      }}}},
         LightTrailStyle::Red});
    states.Add<FsmEnemyAttackBase>("FsmBossDespotBattleAttackBase0", blow("AttackBase_0", {cleave}));
    states.Add<FsmEnemyAttackBase>("FsmBossDespotBattleAttackBase1", blow("AttackBase_1", {cleave}));
    states.Add<FsmEnemyAttackBase>(
        "FsmBossDespotBattleAttackBase2",
        blow("AttackBase_2", {{"AttackBase_2_Sound", Act::Sound("BossDespot/AttackBase_2.mp3")}}));
    states.Add<FsmEnemyAttackBase>(
        "FsmBossDespotBattleAttackBase3",
        blow("AttackBase_3", {{"AttackBase_3_Sound", Act::Sound("BossDespot/AttackBase_3.mp3")},
                              {"WindSound", Act::Sound("BossDespot/Wind.mp3")}}));
    states.Add<FsmEnemyOnHitBase>("FsmBossDespotOnHitBack", {.Animation = "OnHitBack"});
    states.Add<FsmEnemyOnHitBase>("FsmBossDespotOnHitFront", {.Animation = "OnHitFront"});
    states.Add<FsmEnemyVertigoBase>("FsmBossDespotVertigo", {.FallsHurt = false});
    states.Add<FsmEnemyDeadBase>("FsmBossDespotDead", {.HideCDTime = DeadBodyHideTime()});
    // No clip is named, so he waits in the default "Idle".
    states.Add<FsmEnemyWaitBase>(
        "FsmBossDespotWait",
        {.MessageKey = {"BossDespotTalkMessage_0", "BossDespotTalkMessage_1", "BossDespotTalkMessage_2"}});
    // Without options the gesture is the "Idle" clip played once. Its end still matters, since
    // that is when BossAction reports that the words are over; after that the same clip loops.
    states.Add<BossAction>("FsmBossDespotAction");
  }
};

}  // namespace

// The id and the name must stay distinct from those of the other bosses, 40001 and 40002.
void RegisterBossDespot() { AddEnemyKind<BossDespotEntity, BossDespotEntityData>(40003, "ShowBossDespotEntity"); }

}  // namespace qv
