// Unguessable texts, in lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string RandomToken();
// Always the same for one text, and no way back to it.
std::string Fingerprint(std::string_view text);

}  // namespace qv
