// Controls with a handle that is dragged along a track. The track is the rectangle of the handle's parent.
#pragma once

#include "engine/ui/controls/control.h"

namespace qv {

// Runs from left to right. Without a handle it is a progress bar that nobody can move.
class Slider : public Control, public DragHandler {
 public:
  float Min = 0;
  float Max = 1;
  bool WholeNumbers = false;
  CallbackList<float> ValueChanged;

  float Value() const { return m_value; }
  // Limited to Min..Max. Tells ValueChanged when that is a change.
  void SetValue(float value);

  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 private:
  float m_value = 0;
  Ref<Image> m_fill;
  Ref<RectTransform> m_handle;
};

// Runs along its longer side; 0 is the top or the left.
class ScrollBar : public Control, public DragHandler {
 public:
  // The handle's share of the track.
  float HandleShare = 0.2f;
  CallbackList<float> ValueChanged;

  float Value() const { return m_value; }
  void SetValue(float value);
  // Moves the handle without telling ValueChanged.
  void Show(float value) { m_value = Clamp01(value); }

  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 private:
  Axis Along() const { return Frame().Width() > Frame().Height() ? kAxisX : kAxisY; }
  // In shares of the track, from its top or left.
  float PlaceOf(const PointerEvent& pointer) const;
  float HandleStart() const { return m_value * (1 - HandleShare); }

  float m_value = 0;
  Ref<RectTransform> m_handle;
  // From the handle's start to where it was taken hold of.
  float m_grip = 0;
};

}  // namespace qv
