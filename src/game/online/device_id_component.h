// The id of this device, which stands in for an account: MyGameEntry::MyDeviceID.
#pragma once

#include <string>

#include "framework/base/framework_component.h"

namespace qv {

class DeviceIDComponent : public FrameworkComponent {
 public:
  // Hexadecimal digits. Known before any service starts, and the same in every run.
  std::string DeviceID;

  // That of "en0", or else of any network interface, or else the device id.
  std::string GetMacAddress() const;

 private:
  void OnWake() override;
};

}  // namespace qv
