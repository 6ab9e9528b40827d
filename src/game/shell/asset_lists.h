// What the asset cache loads, by full path. Every registered item kind and every baked character is in it by itself.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct AssetLists {
  static constexpr const char* kCharacterAtlasList = "Assets/GameMain/AnimationSprites/Atlases.json";

  // Throws a DataError when the baker's list of atlases cannot be read.
  static AssetLists Gather();

  std::vector<std::string> AllAssets;  // the item templates
  std::vector<std::string> AllMaterials;
  std::vector<std::string> EffectAtlasSet;
  std::vector<std::string> HeroAtlasSet;
  std::vector<std::string> PartnerAtlasSet;
  std::vector<std::string> EnemyAtlasSet;
  std::vector<std::string> NPCAtlasSet;
};

}  // namespace qv
