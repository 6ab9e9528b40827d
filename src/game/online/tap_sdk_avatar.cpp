// The account's picture: downloaded after a login, and kept in a file for the runs that follow.
#include "engine/core/files.h"
#include "framework/net/web_request_component.h"
#include "game/events/online_events.h"
#include "game/online/online_support.h"
#include "game/online/tap_sdk_component.h"

namespace qv {

std::filesystem::path TapSDKComponent::UserHeadFilePath() { return online::DataFolder() / "ArdunUserHead.png"; }

void TapSDKComponent::OnLoginDataChanged() {
  if (ExcutingDownLoadUserHead() || MyData.ProfileData.avatar.empty()) return;
  if (!std::filesystem::exists(UserHeadFilePath())) return StartDownLoadUserHead();
  Guarded("处理下载本地用户头像异常", [this] { SetUserHead(ReadFile(UserHeadFilePath())); });
}

void TapSDKComponent::StartDownLoadUserHead() {
  const std::string& address = MyData.ProfileData.avatar;
  if (!address.empty()) m_corDownLoadWebHead.Start(*this, DownLoadUserHead(address));
}

Routine TapSDKComponent::DownLoadUserHead(std::string address) {
  const HttpRequest get{.Url = std::move(address)};
  const WebRequest request = MyGameEntry::WebRequest->Send(get);
  while (!request.IsDone()) co_await NextFrame();
  const HttpResponse& response = request.Response();
  if (!response.Ok()) co_return Log::Warning("The avatar did not arrive: {}", response.Error);
  Guarded("处理下载网络用户头像异常", [&] {
    SetUserHead(response.Body);
    WriteFile(UserHeadFilePath(), response.Body);
  });
}

void TapSDKComponent::SetUserHead(std::string_view picture) {
  UserHeadTexture2D = std::make_shared<Texture>(Bitmap::Decode(picture, "the avatar"));
  UserHeadSprite = Sprite::Of(UserHeadTexture2D);
  Fire(UserHeadChangedEventArgs{}, this);
}

}  // namespace qv
