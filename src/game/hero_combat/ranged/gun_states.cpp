// The pistol and the mitts, which fire at their clips' events.
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/battle_component.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/guard_states.h"
#include "game/hero_combat/ranged/ranged_attack.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr AttackSound kFire{.File = "/Fire_0.mp3", .StartTime = 0};
// The quick sounds name the same files but keep AttackSound's own StartTime. The pistol uses the
// two that start at 0; the mitts use a quick one everywhere except in the standing attack.
constexpr AttackSound kQuickFire{.File = "/Fire_0.mp3"};
constexpr AttackSound kHeavyFire{.File = "/ForwardAttack.mp3", .StartTime = 0};
constexpr AttackSound kQuickHeavyFire{.File = "/ForwardAttack.mp3"};
constexpr float kFlashSeconds = 0.5f;

// Points are from the hero's centre, with +x ahead.
struct Shot {
  Vec2 Muzzle;
  // Used for both axes, so 1.3 gives a projectile of 1.3 by 1.3.
  float EffectSize;
  AttackSound Sound;
  // Without a value there is no flash, as with every shot of the mitts.
  std::optional<Vec2> Flash;
};
// By the clip event that fires each. The standing attacks fire at "Fire_0" to "Fire_2", as do the mitts in the air.
struct Shots {
  // An event whose shot is not set is ignored, so a state fills in only the events that its own
  // clip fires.
  std::optional<Shot> Fire, Fire_0, Fire_1, Fire_2;
};

// Each shot is its own item, taken from the pool by the creator of its kind.
template <class Stance, auto CreateProjectile>
class GunAttack : public RangedAttack<Stance> {
 public:
  GunAttack(const HeroStateSetup& setup, AttackMove move, Shots shots)
      : RangedAttack<Stance>(setup, std::move(move)), m_shots(std::move(shots)) {}

 private:
  // Each matching event fires one shot. The value goes to the stance alone; unlike the bow, the
  // guns do not read a stage from it.
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    Stance::OnAnimationEventCallBack(key, value);
    if (key == "Fire") ExcuteFire();
    if (key == "Fire_0") ExcuteFire_0();
    if (key == "Fire_1") ExcuteFire_1();
    if (key == "Fire_2") ExcuteFire_2();
  }

  void ExcuteFire() { Shoot(m_shots.Fire); }
  void ExcuteFire_0() { Shoot(m_shots.Fire_0); }
  void ExcuteFire_1() { Shoot(m_shots.Fire_1); }
  void ExcuteFire_2() { Shoot(m_shots.Fire_2); }

  // A forward attack that has started fires even on empty.
  void Shoot(const std::optional<Shot>& shot) {
    // The order of the tests matters, because CheckAmmunition leaves the state when nothing
    // remains. An event without a shot must not reach it, and neither must a forward attack, which
    // would otherwise break off into a run. A standing attack with 0 left goes to Idle here and
    // fires nothing.
    if (!shot || (this->Status != ForwardPunch && !this->CheckAmmunition())) return;
    ItemObjectPoolComponent& pool = *MyGameEntry::MyItemObjectPool;
    // The creator is a template argument, so the type of the projectile is settled for each weapon
    // at compile time.
    auto* projectile = (pool.*CreateProjectile)(this->PoseAt(shot->Muzzle));
    // Giving up before the sound and the ammunition means that a shot the pool could not supply is
    // silent and costs nothing.
    if (!projectile) return;
    // The attack is made anew for each projectile at the moment it fires, so it belongs to that
    // item and not to the whole series.
    projectile->SetData(this->kFlyTime, this->kFadeTime, this->ShotVelocity(), {shot->EffectSize, shot->EffectSize},
                        this->MakeAttack(*projectile));
    if (shot->Flash) {
      // The flash is only for show: if the pool has none to give, the shot still flies, sounds and
      // is counted.
      if (auto* flash = pool.CreatePistolBulletFireItem(this->PoseAt(*shot->Flash))) flash->SetData(kFlashSeconds);
    }
    this->PlaySound(shot->Sound);
    this->UseAmmunition();
  }

  const Shots m_shots;
};

// The aliases leave only the stance open. Another weapon can join them if its creator takes a pose
// and returns a pointer to an item whose SetData accepts the same five arguments as these.
template <class Stance>
using Pistol = GunAttack<Stance, &ItemObjectPoolComponent::CreatePistolBulletItem>;
template <class Stance>
using Mitts = GunAttack<Stance, &ItemObjectPoolComponent::CreateMittsLaserItem>;

// Its burst costs no ammunition, and cannot be dodged.
class FsmHeroMittsDefendCounterFire : public FsmHeroDefendCounterFire {
 public:
  FsmHeroMittsDefendCounterFire(const HeroStateSetup& setup, const BattleAttackPropertyData& hit)
      : FsmHeroDefendCounterFire(setup, WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::DefendCounterFire),
                                 hit) {
    // Set after the base constructor has run, so these values replace whatever it chose.
    AttackType = BattleAttackType::PropAttack;
    AttackProperty = AttackPropertyType::IgnoreDodgeAttack;
  }

 private:
  // The base version is not called, so the burst takes the place of whatever the ordinary counter
  // does at this event.
  void OnAttackEvent() override {
    constexpr Vec2 kPalm{0.6f, 0.3f};
    constexpr float kBurstSpeed = 20;
    auto* burst = MyGameEntry::MyItemObjectPool->CreateMittsDefendCounterFireItem(PoseAt(kPalm));
    if (!burst) return;
    BattleAttackData attack = MakeAttack(*burst);
    // The burst gets an attack ID of its own in place of the one from MakeAttack. This has to come
    // before SetData, which is handed the attack.
    attack.ResetAttackID(MyGameEntry::MyBattle->AttackID());
    // Facing along {1, 0} gives a velocity of {20, 0}, slower than the 25 of an ordinary shot.
    burst->SetData(Hero().Facing() * kBurstSpeed, attack);
  }
};

