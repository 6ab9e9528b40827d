// The one way the game fetches a record of the service: a GET that is tried again while retries last, and a body that
// must read as the record's JSON. A failure is logged and leaves the caller's old record as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "framework/net/web_request_component.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/my_game_entry.h"

namespace qv::online {

// Far more than any notice, mail list or gift list needs; a larger answer is refused on the way in.
inline constexpr std::size_t kMaxRecordBytes = 1 << 20;

struct DownloadTexts {
  std::string_view NotFetched;   // {0} is the failure
  std::string_view NotReadable;  // followed by what the reader said
};

// Answers whether the record arrived. Exceptions of `take` count as an unreadable record.
template <class Record>
bool TakeRecord(const HttpResponse& response, const std::function<void(Record)>& take, DownloadTexts texts) {
  if (!response.Ok()) {
    const std::string failure =
        response.Error.empty() ? fmt::format("HTTP status {}", response.Status) : response.Error;
    Log::Error("{}", fmt::format(fmt::runtime(texts.NotFetched), failure));
    return false;
  }
  try {
    take(QuillonJsonHelper::ToObject<Record>(response.Body));
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", texts.NotReadable, error.what());
    return false;
  }
}

// `retriesLeft` is a field of the routine's owner and counts down over the whole run.
template <class Record>
Routine DownLoadRecord(std::string address, int& retriesLeft, DownloadTexts texts, std::function<void(Record)> take) {
  while (true) {
    const WebRequest request = MyGameEntry::WebRequest->Send({.Url = address, .MaxResponseBytes = kMaxRecordBytes});
    while (!request.IsDone()) co_await NextFrame();
    if (TakeRecord(request.Response(), take, texts) || retriesLeft < 1) co_return;
    --retriesLeft;
  }
}

}  // namespace qv::online
