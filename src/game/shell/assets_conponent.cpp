/*
 * Requests the listed assets, files each arrival under the keys that the lookups use, and
 * announces when the last is in. ReadyInitGameDataEventArgs starts InitAllData; the resource
 * component answers through OnLoaded or OnLoadFailed, and a hook at the start of the update
 * compares the two counts. AllAssetsDict holds the assets by path, while AllMaterialDict and
 * ObjectAtlas are further indexes to the same shared objects. The lookups only read these maps and
 * answer null for what has not arrived.
 */
#include "game/shell/assets_conponent.h"

#include <filesystem>

#include "engine/render/renderer.h"
#include "framework/base/base_component.h"
#include "framework/resource/resource_component.h"
#include "game/events/startup_events.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/asset_lists.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/panels/panel_events.h"
#include "game/shell/startup_boxes.h"

namespace qv {
namespace {

// Adding and removing the hook must name the same priority.
constexpr int kCompletionHookPriority = 10;

template <class Value>
const Value* Lookup(const TextMap<Value>& map, std::string_view key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

void AssetsConponent::OnStarted() {
  Subscribe<ReadyInitGameDataEventArgs>(this, &AssetsConponent::InitAllData);
  MyGameEntry::Base->AddUpdateStartEvent(kCompletionHookPriority, {this, &AssetsConponent::AnnounceWhenComplete});
}

void AssetsConponent::InitAllData() {
  // A repeated request is ignored during loading and once anything has arrived. An atlas list that
  // could not be read causes neither, so a later event can try again.
  if (m_isLoading || !AllAssetsDict.empty()) return;
  AssetLists lists;
  try {
    lists = AssetLists::Gather();
  } catch (const DataError& error) {
    return OnLoadFailed(AssetLists::kCharacterAtlasList, error.what());
  }

  m_isLoading = true;
  Request<Template>(lists.AllAssets);
  Request<Material>(lists.AllMaterials);
  Request<Atlas>(lists.EffectAtlasSet);
  Request<Atlas>(lists.HeroAtlasSet);
  Request<Atlas>(lists.PartnerAtlasSet);
  Request<Atlas>(lists.EnemyAtlasSet);
  Request<Atlas>(lists.NPCAtlasSet);
  Fire(ShowOrHideInitiaAssetsUIFormEventArgs{.Value = true, .AssetsCount = m_localTotalCount}, this);
}

template <class Kind>
void AssetsConponent::Request(const std::vector<std::string>& paths) {
  // The kind of the shared pointer picks the alternative of Asset, which OnLoaded then tests for.
  const auto onLoaded = [this](const std::string& path, const std::shared_ptr<Kind>& asset) { OnLoaded(path, asset); };
  for (const std::string& path : paths) {
    MyGameEntry::Resource->LoadAsset<Kind>(path, 0, {this, onLoaded}, {this, &AssetsConponent::OnLoadFailed});
    ++m_localTotalCount;
  }
}

void AssetsConponent::OnLoaded(const std::string& path, const Asset& asset) {
  // A path listed twice keeps its first entry, yet each arrival is counted below just as each
  // request was, so the totals can still meet.
  AllAssetsDict.emplace(path, asset);
  const std::filesystem::path file(path);
  if (const auto* material = std::get_if<MaterialPtr>(&asset)) AllMaterialDict.emplace(file.stem(), *material);
  if (const auto* atlas = std::get_if<AtlasPtr>(&asset)) {
    // Atlas/Effect/HammerExplosion.atlas is filed under Effect, then under HammerExplosion.
    ObjectAtlas[file.parent_path().filename()].emplace(file.stem(), *atlas);
  }
  ++m_loadedCount;
  Fire(UpdateInitiaAssetsStatusEventArgs{.CurrentCount = m_loadedCount, .NeedCount = m_localTotalCount}, this);
}

void AssetsConponent::OnLoadFailed(const std::string& path, const std::string& errorMessage) {
  Log::Error("Can not load {}: {}", path, errorMessage);
  // Only the first failure opens the box; later ones are just logged. A failed asset is not
  // counted as loaded, so the counts stay apart and the ready event does not follow.
  if (!std::exchange(m_hasFailed, true)) StartupBoxes::ShowLoadFailure(path);
}

void AssetsConponent::AnnounceWhenComplete() {
  if (!m_isLoading || m_loadedCount != m_localTotalCount) return;
  // Built before the counts are cleared, since the event carries the total. The ready event is
  // queued behind it.
  Queue(ShowOrHideInitiaAssetsUIFormEventArgs{.Value = false, .AssetsCount = m_localTotalCount}, this);
  m_isLoading = false;
  m_localTotalCount = m_loadedCount = 0;
  Queue(GameAssetsIsReadyEventArgs{}, this);
  MyGameEntry::Base->RemoveUpdateStartEvent(kCompletionHookPriority);
}

const AssetsConponent::Asset* AssetsConponent::GetAssets(std::string_view path) const {
  return Lookup(AllAssetsDict, path);
}

SpritePtr AssetsConponent::GetSpriteFromAssetsPath(std::string_view path) const {
  const TexturePtr texture = GetTexture2DFromAssetsPath(path);
  return texture ? Sprite::Of(texture, Vec2(0)) : nullptr;
}

const Atlas* AssetsConponent::FindAtlas(std::string_view objectName, std::string_view type) const {
  const TextMap<AtlasPtr>* atlases = Lookup(ObjectAtlas, objectName);
  const AtlasPtr* atlas = atlases ? Lookup(*atlases, type) : nullptr;
  // The map's shared pointer keeps the ownership; the caller only borrows the atlas.
  return atlas ? atlas->get() : nullptr;
}

SpritePtr AssetsConponent::GetObjectSpriteAsset(std::string_view objectName, std::string_view type,
                                                std::string_view spriteName) const {
  const Atlas* atlas = FindAtlas(objectName, type);
  return atlas ? atlas->Find(spriteName) : nullptr;
}

const std::vector<SpritePtr>* AssetsConponent::GetAllObjectSpriteAsset(std::string_view objectName,
                                                                       std::string_view type) const {
  const Atlas* atlas = FindAtlas(objectName, type);
  // Points at the atlas's own list, so nothing is copied and the result lives no longer than the
  // atlas.
  return atlas ? &atlas->Sprites : nullptr;
}

void AssetsConponent::PrepareObjectSprites(std::string_view objectName) const {
  const TextMap<AtlasPtr>* atlases = Lookup(ObjectAtlas, objectName);
  if (!atlases) return;
  // An atlas cuts all its sprites from one picture.
  for (const auto& [type, atlas] : *atlases) {
    if (!atlas->Sprites.empty()) Renderer::Get().Prepare(atlas->Sprites.front()->Source);
  }
}

MaterialPtr AssetsConponent::FindMaterial(std::string_view name) const {
  const MaterialPtr* material = Lookup(AllMaterialDict, name);
  return material ? *material : nullptr;
}

MaterialPtr AssetsConponent::ByDepthOption(std::string_view withDepth, std::string_view without) const {
  // The option is read at each call, so a change shows at the next lookup and not in materials
  // already handed out.
  return FindMaterial(MyGameEntry::MyGameData->EnableDepthEffect() ? withDepth : without);
}

}  // namespace qv
