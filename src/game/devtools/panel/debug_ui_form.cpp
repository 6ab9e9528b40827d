/*
 * Turns clicks on the panel into requests to the running game and shows the values that result.
 * OnInit wires the buttons once, most of them through Bind, which runs the handler and then
 * Refresh. The handlers read current state from the saved data, the base component, the game
 * manager or the debugger, and send changes back as events or direct calls. OnOpen subscribes to
 * change events, so values altered elsewhere are drawn too. Gravity has its own path: its buttons
 * only fire, and RefreshGravity recolours them when the world reports the change.
 */
#include "game/devtools/panel/debug_ui_form.h"

#include "engine/core/text.h"
#include "engine/input/desktop.h"
#include "framework/base/base_component.h"
#include "framework/debugger/debugger_component.h"
#include "game/combat/battle_component.h"
#include "game/devtools/editor_fields.h"
#include "game/events/progress_events.h"
#include "game/events/ui_events.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kMaxGameSpeed = 10;
// Not the world's own 9.81: the panel's directions are round numbers.
constexpr float kGravity = 9.8f;
constexpr int kCurrencyStep = 100000;
constexpr Color kOn{1, 0.25f, 0.25f, 1};
constexpr Color kOff{1, 1, 1, 1};
constexpr Color kMatch{0.3f, 0.95f, 0.4f, 1};

BaseComponent& Base() { return *MyGameEntry::Base; }

void Mark(Button& button, bool on) { button.Object().Get<Image>().Color = on ? kOn : kOff; }

}  // namespace

