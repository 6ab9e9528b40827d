// The files that the game asks its service for as it starts, and a server that answers each with an empty record.
#pragma once

#include "drive/harness.h"
#include "support/test_server.h"

namespace qv {

inline constexpr const char* kMailBoxPath = "/Pellory/TapTap/Android/MailBox/MailBox.txt";
inline constexpr const char* kGiftPath = "/Pellory/TapTap/Android/Gift/Gift.txt";
inline constexpr const char* kGMListPath = "/Pellory/GMList/GMList.txt";
inline constexpr const char* kNoticePath = "/Pellory/TapTap/Android/Message/Notice.txt";

// Points the game at the server, and the server has nothing to say.
inline void UseQuietService(TestServer& server, GameOptions& options) {
  options.Framework.ServiceUrl = server.Url();
  for (const char* path : {kMailBoxPath, kGiftPath, kGMListPath, kNoticePath}) server.Serve(path, {.Body = "{}"});
}

}  // namespace qv
