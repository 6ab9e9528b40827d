// For tests of the menus: the hero stands in a scene, and a form is opened as a player opens it and read as he sees it.
#pragma once

#include "engine/ui/ui.h"
#include "framework/base/base_component.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/ui/base/framix_form.h"

namespace qv {

// What play itself shows on the screen, and what stands in for a scene rather than over it; every other form is a
// window.
inline bool IsWindow(UIFormId form) {
  switch (form) {
    case UIFormId::TipUIForm:
    case UIFormId::DirectionTipUIForm:
    case UIFormId::TalkMessageUIForm:
    case UIFormId::HeroWeaponInfoUIForm:
    case UIFormId::HeroSkillInfoUIForm:
    case UIFormId::PlayerInputMainUIForm:
    case UIFormId::HeroStatusMainUIForm:
    case UIFormId::LoadSceneUIForm:
    case UIFormId::LoginUIForm:
    case UIFormId::MaskUIForm:
    case UIFormId::DeveloperUIForm:
    case UIFormId::Null: return false;
    default: return true;
  }
}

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

// Each run starts afresh in every language, at each shape of screen, and enters play.
class EveryLanguageTest : public GameTest {
 protected:
  template <class Play>
  void InEveryLanguage(std::initializer_list<IVec2> sizes, Play play) {
    for (const char* locale : {"en_US", "zh_CN", "zh_TW"}) {
      for (const IVec2& size : sizes) {
        SCOPED_TRACE(fmt::format("{} {}x{}", locale, size.x, size.y));
        const TempFolder fresh;
        Options.Engine.DataFolder = fresh.Path();
        Options.Engine.WindowSize = size;
        Options.Framework.Locale = locale;
        Game().Enter();
        play();
        QuitGame();
      }
    }
  }
  // Not one shown text of the form is cut.
  static void ExpectEveryTextFits(UIFormId form) {
    for (Text* text : UIExtension::GetUIForm(form)->Object().FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Overflows()) << text->Value;
      }
    }
  }
};

}  // namespace qv
