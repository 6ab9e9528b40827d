/*
 * Builds the full paths that the asset cache will request. Item templates come from the registered
 * item kinds and character atlases from a JSON list read at run time, while materials and painted
 * atlases are spelled from the fixed names below. Gather fills all the lists in one go and returns
 * them by value.
 */
#include "game/shell/asset_lists.h"

#include "engine/core/fields.h"
#include "game/items/item_object_pool_component.h"

namespace qv {
namespace {

// Each name must exist as two files, such as Ice.mat and DepthIce.mat. AssetsConponent finds the
// materials by those file names, so a change here must be matched in its getters.
constexpr std::array kEffectMaterials{"DamageWhiteColor", "Ice", "Fire", "Poison", "Electirc", "ReverseColor", "Split"};
// Atlases that are painted rather than posed, and so are not in the list of the characters' atlases.
constexpr std::array kPaintedEffects{"HammerExplosion",      "MittsDefendCounterFire", "SpriteBloodJet_1",
                                     "SpriteBloodJet_2",     "SpriteBloodJet_3",       "SpriteBloodJet_4",
                                     "BeetleDropGroundSmoke"};
constexpr std::array kPaintedEnemyClips{"Thor/WeaponRotate"};  // the thrown hammer's spin

// Seven names in two folders and the default material make 15 paths.
std::vector<std::string> MaterialPaths() {
  std::vector<std::string> paths;
  for (const char* name : kEffectMaterials) {
    paths.push_back(fmt::format("Assets/GameMain/Materials/Effect/{}.mat", name));
  }
  for (const char* name : kEffectMaterials) {
    paths.push_back(fmt::format("Assets/GameMain/Materials/DepthEffect/Depth{}.mat", name));
  }
  paths.push_back("Assets/GameMain/Materials/DepthEffect/ObjectDefaultMaterial.mat");
  return paths;
}

}  // namespace

AssetLists AssetLists::Gather() {
  const Json atlases = Assets::Get().ReadJson(kCharacterAtlasList);
  const auto group = [&](std::string_view name) { return ReadContent<std::vector<std::string>>(atlases[name]); };
  AssetLists lists{.AllMaterials = MaterialPaths(),
                   .EffectAtlasSet = group("Effect"),
                   .HeroAtlasSet = group("Hero"),
                   .PartnerAtlasSet = group("Partner"),
                   .EnemyAtlasSet = group("Enemy"),
                   .NPCAtlasSet = group("NPC")};
  for (const ItemKind& kind : ItemKinds::All()) lists.AllAssets.push_back(kind.TemplatePath);
  for (const char* name : kPaintedEffects) {
    const std::string path = fmt::format("Assets/GameMain/AnimationSprites/Atlas/Effect/{}.atlas", name);
    lists.EffectAtlasSet.push_back(path);
  }
  for (const char* name : kPaintedEnemyClips) {
    // The name brings its own folder, so this atlas is later found as Thor, WeaponRotate.
    lists.EnemyAtlasSet.push_back(fmt::format("Assets/GameMain/AnimationSprites/Atlas/Enemy/{}.atlas", name));
  }
  return lists;
}

}  // namespace qv
