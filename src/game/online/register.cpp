/*
 * Enters the online components, forms and list rows in ComponentTypes, each under a string equal
 * to its class name. It holds no state of its own and consists of a single function.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/online/ads/advert_component.h"
#include "game/online/ads/billboard.h"
#include "game/online/ads/reelcast_ads_component.h"
#include "game/online/ads/top_on_component.h"
#include "game/online/bugly_component.h"
#include "game/online/cos_server_component.h"
#include "game/online/device_id_component.h"
#include "game/online/login_ui_form.h"
#include "game/online/mail/mail_box.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/mail/mail_box_ui_form.h"
#include "game/online/notice_ui_form.h"
#include "game/online/tap_anti_addiction_component.h"
#include "game/online/tap_db_component.h"
#include "game/online/tap_sdk_component.h"

namespace qv {

// The type and its string are written separately, and the compiler does not compare them: renaming
// a class leaves its string as it was, and a mistyped string still builds. Whatever looks a class
// up by name depends on the string, so change it only together with those uses. A new class needs
// its header included above and a line here.
void RegisterOnlineClasses() {
  ComponentTypes::Add<AdvertComponent>("AdvertComponent");
  ComponentTypes::Add<BillboardItem>("BillboardItem");
  ComponentTypes::Add<BillboardUIForm>("BillboardUIForm");
  ComponentTypes::Add<BuglyComponent>("BuglyComponent");
  ComponentTypes::Add<CosServerComponent>("CosServerComponent");
  ComponentTypes::Add<DeviceIDComponent>("DeviceIDComponent");
  ComponentTypes::Add<LoginUIForm>("LoginUIForm");
  ComponentTypes::Add<MailBox>("MailBox");
  ComponentTypes::Add<MailBoxComponent>("MailBoxComponent");
  ComponentTypes::Add<MailBoxTitleItem>("MailBoxTitleItem");
  ComponentTypes::Add<MailBoxUIForm>("MailBoxUIForm");
  ComponentTypes::Add<ReelcastAdsComponent>("ReelcastAdsComponent");
  ComponentTypes::Add<NoticeUIForm>("NoticeUIForm");
  ComponentTypes::Add<TapAntiAddictionComponent>("TapAntiAddictionComponent");
  ComponentTypes::Add<TapDBComponent>("TapDBComponent");
  ComponentTypes::Add<TapSDKComponent>("TapSDKComponent");
  ComponentTypes::Add<TopOnComponent>("TopOnComponent");
}

}  // namespace qv
