/*
 * Makes the boss classes known by running their register functions in turn.
 */
#include "game/register.h"

#include "game/bosses/bosses.h"

namespace qv {

void RegisterBossesClasses() {
  RegisterBossIronFist();
  RegisterBossBrawler();
  RegisterBossDespot();
}

}  // namespace qv
