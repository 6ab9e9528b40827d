// What the notice form is opened with.
#pragma once

#include <string>

namespace qv {

struct NoticeUIFormData {
  std::string Content;
  std::string TimeDate;
};

}  // namespace qv
