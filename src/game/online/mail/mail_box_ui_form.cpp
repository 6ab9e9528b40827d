/*
 * Shows the letters held by MailBoxComponent and answers the player by firing events, without
 * writing to the mail records itself. Opening the form lists the letters and selects the one with
 * the lowest id. Selecting a row highlights it, draws the letter and fires the read request. A
 * picture that arrives later redraws the content, and a status change refreshes the marks or the
 * rows and then selects again. Rows are pooled, so m_usedItems and m_shownItems have to change
 * together whenever rows are taken or parked.
 */
#include "game/online/mail/mail_box_ui_form.h"

#include <climits>
#include <unordered_set>

#include "engine/ui/rect_transform.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/mail/mail_box_events.h"

namespace qv {
namespace {

MailBoxComponent& Mail() { return *MyGameEntry::MyMailBox; }

constexpr Color kTakenAmount = Color::Rgb(0x8a8296);

}  // namespace

void MailBoxTitleItem::SetData(int id, const std::string& title, MailBoxUIForm& uiform) {
  m_id = id;
  m_uiform = &uiform;
  m_txtTitle->Value = title;
  Object().Name = fmt::format("Mail{}", id);
  Button& button = Object().Get<Button>();
  // Rows are reused, so old handlers go first; otherwise one click would call OnClickedButton once
  // for each time the row had been filled.
  button.Clicked.Clear();
  qv::OnClick(button, this, &MailBoxTitleItem::OnClickedButton);
}

void MailBoxTitleItem::SetUnread(bool value) { m_goReaded.Show(value); }

void MailBoxTitleItem::SetStatus(bool value) {
  m_goOn.Show(value);
  m_goOff.Show(!value);
}

void MailBoxTitleItem::ResetData() {
  m_id = 0;
  m_txtTitle->Value.clear();
  Object().Get<Button>().Clicked.Clear();
  m_goReaded.Hide();
  m_uiform = nullptr;
}

void MailBoxTitleItem::OnClickedButton() {
  // A parked row has no form, so a click on it does nothing.
  if (m_uiform) m_uiform->OnSelectedTitleItem(m_id);
}

void MailBoxUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnClose.OnClick(&MailBoxUIForm::OnClickedCloseButton, UISoundID::Close);
  m_btnConfirm.OnClick(&MailBoxUIForm::OnClickedConfirmButton);
  m_titleTemplate.Hide();
}

void MailBoxUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<CachedMailImageSuccessEventArgs>(&MailBoxUIForm::UpdateContentData);
  Listen<MailStatusChangedEventArgs>(&MailBoxUIForm::OnMailStatusChanged);
  CoverPlay();
  PlayUISound(static_cast<int>(UISoundID::Open));
  // The form may be opened again, so the selection and the minimum start afresh; an old low id
  // would otherwise win over the letters listed now.
  m_cachedSelectedID.reset();
  m_minID = INT_MAX;
  UpdateTitleData();
  // Puts up the empty page first, because OnSelectedTitleItem draws nothing when it finds no row.
  // With ids 7, 3 and 9 the next line selects 3; with no letters m_minID is still INT_MAX and the
  // empty page stays.
  UpdateContentData();
  OnSelectedTitleItem(m_minID);
}

void MailBoxUIForm::UpdateTitleData() {
  UnspawnAllItem();
  const auto& list = Mail().MailBoxInfo;
  if (!list) return;
  for (const MailBoxItemInfoDatas& mail : list->MailBoxItemSet) {
    const MailBoxItemInfo* variant = MailBoxComponent::VariantOf(mail);
    // A mail for which VariantOf gives nothing gets no row; ListsTheSameLetters has to skip the
    // same mails or the two would never agree.
    if (!variant) continue;
    MailBoxTitleItem& item = GetItem();
    item.SetData(variant->ID, variant->Title, *this);
    item.SetStatus(false);
    // If an id occurs twice, both rows appear but the map keeps the first, and that is the one
    // highlighted.
    m_shownItems.try_emplace(variant->ID, &item);
    m_minID = std::min(m_minID, variant->ID);
  }
  UpdateUnreadMarks();
}

// From the records in one pass: asking after each letter would search them all for every one.
void MailBoxUIForm::UpdateUnreadMarks() {
  std::unordered_set<int> read;
  if (Mail().MyData) {
    for (const MailBoxData& record : Mail().MyData->MailDataSet) {
      // Any status other than Null counts as read, and a letter without a record counts as unread.
      if (record.Status != MailStatus::Null) read.insert(*record.ID);
    }
  }
  for (std::size_t i = 0; i < m_usedItems; ++i) m_allItems[i]->SetUnread(!read.contains(m_allItems[i]->Id()));
}

// Only the rows that change hands are touched: the one chosen before and the one chosen now.
void MailBoxUIForm::OnSelectedTitleItem(int id) {
  if (m_cachedSelectedID) {
    if (const auto before = m_shownItems.find(*m_cachedSelectedID); before != m_shownItems.end()) {
      before->second->SetStatus(false);
    }
  }
  // Cleared before the lookup, so an id without a row leaves nothing selected.
  m_cachedSelectedID.reset();
  const auto chosen = m_shownItems.find(id);
  if (chosen == m_shownItems.end()) return;
  chosen->second->SetStatus(true);
  m_cachedSelectedID = id;
  UpdateContentData();
}

