// The framework's own services on a small start scene, with an asset folder that the test fills.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "framework/base/base_component.h"
#include "framework/framework.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {

// What the test's components and procedures have been through, in order.
struct Diary {
  // Static, so that components which know nothing of the test can write here. It outlives the
  // fixture object, which is why the fixture's constructor empties it.
  static inline std::vector<std::string> Lines;

  static void Note(std::string line) { Lines.push_back(std::move(line)); }
  // Empties Lines as it reads them, so a call answers just what was noted since the last one: the
  // notes "init" and "hide -1" come back as "init, hide -1", and no notes as an empty string.
  static std::string Take() {
    std::string text;
    for (const std::string& line : std::exchange(Lines, {})) text += (text.empty() ? "" : ", ") + line;
    return text;
  }
};

class FrameworkTest : public testing::Test, public Tracked {
 protected:
  FrameworkTest() { Diary::Take(); }

  // `more` is laid over the start scene's components.
  void Boot(std::string_view more = "{}") {
    Json components = Json::Parse(R"({
      "BaseComponent": {}, "EventComponent": {}, "SettingComponent": {}, "ObjectPoolComponent": {},
      "WebRequestComponent": {}, "DownloadComponent": {}, "ResourceComponent": {}, "SceneComponent": {},
      "ProcedureComponent": {}, "EntityComponent": {"Groups": ["Enemy"]},
      "UIComponent": {"Groups": [{"Name": "Default", "Depth": 3}]},
      "ConfigComponent": {}, "DataTableComponent": {}, "LocalizationComponent": {}})");
    components.Merge(Json::Parse(more));
    WriteAsset("Start.scene", Json(Json::Object{{"components", components}}).Dump());
    Running.emplace(FrameworkOptions{.StartScene = "Start.scene", .DataFolder = Folder / "data", .Locale = "zh_TW"});
    Step();
  }
  // The framework ends first, so that errors from its shutdown count too. A test that provokes
  // errors has to take them itself or it fails here; one that has already reset Running is
  // unaffected.
  void TearDown() override {
    Running.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  template <class T>
  static T& The() {
    return *ComponentRegistry::Find<T>();
  }
  void Step(int frames = 1) {
    while (frames-- > 0) Machine.RunFrame(0.02f);
  }
  void WriteAsset(const std::string& path, std::string_view text) { Folder.Write("Assets/GameMain/" + path, text); }
  std::vector<std::string> TakeErrors() { return std::exchange(Errors.Lines, {}); }

  // The order of these members matters: Machine is built from Folder's path, and Running, declared
  // last, is destroyed before the engine and the folder.
  TempFolder Folder;
  LoggedErrors Errors;
  Engine Machine{{.AssetFolder = Folder.Path()}};
  std::optional<Framework> Running;
};

}  // namespace qv
