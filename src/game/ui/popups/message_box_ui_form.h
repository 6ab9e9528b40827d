// Modal boxes with one, two or three buttons, shown one at a time in the order they were added. It is an object of the
// start scene, not a form, so it works before any table is loaded.
//
//   MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
//       {.Mode = 2, .Title = "QuitTitle", .Message = "QuitContent", .Config = {this, &Menu::Quit}});
#pragma once

#include <deque>
#include <string>

#include "engine/ui/text/text.h"
#include "framework/base/user_data.h"
#include "game/ui/base/child.h"

namespace qv {

struct MeesageData {
  using Handler = Callback<void(const UserData&)>;

  // 1 has Confirm, 2 adds Cancel, and 3 adds Other, which leaves the box open.
  int Mode = 1;
  std::string Title;
  std::string Message;
  Handler Config;
  UserData ConfigUserData;
  Handler Cancle;
  UserData CancleUserData;
  Handler Other;
  UserData OtherUserData;
};

class MessageBoxUIForm : public Component {
 public:
  static inline Ref<MessageBoxUIForm> Instance;

  // Title and message are dictionary keys, unless `use_local_language_Tip` is false.
  void AddMessageBoxDataAndShow(MeesageData box, bool use_local_language_Tip = true);
  // Shows the box whose turn it is, or lets go of the screen when there is none.
  void ShowMessageBox();
  // The box on the screen, or the next to be. Null when none waits.
  const MeesageData* CurrentMessageData() const { return MessageBoxStack.empty() ? nullptr : &MessageBoxStack.front(); }

 private:
  void OnCreated() override;
  void Answer(bool confirmed);
  void OnOther();
  Routine ShowNextAfterGap();

  std::deque<MeesageData> MessageBoxStack;
  RoutineSlot m_gap;

  Child<> m_goMaskMaster{this, "Blocker"};
  Child<> m_goMask{this, "Box"};
  Child<Text> m_txtTitle{this, "Box/Label"};
  Child<Text> m_txtMesage{this, "Message"};
  Child<Button> m_btnConfig{this, "Confirm"};
  Child<Button> m_btnCancel{this, "Cancel"};
  Child<Button> m_btnOther{this, "Other"};
};

}  // namespace qv
