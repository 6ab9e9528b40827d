#include "game/register.h"

#include "game/enemies/roster1/roster1.h"

namespace qv {

void RegisterEnemiesClasses() {
  // One line per roster.
  RegisterRoster1();
}

}  // namespace qv
