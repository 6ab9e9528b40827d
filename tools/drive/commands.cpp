#include "drive/commands.h"

#include "drive/character_control.h"
#include "drive/game_state.h"
#include "drive/hero_control.h"
#include "engine/core/text.h"
#include "game/events/progress_events.h"

namespace qv {
namespace {

using Words = std::vector<std::string_view>;

// A command's arguments, and the answer that it may add to.
struct Call {
  Harness& Game;
  Words Arguments;
  Json& Answer;

  template <class T>
  T Expect(std::optional<T> parsed, int index, std::string_view what) const {
    if (!parsed) throw std::runtime_error(fmt::format("'{}' is not {}", Arguments[index], what));
    return *parsed;
  }
  int Int(int index) const { return Expect(ParseInt(Arguments[index]), index, "a whole number"); }
  float Float(int index) const { return Expect(ParseFloat(Arguments[index]), index, "a number"); }
  Vec2 Point(int index) const { return {Float(index), Float(index + 1)}; }
  template <NamedEnum E>
  E Named(int index, std::string_view what) const {
    return Expect(ParseEnum<E>(Arguments[index]), index, what);
  }
};

void Step(Call& call) { call.Game.Step(call.Int(0)); }

void SetKey(Call& call) { call.Game.SetKey(call.Named<Key>(0, "a key"), call.Arguments[1] == "down"); }

void Touch(Call& call) {
  using enum PointerPhase;
  const std::string_view phase = call.Arguments[1];
  call.Game.Touch(call.Int(0), phase == "down" ? Down : phase == "move" ? Move : Up, call.Point(2));
}

void Tap(Call& call) { call.Game.Tap(call.Arguments[0]); }

void Window(Call& call) {
  const std::string_view change = call.Arguments[0];
  if (change == "blur" || change == "focus") return call.Game.SetFocus(change == "focus");
  call.Game.SetMinimised(change == "minimise");
}

void Enter(Call& call) { call.Game.Enter(); }

void Scene(Call& call) { call.Game.ChangeScene(call.Int(0)); }

void Place(Call& call) { PlaceHero(call.Point(0)); }

void Spawn(Call& call) { SpawnBesideHero(call.Game, CharacterTypeId(call.Arguments[0]), call.Point(1)); }

void GiveEquipment(Call& call) {
  if (call.Arguments[0] == "weapon") return GiveHero(call.Named<HeroWeaponsType>(1, "a weapon"));
  GiveHero(call.Named<HeroSkillType>(1, "a skill"));
}

void GiveCurrency(Call& call) {
  if (call.Arguments[0] == "gold") return Fire(AddGoldValueEventArgs{.GoldValue = call.Int(1)});
  Fire(AddDiamondValueEventArgs{.DiamondValue = call.Int(1)});
}

void Shot(Call& call) { call.Game.SaveScreenshot(call.Arguments[0]); }

void State(Call& call) {
  const Json state = DescribeGame(call.Game);
  for (const auto& [name, value] : state.Members()) call.Answer.Set(name, value);
}

struct Command {
  // The name and the arguments. A word in capitals stands for any word; the others list the words that they accept.
  std::string_view Usage;
  void (*Run)(Call&);
};

constexpr Command kCommands[] = {
    {"step N", Step},                                // N frames
    {"key NAME down|up", SetKey},                    // by its SDL name
    {"touch ID down|move|up X Y", Touch},            // in window pixels
    {"tap NAME", Tap},                               // the visible widget of that name
    {"window blur|focus|minimise|restore", Window},  // as the system reports it, in the next frame
    {"enter", Enter},                                // from the launch into play
    {"scene ID", Scene},                             // as a portal does, or straight from the launch
    {"place X Y", Place},                            // the centre of the hero's body
    {"spawn TYPE DX DY", Spawn},                     // by id or name, from the hero's feet to its own
    {"give weapon|skill NAME", GiveEquipment},       // granted and taken up
    {"give gold|diamond N", GiveCurrency},           // added to the purse
    {"shot FILE", Shot},                             // the screen as a PNG
    {"state", State},                                // see game_state.h
};

bool Accepts(std::string_view pattern, std::string_view word) {
  return std::isupper(pattern.front()) || std::ranges::count(Split(pattern, '|'), word) > 0;
}

const Command& FindCommand(const Words& words) {
  std::string expected;
  for (const Command& command : kCommands) {
    const Words usage = Split(command.Usage, ' ');
    if (std::ranges::equal(usage, words, Accepts)) return command;
    if (usage.front() == words.front()) expected += fmt::format(" '{}'", command.Usage);
  }
  throw std::runtime_error(expected.empty() ? fmt::format("there is no command '{}'", words.front())
                                            : "expected" + expected);
}

}  // namespace

Json RunCommand(Harness& game, std::string_view line) {
  Words words = Split(Trim(line), ' ');
  std::erase(words, "");
  Json answer = Json::Object{{"ok", true}};
  try {
    if (words.empty()) return answer;
    Call call{game, {words.begin() + 1, words.end()}, answer};
    FindCommand(words).Run(call);
  } catch (const std::exception& error) {
    answer = Json::Object{{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

}  // namespace qv
