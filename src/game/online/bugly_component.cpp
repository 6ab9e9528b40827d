/*
 * Starts the crash reporter in two steps and supplies the extra data for its reports. The app id
 * is chosen by platform and passed to Init during start; the channel, version, user id and report
 * level follow a frame later through Configure. That call also hands over
 * MyLogCallbackExtrasHandler, which gathers device and game details afresh on each call. The steps
 * share Sdk, which must be set before they run.
 */
#include "game/online/bugly_component.h"

#include "engine/render/screen.h"
#include "game/events/scene_events.h"
#include "game/online/device_id_component.h"
#include "game/online/online_support.h"
#include "game/services/utilities/constant.h"
#include "game/shell/game_manager_component.h"
#include "sdk/device/device.h"

namespace qv {
namespace {

constexpr int kSceneID = 3450;

}  // namespace

void BuglyComponent::Describe(Fields& fields) {
  fields("BuglyAppIDForiOS", BuglyAppIDForiOS);
  fields("BuglyAppIDForAndroid", BuglyAppIDForAndroid);
  fields("BuglyAppKeyForIOS", BuglyAppKeyForIOS);
  fields("BuglyAppKeyForAndroid", BuglyAppKeyForAndroid);
}

// Only the exact text "iOS" selects the iOS id; any other platform name gets the Android id.
const std::string& BuglyComponent::BuglyAppID() const {
  return GameManagerComponent::CurrentSystemPlatForm == "iOS" ? BuglyAppIDForiOS : BuglyAppIDForAndroid;
}

void BuglyComponent::OnStarted() {
  if (!Sdk) Sdk = std::make_unique<FileCrashReporter>(online::DataFolder() / "crash-reports.jsonl");
  // These handlers use Sdk directly, so it is filled in above before they are registered.
  Subscribe<InitGameDataFinishedEventArgs>(this, [this] { Sdk->PrintLog("初始化游戏数据完成事件"); });
  Subscribe<IsEnterGameEventArgs>(this, [this] { Sdk->PrintLog("进入游戏事件"); });
  Sdk->PrintLog("开始初始化 Bugly");
  Sdk->Init(BuglyAppID(), kSceneID);
  Sdk->PrintLog("初始化 Bugly 完成");
  StartRoutine(ConfigureNextFrame());
}

// MyGameManager and MyDeviceID are dereferenced after the wait, so both must exist by the next
// frame.
Routine BuglyComponent::ConfigureNextFrame() {
  Sdk->PrintLog("开始延时初始化 Bugly");
  co_await NextFrame();
  const GameManagerComponent& game = *MyGameEntry::MyGameManager;
  Sdk->Configure({.Channel = fmt::format("{}", game.Publisher),
                  .Version = std::string(game.PlatformChannel),
                  .UserID = MyGameEntry::MyDeviceID->DeviceID,
                  .AutoReportLevel = LogLevel::Error,
                  .Extras = {this, &BuglyComponent::MyLogCallbackExtrasHandler}});
  Sdk->PrintLog("延时初始化 Bugly 完成");
}

// Gives an empty Json when the reporter or either component is gone, instead of following a null
// pointer.
Json BuglyComponent::MyLogCallbackExtrasHandler() const {
  // An error may be logged while the services are being taken down.
  if (!Sdk || !MyGameEntry::MyGameManager || !MyGameEntry::MyDeviceID) return {};
  Sdk->PrintLog("extra handler");
  const GameManagerComponent& game = *MyGameEntry::MyGameManager;
  const std::string& deviceID = MyGameEntry::MyDeviceID->DeviceID;
  const DeviceInfo device = DeviceInfo::Read();
  Json extras;
  // Each value is stored as text, numbers too: 4096 megabytes becomes "4096".
  const auto add = [&extras](std::string_view key, const auto& value) { extras.Set(key, fmt::format("{}", value)); };
  add("ScreenSolution", fmt::format("{}x{}", Screen::Get().Width(), Screen::Get().Height()));
  add("deviceModel", device.Model);
  add("deviceName", device.Name);
  add("deviceType", device.Type);
  add("deviceUId", deviceID);
  add("gDId", device.GraphicsId);
  add("gDName", device.GraphicsName);
  add("gDVdr", device.GraphicsVendor);
  add("gDVer", device.GraphicsVersion);
  add("gDVdrID", device.GraphicsVendorId);
  add("graphicsMemorySize", device.GraphicsMemoryMegabytes);
  add("systemMemorySize", device.SystemMemoryMegabytes);
  add("ReelcastVersion", Constant::ApplicationVersion);
  add("System", game.CurrentSystemPlatForm);
  add("Publisher", game.Publisher);
  add("PlatformChannel", game.PlatformChannel);
  add("DeviceID", deviceID);
  Sdk->PrintLog("Package extra data");
  return extras;
}

}  // namespace qv
