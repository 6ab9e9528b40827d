/*
 * Rolls a list upward from a start point, rests it at the end, then closes and calls back whoever
 * asked to be told. Opening resets the position, the timer and the close flag, so each showing
 * starts afresh.
 */
#include "game/ui/menus/developer_ui_form.h"

#include "game/services/utilities/sound_extension.h"

namespace qv {

void DeveloperUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("MusicID", m_musicID);
  fields("RollSpeed", m_rollSpeed);
  fields("RollEndDelayTime", m_rollEndDelayTime);
}

void DeveloperUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  FadeTime = 0;
}

void DeveloperUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<DeveloperUIFormData>();
  m_currentTime = 0;
  m_excutedClose = false;
  m_rectfList.Object().SetLocalPosition(m_rectStartPoint.Object().LocalPosition());
  SoundExtension::PlayMusic(m_musicID);
}

void DeveloperUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  SceneObject& list = m_rectfList.Object();
  const Vec2 start = m_rectStartPoint.Object().LocalPosition();
  const float length = m_rectfList->Size().y;
  list.SetLocalPosition(list.LocalPosition() + Vec2{0, m_rollSpeed * elapseSeconds});
  // The end lies one list height above the start: from -800 with a height of 2000 it is 1200.
  // Later frames overshoot and are set back, which lets the rest be timed.
  if (list.LocalPosition().y - start.y <= length) return;
  list.SetLocalPosition({list.LocalPosition().x, start.y + length});
  m_currentTime += elapseSeconds;
  // The flag lets Close be called once only, even if updates go on afterwards.
  if (m_currentTime >= m_rollEndDelayTime && !std::exchange(m_excutedClose, true)) Close();
}

void DeveloperUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (isShutdown) return;
  // Taken out before it runs, so a second close cannot repeat it.
  if (Callback<void()> then = std::exchange(m_data.OnShowEndCallBack, {})) then();
}

}  // namespace qv
