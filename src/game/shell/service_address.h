// Where the game's remote files are: at the host given with --service-url, or else in the folder that ships with it.
#pragma once

#include <string>
#include <string_view>

namespace qv::ServiceAddress {

// The address of a file of the service, such as "Pellory/GMList/GMList.txt". A whole address stays as it is.
std::string Of(std::string_view path);
// Whether the address lies on another machine while this one has no network.
bool IsCutOff(const std::string& address);

}  // namespace qv::ServiceAddress
