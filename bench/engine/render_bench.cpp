// Whole frames at 1280 x 720, drawn off-screen and waited for. A frame has 16.7 ms.

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/post_effects.h"
#include "engine/render/sprite_renderer.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Each benchmark fills a Stage, which owns a temporary asset folder, an engine that draws
// off-screen and a seeded random stream, and then calls Measure on it. Layers are written as PNG
// files and loaded back through Assets, while the smaller sprites share a texture made in memory.
// Measure runs warm-up frames first, then times frames and reports the draw calls and quads of the
// last one.
constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kWarmUpFrames = 120;
constexpr IVec2 kViewTexels{768, 432};

class Stage {
 public:
  Stage() { SceneObject::Create("Camera").Add<Camera>().OrthographicSize = kViewTexels.y / kPixelsPerUnit / 2; }

  // Solid below a wavy skyline at that share of the view's height.
  SpriteRenderer& AddLayer(float skyline) {
    Bitmap picture(kViewTexels.x, kViewTexels.y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Row 0 is the top. At a skyline of 0.45 the edge waves between rows 177 and 237; at 1 it
      // lies between -60 and 0, and the clamp below makes the layer fill the picture.
      const int top = TruncateToInt((1 - skyline) * picture.Height() + 30 * (std::sin(x * 0.03f) - 1));
      for (int y = std::max(top, 0); y < picture.Height(); ++y) picture.At(x, y) = {90, 60, 120, 255};
    }
    // The skyline names the file, so the layers of one stage need different values to keep their
    // own pictures.
    const std::string path = fmt::format("Assets/Layer{}.png", skyline);
    m_folder.Write(path, picture.EncodePng());
    auto& layer = SceneObject::Create("Layer").Add<SpriteRenderer>();
    layer.Sprite = Assets::Get().Load<Sprite>(path);
    return layer;
  }

  // Different pieces of one texture.
  void AddSprites(int count, float texels) {
    const auto texture = std::make_shared<Texture>(Bitmap(256, 256, {200, 120, 60, 200}));
    for (int i = 0; i < count; ++i) {
      const SpritePtr sprite = Sprite::Of(texture);
      // The centres run along the diagonal from 100 to 149 and then repeat, so 5000 sprites use
      // only fifty regions.
      sprite->Region = Rect::Around(Vec2(100 + i % 50), Vec2(texels));
      sprite->Pivot = Vec2(texels / 2);
      Scatter<SpriteRenderer>().Sprite = sprite;
    }
  }

  template <class T>
  T& Scatter() {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPosition({m_random.Range(-11.f, 11.f), m_random.Range(-6.f, 6.f)});
    return object.Add<T>();
  }

  void Measure(benchmark::State& state) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) m_engine.RunFrame(kFrameSeconds);
    {
      // Its scope ends before the counters below are filled in, so what they allocate stays out of
      // the count.
      const AllocationCounter allocations(state);
      for (auto _ : state) m_engine.RunFrame(kFrameSeconds);
    }
    state.counters["draw calls"] = Renderer::Get().LastFrame().DrawCalls;
    state.counters["quads"] = Renderer::Get().LastFrame().Quads;
  }

 private:
  TempFolder m_folder;
  // Declared after the folder, whose path it needs when built, and so destroyed before it.
  Engine m_engine{{.AssetFolder = m_folder.Path(), .Display = DisplayMode::OffScreen}};
  RandomStream m_random{1};
};

void SetUpFight(Stage& stage) {
  const MaterialPtr unlit = Material::Unlit().Copy();
  for (const float skyline : {1.f, 0.65f, 0.55f, 0.45f}) stage.AddLayer(skyline).Material = unlit;
  for (const float skyline : {0.35f, 0.2f}) stage.AddLayer(skyline);
  stage.AddSprites(20, 80);
  for (int i = 0; i < 5; ++i) stage.Scatter<Light2D>().Glow = 0.2f;
  for (int i = 0; i < 20; ++i) stage.Scatter<ShadowCaster2D>();
  for (int i = 0; i < 10; ++i) {
    auto& sparks = stage.Scatter<ParticleSystem>();
    sparks.Rate = 50;
    sparks.Speed = {1, 4};
  }
}

void RenderFiveThousandSprites(benchmark::State& state) {
  Stage stage;
  stage.AddSprites(5000, 8);
  stage.Measure(state);
}

void RenderFight(benchmark::State& state) {
  Stage stage;
  SetUpFight(stage);
  stage.Measure(state);
}

void RenderFightBehindMenu(benchmark::State& state) {
  Stage stage;
  SetUpFight(stage);
  // Added last, so its random place does not shift the others, and the fight is laid out as in
  // RenderFight.
  stage.Scatter<PostEffects>().DepthOfField = {.Active = true, .Aperture = 1};
  stage.Measure(state);
}

BENCHMARK(RenderFiveThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(RenderFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(RenderFightBehindMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace qv
