// Owns a set of the hero's states and finds each by the status that it serves.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/characters/states/fsm_logic_base.h"
#include "game/tables/game_enums.h"

namespace qv {

class FsmHeroLogicBase;
class HeroBaseEntity;

// The first argument of every state's constructor.
struct HeroStateSetup {
  HeroBaseEntity& Hero;
  ObjectMotionStatusType Status;
  std::string_view AnimationName;
};

class HeroStateTable {
 public:
  explicit HeroStateTable(HeroBaseEntity& hero) : m_hero(hero) {}

  // `extras` go to the state's constructor, after the setup.
  template <class State, class... Extras>
  State& Add(ObjectMotionStatusType status, std::string_view animation, Extras&&... extras) {
    auto state = std::make_unique<State>(HeroStateSetup{m_hero, status, animation}, std::forward<Extras>(extras)...);
    State& added = *state;
    m_states.push_back(std::move(state));
    Share(status, added);
    return added;
  }
  // Lets a state of this table serve one more status.
  void Share(ObjectMotionStatusType status, FsmHeroLogicBase& state) { m_byStatus[status] = &state; }

  FsmHeroLogicBase* Find(ObjectMotionStatusType status) const {
    const auto entry = m_byStatus.find(status);
    return entry == m_byStatus.end() ? nullptr : entry->second;
  }
  void ForEach(auto visit) const {
    for (const auto& state : m_states) visit(*state);
  }
  void Clear() {
    m_byStatus.clear();
    m_states.clear();
  }

 private:
  HeroBaseEntity& m_hero;
  std::vector<std::unique_ptr<FsmLogicBase>> m_states;
  std::map<ObjectMotionStatusType, FsmHeroLogicBase*> m_byStatus;
};

}  // namespace qv
