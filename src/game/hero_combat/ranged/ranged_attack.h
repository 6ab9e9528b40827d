// The ammunition rule of the pistol, the mitts and the bow, laid over any of the four stances.
#pragma once

#include "game/hero_combat/stances.h"
#include "game/savedata/game_data_component.h"

namespace qv {

template <class Stance>
class RangedAttack : public Stance {
 public:
  using Stance::Stance;

 protected:
  // A shot flies straight for a while, and then drops or fades.
  static constexpr float kFlyTime = 0.5f;
  static constexpr float kFadeTime = 0.5f;

  void OnEnter() override {
    Stance::OnEnter();
    CheckAmmunition();
  }

  // With nothing left it drops the press, leaves the state and answers false.
  bool CheckAmmunition() {
    using enum ObjectMotionStatusType;
    HeroBaseEntity& hero = this->Hero();
    if (MyGameEntry::MyGameData->SurplusAmmunition(hero.CurrentWeapon()) > 0) return true;
    hero.InputData().SetCurrentInputOperate(InputOperateType::Idle);
    switch (this->Status) {
      case ForwardPunch: this->SwitchTo(Run); break;
      case CrouchPunch: this->SwitchTo(CrouchLoop); break;
      case JumpPunch:
        hero.MoveVelocity.y = this->FixedDeltaTime * hero.Data().GravityPower;
        this->SwitchTo(DropStart);
        break;
      default: this->SwitchTo(Idle);
    }
    return false;
  }

  void UseAmmunition() { MyGameEntry::MyGameData->UsingAmmunition(this->Hero().CurrentWeapon()); }

  Vec2 ShotVelocity() const {
    constexpr float kShotSpeed = 25;
    return this->Hero().Facing() * kShotSpeed;
  }
};

}  // namespace qv
