// Web addresses: escaping, and which of them we are willing to talk to.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrlPart(std::string_view text);
// A '%' without two hexadecimal digits stays as it is.
std::string UnescapeUrlPart(std::string_view text);

enum class UrlKind {
  Other,  // malformed, or neither http nor https
  Https,
  LoopbackHttp,
  RemoteHttp,
};

UrlKind ClassifyUrl(const std::string& url);

}  // namespace qv
