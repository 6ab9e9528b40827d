// Expands the one-line widgets of forms into plain object trees; docs/forms.md lists the shorthand.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanWidgets(Plan& plan);

}  // namespace qv::bake
