// The first two procedures: the launch applies the player's preferences, and the splash chooses the start-up road.
#pragma once

#include "game/shell/procedures/procedure_base.h"

namespace qv {

class ProcedureLaunch : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 private:
  void OnEnter() override;
  void OnUpdate(float, float) override;

  bool m_awaitsPlayer = false;  // until he has read that nothing will be kept
};

class ProcedureSplash : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 private:
  void OnUpdate(float, float) override;
};

}  // namespace qv
