#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/online/device_id_component.h"
#include "game/online/tap_anti_addiction_component.h"
#include "game/online/tap_db_component.h"
#include "game/online/tap_sdk_component.h"

namespace qv {

void RegisterOnlineClasses() {
  ComponentTypes::Add<DeviceIDComponent>("DeviceIDComponent");
  ComponentTypes::Add<TapAntiAddictionComponent>("TapAntiAddictionComponent");
  ComponentTypes::Add<TapDBComponent>("TapDBComponent");
  ComponentTypes::Add<TapSDKComponent>("TapSDKComponent");
}

}  // namespace qv