// The child buttons wired with plain OnClick leave Refresh out because it shows nothing they
// change: closing, copying, the icon flag, and gravity, which RefreshGravity follows by event.
void DebugUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnClose.OnClick([this] { Close(); }, UISoundID::Close);
  Bind(m_btnRelive, [] { Fire(RequestReliveHeroEventArgs{}); });
  Bind(m_btnBest, &DebugUIForm::OnBest);
  Bind(m_btnGod, &DebugUIForm::OnGod);
  m_btnCopyUserID.OnClick(&DebugUIForm::OnCopyUserID);
  Bind(m_btnLogWindow, &DebugUIForm::OnLogWindow);
  m_bntnHideIcon.OnClick(&DebugUIForm::OnHideIcon, UISoundID::Null);
  m_btnGravityDirectionUp.OnClick([this] { SetGravity({0, 1}); });
  m_btnGravityDirectionDown.OnClick([this] { SetGravity({0, -1}); });
  m_btnGravityDirectionLeft.OnClick([this] { SetGravity({-1, 0}); });
  m_btnGravityDirectionRight.OnClick([this] { SetGravity({1, 0}); });

  using Kind = BattleSoulBallType;
  const auto count = [](Kind kind) { return Saved().GetCurrentSoulBallCount(kind); };
  // Steps start from the current speed, and SetGameSpeed does the bounding: 0.5 minus 1 gives
  // -0.5, which becomes 0.
  Bind(m_btnGameSpeedDecrease, [this] { SetGameSpeed(Base().SpeedOfPlay() - 1); });
  Bind(m_btnGameSpeedPlus, [this] { SetGameSpeed(Base().SpeedOfPlay() + 1); });
  Bind(m_btnGameSpeedConfirm, &DebugUIForm::ConfirmGameSpeed);
  Bind(m_btnViolentDecrease, [this, count] { SetSoulBall(Kind::Violent, std::max(0, count(Kind::Violent) - 1)); });
  Bind(m_btnGuardDecrease, [this, count] { SetSoulBall(Kind::Guard, std::max(0, count(Kind::Guard) - 1)); });
  Bind(m_btnFistFightDecrease,
       [this, count] { SetSoulBall(Kind::FistFight, std::max(0, count(Kind::FistFight) - 1)); });
  // Plus is not the mirror of decrease: instead of setting count + 1 it fires a request to enable
  // a ball of that kind and leaves the new count to whoever handles it.
  Bind(m_btnViolentPlus, [this] { Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = Kind::Violent}, this); });
  Bind(m_btnGuardPlus, [this] { Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = Kind::Guard}, this); });
  Bind(m_btnFistFightPlus, [this] { Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = Kind::FistFight}, this); });
  Bind(m_btnViolentConfirm, &DebugUIForm::ConfirmSoulBall<Kind::Violent>);
  Bind(m_btnGuardConfirm, &DebugUIForm::ConfirmSoulBall<Kind::Guard>);
  Bind(m_btnFistFightConfirm, &DebugUIForm::ConfirmSoulBall<Kind::FistFight>);
  Bind(m_btnGoldDecrease, [this] {
    Fire(RequestDecreaseCurrencyEventArgs{.Currency = CurrencyType::Gold, .Value = kCurrencyStep}, this);
  });
  Bind(m_btnGoldPlus, [this] { AddCurrency(CurrencyType::Gold, kCurrencyStep); });
  Bind(m_btnGoldConfirm, &DebugUIForm::ConfirmCurrency<CurrencyType::Gold>);
  Bind(m_btnDiamondDecrease, [this] {
    Fire(RequestDecreaseCurrencyEventArgs{.Currency = CurrencyType::Diamond, .Value = kCurrencyStep}, this);
  });
  Bind(m_btnDiamondPlus, [this] { AddCurrency(CurrencyType::Diamond, kCurrencyStep); });
  Bind(m_btnDiamondConfirm, &DebugUIForm::ConfirmCurrency<CurrencyType::Diamond>);
  Bind(m_btnHpDecrease, [this] { SetHp(Saved().HP() - 10); });
  Bind(m_btnHpPlus, [this] { SetHp(Saved().HP() + 100); });
  Bind(m_btnHpConfirm, &DebugUIForm::ConfirmHp);
  Bind(m_btnFrameRateDecrease, [this] { SetFrameRate(std::max(0, Base().FrameRate() - 1)); });
  Bind(m_btnFrameRatePlus, [this] { SetFrameRate(std::max(0, Base().FrameRate() + 1)); });
  Bind(m_btnFrameRateConfirm, &DebugUIForm::ConfirmFrameRate);

  for (SceneObject* weapon : m_goWeapons->Children()) m_btnWeapons.push_back(&weapon->Get<Button>());
  for (SceneObject* skill : m_goSkills->Children()) m_btnSkills.push_back(&skill->Get<Button>());
  // With too few buttons the method stops here, before a weapon or skill click is wired; the
  // controls bound above keep their handlers. Surplus children pass the test but get no click
  // handler.
  if (m_btnWeapons.size() < kWeaponCount || m_btnSkills.size() < kSkillCount) {
    return Log::Error("DebugUIForm needs {} weapon and {} skill buttons.", kWeaponCount, kSkillCount);
  }
  for (int i = 0; i < kWeaponCount; ++i) {
    OnClick(*m_btnWeapons[i], this, [this, i] { OnWeapon(static_cast<HeroWeaponsType>(i)); });
  }
  for (int i = 0; i < kSkillCount; ++i) {
    OnClick(*m_btnSkills[i], this, [this, i] { OnSkill(static_cast<HeroSkillType>(i)); });
  }
}

// Takes either a member function or a callable without arguments. The Refresh after the action
// rewrites the input fields, so text that did not parse is replaced by the current value. As a
// template defined in this source file, it can serve only callers here.
void DebugUIForm::Bind(const Child<Button>& button, auto action) {
  button.OnClick([this, action] {
    if constexpr (std::is_member_function_pointer_v<decltype(action)>) {
      (this->*action)();
    } else {
      action();
    }
    Refresh();
  });
}

void DebugUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<WorldGravityDirectionChangedEventArgs>(&DebugUIForm::RefreshGravity);
  Listen<GoldValueChangedEventArgs>(&DebugUIForm::Refresh);
  Listen<DiamondValueChangedEventArgs>(&DebugUIForm::Refresh);
  Listen<HeroHpValueChangedEventArgs>(&DebugUIForm::Refresh);
  Listen<HeroSoulBallCountChangedEventArgs>(&DebugUIForm::Refresh);
  Listen<HeroWeaponChangedEventArgs>(&DebugUIForm::Refresh);
  Listen<SwitchHeroSkillFinishedEventArgs>(&DebugUIForm::Refresh);
  Listen<AllwaysEnableRunValueChangedEventArgs>([] {});
  // Refresh does not touch the gravity buttons, so they need this first draw of their own.
  RefreshGravity();
  CoverPlay();
  Refresh();
}

