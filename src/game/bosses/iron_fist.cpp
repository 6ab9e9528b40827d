// The iron-fisted giant at the end of the Ruins: heavy blows near and far, a far blow and a leap that send shock waves
// along the floor, and a roll that leaves a trail of fire.
#include "game/bosses/bosses.h"
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/shell/game_manager_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// A wave starts this far from the boss's feet, and runs for up to this many further segments.
constexpr float kWaveDistance = 0.8f;
constexpr int kWaveSegments = 10;
constexpr float kWaveLift = 0.1f;
// The roll leaves a fire at every whole multiple of this distance, each this wide on either side, burning that long.
constexpr float kFireDistance = 2;
// Equal to half of kFireDistance, so neighbouring fires just meet: those at 2 and 4 units cover 1
// to 3 and 3 to 5.
constexpr float kFireRadius = 1;
constexpr float kFireSeconds = 5;
constexpr float kFireInterval = 0.3f;

const SoundCue kGroundWaveSound{
    .Path = "Sounds/Attacks/Function/GroundAttack.mp3", .StartTime = 0.08f, .SpatialBlend = 1};

// Answers whether a wave set out.
bool SendWave(FsmEnemyAttackBase& attack, Vec2 start, Vec2 direction) {
  // Takes an item from the pool, places it, arms it and only then sets it going. The callers use
  // the result to decide on the rumble, so false must mean that no wave is left behind.
  EnemyBaseEntity& boss = attack.Enemy();
  auto* wave =
      attack.CreateAttackItem(&ItemObjectPoolComponent::CreateGroundAttackStorageItem, boss.FacingPose().At(start));
  if (!wave) return false;
  // Brings the 2D physics up to date with the item's new place before it is armed and started;
  // otherwise its colliders could still count as being where they were before.
  MyGameEntry::MyGameManager->Physics2DSyncTransforms();
  const std::optional<BattleAttackData> armed = attack.ItemAttack(*wave);
  if (!armed) {
    // The item is already out of the pool here and nobody else will give it back.
    wave->Unspawn();
    return false;
  }
  wave->SetData(*armed, direction, kWaveSegments, 1, 1, MyGameEntry::MyGameSceneSetting->m_contactPlayer);
  return true;
}

// The far blow's wave runs from where the fist meets the floor, if it meets it. Its rumble comes with the wave alone.
void SendWaveAhead(FsmEnemyLogicBase& state, float) {
  // Meant for the event tables of attack states only: the cast to FsmEnemyAttackBase below is by
  // reference and throws for any other state.
  EnemyBaseEntity& boss = state.Enemy();
  if (!StrikesTheFloor(boss)) return;
  // Brought to length 1, so that the start lies kWaveDistance ahead whatever the length of the
  // forward vector.
  const Vec2 ahead = Normalized(boss.Forward());
  const std::optional<Vec2> start = StartAlongGround(boss.FootPoint(), ahead * kWaveDistance, 0);
  if (start && SendWave(dynamic_cast<FsmEnemyAttackBase&>(state), *start, ahead)) {
    kGroundWaveSound.Play(boss.Position());
  }
}

void ShakeTheFloor(FsmEnemyLogicBase& state, float) {
  if (StrikesTheFloor(state.Enemy()))
    state.AttackSoundID = Act::PlaySoundAt(state.Enemy(), "BossIronFist/OnHitGround.mp3", 0.15f);
}

