// What the game manager learns from the service: the time, the notice and the administrators.
#include <fmt/chrono.h>

#include "framework/framework.h"
#include "framework/net/web_request_component.h"
#include "game/online/json_download.h"
#include "game/online/tap_sdk_component.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/service_address.h"

namespace qv {
namespace {

constexpr online::DownloadTexts kNoticeFailure{"处理下载公告文件错误：{0}", "处理下载公告文件异常："};
constexpr online::DownloadTexts kGMListFailure{"处理下载管理员列表文件错误：{0}", "处理下载管理员列表文件异常："};

// The record is a field of the routine's owner.
template <class Record>
Routine DownLoad(std::string address, std::optional<Record>& record, int& retriesLeft, online::DownloadTexts texts) {
  return online::DownLoadRecord<Record>(std::move(address), retriesLeft, texts,
                                        [&record](Record arrived) { record = std::move(arrived); });
}

}  // namespace

void GameManagerComponent::OnGetWebRequest(const HttpResponse& response) {
  const std::optional<Clock::WallTime> date = ParseHttpDate(response.Header("DATE"));
  if (!date) return;
  if (!ServerTime || *ServerTime < *date) {
    ServerTime = date;
    CachedServerTimeGameTime = Clock::PreciseRealTime();
  }
  const std::time_t seconds = std::chrono::system_clock::to_time_t(*date);
  Log::Info("获取到Web请求时间:格林威治时间: {:%F %T} 本地时间：{:%F %T}", fmt::gmtime(seconds),
            fmt::localtime(seconds));
}

// The service's date runs on as a clock does, while play stands still and while the window is away.
Clock::WallTime GameManagerComponent::CurrentTime() const {
  if (!ServerTime) return Clock::Now();
  const std::chrono::duration<double> since(Clock::PreciseRealTime() - CachedServerTimeGameTime);
  return *ServerTime + std::chrono::duration_cast<Clock::WallTime::duration>(since);
}

std::string GameManagerComponent::NoticeURL() const {
  return ServiceAddress::Of(
      fmt::format("{}/{}/{}/Message/Notice.txt", Publisher, PlatformChannel, CurrentSystemPlatForm));
}

std::string GameManagerComponent::GMListURL() const {
  return ServiceAddress::Of(fmt::format("{}/GMList/GMList.txt", Publisher));
}

void GameManagerComponent::StartOrStopDownLoadNotice(bool start) {
  m_corDownLoadNotice.StartOrStop(*this, start,
                                  DownLoad(NoticeURL(), MyNotice, ReDownLoadNoticeMaxCount, kNoticeFailure));
}

void GameManagerComponent::StartOrStopDownLoadGMList(bool start) {
  m_corDownLoadGMList.StartOrStop(*this, start,
                                  DownLoad(GMListURL(), MyGMList, ReDownLoadGMListMaxCount, kGMListFailure));
}

const NoticeData* GameManagerComponent::GetCurrentNoticeData() const {
  if (!MyNotice) return nullptr;
  const NoticeData* notice = MyNotice->SetData.Find(MyGameEntry::Localization->CurrentLanguage);
  return notice ? notice : MyNotice->SetData.Find(Language::ChineseSimplified);
}

// The list is public and the save file editable, so only an id that this run has confirmed counts.
bool GameManagerComponent::IsGM() const {
  if (!MyGMList) return false;
  const std::string userId = MyGameEntry::MyTap->TrustedUserID();
  return !userId.empty() && std::ranges::find(MyGMList->GMList, userId) != MyGMList->GMList.end();
}

bool MayUseDeveloperTools() { return Framework::Get().Options().Development || MyGameEntry::MyGameManager->IsGM(); }

}  // namespace qv
