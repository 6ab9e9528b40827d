// The message bar, whatever its file holds: the same start and the same frames of play with the bundled message file
// (/0), with one of two messages (/2) and with one of 20,000 (/20000, 1.7 MB), all of which repeat at once. A tip is
// always up with either file, so /2 tells what the tips cost from what the length of the file does. A game frame is
// 20 ms of game time and one fixed step.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drive/harness.h"
#include "engine/net/http_client.h"
#include "game/services/message/message_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/procedures/procedure_base.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kForest = 3;
constexpr int kWarmUpFrames = 100;
constexpr const char* kMessageFile = "Android/VersionInfo/Version.txt";

// The service that ships with the game, with its message file holding that many English messages, or as it ships.
void WriteService(const TempFolder& folder, int messages) {
  const std::filesystem::path bundled = std::filesystem::path(QUORVANE_ASSET_DIR) / "Assets/GameMain/Service";
  std::filesystem::copy(bundled, folder.Path(), std::filesystem::copy_options::recursive);
  if (messages == 0) return;
  std::string file = R"({"MessageSet":{"ChineseSimplified":[],"ChineseTraditional":[],"English":[)";
  for (int i = 0; i < messages; ++i) {
    if (i > 0) file += ',';
    file += fmt::format(R"({{"Rank":{},"Message":"Notice {}",)", i, i);
    file += R"("FirstDalayTime":0,"LoopShow":true,"LoopTime":0})";
  }
  file += "]}}";
  folder.Write(kMessageFile, file);
}

// Steps until `done`, and answers the longest of those frames.
double LongestFrameUntil(Harness& game, const std::function<bool()>& done) {
  double longest = 0;
  for (int frame = 0; !done(); ++frame) {
    if (frame > 6000) throw std::runtime_error(fmt::format("stuck in {}", game.ProcedureName()));
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    longest = std::max(longest, Seconds(std::chrono::steady_clock::now() - start).count());
  }
  return longest;
}

// From the launch into the forest, and then a frame of play there while the hero swings his fists. The counters of
// the start are its longest frame up to the login form, which reads the file, and how long it took to play.
void MessageBarFrame(benchmark::State& state) {
  Log::SetPrintedLevel(LogLevel::Error);
  const int messages = static_cast<int>(state.range(0));
  const TempFolder service;
  WriteService(service, messages);
  const auto launched = std::chrono::steady_clock::now();
  Harness game;
  // Before the first request for the file, which waits for the game data.
  HttpClient::Get().Mount(kBundledServiceUrl, service.Path());
  double longest = LongestFrameUntil(game, [&] { return game.ProcedureName() == kMenuProcedure; });
  game.ChangeScene(kForest);
  const double toPlay = Seconds(std::chrono::steady_clock::now() - launched).count();
  // Another thread reads the file, and may still be at it.
  const auto read = [] {
    const std::vector<MessageContent>* list = MyGameEntry::MyMessage->GetCurrentLanguageTypeMessage();
    return static_cast<int>(list ? list->size() : 0);
  };
  if (!game.StepUntil([&] { return read() == messages; }, 500)) throw std::runtime_error("the messages were not read");

  int frame = 0;
  int tips = 0;  // the most that were up, at the start and at the end of the measure
  const auto step = [&] {
    game.SetKey(Key::J, ++frame % 8 < 4);
    game.Step();
  };
  const auto countTips = [&] {
    tips = std::max(tips, static_cast<int>(std::ranges::count(game.FormNames(), "TipUIForm")));
  };
  for (int warmUp = 0; warmUp < kWarmUpFrames; ++warmUp) step();
  countTips();
  for (auto _ : state) step();
  countTips();
  state.counters["longest frame of the start (ms)"] = longest * 1000;
  state.counters["launch to play (s)"] = toPlay;
  state.counters["tips up"] = tips;
  state.counters["errors"] = game.ErrorCount();
}
BENCHMARK(MessageBarFrame)->Arg(0)->Arg(2)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace qv
