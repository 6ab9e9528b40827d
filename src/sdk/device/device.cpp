/*
 * Collects facts about the machine from Linux's /proc and /sys trees and from sysconf, and derives
 * the device id from a key file in the data folder. A system file that cannot be opened gives an
 * empty line, which ends up as an empty text or the number 0. UniqueDeviceId is the one function
 * that writes, and it hands out a hash of the stored secret, not the secret.
 */
#include "sdk/device/device.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"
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

// Without a line break find returns npos, and substr then takes the whole text.
std::string FirstLineOf(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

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
  // Pages times page size: 4194304 pages of 4096 bytes are 17179869184 bytes, or 16384 megabytes.
  // The division comes before the cast, as the byte count would not fit an int.
  info.SystemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / kMegabyte);
  info.GraphicsId = static_cast<int>(NumberIn(card / "device"));
  info.GraphicsVendorId = static_cast<int>(NumberIn(card / "vendor"));
  // The link's target ends in the name of the kernel driver, such as "amdgpu", so this is not a
  // product name. Passing `absent` keeps a missing link from throwing; the name is then empty.
  info.GraphicsName = fs::read_symlink(card / "driver", absent).filename().string();
  info.GraphicsVendor = VendorName(info.GraphicsVendorId);
  info.GraphicsMemoryMegabytes = static_cast<int>(NumberIn(card / "mem_info_vram_total") / kMegabyte);
  return info;
}

std::vector<NetworkInterface> NetworkInterfaces() {
  std::vector<NetworkInterface> interfaces;
  std::error_code absent;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/net", absent)) {
    std::string address = FirstLine(entry.path() / "address");
    // The loopback's 00:00:00:00:00:00 holds nothing but zeros and colons, and so counts as no
    // address.
    if (address.find_first_not_of("0:") == std::string::npos) address.clear();
    interfaces.push_back({entry.path().filename().string(), address});
  }
  std::ranges::sort(interfaces, {}, &NetworkInterface::Name);
  return interfaces;
}

// A key that is there but cannot be read is left as it is, for a later run that can read it: the account and the cloud
// archive hang on it.
std::string UniqueDeviceId(const fs::path& dataFolder) {
  const fs::path file = dataFolder / "device.key";
  const FileLook look = LookAt(file);
  // A warning, as for every other file of the folder that cannot be kept.
  const auto notKept = [](const std::exception& error) {
    Log::Warning("The device id will not outlast this run: {}", error.what());
  };
  std::string secret;
  try {
    // A missing file and one with an empty first line both leave the secret empty, and get a new
    // one below.
    if (!look.IsMissing()) secret = FirstLineOf(ReadFile(file));
  } catch (const DataError& error) {
    notKept(error);
    return Fingerprint(RandomToken());
  }
  if (secret.empty()) {
    secret = RandomToken();
    try {
      // Whoever reads the secret can compute the same id from it, hence OwnerOnly.
      WriteFile(file, secret, Durability::Cached, Readers::OwnerOnly);
    } catch (const std::exception& error) {
      notKept(error);
    }
  }
  return Fingerprint(secret);
}

std::string EnvironmentOr(const char* variable, std::string fallback) {
  // A variable that is set to an empty text is not null, so it wins over the fallback.
  const char* value = std::getenv(variable);
  return value ? value : fallback;
}

}  // namespace qv
