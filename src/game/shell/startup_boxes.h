// The message boxes of the start-up. Titles and messages are keys of the built-in dictionary.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/base/user_data.h"

namespace qv::StartupBoxes {

using Answer = Callback<void(const UserData&)>;

// One button, which quits.
void ShowAndQuit(const std::string& title, const std::string& message);
// One button, which goes on.
void Tell(const std::string& title, const std::string& message, Answer goOn);
void ShowNoNetwork();
void ShowRequestFailure();
void ShowUpdateFailure();
// A file of the game itself is missing or damaged.
void ShowLoadFailure(std::string_view assetName);

void Ask(const std::string& title, const std::string& message, Answer confirm, Answer cancel);
// An answer that ends the application.
Answer Quit();

}  // namespace qv::StartupBoxes
