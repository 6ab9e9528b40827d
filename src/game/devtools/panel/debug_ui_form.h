// The developer panel: a developer or an administrator changes the running game from it. It keeps nothing of its own:
// each control fires its owner's request, or sets the base component, and the panel then reads back what it shows.
#pragma once

#include <array>

#include "engine/ui/controls/input_field.h"
#include "game/events/hero_events.h"
#include "game/tables/game_enums.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class DebugUIForm : public FramixForm {
 public:
  // Used both as the least number of children that Weapons must have and as the range 0 to 10 that
  // OnInit casts to HeroWeaponsType, so it has to follow the enum and the layout together.
  static constexpr int kWeaponCount = 11;
  // The same for Skills: indexes 0 to 4 are cast to HeroSkillType.
  static constexpr int kSkillCount = 5;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

  // Does not cover gravity, whose buttons follow only RefreshGravity.
  void Refresh();
  void RefreshGravity();
  // Clicks, acts, and shows the outcome.
  void Bind(const Child<Button>& button, auto action);

  void OnCopyUserID();
  void OnLogWindow();
  // Flips the flag before firing the event, which carries no value, so a listener that reads the
  // flag finds the new one.
  void OnHideIcon();
  void OnBest();
  // Requests the opposite of the saved flag rather than writing it.
  void OnGod();
  // Takes a unit direction, which is scaled by the strength: {-1, 0} is sent as {-9.8, 0}.
  void SetGravity(Vec2 direction);
  void SetGameSpeed(float speed);
  void SetFrameRate(int frameRate);
  // The count is the new total, while AddCurrency takes an amount to add.
  void SetSoulBall(BattleSoulBallType kind, int count);
  void AddCurrency(CurrencyType currency, int value);
  void SetHp(int hp);
  void ConfirmGameSpeed();
  // Defined in the source file, so only code there can instantiate it; OnInit does so for Violent,
  // Guard and FistFight.
  template <BattleSoulBallType kind>
  void ConfirmSoulBall();
  template <CurrencyType currency>
  void ConfirmCurrency();
  void ConfirmHp();
  void ConfirmFrameRate();
  void OnWeapon(HeroWeaponsType weapon);
  void OnSkill(HeroSkillType skill);

  // The string is the control's path below the form, so it has to change together with the layout.
  Child<Text> m_txtUserID{this, "UserID"};
  // Serves as display and input: Refresh writes the current value into it, and the confirm handler
  // parses what it then holds.
  Child<InputField> m_inputGameSpeed{this, "GameSpeed/Field"};
  Child<InputField> m_inputViolent{this, "Violent/Field"};
  Child<InputField> m_inputGuard{this, "Guard/Field"};
  Child<InputField> m_inputFistFight{this, "FistFight/Field"};
  Child<InputField> m_inputGold{this, "Gold/Field"};
  Child<InputField> m_inputDiamond{this, "Diamond/Field"};
  Child<InputField> m_inputHp{this, "Hp/Field"};
  Child<InputField> m_inputFrameRate{this, "FrameRate/Field"};

  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnRelive{this, "Relive"};
  Child<Button> m_btnBest{this, "Best"};
  Child<Button> m_btnGod{this, "God"};
  Child<Button> m_btnCopyUserID{this, "CopyUserID"};
  Child<Button> m_btnLogWindow{this, "LogWindow"};
  Child<Button> m_bntnHideIcon{this, "HideIcon"};
  // RefreshGravity pairs these four with unit vectors, so a button and its vector must agree there
  // and in OnInit.
  Child<Button> m_btnGravityDirectionUp{this, "Gravity/Up"};
  Child<Button> m_btnGravityDirectionDown{this, "Gravity/Down"};
  Child<Button> m_btnGravityDirectionLeft{this, "Gravity/Left"};
  Child<Button> m_btnGravityDirectionRight{this, "Gravity/Right"};

  Child<Button> m_btnGameSpeedDecrease{this, "GameSpeed/Decrease"};
  Child<Button> m_btnGameSpeedPlus{this, "GameSpeed/Plus"};
  Child<Button> m_btnGameSpeedConfirm{this, "GameSpeed/Confirm"};
  Child<Button> m_btnViolentDecrease{this, "Violent/Decrease"};
  Child<Button> m_btnViolentPlus{this, "Violent/Plus"};
  Child<Button> m_btnViolentConfirm{this, "Violent/Confirm"};
  Child<Button> m_btnGuardDecrease{this, "Guard/Decrease"};
  Child<Button> m_btnGuardPlus{this, "Guard/Plus"};
  Child<Button> m_btnGuardConfirm{this, "Guard/Confirm"};
  Child<Button> m_btnFistFightDecrease{this, "FistFight/Decrease"};
  Child<Button> m_btnFistFightPlus{this, "FistFight/Plus"};
  Child<Button> m_btnFistFightConfirm{this, "FistFight/Confirm"};
  Child<Button> m_btnGoldDecrease{this, "Gold/Decrease"};
  Child<Button> m_btnGoldPlus{this, "Gold/Plus"};
  Child<Button> m_btnGoldConfirm{this, "Gold/Confirm"};
  Child<Button> m_btnDiamondDecrease{this, "Diamond/Decrease"};
  Child<Button> m_btnDiamondPlus{this, "Diamond/Plus"};
  Child<Button> m_btnDiamondConfirm{this, "Diamond/Confirm"};
  Child<Button> m_btnHpDecrease{this, "Hp/Decrease"};
  Child<Button> m_btnHpPlus{this, "Hp/Plus"};
  Child<Button> m_btnHpConfirm{this, "Hp/Confirm"};
  Child<Button> m_btnFrameRateDecrease{this, "FrameRate/Decrease"};
  Child<Button> m_btnFrameRatePlus{this, "FrameRate/Plus"};
  Child<Button> m_btnFrameRateConfirm{this, "FrameRate/Confirm"};

  Child<> m_goWeapons{this, "Weapons"};
  Child<> m_goSkills{this, "Skills"};
  // By HeroWeaponsType and HeroSkillType: the children of Weapons and Skills in order.
  std::vector<Button*> m_btnWeapons;
  // Borrowed pointers, filled in OnInit; the buttons belong to the children of Weapons and Skills.
  std::vector<Button*> m_btnSkills;
};

}  // namespace qv
