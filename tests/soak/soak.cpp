// Plays the real game with random keys, fingers and taps, across every scene and whatever forms they lead to, and
// fails on a logged error, a scene change that never ends, or a stretch in which the player can do nothing at all.
// The same seed plays the same game. CI runs a few minutes of it; an hour under the sanitizers is:
//   build/sanitize/quorvane-soak --seeds 1 2 3 4 --minutes 15
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "drive/game_state.h"
#include "drive/harness.h"
#include "drive/hero_control.h"
#include "drive/playable.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/procedures/procedure_base.h"

namespace qv {
namespace {

constexpr float kFrameSeconds = Harness::kFrameSeconds;
// Longer than any loading screen or talk that the player has to sit through.
constexpr float kLongestWait = 60;
// About one change of scene in this many seconds of free play, and one screenshot in this many of any.
constexpr float kSecondsPerScene = 12;
constexpr float kSecondsPerShot = 30;

constexpr Key kKeys[] = {Key::A,    Key::D,      Key::W,      Key::S,     Key::Space, Key::I,     Key::J,
                         Key::K,    Key::U,      Key::O,      Key::L,     Key::Left,  Key::Right, Key::Up,
                         Key::Down, Key::Return, Key::Escape, Key::Space, Key::D,     Key::J};
constexpr int kWeaponCount = static_cast<int>(HeroWeaponsType::Bow) + 1;
constexpr int kSkillCount = static_cast<int>(HeroSkillType::HitGround) + 1;

// Window points of the controls that a tap would reach now.
std::vector<Vec2> TappablePoints() {
  std::vector<Vec2> points;
  const Screen& screen = Screen::Get();
  for (const Control* control : World::Get().Root().FindAllInChildren<Control>()) {
    const SceneObject& object = control->Object();
    const auto* frame = object.Find<RectTransform>();
    if (!control->Interactable || !frame || !object.IsActiveInHierarchy()) continue;
    const Vec2 middle = object.PointToWorld(frame->Area().Center());
    const SceneObject* hit = screen.SafeArea().Contains(middle) ? Ui::Get().ObjectAt(middle) : nullptr;
    if (hit && hit->IsInside(object)) points.push_back(screen.ScreenToWindow(middle));
  }
  return points;
}

bool HeroUnderControl(const Harness& game) {
  const ArdunEntity* hero = MyGameEntry::MyHero ? MyGameEntry::MyHero->Hero.Get() : nullptr;
  return game.ProcedureName() == kMainProcedure && hero && !hero->IsDeath() && MyGameEntry::MyInput->EnableOutput &&
         !MyGameEntry::MyGameManager->IsShowLoadSceneUIForm();
}

class Player {
 public:
  Player(std::uint64_t seed, int frames) : m_seed(seed), m_frames(frames), m_random(seed), m_game(Options(seed)) {}

  // Answers how many faults it found.
  int Play() {
    // The scenes are known once the tables are in.
    m_game.ReachMenu();
    const std::vector<int> scenes = PlayableSceneIds();
    int waiting = 0;
    for (m_frame = 0; m_frame < m_frames && m_findings < 10; ++m_frame) {
      Act(scenes);
      m_game.Step();
      for (const std::string& error : m_game.TakeErrors()) Note(error);
      if (m_frame % 25 != 0) continue;
      for (const std::string& form : m_game.FormNames()) m_formsSeen.insert(form);
      waiting = HeroUnderControl(m_game) || !TappablePoints().empty() ? 0 : waiting + 25;
      if (waiting * kFrameSeconds > kLongestWait) {
        Note(fmt::format("nothing could be done for {} s, in {} with forms [{}]", kLongestWait, m_game.ProcedureName(),
                         fmt::join(m_game.FormNames(), ", ")));
        break;
      }
    }
    m_game.Quit();
    for (const std::string& error : m_game.TakeErrors()) Note(error);
    fmt::print("seed {}: {} frames ({} % in free play), {} taps, {} scene changes to [{}]; forms seen: {}\n", m_seed,
               m_frame, 100 * m_freeFrames / std::max(m_frame, 1), m_taps, m_sceneChanges, fmt::join(m_scenesSeen, " "),
               fmt::join(m_formsSeen, " "));
    std::fflush(stdout);
    return m_findings;
  }

 private:
  static GameOptions Options(std::uint64_t seed) {
    GameOptions options;
    options.Seed = seed;
    return options;
  }

