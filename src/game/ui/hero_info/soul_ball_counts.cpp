/*
 * Writes the saved count of each of three soul ball kinds into its text, which stays as written
 * until Refresh is called again.
 */
#include "game/ui/hero_info/soul_ball_counts.h"

#include "game/savedata/game_data_component.h"

namespace qv {

void SoulBallCountTexts::Refresh() const {
  m_txtViolent->Value = std::to_string(Saved().GetCurrentSoulBallCount(BattleSoulBallType::Violent));
  m_txtGuard->Value = std::to_string(Saved().GetCurrentSoulBallCount(BattleSoulBallType::Guard));
  m_txtFistFight->Value = std::to_string(Saved().GetCurrentSoulBallCount(BattleSoulBallType::FistFight));
}

}  // namespace qv
