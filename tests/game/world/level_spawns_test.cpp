// Every enemy kind can be met: some scene calls it up, through a spawn point, a piece's pack, a boss's place or a
// machine's list, at one difficulty level or another. The scenes are read as the game reads them, templates and all.
#include <set>

#include "engine/core/assets.h"
#include "engine/scene/object_tree.h"
#include "game/data_fixture.h"
#include "game/services/utilities/asset_utility.h"

namespace qv {
namespace {

// The type ids that the tree calls up anywhere in it.
void CollectSpawns(const Json& node, std::set<int>& ids) {
  if (node.IsArray()) {
    for (const Json& item : node.Items()) CollectSpawns(item, ids);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) {
      if (key == "SceneEntityID") ids.insert(value.AsInt());
      if (key == "RandomEntityIDs") {
        for (const Json& id : value.Items()) ids.insert(id.AsInt());
      }
      CollectSpawns(value, ids);
    }
  }
}

class LevelSpawns : public DataFixture {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(LevelSpawns, EveryEnemyKindAppearsInSomeScene) {
  const auto read = [](const std::string& path) { return Assets::Get().ReadJson(path); };
  std::set<int> spawned;
  for (const auto& [sceneID, scene] : Tables().Scenes) {
    CollectSpawns(ExpandTree(read(AssetUtility::GetSceneAsset(scene->AssetName)), read), spawned);
  }
  for (const auto& [id, enemy] : Tables().EnemyBaseProperty) {
    EXPECT_TRUE(spawned.contains(id)) << Tables().GetEntity(id)->AssetName << " (" << id << ") is in no scene";
  }
}

}  // namespace
}  // namespace qv
