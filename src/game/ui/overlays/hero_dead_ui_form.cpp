/*
 * Shows the death message and, on confirming, closes, runs the caller's callback and, if asked to,
 * starts the journey home behind the mask. A successful revival closes the dialog without a click.
 */
#include "game/ui/overlays/hero_dead_ui_form.h"

#include "framework/ui/ui_component.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/overlays/mask_ui_form.h"

namespace qv {
namespace {

constexpr float kFadeSeconds = 1;

// The dialog is gone by the time the screen is covered, so the UI itself owns the callback.
void GoHomeBehindMask() {
  UIComponent* ui = MyGameEntry::UI.Get();
  const auto goHome = [ui] {
    // These requests run as the mask's open callback, so the scene change, the health and the
    // blood vials are all dealt with out of the player's sight.
    Fire(RequestChangeSceneEventArgs{.SceneIndex = MyGameEntry::MyDataTable->GetVillageScene()->Id()}, ui);
    Fire(RequestResetHeroHPEventArgs{}, ui);
    Fire(RequestSetHeroBloodVialDefaultValueEventArgs{}, ui);
  };
  UIExtension::OpenUIForm(UIFormId::MaskUIForm,
                          MaskUIFormData{.m_maskTime = MaskUIFormData::kJourneyTime, .m_onOpenCallBack = {ui, goHome}});
}

}  // namespace

void HeroDeadUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  FadeTime = kFadeSeconds;
  // No click sound is given here because OnConfirm plays its own.
  m_btnConfirm.OnClick(&HeroDeadUIForm::OnConfirm, UISoundID::Null);
}

void HeroDeadUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<HeroDeadUIFormData>();
  Listen<HeroReliveSuccessEventArgs>([this] { Close(true); });
  CoverPlay();
  m_txtContent->Value = Localize(m_data.DeadContent);
}

void HeroDeadUIForm::OnConfirm() {
  Close(true);
  PlayButtonSound(UISoundID::Close);
  // Runs in both cases, before the way home begins; BackVillage only adds the journey.
  m_data.CallBack();
  if (m_data.BackVillage) GoHomeBehindMask();
}

}  // namespace qv