void MailBoxUIForm::UpdateContentData() {
  // Everything is hidden first, so each early return below leaves just the empty page.
  m_goContent.Hide();
  m_goCurrency.Hide();
  m_goPicture.Hide();
  m_btnConfirm.Hide();
  m_goContentEmpty.Show();
  if (!m_cachedSelectedID) return;
  const MailBoxItemInfo* mail = Mail().FindMail(*m_cachedSelectedID);
  if (!mail) return;
  const int id = mail->ID;
  m_txtTitle->Value = mail->Title;
  m_txtContent->Value = mail->Content;
  m_txtAuthor->Value = mail->Author;
  m_txtDateTime->Value = mail->DateTime;
  m_txtGold->Value = std::to_string(mail->Gold);
  m_txtDiamond->Value = std::to_string(mail->Diamond);
  m_goGold.Show(mail->Gold > 0);
  m_goDiamond.Show(mail->Diamond > 0);
  // The reward block appears if either amount is positive: with 0 gold and 50 diamonds it shows
  // the diamonds alone. The confirm button appears even for a letter without a reward.
  m_goCurrency.Show(mail->Gold > 0 || mail->Diamond > 0);
  m_btnConfirm.Show();
  m_goContent.Show();
  m_goContentEmpty.Hide();

  const bool confirmed = Mail().IsConfirmed(id);
  m_btnConfirm->Interactable = !confirmed;
  m_txtConfirmStatus->Value = Localize(confirmed ? "Confirmed" : "Confirm");
  m_txtGold->Color = confirmed ? kTakenAmount : kWhite;
  m_txtDiamond->Color = confirmed ? kTakenAmount : kWhite;

  // Fired on each redraw, not just on the first showing. After this only the copied id is used, so
  // mail need not outlive the event's handlers.
  Fire(RequestReadMailEventArgs{.MailID = id}, this);
  // Without a picture yet, the frame stays hidden until CachedMailImageSuccessEventArgs runs this
  // method again.
  ShowImage(Mail().GetMailImage(id, MyGameEntry::Localization->CurrentLanguage));
}

// A texel to two units, as the rest of the skin, or smaller to fit the frame.
void MailBoxUIForm::ShowImage(const SpritePtr& sprite) {
  if (!sprite) return;
  m_goPicture.Show();
  const Vec2 room = m_goPicture->Get<RectTransform>().Size();
  const Vec2 size = sprite->Region.Size();
  // One scale for both sides keeps the proportions. In a 400x300 frame a 100x100 picture gets
  // min(2, 4, 3) = 2 and becomes 200x200; an 800x400 one gets min(2, 0.5, 0.75) = 0.5 and becomes
  // 400x200.
  const float scale = std::min({2.f, room.x / size.x, room.y / size.y});
  m_img->Sprite = sprite;
  m_img->Object().Get<RectTransform>().SetSize(size * scale);
}

void MailBoxUIForm::OnClickedConfirmButton() {
  if (!m_cachedSelectedID) return;
  const MailBoxItemInfo* mail = Mail().FindMail(*m_cachedSelectedID);
  if (!mail) return;
  // Only asks for the reward. The button and amounts change when UpdateContentData next runs and
  // IsConfirmed answers true.
  Fire(RequestMailContentConfirmEventArgs{.MailID = mail->ID, .Gold = mail->Gold, .Diamond = mail->Diamond}, this);
}

// Reading a letter changes only marks, so the rows stay; a list that changed is listed again.
void MailBoxUIForm::OnMailStatusChanged() {
  if (!m_cachedSelectedID) return;
  const int selected = *m_cachedSelectedID;
  if (ListsTheSameLetters()) {
    UpdateUnreadMarks();
  } else {
    UpdateTitleData();
  }
  OnSelectedTitleItem(selected);
}

bool MailBoxUIForm::ListsTheSameLetters() const {
  const auto& list = Mail().MailBoxInfo;
  std::size_t row = 0;
  if (list) {
    for (const MailBoxItemInfoDatas& mail : list->MailBoxItemSet) {
      const MailBoxItemInfo* variant = MailBoxComponent::VariantOf(mail);
      if (!variant) continue;
      // The bound is tested first, since m_allItems[row] past the rows in use is a parked row or
      // lies outside the vector.
      if (row == m_usedItems || m_allItems[row]->Id() != variant->ID || m_allItems[row]->Title() != variant->Title) {
        return false;
      }
      ++row;
    }
  }
  // Catches a list that has become shorter: two letters against three rows ends with row at 2 and
  // gives false. No list and no rows count as the same.
  return row == m_usedItems;
}

// The rows in use are the first of m_allItems; the rest are parked.
MailBoxTitleItem& MailBoxUIForm::GetItem() {
  if (m_usedItems < m_allItems.size()) {
    MailBoxTitleItem& item = *m_allItems[m_usedItems++];
    item.Object().SetParent(&*m_tfParent, Keep::LocalPose);
    item.Object().SetLocalScale(Vec2(1));
    item.Object().SetActive(true);
    return item;
  }
  SceneObject& copy = m_titleTemplate.Object().Clone(&*m_tfParent);
  copy.SetLocalScale(Vec2(1));
  copy.SetActive(true);
  auto& item = copy.Get<MailBoxTitleItem>();
  // Reached only when no row is parked, so the new one lands at index m_usedItems and the rows in
  // use stay in front.
  m_allItems.emplace_back(&item);
  ++m_usedItems;
  return item;
}

void MailBoxUIForm::UnspawnItem(MailBoxTitleItem& item) {
  item.ResetData();
  item.Object().SetParent(&*m_tfUnspawnParent, Keep::LocalPose);
  item.Object().SetActive(false);
}

void MailBoxUIForm::UnspawnAllItem() {
  for (std::size_t i = 0; i < m_usedItems; ++i) UnspawnItem(*m_allItems[i]);
  // The rows stay in m_allItems for GetItem to hand out again from the start; the map is emptied
  // so that no id leads to a parked row.
  m_usedItems = 0;
  m_shownItems.clear();
}

}  // namespace qv
