// The saved object "TapData": who was last logged in.
#pragma once

#include "sdk/login/login_service.h"

namespace qv {

// The fields of something that the login service gave, and its own JSON text.
template <class Record>
struct WithJsonData : Record {
  WithJsonData() = default;
  explicit WithJsonData(const Record& record) : Record(record), JsonData(ToJson(record).Dump()) {}

  void Describe(Fields& fields) {
    Record::Describe(fields);
    fields("JsonData", JsonData);
  }

  std::string JsonData;
};

using TapAccessTokenData = WithJsonData<AccessToken>;
using TapProfileData = WithJsonData<LoginProfile>;

struct TapData {
  TapAccessTokenData AccessTokenData;  // in memory only; it is saved empty
  TapProfileData ProfileData;

  void Describe(Fields& fields) {
    fields("AccessTokenData", AccessTokenData);
    fields("ProfileData", ProfileData);
  }
};

}  // namespace qv
