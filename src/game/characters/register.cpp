#include "game/register.h"

#include "engine/scene/component_types.h"

namespace qv {

void RegisterCharactersClasses() {
  // One line per class that content or a table names.
}

}  // namespace qv
