// The mailbox form: the mails of the operators' list in the player's language, one shown at a time with its picture
// and reward. Showing a mail marks it read; confirming takes its reward.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/image.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class MailBoxUIForm;

// A line of the list; the form parks and reuses them.
class MailBoxTitleItem : public Component {
 public:
  void SetData(int id, const std::string& title, MailBoxUIForm& uiform);
  void SetStatus(bool value);
  void SetUnread(bool value);
  void ResetData();
  int Id() const { return m_id; }
  const std::string& Title() const { return m_txtTitle->Value; }

 private:
  void OnClickedButton();

  int m_id = 0;
  Child<Text> m_txtTitle{this, "Label"};
  Child<> m_goOff{this, "Off"};
  Child<> m_goOn{this, "Mark"};
  Child<> m_goReaded{this, "New"};  // shown while the mail is unread
  Ref<MailBoxUIForm> m_uiform;
};

class MailBoxUIForm : public FramixForm {
 public:
  void OnSelectedTitleItem(int id);

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

  void UpdateTitleData();
  void UpdateUnreadMarks();
  // The rows show the list as it is now, in its order.
  bool ListsTheSameLetters() const;
  void UpdateContentData();
  void ShowImage(const SpritePtr& sprite);
  void OnClickedConfirmButton();
  void OnClickedCloseButton() { Close(true); }
  void OnMailStatusChanged();

  MailBoxTitleItem& GetItem();
  void UnspawnItem(MailBoxTitleItem& item);
  void UnspawnAllItem();

  std::vector<Ref<MailBoxTitleItem>> m_allItems;
  std::size_t m_usedItems = 0;
  // The rows in use by their letters' ids.
  std::unordered_map<int, Ref<MailBoxTitleItem>> m_shownItems;
  std::optional<int> m_cachedSelectedID;
  int m_minID = 0;

  Child<> m_tfParent{this, "List/View/Content"};
  Child<> m_tfUnspawnParent{this, "Parked"};
  Child<MailBoxTitleItem> m_titleTemplate{this, "Parked/TitleItem"};
  Child<> m_goContent{this, "Letter"};
  Child<> m_goContentEmpty{this, "Empty"};
  Child<Text> m_txtTitle{this, "Letter/Heading"};
  Child<Text> m_txtContent{this, "Letter/Text"};
  Child<Text> m_txtAuthor{this, "Letter/Author"};
  Child<Text> m_txtDateTime{this, "Letter/DateTime"};
  Child<> m_goPicture{this, "Letter/Frame"};
  Child<Image> m_img{this, "Letter/Frame/Picture"};
  Child<> m_goCurrency{this, "Reward"};
  Child<> m_goGold{this, "Reward/Gold"};
  Child<> m_goDiamond{this, "Reward/Diamond"};
  Child<Text> m_txtGold{this, "Reward/Gold/Label"};
  Child<Text> m_txtDiamond{this, "Reward/Diamond/Label"};
  Child<Button> m_btnConfirm{this, "Confirm"};
  Child<Text> m_txtConfirmStatus{this, "Confirm/Label"};
  Child<Button> m_btnClose{this, "Close"};
};

}  // namespace qv