// Straight up, a hang at the top, and down like a hammer. Whatever the camera sees, the clip runs on with its events:
// without its "Drop" the boss would rise to the end of the clip.
class IronFistJump : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    // Cleared before the base class enters. Left over from an earlier leap, it would make the boss
    // fall from the first step, before he has jumped.
    m_drop = false;
    FsmEnemyAttackBase::OnEnter();
  }

  // Replaces the base class's step. Fall runs only once "Drop" has come, which is what lets the
  // boss hang at the top: after "JumpEnd" he has no speed and nothing pulls him down. A clip that
  // ends before he has landed hands over to the ordinary fall, marked as begun in battle.
  void OnFixedUpdate(float step) override {
    Animation().Pause = false;
    if (m_drop) Fall();
    if (!IsAnimationEnd()) return;
    if (Enemy().OnAllGround()) return EnterBattleIdle(true);
    Enemy().States.SetFsm<FsmEnemyDropBase>(std::make_shared<FsmEnemyDropBaseData>(true));
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    // The rules of the event table are served first, then the leap's own keys, which is why the
    // table registered for this state holds only kResetAttackID.
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "JumpStart") SetVelocity({0, Enemy().Data().JumpPower});
    if (key == "JumpEnd") StandStill();
    if (key == "Drop") {
      m_drop = true;
      // He starts down with the speed that one fixed step of gravity gives, and Fall carries on
      // from there. With a step of 0.02 and a GravityPower of -50, for instance, that would be -1.
      SetVelocity({0, FixedDeltaTime * Enemy().Data().GravityPower});
    }
    if (key == "GroundAttack") SendWavesOutwards();
  }

  // From the floor under the boss, however high it still is.
  void SendWavesOutwards() {
    EnemyBaseEntity& boss = Enemy();
    // Taken from the floor and not from the feet, because the event may come while he is still in
    // the air. With no floor found there are neither waves nor rumble.
    const std::optional<Vec2> ground = boss.TryGetGroundPoint(boss.Position());
    if (!ground) return;
    const Vec2 ahead = Normalized(boss.Forward());
    const std::optional<Vec2> front = StartAlongGround(*ground, ahead * kWaveDistance, kWaveLift);
    const std::optional<Vec2> back = StartAlongGround(*ground, -ahead * kWaveDistance, kWaveLift);
    // Each result is stored before the two are combined. Written as one condition, the || would
    // skip the wave behind as soon as the one ahead had set out. The rumble plays once, be it for
    // one wave or two.
    const bool sentAhead = front && SendWave(*this, *front, ahead);
    const bool sentBehind = back && SendWave(*this, *back, -ahead);
    if (sentAhead || sentBehind) kGroundWaveSound.Play(boss.Position());
  }

  bool m_drop = false;
};

// Lays a fire at every two units rolled, on the line from where the roll began.
class IronFistRoll : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

  // A vector from the start of the roll, not the length of the path: rolling back towards the
  // start makes it shorter.
  Vec2 MovementDistance() const { return Enemy().Position() - m_cachedStartPosition; }

 private:
  void OnEnter() override {
    FsmEnemyAttackBase::OnEnter();
    // Both values belong to a single roll. With an old start or index, the fires would be measured
    // from the wrong place or held back until the earlier count was passed.
    m_cachedStartPosition = Enemy().Position();
    m_fireIndex = 0;
  }

  void OnFixedUpdate(float step) override {
    FsmEnemyAttackBase::OnFixedUpdate(step);
    // No fire is laid in the air. Marks passed there are not made up for: on landing only the
    // farthest one reached gets its fire.
    if (Enemy().OnAllGround()) LayFire();
  }

  void LayFire() {
    // Counts the whole marks passed: after 5.1 units, 5.1 / 2 is cut to 2, and the fire goes to 4
    // units unless that mark has been used. Below 2 units the count is 0 and the method returns,
    // so a movement of zero length is never normalized.
    const int count = static_cast<int>(Length(MovementDistance()) / kFireDistance);
    if (m_fireIndex >= count) return;
    // Set before the fire is made, so a mark whose fire cannot be created or armed is given up and
    // not tried again on each step.
    m_fireIndex = count;
    EnemyBaseEntity& boss = Enemy();
    // Placed on the exact mark and not where the boss now is, so the spacing does not depend on
    // his speed. Position is taken as the middle of the body: at a height of 3 the fire is lowered
    // by 1.4, which leaves it 0.1 above the feet.
    const Vec2 place = m_cachedStartPosition + Normalized(MovementDistance()) * (count * kFireDistance) -
                       boss.Up() * (boss.Height() / 2 - kWaveLift);
    auto* fire =
        CreateAttackItem(&ItemObjectPoolComponent::CreateGroundFireAttackItem, {place, boss.Object().Rotation()});
    if (!fire) return;
    std::optional<BattleAttackData> armed = ItemAttack(*fire);
    if (!armed) return fire->Unspawn();
    // The armed data comes from the roll itself. It is changed to a lasting prop attack with its
    // own animation name before the fire receives it, and the change stays with this fire.
    BattleAttackData& attack = *armed;
    attack.AttackAnimationName = "GroundFireAttack";
    attack.AttackType = BattleAttackType::PropAttack;
    attack.ContinueDamage = true;
    fire->SetData(kFireRadius, kFireSeconds, kFireInterval, boss.BuffDamageRatios().BuffFireDamageRatio, attack,
                  MyGameEntry::MyGameSceneSetting->m_contactPlayer, false);
  }

  Vec2 m_cachedStartPosition;
  int m_fireIndex = 0;
};

// Supplies the giant's states. The leap and the roll have classes of their own; the other attacks
// are the common attack state with different event tables.
class BossIronFistEntity : public BossEntity {
 public:
  // Both sides name the same state, so he flinches alike whether struck from the front or from
  // behind.
  BossIronFistEntity()
      : BossEntity({.Drop = "FsmBossIronFistDrop",
                    .OnHitBack = "FsmBossIronFistOnHit",
                    .OnHitFront = "FsmBossIronFistOnHit",
                    .Vertigo = "FsmBossIronFistVertigo",
                    .Dead = "FsmBossIronFistDead"}) {}

