// The operators' notice, which the title screen opens: one text and its date.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/scroll_view.h"
#include "game/ui/base/framix_form.h"

namespace qv {

struct NoticeUIFormData {
  std::string Content;
  std::string TimeDate;
};

class NoticeUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void UpdateUIData();
  void OnClickedCloseButton() { Close(true); }

  std::optional<NoticeUIFormData> m_data;
  Child<Text> m_txtContent{this, "Message"};
  Child<Text> m_txtDateTime{this, "Date"};
  Child<ScrollView> m_scrollRect{this, "Page"};
  Child<Button> m_btnClose{this, "Close"};
};

}  // namespace qv
