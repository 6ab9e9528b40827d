// The seven melee weapons. They share their states, and differ in their clips, their values and their sounds.
#include "game/events/camera_events.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/guard_states.h"
#include "game/hero_combat/stances.h"
#include "game/items/effects/debris_items.h"
#include "game/items/effects/frame_effect_items.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Each constant pairs a clip event with a file below the folder of the weapon in hand, so one
// constant serves several weapons with different recordings.
constexpr AttackSound kAttack0{"Attack_0_Sound", "/Attack_0.mp3"};
constexpr AttackSound kAttack1{"Attack_1_Sound", "/Attack_1.mp3"};
constexpr AttackSound kAttack2{"Attack_2_Sound", "/Attack_2.mp3"};
constexpr AttackSound kAttack3{"Attack_3_Sound", "/Attack_3.mp3"};
constexpr AttackSound kAttack4{"Attack_4_Sound", "/Attack_4.mp3"};
constexpr AttackSound kAttack5{"Attack_5_Sound", "/Attack_5.mp3"};
constexpr AttackSound kWind{"WindSound", "/Wind.mp3"};
constexpr AttackSound kRotate{"RotateAttackSound", "/RotateAttack.mp3"};
constexpr AttackSound kForward{"ForwardAttackSound", "/ForwardAttack.mp3"};
// Answers the same event with the same file as kForward, at half the volume.
constexpr AttackSound kQuietForward{.Event = kForward.Event, .File = kForward.File, .Volume = 0.5f};

// Works on a copy, so the shared constant keeps its own start time for the other weapons.
constexpr AttackSound StartingAt(float seconds, AttackSound sound) {
  sound.StartTime = seconds;
  return sound;
}

// Where its head meets the ground or an enemy, the hammer throws up stones. They do no damage.
class FsmHeroHammerAttack : public FsmHeroWeaponBaseIdleAttack {
 public:
  using FsmHeroWeaponBaseIdleAttack::FsmHeroWeaponBaseIdleAttack;

 private:
  // Measured ahead of the hero's origin, along his facing.
  static constexpr float kImpactReach = 1.65f;
  static constexpr float kImpactRadius = 0.2f;
  static constexpr float kStoneSeconds = 3;
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kShakeStrength = 0.4f;

  // The base goes first, so that the shared events, such as footwork and swing sounds, still work
  // for the hammer.
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroWeaponBaseIdleAttack::OnAnimationEventCallBack(key, value);
    if (key == "HammerExplosionEffect") ShowImpact();
  }

  void ShowImpact() {
    // The point lies ahead of the hero at half his height below the origin: for a height of 2 it
    // is (1.65, -1) in his own frame.
    const Vec2 impact = Hero().ConverLocalPositionToWorldPosition({kImpactReach, -Hero().Height() / 2});
    // A swing that meets nothing within the small circle gives no sound, stones, explosion or
    // shake.
    if (!Physics::Get().Overlaps(Shape::Circle(impact, kImpactRadius), Data().CheckEnemyVisibleMask)) return;
    // This sound's id replaces that of the swing, so leaving the state cuts off the collision and
    // no longer the swing. It needs no event name, because it is played directly.
    PlaySound({.File = "/Collision.mp3", .StartTime = 0});
    ShowEffect<StoneFragmentItem>({impact, WorldGravity::Angle()}, kStoneSeconds, false);
    // The explosion is placed at the hero's own position, unlike the stones, which rise at the
    // impact.
    ShowEffect<HammerExplosionItem>(Hero().FacingPose().At(Hero().Body->Object().Position()));
    Fire(RequestShakeScreenEffectEventArgs{.Time = kShakeSeconds, .Strength = kShakeStrength}, this);
  }
};

// The hits come from the weapon's table row, and the names from the weapon.
struct MeleeWeapon {
  // The caller fills in the sounds, the idle clip of the guard and, where needed, the number of
  // steps. Add completes the names and the hits.
  AttackMove Series;
  AttackMove Forward;
  Guard Defence;
};

// The row's type picks the overload, so the generic Add needs no special case for the staff.
HitTable ForwardHits(const MeleeAttackRow& row) { return HitsOf(row.ForwardAttackProperty); }
// A forward attack has only step 0, so the staff's first record serves all of its whirl.
HitTable ForwardHits(const DRHeroThreeSticksAttack& row) { return OneHitPerStep(row.ForwardAttackProperty); }

