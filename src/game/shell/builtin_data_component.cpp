/*
 * Reads two text assets whose paths are configured through Describe: one becomes BuildInfo, the
 * other goes to the localization component. A missing, empty or malformed text is logged and
 * leaves the start-up running. CurrentPlatFormURL draws on BuildInfo, so it has an address to give
 * only after InitBuildInfo has succeeded.
 */
#include "game/shell/builtin_data_component.h"

#include "framework/localization/localization_component.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/service_address.h"

namespace qv {
namespace {

std::string TextOrNothing(std::string_view asset) {
  const Assets& assets = Assets::Get();
  return assets.Exists(asset) ? assets.Read(asset) : std::string();
}

}  // namespace

void BuildInfo::Describe(Fields& fields) {
  // The quoted names are the keys of the JSON text, so renaming one here means renaming it in the
  // build information too.
  fields("GameResourcesVersion", GameResourcesVersion);
  fields("AndroidAppUpdateResourceUrl", AndroidAppUpdateResourceUrl);
  fields("IOSAppUpdateResourceUrl", IOSAppUpdateResourceUrl);
  fields("SteamAppUpdateResourceUrl", SteamAppUpdateResourceUrl);
}

void BuiltinDataComponent::Describe(Fields& fields) {
  fields("BuildInfoTextAsset", m_BuildInfoTextAsset);
  fields("DefaultDictionaryTextAsset", m_DefaultDictionaryTextAsset);
}

void BuiltinDataComponent::InitBuildInfo() {
  const std::string text = TextOrNothing(m_BuildInfoTextAsset);
  if (text.empty()) return Log::Info("Build info can not be found or empty.");
  try {
    // The assignment comes after the whole text has been read, so a failure leaves BuildInfo as it
    // was.
    BuildInfo = QuillonJsonHelper::ToObject<qv::BuildInfo>(text);
  } catch (const DataError&) {
    Log::Warning("Parse build info failure.");
  }
}

void BuiltinDataComponent::InitDefaultDictionary() const {
  const std::string text = TextOrNothing(m_DefaultDictionaryTextAsset);
  if (text.empty()) return Log::Info("Default dictionary can not be found or empty.");
  if (!MyGameEntry::Localization->ParseData(text)) Log::Warning("Parse default dictionary failure.");
}

std::string BuiltinDataComponent::CurrentPlatFormURL() const {
  if (!BuildInfo || BuildInfo->AndroidAppUpdateResourceUrl.empty()) return {};
  return ServiceAddress::Of(BuildInfo->AndroidAppUpdateResourceUrl);
}

}  // namespace qv
