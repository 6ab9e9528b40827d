// The credits: the names roll up over their music, rest at the end, and then the journey that opened them goes on.
#pragma once

#include "game/ui/base/framix_form.h"
#include "game/ui/overlays/developer_ui_form_data.h"

namespace qv {

class DeveloperUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  int m_musicID = 17;
  float m_rollSpeed = 30;        // canvas units per second of game time
  float m_rollEndDelayTime = 3;  // seconds that the last names rest before the form closes

  float m_currentTime = 0;  // spent at the end
  bool m_excutedClose = false;
  DeveloperUIFormData m_data;

  Child<RectTransform> m_rectfList{this, "Names"};
  Child<RectTransform> m_rectStartPoint{this, "Start"};
};

}  // namespace qv
