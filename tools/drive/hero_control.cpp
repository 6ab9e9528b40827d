/*
 * Changes the hero by firing the game's events, then reads him back where the result can be told.
 * No frame runs in between, so a request has to show its effect by the time Fire returns.
 */
#include "drive/hero_control.h"

#include "game/events/camera_events.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"

namespace qv {

ArdunEntity& ShownHero() {
  if (!MyGameEntry::MyHero->Hero) throw std::runtime_error("there is no hero");
  return *MyGameEntry::MyHero->Hero;
}

void PlaceHero(Vec2 position) {
  Fire(RequestResetObjectEntitySafePointEventArgs{.Target = &ShownHero(), .SafePoint = position});
  // Carries no position of its own, so it follows the hero's move.
  Fire(RequestResetCameraPositionEventArgs{});
}

void GiveHero(HeroWeaponsType weapon) {
  Fire(RequestAddHeroWeaponEventArgs{.Weapon = weapon});
  Fire(RequestSetHeroWeaponEventArgs{.Weapon = weapon});
  // Reading the weapon back is what reveals a refused request.
  if (ShownHero().CurrentWeapon() != weapon) throw std::runtime_error("the hero cannot change weapons now");
}

void GiveHero(HeroSkillType skill) {
  Fire(RequestAddHeroSkillEventArgs{.Skill = skill});
  Fire(RequestSetHeroSkillEventArgs{.Skill = skill});
  if (ShownHero().CurrentSkill() != skill) throw std::runtime_error("the hero did not take up the skill");
}

}  // namespace qv
