#include "game/ui/popups/message_box_ui_form.h"

#include "game/ui/base/form_keys.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

constexpr int kWithCancel = 2;
constexpr int kWithOther = 3;
// In real time: a box may be answered while the game stands still.
constexpr float kGapSeconds = 0.3f;

// A button's name is also the key of its label.
void Offer(const Child<Button>& button, bool offered) {
  button.Show(offered);
  button.Object().FindInChildren<Text>()->Value = Localize(button.Object().Name);
}

}  // namespace

void MessageBoxUIForm::OnCreated() {
  if (!Instance) Instance = this;
  // Silent, since the table of sounds may be the very thing that failed to load.
  m_btnConfig->Clicked.Add(this, [this] { Answer(true); });
  m_btnCancel->Clicked.Add(this, [this] { Answer(false); });
  m_btnOther->Clicked.Add(this, &MessageBoxUIForm::OnOther);
}

void MessageBoxUIForm::AddMessageBoxDataAndShow(MeesageData box, bool use_local_language_Tip) {
  Log::Debug("AddMessageBoxDataAndShow:{}_{}", box.Title, box.Message);
  m_goMaskMaster.Show();
  box.Mode = std::clamp(box.Mode, 1, kWithOther);
  if (use_local_language_Tip) {
    box.Title = Localize(box.Title);
    box.Message = Localize(box.Message);
  }
  MessageBoxStack.push_back(std::move(box));
  if (MessageBoxStack.size() == 1) ShowMessageBox();
}

void MessageBoxUIForm::ShowMessageBox() {
  const MeesageData* box = CurrentMessageData();
  if (!box) return m_goMaskMaster.Hide();
  m_txtTitle->Value = box->Title;
  m_txtMesage->Value = box->Message;
  Offer(m_btnConfig, true);
  // A box with one answer gives it to Escape as well, as it would to a ✕.
  m_btnConfig->Object().Get<KeyButton>().AlsoPressedBy =
      box->Mode < kWithCancel ? std::optional(Key::Escape) : std::nullopt;
  Offer(m_btnCancel, box->Mode >= kWithCancel);
  Offer(m_btnOther, box->Mode >= kWithOther);
  m_goMask.Show();
}

void MessageBoxUIForm::Answer(bool confirmed) {
  if (MessageBoxStack.empty()) return;
  const MeesageData box = std::move(MessageBoxStack.front());
  MessageBoxStack.pop_front();
  Guarded(box.Title, [&] { confirmed ? box.Config(box.ConfigUserData) : box.Cancle(box.CancleUserData); });
  m_txtTitle->Value.clear();
  m_txtMesage->Value.clear();
  m_goMask.Hide();
  m_gap.Start(*this, ShowNextAfterGap());
}

void MessageBoxUIForm::OnOther() {
  if (const MeesageData* box = CurrentMessageData()) box->Other(box->OtherUserData);
}

Routine MessageBoxUIForm::ShowNextAfterGap() {
  co_await RealSeconds(kGapSeconds);
  ShowMessageBox();
}

}  // namespace qv
