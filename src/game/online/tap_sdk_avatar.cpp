// The account's picture: downloaded after a login, and kept in a file for the runs that follow.
#include "engine/core/files.h"
#include "framework/net/web_request_component.h"
#include "game/events/online_events.h"
#include "game/online/online_support.h"
#include "game/online/picture_cache.h"
#include "game/online/tap_sdk_component.h"

namespace qv {

std::filesystem::path TapSDKComponent::UserHeadFilePath() { return online::DataFolder() / "ArdunUserHead.png"; }

void TapSDKComponent::OnLoginDataChanged() {
  if (ExcutingDownLoadUserHead() || MyData.ProfileData.avatar.empty()) return;
  if (!LookAt(UserHeadFilePath()).IsFile()) return StartDownLoadUserHead();
  m_corDownLoadLocalHead.Start(*this, LoadLocalUserHead());
}

void TapSDKComponent::StartDownLoadUserHead() {
  const std::string& address = MyData.ProfileData.avatar;
  if (!address.empty()) m_corDownLoadWebHead.Start(*this, DownLoadUserHead(address));
}

Routine TapSDKComponent::DownLoadUserHead(std::string address) {
  return online::FetchPicture(std::move(address), UserHeadFilePath(), "处理下载网络用户头像异常：",
                              [this](SpritePtr sprite, bool) { SetUserHead(std::move(sprite)); });
}

// The file is read on the frame after the one that asked for it.
Routine TapSDKComponent::LoadLocalUserHead() {
  co_await NextFrame();
  SetUserHead(online::LoadPicture(UserHeadFilePath(), "处理下载本地用户头像异常：", "\n堆栈跟踪：\n"));
}

void TapSDKComponent::SetUserHead(SpritePtr sprite) {
  if (!sprite) return;
  UserHeadTexture2D = sprite->Source;
  UserHeadSprite = std::move(sprite);
  Fire(UserHeadChangedEventArgs{}, this);
}

}  // namespace qv
