#include "game/ui/base/framix_form.h"

#include <filesystem>

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "game/shell/framix_group_helper.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/controls/player_input_main_ui_form.h"
#include "game/ui/status/hero_status_main_ui_form.h"

namespace qv {
namespace {

// The frame of a form's window, and what it keeps between itself and the status display or the screen's edge, in
// canvas units.
constexpr std::string_view kWindowName = "Window";
constexpr float kStatusMargin = 8;

// Where the part shows on the screen: its bounds, less what a mask above it cuts away; nothing when that is all of it.
std::optional<Rect> ClippedBounds(const RectTransform& part) {
  Rect area = part.WorldBounds();
  if (const std::optional<Rect> clip = CanvasStateOf(part.Object()).Clip) {
    area.Min = Vec2(std::max(area.Min.x, clip->Min.x), std::max(area.Min.y, clip->Min.y));
    area.Max = Vec2(std::min(area.Max.x, clip->Max.x), std::min(area.Max.y, clip->Max.y));
    if (area.Min.x >= area.Max.x || area.Min.y >= area.Max.y) return std::nullopt;
  }
  return area;
}

}  // namespace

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

void FramixForm::CoverPlay() {
  m_overlay.Begin(Id(), this);
  if (MenuOverlay::KeepsStatusInView(Id())) FitUnderStatus();
  ClearWhatItCovers();
}

SceneObject* FramixForm::WindowFrame() const {
  const auto windows = Object().FindAllInChildren<RectTransform>();
  const auto found = std::ranges::find(windows, std::string_view(kWindowName), [](const RectTransform* frame) {
    return std::string_view(frame->Object().Name);
  });
  return found == windows.end() ? nullptr : &(*found)->Object();
}

std::optional<Rect> FramixForm::DrawnWindowArea() const {
  const SceneObject* window = WindowFrame();
  if (!window) return std::nullopt;
  std::optional<Rect> drawn;
  for (const RectTransform* part : window->FindAllInChildren<RectTransform>()) {
    if (!part->Object().IsActiveInHierarchy() || !part->Object().Find<Graphic>()) continue;
    // What a list holds past its mask shows nowhere.
    if (const std::optional<Rect> shown = ClippedBounds(*part)) Extend(drawn, *shown);
  }
  return drawn;
}

// A window that leaves the status display in view lies under its rows: the health, the purse and the menu buttons,
// and the vial, the banner, the companion and the minimap under them. It is lowered, and made smaller where the screen
// is too low for it, as it is on one wider than 2:1.
void FramixForm::FitUnderStatus() {
  const auto* hud = dynamic_cast<const HeroStatusMainUIForm*>(UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm));
  SceneObject* found = WindowFrame();
  if (!hud || !found) return;
  SceneObject& window = *found;
  if (!m_windowAsMade) m_windowAsMade.emplace(window.LocalPosition(), window.LocalScale());
  window.SetLocalPosition(m_windowAsMade->first);
  window.SetLocalScale(m_windowAsMade->second);
  RebuildLayout(Object());
  const std::optional<Rect> drawn = DrawnWindowArea();
  if (!drawn) return;
  const float unit = window.Scale().y / window.LocalScale().y;
  const float margin = kStatusMargin * unit;
  const Rect safe = Screen::Get().SafeArea();
  float ceiling = safe.Max.y;
  for (const Rect& part : hud->RowAreasInView()) {
    if (part.Min.x < drawn->Max.x && drawn->Min.x < part.Max.x) ceiling = std::min(ceiling, part.Min.y - margin);
  }
  if (drawn->Max.y <= ceiling) return;
  const float room = ceiling - (safe.Min.y + margin);
  const float shrink = std::clamp(room / drawn->Size().y, 0.f, 1.f);
  const Vec2 pivot = window.Position();
  window.SetLocalScale(window.LocalScale() * shrink);
  const float top = pivot.y + (drawn->Max.y - pivot.y) * shrink;
  window.SetPosition(pivot + Vec2(0, ceiling - top));
}

// The controls go as one, as every full-screen window takes them; the status display's pieces one by one.
void FramixForm::ClearWhatItCovers() {
  const std::optional<Rect> drawn = DrawnWindowArea();
  if (!drawn) return;
  const Rect covered = drawn->Grown(Vec2(-1));
  if (MenuOverlay::KeepsStatusInView(Id())) {
    if (auto* hud = dynamic_cast<HeroStatusMainUIForm*>(UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm))) {
      hud->HidePartsUnder(covered, this);
    }
  }
  const auto* controls =
      dynamic_cast<const PlayerInputMainUIForm*>(UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm));
  if (!controls) return;
  const std::vector<Rect> areas = controls->PanelAreasInView();
  if (std::ranges::any_of(areas, [&](const Rect& area) { return area.Overlaps(covered); })) {
    m_overlay.TakeControlsAway(this);
  }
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
  if (isShutdown) return;
  m_overlay.End(this);
  if (auto* hud = dynamic_cast<HeroStatusMainUIForm*>(UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm))) {
    hud->ShowPartsHiddenBy(this);
  }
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