// Rewrites all the input fields at once, so an event for one value also replaces text that is
// typed into another field and not yet confirmed.
void DebugUIForm::Refresh() {
  using Kind = BattleSoulBallType;
  m_txtUserID->Value = MyGameEntry::MyTap->UserID();
  m_inputGameSpeed->SetValue(GeneralDecimal(Base().SpeedOfPlay()));
  m_inputViolent->SetValue(std::to_string(Saved().GetCurrentSoulBallCount(Kind::Violent)));
  m_inputGuard->SetValue(std::to_string(Saved().GetCurrentSoulBallCount(Kind::Guard)));
  m_inputFistFight->SetValue(std::to_string(Saved().GetCurrentSoulBallCount(Kind::FistFight)));
  m_inputHp->SetValue(std::to_string(Saved().HP()));
  m_inputGold->SetValue(std::to_string(Saved().GoldValue()));
  m_inputDiamond->SetValue(std::to_string(Saved().DiamondValue()));
  m_inputFrameRate->SetValue(std::to_string(Base().FrameRate()));
  Mark(*m_btnGod, Saved().God);
  Mark(*m_btnLogWindow, MyGameEntry::Debugger->ActiveWindow());
  for (std::size_t i = 0; i < m_btnWeapons.size(); ++i) {
    Mark(*m_btnWeapons[i], static_cast<int>(i) == static_cast<int>(Saved().CurrentWeapon()));
  }
  for (std::size_t i = 0; i < m_btnSkills.size(); ++i) {
    Mark(*m_btnSkills[i], static_cast<int>(i) == static_cast<int>(Saved().CurrentSkill()));
  }
}

// The reset comes first because the search returns at the first match. Normalizing makes the
// strength irrelevant: a gravity of {0, -9.8} becomes {0, -1} and marks Down. A slanted direction
// matches none and leaves the four buttons in kOff.
void DebugUIForm::RefreshGravity() {
  const std::array<std::pair<Button*, Vec2>, 4> directions{{{&*m_btnGravityDirectionUp, {0, 1}},
                                                            {&*m_btnGravityDirectionDown, {0, -1}},
                                                            {&*m_btnGravityDirectionLeft, {-1, 0}},
                                                            {&*m_btnGravityDirectionRight, {1, 0}}}};
  for (const auto& [button, direction] : directions) button->Object().Get<Image>().Color = kOff;
  const Vec2 gravity = Normalized(MyGameEntry::MyGameManager->GravityDirection());
  for (const auto& [button, direction] : directions) {
    const Vec2 apart = gravity - direction;
    // The squared distance is compared, so 1e-10 allows a rounding error of about 1e-5 in length.
    if (Dot(apart, apart) < 1e-10f) {
      button->Object().Get<Image>().Color = kMatch;
      return;
    }
  }
}

void DebugUIForm::OnCopyUserID() {
  const std::string userID = MyGameEntry::MyTap->UserID();
  Desktop::Get().SetClipboard(userID);
  Fire(RequestShowTipEventArgs{.TipContent = "用户ID:" + userID + "已复制到系统剪贴板"}, this);
}

void DebugUIForm::OnLogWindow() {
  DebuggerComponent& debugger = *MyGameEntry::Debugger;
  debugger.SetActiveWindow(!debugger.ActiveWindow());
}

void DebugUIForm::OnHideIcon() {
  GameManagerComponent& manager = *MyGameEntry::MyGameManager;
  manager.HideDebugIcon = !manager.HideDebugIcon;
  Fire(RequestUpdateDebugIconStatusEventArgs{}, this);
}

// Only the Violent maxima choose the scene, and a tie goes to the one that the main portal leads to.
void DebugUIForm::OnBest() {
  using Kind = BattleSoulBallType;
  const int current = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  const int target = Saved().MainPortalTargetSceneID();
  // With a Violent maximum of 5 in the current scene and 3 in the target, 3 < 5 picks the current
  // scene; 3 against 3 fails the strict test and picks the target.
  const bool currentIsRicher = BattleComponent::GetAllowMaxSoulBall(target, Kind::Violent) <
                               BattleComponent::GetAllowMaxSoulBall(current, Kind::Violent);
  const int reference = currentIsRicher ? current : target;
  for (const Kind kind : {Kind::Violent, Kind::Guard, Kind::FistFight}) {
    // The three kinds take their maxima from the same scene, even where the other one allows more
    // Guard or FistFight.
    SetSoulBall(kind, BattleComponent::GetAllowMaxSoulBall(reference, kind));
  }
  // The total is read after the soul ball requests went out, so whatever they changed in it by
  // then is counted.
  SetHp(Saved().TotalHPValue());
}

