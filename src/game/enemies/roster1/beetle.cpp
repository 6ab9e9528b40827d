// A giant beetle that stamps, lunges, and leaps onto the hero.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/frame_effect_items.h"
#include "game/services/world_gravity.h"

namespace qv {
namespace {

constexpr float kLookAheadWidths = 2;
// How far below its take-off it is willing to land.
constexpr float kSafeDrop = 0.2f;
constexpr Act::TrailLook kJumpTrail{.Start = {1, 0, 0, 200 / 255.f}, .End = {1, 1, 1, 50 / 255.f}, .FadeSeconds = 0.3f};

// The clip's events throw it up and carry it forward. It stays in this state until it is down again.
class FsmBeetleBattleAttackJump : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  enum class Phase { Crouching, Leaping, Landing };

  void OnEnter() override {
    m_phase = Phase::Crouching;
    m_raisedDust = false;
    m_cachedPosition = Enemy().BodyCenter();
    FsmEnemyAttackBase::OnEnter();
  }

  void OnFixedUpdate(float step) override {
    if (m_phase != Phase::Leaping) AppressGround();
    Fall();
    if (!Enemy().OnAllGround()) return;
    if (m_phase != Phase::Crouching && !m_raisedDust) RaiseDust();
    if (IsOver()) Finish();
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    UnspawnIfHeld(m_smokeItem);
  }

  void OnAnimationEvent(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEvent(key, value);
    if (key == "JumpStart") {
      Enemy().MoveVelocity.y = FixedDeltaTime * value;
      m_phase = Phase::Leaping;
    } else if (key == "JumpEnd") {
      m_phase = Phase::Landing;
    } else if (key == "MoveForward_X" && m_phase == Phase::Leaping && IsSafeAhead()) {
      const float speed = Enemy().Data().BattleMoveSpeed * FixedDeltaTime * value;
      SetVelocity({Enemy().BodyDirection() * speed, Enemy().MoveVelocity.y});
    }
  }

  bool IsSafeAhead() const {
    const EnemyBaseEntity& beetle = Enemy();
    const Vec2 ahead = beetle.BodyCenter() + beetle.Forward() * (kLookAheadWidths * beetle.Width());
    if (!beetle.RayToGround(ahead)) return false;
    const float rise = Length(WorldGravity::VerticalPart(beetle.BodyCenter() - m_cachedPosition));
    return beetle.RayCheckDownGroundDistance(ahead) - rise <= kSafeDrop;
  }

  void RaiseDust() {
    m_raisedDust = true;
    m_smokeItem = CreateItem<BeetleDropGroundSmokeItem>(Enemy().FacingPose());
    if (m_smokeItem) m_smokeItem->SetData();
  }

  Phase m_phase = Phase::Crouching;
  bool m_raisedDust = false;
  Vec2 m_cachedPosition;
  Ref<BeetleDropGroundSmokeItem> m_smokeItem;
};

struct BeetleEntityData : EnemyBaseEntityData {};

class BeetleEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmBeetleDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBeetlePatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBeetlePatrolIdleAction",
                                             {.Notices = Notice::AheadInRange, .MovesOn = true, .Flinches = false});
    states.Add<FsmEnemyPatrolRunBase>("FsmBeetlePatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmBeetleBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBeetleTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmBeetleBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear",
                                    .Snaps = false,
                                    .Events = {{"AttackBaseNear_Sound", Act::Sound("Beetle/AttackBaseNear.mp3")},
                                               {"AttackGroundShake", Act::ShakeScreen(0.1f, 0.3f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmBeetleBattleAttackBaseForward",
        {.Animation = "AttackBaseForward",
         .Events = {{"AttackBaseForward_Sound", Act::Sound("Beetle/AttackBaseForward.mp3", 0.1f)},
                    {"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 1, .AfterImage = true})}}});
    states.Add<FsmBeetleBattleAttackJump>(
        "FsmBeetleBattleAttackJump", {.Animation = "AttackJump", .Events = {{"JumpStart", Act::TrailOn(kJumpTrail)}}});
    states.Add<FsmEnemyOnHitBase>("FsmBeetleOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBeetleVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBeetleDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterBeetle() { AddEnemyKind<BeetleEntity, BeetleEntityData>(20027); }

}  // namespace qv
