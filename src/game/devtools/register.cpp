#include "game/register.h"

#include "engine/scene/component_types.h"

namespace qv {

void RegisterDevtoolsClasses() {
  // One line per class that content or a table names.
}

}  // namespace qv
