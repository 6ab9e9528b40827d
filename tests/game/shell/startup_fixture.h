// For tests of the start-up. After its first frame the game has launched but has not chosen its road, so a test can
// still switch roads and replace assets.
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/game_fixture.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {

class StartupTest : public GameTest {
 protected:
  // `path` is taken below "Assets/GameMain/".
  void ReplaceAsset(const std::string& path, std::string_view bytes) {
    Game();
    m_replacements.Write("Assets/GameMain/" + path, bytes);
    Assets::Get().SetOverlay(m_replacements.Path());
  }

  // The procedures that are current at the end of a frame, from now until the menu, without their namespace.
  std::vector<std::string> RoadToMenu() {
    std::vector<std::string> road;
    StepUntil([&] {
      const std::string name = Game().ProcedureName().substr(std::string_view("GameMain.Procedure").size());
      if (road.empty() || road.back() != name) road.push_back(name);
      return name == "Menu";
    });
    return road;
  }

  // Waits for a box that can be answered.
  const MeesageData& AwaitBox() {
    if (!StepUntil([this] { return Game().CanTap("Confirm"); })) throw std::runtime_error("no box came");
    return *MessageBoxUIForm::Instance->CurrentMessageData();
  }

  // The start-up has stopped with that box, has logged why, and quits when the box is answered.
  void ExpectQuitBox(std::string_view title, const std::string& loggedError) {
    const MeesageData& box = AwaitBox();
    EXPECT_EQ(box.Title, title);
    EXPECT_EQ(box.Mode, 1);
    EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr(loggedError)));
    Game().Tap("Confirm");
    EXPECT_TRUE(Game().HasQuit());
  }

  static SceneObject& Panel(std::string_view name) {
    return World::Get().Root().FindDescendant("StartupPanels")->At(name).At("Mask");
  }
  static const std::string& TextOf(std::string_view panel, std::string_view label) {
    return Panel(panel).FindDescendant(label)->Get<Text>().Value;
  }

 private:
  TempFolder m_replacements;
};

}  // namespace qv
