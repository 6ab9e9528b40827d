// Holds the player's input for the whole run, as MyGameEntry::MyInput, and feeds it from the keyboard.
#pragma once

#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/services/input/input_source.h"

namespace qv {

struct SetAllwaysEnableRunValueEventArgs : Event<SetAllwaysEnableRunValueEventArgs> {
  bool Value = false;
};

class InputControllerComponent : public FrameworkComponent, public IInputDataBase {
 public:
  // Whether the lightest push of the stick runs rather than walks.
  bool AllwaysEnableRun() const { return m_allwaysEnableRun; }

  void InitAllData();

 private:
  void OnStarted() override;
  void OnSetAllwaysEnableRunValueEvent(const SetAllwaysEnableRunValueEventArgs& request);
  void OnUpdateEvent();
  void OnFixedUpdateStartEvent();
  void OnFixedUpdateEndEvent();
  void ReadDirectionKeys();
  void ReadDefendKey();
  void ReadActionKeys();

  bool m_allwaysEnableRun = true;
  Vec2 m_directionKeys{0, 0};
};

}  // namespace qv
