/*
 * Measures the screen, then works out the canvas size and the safe area in canvas units, which
 * ResetPanelSize uses to place a panel. A change of resolution arrives as an event: the index is
 * stored, read back and turned into a size of the measured shape. The measuring has to come first,
 * since SetResolution may divide by the ratio, which is 0 until then.
 */
#include "game/ui/base/ui_auto_fill_adaptation_component.h"

#include "engine/render/screen.h"
#include "framework/setting/setting_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr std::string_view kResolutionKey = "GameSreenResolutionIndex";
constexpr int kFinestResolution = UIAutoFillAdaptationComponent::ScreenResolutionSet.size() - 1;

int ClampResolutionIndex(int index) { return std::clamp(index, 0, kFinestResolution); }

}  // namespace

void UIAutoFillAdaptationComponent::Describe(Fields& fields) {
  fields("Canvas", m_cvUI);
  fields("Scaler", m_cvs);
  fields("Test", Test);
  fields("TestWidth", TestWidth);
  fields("TestHeight", TestHeight);
  fields("SafeAreaMin", OriginSafeArea.Min);
  fields("SafeAreaMax", OriginSafeArea.Max);
}

void UIAutoFillAdaptationComponent::OnStarted() {
  Subscribe(this, &UIAutoFillAdaptationComponent::OnRequestSetScreenResolution);
  InitUIResolutionData();
}

void UIAutoFillAdaptationComponent::MeasureScreen() {
  if (Test) {
    // The safe area is left as the fields set it, so it must be given in pixels of this pretended
    // screen and must not be empty: its sides are divided by later.
    OriginResolutionSize = OriginScreenSize = Vec2(TestWidth, TestHeight);
  } else {
    const Screen& screen = Screen::Get();
    OriginResolutionSize = Vec2(screen.WindowSize);
    OriginScreenSize = Vec2(screen.Size());
    OriginSafeArea = screen.SafeArea();
  }
  OriginHeightWidthRatio = OriginScreenSize.y / OriginScreenSize.x;
}

void UIAutoFillAdaptationComponent::InitUIResolutionData() {
  MeasureScreen();
  const Vec2 screen = OriginScreenSize;
  const Vec2 safe = OriginSafeArea.Size();
  const Vec2 design = OriginUIResolution;
  const bool widerThanDesign = safe.y / safe.x < design.y / design.x;
  if (widerThanDesign) {
    // Scaled so that the safe height alone, not the whole screen, gets the design's 640 units. A
    // 2400x1000 screen whose safe area runs from x 100 to 2300 gets a canvas of 1536x640, and a
    // panel 1408 wide that starts at 64.
    const float height = design.y * screen.y / safe.y;
    NewUIResolution = {height * screen.x / screen.y, height};
  } else {
    NewUIResolution = {design.x, std::trunc(design.x * screen.y / screen.x)};
  }
  // Pixels become canvas units by their share of the screen's height: on 1600x1200 the canvas is
  // 1280x960, so 60 pixels cut off the top make 48 units.
  TopEmptySize = (screen.y - OriginSafeArea.Max.y) / screen.y * NewUIResolution.y;
  BottomEmptySize = OriginSafeArea.Min.y / screen.y * NewUIResolution.y;
  VerticalSize = NewUIResolution.y - TopEmptySize - BottomEmptySize;
  HorizontalSize = VerticalSize * safe.x / safe.y;
  m_cvs->ReferenceResolution = NewUIResolution;
  m_cvs->Apply();
}

void UIAutoFillAdaptationComponent::ResetPanelSize(RectTransform& panel) const {
  panel.SetSpan(kAxisX, NewUIResolution.x * OriginSafeArea.Min.x / OriginScreenSize.x, HorizontalSize);
  panel.SetSpan(kAxisY, BottomEmptySize, VerticalSize);
}

int UIAutoFillAdaptationComponent::ScreenResolutionIndex() const {
  return MyGameEntry::Setting->GetInt(kResolutionKey, kFinestResolution);
}

void UIAutoFillAdaptationComponent::SetScreenResolutionIndex(int index) {
  MyGameEntry::Setting->SetInt(kResolutionKey, index);
}

void UIAutoFillAdaptationComponent::OnRequestSetScreenResolution(const RequestSetScreenResolutionEventArgs& request) {
  SetScreenResolutionIndex(ClampResolutionIndex(request.ResolutionIndex));
  ApplyStoredResolution();
}

void UIAutoFillAdaptationComponent::ApplyStoredResolution() {
  // Clamped here too, because SetScreenResolutionIndex stores whatever index it is given.
  SetResolution(ScreenResolutionSet[ClampResolutionIndex(ScreenResolutionIndex())]);
}

void UIAutoFillAdaptationComponent::SetResolution(Vec2 size) {
  IVec2 pixels{RoundToInt(size.x), RoundToInt(size.y)};
  const Vec2 asked(pixels);
  // One side only ever grows. For 800x400, a 2400x1000 screen gives 960x400, and a 1600x1200 one
  // gives 800x600.
  if (OriginHeightWidthRatio < asked.y / asked.x) {
    pixels.x = RoundToInt(asked.y / OriginHeightWidthRatio);
  } else {
    pixels.y = RoundToInt(asked.x * OriginHeightWidthRatio);
  }
  Screen::Get().SetResolution(pixels);
  m_cvs->Apply();
  CachedResetResolution = Vec2(pixels);
  Log::Debug("设置分辨率：{0}x{1}", pixels.x, pixels.y);
  Fire(SetScreenResolutionSuccessEventArgs{}, this);
}

}  // namespace qv
