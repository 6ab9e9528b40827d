// What sound costs the main thread.

#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"

namespace qv {
namespace {

// Times one Play and Stop pair on a loopback output. The file is loaded before the timed loop, and
// a failed Load ends the run with an error instead of a time.
void StartSound(benchmark::State& state, const char* asset) {
  Audio audio(AudioOutput::Loopback);
  const std::filesystem::path file = std::filesystem::path(QUORVANE_ASSET_DIR) / "Assets/GameMain" / asset;
  if (!audio.Load(file)) return state.SkipWithError("the assets are not baked");
  for (auto _ : state) audio.Stop(audio.Play(file));
}
BENCHMARK_CAPTURE(StartSound, music, "Music/Menu.mp3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartSound, effect, "Sounds/Hits/OnHit_1.mp3")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
