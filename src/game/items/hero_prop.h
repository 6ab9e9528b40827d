// Something that the hero can take: a pickup or a box.
#pragma once

#include "engine/core/enum.h"

namespace qv {

class SceneObject;

QV_ENUM(HeroPropType, Null, Weapon, Skill, BattleSoulBall, Food, CurrencyBox, FoodBox, SoulBallBox);

class IHeroProp {
 public:
  virtual HeroPropType HeroProp() const = 0;
  virtual SceneObject& Target() const = 0;
  // Grants the weapon, eats the food, opens the box.
  virtual void EnableProp() = 0;

 protected:
  virtual ~IHeroProp() = default;
};

}  // namespace qv
