// The behaviour of a form, carried by the root of its template: initialised once per instance, then opened and closed
// any number of times. Overrides of OnOpen, OnClose, OnPause and OnResume call the base.
//
// Opening runs OnOpen, OnDepthChanged, OnResume and OnReveal. Closing runs OnCover and OnPause, where the form is not
// covered or paused already, and OnClose.
#pragma once

#include "framework/pool/instance_pool.h"

namespace qv {

class UIGroup;

class UIFormLogic : public InstanceLogic {
 public:
  // The serial id of its current, or else its last, opening.
  int SerialId() const { return m_serialId; }
  UIGroup& Group() const { return *m_group; }

 protected:
  virtual void OnOpen(const UserData& userData) { MakeAvailable(); }
  virtual void OnClose(bool isShutdown, const UserData& userData);
  // A form above it in its group pauses those it covers.
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& userData) {}
  // Every frame while it is open and not paused.
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
  // The lowest form of a group has depth 1.
  virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {}

 private:
  friend class UIComponent;
  friend class UIGroup;

  void SetPaused(bool paused);
  void SetCovered(bool covered);

  int m_serialId = 0;
  UIGroup* m_group = nullptr;
  LayerId m_originalLayer;
  bool m_pausesCovered = false;
  bool m_paused = true;
  bool m_covered = true;
};

}  // namespace qv
