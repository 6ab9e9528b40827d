// Holds the player's input for the whole run, as MyGameEntry::MyInput, and feeds it from the keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/key.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/services/input/input_source.h"

namespace qv {

struct SetAllwaysEnableRunValueEventArgs : Event<SetAllwaysEnableRunValueEventArgs> {
  bool Value = false;
};
struct RequestSetPlayerInputStatusEventArgs;

class InputControllerComponent : public FrameworkComponent, public IInputDataBase {
 public:
  // Whether the lightest push of the stick runs rather than walks.
  bool AllwaysEnableRun() const { return m_allwaysEnableRun; }

  void InitAllData();
  // Whether a hold of the game's own is in force, which keeps the hero from harm, or ended less than
  // kGuardAfterHold seconds ago: the player has a moment to act before any blow can reach him.
  bool GuardsHero() const;
  // Keeps him from harm for that moment from now, as at the end of a hold.
  void GuardHeroAMoment();
  static constexpr float kGuardAfterHold = 0.5f;

 private:
  void OnStarted() override;
  void OnSetAllwaysEnableRunValueEvent(const SetAllwaysEnableRunValueEventArgs& request);
  void OnRequestSetPlayerInputStatusEvent(const RequestSetPlayerInputStatusEventArgs& request);
  // Whether a hold that keeps the hero from harm is in force.
  bool IsGuarding() const;
  void OnUpdateEvent();
  void OnFixedUpdateStartEvent();
  void OnFixedUpdateEndEvent();
  void ReadDirectionKeys();
  void ReadDefendKey();
  void ReadActionKeys();
  void DropPressLetGoUnderAHold();

  bool m_allwaysEnableRun = true;
  Vec2 m_directionKeys{0, 0};
  struct Hold {
    const Tracked* Holder;
    bool GuardsHero;
  };
  // Those who switched the input off and have not switched it on again, by sender. It stays off while any of them
  // holds it, so that a menu closed over a scripted scene gives back its own hold and not the scene's.
  std::vector<Hold> m_outputHolders;
  std::optional<std::int64_t> m_guardEndStep;
  // The last key that was pressed while play took input, until the hero's step has used its press.
  struct PendingPress {
    Key Down;
    InputOperateType Operate;
  };
  std::optional<PendingPress> m_pendingPress;
};

}  // namespace qv
