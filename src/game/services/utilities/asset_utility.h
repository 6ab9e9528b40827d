// Where the asset that a table row names is found.
#pragma once

#include <string>
#include <string_view>

namespace qv::AssetUtility {

std::string GetConfigAsset(std::string_view name, bool fromBytes = false);
std::string GetDataTableAsset(std::string_view name, bool fromBytes = false);
// In the current language.
std::string GetDictionaryAsset(std::string_view name, bool fromBytes = false);
std::string GetFontAsset(std::string_view name);
std::string GetSceneAsset(std::string_view name);
std::string GetMusicAsset(std::string_view name);
std::string GetSoundAsset(std::string_view name);
std::string GetEntityAsset(std::string_view name);
std::string GetUIFormAsset(std::string_view name);
std::string GetUISoundAsset(std::string_view name);

}  // namespace qv::AssetUtility
