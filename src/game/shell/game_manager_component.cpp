/*
 * Answers game-wide requests that arrive as events. OnStarted subscribes the handlers, adds the
 * web response listener and starts the notice and administrator downloads, so none of these
 * requests is heard before it has run. Most handlers hand the work straight to the log, the tip
 * form or the orientation setting; gravity, the input form and the restart go through methods of
 * the class. The gravity queries at the end keep no state here and ask WorldGravity on each call.
 */
#include "game/shell/game_manager_component.h"

#include "engine/physics/physics.h"
#include "framework/framework.h"
#include "framework/net/web_request_component.h"
#include "framework/ui/ui_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/events/ui_events.h"
#include "game/savedata/default_setting_helper.h"
#include "game/services/world_gravity.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/orientation_setting.h"
#include "game/ui/controls/player_input_main_ui_form.h"
#include "game/ui/overlays/tip_ui_form.h"

namespace qv {
namespace {

// Each line is logged at the level that PrintType selects. Assert lines are dropped, and a type
// without a case of its own is logged as Info.
void PrintLog(const RequestPrintLogEventArgs& request) {
  for (const std::string& line : request.Log) {
    switch (request.PrintType) {
      case LogType::Error: Log::Write(LogLevel::Error, line); break;
      case LogType::Assert: break;
      case LogType::Warning: Log::Write(LogLevel::Warning, line); break;
      case LogType::Exception:
        if (!request.Exception.empty()) Log::Write(LogLevel::Error, request.Exception);
        break;
      default: Log::Write(LogLevel::Info, line);
    }
  }
}

// The divisor is a float so that the hundredths survive: 0.127 becomes 13, then 0.13.
float SnapToHundredths(float value) { return RoundToInt(value * 100) / 100.f; }

}  // namespace

void GameManagerComponent::Describe(Fields& fields) {
  fields("Publisher", Publisher);
  fields("FixedUpdateTime", FixedUpdateTime);
  fields("OriginGravityVector", OriginGravityVector);
  fields("CheckPackageVersionInfo", CheckPackageVersionInfo);
  fields("CheckPackageVersionInfoURL", CheckPackageVersionInfoURL);
  fields("HideDebugIcon", HideDebugIcon);
}

void GameManagerComponent::Physics2DSyncTransforms() const {
  // Find may yield null, so a call made without physics does nothing.
  if (Physics* physics = Physics::Find(); physics && EnablePhysics2DSyncTransforms) physics->SyncTransforms();
}

void GameManagerComponent::OnWake() { DefaultSettingHelper::EnableSaveData = true; }

void GameManagerComponent::OnStarted() {
  Subscribe<RequestShutdownRestartEventArgs>(this, &GameManagerComponent::StartShutdown);
  Subscribe<ShutdownRestartEventArgs>(this, [] { Framework::Shutdown(ShutdownType::Restart); });
  Subscribe<SetWorldGravityDirectionEventArgs>(
      this, [this](const SetWorldGravityDirectionEventArgs& request) { SetWorldGravity(request.Direction); });
  Subscribe<RequestPrintLogEventArgs>(this, [](const RequestPrintLogEventArgs& request) { PrintLog(request); });
  Subscribe<RequestPrintExceptionLogEventArgs>(
      this, [](const RequestPrintExceptionLogEventArgs& request) { Log::Write(LogLevel::Error, request.Error); });
  Subscribe<RequestShowTipEventArgs>(this, [](const RequestShowTipEventArgs& tip) {
    TipUIForm::Show({.TipContent = tip.TipContent, .Plain = tip.Plain});
  });
  Subscribe<RequestShowPlayerInputMainUIFormEventArgs>(this, &GameManagerComponent::ShowPlayerInputForm);
  Subscribe<RequestClosePlayerInputMainUIFormEventArgs>(this, &GameManagerComponent::ClosePlayerInputForm);
  // A request that comes during a running download is ignored, so it does not start that download
  // over.
  Subscribe<RequestReDownLoadNoticeEventArgs>(this, [this] {
    if (!m_corDownLoadNotice.IsRunning()) StartOrStopDownLoadNotice(true);
  });
  // A count and not a flag, so that overlapping forms work: after two openings and one closing it
  // is 1, and IsShowLoadSceneUIForm still holds.
  Subscribe<OpenLoadSceneUIFormSuccessEventArgs>(this, [this] { ++m_loadSceneUIFormCount; });
  Subscribe<CloseLoadSceneUIFormSuccessEventArgs>(this, [this] { --m_loadSceneUIFormCount; });
  Subscribe<RequestUserCDKEYEventArgs>(this, &GameManagerComponent::OnRequestUserCDKEYEvent);
  Subscribe<RequestSetSoulBallCountEventArgs>(this, &GameManagerComponent::OnRequestSetSoulBallCountEvent);
  Subscribe<RequestSetScreenOrientationEventArgs>(this, [] { OrientationSetting::Flip(); });

  // Added before the downloads below start, so that none of their responses can come ahead of the
  // listener.
  MyGameEntry::WebRequest->DOnGetWebRequestHead.Add(this, &GameManagerComponent::OnGetWebRequest);
  StartOrStopDownLoadNotice(true);
  StartOrStopDownLoadGMList(true);
}

void GameManagerComponent::OnUpdate() {
  if (!Framework::Get().Options().Development) OrientationSetting::KeepLandscape();
}

// The hot fix side is shut down first, because the event leads to Framework::Shutdown through the
// handler in OnStarted.
void GameManagerComponent::StartShutdown() {
  MyGameEntry::MyHotFix->ShutDown();
  Fire(ShutdownRestartEventArgs{}, this);
}

void GameManagerComponent::ShowPlayerInputForm() {
  // Closing the form leaves its id in place, so the id alone does not prove that the form is open;
  // HasUIForm decides.
  if (m_playerInputMainUIForm && MyGameEntry::UI->HasUIForm(*m_playerInputMainUIForm)) return;
  const PlayerInputMainUIFormData controls{.IInput = MyGameEntry::MyInput.Get()};
  // A request that comes while the form is still loading opens nothing, and must not lose its id.
  if (const auto id = UIExtension::OpenUIForm(UIFormId::PlayerInputMainUIForm, controls)) m_playerInputMainUIForm = id;
}

void GameManagerComponent::ClosePlayerInputForm() {
  if (m_playerInputMainUIForm) MyGameEntry::UI->CloseUIForm(*m_playerInputMainUIForm);
}

// The old vector has to be read before SetGravity replaces it. The new one is snapped first, so
// small noise raises no event: from (0, -9.81), a request for (0.004, -9.812) becomes (0, -9.81)
// again and nothing is fired. The vector's length counts as well as its direction.
void GameManagerComponent::SetWorldGravity(Vec2 direction) {
  const Vec2 before = GravityDirection();
  const Vec2 after(SnapToHundredths(direction.x), SnapToHundredths(direction.y));
  Physics::Get().SetGravity(after);
  if (after != before) Fire(WorldGravityDirectionChangedEventArgs{.OldDirection = before, .NewDirection = after}, this);
}

Vec2 GameManagerComponent::GravityDirection() const { return WorldGravity::Vector(); }

float GameManagerComponent::GravityAngle() const { return WorldGravity::Angle(); }

// Removing the horizontal part leaves the part along gravity's line, which may point against
// gravity. Under (0, -9.81), going from (1, 2) to (4, 6) gives (3, 4) - (3, 0) = (0, 4).
Vec2 GameManagerComponent::GetGravityDirectionVector(Vec2 start, Vec2 end) const {
  return end - start - WorldGravity::HorizontalPart(end - start);
}

Vec2 GameManagerComponent::GetGravityDirectionProject(Vec2 velocity) const {
  return WorldGravity::VerticalPart(velocity);
}

Vec2 GameManagerComponent::GetHorizontalDirectionProject(Vec2 velocity) const {
  return WorldGravity::HorizontalPart(velocity);
}

std::optional<Vec2> GameManagerComponent::SegmentsInterPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // The ends c and d lie on opposite sides of a-b when their cross products differ in sign. An end
  // on the line gives 0 and fails the strict test.
  const bool abSeparatesCd = Cross(b - a, c - a) * Cross(b - a, d - a) < 0;
  const bool cdSeparatesAb = Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
  if (!abSeparatesCd || !cdSeparatesAb) return std::nullopt;
  // The divisor cannot be 0 here, since parallel segments fail the tests above. For (0, 0)-(2, 2)
  // and (0, 2)-(2, 0) the factor is -4 / -8 = 0.5, which gives (1, 1).
  return a + (b - a) * (Cross(c - a, d - c) / Cross(b - a, d - c));
}

}  // namespace qv
