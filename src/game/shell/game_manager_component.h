// The game-wide services that belong to no one system: gravity, the server's time, the notice and the administrators,
// log and tip requests, the on-screen controls' form, the screen's orientation and the restart.
#pragma once

#include <optional>
#include <string>

#include "engine/net/http.h"
#include "framework/base/framework_component.h"
#include "game/events/startup_events.h"
#include "game/shell/published_data.h"
#include "game/tables/game_enums.h"

namespace qv {
struct RequestUserCDKEYEventArgs;
struct RequestSetSoulBallCountEventArgs;
}  // namespace qv

namespace qv {

QV_ENUM(PublisherType, Pellory);

struct ShutdownRestartEventArgs : Event<ShutdownRestartEventArgs> {};
struct RequestPrintExceptionLogEventArgs : Event<RequestPrintExceptionLogEventArgs> {
  std::string Error;
};

class GameManagerComponent : public FrameworkComponent {
 public:
  // With the publisher, the folders under which the service files this build.
  static constexpr std::string_view PlatformChannel = "TapTap";
  static constexpr std::string_view CurrentSystemPlatForm = "Android";
  PublisherType Publisher = PublisherType::Pellory;

  float FixedUpdateTime = 0.02f;  // one logic step, in seconds
  Vec2 OriginGravityVector{0, -9.81f};
  bool CheckPackageVersionInfo = false;
  std::string CheckPackageVersionInfoURL = "Android/VersionInfo/PackageVersion.txt";  // see ServiceAddress

  // Developer switches.
  bool EnableTestPortal = false;
  bool HideDebugIcon = false;
  bool PrintPlayerFsmLog = false;
  bool PrintNPCFsmLog = false;
  bool PrintPartnerFsmLog = false;
  bool PrintEnemyFsmLog = false;
  // Whether Physics2DSyncTransforms files moved colliders at once; off, the next query files them.
  bool EnablePhysics2DSyncTransforms = true;

  // Empty until they have been fetched.
  std::optional<NoticeDataSet> MyNotice;
  std::optional<GMListData> MyGMList;
  // The retries that are left for the whole run.
  int ReDownLoadNoticeMaxCount = 2;
  int ReDownLoadGMListMaxCount = 2;

  // The latest date that a server has sent, and the real time (Clock::PreciseRealTime) at which it came.
  std::optional<Clock::WallTime> ServerTime;
  double CachedServerTimeGameTime = 0;

  void Describe(Fields& fields) override;

  // After placing something that is looked for in the same step.
  void Physics2DSyncTransforms() const;

  // Gravity is changed with SetWorldGravityDirectionEventArgs.
  Vec2 GravityDirection() const;
  float GravityAngle() const;
  // The rotation of whatever stands upright.
  float GravityRotation() const { return GravityAngle(); }
  // As long as gravity; it points to -x under the normal one.
  Vec2 HorizontalRightDirection() const { return -Perpendicular(GravityDirection()); }
  Vec2 GetGravityDirectionVector(Vec2 start, Vec2 end) const;
  Vec2 GetGravityDirectionProject(Vec2 velocity) const;
  Vec2 GetHorizontalDirectionProject(Vec2 velocity) const;
  // Where a-b crosses c-d. Touching is not crossing.
  static std::optional<Vec2> SegmentsInterPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

  // The server's time, run on by the game's; the device's until a server has answered.
  Clock::WallTime CurrentTime() const;
  std::string NoticeURL() const;
  std::string GMListURL() const;
  // In the current language, or else in Simplified Chinese; null when there is neither.
  const NoticeData* GetCurrentNoticeData() const;
  bool IsGM() const;
  void StartOrStopDownLoadNotice(bool start);
  void StartOrStopDownLoadGMList(bool start);

  // The code box of the settings form (game_manager_cdkey.cpp).
  void UseCDKEY(const std::string& cdkey);
  void SetSoulBall(BattleSoulBallType soulBall, int count);
  void OnRequestUserCDKEYEvent(const RequestUserCDKEYEventArgs& e);
  void OnRequestSetSoulBallCountEvent(const RequestSetSoulBallCountEventArgs& e);

  bool IsShowLoadSceneUIForm() const { return m_loadSceneUIFormCount > 0; }
  void StartShutdown();

 private:
  void OnWake() override;
  void OnStarted() override;
  void OnUpdate() override;

  void SetWorldGravity(Vec2 direction);
  void OnGetWebRequest(const HttpResponse& response);
  void ShowPlayerInputForm();
  void ClosePlayerInputForm();

  std::optional<int> m_playerInputMainUIForm;
  int m_loadSceneUIFormCount = 0;
  RoutineSlot m_corDownLoadNotice;
  RoutineSlot m_corDownLoadGMList;
};

// Whether the developer tools are offered: in a development run, and to an administrator.
bool MayUseDeveloperTools();

}  // namespace qv
