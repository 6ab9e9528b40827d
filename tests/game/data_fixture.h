// The table cache and the save data on the real tables, with none of the game around them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "framework/framework.h"
#include "framework/setting/setting_component.h"
#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {

class DataFixture : public testing::Test, public Tracked {
 protected:
  enum Scene { kMenu = 1, kVillage, kForest, kRuins, kTower = 8, kTraining = 11, kMine };

  DataFixture();
  ~DataFixture() override;

  // Starts the services and loads the tables. Whatever ran before is shut down first.
  void StartServices();
  // The same, and goes on through caching and loading the save.
  void Launch();
  void Quit() { m_framework.reset(); }
  void RunSeconds(float seconds);
  // Fires what a scene change fires.
  void GoTo(int sceneID);

  std::string TableText(std::string_view table) const;
  // For the next start.
  void ReplaceTable(std::string_view table, std::string_view text);
  void EditTable(std::string_view table, std::string_view from, std::string_view to);

  static DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }
  static GameDataComponent& Data() { return *MyGameEntry::MyGameData; }
  static SettingComponent& Settings() { return *MyGameEntry::Setting; }
  static auto& Edit(const auto* row) { return DataTableCacheComponent::Editable(row); }

  // Each event of the class adds a line to those heard.
  template <class E>
  void Listen(const char* line) {
    Subscribe<E>(this, [this, line] { m_heard.emplace_back(line); });
  }
  template <class E>
  void ListenToChange(const char* line) {
    Subscribe<E>(this, [this, line](const E& e) { Note(fmt::format("{} {}>{}", line, e.OldValue, e.NewValue)); });
  }
  void Note(std::string line) { m_heard.push_back(std::move(line)); }
  Callback<void(bool)> Answer() {
    return {this, [this](bool paid) { Note(paid ? "paid" : "refused"); }};
  }
  // The lines since the last call, joined by commas.
  std::string Heard();

  TempFolder m_dataFolder;
  LoggedErrors m_errors;
  std::optional<Framework> m_framework;

 private:
  TempFolder m_overlay;
  Engine m_engine;
  std::vector<std::string> m_heard;
};

// Launched, and each request to write the save file is heard as "save".
class LaunchedData : public DataFixture {
 protected:
  void SetUp() override {
    Launch();
    Listen<RequestSaveGameDataFileEventArgs>("save");
  }
};

}  // namespace qv
