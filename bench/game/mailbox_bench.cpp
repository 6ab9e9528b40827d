// The village with the mailbox open, whatever the service's mail list holds: the list as it ships (/0) and one of
// 2,200 letters (/2200, 978 KB, under the list's cap). A frame is 20 ms of game time and one fixed step; the counter
// is the frame that opens the mailbox.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drive/harness.h"
#include "drive/hero_control.h"
#include "engine/net/http_client.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/online/mail/mail_box.h"
#include "game/online/mail/mail_box_component.h"
#include "game/shell/my_game_entry.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr const char* kMailList = "Pellory/TapTap/Android/MailBox/MailBox.txt";

void WriteService(const TempFolder& folder, int letters) {
  const std::filesystem::path bundled = std::filesystem::path(QUORVANE_ASSET_DIR) / "Assets/GameMain/Service";
  std::filesystem::copy(bundled, folder.Path(), std::filesystem::copy_options::recursive);
  if (letters == 0) return;
  std::string file = R"({"MailBoxItemSet":[)";
  for (int i = 1; i <= letters; ++i) {
    if (i > 1) file += ',';
    file += fmt::format(R"({{"MailBoxData":{{"English":{{"ID":{0},"Title":"Letter {0}","Content":"{1}",)", i,
                        std::string(300, 'x'));
    file += R"("ImageURL":"","Gold":10,"Diamond":0,"Author":"The elder","DateTime":"Spring"}}})";
  }
  file += "]}";
  folder.Write(kMailList, file);
}

void MailboxFrame(benchmark::State& state) {
  Log::SetPrintedLevel(LogLevel::Error);
  const int letters = static_cast<int>(state.range(0));
  const TempFolder service;
  WriteService(service, letters);
  GameOptions options;
  options.Engine.Display = DisplayMode::OffScreen;
  options.Engine.WindowSize = {1280, 720};
  Harness game(options);
  game.Enter();
  // The list that shipped arrived with the first frames; this one comes as a list that changed on the service would.
  HttpClient::Get().Mount(kBundledServiceUrl, service.Path());
  MyGameEntry::MyMailBox->StartOrStopDownLoadMailBox(true);
  const auto arrived = [letters] {
    return MyGameEntry::MyMailBox->MailBoxInfo->MailBoxItemSet.size() == static_cast<std::size_t>(std::max(letters, 1));
  };
  if (!game.StepUntil(arrived, 500)) {
    throw std::runtime_error("the mail list did not arrive");
  }
  PlaceHero(World::Get().Root().FindAllInChildren<MailBox>().at(0)->Position() + Vec2(0, 1.01f));
  game.Step(10);
  game.SetKey(Key::O, true);
  game.Step();
  game.SetKey(Key::O, false);
  double opening = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    opening = std::max(opening, Seconds(std::chrono::steady_clock::now() - start).count());
  }
  if (!game.HasForm("MailBoxUIForm")) throw std::runtime_error("the mailbox did not open");
  for (auto _ : state) game.Step();
  state.counters["opening frame (ms)"] = opening * 1000;
  state.counters["draw calls"] = Renderer::Get().LastFrame().DrawCalls;
  state.counters["quads"] = Renderer::Get().LastFrame().Quads;
  state.counters["letters"] = static_cast<double>(MyGameEntry::MyMailBox->MailBoxInfo->MailBoxItemSet.size());
  state.counters["errors"] = game.ErrorCount();
}
BENCHMARK(MailboxFrame)->Arg(0)->Arg(2200)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace qv
