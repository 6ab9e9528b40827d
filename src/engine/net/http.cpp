#include "engine/net/http.h"

#include <curl/curl.h>

#include "engine/core/text.h"

namespace qv {

std::string HttpResponse::Header(std::string_view name) const {
  const auto found = Headers.find(ToLower(name));
  return found == Headers.end() ? std::string() : found->second;
}

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(const std::string& text) {
  using std::chrono::system_clock;
  const std::time_t seconds = curl_getdate(text.c_str(), nullptr);
  // The clock ends in 2262; half of its range leaves room to count on.
  const bool isInRange = seconds >= 0 && seconds < system_clock::to_time_t(system_clock::time_point::max()) / 2;
  return isInRange ? std::optional(system_clock::from_time_t(seconds)) : std::nullopt;
}

}  // namespace qv
