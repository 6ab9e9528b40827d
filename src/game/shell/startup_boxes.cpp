#include "game/shell/startup_boxes.h"

#include "engine/core/log.h"

namespace qv::StartupBoxes {

// TODO(MessageBoxUIForm): show the box whose button quits.
void ShowLoadFailure() { Log::Error("The game's files could not be loaded."); }

}  // namespace qv::StartupBoxes
