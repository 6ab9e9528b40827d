// What the soul balls are worth: all that the hero holds now, and what one ball of a kind adds when it is picked up.
#pragma once

#include <array>

#include "game/ui/base/framix_form.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/hero_info/soul_ball_counts.h"

namespace qv {

// The nine battle properties that soul balls raise, in the order of BattleAttackPropertyType from Hp.
class SoulBallPropertyTexts {
 public:
  explicit SoulBallPropertyTexts(Component* owner);
  Text& operator[](int index) const { return *m_texts[index]; }
  static constexpr int kCount = 9;

 private:
  std::array<Child<Text>, kCount> m_texts;
};

class HeroBattlePropertyUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void Fill();

  SoulBallPropertyTexts m_texts{this};
  SoulBallCountTexts m_soulBallCounts{this};
  Child<Button> m_btnClose{this, "Close"};
};

class HeroSoulBallInfoUIForm : public FramixForm {
 public:
  std::optional<HeroSoulBallInfoUIFormData> Data;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void Fill();

  SoulBallPropertyTexts m_texts{this};
  Child<> m_goTileSet{this, "Tiles"};
  Child<Button> m_btnClose{this, "Close"};
};

}  // namespace qv
