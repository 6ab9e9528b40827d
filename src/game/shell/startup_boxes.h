// The message boxes of the start-up. Titles and messages are keys of the built-in dictionary.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace qv::StartupBoxes {

// One button, which quits.
void ShowAndQuit(const std::string& title, const std::string& message);
void ShowNoNetwork();
void ShowRequestFailure();
void ShowUpdateFailure();
// A file of the game itself is missing or damaged.
void ShowLoadFailure();

void Ask(const std::string& title, const std::string& message, Callback<void()> confirm, Callback<void()> cancel);
// An answer that ends the application.
Callback<void()> Quit();

}  // namespace qv::StartupBoxes
