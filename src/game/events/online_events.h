// Login, the cloud archive, support ads, analytics, notices and the code box.
#pragma once

#include <functional>
#include <string>

#include "framework/event/event.h"

namespace qv {

struct RequestCheckTapLoginStatusEventArgs : Event<RequestCheckTapLoginStatusEventArgs> {};
// Arrives twice for one check: when it ends, and when its time-out runs out.
struct CheckTapLoginStatusFinishedEventArgs : Event<CheckTapLoginStatusFinishedEventArgs> {};
struct RequestTapTapLoginEventArgs : Event<RequestTapTapLoginEventArgs> {};
struct RequestTapTapLogOutEventArgs : Event<RequestTapTapLogOutEventArgs> {};
struct TapLoginDataChangedEventArgs : Event<TapLoginDataChangedEventArgs> {};
struct UserHeadChangedEventArgs : Event<UserHeadChangedEventArgs> {};

struct RequestCheckArchiveEventArgs : Event<RequestCheckArchiveEventArgs> {};
struct RequestUploadArchivesEventArgs : Event<RequestUploadArchivesEventArgs> {};

// Each is told the ad that played; any may be empty.
using SupportAdCallBack = std::function<void(const std::string& adLabel)>;
struct RequestPlaySupportADEventArgs : Event<RequestPlaySupportADEventArgs> {
  SupportAdCallBack OnShowCallBack;
  SupportAdCallBack OnRewardCallBack;
  SupportAdCallBack OnCloseCallBack;
};
struct PlaySupportAdRewardEventArgs : Event<PlaySupportAdRewardEventArgs> {};
struct DailySupportAdCountChangedEventArgs : Event<DailySupportAdCountChangedEventArgs> {};

struct RequestCollectEventEventArgs : Event<RequestCollectEventEventArgs> {
  std::string EventKey;
  std::string EventValue;
};
struct RequestReDownLoadNoticeEventArgs : Event<RequestReDownLoadNoticeEventArgs> {};
struct RequestUserCDKEYEventArgs : Event<RequestUserCDKEYEventArgs> {
  std::string CDKEY;  // exactly as typed
};

}  // namespace qv
