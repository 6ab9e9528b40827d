/*
 * Connects the settings controls to the parts of the game that own each setting. Clicks mostly
 * fire request events, and the Refresh methods redraw the marks, account buttons and picture when
 * the matching events come back. Volume is the exception and is set directly while the slider
 * moves. m_settingChanged collects whether anything worth saving was touched, and the close button
 * then asks for one save instead of one for each change. A new language takes effect through a
 * restart.
 */
#include "game/ui/menus/setting_ui_form.h"

#include "engine/render/screen.h"
#include "framework/framework.h"
#include "framework/setting/setting_component.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/events/ui_events.h"
#include "game/online/account_caption.h"
#include "game/savedata/game_data_component.h"
#include "game/services/timer_component.h"
#include "game/services/utilities/constant.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {
namespace {

// Expects the button to have a child named "Mark", which is the sign that the choice is on.
void Mark(const Child<Button>& button, bool marked) { FindNamed(button.Object(), "Mark").SetActive(marked); }

// Both the game's progress and the language choice are handed over for saving before the restart,
// which ends the running session. The language is stored under its enum name rather than its
// number.
void RestartIn(Language language) {
  Fire(RequestSaveGameDataFileEventArgs{});
  MyGameEntry::Setting->SetString(Constant::Setting::Language, std::string(EnumName(language)));
  MyGameEntry::Setting->Save();
  Framework::Shutdown(ShutdownType::Restart);
}

}  // namespace

template <class Request>
void SettingUIForm::Change(Request request) {
  m_settingChanged = true;
  Fire(request, this);
}

void SettingUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  // Taken before RefreshUserHead first replaces the sprite, since it is the picture to fall back
  // on.
  m_cachedUserHead = m_imgHead->Sprite;
  WireChoices();
  WireSwitches();
  m_btnClose.OnClick(&SettingUIForm::OnCloseButton, UISoundID::Close);
  m_btnBackMain.OnClick([this] { Fire(RequestBackMainEventArgs{}, this); });
  m_btnSetOrientation.OnClick([this] { Fire(RequestSetScreenOrientationEventArgs{}, this); });
  m_btnSetInput.OnClick(&SettingUIForm::OnSetInputButton);
  // The button appears only when the form it leads to has a template.
  m_btnSetInput.Show(UIExtension::HasTemplate(UIFormId::SetInputPanelUIForm));
  m_btnLogin.OnClick([this] { Change(RequestTapTapLoginEventArgs{}); });
  m_btnLogOut.OnClick([this] { Change(RequestTapTapLogOutEventArgs{}); });
  m_btnUploadArcheve.OnClick([this] { Fire(RequestUploadArchivesEventArgs{}, this); });
  m_inputConfirm.OnClick([this] { Fire(RequestUserCDKEYEventArgs{.CDKEY = m_input->Value()}, this); });
}

void SettingUIForm::WireChoices() {
  for (const Volume& volume : m_volumes) {
    // The handler may hold a reference because volume names an element of m_volumes, a member
    // array, and not a copy local to the loop. The language buttons below rely on the same.
    volume.Control->ValueChanged.Add(this, [this, &volume](float value) { OnVolumeChanged(volume, value); });
  }
  for (const LanguageChoice& language : m_languages) {
    language.Choice.OnClick([this, &language] { AskToSwitchLanguage(language.Value); });
  }
  for (int index = 0; index < std::ssize(m_resolutions); ++index) {
    // The position in m_resolutions is the index that is sent: Low is 0, Medium 1 and High 2.
    // Plain Fire leaves m_settingChanged as it was.
    m_resolutions[index].OnClick(
        [this, index] { Fire(RequestSetScreenResolutionEventArgs{.ResolutionIndex = index}, this); });
  }
}

void SettingUIForm::WireSwitches() {
  // The saved state is read at the moment of the click, so each click asks for the opposite of
  // what holds then, not of what held when the form was set up.
  m_btnLightShadow.OnClick(
      [this] { Change(RequestSetLightShadowEffectStatusEventArgs{.Status = !Saved().EnableLightAndShadowEffect()}); });
  m_btnDepth.OnClick([this] { Change(RequestSetDepthEffectStatusEventArgs{.Status = !Saved().EnableDepthEffect()}); });
  m_btnBattleWarn.OnClick(
      [this] { Change(RequestSetBattleWarnTipStatusEventArgs{.Status = !Saved().EnableBattleWarnTip()}); });
}

void SettingUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // Where the screen cannot turn, as in a window on the desktop, the button would do nothing.
  m_btnSetOrientation.Show(Screen::Get().Turns);
  Listen<UserHeadChangedEventArgs>(&SettingUIForm::RefreshUserHead);
  Listen<TapLoginDataChangedEventArgs>(&SettingUIForm::RefreshAccount);
  Listen<SetScreenResolutionSuccessEventArgs>(&SettingUIForm::RefreshResolution);
  Listen<RequestUpdateLightShadowEffectEventArgs>(&SettingUIForm::RefreshSwitches);
  Listen<RequestUpdateDepthEffectEventArgs>(&SettingUIForm::RefreshSwitches);
  Listen<RequestUpdateBattleWarnTipStatusEventArgs>(&SettingUIForm::RefreshSwitches);
  // Cleared before the sliders are filled, so a flag left from an earlier opening does not cause a
  // save.
  m_settingChanged = false;
  for (const Volume& volume : m_volumes) {
    // The key is made from the sound group's name, so the names in m_volumes must match those the
    // sound settings are stored under.
    const std::string key = fmt::format(Constant::Setting::SoundGroupVolume, volume.SoundGroup);
    volume.Control->SetValue(MyGameEntry::Setting->GetFloat(key, 1));
  }
  m_txtVersion->Value = Constant::ApplicationVersion;
  RefreshGameTime();
  RefreshResolution();
  RefreshSwitches();
  RefreshLanguage();
  RefreshAccount();
  RefreshUserHead();
  CoverPlay();
}

// The play time is the one text that changes by itself; the others are redrawn on opening or by an
// event.
void SettingUIForm::OnUpdate(float, float) { RefreshGameTime(); }

void SettingUIForm::OnVolumeChanged(const Volume& volume, float value) {
  // Has to be compared before SetVolume, after which the two would agree. A slider that is merely
  // set to the current volume therefore does not count as a change.
  if (SoundExtension::GetVolume(volume.SoundGroup) != value) m_settingChanged = true;
  SoundExtension::SetVolume(volume.SoundGroup, value);
  // The fraction is cut off, not rounded: 0.759 gives 75.9 and shows as 75.
  volume.Percent->Value = std::to_string(TruncateToInt(value * 100));
}

void SettingUIForm::AskToSwitchLanguage(Language language) {
  // Set when the question is asked, whatever the answer, so closing the form afterwards asks for a
  // save. The restart itself waits for the message box's callback.
  m_settingChanged = true;
  MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
      {.Mode = 2, .Title = "SwitchLanguageTitle", .Message = "SwitchLanguageContent", .Config = {this, [language] {
                                                                                                   RestartIn(language);
                                                                                                 }}});
}

void SettingUIForm::OnCloseButton() {
  if (m_settingChanged) Fire(RequestSaveGameDataFileEventArgs{}, this);
  Close(true);
}

void SettingUIForm::OnSetInputButton() {
  Close(true);
  UIExtension::OpenUIForm(UIFormId::SetInputPanelUIForm);
}

void SettingUIForm::RefreshGameTime() {
  m_txtTotalGameTime->Value = Captioned("TotalGameTime", TimerComponent::GetTimeFormat(Saved().TotalGameTime()));
}

void SettingUIForm::RefreshResolution() {
  const int chosen = MyGameEntry::MyUIFill->ScreenResolutionIndex();
  // Every button is visited, so the earlier choice loses its mark in the same pass. An index
  // outside 0 to 2 leaves all three unmarked.
  for (int index = 0; index < std::ssize(m_resolutions); ++index) Mark(m_resolutions[index], index == chosen);
}

void SettingUIForm::RefreshSwitches() {
  Mark(m_btnLightShadow, Saved().EnableLightAndShadowEffect());
  Mark(m_btnDepth, Saved().EnableDepthEffect());
  Mark(m_btnBattleWarn, Saved().EnableBattleWarnTip());
}

void SettingUIForm::RefreshLanguage() {
  const Language current = MyGameEntry::Localization->CurrentLanguage;
  const bool isChinese = current == Language::ChineseSimplified || current == Language::ChineseTraditional;
  // Any language other than the two Chinese ones marks the English button, so one choice is marked
  // even when the current language has no button here.
  const Language chosen = isChinese ? current : Language::English;
  for (const LanguageChoice& language : m_languages) Mark(language.Choice, language.Value == chosen);
}

void SettingUIForm::RefreshAccount() {
  const TapSDKComponent& account = *MyGameEntry::MyTap;
  m_btnLogin.Show(account.IsLogined == false);
  m_btnLogOut.Show(account.IsLogined == true);
  // Uploading goes with being logged in, so this button comes and goes together with the one for
  // logging out.
  m_btnUploadArcheve.Show(account.IsLogined == true);
  m_txtUserName->Value = AccountCaption();
}

void SettingUIForm::RefreshUserHead() {
  const SpritePtr& avatar = MyGameEntry::MyTap->UserHeadSprite;
  // Without an avatar, as after logging out, the picture kept by OnInit returns.
  m_imgHead->Sprite = avatar ? avatar : m_cachedUserHead;
}

}  // namespace qv
