// The pistol and the mitts, which fire at their clips' events.
#include <algorithm>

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
constexpr AttackSound kQuickFire{.File = "/Fire_0.mp3"};
constexpr AttackSound kHeavyFire{.File = "/ForwardAttack.mp3", .StartTime = 0};
constexpr AttackSound kQuickHeavyFire{.File = "/ForwardAttack.mp3"};
constexpr float kFlashSeconds = 0.5f;

// Points are from the hero's centre, with +x ahead.
struct Shot {
  std::string_view Event;
  Vec2 Muzzle;
  float EffectSize;
  AttackSound Sound;
  std::optional<Vec2> Flash;
};
using Shots = std::vector<Shot>;

template <class Stance, class Projectile>
class GunAttack : public RangedAttack<Stance> {
 public:
  GunAttack(const HeroStateSetup& setup, AttackMove move, Shots shots)
      : RangedAttack<Stance>(setup, std::move(move)), m_shots(std::move(shots)) {}

 private:
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    Stance::OnAnimationEventCallBack(key, value);
    const auto shot = std::ranges::find(m_shots, key, &Shot::Event);
    if (shot != m_shots.end()) ExcuteFire(*shot);
  }

  // A forward attack that has started fires even on empty.
  void ExcuteFire(const Shot& shot) {
    if (this->Status != ForwardPunch && !this->CheckAmmunition()) return;
    auto* projectile = CreateItem<Projectile>(this->PoseAt(shot.Muzzle));
    if (!projectile) return;
    projectile->SetData(this->kFlyTime, this->kFadeTime, this->ShotVelocity(), {shot.EffectSize, shot.EffectSize},
                        this->MakeAttack(*projectile));
    if (shot.Flash) ShowEffect<PistolBulletFireItem>(this->PoseAt(*shot.Flash), kFlashSeconds);
    this->PlaySound(shot.Sound);
    this->UseAmmunition();
  }

  const Shots m_shots;
};

template <class Stance>
using Pistol = GunAttack<Stance, PistolBulletItem>;
template <class Stance>
using Mitts = GunAttack<Stance, MittsLaserItem>;

// Its burst costs no ammunition, and cannot be dodged.
class FsmHeroMittsDefendCounterFire : public FsmHeroDefendCounterFire {
 public:
  FsmHeroMittsDefendCounterFire(const HeroStateSetup& setup, const BattleAttackPropertyData& hit)
      : FsmHeroDefendCounterFire(setup, "FsmHeroMittsDefendCounterFire", hit) {
    AttackType = BattleAttackType::PropAttack;
    AttackProperty = AttackPropertyType::IgnoreDodgeAttack;
  }

 private:
  void OnAttackEvent() override {
    constexpr Vec2 kPalm{0.6f, 0.3f};
    constexpr float kBurstSpeed = 20;
    auto* burst = CreateItem<MittsDefendCounterFireItem>(PoseAt(kPalm));
    if (!burst) return;
    BattleAttackData attack = MakeAttack(*burst);
    attack.ResetAttackID(MyGameEntry::MyBattle->AttackID());
    burst->SetData(Hero().Facing() * kBurstSpeed, attack);
  }
};

Shot WithFlash(Shot shot) {
  shot.Flash = shot.Muzzle;
  return shot;
}

}  // namespace

