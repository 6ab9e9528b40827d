#include "game/online/mail/mail_box_component.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/files.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "game/events/progress_events.h"
#include "game/events/startup_events.h"
#include "game/online/json_download.h"
#include "game/online/login_ui_form.h"
#include "game/online/mail/mail_box_events.h"
#include "game/online/online_support.h"
#include "game/online/picture_cache.h"
#include "game/savedata/save_data_support.h"
#include "game/services/utilities/stack_trace.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/service_address.h"

namespace qv {
namespace {

constexpr online::DownloadTexts kMailFailure{"处理下载邮件错误：{0}", "处理下载邮件异常："};
constexpr online::DownloadTexts kGiftFailure{"处理下载礼包错误：{0}", "处理下载礼包异常："};

std::string ImageFileName(int id, Language language) {
  return fmt::format("MailBox_{}_{}.png", id, EnumName(language));
}

std::string ServiceFile(std::string_view file) {
  return ServiceAddress::Of(fmt::format("{}/{}/{}/{}", EnumName(MyGameEntry::MyGameManager->Publisher),
                                        GameManagerComponent::PlatformChannel,
                                        GameManagerComponent::CurrentSystemPlatForm, file));
}

Language CurrentLanguage() { return MyGameEntry::Localization->CurrentLanguage; }

// A mail that cannot be read (an id beyond any number, a title that is no text) is left out alone and told of once,
// so the player still gets every other letter; a list that is not one is refused whole.
MailBoxItemInfoDataSet ReadMailList(const Json& file) {
  MailBoxItemInfoDataSet list;
  if (file.IsNull()) return list;
  if (!file.IsObject()) file.Fail("expected an object");
  const Json* mails = file.Find("MailBoxItemSet");
  if (!mails || mails->IsNull()) return list;
  for (std::size_t i = 0; i < mails->Items().size(); ++i) {
    MailBoxItemInfoDatas mail;
    try {
      FromJson((*mails)[i], mail);
    } catch (const DataError& fault) {
      Log::Warning("Mail {} of the list is left out, as it cannot be read: {}", i + 1, fault.what());
      continue;
    }
    list.MailBoxItemSet.push_back(std::move(mail));
  }
  return list;
}

}  // namespace

void MailBoxComponent::Describe(Fields& fields) {
  fields("ReDownLoadMailBoxMaxCount", ReDownLoadMailBoxMaxCount);
  fields("ReDownLoadGiftMaxCount", ReDownLoadGiftMaxCount);
}

void MailBoxComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &MailBoxComponent::InitAllData);
  Subscribe<SaveGameDataEventArgs>(this, &MailBoxComponent::SaveGameData);
  Subscribe<RequestReadMailEventArgs>(this, &MailBoxComponent::OnRequestReadMail);
  Subscribe<RequestMailContentConfirmEventArgs>(this, &MailBoxComponent::OnRequestMailContentConfirm);
  Subscribe<OpenLoginUIFormSuccessEventArgs>(this, [this] { StartOrStopDownLoadGift(true); });
  StartOrStopDownLoadMailBox(true);
  StartOrStopDownLoadGift(true);
}

std::string MailBoxComponent::MailBoxURL() const { return ServiceFile("MailBox/MailBox.txt"); }
std::string MailBoxComponent::GiftURL() const { return ServiceFile("Gift/Gift.txt"); }

void MailBoxComponent::StartOrStopDownLoadMailBox(bool value) {
  m_corDownLoadGMList.StartOrStop(*this, value, ExcuteDownLoadMailBox());
}

void MailBoxComponent::StartOrStopDownLoadGift(bool start) {
  m_corDownGift.StartOrStop(*this, start, ExcuteDownLoadGift());
}

// A list that arrives after game data was initialised also brings its pictures, or a fast start would show none.
Routine MailBoxComponent::ExcuteDownLoadMailBox() {
  return online::DownLoadRecord<Json>(MailBoxURL(), ReDownLoadMailBoxMaxCount, kMailFailure, [this](const Json& file) {
    MailBoxInfo = ReadMailList(file);
    SyncMailBoxData();
    if (MyData) CheckMailImage();
  });
}