// Puts the flash right on the muzzle, so a shot at {1, 0.725} also flashes at {1, 0.725}. It works
// on its own copy and overwrites any flash already set.
Shot WithFlash(Shot shot) {
  shot.Flash = shot.Muzzle;
  return shot;
}

}  // namespace

void AddPistolStates(HeroStateTable& states) {
  const DRHeroPistolAttack& row = *MyGameEntry::MyDataTable->HeroPistolAttack;
  // The projectiles grow through the series, from 1 to 1.3 to 1.5, and the last leaves from lower
  // down, at 0.45.
  auto& standing = states.Add<Pistol<FsmHeroWeaponBaseIdleAttack>>(
      Punch, "PistolAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::Attack),
                 .Hits = HitsOf(row.SeriesAttackProperty),
                 .Feet = Footwork::StepBack},
      Shots{.Fire_0 = WithFlash({{1, 0.725f}, 1, kFire}),
            .Fire_1 = WithFlash({{1.2f, 0.725f}, 1.3f, kFire}),
            .Fire_2 = WithFlash({{1.2f, 0.45f}, 1.5f, kFire})});
  // Punch and UpPunch run the same state object, so anything changed in the standing attack
  // changes for both.
  states.Share(UpPunch, standing);
  states.Add<Pistol<FsmHeroWeaponBaseForwardAttack>>(
      ForwardPunch, "PistolForwardAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::ForwardAttack),
                 .Hits = HitsOf(row.ForwardAttackProperty)},
      Shots{.Fire = WithFlash({{1.2f, 0.225f}, 2, kHeavyFire})});
  states.Add<Pistol<FsmHeroWeaponBaseCrouchPunchAttack>>(
      CrouchPunch, "PistolCrouchAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::CrouchAttack),
                 .Hits = HitsOf(row.CrouchAttackProperty),
                 .Feet = Footwork::None},
      Shots{.Fire = WithFlash({{1, 0.28f}, 1, kFire})});
  // WithFlash is not used here because the flash sits ahead of the muzzle and a little above it,
  // at {1.2, 0.85} against {1, 0.8}.
  states.Add<Pistol<FsmHeroWeaponBaseJumpAttack>>(
      JumpPunch, "PistolJumpAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::JumpAttack),
                 .Hits = HitsOf(row.JumpAttackProperty),
                 .MaxAttackCounter = 1,
                 .Feet = Footwork::None},
      Shots{.Fire = Shot{{1, 0.8f}, 1, kFire, Vec2{1.2f, 0.85f}}});
  states.Add<FsmHeroDefend>(
      Defend, "PistolDefend",
      Guard{WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::Defend), "PistolDefendIdle"});
  states.Add<FsmHeroDefendCounterFire>(CounterFire, "PistolDefendCounterFire",
                                       WeaponStateName(HeroWeaponsType::Pistol, WeaponStateRole::DefendCounterFire),
                                       row.DefendCounterFireProperty);
}

void AddMittsStates(HeroStateTable& states) {
  const DRHeroMittsAttack& row = *MyGameEntry::MyDataTable->HeroMittsAttack;
  auto& standing = states.Add<Mitts<FsmHeroWeaponBaseIdleAttack>>(
      Punch, "MittsAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::Attack),
                 .Hits = HitsOf(row.SeriesAttackProperty),
                 .Feet = Footwork::None},
      Shots{.Fire_0 = Shot{{1, 0.45f}, 1, kFire},
            .Fire_1 = Shot{{0.75f, 0.5f}, 1.3f, kFire},
            .Fire_2 = Shot{{0.8f, 0.325f}, 1.5f, kFire}});
  states.Share(UpPunch, standing);
  states.Add<Mitts<FsmHeroWeaponBaseForwardAttack>>(
      ForwardPunch, "MittsForwardAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::ForwardAttack),
                 .Hits = HitsOf(row.ForwardAttackProperty)},
      Shots{.Fire = Shot{{1, 0.25f}, 2, kQuickHeavyFire}});
  states.Add<Mitts<FsmHeroWeaponBaseCrouchPunchAttack>>(
      CrouchPunch, "MittsCrouchAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::CrouchAttack),
                 .Hits = HitsOf(row.CrouchAttackProperty),
                 .Feet = Footwork::None},
      Shots{.Fire = Shot{{1.5f, 0}, 1, kQuickFire}});
  // In the air the mitts fire a series of three, like their standing attack. That is why the hits
  // come from the jump series through OneHitPerStep, and why MaxAttackCounter is not set to 1 as
  // it is for the pistol's jump.
  states.Add<Mitts<FsmHeroWeaponBaseJumpAttack>>(
      JumpPunch, "MittsJumpAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::JumpAttack),
                 .Hits = OneHitPerStep(row.JumpSeriesAttackProperty),
                 .Feet = Footwork::None},
      Shots{.Fire_0 = Shot{{0.95f, 0.9f}, 1, kQuickFire},
            .Fire_1 = Shot{{0.95f, 0.9f}, 1.3f, kQuickFire},
            .Fire_2 = Shot{{0.5575f, 1}, 1.5f, kQuickFire}});
  states.Add<FsmHeroDefend>(Defend, "MittsDefend",
                            Guard{WeaponStateName(HeroWeaponsType::Mitts, WeaponStateRole::Defend), "MittsDefendIdle"});
  // This class looks up its clip name itself, so only the hit is passed.
  states.Add<FsmHeroMittsDefendCounterFire>(CounterFire, "MittsDefendCounterFire", row.DefendCounterFireProperty);
}

}  // namespace qv
