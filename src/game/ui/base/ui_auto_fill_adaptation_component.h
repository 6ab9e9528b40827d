// Fits the interface to the screen and its safe area, and switches the resolution: MyGameEntry::MyUIFill.
// The screen is measured once, at the start; every resolution keeps its shape.
#pragma once

#include <array>

#include "engine/ui/canvas.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"

namespace qv {

struct RequestSetScreenResolutionEventArgs : Event<RequestSetScreenResolutionEventArgs> {
  int ResolutionIndex = 0;
};
struct SetScreenResolutionSuccessEventArgs : Event<SetScreenResolutionSuccessEventArgs> {};

class UIAutoFillAdaptationComponent : public FrameworkComponent {
 public:
  static constexpr std::array<Vec2, 3> ScreenResolutionSet{Vec2{800, 400}, Vec2{960, 480}, Vec2{1280, 640}};
  // The size that forms are designed for.
  static constexpr Vec2 OriginUIResolution{1280, 640};

  // In pixels.
  Vec2 CachedResetResolution{0, 0};  // the resolution that was applied last
  Vec2 OriginResolutionSize{0, 0};
  Vec2 OriginScreenSize{0, 0};
  Rect OriginSafeArea;
  float OriginHeightWidthRatio = 0;

  // In canvas units: the whole screen, what the safe area cuts off it, and the safe area.
  Vec2 NewUIResolution{0, 0};
  float TopEmptySize = 0;
  float BottomEmptySize = 0;
  float HorizontalSize = 0;
  float VerticalSize = 0;

  // Pretends a screen of this size, with the safe area as it is set.
  bool Test = false;
  int TestWidth = 0;
  int TestHeight = 0;

  Canvas& UIRoot() const { return *m_cvUI; }
  CanvasScaler& UIRootScaler() const { return *m_cvs; }
  float WidhHeightScale() const { return NewUIResolution.x / NewUIResolution.y; }

  // The player's choice from ScreenResolutionSet, as it is stored.
  int ScreenResolutionIndex() const;
  void SetScreenResolutionIndex(int index);
  void ApplyStoredResolution();
  // Lengthens one side of `size` to give it the screen's shape.
  void SetResolution(Vec2 size);

  void InitUIResolutionData();
  // Makes the panel cover the safe area.
  void ResetPanelSize(RectTransform& panel) const;

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void OnRequestSetScreenResolution(const RequestSetScreenResolutionEventArgs& request);
  void MeasureScreen();

  Ref<Canvas> m_cvUI;
  Ref<CanvasScaler> m_cvs;
};

}  // namespace qv
