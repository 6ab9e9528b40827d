// What exists to be played now: the scenes and enemy kinds of the tables whose assets have been baked.
#pragma once

#include <vector>

namespace qv {

// Map scenes, in the table's order. Needs the tables to have loaded, as do the kinds.
std::vector<int> PlayableSceneIds();
// Type ids of the enemies that have a template, bosses included.
std::vector<int> EnemyKindIds();

}  // namespace qv
