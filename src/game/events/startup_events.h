// The start-up handshake with the hot-fix script, and two requests to the application itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

QV_ENUM(LogType, Error, Assert, Warning, Log, Exception);

// The handshake, in its order. The script fires the ready, start-init and start-game steps.
struct RequestInitGameDataEventArgs : Event<RequestInitGameDataEventArgs> {};
struct ReadyInitGameDataEventArgs : Event<ReadyInitGameDataEventArgs> {};
struct RequestStartCacheDataTableRowEventArgs : Event<RequestStartCacheDataTableRowEventArgs> {};
struct CachedDataRowFinishedEventArgs : Event<CachedDataRowFinishedEventArgs> {};
struct ReadyInitGameDataFinishedEventArgs : Event<ReadyInitGameDataFinishedEventArgs> {};
struct GameAssetsIsReadyEventArgs : Event<GameAssetsIsReadyEventArgs> {};
// Every component reads its saved object and its tables.
struct StartInitGameDataEventArgs : Event<StartInitGameDataEventArgs> {};
struct InitGameDataFinishedEventArgs : Event<InitGameDataFinishedEventArgs> {};
struct RequestStartGameEventArgs : Event<RequestStartGameEventArgs> {};

// Lets a service's callback write to the log from any thread.
struct RequestPrintLogEventArgs : Event<RequestPrintLogEventArgs> {
  LogType PrintType = LogType::Log;
  std::vector<std::string> Log;
  std::string Exception;  // written once per line when the type is Exception
};
struct RequestShutdownRestartEventArgs : Event<RequestShutdownRestartEventArgs> {};

// Offered to scripts; the game neither fires nor hears these.
struct PreloadFinishedEventArgs : Event<PreloadFinishedEventArgs> {};
struct OnApplicationFocusChangedEventArgs : Event<OnApplicationFocusChangedEventArgs> {
  bool Focus = false;
};

}  // namespace qv
