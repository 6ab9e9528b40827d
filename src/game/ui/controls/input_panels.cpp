#include "game/ui/controls/input_panels.h"

#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

float InputPanelScale(float size) {
  return Lerp(MyGameEntry::MyGameData->MinPlayerInputSize, MyGameEntry::MyGameData->MaxPlayerInputSize, size);
}

void ApplyStoredInputLayout(std::span<const Ref<SceneObject>> panels) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  for (int i = 0; i < std::ssize(panels); ++i) {
    if (!panels[i]) continue;
    panels[i]->SetLocalPosition(saved.GetInputPanelData(i));
    panels[i]->SetLocalScale(Vec2(InputPanelScale(i == 0 ? saved.InputDirectionSize() : saved.InputOperatorSize())));
  }
}

}  // namespace qv
