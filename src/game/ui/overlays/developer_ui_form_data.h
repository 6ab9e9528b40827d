// What the credits are opened with.
#pragma once

#include "engine/core/callback.h"

namespace qv {

struct DeveloperUIFormData {
  Callback<void()> OnShowEndCallBack;
};

}  // namespace qv
