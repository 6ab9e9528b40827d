// What each job read and wrote when it last ran. Stamps hold no times and no absolute paths, so a copied asset
// folder stays up to date.
#pragma once

#include "bake/driver/job.h"

namespace qv::bake {

struct Stamp {
  std::string Fingerprint;
  std::map<Input, std::string> Inputs;
  std::map<std::string, std::string> Assets;  // full paths to their hashes
  std::vector<Requirement> Requirements;
};

using Stamps = std::map<std::string, Stamp>;  // by job name

// A missing or damaged file gives no stamps, and so a full bake.
Stamps LoadStamps(const std::filesystem::path& file);
void SaveStamps(const std::filesystem::path& file, const Stamps& stamps);

}  // namespace qv::bake