 private:
  void AddStates(EnemyStates& states) override {
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};
    const EventRule swing{"AttackBase_Sound", Act::Sound("BossIronFist/AttackBase.mp3", 0.3f)};
    // A function and not a plain sound, because the thud should be heard only if the blow really
    // meets the floor, which is known only when the event comes.
    const EventRule thud{"OnHitGround_Sound", ShakeTheFloor};

    states.Add<BossDrop>("FsmBossIronFistDrop");
    states.Add<FsmEnemyDropGroundBase>("FsmBossIronFistDropGround");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBossIronFistPatrolIdle", {.Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBossIronFistPatrolIdleAction", {.Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolRunBase>("FsmBossIronFistPatrolRun", {.Notices = Notice::Anywhere, .FidgetsAtEdge = true});
    states.Add<BossBattleIdle>("FsmBossIronFistBattleIdle", {.OnHeroDeath = "FsmBossIronFistWin"});
    states.Add<FsmEnemyTrackRunBase>("FsmBossIronFistTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmBossIronFistBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear", .Events = {step, swing}});
    states.Add<FsmEnemyAttackBase>("FsmBossIronFistBattleAttackBaseMiddle",
                                   {.Animation = "AttackBaseMiddle", .Events = {step, swing, thud}});
    // The far blow has no thud rule; its "GroundAttack" event sends the wave, and the rumble
    // depends on that.
    states.Add<FsmEnemyAttackBase>("FsmBossIronFistBattleAttackBaseFar",
                                   {.Animation = "AttackBaseFar",
                                    .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
                                    .Events = {step, swing, {"GroundAttack", SendWaveAhead}}});
    states.Add<IronFistJump>("FsmBossIronFistBattleAttackJump",
                             {.Animation = "AttackJump",
                              .Snaps = false,
                              .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
                              .Events = {kResetAttackID}});
    // The roll is three states linked by Next: the start leads to the roll and the roll to its
    // end. A renamed state must be renamed in the link before it too.
    states.Add<FsmEnemyAttackBase>("FsmBossIronFistBattleAttackStartRoll",
                                   {.Animation = "AttackStartRoll",
                                    .Next = "FsmBossIronFistBattleAttackRoll",
                                    .Events = {{"Attack_0_Sound", Act::Sound("BossIronFist/Attack_0.mp3", 0.08f)}}});
    // Must be an IronFistRoll, since the fires are laid in its step. The event rules only move him
    // and make the sound.
    states.Add<IronFistRoll>(
        "FsmBossIronFistBattleAttackRoll",
        {.Animation = "AttackRoll",
         .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
         .Next = "FsmBossIronFistBattleAttackEndRoll",
         .Events = {{"MoveForward_X", Act::Step({.Ground = 2,
                                                 .Opponent = 1,
                                                 .Signed = true,
                                                 .OpponentAhead = true,
                                                 .Falls = true,
                                                 .AfterImage = true})},
                    kResetAttackID,
                    {"AttackRoll_Sound", Act::Sound("BossIronFist/AttackRoll.mp3", 0.08f, 0.8f)}}});
    // Uses the same swing and thud as the standing blows, so its clip has to carry events of those
    // names to be heard.
    states.Add<FsmEnemyAttackBase>("FsmBossIronFistBattleAttackEndRoll",
                                   {.Animation = "AttackEndRoll", .Events = {swing, thud}});
    states.Add<FsmEnemyOnHitBase>("FsmBossIronFistOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBossIronFistVertigo", {.FallsHurt = false});
    states.Add<FsmEnemyDeadBase>("FsmBossIronFistDead", {.HideCDTime = DeadBodyHideTime()});
    states.Add<FsmEnemyWaitBase>(
        "FsmBossIronFistWait",
        {.MessageKey = {"BossIronFistTalkMessage_0", "BossIronFistTalkMessage_1", "BossIronFistTalkMessage_2"}});
    states.Add<BossAction>("FsmBossIronFistAction");
    // The state that battle idle names for the hero's death; it borrows the "IdleAction" clip.
    states.Add<BossGloat>("FsmBossIronFistWin", {.Animation = "IdleAction"});
  }
};

}  // namespace

void RegisterBossIronFist() {
  // Pairs the entity with its data class under an id of its own. Nothing in this file runs for the
  // boss until this has been called.
  AddEnemyKind<BossIronFistEntity, BossIronFistEntityData>(40001, "ShowBossIronFistEntity");
}

}  // namespace qv
