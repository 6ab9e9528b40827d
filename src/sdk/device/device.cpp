#include "sdk/device/device.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/device/tokens.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr long long kMegabyte = 1 << 20;

std::string FirstLine(const fs::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line;
}

// Decimal, or hexadecimal after "0x".
long long NumberIn(const fs::path& file) { return std::strtoll(FirstLine(file).c_str(), nullptr, 0); }

std::string VendorName(int pciVendorId) {
  switch (pciVendorId) {
    case 0x1002: return "AMD";
    case 0x10de: return "NVIDIA";
    case 0x8086: return "Intel";
    default: return {};
  }
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
  const fs::path card = "/sys/class/drm/card0/device";
  std::error_code absent;
  DeviceInfo info;
  info.Model = FirstLine("/sys/class/dmi/id/product_name");
  info.Name = FirstLine("/proc/sys/kernel/hostname");
  info.SystemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / kMegabyte);
  info.GraphicsId = static_cast<int>(NumberIn(card / "device"));
  info.GraphicsVendorId = static_cast<int>(NumberIn(card / "vendor"));
  info.GraphicsName = fs::read_symlink(card / "driver", absent).filename().string();
  info.GraphicsVendor = VendorName(info.GraphicsVendorId);
  info.GraphicsMemoryMegabytes = static_cast<int>(NumberIn(card / "mem_info_vram_total") / kMegabyte);
  return info;
}

std::vector<NetworkInterface> NetworkInterfaces() {
  std::vector<NetworkInterface> interfaces;
  std::error_code absent;
  for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/net", absent)) {
    std::string address = FirstLine(entry.path() / "address");
    if (address.find_first_not_of("0:") == std::string::npos) address.clear();
    interfaces.push_back({entry.path().filename().string(), address});
  }
  std::ranges::sort(interfaces, {}, &NetworkInterface::Name);
  return interfaces;
}

std::string UniqueDeviceId(const fs::path& dataFolder) {
  const fs::path file = dataFolder / "device.key";
  std::string secret = FirstLine(file);
  if (secret.empty()) {
    secret = RandomToken();
    Guarded("The device id will not outlast this run", [&] {
      WriteFile(file, secret);
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    });
  }
  return Fingerprint(secret);
}

std::string EnvironmentOr(const char* variable, std::string fallback) {
  const char* value = std::getenv(variable);
  return value ? value : fallback;
}

}  // namespace qv
