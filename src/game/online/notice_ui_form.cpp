#include "game/online/notice_ui_form.h"

namespace qv {

void NoticeUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
}

void NoticeUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  const auto notice = userData.ValueOr<NoticeUIFormData>();
  m_txtContent->Value = notice.Content;
  m_txtDateTime->Value = notice.TimeDate;
  m_scrollRect->ScrollTo(0);
}

}  // namespace qv
