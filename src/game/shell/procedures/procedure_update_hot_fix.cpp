/*
 * Starts the hot-fix script or, with the hot fix off, initialises the resources, and moves on to
 * the preload once either has raised m_changeToPreload.
 */
#include "game/shell/procedures/procedure_update_hot_fix.h"

#include "framework/resource/resource_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/procedures/procedure_preload.h"

namespace qv {

void ProcedureUpdateHotFix::OnEnter() {
  // Lowered before either start, so that an answer that comes at once is not wiped out.
  m_changeToPreload = false;
  if (!MyGameEntry::MyHotFix->EnableHotFix) {
    return MyGameEntry::Resource->InitResources({this, [this] { m_changeToPreload = true; }});
  }
  m_subscriptions.Add(this, &ProcedureUpdateHotFix::OnUpdateHotfixStatusChanged);
  MyGameEntry::MyHotFix->InitiaHotFixConponent();
}

void ProcedureUpdateHotFix::OnUpdate(float, float) {
  if (m_changeToPreload) ChangeState<ProcedurePreload>();
}

void ProcedureUpdateHotFix::OnUpdateHotfixStatusChanged(const UpdateHotFixStatusEventArgs& change) {
  // Any other status leaves the game waiting here.
  if (change.Status == UpdateHotFixStatus::Success) m_changeToPreload = true;
}

}  // namespace qv
