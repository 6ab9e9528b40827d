/*
 * Copies the notice it is opened with and fills the text and date from that copy.
 */
#include "game/online/notice_ui_form.h"

namespace qv {

void NoticeUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnClose.OnClick(&NoticeUIForm::OnClickedCloseButton, UISoundID::Close);
}

void NoticeUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // Cleared first, so opening without notice data gives blank texts, not the previous notice.
  m_data.reset();
  if (const auto* notice = userData.As<NoticeUIFormData>()) m_data = *notice;
  UpdateUIData();
}

void NoticeUIForm::UpdateUIData() {
  m_txtContent->Value = m_data ? m_data->Content : "";
  m_txtDateTime->Value = m_data ? m_data->TimeDate : "";
  m_scrollRect->ScrollTo(0);
}

}  // namespace qv
