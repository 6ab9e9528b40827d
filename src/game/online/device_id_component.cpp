/*
 * Takes the device id from the data folder on waking, and picks a hardware address from the
 * network interfaces, with that id as the last resort.
 */
#include "game/online/device_id_component.h"

#include "framework/framework.h"
#include "sdk/device/device.h"

namespace qv {

void DeviceIDComponent::OnWake() { DeviceID = UniqueDeviceId(Framework::Get().Options().DataFolder); }

std::string DeviceIDComponent::GetMacAddress() const {
  const auto chosen = [](int choice, const std::string& address) {
    Log::Error("{}_{}", choice, address);
    return address;
  };
  std::vector<NetworkInterface> interfaces = NetworkInterfaces();
  // Dropping interfaces without an address first means an "en0" that lacks one is passed over.
  std::erase_if(interfaces, [](const NetworkInterface& each) { return each.HardwareAddress.empty(); });
  const auto builtIn = std::ranges::find(interfaces, "en0", &NetworkInterface::Name);
  if (builtIn != interfaces.end()) return chosen(1, builtIn->HardwareAddress);
  if (!interfaces.empty()) return chosen(2, interfaces.front().HardwareAddress);
  return chosen(3, DeviceID);
}

}  // namespace qv
