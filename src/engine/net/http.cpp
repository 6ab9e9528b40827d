#include "engine/net/http.h"

#include "engine/core/text.h"

namespace qv {

std::string HttpResponse::Header(std::string_view name) const {
  const auto found = Headers.find(ToLower(name));
  return found == Headers.end() ? std::string() : found->second;
}

}  // namespace qv
