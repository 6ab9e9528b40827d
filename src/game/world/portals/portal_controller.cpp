/*
 * Adds a lock to the common portal. The scene settings say whether it is charged; progress events
 * and requests to open it make the lock follow them, and use is refused with a tip until then.
 * Being enabled subscribes and shows the stored target, and being disabled undoes both.
 */
#include "game/world/portals/portal_controller.h"

#include "game/savedata/game_data_component.h"
#include "game/ui/base/form_text.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

void PortalController::Describe(Fields& fields) {
  DescribePortal(fields);
  fields("Lock", m_goLock);
}

int PortalController::Number() const { return MyGameEntry::MyGameData->CurrentDifficultyLevel(); }

void PortalController::OnEnabled() {
  m_subscriptions.Add<RequestEnterPortalEventArgs>(this,
                                                   [this](const auto& request) { OnRequestEnterPortalEvent(request); });
  m_subscriptions.Add<RequestEnablePortalEventArgs>(this, &PortalController::OnRequestEnablePortalEvent);
  m_subscriptions.Add<PortalProgressChangedEventArgs>(this, &PortalController::UpdatePortalStatus);
  // Disabling hid all the effects, so the stored target and style are shown again each time it is
  // enabled.
  SetData(TargetSceneIndex, StyleIndex);
}

void PortalController::OnDisabled() {
  m_subscriptions.Clear();
  ResetData();
}

void PortalController::SetData(int sceneIndex, int styleIndex) {
  ShowTarget(sceneIndex, styleIndex);
  UpdatePortalStatus();
}

void PortalController::UpdatePortalStatus() { m_goLock->SetActive(!MyGameEntry::MyGameSceneSetting->EnabledPortal()); }

void PortalController::ResetData() {
  ResetEffects();
  // When the game shuts down, the settings may have gone first.
  const bool isScenePortal =
      MyGameEntry::MyGameSceneSetting && MyGameEntry::MyGameSceneSetting->Portal.Get() == &Object();
  // The reference is dropped only if it points here, so that another portal registered since then
  // stays the scene's portal.
  if (isScenePortal) MyGameEntry::MyGameSceneSetting->Portal = nullptr;
}

void PortalController::SetScenePortal() { MyGameEntry::MyGameSceneSetting->Portal = &Object(); }

void PortalController::ClosePortal() {
  ClosePortal(StyleIndex);
  // This has to follow the call above, which turns the title on.
  m_goTitle->SetActive(false);
}

void PortalController::EnableInterActive(ObjectBaseEntity& user) {
  // Tested before the charge, so that a closed portal stays silent instead of showing the tip
  // about energy.
  if (!IsUsable) return;
  if (!MyGameEntry::MyGameSceneSetting->EnabledPortal())
    return ShowTip(Localize("Portal energy charge is not complete"));
  Portal::EnableInterActive(user);
}

void PortalController::OnRequestEnablePortalEvent() {
  // The old state must be read before the update. Success is announced only on the step from
  // locked to open, so a second request to an open portal announces nothing.
  const bool wasLocked = m_goLock->IsActiveSelf();
  UpdatePortalStatus();
  if (wasLocked && !m_goLock->IsActiveSelf()) Fire(EnablePortalSuccessEventArgs{.Target = &Object()}, this);
}

}  // namespace qv