Routine MailBoxComponent::ExcuteDownLoadGift() {
  return online::DownLoadRecord<GiftData>(GiftURL(), ReDownLoadGiftMaxCount, kGiftFailure,
                                          [this](GiftData list) { GiftInfo = std::move(list); });
}

void MailBoxComponent::InitAllData() {
  MyData = online::ReadSaved<MailBoxDataSet>("MyMailBoxData");
  // A record whose id was lost names no mail, so it may mark none read or unread.
  std::erase_if(MyData->MailDataSet, [](const MailBoxData& record) { return !record.ID; });
  // A status past the last is a letter already paid, and one below the first a letter not yet read.
  for (MailBoxData& record : MyData->MailDataSet) {
    int status = static_cast<int>(record.Status);
    savedata::HoldStored("mail status", status, static_cast<int>(MailStatus::Null),
                         static_cast<int>(MailStatus::Confirmed));
    record.Status = static_cast<MailStatus>(status);
  }
  SyncMailBoxData();
  CheckMailImage();
}

void MailBoxComponent::SaveGameData() {
  if (MyData) MyGameEntry::Setting->SetObject("MyMailBoxData", *MyData);
}

// A record whose mail has left the list is forgotten: if the mail comes back, it is unread again.
void MailBoxComponent::SyncMailBoxData() {
  if (!MailBoxInfo || !MyData) return;
  // A listener that fails leaves the records as far as they got.
  try {
    AlignMailRecords();
  } catch (const std::exception& error) {
    Log::Error("同步无效邮件数据存档异常：{}\n堆栈跟踪：{}", error.what(), StackTrace());
  }
}

void MailBoxComponent::AlignMailRecords() {
  std::unordered_set<int> listed;
  for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
    for (const auto& [language, variant] : mail.MailBoxData) listed.insert(variant.ID);
  }
  const std::size_t before = MyData->MailDataSet.size();
  const auto forgotten =
      std::erase_if(MyData->MailDataSet, [&](const MailBoxData& record) { return !listed.contains(*record.ID); });
  // By a set, not by searching the records: a list of thousands would cost a search of thousands for every mail.
  std::unordered_set<int> recorded;
  for (const MailBoxData& record : MyData->MailDataSet) recorded.insert(*record.ID);
  for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
    for (const auto& [language, variant] : mail.MailBoxData) {
      if (recorded.insert(variant.ID).second) {
        MyData->MailDataSet.push_back({.ID = variant.ID, .ImageURL = variant.ImageURL});
      }
    }
  }
  // The mailbox's flag follows letters that come and go, too.
  if (forgotten > 0 || MyData->MailDataSet.size() != before) Fire(MailStatusChangedEventArgs{}, this);
}

const MailBoxData* MailBoxComponent::GetMail(int id) const {
  if (!MyData) return nullptr;
  const auto found = std::ranges::find(MyData->MailDataSet, id, &MailBoxData::ID);
  return found == MyData->MailDataSet.end() ? nullptr : &*found;
}

MailBoxData* MailBoxComponent::FindRecord(int id) { return const_cast<MailBoxData*>(GetMail(id)); }

bool MailBoxComponent::HasNotReadMail() const {
  return MyData && std::ranges::any_of(MyData->MailDataSet,
                                       [](const MailBoxData& record) { return record.Status == MailStatus::Null; });
}

bool MailBoxComponent::IsReaded(int id) const {
  const MailBoxData* record = GetMail(id);
  return record && record->Status != MailStatus::Null;
}

bool MailBoxComponent::IsConfirmed(int id) const {
  const MailBoxData* record = GetMail(id);
  return record && record->Status == MailStatus::Confirmed;
}

const MailBoxItemInfo* MailBoxComponent::VariantOf(const MailBoxItemInfoDatas& mail) {
  return mail.MailBoxData.Find(CurrentLanguage());
}

const MailBoxItemInfo* MailBoxComponent::FindMail(int id) const {
  if (!MailBoxInfo) return nullptr;
  for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
    const MailBoxItemInfo* variant = VariantOf(mail);
    if (variant && variant->ID == id) return variant;
  }
  return nullptr;
}

