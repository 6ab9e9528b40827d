// A hulking warden of ice with a frozen greataxe. He strikes twice over, sends a row of ice spikes along the floor,
// and spins for four seconds inside a whirlwind that he drags towards the hero.
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/services/sound_cue.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Registers an enemy whose states are mostly standard ones set up by options, with one class of
// its own for the spin. The ground attack's clip event calls RaiseSpikes, while the spin is three
// states linked by name: start, kRotate, kRotateEnd. Both the spikes and the whirlwind are created
// first and then get their damage data from IceAttack, and an item that gets none is unspawned at
// once. The spin state holds its wind and its looping sound from entry until Finish stops the
// sound and OnLeave hides the wind.
constexpr std::string_view kRotate = "FsmIceGuardianBattleAttackRotate";
constexpr std::string_view kRotateEnd = "FsmIceGuardianBattleAttackRotateEnd";

// The wave rises only where floor, a platform or the hero lies this far ahead of his feet.
constexpr float kWaveCheckAhead = 2.25f;
constexpr float kWaveCheckRadius = 0.2f;
// The first spike stands this far ahead; ten more follow it.
constexpr float kFirstSpike = 0.8f;
constexpr int kFollowingSpikes = 10;
constexpr float kSpikeSeconds = 1;
constexpr float kSpikeFadeSeconds = 1;
constexpr float kSpinSeconds = 4;
// He creeps no nearer than this many of his widths.
constexpr float kCreepStopWidths = 1.5f;

// What the ice raises cannot be dodged.
std::optional<BattleAttackData> IceAttack(FsmEnemyAttackBase& state, IBattleObject& item, bool lasts) {
  // Empty when the state has no attack to give this item; the caller must then unspawn the item,
  // which already exists.
  std::optional<BattleAttackData> attack = state.ItemAttack(item);
  if (!attack) return attack;
  attack->AttackProperty = AttackPropertyType::IgnoreDodgeAttack;
  attack->AttackType = BattleAttackType::SelfAttack;
  // True for the whirlwind, which goes on hurting, and false for the spikes.
  attack->ContinueDamage = lasts;
  return attack;
}

void RaiseSpikes(FsmEnemyLogicBase& state, float) {
  // Casting to a reference throws on a mismatch, so this handler may be hooked only to states
  // derived from FsmEnemyAttackBase.
  auto& wave = dynamic_cast<FsmEnemyAttackBase&>(state);
  EnemyBaseEntity& guardian = state.Enemy();
  // With feet at (10, 0) and a forward of (1, 0), the circle is centred on (12.25, 0) and spans x
  // from 12.05 to 12.45.
  const Vec2 check = guardian.FootPoint() + guardian.Forward() * kWaveCheckAhead;
  if (!Physics::Get().Overlaps(Shape::Circle(check, kWaveCheckRadius), guardian.Data().CheckEnemyVisibleMask)) return;

  // Settled before anything is created, so giving up here leaves no item to hand back.
  const std::optional<Vec2> first = StartAlongGround(guardian.FootPoint(), guardian.Forward() * kFirstSpike, 0);
  if (!first) return;
  auto* spike =
      wave.CreateAttackItem(&ItemObjectPoolComponent::CreateGroundAttackIceItem, guardian.FacingPose().At(*first));
  if (!spike) return;
  const std::optional<BattleAttackData> attack = IceAttack(wave, *spike, false);
  if (!attack) return spike->Unspawn();
  spike->SetData(*attack, guardian.Forward(), kFollowingSpikes, kSpikeSeconds, kSpikeFadeSeconds,
                 MyGameEntry::MyGameSceneSetting->m_contactPlayer, guardian.BuffDamageRatios().BuffIceDamageRatio);
  // Played last, so a wave that fails to rise is also silent.
  state.AttackSoundID = Act::PlaySoundAt(guardian, "IceGuardian/AttackGroundIce.mp3", 0);
}

