// The dive, straight down from the air, and its impact.
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/fsm_hero_weapon_base_attack.h"
#include "game/items/effects/debris_items.h"
#include "game/services/sound_cue.h"
#include "game/services/world_gravity.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// The start time skips the first 0.05 seconds of the sound file.
constexpr SoundCue kImpactSound{.Path = "Sounds/Attacks/Function/LandDropGround.mp3", .StartTime = 0.05f};
constexpr float kFirstGravityRatio = 2;
constexpr float kGravityRatio = 3;
constexpr float kDropSpeedRatio = 2;
constexpr float kGroundSearchHeights = 1.3f;
constexpr float kStoneSeconds = 3;

class FsmHeroLanding : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 private:
  // Both dive states start their clip with PlayClip and not with BeginSingle. So no enemy is told
  // of the attack, and OnLeave has no end to report.
  void OnEnter() override {
    FsmHeroWeaponBaseAttack::OnEnter();
    PlayClip(AnimationName, true);
    Plunge(kFirstGravityRatio);
  }

  // A spring or water takes the hero before the ground is looked for. The transforms are synced
  // just before OnGround(), so that the test sees the colliders where the bodies are now. The
  // impact outranks a roll on the step that lands. Gravity is added only if none of these left the
  // state.
  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TrySpring() || TrySwim()) return;
    MyGameEntry::MyGameManager->Physics2DSyncTransforms();
    if (SwitchIf(OnGround(), LandDropGround) || TryRoll()) return;
    Plunge(kGravityRatio);
    Hero().ShowTrilFade();
  }

  // Down is negative, so the first bound is the fastest fall. It is twice the usual one: with
  // MaxDropSpeed at -10 a dive may reach -20. The zero for x stops sideways movement on each
  // plunge.
  void Plunge(float gravityRatio) {
    const float vertical = Hero().MoveVelocity.y + FixedDeltaTime * Data().GravityPower * gravityRatio;
    Move({0, Clamp(vertical, Data().MaxDropSpeed * kDropSpeedRatio, Data().JumpPower)});
  }
};

class FsmHeroLandDropGround : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 private:
  void OnEnter() override {
    FsmHeroWeaponBaseAttack::OnEnter();
    PlayClip(AnimationName);
    Halt();
    ShowEffect<StoneFragmentItem>({ImpactPoint(), WorldGravity::Angle()}, kStoneSeconds, true);
    kImpactSound.Play(Hero().Position());
  }

  // A guard or a roll may cut the impact short. Otherwise the hero stands still until the clip
  // ends, unless its CheckCrouch event finds Down held and goes to the crouch first.
  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TrySpring() || TryDefend() || TryRoll() || TryFall()) return;
    Halt();
    if (IsClipOver()) SwitchTo(Idle);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (key == "CheckCrouch" && IsDownHeld()) SwitchTo(CrouchLoop);
  }

  // The body's circle is cast against the hero's own up, so the search follows turned gravity. A
  // hero 2 high searches 2.6 down. If nothing is met, the stones rise from his feet.
  Vec2 ImpactPoint() const {
    const auto ground = Physics::Get().Cast(Hero().BodyCircle(Hero().Position()), -Hero().Up(),
                                            Hero().Height() * kGroundSearchHeights, Data().AllGroundLayerMask);
    return ground ? ground->Point : Hero().FootPoint();
  }
};

}  // namespace

void AddDiveStates(HeroStateTable& states) {
  const DRHeroBaseAttack& row = *MyGameEntry::MyDataTable->HeroBaseAttack;
  // With Footwork::None, a MoveForward_X event in the dive's clip moves nothing. The impact keeps
  // the default footwork.
  states.Add<FsmHeroLanding>(
      ObjectMotionStatusType::Landing, "Landing",
      AttackMove{.Name = "FsmHeroLanding", .Hits = HitsOf(row.LandingProperty), .Feet = Footwork::None});
  states.Add<FsmHeroLandDropGround>(
      ObjectMotionStatusType::LandDropGround, "LandDropGround",
      AttackMove{.Name = "FsmHeroLandDropGround", .Hits = HitsOf(row.LandDropGroundProperty)});
}

}  // namespace qv
