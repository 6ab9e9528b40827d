/*
 * Boots a framework from a scene written on the spot, which names just the service components, and
 * drives it in frames of one fixed length. A launch loads the tables, has their rows cached, and
 * then starts and finishes the setup of the game data by events, in that order. Changed tables go
 * to an overlay folder on top of the assets, while the text to change is read from the asset
 * folder itself.
 */
#include "game/data_fixture.h"

#include <fmt/ranges.h>

#include "app/game_options.h"
#include "engine/core/text.h"
#include "framework/localization/localization_component.h"
#include "framework/scene/scene_component.h"
#include "framework/table/data_table_component.h"
#include "game/events/scene_events.h"
#include "game/events/startup_events.h"
#include "game/register.h"
#include "game/savedata/default_setting_helper.h"
#include "game/services/utilities/asset_utility.h"
#include "game/tables/data_table_extension.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kFrame = 0.02f;
constexpr const char* kStartScene = "Assets/GameMain/Scenes/DataOnly.scene";
constexpr const char* kServices = R"({"name": "Start", "components": {
  "MyGameEntry": {}, "BaseComponent": {}, "EventComponent": {}, "SettingComponent": {}, "DefaultSettingHelper": {},
  "ResourceComponent": {}, "DataTableComponent": {}, "LocalizationComponent": {}, "DateDataComponent": {},
  "ArchivesComponent": {}, "DataTableCacheComponent": {}, "GameDataComponent": {}, "GameSceneSettingComponent": {},
  "WebRequestComponent": {}, "GameManagerComponent": {}, "PartnerComponent": {}}})";

}  // namespace

DataFixture::DataFixture()
    : m_engine({.AssetFolder = DefaultEngineOptions().AssetFolder, .DataFolder = m_dataFolder.Path()}) {
  RegisterGameClasses();
  m_overlay.Write(kStartScene, kServices);
}

DataFixture::~DataFixture() {
  // Members are destroyed in reverse order of declaration, so without this the engine would go
  // before the framework. Errors logged during the shutdown also still reach the check below.
  Quit();
  DefaultSettingHelper::EnableSaveData = true;
  EXPECT_THAT(m_errors.Lines, testing::IsEmpty());
}

void DataFixture::StartServices() {
  Quit();
  // The start scene was written to the overlay, so the overlay has to be set before the framework
  // opens that scene.
  Assets::Get().SetOverlay(m_overlay.Path());
  m_framework.emplace(FrameworkOptions{.StartScene = kStartScene, .DataFolder = m_dataFolder.Path()});
  m_engine.RunFrame(kFrame);
  for (const std::string_view table : DataTableCacheComponent::AllDataTableNames()) {
    DataTableExtension::LoadDataTable(*MyGameEntry::DataTable, table, AssetUtility::GetDataTableAsset(table), this);
  }
  RunSeconds(0.2f);
}

void DataFixture::Launch() {
  StartServices();
  Fire(RequestStartCacheDataTableRowEventArgs{});
  ASSERT_TRUE(Tables().IsCachedDataTableRow());
  Fire(StartInitGameDataEventArgs{});
  Fire(InitGameDataFinishedEventArgs{});
}

void DataFixture::RunSeconds(float seconds) {
  // Rounding keeps a float quotient just under a whole number from losing a frame: 0.2 seconds
  // make 10 frames.
  for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) m_engine.RunFrame(kFrame);
}

void DataFixture::GoTo(int sceneID) {
  int& current = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  Fire(RequestEndSceneObjectBehaviourEventArgs{});
  // The event is built before the id changes, so it carries the old scene and the new one.
  Fire(ReadyLoadSceneEventArgs{.CurrentSceneID = current, .NextSceneID = sceneID});
  current = sceneID;
  const DRScene* scene = Tables().GetScene(sceneID);
  Fire(LoadSceneSuccessEventArgs{.SceneAssetName = AssetUtility::GetSceneAsset(scene ? scene->AssetName : "Lost")});
  Fire(RequestWillStartSceneObjectBehaviourEventArgs{});
  Fire(RequestStartSceneObjectBehaviourEventArgs{});
}

std::string DataFixture::TableText(std::string_view table) const {
  return ReadFile(DefaultEngineOptions().AssetFolder / AssetUtility::GetDataTableAsset(table));
}

void DataFixture::ReplaceTable(std::string_view table, std::string_view text) {
  m_overlay.Write(AssetUtility::GetDataTableAsset(table), text);
}

void DataFixture::EditTable(std::string_view table, std::string_view from, std::string_view to) {
  // Both reads take the asset folder's text, not the overlay's, so edits of the same table do not
  // add up. A missing text ends the edit before anything is written.
  ASSERT_THAT(TableText(table), testing::HasSubstr(std::string(from)));
  ReplaceTable(table, ReplaceAll(TableText(table), from, to));
}

std::string DataFixture::Heard() { return fmt::format("{}", fmt::join(std::exchange(m_heard, {}), ", ")); }

}  // namespace qv
