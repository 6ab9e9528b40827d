/*
 * Fills the start-up message boxes and hands them to MessageBoxUIForm::Instance, which has to be
 * set before the first call. The failure boxes all go through ShowAndQuit, so their single button
 * carries the answer from Quit and start-up cannot go on after them. Mode 1 goes with one answer
 * and Mode 2 with two.
 */
#include "game/shell/startup_boxes.h"

#include "framework/framework.h"
#include "framework/localization/localization_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv::StartupBoxes {
namespace {

constexpr const char* kCheckNetwork = "Please check your network connection or reboot the app";

}  // namespace

void ShowAndQuit(const std::string& title, const std::string& message) {
  MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
      {.Mode = 1, .Title = title, .Message = message, .Config = Quit()});
}

void Tell(const std::string& title, const std::string& message, Answer goOn) {
  MessageBoxUIForm::Instance->AddMessageBoxDataAndShow({.Mode = 1, .Title = title, .Message = message, .Config = goOn});
}

void ShowNoNetwork() { ShowAndQuit("Please check your network connection", kCheckNetwork); }
void ShowRequestFailure() { ShowAndQuit("Network request failed", kCheckNetwork); }
void ShowUpdateFailure() { ShowAndQuit("Update failed", kCheckNetwork); }

void ShowLoadFailure(std::string_view assetName) {
  // Only the last part of the asset path goes into the message: "Assets/UI/Main.prefab" is shown
  // as "Main.prefab".
  const std::string file = std::filesystem::path(assetName).filename();
  ShowAndQuit("LoadFailedTitle", MyGameEntry::Localization->GetString("LoadFailedMessage", file));
}

void Ask(const std::string& title, const std::string& message, Answer confirm, Answer cancel) {
  MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
      {.Mode = 2, .Title = title, .Message = message, .Config = confirm, .Cancle = cancel});
}

Answer Quit() {
  return {&Framework::Get(), [] { Framework::Shutdown(ShutdownType::Quit); }};
}

}  // namespace qv::StartupBoxes
