// One bucket of an object store. An answer fails with a StorageError when the store cannot be asked or refuses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/callback.h"
#include "sdk/pending.h"

namespace qv {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ObjectStorage {
 public:
  using Progress = Callback<void(std::int64_t completed, std::int64_t total)>;

  virtual ~ObjectStorage() = default;

  virtual Pending<bool> Exists(const std::string& key) = 0;
  // Answers the key.
  virtual Pending<std::string> Upload(const std::string& key, const std::filesystem::path& file, Progress progress) = 0;
  // Answers the object's bytes. A store on the web serves them at `address`.
  virtual Pending<std::string> Download(const std::string& key, const std::string& address) = 0;
};

}  // namespace qv
