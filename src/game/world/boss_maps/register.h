// Makes the boss arenas, the altar, the magic-square rooms and the dead tower known to content.
#pragma once

namespace qv {

void RegisterBossMaps();

}  // namespace qv
