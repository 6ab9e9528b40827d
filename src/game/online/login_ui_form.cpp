/*
 * Wires the title screen's buttons in OnInit and subscribes to the online services' events in
 * OnOpen. Taps leave as request events, some after a check or a message box, and the answers come
 * back as events that redraw the account, the avatar and the download mask. The archive and
 * anti-addiction offers have no event here, so each update polls them.
 */
#include "game/online/login_ui_form.h"

#include "engine/input/input.h"
#include "game/events/online_events.h"
#include "game/events/scene_events.h"
#include "game/online/account_caption.h"
#include "game/online/cos_server_component.h"
#include "game/online/notice_ui_form.h"
#include "game/online/online_support.h"
#include "game/online/tap_anti_addiction_component.h"
#include "game/online/tap_sdk_component.h"
#include "game/services/utilities/constant.h"
#include "game/shell/game_manager_component.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {

void LoginUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  // Taken before RefreshUserHead can overwrite the icon, as the form's own picture is needed again
  // whenever there is no avatar.
  m_cachedUserHead = m_imgUserHead->Sprite;
  m_btnTapLogin.OnClick([this] { Fire(RequestTapTapLoginEventArgs{}, this); });
  m_btnTapLogOut.OnClick([this] { Fire(RequestTapTapLogOutEventArgs{}, this); });
  m_btnAntiAddiction.OnClick([this] { Fire(RequestTapTapAntiAddictionEventArgs{}, this); });
  m_btnDownloadArchives.OnClick(&LoginUIForm::OnDownloadArchives);
  // These two choose their sound by what happens.
  m_btnEnterGame.OnClick(&LoginUIForm::OnEnterGame, UISoundID::Null);
  m_btnNotice.OnClick(&LoginUIForm::OnNotice, UISoundID::Null);
}

void LoginUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<UserHeadChangedEventArgs>(&LoginUIForm::RefreshUserHead);
  Listen<TapLoginDataChangedEventArgs>(&LoginUIForm::RefreshLoginState);
  Listen<WillStartDownLoadArchivesEventArgs>([this] { m_goDownLoadArchivesMask.Show(); });
  Listen<DownLoadArchiveSuccessEventArgs>([this] { m_goDownLoadArchivesMask.Hide(); });
  Listen<DownLoadArchiveFailEventArgs>([this] { m_goDownLoadArchivesMask.Hide(); });
  // The offers follow the services from the first update on.
  m_btnDownloadArchives.Hide();
  m_goDownLoadArchivesMask.Hide();
  m_txtVersion->Value = Captioned("Version", Constant::ApplicationVersion);
  // The listeners above tell only of later changes, so the present account and avatar are read
  // here.
  RefreshLoginState();
  RefreshUserHead();
  // MailBoxComponent answers this by starting the gift list download again, so codes added since
  // the last one can be found.
  Fire(OpenLoginUIFormSuccessEventArgs{}, this);
}

void LoginUIForm::OnUpdate(float, float) {
  if (online::IsDevelopmentRun() && Input::Get().IsHeld(Key::Return)) OnEnterGame();
  RefreshOffers();
}

void LoginUIForm::RefreshOffers() {
  m_btnDownloadArchives.Show(MyGameEntry::MyCos->HasArchive());
  m_btnAntiAddiction.Show(!MyGameEntry::MyTaa->AntiAddictioned());
}

void LoginUIForm::RefreshLoginState() {
  const TapSDKComponent& account = *MyGameEntry::MyTap;
  m_btnTapLogin.Show(account.IsLogined == false);
  m_btnTapLogOut.Show(account.IsLogined == true);
  m_txtUserName->Value = AccountCaption();
}

void LoginUIForm::RefreshUserHead() {
  const SpritePtr& avatar = MyGameEntry::MyTap->UserHeadSprite;
  m_imgUserHead->Sprite = avatar ? avatar : m_cachedUserHead;
}

void LoginUIForm::OnEnterGame() {
  const TapAntiAddictionComponent& playTime = *MyGameEntry::MyTaa;
  // A refusal returns before the click sound and the request, so the player gets only the tip.
  // Development runs skip the check.
  if (!playTime.AllowGame() && !online::IsDevelopmentRun()) return playTime.ShowTip();
  PlayButtonSound(UISoundID::Click);
  Fire(RequestEnterGameEventArgs{}, this);
}

void LoginUIForm::OnNotice() {
  const auto* notice = MyGameEntry::MyGameManager->GetCurrentNoticeData();
  // Without a notice the tap only asks for a new download. Nothing here opens the form when it
  // arrives, so the player has to tap again.
  if (!notice) {
    Fire(RequestReDownLoadNoticeEventArgs{}, this);
    PlayButtonSound(UISoundID::Disable);
    return ShowTip(Localize("Download the notice again"));
  }
  UIExtension::OpenUIForm(UIFormId::NoticeUIForm, NoticeUIFormData{notice->Content, notice->DateTime});
  PlayButtonSound(UISoundID::Click);
}

void LoginUIForm::OnDownloadArchives() {
  // The tap itself downloads nothing: the request is fired only when the message box runs this
  // callback.
  MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
      {.Mode = 2,
       .Title = "Download Remote Archive Title",
       .Message = "Download Remote Archive Content",
       .Config = {this, [this] { Fire(RequestDownloadArchivesEventArgs{}, this); }}});
}

}  // namespace qv
