/*
 * Loads the configuration, the dictionary and the tables, then hands over to
 * ProcedureInitGameData. Each load enters its asset path in m_LoadedFlag as false, and its success
 * event turns that to true. OnUpdate polls the map and leaves once no false is left. A failed
 * asset keeps its false, so the game stays here behind the failure box.
 */
#include "game/shell/procedures/procedure_preload.h"

#include "framework/config/config_component.h"
#include "framework/localization/localization_component.h"
#include "framework/table/data_table_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/constant.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/panels/panel_events.h"
#include "game/shell/procedures/procedure_init_game_data.h"
#include "game/shell/startup_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/data_table_extension.h"

namespace qv {

void ProcedurePreload::OnEnter() {
  // The subscriptions come before PreloadResources, so that a load which ends at once is still
  // heard.
  Expect<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>("config");
  Expect<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>("data table");
  Expect<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>("dictionary");
  Queue(ShowOrHidePreloadResourcesUIFormEventArgs{.Visable = true}, this);
  PreloadResources();
  Log::Info("进入流程:ProcedurePreload");
}

void ProcedurePreload::OnUpdate(float, float) {
  // An empty map would count as all loaded, so OnEnter has to fill it before the first update.
  const bool allLoaded = std::ranges::all_of(m_LoadedFlag, [](const auto& item) { return item.second; });
  if (allLoaded) ChangeState<ProcedureInitGameData>();
}

void ProcedurePreload::OnLeave(bool) {
  Queue(ShowOrHidePreloadResourcesUIFormEventArgs{.Visable = false}, this);
  Log::Info("离开流程:ProcedurePreload");
}

// These events also tell of loads begun elsewhere, and IsSenderOf keeps only those begun with this
// procedure as sender. `kind` is captured as a bare pointer and must outlive the subscription, as
// a string literal does.
template <class Success, class Failure>
void ProcedurePreload::Expect(const char* kind) {
  m_subscriptions.Add<Success>(this, [this, kind](const Success& success) {
    if (IsSenderOf(success)) OnLoaded(kind, success.AssetName);
  });
  m_subscriptions.Add<Failure>(this, [this, kind](const Failure& failure) {
    if (IsSenderOf(failure)) OnFailed(kind, failure.AssetName, failure.ErrorMessage);
  });
}

void ProcedurePreload::PreloadResources() {
  m_LoadedFlag.clear();
  LoadConfig("DefaultConfig");
  LoadDictionary("Default");
  for (const std::string_view name : DataTableCacheComponent::AllDataTableNames()) LoadDataTable(name);
}

void ProcedurePreload::LoadConfig(std::string_view configName) {
  const std::string asset = AssetUtility::GetConfigAsset(configName, false);
  // The flag is entered before the read starts; the other way round, a load that ended at once
  // would have its true overwritten and the wait would not end. The dictionary and the tables keep
  // the same order.
  m_LoadedFlag[asset] = false;
  MyGameEntry::Config->ReadData(asset, Constant::AssetPriority::ConfigAsset, this);
}

void ProcedurePreload::LoadDictionary(std::string_view dictionaryName) {
  const std::string asset = AssetUtility::GetDictionaryAsset(dictionaryName, false);
  m_LoadedFlag[asset] = false;
  MyGameEntry::Localization->ReadData(asset, Constant::AssetPriority::DictionaryAsset, this);
}

void ProcedurePreload::LoadDataTable(std::string_view dataTableName) {
  const std::string asset = AssetUtility::GetDataTableAsset(dataTableName, false);
  m_LoadedFlag[asset] = false;
  DataTableExtension::LoadDataTable(*MyGameEntry::DataTable, dataTableName, asset, this);
}

// assetName must be the very path that the load entered, or a second entry would appear and the
// first stay false. The total is the size of the map: with 10 tables it comes to 12.
void ProcedurePreload::OnLoaded(std::string_view kind, const std::string& assetName) {
  m_LoadedFlag[assetName] = true;
  ++m_loadSuccessCount;
  Queue(PreloadResourcesProcessEventArgs{.NeedUpdateResourcesTotalCount = static_cast<int>(m_LoadedFlag.size()),
                                         .CurrentUpdatedResourcesTotalCount = m_loadSuccessCount},
        this);
  Log::Debug("Load {} '{}' OK.", kind, assetName);
}

void ProcedurePreload::OnFailed(std::string_view kind, const std::string& assetName, const std::string& errorMessage) {
  Log::Error("Can not load {} '{}' from '{}' with error message '{}'.", kind,
             std::filesystem::path(assetName).stem().string(), assetName, errorMessage);
  // Only the first failure opens a box; later ones are just logged.
  if (!std::exchange(m_hasFailed, true)) StartupBoxes::ShowLoadFailure(assetName);
}

}  // namespace qv
