// Fetches files whose length is known beforehand, and stores each only after it has been verified.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "framework/base/framework_component.h"

namespace qv {

struct Download {
  std::string Uri;
  std::filesystem::path File;
  std::int64_t Length = 0;
  // Throws to refuse the bytes.
  std::function<void(std::string_view bytes)> Verify;
  Callback<void(std::int64_t received)> OnProgress;
  // The error is empty when the file has been stored.
  Callback<void(const std::string& uri, const std::string& error)> OnDone;
};

class DownloadComponent : public FrameworkComponent {
 public:
  void AddDownload(const Download& download);
};

}  // namespace qv
