// The real game with its real content, through the harness: a fight's frame, drawn and not, the launch, the longest
// frame of play, and memory over many scene changes. A game frame is 20 ms of game time and one fixed step.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>

#include "drive/character_control.h"
#include "drive/harness.h"
#include "drive/hero_control.h"
#include "drive/playable.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "framework/entity/entity_component.h"
#include "game/characters/states/fsm_logic_base.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/procedures/procedure_base.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kForest = 3;
constexpr int kProvingGround = 99;
constexpr int kWarmUpFrames = 100;
// Forest kinds on foot and in the air, near and far fighters.
constexpr std::string_view kFighters[] = {"BadEggSmall", "Beetle",    "BullKing",  "Rat",
                                          "KingCobra",   "ScareCrow", "SpiderBig", "GiantMosquito"};

// Errors still show.
void Quieten() { Log::SetPrintedLevel(LogLevel::Error); }

// As the program shows itself: 1280 x 720, drawn by the renderer and waited for.
GameOptions Drawn() {
  GameOptions options;
  options.Engine.Display = DisplayMode::OffScreen;
  options.Engine.WindowSize = {1280, 720};
  return options;
}

double TimedStep(Harness& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Step();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

std::vector<ObjectBaseEntity*> Characters() {
  std::vector<ObjectBaseEntity*> characters;
  for (const Ref<EntityLogic>& entity : MyGameEntry::Entity->GetAllLoadedEntities()) {
    if (auto* character = entity.As<ObjectBaseEntity>()) characters.push_back(character);
  }
  return characters;
}

double MegabytesResident() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double MegabytesAtPeak() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The hero in a crowd that keeps coming at him. Everyone is healed every frame, so the crowd keeps its size, and the
// hero swings his fists all the while.
class Brawl {
 public:
  Brawl(int enemies, int sceneId, GameOptions options = {}) : m_game((Quieten(), std::move(options))) {
    m_game.ChangeScene(sceneId);
    RandomStream random(1);
    for (int i = 0; i < enemies; ++i) {
      const std::string_view kind = kFighters[i % std::size(kFighters)];
      SpawnBesideHero(m_game, CharacterTypeId(kind), {random.Range(-7.f, 7.f), 0.5f});
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
  }

  void Step() {
    m_game.SetKey(Key::J, ++m_frame % 8 < 4);
    for (ObjectBaseEntity* character : Characters()) character->SetCurrentHp(character->HpValue());
    m_game.Step();
  }

  void Count(benchmark::State& state) const {
    int fighting = 0;
    for (const ObjectBaseEntity* character : Characters()) {
      const bool inBattle =
          character->CurrentHoldFsm && character->CurrentHoldFsm->Name().find("Battle") != std::string::npos;
      fighting += inBattle;
    }
    state.counters["fighting"] = fighting;
    state.counters["errors"] = m_game.ErrorCount();
  }

 private:
  Harness m_game;
  int m_frame = 0;
};

void FightFrame(benchmark::State& state) {
  Brawl brawl(static_cast<int>(state.range(0)), kProvingGround);
  for (auto _ : state) brawl.Step();
  brawl.Count(state);
}
BENCHMARK(FightFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// With no enemy, it shows what the forest and the HUD cost alone.
void FightDrawn(benchmark::State& state) {
  Brawl brawl(static_cast<int>(state.range(0)), kForest, Drawn());
  for (auto _ : state) brawl.Step();
  brawl.Count(state);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw calls"] = Renderer::Get().LastFrame().DrawCalls;
  state.counters["quads"] = Renderer::Get().LastFrame().Quads;
}
BENCHMARK(FightDrawn)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// From the program's start until the login form takes taps. The real game shows at most one frame each 1/60 s, so
// "at 60 Hz" is what a player waits.
void LaunchToLoginForm(benchmark::State& state) {
  Quieten();
  double framesAt60Hz = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Harness game(Drawn());
    double paced = Seconds(std::chrono::steady_clock::now() - start).count();
    frames = 1;
    while (!(game.ProcedureName() == kMenuProcedure && game.CanTap("Enter"))) {
      if (frames++ > 3000) throw std::runtime_error("the login form never came");
      paced += std::max(TimedStep(game), 1 / 60.0);
    }
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    framesAt60Hz = paced;
  }
  state.counters["frames"] = frames;
  state.counters["at 60 Hz (ms)"] = framesAt60Hz * 1000;
}
BENCHMARK(LaunchToLoginForm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Half a minute of mashing in the forest, drawn, while every kind of enemy is shown for the first time, one each
// second. The time is that of the longest frame.
void LongestFrameOfPlay(benchmark::State& state) {
  Quieten();
  constexpr Key kKeys[] = {Key::A, Key::D, Key::W, Key::S, Key::Space, Key::I, Key::J, Key::K, Key::L};
  for (auto _ : state) {
    Harness game(Drawn());
    game.ChangeScene(kForest);
    RandomStream random(1);
    const std::vector<int> kinds = EnemyKindIds();
    double longest = 0;
    int overBudget = 0;
    std::string longestWhile;
    std::string lastShown = "nothing";
    int lastShownAt = 0;
    const int frames = std::max(1500, static_cast<int>(kinds.size()) * 50 + 100);
    for (int frame = 0; frame < frames; ++frame) {
      if (frame % 50 == 0 && frame / 50 < static_cast<int>(kinds.size())) {
        const int kind = kinds[frame / 50];
        const ArdunEntity& hero = ShownHero();
        MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(kind, EntityExtension::GenerateSerialId(),
                                                           hero.FootPoint() + hero.Up() * 2.f + hero.Forward() * 4.f);
        lastShown = MyGameEntry::MyDataTable->GetEntity(kind)->AssetName;
        lastShownAt = frame;
      }
      if (random.Range(0, 3) == 0) game.SetKey(kKeys[random.Range(0, int{std::size(kKeys)})], random.Range(0, 5) < 2);
      ShownHero().SetCurrentHp(ShownHero().HpValue());
      const double seconds = TimedStep(game);
      overBudget += seconds > 0.033;
      if (seconds > longest) {
        longest = seconds;
        longestWhile = fmt::format("frame {}, {} after showing {}", frame, frame - lastShownAt, lastShown);
      }
    }
    state.SetIterationTime(longest);
    state.SetLabel("longest at " + longestWhile);
    state.counters["frames over 33 ms"] = overBudget;
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.counters["errors"] = game.ErrorCount();
  }
}
BENCHMARK(LongestFrameOfPlay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A hundred changes between all the scenes that exist, each played for a second, drawn. Run it in a process of its
// own (scripts/bench does), so that the peak is its own. The time is that of one change.
void SceneChanges(benchmark::State& state) {
  Quieten();
  for (auto _ : state) {
    Harness game(Drawn());
    game.ReachMenu();
    state.counters["MB at the title"] = MegabytesResident();
    const std::vector<int> scenes = PlayableSceneIds();
    const auto start = std::chrono::steady_clock::now();
    for (int change = 1; change <= 100; ++change) {
      game.ChangeScene(scenes[change % scenes.size()]);
      game.Step(50);
      if (change == 10) state.counters["MB after 10"] = MegabytesResident();
    }
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count() / 100);
    state.counters["MB after 100"] = MegabytesResident();
    state.counters["MB at peak"] = MegabytesAtPeak();
    state.counters["errors"] = game.ErrorCount();
  }
}
BENCHMARK(SceneChanges)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace qv
