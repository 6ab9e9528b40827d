// Tells the player that the hero has died. Confirming revives him on the spot, or takes him home.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

struct HeroDeadUIFormData {
  std::string DeadContent;  // a text key
  Callback<void()> CallBack;
  bool BackVillage = false;
};

class HeroDeadUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnConfirm();

  HeroDeadUIFormData m_data;

  Child<Button> m_btnConfirm{this, "Confirm"};
  Child<Text> m_txtContent{this, "Content"};
};

}  // namespace qv
