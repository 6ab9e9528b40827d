// What it costs to find the ground that a hero who fell out of the world is put back on: one search, from under the
// dead tower's floors, under the village pond, and past the west end of a ruins map.
#include <benchmark/benchmark.h>

#include "drive/harness.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

struct Fall {
  int Scene;
  Vec2 From;
};
constexpr Fall kFalls[] = {{8, {0, -8}}, {2, {-28.5f, -33}}, {4, {-52, -19}}};

void RescueSearch(benchmark::State& state) {
  Log::SetPrintedLevel(LogLevel::Error);
  const Fall& fall = kFalls[state.range(0)];
  Harness game;
  game.ChangeScene(fall.Scene);
  game.Step(10);
  for (auto _ : state) benchmark::DoNotOptimize(MyGameEntry::MyGameSceneSetting->GetSafeGroundPoint(fall.From));
  state.counters["errors"] = game.ErrorCount();
}
BENCHMARK(RescueSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
