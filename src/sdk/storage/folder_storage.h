// A bucket that is a folder on this machine.
#pragma once

#include "sdk/storage/object_storage.h"

namespace qv {

class FolderStorage : public ObjectStorage {
 public:
  explicit FolderStorage(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  Pending<bool> Exists(const std::string& key) override;
  Pending<std::string> Upload(const std::string& key, const std::filesystem::path& file, Progress progress) override;
  Pending<std::string> Download(const std::string& key, const std::string& address) override;

 private:
  // Throws for a key that leads out of the folder.
  std::filesystem::path FileOf(const std::string& key) const;

  std::filesystem::path m_folder;
};

}  // namespace qv
