// Three enemies at the hero's back, so close that no wall stands between them, while the game holds him: each strikes
// him in turn, and a bleed that one of them gave him before the hold runs on. Not one hit point may go until half a
// second after he can move, a moment in which to act; then their next blow hurts him.
#pragma once

#include <array>
#include <string>

#include <fmt/format.h>

#include "drive/harness.h"
#include "drive/hero_control.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/puppet.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"

namespace qv {

class PackAtHisBack {
 public:
  static constexpr int kStrikeSteps = 4;

  // Close behind him; wherever he goes they follow him, into another scene too.
  PackAtHisBack() {
    for (size_t i = 0; i < m_pack.size(); ++i) m_pack[i] = &Puppet::Show(Behind(i));
    ShownHero().AddDamageBuffStatus(DamageBuffType::Bleed, m_pack[0].Get(), 1);
  }
  ~PackAtHisBack() {
    for (const Ref<Puppet>& foe : m_pack) {
      if (foe) foe->HideSelf();
    }
  }

  // Steps while the game holds him and for the moment after, one of the three striking in every few steps; says
  // what he lost, and when. Empty when he lost nothing. `heldSteps` are those until he could move.
  std::string StrikeUntilHeMoves(Harness& game, int maxSteps, int& heldSteps) {
    const int hp = Hp();
    std::string lost;
    const auto strike = [&](int step, std::string_view when) {
      if (step % kStrikeSteps == 0) Strike(step / kStrikeSteps);
      game.Step();
      if (lost.empty() && Hp() < hp) {
        lost = fmt::format("{} of {} hit points after {} steps {}, in {}", hp - Hp(), hp, step + 1, when,
                           Hero() ? EnumName(Hero()->CurrentStatus) : "no scene");
      }
    };
    for (heldSteps = 0; heldSteps < maxSteps && !CanMove(); ++heldSteps) strike(heldSteps, "of the hold");
    const auto moment = Clock::StepsToReach(InputControllerComponent::kGuardAfterHold);
    for (int step = 0; step < moment && CanMove(); ++step) strike(heldSteps + step, "from its start");
    return lost;
  }

  // His input is his again, and no passage, greeting or getting up goes on.
  static bool CanMove() {
    using enum ObjectMotionStatusType;
    const ArdunEntity* hero = Hero();
    return hero && MyGameEntry::MyInput->EnableOutput && !hero->IsDeath() &&
           !hero->IsIn({SayHello, Talk, EnterIn, EnterOut, GetUp, GetUpBack, GetUpFront});
  }

  // Once that moment is over the guard is down, and a blow finds him.
  bool HurtsHimNow(Harness& game) {
    const int hp = Hp();
    Strike(0);
    game.Step();
    return Hp() < hp;
  }

 private:
  // None between scenes; his hit points outlive him.
  static ArdunEntity* Hero() { return MyGameEntry::MyHero->Hero; }
  static int Hp() { return MyGameEntry::MyGameData->HP(); }

  static Vec2 Behind(size_t place) {
    const ArdunEntity& hero = ShownHero();
    return hero.Position() - hero.Forward() * (0.2f + 0.2f * static_cast<float>(place));
  }

  void Strike(int turn) {
    ArdunEntity* hero = Hero();
    if (!hero || !hero->IsActive()) return;
    const size_t place = static_cast<size_t>(turn) % m_pack.size();
    Ref<Puppet>& foe = m_pack[place];
    if (!foe || !foe->IsActive()) foe = &Puppet::Show(Behind(place));
    foe->MoveTo(Behind(place));
    foe->Hit(*hero, {.DamageValue = 20, .SpasticityValue = 1, .BattleAttackLevel = 1});
  }

  std::array<Ref<Puppet>, 3> m_pack;
};

}  // namespace qv
