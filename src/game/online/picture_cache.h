// Pictures that the service names by address (the account's, the mails'): fetched once, checked, and kept as a file
// in the data folder for the runs that follow.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

namespace qv::online {

// Where a picture may come from: a path below the service's base, an HTTPS address, or plain HTTP on this machine.
// Anything else (another scheme, plain HTTP elsewhere) is refused with nothing.
std::optional<std::string> PictureAddress(std::string_view address);

// PNG or JPEG of a sane size, as a sprite pivoted at its centre. Throws a DataError naming `source` otherwise.
SpritePtr DecodePicture(std::string_view bytes, std::string_view source);
// The cached file, or null when it is unreadable: then the error is logged as `failure`, its message, `traceHeading`
// and the caller's place.
SpritePtr LoadPicture(const std::filesystem::path& file, std::string_view failure, std::string_view traceHeading,
                      std::source_location caller = std::source_location::current());

// Fetches the picture and, only once it has decoded, replaces `file` with its bytes and hands it over, saying whether
// the file could be replaced (a warning when not). A picture that does not arrive is a warning; one that arrives
// unreadable is an error headed `failure` and naming the caller's place. Neither hands anything over.
Routine FetchPicture(std::string address, std::filesystem::path file, std::string_view failure,
                     std::function<void(SpritePtr, bool kept)> take,
                     std::source_location caller = std::source_location::current());

}  // namespace qv::online