void DebugUIForm::OnGod() { Fire(RequestSetHeroGodEventArgs{.Value = !Saved().God}, this); }

void DebugUIForm::SetGravity(Vec2 direction) {
  Fire(SetWorldGravityDirectionEventArgs{.Direction = direction * kGravity}, this);
}

// This bound covers the step buttons and a typed number alike: 25 becomes 10, and -3 becomes 0.
void DebugUIForm::SetGameSpeed(float speed) { Base().SetGameSpeed(Clamp(speed, 0.f, kMaxGameSpeed)); }
void DebugUIForm::SetFrameRate(int frameRate) { Base().SetFrameRate(frameRate); }

void DebugUIForm::SetSoulBall(BattleSoulBallType kind, int count) {
  Fire(RequestSetSoulBallCountEventArgs{.SoulBall = kind, .SoulBallCount = count}, this);
}

// Treats whatever is not Gold as diamonds, so a further currency would need a branch of its own.
void DebugUIForm::AddCurrency(CurrencyType currency, int value) {
  if (currency == CurrencyType::Gold) return Fire(AddGoldValueEventArgs{.GoldValue = value}, this);
  Fire(AddDiamondValueEventArgs{.DiamondValue = value}, this);
}

void DebugUIForm::SetHp(int hp) { Fire(RequestSetHeroHpEventArgs{.Value = hp}, this); }

// Text that is not a number gives no value and changes nothing; the Refresh in Bind then restores
// the shown speed.
void DebugUIForm::ConfirmGameSpeed() {
  if (const auto speed = ParseFloat(m_inputGameSpeed->Value())) SetGameSpeed(*speed);
}

template <BattleSoulBallType kind>
void DebugUIForm::ConfirmSoulBall() {
  const InputField& field = kind == BattleSoulBallType::Violent ? *m_inputViolent
                            : kind == BattleSoulBallType::Guard ? *m_inputGuard
                                                                : *m_inputFistFight;
  if (const auto count = ParseInt(field.Value())) SetSoulBall(kind, *count);
}

// The balance drops to 0 first, so the typed amount also counts as received.
template <CurrencyType currency>
void DebugUIForm::ConfirmCurrency() {
  const bool gold = currency == CurrencyType::Gold;
  // Parsing comes before the balance is touched, so unreadable text cannot empty it.
  const auto value = ParseInt((gold ? *m_inputGold : *m_inputDiamond).Value());
  if (!value) return;
  // With 500 held and 300 typed, this asks to take 500 and the next step adds 300.
  Fire(RequestDecreaseCurrencyEventArgs{.Currency = currency,
                                        .Value = gold ? Saved().GoldValue() : Saved().DiamondValue()},
       this);
  AddCurrency(currency, *value);
}

void DebugUIForm::ConfirmHp() {
  if (const auto hp = ParseInt(m_inputHp->Value())) SetHp(*hp);
}

void DebugUIForm::ConfirmFrameRate() {
  if (const auto frameRate = ParseInt(m_inputFrameRate->Value())) SetFrameRate(*frameRate);
}

// The request to add the weapon goes out before the one that selects it; GongFu is selected
// without being added. Refresh is called here because these clicks are wired with OnClick and not
// through Bind.
void DebugUIForm::OnWeapon(HeroWeaponsType weapon) {
  if (weapon != HeroWeaponsType::GongFu) Fire(RequestAddHeroWeaponEventArgs{.Weapon = weapon}, this);
  Fire(RequestSetHeroWeaponEventArgs{.Weapon = weapon}, this);
  Refresh();
}

// Follows the order of OnWeapon, add first and then select, with Null as the value that is only
// selected.
void DebugUIForm::OnSkill(HeroSkillType skill) {
  if (skill != HeroSkillType::Null) Fire(RequestAddHeroSkillEventArgs{.Skill = skill}, this);
  Fire(RequestSetHeroSkillEventArgs{.Skill = skill}, this);
  Refresh();
}

}  // namespace qv
