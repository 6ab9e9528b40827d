#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/object_tree.h"
#include "engine/ui/ui.h"
#include "support/allocation_counter.h"

namespace qv {
namespace {

// A frame's layout and batching for a form of a hundred widgets, without the graphics device.
void FullForm(benchmark::State& state) {
  Engine engine({.AssetFolder = QUORVANE_ASSET_DIR});
  SceneObject& root = SceneObject::Create("UI");
  root.Add<CanvasScaler>();
  root.Add<Canvas>();
  auto& form = Assets::Get().Load<Template>("UI/UIItems/Sampler.prefab")->Instantiate(&root).Get<Canvas>();
  Batcher batcher;
  const auto frame = [&] {
    engine.RunFrame(0.02f);
    batcher.Begin({1280, 720});
    form.Draw(batcher);
  };
  frame();
  frame();

  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
}
BENCHMARK(FullForm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
