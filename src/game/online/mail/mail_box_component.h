// The mailbox and the gift codes: MyGameEntry::MyMailBox. It fetches the operators' mail list and gift list, keeps
// what this player has read, confirmed and redeemed, grants each mail's and code's reward once, and caches the mails'
// pictures as files in the data folder.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/base/framework_component.h"
#include "game/online/mail/mail_box_data.h"

namespace qv {

struct RequestReadMailEventArgs;
struct RequestMailContentConfirmEventArgs;

class MailBoxComponent : public FrameworkComponent {
 public:
  // Absent until game data is initialised.
  std::optional<MailBoxDataSet> MyData;
  // Absent until each list has first arrived.
  std::optional<MailBoxItemInfoDataSet> MailBoxInfo;
  std::optional<GiftData> GiftInfo;
  // By file name, "MailBox_{id}_{language}.png".
  std::map<std::string, SpritePtr, std::less<>> MailImages;
  // Retries left for the whole run.
  int ReDownLoadMailBoxMaxCount = 3;
  int ReDownLoadGiftMaxCount = 3;

  void Describe(Fields& fields) override;

  bool HasNotReadMail() const;
  bool IsReaded(int id) const;
  bool IsConfirmed(int id) const;
  const MailBoxData* GetMail(int id) const;
  bool HasMailID(int id) const { return GetMail(id) != nullptr; }
  SpritePtr GetMailImage(std::string_view fileName) const;
  SpritePtr GetMailImage(int id, Language language) const;
  // The current language's version of a listed mail, or null.
  static const MailBoxItemInfo* VariantOf(const MailBoxItemInfoDatas& mail);
  const MailBoxItemInfo* FindMail(int id) const;

  void ReadMail(int id);
  void ConfirmMail(int id);
  void SyncMailBoxData();
  void CheckMailImage();
  void LoadOrDownLoadImage(int id, Language language, const std::string& url);
  void LoadLocalTexture2D(const std::filesystem::path& localPath, const std::string& fileName);
  void StartOrStopDownLoadMailBox(bool value);
  void StartOrStopDownLoadGift(bool start);
  void InitAllData();
  void SaveGameData();
  std::string MailBoxURL() const;
  std::string GiftURL() const;

  // Gift codes (mail_box_gift.cpp).
  bool IsGift(const std::string& cdk) const;
  bool IsClaimedGift(const std::string& cdk) const;
  void ClaimGift(const std::string& cdk);
  void ExcuteGift(const std::string& cdkey);

 private:
  void OnStarted() override;
  void OnRequestReadMail(const RequestReadMailEventArgs& request);
  void OnRequestMailContentConfirm(const RequestMailContentConfirmEventArgs& request);
  MailBoxData* FindRecord(int id);
  void AlignMailRecords();
  void SetStatus(int id, MailStatus status);
  void CacheImage(const std::string& fileName, SpritePtr sprite);
  // Answers whether the code granted anything.
  bool GrantGift(const std::string& cdkey, std::string_view kind, std::string_view value);
  Routine ExcuteDownLoadMailBox();
  Routine ExcuteDownLoadGift();
  Routine ExcuteDownLoadWebTexture2D(int id, std::string url, std::filesystem::path filePath, std::string fileName);

  RoutineSlot m_corDownLoadGMList;
  RoutineSlot m_corDownGift;
};

}  // namespace qv
