#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/shell/framix_group_helper.h"
#include "game/shell/my_game_entry.h"

namespace qv {

void RegisterShellClasses() {
  ComponentTypes::Add<FramixGroupHelper>("FramixGroupHelper");
  ComponentTypes::Add<MyGameEntry>("MyGameEntry");
}

}  // namespace qv
