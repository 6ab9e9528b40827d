#include "game/ui/base/framix_form.h"

#include <filesystem>

#include "game/shell/framix_group_helper.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"

namespace qv {

void FramixForm::Describe(Fields& fields) {
  fields("DepthFactor", DepthFactor);
  fields("ResetDepth", ResetDepth);
  fields("ResetPanelSize", ResetPanelSize);
}

UIFormId FramixForm::Id() const {
  return ParseEnum<UIFormId>(std::filesystem::path(AssetName()).stem().string()).value_or(UIFormId::Null);
}

void FramixForm::OnInit(const UserData& userData) {
  UIFormLogic::OnInit(userData);
  FadeTime = 0;
  m_CachedCanvas = &Object().GetOrAdd<Canvas>();
  if (ResetDepth) {
    m_CachedCanvas->OverrideSorting = true;
    m_originalDepth = m_CachedCanvas->SortingOrder;
  }
  m_CanvasGroup = &Object().GetOrAdd<CanvasGroup>();
  ResetRecttfSize();
  LocalizeTexts();
  if (ResetPanelSize) FitMainPanel();
}

void FramixForm::LocalizeTexts() {
  for (Text* text : Object().FindAllInChildren<Text>()) {
    if (!text->Value.empty()) text->Value = Localize(text->Value);
  }
}

void FramixForm::FitMainPanel() {
  const SceneObject* panel = Object().Find("MainPanel");
  if (!panel) return Log::Error("{}：找不到MainPanel", Object().Name);
  RectTransform* frame = panel->Find<RectTransform>();
  if (!frame) return Log::Error("rtf == null");
  MyGameEntry::MyUIFill->ResetPanelSize(*frame);
}

void FramixForm::ResetRecttfSize() {
  Object().GetOrAdd<RectTransform>().FillParent();
  Object().SetLocalRotation(0);
}

void FramixForm::OnOpen(const UserData& userData) {
  UIFormLogic::OnOpen(userData);
  FadeIn();
}

void FramixForm::OnResume() {
  UIFormLogic::OnResume();
  StopAllRoutines();
  FadeIn();
}

void FramixForm::FadeIn() {
  ResetRecttfSize();
  m_CanvasGroup->Alpha = 0;
  if (IsActive()) StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

void FramixForm::OnClose(bool isShutdown, const UserData& userData) {
  UIFormLogic::OnClose(isShutdown, userData);
  m_subscriptions.Clear();
  if (!isShutdown) m_overlay.End(this);
}

void FramixForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  const int depth = m_originalDepth + FramixGroupHelper::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup;
  // Nested canvases and particles keep their offsets from the form's own canvas.
  const int change = depth - Depth();
  for (Drawable* drawable : Object().FindAllInChildren<Drawable>()) drawable->SortingOrder += change;
  m_goTopMask.Show();
  m_goBottomMask.Hide();
}

void FramixForm::Close(bool ignoreFade) {
  StopAllRoutines();
  // A paused form runs no routines, and nobody would see it fade.
  if (ignoreFade || !IsActive()) return UIExtension::CloseUIForm(*this);
  StartRoutine(FadeOutAndClose());
}

Routine FramixForm::FadeOutAndClose() {
  m_goTopMask.Show();
  m_goBottomMask.Show();
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
  UIExtension::CloseUIForm(*this);
}

void FramixForm::CloseOnClick(const Child<Button>& button) {
  button.OnClick([this] { Close(true); }, UISoundID::Close);
}

void FramixForm::PlayUISound(int uiSoundId) { SoundExtension::PlayUISound(uiSoundId); }

}  // namespace qv
