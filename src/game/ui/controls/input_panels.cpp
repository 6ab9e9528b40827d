#include "game/ui/controls/input_panels.h"

#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

float InputPanelScale(float size) {
  return Lerp(MyGameEntry::MyGameData->MinPlayerInputSize, MyGameEntry::MyGameData->MaxPlayerInputSize, size);
}

}  // namespace qv
