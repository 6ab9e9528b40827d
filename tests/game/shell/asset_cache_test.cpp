// The asset cache holds every atlas that the game names, in its group, and answers for each by object and type.
#include <filesystem>
#include <fstream>

#include "game/shell/asset_lists.h"
#include "game/shell/assets_conponent.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

using AssetCache = StartupTest;

// Group → full paths, from the list beside this test.
std::map<std::string, std::vector<std::string>> NamedAtlases() {
  // A path that can't be opened leaves the stream failed, so the loop never runs and the map comes
  // back empty. The size check in the test then fails and prints the path.
  std::ifstream file(QUORVANE_NAMED_ATLASES);
  std::map<std::string, std::vector<std::string>> groups;
  std::string line;
  std::string group;
  while (std::getline(file, line)) {
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      // Drops the two brackets: "[Hero]" has 6 characters, so substr(1, 4) leaves "Hero".
      group = line.substr(1, line.size() - 2);
    } else {
      // The group enters the map here and not at its heading, so a heading with no atlases under
      // it is missing from the result.
      groups[group].push_back(fmt::format("Assets/GameMain/AnimationSprites/Atlas/{}.atlas", line));
    }
  }
  return groups;
}

TEST_F(AssetCache, HoldsEveryAtlasThatTheGameNames) {
  const auto named = NamedAtlases();
  const std::map<std::string, size_t> counts{
      {"Effect", 170}, {"Hero", 166}, {"Partner", 8}, {"Enemy", 483}, {"NPC", 20}};
  // This has to stop the test, since at() below throws for a group that the list lacks.
  ASSERT_EQ(named.size(), counts.size()) << "in " << QUORVANE_NAMED_ATLASES;
  for (const auto& [group, count] : counts) EXPECT_EQ(named.at(group).size(), count) << group;

  Game().ReachMenu();
  const AssetLists lists = AssetLists::Gather();
  const std::map<std::string, const std::vector<std::string>*> gathered{{"Effect", &lists.EffectAtlasSet},
                                                                        {"Hero", &lists.HeroAtlasSet},
                                                                        {"Partner", &lists.PartnerAtlasSet},
                                                                        {"Enemy", &lists.EnemyAtlasSet},
                                                                        {"NPC", &lists.NPCAtlasSet}};
  const AssetsConponent& cache = *MyGameEntry::MyAssets;
  for (const auto& [group, paths] : named) {
    for (const std::string& path : paths) {
      // Checked from the named list to the gathered one, so an extra gathered atlas does not fail
      // here.
      EXPECT_NE(std::ranges::find(*gathered.at(group), path), gathered.at(group)->end())
          << path << " is not a " << group;
      const std::filesystem::path file(path);
      // The cache is keyed by folder and bare file name: a path ending in "Atlas/A/B.atlas" is
      // asked for as object "A" and type "B".
      const std::vector<SpritePtr>* sprites =
          cache.GetAllObjectSpriteAsset(file.parent_path().filename().string(), file.stem().string());
      // The null test comes first, so a missing atlas is reported by path and the loop goes on to
      // the next.
      EXPECT_TRUE(sprites && !sprites->empty()) << path << " is not in the cache";
    }
  }
}

}  // namespace
}  // namespace qv
