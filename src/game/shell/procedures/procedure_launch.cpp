/*
 * Applies the stored preferences, then picks the road through start-up. ProcedureLaunch runs the
 * preference steps on entry and ProcedureSplash chooses what follows: a version check, the hot fix
 * or the preload. The steps are free functions run in a fixed order, because the variant step
 * reads the language that the language step has set. The launch moves on from OnUpdate, and stays
 * put while the data folder is in use or while m_awaitsPlayer is set.
 */
#include "game/shell/procedures/procedure_launch.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "framework/localization/localization_component.h"
#include "framework/setting/setting_component.h"
#include "game/services/utilities/constant.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/orientation_setting.h"
#include "game/shell/procedures/procedure_check_version.h"
#include "game/shell/procedures/procedure_preload.h"
#include "game/shell/procedures/procedure_update_hot_fix.h"
#include "game/shell/startup_boxes.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"

namespace qv {
namespace {

// VolumeKey is the setting under which the player's own volume is kept, and Volume is what applies
// when that setting is absent.
struct SoundGroupDefault {
  const char* Name;
  const char* VolumeKey;
  float Volume;
};

constexpr std::array<SoundGroupDefault, 3> kSoundGroups{{
    {"Music", Constant::Setting::MusicVolume, 0.5f},
    {"Sound", Constant::Setting::SoundVolume, 1},
    {"UISound", Constant::Setting::UISoundVolume, 1},
}};

// A development run plays the assets as they were baked, and never asks a server about them.
bool UsesEditorResources() { return Framework::Get().Options().Development; }

// VariantOf gives "zh-cn" to whatever is neither English nor Traditional Chinese, so a language
// added here needs its own case there as well.
bool IsTranslated(Language language) {
  return language == Language::English || language == Language::ChineseSimplified ||
         language == Language::ChineseTraditional;
}

// `language` is a reference into the localization component, so assigning to it switches the
// language at once. A missing or unreadable setting keeps the language that the component already
// had. Only the fall-back to English is written to the settings.
void InitLanguageSettings() {
  SettingComponent& setting = *MyGameEntry::Setting;
  Language& language = MyGameEntry::Localization->CurrentLanguage;
  language = ParseEnum<Language>(setting.GetString(Constant::Setting::Language, "")).value_or(language);
  if (!IsTranslated(language)) {
    language = Language::English;
    setting.SetString(Constant::Setting::Language, std::string(EnumName(language)));
    setting.Save();
  }
  Log::Info("Init language settings complete, current language is '{}'.", language);
}

const char* VariantOf(Language language) {
  if (language == Language::ChineseTraditional) return "zh-tw";
  return language == Language::English ? "en-us" : "zh-cn";
}

// Needs the language already settled by InitLanguageSettings: ChineseTraditional, for example,
// gives the variant "zh-tw".
void InitCurrentVariant() {
  if (UsesEditorResources()) return;
  MyGameEntry::Resource->CurrentVariant = VariantOf(MyGameEntry::Localization->CurrentLanguage);
  Log::Info("Init current variant complete.");
}

// The renderer has a single level; the costly effects are options of their own.
void InitQualitySettings() { Log::Info("Init quality settings complete."); }

// With nothing stored, music plays at 0.5 and the two other groups at 1.
void InitSoundSettings() {
  for (const SoundGroupDefault& group : kSoundGroups) {
    SoundExtension::Mute(group.Name, false);
    SoundExtension::SetVolume(group.Name, MyGameEntry::Setting->GetFloat(group.VolumeKey, group.Volume));
  }
  Log::Info("Init sound settings complete.");
}

void InitScreenResolution() { MyGameEntry::MyUIFill->ApplyStoredResolution(); }

void InitScreenOrientation() { OrientationSetting::Apply(OrientationSetting::Stored()); }

}  // namespace

void ProcedureLaunch::OnEnter() {
  MyGameEntry::BuiltinData->InitBuildInfo();
  // A damaged preference costs only its own step.
  for (const auto step : {InitLanguageSettings, InitCurrentVariant, InitQualitySettings, InitSoundSettings,
                          InitScreenResolution, InitScreenOrientation}) {
    Guarded("Applying the preferences", step);
  }
  // Comes after the language step and before the boxes below, which name their texts by key.
  MyGameEntry::BuiltinData->InitDefaultDictionary();
  // The other copy is left to play: this one goes no further than saying so.
  if (Framework::Get().DataFolderInUse()) {
    // OnUpdate asks DataFolderInUse again, so leaving here does not let the splash begin.
    return StartupBoxes::ShowAndQuit("DataFolderInUseTitle", "DataFolderInUseMessage");
  }
  // He may play, but knowing that it is for this run alone.
  const std::filesystem::path& folder = Framework::Get().Options().DataFolder;
  // An empty path names no folder to test and holds nobody up.
  m_awaitsPlayer = !folder.empty() && !CanWriteIn(folder);
  if (m_awaitsPlayer) {
    Log::Warning("The data folder {} cannot be written: nothing of this run will be kept.", folder.string());
    StartupBoxes::Tell("DataFolderReadOnlyTitle",
                       MyGameEntry::Localization->GetString("DataFolderReadOnlyMessage", folder.string()),
                       {this, [this] { m_awaitsPlayer = false; }});
  }
}

// Polled on every update, so the splash follows on the first one after the player's answer has
// cleared m_awaitsPlayer.
void ProcedureLaunch::OnUpdate(float, float) {
  if (!Framework::Get().DataFolderInUse() && !m_awaitsPlayer) ChangeState<ProcedureSplash>();
}

// A development run goes straight to the hot fix or the preload. Otherwise any mode but Package
// checks the version, and Package mode does so only when CheckPackageVersionInfo is set.
void ProcedureSplash::OnUpdate(float, float) {
  if (UsesEditorResources()) {
    return MyGameEntry::MyHotFix->EnableHotFix ? ChangeState<ProcedureUpdateHotFix>() : ChangeState<ProcedurePreload>();
  }
  if (MyGameEntry::Resource->Mode != ResourceMode::Package) return ChangeState<ProcedureCheckVersion>();
  if (MyGameEntry::MyGameManager->CheckPackageVersionInfo) return ChangeState<ProcedureCheckVersionByPackage>();
  // Taken even with the hot fix switched off, since ProcedureUpdateHotFix then initialises the
  // resources before it goes on to the preload.
  ChangeState<ProcedureUpdateHotFix>();
}

}  // namespace qv
