/*
 * Holds the guard while its button is down, and plays the counter after a parry. The guard raises
 * once, then loops an idle clip from the End event until the button is let go. The counter is an
 * attack with its own exits: it starts with movement locked, and clip events release the fall and
 * the movement. Both states tell the hero when they begin and end, so their OnEnter and OnLeave
 * calls must stay paired.
 */
#include "game/hero_combat/guard_states.h"

#include "game/events/camera_events.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr float kCounterGravityRatio = 0.5f;
constexpr float kParryFlashSeconds = 0.3f;

float CounterFireGodTime() { return MyGameEntry::MyDataTable->GameConfig->CounterFireGodTime; }

}  // namespace

void FsmHeroDefend::OnEnter() {
  Hero().EnterDefendFsm();
  // In the air a rise is cut off but a fall goes on: 5 becomes 0, and -5 stays.
  Move({0, OnGround() ? 0 : std::min(Hero().MoveVelocity.y, 0.f)});
  PlayAnimation(false);
}

void FsmHeroDefend::OnFixedUpdate(float step) {
  if (TrySpring() || TrySwim()) return;
  const bool isHeld = Pressed(Operate::Defend);
  if (isHeld) FaceInput();
  OnGround() ? Halt() : Fall(0);
  if (SwitchIf(OnGround() && !Hero().AllowStand(), CrouchLoop)) return;
  // Letting go early does not drop the guard at once. It lasts until the raising clip has ended or
  // the idle loop is playing, so a tap still shows the whole raise.
  const bool isUp = IsAnimationEnd() || Animation().IsPlaying(m_guard.DefendIdleAnimation);
  if (!isHeld && isUp) SwitchTo(OnGround() ? Idle : DropStart);
}

void FsmHeroDefend::OnLeave(const FsmData& next) {
  Hero().LeaveDefendFsm();
  SoundCue::Stop(std::exchange(DefendSoundID, 0));
}

void FsmHeroDefend::OnAnimationEventCallBack(std::string_view key, float value) {
  if (key == "DefendSound") {
    DefendSoundID = PlayWeaponSound(Hero(), {.File = "/Defend.mp3", .StartTime = m_guard.DefendSoundStartTime});
  }
  if (key == "End") Animation().Play(m_guard.DefendIdleAnimation, {.Loop = true});
}

FsmHeroDefendCounterFire::FsmHeroDefendCounterFire(const HeroStateSetup& setup, std::string_view name,
                                                   const BattleAttackPropertyData& hit)
    : FsmHeroWeaponBaseDefendCountFireAttack(setup, {.Name = name, .Hits = HitsOf(hit)}) {}

void FsmHeroDefendCounterFire::OnEnter() {
  FsmHeroWeaponBaseDefendCountFireAttack::OnEnter();
  Hero().EnterDefendCounterFireFsm();
  CachedDenfendStatus = true;
  // This comes after the base's OnEnter, because an attack starts there with EnableMove open.
  m_drop = EnableMove = false;
  // Without a parried enemy or with attacks disabled, the clip still plays, but without flash or
  // sound and with full gravity on a fall.
  m_isRealCounter = Parry.Enemy && EnableAttack;
  GravityRatio = m_isRealCounter ? kCounterGravityRatio : 1;
  if (CounterFireGodTime() > 0) Hero().BattleProperty = BattlePropertyType::DisAttack;
  Halt();
  BeginSingle();
  if (m_isRealCounter) ShowParry();
}

void FsmHeroDefendCounterFire::ShowParry() {
  ShowEffect<DefendCounterFireEffectItem>(Hero().FacingPose());
  OnAttackEvent();
  Fire(EnableScreenColorFadeEventArgs{.Enable = true, .FadeTime = kParryFlashSeconds, .FadeColor = kWhite}, this);
}

void FsmHeroDefendCounterFire::OnFixedUpdate(float step) {
  // Once the time is up, each step restores Idle and lets the hero turn. A time of 0 skips both
  // this and the DisAttack set on entry.
  if (CounterFireGodTime() > 0 && HasPassed(CounterFireGodTime())) {
    FaceInput();
    Hero().BattleProperty = BattlePropertyType::Idle;
  }
  const bool falls = m_drop && !OnGround();
  falls ? Fall(0, Data().JumpPower, GravityRatio) : Halt();
  ChooseNextState();
  // Stored last, so that ChooseNextState sees the button as it was one step earlier.
  CachedDenfendStatus = Pressed(Operate::Defend);
}

// The guard needs a fresh press: the button is still down from the parry.
void FsmHeroDefendCounterFire::ChooseNextState() {
  if (!CachedDenfendStatus && TryDefend()) return;
  // The end of the clip is tested before EnableMove, so the state ends even if that event never
  // came.
  if (IsClipOver()) return SwitchToRest();
  if (!EnableMove || TryAnyJump() || TryRoll() || TryAttack()) return;
  TrySkill();
}

void FsmHeroDefendCounterFire::OnLeave(const FsmData& next) {
  Hero().LeaveDefendCounterFireFsm();
  FsmHeroWeaponBaseDefendCountFireAttack::OnLeave(next);
}

// Just the footwork reaches the base, so its other events, such as AddAttackIndex, do nothing in a
// counter. EnableMove opens movement here whatever its value.
void FsmHeroDefendCounterFire::OnAnimationEventCallBack(std::string_view key, float value) {
  if (key == "MoveForward_X") FsmHeroWeaponBaseDefendCountFireAttack::OnAnimationEventCallBack(key, value);
  if (key == "DefendCounerFireSound" && m_isRealCounter) {
    PlaySound({.File = "/DefendCounterFire.mp3", .StartTime = DefendCounterFireStartTime});
  }
  if (key == "Drop") m_drop = true;
  if (key == "EnableMove") EnableMove = true;
}

}  // namespace qv
