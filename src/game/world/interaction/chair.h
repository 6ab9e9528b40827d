// Something that the hero can sit on.
#pragma once

#include "game/tables/game_enums.h"

namespace qv {

class IChair {
 public:
  virtual ChairType Chair() const = 0;

 protected:
  virtual ~IChair() = default;
};

}  // namespace qv
