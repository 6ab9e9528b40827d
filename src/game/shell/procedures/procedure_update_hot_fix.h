// Waits for the hot-fix script to load. When it does not, the bridge shows its own box.
#pragma once

#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/procedures/procedure_base.h"

namespace qv {

class ProcedureUpdateHotFix : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnUpdate(float, float) override;
  void OnUpdateHotfixStatusChanged(const UpdateHotFixStatusEventArgs& change);

  bool m_changeToPreload = false;
};

// A place for a script to park the game in; the game itself never enters it.
class ProcedureHotFixLocal : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }
};

}  // namespace qv
