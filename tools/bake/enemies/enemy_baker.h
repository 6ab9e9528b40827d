// {"enemy": "BullKing"} in a template stands for Templates/Enemy.prefab, with that kind's clips, and with capsules
// and anchors to fit its rows of the enemy tables. Whatever else the template says is laid over that.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanEnemies(Plan& plan);

}  // namespace qv::bake
