// Things that the hero picks up.
#pragma once

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

class IHeroProp;

struct RequestPickUpBattlePropEventArgs : Event<RequestPickUpBattlePropEventArgs> {
  IHeroProp* Prop = nullptr;
};
struct StartExcutePickUpBattlePropEventArgs : Event<StartExcutePickUpBattlePropEventArgs> {
  IHeroProp* Prop = nullptr;
};
struct RequestPlayGetPropSoundEventArgs : Event<RequestPlayGetPropSoundEventArgs> {
  IHeroProp* Prop = nullptr;
};
struct RequestEatFoodEventArgs : Event<RequestEatFoodEventArgs> {
  int FoodIndex = 0;
  float ResumeHpPercent = 0;  // 1 is all
};
// The prop has fallen into a chasm.
struct RequestHeroPropResetSafePointEventArgs : Event<RequestHeroPropResetSafePointEventArgs> {
  IHeroProp* Prop = nullptr;
};

// Soul balls that lie in the level count against further drops.
struct AddBattlePropSoulBallCachedEventArgs : Event<AddBattlePropSoulBallCachedEventArgs> {
  BattleSoulBallType SoulBall{};
};
struct RemoveBattlePropSoulBallCachedEventArgs : Event<RemoveBattlePropSoulBallCachedEventArgs> {
  BattleSoulBallType SoulBall{};
};

}  // namespace qv
