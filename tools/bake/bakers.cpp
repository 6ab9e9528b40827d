#include "bake/bakers.h"

#include "bake/enemies/enemy_baker.h"
#include "bake/music/music_baker.h"
#include "bake/paint/art_baker.h"
#include "bake/plain/plain_baker.h"
#include "bake/rig/rig_baker.h"
#include "bake/sound/sound_baker.h"
#include "bake/terrain/terrain_baker.h"
#include "bake/text/dictionary_baker.h"
#include "bake/trees/tree_baker.h"
#include "bake/widgets/widget_baker.h"

namespace qv::bake {

// Bakers with slow jobs come first, so that no core is left to finish alone; those that expand nodes before "trees".
std::vector<Baker> AllBakers() {
  return {
      {"rig", PlanCharacters},    {"music", PlanMusic},      {"sound", PlanSounds},    {"paint", PlanArt},
      {"terrain", PlanTerrain},   {"widgets", PlanWidgets},  {"enemies", PlanEnemies}, {"trees", PlanTrees},
      {"text", PlanDictionaries}, {"plain", PlanPlainFiles},
  };
}

}  // namespace qv::bake
