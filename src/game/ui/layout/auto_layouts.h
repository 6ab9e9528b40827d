// Small components that size, scale and line up pieces inside a form.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace qv {

namespace ExtendTool {
// Lays the component's rectangle out at once. Answers false when it is missing or has none.
bool FramixLayoutRebuild(const Component* widget);
}  // namespace ExtendTool

// On the UI root: a black cover for the whole screen, and the scaler's matching.
class AutoFillAdaptationUIForm : public Component {
 public:
  static inline Ref<AutoFillAdaptationUIForm> Instance;

  float InitWidthAndHeightPercent = 0;

  void ShowOrHide(bool value);
  // Matches the width, whatever the value.
  void SetMatchWidthOrHeight(float) { m_canvasScaler->MatchWidthOrHeight = 0; }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<SceneObject> m_goBlack;
  Ref<CanvasScaler> m_canvasScaler;
};

// A rectangle and the pages that it holds, each as large as it is.
class PagedRect : public Component {
 public:
  Ref<RectTransform> SelfRect;
  std::vector<Ref<RectTransform>> Childs;

  void Describe(Fields& fields) override;

 protected:
  float PageWidth() const { return std::trunc(SelfRect->Width()); }
};

// Makes the rectangle as wide as all its pages.
class AutoFillSize : public PagedRect {
  void OnStarted() override { SelfRect->SetWidth(static_cast<float>(Childs.size()) * PageWidth()); }
};

// Stands the pages side by side.
class AutoHorizontalLayOut : public PagedRect {
  void OnStarted() override;
};

// Keeps a rectangle, by default its own, as large as another.
class AutoFillUISize : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnUpdate() override { m_rtf->SetSize(m_rtfParent->Size()); }

  Ref<RectTransform> m_rtf;
  Ref<RectTransform> m_rtfParent;
};

// Scales Self to the height of Parent, keeping its proportions.
class AutoScale : public Component {
 public:
  Ref<RectTransform> Parent;
  Ref<RectTransform> Self;

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override { OnUpdate(); }
  void OnUpdate() override;
};

// Hangs a rectangle from a point, and can stretch it down to the end of its content.
class AutoVerticalLayout : public Component {
 public:
  void ResetSize();
  void Describe(Fields& fields) override;

 private:
  Ref<RectTransform> m_rtfSelf;
  Ref<RectTransform> m_rtfFollowPoint;
  Ref<RectTransform> m_rtfChildBottomPoint;
  float m_offsetValue = 10;
  bool m_enableHeight = false;
};

// Settles a chain of those, in order, in every frame that it is enabled.
class AutoVerticalLayoutController : public Component {
 public:
  void OnUpdate() override;
  void Describe(Fields& fields) override { fields("Layouts", m_avl); }

 private:
  std::vector<Ref<AutoVerticalLayout>> m_avl;
};

}  // namespace qv
