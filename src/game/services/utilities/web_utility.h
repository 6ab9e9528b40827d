// Escaping of the data parts of a web address (RFC 3986).
#pragma once

#include "engine/net/url.h"

namespace qv::WebUtility {

inline std::string EscapeString(std::string_view text) { return EscapeUrlPart(text); }
inline std::string UnescapeString(std::string_view text) { return UnescapeUrlPart(text); }

}  // namespace qv::WebUtility
