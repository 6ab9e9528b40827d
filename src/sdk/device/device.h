// What the system says about the machine, and the settings that a deployment passes in the environment.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// What the system does not tell is empty or 0.
struct DeviceInfo {
  static DeviceInfo Read();

  std::string Model;
  std::string Name;
  std::string Type = "Desktop";
  int SystemMemoryMegabytes = 0;

  int GraphicsId = 0;
  int GraphicsVendorId = 0;
  std::string GraphicsName;
  std::string GraphicsVendor;
  std::string GraphicsVersion = "OpenGL ES 3.0";
  int GraphicsMemoryMegabytes = 0;
};

struct NetworkInterface {
  std::string Name;
  std::string HardwareAddress;  // empty for one that has none
};

std::vector<NetworkInterface> NetworkInterfaces();

// The fingerprint of a secret in that folder, which is made on first use. Knowing somebody's id is therefore not
// enough to take it on.
std::string UniqueDeviceId(const std::filesystem::path& dataFolder);

// The variable's value, or `fallback` when it is not set.
std::string EnvironmentOr(const char* variable, std::string fallback = {});

}  // namespace qv
