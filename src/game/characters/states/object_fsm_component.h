// The characters' states have this place among the services, for scripts to reach. Each character runs its own
// machine, so there is nothing to keep here.
#pragma once

#include "framework/base/framework_component.h"

namespace qv {

class ObjectFsmComponent : public FrameworkComponent {};

}  // namespace qv
