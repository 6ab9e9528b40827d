// The two files that the game fetches from its service at every start.
#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_component.h"

namespace qv {

struct NoticeData {
  qv::Language Language{};
  std::string Content;
  std::string DateTime;  // shown as it is

  void Describe(Fields& fields) {
    fields("Language", Language);
    fields("Content", Content);
    fields("DateTime", DateTime);
  }
};

struct NoticeDataSet {
  OrderedMap<Language, NoticeData> SetData;

  void Describe(Fields& fields) { fields("SetData", SetData); }
};

struct GMListData {
  std::vector<std::string> GMList;  // the user ids of the administrators

  void Describe(Fields& fields) { fields("GMList", GMList); }
};

}  // namespace qv