  bool Chance(float perSecond) { return m_random.Value() < perSecond * kFrameSeconds; }

  void Act(const std::vector<int>& scenes) {
    // As a portal would take him, so only while he is free to walk there, or from the title.
    const bool canLeave = HeroUnderControl(m_game) || m_game.ProcedureName() == kMenuProcedure;
    if (canLeave && Chance(1 / kSecondsPerScene)) return ChangeScene(scenes);
    if (Chance(1 / kSecondsPerShot)) Renderer::Get().Screenshot();
    if (Chance(0.05f) && HeroUnderControl(m_game)) TryGiveWeapon();
    if (Chance(8)) m_game.SetKey(kKeys[m_random.Range(0, int{std::size(kKeys)})], m_random.Range(0, 5) < 3);
    if (Chance(2)) MoveFinger();
    // The HUD's buttons open menus, so in play most taps would only pause it.
    if (Chance(canLeave ? 0.3f : 2)) TapSomething();
    m_freeFrames += canLeave;
  }

  void ChangeScene(const std::vector<int>& scenes) {
    const int scene = scenes[m_random.Range(0, static_cast<int>(scenes.size()))];
    for (const Key key : kKeys) m_game.SetKey(key, false);
    for (int finger = 0; finger < 2; ++finger) m_game.Touch(finger, PointerPhase::Up, {0, 0});
    ++m_sceneChanges;
    m_scenesSeen.insert(scene);
    try {
      m_game.ChangeScene(scene);
    } catch (const std::exception& error) {
      Note(fmt::format("the change to scene {} did not end: {}", scene, error.what()));
    }
  }

  void TryGiveWeapon() {
    try {
      GiveHero(static_cast<HeroWeaponsType>(m_random.Range(0, kWeaponCount)));
      GiveHero(static_cast<HeroSkillType>(m_random.Range(0, kSkillCount)));
    } catch (const std::exception&) {
      // He may be busy; the keys try again later.
    }
  }

  // Fingers 0 and 1 wander over the whole window, as a thumb on the stick and one on the buttons do.
  void MoveFinger() {
    const int finger = m_random.Range(0, 2);
    const IVec2 size = Screen::Get().WindowSize;
    const Vec2 point{m_random.Range(0.f, static_cast<float>(size.x)), m_random.Range(0.f, static_cast<float>(size.y))};
    const int phase = m_random.Range(0, 3);
    m_game.Touch(finger, phase == 0 ? PointerPhase::Down : phase == 1 ? PointerPhase::Move : PointerPhase::Up, point);
  }

  void TapSomething() {
    const std::vector<Vec2> points = TappablePoints();
    if (points.empty()) return;
    const Vec2 point = points[m_random.Range(0, static_cast<int>(points.size()))];
    ++m_taps;
    m_game.Touch(kTapFinger, PointerPhase::Down, point);
    m_game.Step();
    ++m_frame;
    m_game.Touch(kTapFinger, PointerPhase::Up, point);
  }

  void Note(std::string_view what) {
    fmt::print("seed {}, frame {}: {}\n  {}\n", m_seed, m_frame, what, DescribeGame(m_game).Dump());
    std::fflush(stdout);
    ++m_findings;
  }

  static constexpr int kTapFinger = 5;

  std::uint64_t m_seed;
  int m_frames;
  RandomStream m_random;
  Harness m_game;
  int m_frame = 0;
  int m_sceneChanges = 0;
  int m_taps = 0;
  int m_freeFrames = 0;
  std::set<int> m_scenesSeen;
  std::set<std::string> m_formsSeen;
  int m_findings = 0;
};

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  CLI::App app("Plays the game at random and reports what went wrong.");
  std::vector<std::uint64_t> seeds{1, 2, 3};
  float minutes = 1;
  app.add_option("--seeds", seeds, "One game for each")->capture_default_str();
  app.add_option("--minutes", minutes, "Of game time, for each seed")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  qv::Log::SetPrintedLevel(qv::LogLevel::Error);
  int findings = 0;
  for (const std::uint64_t seed : seeds) {
    const int frames = qv::RoundToInt(minutes * 60 / qv::kFrameSeconds);
    try {
      findings += qv::Player(seed, frames).Play();
    } catch (const std::exception& error) {
      fmt::print("seed {}: {}\n", seed, error.what());
      ++findings;
    }
  }
  if (findings > 0) fmt::print("{} findings\n", findings);
  return findings > 0 ? 1 : 0;
}
