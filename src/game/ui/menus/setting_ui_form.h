// The settings: volumes, picture, language and the store account, and the way back to the title screen. A switch only
// asks the owner of its setting for the change; its mark follows the answer.
#pragma once

#include <array>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class SettingUIForm : public FramixForm {
 private:
  // A slider and its percentage.
  struct Volume {
    const char* SoundGroup;
    Child<Slider> Control;
    Child<Text> Percent;
  };
  struct LanguageChoice {
    Language Value;
    Child<Button> Choice;
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void WireChoices();
  void WireSwitches();

  // Fires the request, and notes that the game is to be saved when the form is closed.
  template <class Request>
  void Change(Request request);
  void OnVolumeChanged(const Volume& volume, float value);
  void AskToSwitchLanguage(Language language);
  void OnCloseButton();
  void OnSetInputButton();

  void RefreshGameTime();
  void RefreshResolution();
  void RefreshSwitches();
  void RefreshLanguage();
  void RefreshAccount();
  void RefreshUserHead();

  SpritePtr m_cachedUserHead;  // shown without an avatar
  bool m_settingChanged = false;

  std::array<Volume, 3> m_volumes{{{"Music", {this, "Music/Slider"}, {this, "Music/Percent"}},
                                   {"Sound", {this, "Sound/Slider"}, {this, "Sound/Percent"}},
                                   {"UISound", {this, "UISound/Slider"}, {this, "UISound/Percent"}}}};
  std::array<LanguageChoice, 3> m_languages{{{Language::ChineseSimplified, {this, "ChineseSimplified"}},
                                             {Language::ChineseTraditional, {this, "ChineseTraditional"}},
                                             {Language::English, {this, "English"}}}};
  std::array<Child<Button>, 3> m_resolutions{{{this, "Low"}, {this, "Medium"}, {this, "High"}}};

  Child<Button> m_btnClose{this, "Close"};
  Child<Button> m_btnLightShadow{this, "LightShadow"};
  Child<Button> m_btnDepth{this, "Depth"};
  Child<Button> m_btnBattleWarn{this, "BattleWarn"};
  Child<Button> m_btnSetOrientation{this, "SetOrientation"};
  Child<Button> m_btnSetInput{this, "SetInput"};
  Child<Button> m_btnBackMain{this, "BackMain"};
  Child<Button> m_btnLogin{this, "LogIn"};
  Child<Button> m_btnLogOut{this, "LogOut"};
  Child<Button> m_btnUploadArcheve{this, "Upload"};
  Child<Image> m_imgHead{this, "UserHead/Icon"};
  Child<Text> m_txtUserName{this, "UserName"};
  Child<Text> m_txtTotalGameTime{this, "GameTime"};
  Child<Text> m_txtVersion{this, "Version"};
  Child<InputField> m_input{this, "Code/Field"};
  Child<Button> m_inputConfirm{this, "Code/Redeem"};
};

}  // namespace qv
