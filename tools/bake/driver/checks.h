// The checks that need the whole bake: no asset has two makers, and whatever an asset names is there.
#pragma once

#include "bake/driver/stamps.h"

namespace qv::bake {

// Answers one message per fault.
std::vector<std::string> CheckAssets(const Stamps& stamps, const std::filesystem::path& assetFolder);

}  // namespace qv::bake