// Clips are named after their weapon. Its series also serves in a crouch, in the air and upwards.
template <class SeriesState = FsmHeroWeaponBaseIdleAttack>
void Add(HeroStateTable& states, HeroWeaponsType weapon, const auto& row, MeleeWeapon moves) {
  using enum ObjectMotionStatusType;
  // Clip names are built from this. For a weapon named "Sword" they are "SwordAttack",
  // "SwordForwardAttack", "SwordDefend" and "SwordDefendCounterFire", and the series appends its
  // step, as in "SwordAttack_0".
  const std::string name(EnumName(weapon));
  moves.Series.Name = WeaponStateName(weapon, WeaponStateRole::Attack);
  moves.Series.Hits = HitsOf(row.SeriesAttackProperty);
  moves.Forward.Name = WeaponStateName(weapon, WeaponStateRole::ForwardAttack);
  moves.Forward.Hits = ForwardHits(row);
  moves.Defence.Name = WeaponStateName(weapon, WeaponStateRole::Defend);
  // One state object stands under all four statuses, so they share one step counter: a series
  // begun standing can go on in the air. Separate objects would each count from their own start.
  SeriesState& series = states.Add<SeriesState>(Punch, name + "Attack", moves.Series);
  for (const ObjectMotionStatusType status : {CrouchPunch, JumpPunch, UpPunch}) states.Share(status, series);
  states.Add<FsmHeroWeaponBaseForwardAttack>(ForwardPunch, name + "ForwardAttack", moves.Forward);
  states.Add<FsmHeroDefend>(Defend, name + "Defend", moves.Defence);
  // The counter gets its name and its hit directly, because its constructor builds the AttackMove
  // itself.
  states.Add<FsmHeroDefendCounterFire>(CounterFire, name + "DefendCounterFire",
                                       WeaponStateName(weapon, WeaponStateRole::DefendCounterFire),
                                       row.DefendCounterFireProperty);
}

}  // namespace

// Picks the weapon's table row, sounds and guard clip, and leaves the rest to Add. A sound event
// that is not listed for the weapon stays silent.
void AddMeleeStates(HeroStateTable& states, HeroWeaponsType weapon) {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  switch (weapon) {
    case HeroWeaponsType::DestroySword:
      // The series has four steps, 0 to 3, and then starts over. The other weapons keep the
      // default count of AttackMove. No sound is listed for Attack_1_Sound.
      return Add(states, weapon, *tables.HeroDestroySwordAttack,
                 {.Series = {.MaxAttackCounter = 4, .Sounds = {kAttack0, kAttack2, kAttack3, kWind}},
                  .Forward = {.Sounds = {kForward}},
                  .Defence = {.DefendIdleAnimation = "DestroySwordDefendIdle"}});
    case HeroWeaponsType::Hammer:
      // The hammer alone brings its own series state, for the stones at the impact.
      return Add<FsmHeroHammerAttack>(states, weapon, *tables.HeroHammerAttack,
                                      {.Series = {.Sounds = {kAttack0}},
                                       .Forward = {.Sounds = {kForward}},
                                       .Defence = {.DefendIdleAnimation = "HammerDefendIdle"}});
    case HeroWeaponsType::DoubleSword:
      return Add(states, weapon, *tables.HeroDoubleSwordAttack,
                 {.Series = {.Sounds = {kAttack0, kAttack1, kAttack2}},
                  .Forward = {.Sounds = {kQuietForward}},
                  .Defence = {.DefendIdleAnimation = "DoubleSwordDefendIdle"}});
    case HeroWeaponsType::ShieldSword:
      return Add(states, weapon, *tables.HeroShieldSwordAttack,
                 {.Series = {.Sounds = {kAttack0, kAttack2}},
                  .Forward = {.Sounds = {kForward}},
                  .Defence = {.DefendIdleAnimation = "ShieldSwordDefendIdle"}});
    case HeroWeaponsType::Sword:
      // The second swing and the guard play their sounds from the very beginning, where the
      // guard's default would skip 0.05 seconds.
      return Add(states, weapon, *tables.HeroSwordAttack,
                 {.Series = {.Sounds = {kAttack0, StartingAt(0, kAttack1), kAttack2}},
                  .Forward = {.Sounds = {kForward}},
                  .Defence = {.DefendIdleAnimation = "SwordDefendIdle", .DefendSoundStartTime = 0}});
    case HeroWeaponsType::Nunchakus:
      return Add(states, weapon, *tables.HeroNunchakusAttack,
                 {.Series = {.Sounds = {kAttack0, kAttack1, kAttack2, kAttack3, kAttack4, kAttack5, kWind}},
                  .Forward = {.Sounds = {kForward}},
                  .Defence = {.DefendIdleAnimation = "NunchakusDefendIdle"}});
    case HeroWeaponsType::ThreeSticks:
      // The forward attack has two sounds under different events, the whirl's own and the first
      // swing's. Here too the first swing starts 0.03 seconds in.
      return Add(states, weapon, *tables.HeroThreeSticksAttack,
                 {.Series = {.Sounds = {StartingAt(0.03f, kAttack0), StartingAt(0.04f, kAttack1),
                                        StartingAt(0.03f, kAttack2)}},
                  .Forward = {.Sounds = {kRotate, StartingAt(0.03f, kAttack0)}},
                  .Defence = {.DefendIdleAnimation = "ThreeSticksDefendIdle"}});
    // Nothing is added for such a weapon, so the table has no attack or guard from here.
    default: return Log::Error("{} is no melee weapon", weapon);
  }
}

}  // namespace qv
