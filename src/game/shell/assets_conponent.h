// Loads, once before the menu, everything that play must have at hand without waiting: the item templates, the
// character materials, and the atlases of every character and effect. Lookups never allocate.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/object_tree.h"
#include "framework/base/framework_component.h"

namespace qv {

class AssetsConponent : public FrameworkComponent {
 public:
  using Asset = std::variant<TemplatePtr, MaterialPtr, AtlasPtr, TexturePtr>;

  // Asks for every asset. GameAssetsIsReadyEventArgs follows when the last has arrived.
  void InitAllData();

  // By full path. Each answers null for what was not loaded, or is of another kind.
  const Asset* GetAssets(std::string_view path) const;
  TemplatePtr GetTemplate(std::string_view path) const { return Get<TemplatePtr>(path); }
  TemplatePtr GetUIItemFromAssetsPath(std::string_view path) const { return GetTemplate(path); }
  TexturePtr GetTexture2DFromAssetsPath(std::string_view path) const { return Get<TexturePtr>(path); }
  SpritePtr GetSpriteFromAssetsPath(std::string_view path) const;

  // An atlas is known by its folder and its file: ("Ardun", "Walk"), ("Effect", "HammerExplosion").
  SpritePtr GetObjectSpriteAsset(std::string_view objectName, std::string_view type, std::string_view spriteName) const;
  // In the atlas's order; null when there is no such atlas.
  const std::vector<SpritePtr>* GetAllObjectSpriteAsset(std::string_view objectName, std::string_view type) const;
  // Has the pictures of all of an object's atlases decoded and uploaded ahead of their first draw.
  void PrepareObjectSprites(std::string_view objectName) const;

  MaterialPtr ObjectDefaultMaterial() const { return FindMaterial("ObjectDefaultMaterial"); }
  // These follow the player's depth-effect option.
  MaterialPtr DamageMaterial() const { return ByDepthOption("DepthDamageWhiteColor", "DamageWhiteColor"); }
  MaterialPtr IceMat() const { return ByDepthOption("DepthIce", "Ice"); }
  MaterialPtr FireMat() const { return ByDepthOption("DepthFire", "Fire"); }
  MaterialPtr PoisonMat() const { return ByDepthOption("DepthPoison", "Poison"); }
  MaterialPtr ElectircMat() const { return ByDepthOption("DepthElectirc", "Electirc"); }
  MaterialPtr ReverseColor() const { return ByDepthOption("DepthReverseColor", "ReverseColor"); }
  MaterialPtr SplitMat() const { return ByDepthOption("DepthSplit", "Split"); }

 private:
  template <class Pointer>
  Pointer Get(std::string_view path) const {
    const Pointer* asset = std::get_if<Pointer>(GetAssets(path));
    return asset ? *asset : nullptr;
  }

  void OnStarted() override;
  template <class Kind>
  void Request(const std::vector<std::string>& paths);
  void OnLoaded(const std::string& path, const Asset& asset);
  void OnLoadFailed(const std::string& path, const std::string& errorMessage);
  void AnnounceWhenComplete();
  const Atlas* FindAtlas(std::string_view objectName, std::string_view type) const;
  MaterialPtr FindMaterial(std::string_view name) const;
  MaterialPtr ByDepthOption(std::string_view withDepth, std::string_view without) const;

  bool m_isLoading = false;
  bool m_hasFailed = false;
  int m_localTotalCount = 0;
  int m_loadedCount = 0;
  TextMap<Asset> AllAssetsDict;
  TextMap<MaterialPtr> AllMaterialDict;
  TextMap<TextMap<AtlasPtr>> ObjectAtlas;
};

}  // namespace qv
