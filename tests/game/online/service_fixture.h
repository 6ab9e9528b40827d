// The real game against a real web server on loopback that stands in for the service, and the player's way to the
// village's mailbox and billboard.
#pragma once

#include "drive/hero_control.h"
#include "engine/core/bitmap.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "game/savedata/default_setting_helper.h"
#include "game/title_fixture.h"
#include "support/test_server.h"

namespace qv {

inline constexpr const char* kMailBoxPath = "/Pellory/TapTap/Android/MailBox/MailBox.txt";
inline constexpr const char* kGiftPath = "/Pellory/TapTap/Android/Gift/Gift.txt";
inline constexpr const char* kGMListPath = "/Pellory/GMList/GMList.txt";
inline constexpr const char* kNoticePath = "/Pellory/TapTap/Android/Message/Notice.txt";

// Every tip shown from its creation on, so that a test can also see that none was.
struct TipRecorder : Tracked {
  TipRecorder() {
    Subscribe<RequestShowTipEventArgs>(this,
                                       [this](const RequestShowTipEventArgs& tip) { Tips.push_back(tip.TipContent); });
  }
  // The tips since the last call, joined by " | ".
  std::string Take() {
    std::string all;
    for (const std::string& tip : std::exchange(Tips, {})) all += (all.empty() ? "" : " | ") + tip;
    return all;
  }
  std::vector<std::string> Tips;
};

class ServiceTest : public TitleScreenTest {
 protected:
  ServiceTest() {
    Options.Framework.ServiceUrl = Server.Url();
    for (const char* path : {kMailBoxPath, kGiftPath, kGMListPath, kNoticePath}) Server.Serve(path, {.Body = "{}"});
  }

  // A picture of that size in one colour, as PNG bytes.
  static std::string Png(int width, int height, Pixel colour = {200, 80, 40, 255}) {
    return Bitmap(width, height, colour).EncodePng();
  }
  long RequestsFor(const std::string& path) const {
    return std::ranges::count(Server.Requests(), path, &TestServer::Request::Target);
  }

  // Ends the game as a kill does: the next run finds the save file as it is now, without what quitting writes.
  void KillGame() {
    const std::filesystem::path saveFile = DefaultSettingHelper::FilePath();
    const std::string atTheKill = ReadFile(saveFile);
    QuitGame();
    WriteFile(saveFile, atTheKill);
  }

  // Walks up to the first such thing in the scene and presses the talk key.
  template <class Thing>
  void Use() {
    PlaceHero(World::Get().Root().FindAllInChildren<Thing>().at(0)->Position() + Vec2(0, 1.01f));
    Step(10);
    Game().Press(Key::O);
    Step(20);
  }

  TestServer Server;
};

}  // namespace qv