void MailBoxComponent::SetStatus(int id, MailStatus status) {
  MailBoxData* record = FindRecord(id);
  if (!record || record->Status == status) return;
  record->Status = status;
  Fire(MailStatusChangedEventArgs{}, this);
}

void MailBoxComponent::ReadMail(int id) { SetStatus(id, MailStatus::Readed); }
void MailBoxComponent::ConfirmMail(int id) { SetStatus(id, MailStatus::Confirmed); }

void MailBoxComponent::OnRequestReadMail(const RequestReadMailEventArgs& request) {
  if (!IsReaded(request.MailID)) ReadMail(request.MailID);
}

// The save that granting may cause holds the currency; the one after marking holds the mark, so a game killed in
// between can pay a mail twice only if it dies inside this call.
void MailBoxComponent::OnRequestMailContentConfirm(const RequestMailContentConfirmEventArgs& request) {
  if (IsConfirmed(request.MailID) || !HasMailID(request.MailID)) return;
  if (request.Gold > 0) {
    Fire(AddGoldValueEventArgs{.GoldValue = request.Gold}, this);
    MyGameEntry::Sound->PlaySound("Sounds/Common/GoldFragment.mp3", "Sound",
                                  {.Time = 0.05f, .Priority = 100, .VolumeInSoundGroup = 0.4f});
  }
  if (request.Diamond > 0) {
    Fire(AddDiamondValueEventArgs{.DiamondValue = request.Diamond}, this);
    MyGameEntry::Sound->PlaySound("Sounds/Common/DiamondFragment.mp3", "Sound", {.Time = 0.02f, .Priority = 100});
  }
  ConfirmMail(request.MailID);
  Fire(RequestSaveGameDataFileEventArgs{}, this);
  Fire(ConfirmMailContentSuccessEventArgs{}, this);
}

SpritePtr MailBoxComponent::GetMailImage(std::string_view fileName) const {
  const auto found = MailImages.find(fileName);
  return found == MailImages.end() ? nullptr : found->second;
}

SpritePtr MailBoxComponent::GetMailImage(int id, Language language) const {
  return GetMailImage(ImageFileName(id, language));
}

void MailBoxComponent::CheckMailImage() {
  if (!MailBoxInfo) return;
  for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
    if (const MailBoxItemInfo* variant = VariantOf(mail)) {
      LoadOrDownLoadImage(variant->ID, CurrentLanguage(), variant->ImageURL);
    }
  }
}

// The cached file stands for the address recorded with it; that is written only once a new file is in place.
void MailBoxComponent::LoadOrDownLoadImage(int id, Language language, const std::string& url) {
  if (url.empty()) return;
  const std::string fileName = ImageFileName(id, language);
  const std::filesystem::path localPath = online::DataFolder() / fileName;
  const MailBoxData* record = GetMail(id);
  if (record && record->ImageURL == url && LookAt(localPath).IsFile()) {
    return LoadLocalTexture2D(localPath, fileName);
  }
  StartRoutine(ExcuteDownLoadWebTexture2D(id, url, localPath, fileName));
}

Routine MailBoxComponent::ExcuteDownLoadWebTexture2D(int id, std::string url, std::filesystem::path filePath,
                                                     std::string fileName) {
  return online::FetchPicture(url, std::move(filePath), "处理下载网络邮件图片异常：",
                              [this, id, url, fileName](SpritePtr sprite, bool kept) {
                                MailBoxData* record = FindRecord(id);
                                if (record && kept) record->ImageURL = url;
                                CacheImage(fileName, std::move(sprite));
                                Log::Info("缓存网络邮件图片:{0}", fileName);
                              });
}

void MailBoxComponent::LoadLocalTexture2D(const std::filesystem::path& localPath, const std::string& fileName) {
  if (SpritePtr sprite = online::LoadPicture(localPath, "IO加载本地图片异常：", "\n"))
    CacheImage(fileName, std::move(sprite));
}

void MailBoxComponent::CacheImage(const std::string& fileName, SpritePtr sprite) {
  MailImages.insert_or_assign(fileName, std::move(sprite));
  Fire(CachedMailImageSuccessEventArgs{}, this);
}

}  // namespace qv
