// The events that belong to the save data component.
#pragma once

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

// Accepted and ignored: purchases go through GameDataComponent::ConsumeCurrency.
struct RequestConsumeCurrencyEventArgs : Event<RequestConsumeCurrencyEventArgs> {
  int ConsumeCount = 0;
  Callback<void(bool)> ResultCallBack;
};

struct HeroAmmunitionCountChangedEventArgs : Event<HeroAmmunitionCountChangedEventArgs> {
  HeroWeaponsType Weapon{};
  int OldValue = 0;
  int NewValue = 0;
};

struct AddSoulBallPropertySuccessEventArgs : Event<AddSoulBallPropertySuccessEventArgs> {
  BattleSoulBallType SoulBall{};
};

struct HeroSkillResumeCDTimeFinishedEventArgs : Event<HeroSkillResumeCDTimeFinishedEventArgs> {
  HeroSkillType Skill{};
};

}  // namespace qv
