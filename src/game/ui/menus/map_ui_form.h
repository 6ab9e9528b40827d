// The world map of the scene, drawn by the map component's cameras. One finger pans it, two pinch it, and buttons zoom
// and bring it back to the hero.
#pragma once

#include <map>

#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_event_listener.h"

namespace qv {

class MapUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void CentreOnHero() const;
  void OnReset();

  void OnBeginDrag(UIEventListener&, const PointerEvent& pointer);
  void OnDrag(UIEventListener&, const PointerEvent& pointer);
  void OnEndDrag(UIEventListener&, const PointerEvent& pointer) { CachedDragEventSet.erase(pointer.Id); }
  void OnWheel(UIEventListener&, const PointerEvent& pointer);

  // By finger: where it was last seen, in screen pixels.
  std::map<int, Vec2> CachedDragEventSet;
  float m_scaleValue = 0;
  float m_scaleSizeStepValue = 20;  // of the camera's size, per press
  float m_scaleSizeRatio = 0.2f;    // per pixel of change between two fingers
  float m_moveRatio = 0.2f;         // per pixel of one finger

  Child<Button> m_btnClose{this, "Close"};
  Child<Button> m_btnPlus{this, "ZoomIn"};
  Child<Button> m_btnMinus{this, "ZoomOut"};
  Child<Button> m_btnReset{this, "Centre"};
  Child<RawImage> m_rawImgMap{this, "Chart/Terrain"};
  Child<RawImage> m_rawImgMapObject{this, "Chart/Markers"};
  Child<RawImage> m_rawImgMapMask{this, "Chart/Fog"};
  Child<Text> m_txtMapName{this, "Window/Label"};
  Child<UIEventListener> m_uel{this, "Chart"};
};

}  // namespace qv
