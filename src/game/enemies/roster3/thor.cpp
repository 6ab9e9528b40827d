// The thunderer: a hammer blow that shocks, a hammer thrown out and caught again, and lightning that runs along the
// floor on both sides of him.
#include "game/combat/attack_items/thor_items.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/events/combat_events.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

// How far from him, each way along the floor, the first strikes land.
constexpr float kLightEffectDistance = 1;
constexpr float kLightningSeconds = 2;
// A strike stands this far above the floor.
constexpr float kStrikeLift = 0.5f;
constexpr Vec2 kHammerHand{1.3f, 0.45f};
constexpr float kThrowSpeed = 20;
constexpr float kFlySeconds = 0.3f;
constexpr float kBrakeSeconds = 0.2f;

// The first strikes stand where the chain's next ones would, so that they run along the floor under a deck too low
// for his own body.
void CallLightning(FsmEnemyLogicBase& state, float) {
  auto& attack = dynamic_cast<FsmEnemyAttackBase&>(state);
  EnemyBaseEntity& thor = state.Enemy();
  const Vec2 origin = thor.FootPoint() + thor.Up() * kStrikeLift;
  for (const Vec2& way : {thor.Forward(), -thor.Forward()}) {
    const std::optional<Vec2> place = ThorLightningItem::PlaceAhead(origin, way * kLightEffectDistance, thor.Object());
    if (!place) continue;
    auto* strike =
        attack.CreateAttackItem(&ItemObjectPoolComponent::CreateThorLightningItem, thor.FacingPose().At(*place));
    if (!strike) continue;
    const std::optional<BattleAttackData> armed = attack.ItemAttack(*strike);
    if (!armed) return strike->Unspawn();
    strike->SetData(kLightningSeconds, *armed, 0, way, thor.BuffDamageRatios().BuffElectricDamageRatio);
  }
}

// He throws the hammer and stands until it is home. A hammer that the hero sent back makes him reel instead.
class FsmThorBattleAttackThrowStart : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    m_hammer = nullptr;
    m_subscriptions.Add(this, &FsmThorBattleAttackThrowStart::OnThorHammerBackSuccessEvent);
    FsmEnemyAttackBase::OnEnter();
  }

  // The clip ends on the throw, and he holds its last frame. Without a hammer out there is nothing to wait for.
  void OnFixedUpdate(float step) override {
    if (!StayOnGround()) return;
    StandStill();
    if (IsAnimationEnd() && !m_hammer.IsSameUse()) EnterBattleIdle(true);
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    m_subscriptions.Clear();
    m_hammer = nullptr;
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "Fire") Throw();
  }

  void Throw() {
    EnemyBaseEntity& thor = Enemy();
    auto* hammer = CreateAttackItem(&ItemObjectPoolComponent::CreateThorHammerItem,
                                    thor.FacingPose().At(thor.ConverLocalPositionToWorldPosition(kHammerHand)));
    if (!hammer) return;
    const std::optional<BattleAttackData> armed = ItemAttack(*hammer);
    if (!armed) return hammer->Unspawn();
    // It is his while it flies, and goes back to its pool if he is hidden meanwhile.
    thor.AddItem(*hammer);
    m_hammer = hammer;
    hammer->SetData(kFlySeconds, kBrakeSeconds, kThrowSpeed, Normalized(thor.Forward()) * kThrowSpeed, *armed);
    constexpr SoundCue kWind{.Path = "Sounds/Attacks/Enemy/Thor/HammerWind.mp3", .SpatialBlend = 1, .Loop = true};
    AttackSoundID = kWind.Play(hammer->Object());
  }

  void OnThorHammerBackSuccessEvent(const ThorHammerBackSuccessEventArgs& back) {
    if (back.Owner != &Enemy() || !IsCurrent()) return;
    if (back.Rebound) {
      return Enemy().States.SetFsm<FsmEnemyOnHitBase>(std::make_shared<FsmEnemyOnHitBaseData>());
    }
    Enemy().States.SetFsm("FsmThorBattleAttackThrowEnd");
  }

  // The hammer of this throw, until it is back in its pool.
  Ref<ThorHammerItem> m_hammer;
  Subscriptions m_subscriptions;
};

struct ThorEntityData : EnemyBaseEntityData {};

class ThorEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmThorDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmThorPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmThorPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmThorPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmThorBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmThorTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmThorBattleAttackBase",
        {.Animation = "AttackBase",
         .Buff = DamageBuffType::Electric,
         .Events = {{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 1, .Factor = 4, .AfterImage = true})},
                    {"HammerCollision", Act::Sound("Thor/HammerCollision.mp3", 0.08f)},
                    {"HammerCollision",
                     Act::Effect(&ItemObjectPoolComponent::CreateThorHammerExplosionItem, {1.4f, -0.8f}, 2)}}});
    states.Add<FsmEnemyAttackBase>("FsmThorBattleAttackLightning",
                                   {.Animation = "AttackLightning",
                                    .AttackType = BattleAttackType::PropAttack,
                                    .AttackProperty = AttackPropertyType::IgnoreVisableAttack,
                                    .Events = {{"FireLightning", CallLightning}}});
    states.Add<FsmThorBattleAttackThrowStart>(
        "FsmThorBattleAttackThrowStart",
        {.Animation = "AttackThrowStart", .Snaps = false, .AttackType = BattleAttackType::PropAttack});
    states.Add<FsmEnemyAttackBase>("FsmThorBattleAttackThrowEnd", {.Animation = "AttackThrowEnd", .Snaps = false});
    states.Add<FsmEnemyOnHitBase>("FsmThorOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmThorVertigo");
    states.Add<FsmEnemyDeadBase>("FsmThorDead");
  }
};

}  // namespace

void RegisterThor() { AddEnemyKind<ThorEntity, ThorEntityData>(20004, "ShowThorEntity"); }

}  // namespace qv
