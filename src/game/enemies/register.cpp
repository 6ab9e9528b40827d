#include "game/register.h"

#include "game/enemies/roster1/roster1.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/roster3/roster3.h"

namespace qv {

void RegisterEnemiesClasses() {
  // One line per roster.
  RegisterRoster1();
  RegisterRoster2();
  RegisterRoster3();
}

}  // namespace qv
