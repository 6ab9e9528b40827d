// What the pickups open the hero's information forms with, and the requests that close the popups.
#pragma once

#include "engine/core/ref.h"
#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

class WeaponsItem;
class SkillsItem;

struct HeroSoulBallInfoUIFormData {
  BattleSoulBallType SoulBall = BattleSoulBallType::Null;
};

// The popup follows its pickup, and closes once the pickup lets go of it.
struct HeroWeaponInfoUIFormData {
  HeroWeaponsType Weapon = HeroWeaponsType::GongFu;
  Ref<WeaponsItem> Target;
};

struct HeroSkillInfoUIFormData {
  HeroSkillType Skill = HeroSkillType::Null;
  Ref<SkillsItem> Target;
};

struct RequestCloseHeroWeaponInfoUIFormEventArgs : Event<RequestCloseHeroWeaponInfoUIFormEventArgs> {};
struct RequestCloseHeroSkillInfoUIFormEventArgs : Event<RequestCloseHeroSkillInfoUIFormEventArgs> {};

}  // namespace qv
