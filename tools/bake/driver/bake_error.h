// What a baker throws at a bad source that is not JSON (which has Json::Fail).
#pragma once

#include <fmt/core.h>
#include <string_view>

#include "engine/core/error.h"

namespace qv::bake {

class BakeError : public DataError {
 public:
  // `path` is relative to content/.
  BakeError(std::string_view path, int line, std::string_view reason)
      : DataError(fmt::format("content/{}:{}: {}", path, line, reason)) {}
  BakeError(std::string_view path, std::string_view reason) : DataError(fmt::format("content/{}: {}", path, reason)) {}
};

}  // namespace qv::bake
