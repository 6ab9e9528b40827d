/*
 * Passes game events to an analytics sink, which is chosen at start but initialised only once the
 * game data is ready.
 */
#include "game/online/tap_db_component.h"

#include "game/events/online_events.h"
#include "game/online/online_support.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/constant.h"

namespace qv {

void TapDBComponent::OnStarted() {
  // A sink set before the start is kept; otherwise events go to a file in the data folder.
  if (!Sdk) Sdk = std::make_unique<FileAnalytics>(online::DataFolder() / "analytics.jsonl");
  Subscribe<InitGameDataFinishedEventArgs>(this, &TapDBComponent::OnInitGameDataFinished);
  Subscribe<RequestCollectEventEventArgs>(
      this, [this](const RequestCollectEventEventArgs& request) { FireEvent(request.EventKey, request.EventValue); });
}

// The order matters: the sink is initialised, then told the user, and only then given its first
// event from here, so InitAllData is sent with the user already set.
void TapDBComponent::OnInitGameDataFinished() {
  const DRServerConfig& server = online::ServerConfig();
  Sdk->Init({.ClientID = server.TapClientID,
             .Channel = Channel,
             .GameVersion = Constant::ApplicationVersion,
             .IsDomestic = server.TapLoginIsCN,
             .CollectAdvertiserId = true});
  // The user stays as set here, so a first login shows from the next launch on.
  Sdk->SetUser(MyGameEntry::MyTap->UserID(), MyGameEntry::MyTap->UserName());
  FireEvent("InitAllData", fmt::format("{}", MyGameEntry::MyGameData->TotalGameTime()));
}

}  // namespace qv
