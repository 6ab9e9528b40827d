#include "game/ui/hero_info/soul_ball_counts.h"

#include "game/savedata/game_data_component.h"

namespace qv {

void SoulBallCountTexts::Refresh() const {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  m_txtViolent->Value = std::to_string(saved.GetCurrentSoulBallCount(BattleSoulBallType::Violent));
  m_txtGuard->Value = std::to_string(saved.GetCurrentSoulBallCount(BattleSoulBallType::Guard));
  m_txtFistFight->Value = std::to_string(saved.GetCurrentSoulBallCount(BattleSoulBallType::FistFight));
}

}  // namespace qv
