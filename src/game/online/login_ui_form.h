// The form of the title screen: the account, the notice, the cloud archive and the way into the game. It only shows
// what the online services know, and turns taps into their requests.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

struct OpenLoginUIFormSuccessEventArgs : Event<OpenLoginUIFormSuccessEventArgs> {};

class LoginUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void RefreshLoginState();
  void RefreshUserHead();
  void RefreshOffers();
  void OnEnterGame();
  void OnNotice();
  void OnDownloadArchives();

  Child<Button> m_btnEnterGame{this, "Enter"};
  Child<Button> m_btnTapLogin{this, "LogIn"};
  Child<Button> m_btnTapLogOut{this, "LogOut"};
  Child<Button> m_btnAntiAddiction{this, "AntiAddiction"};
  Child<Button> m_btnNotice{this, "Notice"};
  Child<Button> m_btnDownloadArchives{this, "DownloadArchives"};
  Child<Text> m_txtVersion{this, "Version"};
  Child<Text> m_txtUserName{this, "UserName"};
  Child<Image> m_imgUserHead{this, "UserHead/Icon"};
  Child<> m_goDownLoadArchivesMask{this, "DownloadMask"};
  SpritePtr m_cachedUserHead;  // shown without an avatar
};

}  // namespace qv
