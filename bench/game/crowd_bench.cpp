// What a crowd does to the floating texts: the forest fight of one hero with double swords against six enemies, and
// the cost of one new text among many live ones. A game frame is 20 ms of game time and one fixed step.
#include <benchmark/benchmark.h>

#include "drive/character_control.h"
#include "drive/harness.h"
#include "drive/hero_control.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/effects/readout_items.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/base/floating_text.h"

namespace qv {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kForest = 3;
constexpr int kFightFrames = 400;

std::vector<TextMesh*> NumbersShown() {
  std::vector<TextMesh*> shown;
  for (const GeneralDamageItem* number : World::Get().Root().FindAllInChildren<GeneralDamageItem>()) {
    if (number->Object().IsActiveInHierarchy()) shown.push_back(number->Object().FindInChildren<TextMesh>());
  }
  return shown;
}

Rect View() {
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  const Vec2 half = camera.ViewSize() / 2.f;
  return {camera.Object().Position() - half, camera.Object().Position() + half};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
         inner.Max.y <= outer.Max.y;
}

// Three scarecrows and three cobras at the hero's side, and five strings of blows, each of four slashes. The time is
// that of the 400 frames from the first blow on.
void SixInTheForest(benchmark::State& state) {
  Log::SetPrintedLevel(LogLevel::Error);
  for (auto _ : state) {
    Harness game;
    game.ChangeScene(kForest);
    GiveHero(HeroWeaponsType::DoubleSword);
    for (const char* kind : {"20002", "20002", "20002", "20001", "20001", "20001"}) {
      SpawnBesideHero(game, CharacterTypeId(kind), {0.6f, 0});
    }
    int outside = 0;
    std::size_t most = 0;
    float highest = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFightFrames; ++frame) {
      game.SetKey(Key::J, frame < 5 * 60 && frame % 60 < 40 && frame % 10 < 4);
      game.Step();
      const std::vector<TextMesh*> numbers = NumbersShown();
      const Rect view = View();
      const float head = ShownHero().Position().y + ShownHero().Height() / 2;
      most = std::max(most, numbers.size());
      bool anyOutside = false;
      for (TextMesh* number : numbers) {
        anyOutside |= !Inside(number->WorldBounds(), view);
        highest = std::max(highest, number->WorldBounds().Max.y - head);
      }
      outside += anyOutside;
    }
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    state.counters["frames with a number outside"] = outside;
    state.counters["most numbers at once"] = static_cast<double>(most);
    state.counters["highest over the head"] = highest;
    state.counters["errors"] = game.ErrorCount();
  }
}
BENCHMARK(SixInTheForest)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A number that stands still for a second.
struct Standing : Tracked, FloatingText {
  explicit Standing(Rect at) : At(at) {}
  std::optional<Rect> BoundsIn(float seconds) override {
    if (seconds >= 1) return std::nullopt;
    return At;
  }
  void GiveWay() override {}
  void MoveBy(Vec2 shift) override { At = At.Shifted(shift); }
  Rect At;
};

// The time that a new text takes to find its place while that many others, on one spot, are asked to stay.
void EnterAmong(benchmark::State& state) {
  const Rect view{{-10, -10}, {10, 10}};
  std::deque<Standing> texts;
  for (int i = 0; i <= state.range(0); ++i) texts.emplace_back(Rect{{0, 0}, {0.4f, 0.3f}});
  FloatingTextLayer layer(0.1f, 2);
  for (Standing& text : texts) layer.Enter(text, view);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(layer.Enter(texts[next], view));
    next = (next + 1) % texts.size();
  }
}
BENCHMARK(EnterAmong)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
