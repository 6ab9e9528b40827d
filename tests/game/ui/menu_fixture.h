// For tests of the menus: the hero stands in a scene, and a form is opened as a player opens it and read as he sees it.
#pragma once

#include "engine/ui/ui.h"
#include "framework/base/base_component.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class MenuTest : public ProvingGround {
 protected:
  static constexpr int kVillage = 2;
  static constexpr int kTrainingRoom = 11;

  static bool IsOpen(UIFormId form) { return UIExtension::HasUIForm(form); }
  static SceneObject& Part(UIFormId form, std::string_view path) {
    return FindNamed(UIExtension::GetUIForm(form)->Object(), path);
  }
  static std::string TextOf(UIFormId form, std::string_view path) { return Part(form, path).Get<Text>().Value; }
  static bool Shows(UIFormId form, std::string_view path) { return Part(form, path).IsActiveInHierarchy(); }
  static float GameSpeed() { return MyGameEntry::Base->GameSpeed(); }
  static bool InputReachesHero() { return MyGameEntry::MyInput->EnableOutput; }

  static Vec2 WindowPointOf(std::string_view widget) { return Ui::Get().FindWidget(widget)->WindowPoint; }

  void TapWhenOffered(std::string_view widget) {
    ASSERT_TRUE(StepUntil([&] { return Game().CanTap(widget); }, 200)) << widget;
    Game().Tap(widget);
  }
  // Taps the button and waits until the form takes taps.
  void OpenByTap(std::string_view button, UIFormId form) {
    TapWhenOffered(button);
    ASSERT_TRUE(StepUntil([form] { return IsOpen(form); }, 200)) << EnumName(form);
    Step(20);
  }
  void OpenDirectly(UIFormId form, UserData data = {}) {
    UIExtension::OpenUIForm(form, std::move(data));
    ASSERT_TRUE(StepUntil([form] { return IsOpen(form); }, 200)) << EnumName(form);
    Step(20);
  }
  void TapToClose(std::string_view button, UIFormId form) {
    TapWhenOffered(button);
    ASSERT_TRUE(StepUntil([form] { return !IsOpen(form); }, 200)) << EnumName(form);
  }
};

}  // namespace qv
