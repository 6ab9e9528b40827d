// The bow. Its clips nock a real arrow, draw it and release it; one that is never released costs nothing.
#include "game/combat/attack_items/arrows.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/guard_states.h"
#include "game/hero_combat/ranged/ranged_attack.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Where the arrow lies for each value of an event, from 1, which nocks it. The standing attack nocks at "Ready_0" to
// "Ready_2", the others at "Ready".
struct Draws {
  // A list left out of the initialiser is empty, so Draw finds every stage out of range and
  // ignores that event.
  std::vector<Vec2> Ready, Ready_0, Ready_1, Ready_2;
};

template <class Stance>
class BowAttack : public RangedAttack<Stance> {
 public:
  BowAttack(const HeroStateSetup& setup, AttackMove move, Draws draws)
      : RangedAttack<Stance>(setup, std::move(move)), m_draws(std::move(draws)) {
    this->AttackType = BattleAttackType::PropAttack;
  }

 private:
  // The stance handles the event before the bow does. Keys are compared whole, so "Ready_0" does
  // not also set off "Ready". The value picks the stage of a draw and means nothing to "Fire".
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    Stance::OnAnimationEventCallBack(key, value);
    if (key == "Fire") ExcuteFireArrow();
    if (key == "Ready") ExcuteReadyArrow(value);
    if (key == "Ready_0") ExcuteReady_0Arrow(value);
    if (key == "Ready_1") ExcuteReady_1Arrow(value);
    if (key == "Ready_2") ExcuteReady_2Arrow(value);
  }

  // The list is swapped out before the arrows are unspawned, so it is already empty for the next
  // use of this same state object. Arrows that were released have left the list by then and fly on
  // when the hero changes state.
  void OnLeave(const FsmData& next) override {
    Stance::OnLeave(next);
    for (Ref<ArrowItem>& arrow : std::exchange(m_allArrow, {})) UnspawnIfHeld(arrow);
    m_arrow = nullptr;
  }

  void ExcuteReadyArrow(float value) { Draw(m_draws.Ready, value); }
  void ExcuteReady_0Arrow(float value) { Draw(m_draws.Ready_0, value); }
  void ExcuteReady_1Arrow(float value) { Draw(m_draws.Ready_1, value); }
  void ExcuteReady_2Arrow(float value) { Draw(m_draws.Ready_2, value); }

  // The value is truncated and counted from 1. With the five points of Ready_0, 3 puts the arrow
  // at {0.65, 0.7}, while 0 and 6 do nothing.
  void Draw(const std::vector<Vec2>& points, float value) {
    const int stage = TruncateToInt(value);
    if (stage < 1 || stage > std::ssize(points)) return;
    const Pose pose = this->PoseAt(points[stage - 1]);
    if (stage > 1) {
      // Later stages only move the arrow in hand. They neither create one nor check ammunition, so
      // after a failed nock the rest of the draw has no effect.
      if (m_arrow.IsSameUse()) pose.ApplyTo(m_arrow->Object());
    } else if (this->CheckAmmunition()) {
      m_arrow = MyGameEntry::MyItemObjectPool->CreateArrowItem(pose);
      MyGameEntry::MyGameManager->Physics2DSyncTransforms();
      // Nocking again before a release replaces m_arrow, but the earlier arrow stays in the list
      // for OnLeave to unspawn.
      m_allArrow.push_back(m_arrow);
    }
  }

  void ExcuteFireArrow() {
    if (!m_arrow.IsSameUse()) return;
    ArrowItem& arrow = *std::exchange(m_arrow, nullptr);
    // This keeps the list in step with m_arrow, which was just cleared. An arrow left in it would
    // be unspawned in flight by OnLeave.
    m_allArrow.pop_back();
    arrow.SetData(this->kFlyTime, this->kFadeTime, this->ShotVelocity(), this->MakeAttack(arrow));
    this->PlaySound({.File = "/Fire.mp3"});
    this->UseAmmunition();
  }

  const Draws m_draws;
  // The one on the string, which is also the last of those not yet released.
  Ref<ArrowItem> m_arrow;
  std::vector<Ref<ArrowItem>> m_allArrow;
};

}  // namespace

void AddBowStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  // The row is dereferenced here, so the data tables must be loaded before the states are added.
  const DRHeroBowAttack& row = *MyGameEntry::MyDataTable->HeroBowAttack;
  auto& standing = states.Add<BowAttack<FsmHeroWeaponBaseIdleAttack>>(
      Punch, "BowAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::Attack),
                 .Hits = HitsOf(row.SeriesAttackProperty),
                 .Feet = Footwork::StepBack},
      Draws{.Ready_0 = {{1, 0.7f}, {0.8f, 0.7f}, {0.65f, 0.7f}, {0.4f, 0.7f}, {0.15f, 0.7f}},
            .Ready_1 = {{1.55f, 0.1f}, {2.35f, 0.1f}, {0.9f, 0.1f}},
            .Ready_2 = {{1.4f, 0.1f}, {1.35f, 0.1f}, {1.15f, 0.1f}}});
  // One state object serves both presses, so an upward punch with the bow is the standing attack.
  states.Share(UpPunch, standing);
  states.Add<BowAttack<FsmHeroWeaponBaseForwardAttack>>(
      ForwardPunch, "BowForwardAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::ForwardAttack),
                 .Hits = HitsOf(row.ForwardAttackProperty)},
      Draws{.Ready = {{1.25f, -0.16f}, {1.2f, -0.115f}, {1.15f, 0.05f}, {1.1f, 0.09f}, {1.05f, 0.14f}, {1, 0.14f}}});
  states.Add<BowAttack<FsmHeroWeaponBaseCrouchPunchAttack>>(
      CrouchPunch, "BowCrouchAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::CrouchAttack),
                 .Hits = HitsOf(row.CrouchAttackProperty),
                 .Feet = Footwork::None},
      Draws{.Ready = {{0.9f, 0.14f}, {0.65f, 0.14f}, {0.4f, 0.14f}}});
  states.Add<BowAttack<FsmHeroWeaponBaseJumpAttack>>(
      JumpPunch, "BowJumpAttack",
      AttackMove{.Name = WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::JumpAttack),
                 .Hits = HitsOf(row.JumpAttackProperty),
                 .MaxAttackCounter = 1,
                 .Feet = Footwork::None},
      Draws{.Ready = {{1.175f, 0.63f}, {1.125f, 0.65f}, {0.9f, 0.8f}, {0.825f, 0.8f}}});
  // The guard and its counter are not BowAttacks, so the draw and the arrow count above do not
  // touch them.
  states.Add<FsmHeroDefend>(Defend, "BowDefend",
                            Guard{WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::Defend), "BowDefendIdle"});
  states.Add<FsmHeroDefendCounterFire>(CounterFire, "BowDefendCounterFire",
                                       WeaponStateName(HeroWeaponsType::Bow, WeaponStateRole::DefendCounterFire),
                                       row.DefendCounterFireProperty);
}

}  // namespace qv
