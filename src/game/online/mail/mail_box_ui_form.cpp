#include "game/online/mail/mail_box_ui_form.h"

#include <climits>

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
  button.Clicked.Clear();
  qv::OnClick(button, this, &MailBoxTitleItem::OnClickedButton);
  m_goReaded.Show(!Mail().IsReaded(id));
}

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
  m_cachedSelectedID.reset();
  m_minID = INT_MAX;
  UpdateTitleData();
  UpdateContentData();
  OnSelectedTitleItem(m_minID);
}

void MailBoxUIForm::UpdateTitleData() {
  UnspawnAllItem();
  const auto& list = Mail().MailBoxInfo;
  if (!list) return;
  for (const MailBoxItemInfoDatas& mail : list->MailBoxItemSet) {
    const MailBoxItemInfo* variant = MailBoxComponent::VariantOf(mail);
    if (!variant) continue;
    GetItem().SetData(variant->ID, variant->Title, *this);
    m_minID = std::min(m_minID, variant->ID);
  }
}

void MailBoxUIForm::OnSelectedTitleItem(int id) {
  m_cachedSelectedID.reset();
  for (const Ref<MailBoxTitleItem>& item : m_allItems) {
    if (!item->Object().IsActiveSelf()) continue;
    const bool chosen = item->Id() == id;
    item->SetStatus(chosen);
    if (chosen) m_cachedSelectedID = id;
  }
  if (m_cachedSelectedID) UpdateContentData();
}

void MailBoxUIForm::UpdateContentData() {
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
  m_goCurrency.Show(mail->Gold > 0 || mail->Diamond > 0);
  m_btnConfirm.Show();
  m_goContent.Show();
  m_goContentEmpty.Hide();

  const bool confirmed = Mail().IsConfirmed(id);
  m_btnConfirm->Interactable = !confirmed;
  m_txtConfirmStatus->Value = Localize(confirmed ? "Confirmed" : "Confirm");
  m_txtGold->Color = confirmed ? kTakenAmount : kWhite;
  m_txtDiamond->Color = confirmed ? kTakenAmount : kWhite;

  Fire(RequestReadMailEventArgs{.MailID = id}, this);
  ShowImage(Mail().GetMailImage(id, MyGameEntry::Localization->CurrentLanguage));
}

// A texel to two units, as the rest of the skin, or smaller to fit the frame.
void MailBoxUIForm::ShowImage(const SpritePtr& sprite) {
  if (!sprite) return;
  m_goPicture.Show();
  const Vec2 room = m_goPicture->Get<RectTransform>().Size();
  const Vec2 size = sprite->Region.Size();
  const float scale = std::min({2.f, room.x / size.x, room.y / size.y});
  m_img->Sprite = sprite;
  m_img->Object().Get<RectTransform>().SetSize(size * scale);
}

void MailBoxUIForm::OnClickedConfirmButton() {
  if (!m_cachedSelectedID) return;
  const MailBoxItemInfo* mail = Mail().FindMail(*m_cachedSelectedID);
  if (!mail) return;
  Fire(RequestMailContentConfirmEventArgs{.MailID = mail->ID, .Gold = mail->Gold, .Diamond = mail->Diamond}, this);
}

void MailBoxUIForm::OnMailStatusChanged() {
  if (!m_cachedSelectedID) return;
  const int selected = *m_cachedSelectedID;
  UpdateTitleData();
  OnSelectedTitleItem(selected);
}

MailBoxTitleItem& MailBoxUIForm::GetItem() {
  for (const Ref<MailBoxTitleItem>& item : m_allItems) {
    if (item->Object().IsActiveSelf()) continue;
    item->Object().SetParent(&*m_tfParent, Keep::LocalPose);
    item->Object().SetLocalScale(Vec2(1));
    item->Object().SetActive(true);
    return *item;
  }
  SceneObject& copy = m_titleTemplate.Object().Clone(&*m_tfParent);
  copy.SetLocalScale(Vec2(1));
  copy.SetActive(true);
  auto& item = copy.Get<MailBoxTitleItem>();
  m_allItems.emplace_back(&item);
  return item;
}

void MailBoxUIForm::UnspawnItem(MailBoxTitleItem& item) {
  item.ResetData();
  item.Object().SetParent(&*m_tfUnspawnParent, Keep::LocalPose);
  item.Object().SetActive(false);
}

void MailBoxUIForm::UnspawnAllItem() {
  for (const Ref<MailBoxTitleItem>& item : m_allItems) UnspawnItem(*item);
}

}  // namespace qv
