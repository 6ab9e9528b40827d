// What the start-up tells its four panels.
#pragma once

#include <cstdint>

#include "framework/event/event.h"

namespace qv {

struct ShowOrHideCheckVersionEventArgs : Event<ShowOrHideCheckVersionEventArgs> {
  bool Visable = false;
};

struct ShowOrHideUpdateResourcesUIFormEventArgs : Event<ShowOrHideUpdateResourcesUIFormEventArgs> {
  bool Visable = false;
};
// The counts only fill a label; the sizes drive the bar, so one large file moves it further than
// several small ones.
struct UpdateResourcesProcessEventArgs : Event<UpdateResourcesProcessEventArgs> {
  int NeedUpdateResourcesTotalCount = 0;
  int CurrentUpdatedResourcesTotalCount = 0;
  std::int64_t NeedUpdateResourcesTotalSize = 0;  // bytes
  std::int64_t CurrentUpdatedResourcesTotalSize = 0;
};

struct ShowOrHidePreloadResourcesUIFormEventArgs : Event<ShowOrHidePreloadResourcesUIFormEventArgs> {
  bool Visable = false;
};
// Carries no sizes, so the bar follows the counts: 5 of 20 shows as 25.0 %.
struct PreloadResourcesProcessEventArgs : Event<PreloadResourcesProcessEventArgs> {
  int NeedUpdateResourcesTotalCount = 0;
  int CurrentUpdatedResourcesTotalCount = 0;
};

// AssetsCount lets the panel show "0 / 12" before the first UpdateInitiaAssetsStatusEventArgs
// arrives with a count of its own.
struct ShowOrHideInitiaAssetsUIFormEventArgs : Event<ShowOrHideInitiaAssetsUIFormEventArgs> {
  bool Value = false;  // show
  int AssetsCount = 0;
};
struct UpdateInitiaAssetsStatusEventArgs : Event<UpdateInitiaAssetsStatusEventArgs> {
  int CurrentCount = 0;
  int NeedCount = 0;
};

}  // namespace qv
