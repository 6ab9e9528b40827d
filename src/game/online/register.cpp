#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/online/bugly_component.h"
#include "game/online/cos_server_component.h"
#include "game/online/device_id_component.h"
#include "game/online/login_ui_form.h"
#include "game/online/notice_ui_form.h"
#include "game/online/tap_anti_addiction_component.h"
#include "game/online/tap_db_component.h"
#include "game/online/tap_sdk_component.h"

namespace qv {

void RegisterOnlineClasses() {
  ComponentTypes::Add<BuglyComponent>("BuglyComponent");
  ComponentTypes::Add<CosServerComponent>("CosServerComponent");
  ComponentTypes::Add<DeviceIDComponent>("DeviceIDComponent");
  ComponentTypes::Add<LoginUIForm>("LoginUIForm");
  ComponentTypes::Add<NoticeUIForm>("NoticeUIForm");
  ComponentTypes::Add<TapAntiAddictionComponent>("TapAntiAddictionComponent");
  ComponentTypes::Add<TapDBComponent>("TapDBComponent");
  ComponentTypes::Add<TapSDKComponent>("TapSDKComponent");
}

}  // namespace qv