// Four seconds of spinning in a whirlwind that hurts every half second, creeping towards a hero in sight.
class FsmIceGuardianBattleAttackRotate : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    FsmEnemyAttackBase::OnEnter();
    // The base state has been entered by now, so this and the returns below skip only the wind and
    // its sound, not the spin.
    if (!HasItemAttack()) return;
    EnemyBaseEntity& guardian = Enemy();
    // Hung half his height below his origin: a height of 3 gives an offset of -1.5.
    auto* wind = guardian.AttachItem(MyGameEntry::MyItemObjectPool->CreateIceGuardianWhirlWindItem(),
                                     {0, -guardian.Height() / 2});
    if (!wind) return;
    const std::optional<BattleAttackData> attack = IceAttack(*this, *wind, true);
    if (!attack) return wind->Unspawn();
    wind->SetData(*attack, guardian.BuffDamageRatios().BuffIceDamageRatio);
    // Remembered only once it carries its damage data, so OnLeave never deals with a wind that was
    // unspawned above.
    m_iceWind = wind;
    // The sound loops, so its id must be kept for Finish to stop it.
    AttackSoundID =
        SoundCue{.Path = "Sounds/Attacks/Enemy/IceGuardian/Rotate.mp3", .SpatialBlend = 1, .Loop = true}.Play(
            guardian.Object());
  }

  void Move(float step) override {
    EnemyBaseEntity& guardian = Enemy();
    const ObjectBaseEntity* hero = Target();
    if (!hero || !guardian.IsVisiblePlayer(hero->Self(), guardian.Data().EnemyVisibleDistance)) return;
    const Vec2 way = guardian.EnemyHorizontalDirection(*hero);
    // A width of 2 makes him stop creeping when the hero is less than 3 away. The distance is
    // tested first, so a hero right on top of him never leads to normalizing a zero vector.
    if (Length(way) < guardian.Width() * kCreepStopWidths || !HasFloor(Normalized(way), 1)) return;
    Walk(guardian.GetTargetHorizontalDirection(hero->Position()) * guardian.Data().WalkSpeed);
  }

  // The whirl stops with the spin, also when the wind-down follows.
  void Finish() override {
    // The exchange clears the id as it hands it over, so a second call cannot stop the same sound
    // twice.
    SoundCue::Stop(std::exchange(AttackSoundID, 0));
    FsmEnemyAttackBase::Finish();
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    // The wind comes from a pool and may already have been given out again; it is hidden only
    // while it is still the one this spin raised.
    if (m_iceWind.IsSameUse()) m_iceWind->DelayHide();
    m_iceWind = nullptr;
  }

  // Empty except during a spin that did raise its wind.
  Ref<IceGuardianWhirlWindItem> m_iceWind;
};

struct IceGuardianEntityData : EnemyBaseEntityData {};

class IceGuardianEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    // The two plain strikes differ only in clip, sound event and sound file.
    const auto blow = [](std::string_view animation, std::string_view sound, std::string_view file) {
      return FsmEnemyAttackBase::Options{
          .Animation = animation, .StandsStillFirst = true, .Events = {{sound, Act::Sound(file, 0.2f)}}};
    };

    states.Add<FsmEnemyDropBase>("FsmIceGuardianDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmIceGuardianPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmIceGuardianPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmIceGuardianPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmIceGuardianBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmIceGuardianTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmIceGuardianBattleAttackBase0",
                                   blow("AttackBase_0", "AttackBase_0_Sound", "IceGuardian/AttackBase_0.mp3"));
    states.Add<FsmEnemyAttackBase>("FsmIceGuardianBattleAttackBase1",
                                   blow("AttackBase_1", "AttackBase_1_Sound", "IceGuardian/AttackBase_1.mp3"));
    // It has no sound event, since RaiseSpikes plays the sound itself.
    states.Add<FsmEnemyAttackBase>(
        "FsmIceGuardianBattleAttackGround",
        {.Animation = "AttackGround", .StandsStillFirst = true, .Events = {{"GroundAttack", RaiseSpikes}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmIceGuardianBattleAttackRotateStart",
        {.Animation = "AttackRotateStart", .StandsStillFirst = true, .Next = kRotate, .Chained = true});
    // The clip loops for kSpinSeconds before kRotateEnd follows; that name must match the state
    // registered below.
    states.Add<FsmIceGuardianBattleAttackRotate>(kRotate, {.Animation = "AttackRotate",
                                                           .LoopSeconds = kSpinSeconds,
                                                           .StandsStillFirst = true,
                                                           .Next = kRotateEnd,
                                                           .Chained = true});
    states.Add<FsmEnemyAttackBase>(kRotateEnd, {.Animation = "AttackRotateEnd", .StandsStillFirst = true});
    states.Add<FsmEnemyOnHitBase>("FsmIceGuardianOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmIceGuardianVertigo");
    states.Add<FsmEnemyDeadBase>("FsmIceGuardianDead");
  }
};

}  // namespace

void RegisterIceGuardian() { AddEnemyKind<IceGuardianEntity, IceGuardianEntityData>(20022, "ShowIceGuardianEntity"); }

}  // namespace qv
