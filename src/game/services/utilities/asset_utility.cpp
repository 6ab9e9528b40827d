/*
 * Builds the project-relative paths under which assets are stored, by putting a bare name between
 * a fixed folder and an extension. The name goes in as given, and nothing here checks that the
 * result exists. Configs, data tables and dictionaries come in two forms, and fromBytes picks the
 * "bytes" extension over the text one.
 */
#include "game/services/utilities/asset_utility.h"

#include "framework/localization/localization_component.h"
#include "game/shell/my_game_entry.h"

namespace qv::AssetUtility {

std::string GetConfigAsset(std::string_view name, bool fromBytes) {
  return fmt::format("Assets/GameMain/Configs/{0}.{1}", name, fromBytes ? "bytes" : "txt");
}

std::string GetDataTableAsset(std::string_view name, bool fromBytes) {
  return fmt::format("Assets/GameMain/DataTables/{0}.{1}", name, fromBytes ? "bytes" : "txt");
}

// The language folder is read from the localization component on each call, so a path built before
// a language switch still points to the old language. The text form is xml here, not txt.
std::string GetDictionaryAsset(std::string_view name, bool fromBytes) {
  return fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}",
                     MyGameEntry::Localization->CurrentLanguage, name, fromBytes ? "bytes" : "xml");
}

std::string GetFontAsset(std::string_view name) { return fmt::format("Assets/GameMain/Fonts/{0}.ttf", name); }

std::string GetSceneAsset(std::string_view name) { return fmt::format("Assets/GameMain/Scenes/{0}.scene", name); }

std::string GetMusicAsset(std::string_view name) { return fmt::format("Assets/GameMain/Music/{0}.mp3", name); }

std::string GetSoundAsset(std::string_view name) { return fmt::format("Assets/GameMain/Sound/{0}.mp3", name); }

std::string GetEntityAsset(std::string_view name) { return fmt::format("Assets/GameMain/Entities/{0}.prefab", name); }

std::string GetUIFormAsset(std::string_view name) { return fmt::format("Assets/GameMain/UI/UIForms/{0}.prefab", name); }

std::string GetUISoundAsset(std::string_view name) { return fmt::format("Assets/GameMain/UI/UISounds/{0}.mp3", name); }

}  // namespace qv::AssetUtility