void AddPistolStates(HeroStateTable& states) {
  const DRHeroPistolAttack& row = *MyGameEntry::MyDataTable->HeroPistolAttack;
  auto& standing = states.Add<Pistol<FsmHeroWeaponBaseIdleAttack>>(
      Punch, "PistolAttack",
      AttackMove{.Name = "FsmHeroPistolAttack", .Hits = HitsOf(row.SeriesAttackProperty), .Feet = Footwork::StepBack},
      Shots{WithFlash({"Fire_0", {1, 0.725f}, 1, kFire}), WithFlash({"Fire_1", {1.2f, 0.725f}, 1.3f, kFire}),
            WithFlash({"Fire_2", {1.2f, 0.45f}, 1.5f, kFire})});
  states.Share(UpPunch, standing);
  states.Add<Pistol<FsmHeroWeaponBaseForwardAttack>>(
      ForwardPunch, "PistolForwardAttack",
      AttackMove{.Name = "FsmHeroPistolForwardAttack", .Hits = HitsOf(row.ForwardAttackProperty)},
      Shots{WithFlash({"Fire", {1.2f, 0.225f}, 2, kHeavyFire})});
  states.Add<Pistol<FsmHeroWeaponBaseCrouchPunchAttack>>(
      CrouchPunch, "PistolCrouchAttack",
      AttackMove{.Name = "FsmHeroPistolCrouchAttack", .Hits = HitsOf(row.CrouchAttackProperty), .Feet = Footwork::None},
      Shots{WithFlash({"Fire", {1, 0.28f}, 1, kFire})});
  states.Add<Pistol<FsmHeroWeaponBaseJumpAttack>>(JumpPunch, "PistolJumpAttack",
                                                  AttackMove{.Name = "FsmHeroPistolJumpAttack",
                                                             .Hits = HitsOf(row.JumpAttackProperty),
                                                             .MaxAttackCounter = 1,
                                                             .Feet = Footwork::None},
                                                  Shots{{"Fire", {1, 0.8f}, 1, kFire, Vec2{1.2f, 0.85f}}});
  states.Add<FsmHeroDefend>(Defend, "PistolDefend", Guard{"FsmHeroPistolDefend", "PistolDefendIdle"});
  states.Add<FsmHeroDefendCounterFire>(CounterFire, "PistolDefendCounterFire", "FsmHeroPistolDefendCounterFire",
                                       row.DefendCounterFireProperty);
}

void AddMittsStates(HeroStateTable& states) {
  const DRHeroMittsAttack& row = *MyGameEntry::MyDataTable->HeroMittsAttack;
  auto& standing = states.Add<Mitts<FsmHeroWeaponBaseIdleAttack>>(
      Punch, "MittsAttack",
      AttackMove{.Name = "FsmHeroMittsAttack", .Hits = HitsOf(row.SeriesAttackProperty), .Feet = Footwork::None},
      Shots{{"Fire_0", {1, 0.45f}, 1, kFire},
            {"Fire_1", {0.75f, 0.5f}, 1.3f, kFire},
            {"Fire_2", {0.8f, 0.325f}, 1.5f, kFire}});
  states.Share(UpPunch, standing);
  states.Add<Mitts<FsmHeroWeaponBaseForwardAttack>>(
      ForwardPunch, "MittsForwardAttack",
      AttackMove{.Name = "FsmHeroMittsForwardAttack", .Hits = HitsOf(row.ForwardAttackProperty)},
      Shots{{"Fire", {1, 0.25f}, 2, kQuickHeavyFire}});
  states.Add<Mitts<FsmHeroWeaponBaseCrouchPunchAttack>>(
      CrouchPunch, "MittsCrouchAttack",
      AttackMove{.Name = "FsmHeroMittsCrouchAttack", .Hits = HitsOf(row.CrouchAttackProperty), .Feet = Footwork::None},
      Shots{{"Fire", {1.5f, 0}, 1, kQuickFire}});
  states.Add<Mitts<FsmHeroWeaponBaseJumpAttack>>(JumpPunch, "MittsJumpAttack",
                                                 AttackMove{.Name = "FsmHeroMittsJumpAttack",
                                                            .Hits = OneHitPerStep(row.JumpSeriesAttackProperty),
                                                            .Feet = Footwork::None},
                                                 Shots{{"Fire_0", {0.95f, 0.9f}, 1, kQuickFire},
                                                       {"Fire_1", {0.95f, 0.9f}, 1.3f, kQuickFire},
                                                       {"Fire_2", {0.5575f, 1}, 1.5f, kQuickFire}});
  states.Add<FsmHeroDefend>(Defend, "MittsDefend", Guard{"FsmHeroMittsDefend", "MittsDefendIdle"});
  states.Add<FsmHeroMittsDefendCounterFire>(CounterFire, "MittsDefendCounterFire", row.DefendCounterFireProperty);
}

}  // namespace qv
