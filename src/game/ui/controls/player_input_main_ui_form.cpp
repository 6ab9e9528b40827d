#include "game/ui/controls/player_input_main_ui_form.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/savedata/game_data_component.h"
#include "game/services/tween.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/show_only.h"
#include "game/ui/controls/input_panels.h"

namespace qv {
namespace {

// In layout units, between the screen's bottom edge and the highest control slid away under it.
constexpr float kAwayMargin = 20;

// After the input controller's own hook.
constexpr int kUpdatePriority = 1000;
constexpr float kSkillRefreshSeconds = 0.1f;

}  // namespace

void PlayerInputMainUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("WeaponIcons", m_weaponIcons);
  fields("SkillIcons", m_imgSkillIcons);
  fields("InputPanels", m_tfInputPanels);
}

bool PlayerInputMainUIForm::operator[](KeyType key) const {
  const auto status = KeyStatus.find(key);
  return status != KeyStatus.end() && status->second;
}

int PlayerInputMainUIForm::StatusCount() const {
  return static_cast<int>(std::ranges::count(KeyStatus | std::views::values, true));
}

template <InputOperateType Operate>
void PlayerInputMainUIForm::OnButtonDown(UIEventListener&, const PointerEvent&) {
  if (StatusCount() != 0) return;
  if (Operate == InputOperateType::Defend) KeyStatus[KeyType::Defend] = true;
  MyGameEntry::MyInput->SetPlayerInputOperateValue(Operate, 1);
}

void PlayerInputMainUIForm::OnDefendUp(UIEventListener&, const PointerEvent&) {
  KeyStatus[KeyType::Defend] = false;
  if (MyGameEntry::MyInput) MyGameEntry::MyInput->SetPlayerInputOperateValue(InputOperateType::Defend, 0);
}

void PlayerInputMainUIForm::OnInit(const UserData& userData) {
  using enum InputOperateType;
  FramixForm::OnInit(userData);
  for (KeyType key : {KeyType::Defend, KeyType::Jump, KeyType::Punch, KeyType::Leg, KeyType::Roll, KeyType::Prop}) {
    KeyStatus[key] = false;
  }
  m_uelRoll->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Roll>};
  m_uelSkill->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Skill>};
  m_uelJump->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Jump>};
  m_uelPunch->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Punch>};
  m_uelLeg->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Leg>};
  m_uelDefend->DOnPointerDown = {this, &PlayerInputMainUIForm::OnButtonDown<Defend>};
  m_uelDefend->DOnPointerUp = {this, &PlayerInputMainUIForm::OnDefendUp};
  // A finger held on the guard or the stick through a scene change guards or steers again once they are back.
  m_uelDefend->TakesBackHeldPointers = true;
  // As deaf as the other buttons and the key behind a hold or a stop: a talk would go on, or a door open, once it ends.
  m_btnFunction.OnClick(
      [this] {
        if (MyGameEntry::MyInput->TakesPlayInput()) Fire(TryEnableFunctionObjectEventArgs{}, this);
      },
      UISoundID::Null);
}

void PlayerInputMainUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<PlayerInputMainUIFormData>();
  MyGameEntry::Base->AddUpdateStartEvent(kUpdatePriority, {this, &PlayerInputMainUIForm::UpdateStartEvent});
  ListenToTheGame();
  m_tfPanelParent->SetLocalPosition({0, 0});
  m_goPanelMask.Hide();
  m_goInputMask.Hide();
  UpdateHeroWeaponIcon(MyGameEntry::MyGameData->CurrentWeapon());
  UpdateHeroSkillIcon(MyGameEntry::MyGameData->CurrentSkill());
  UpdateInputPanelPositionData();
  UpdateDefendCDTime();
  UpdateRollCDTime();
}

void PlayerInputMainUIForm::ListenToTheGame() {
  Listen<HeroEnterMotionStatusEventArgs>([this](const auto& entered) {
    if (entered.Motion == ObjectMotionStatusType::Run) m_uiInput->ShowCursor();
  });
  Listen<HeroLeaveMotionStatusEventArgs>([this](const auto& left) {
    if (left.Motion == ObjectMotionStatusType::Run) m_uiInput->HideCursor();
  });
  Listen<HeroWeaponChangedEventArgs>([this](const auto& change) { UpdateHeroWeaponIcon(change.CurrentWeapon); });
  Listen<SwitchHeroSkillFinishedEventArgs>([this](const auto& change) {
    UpdateHeroSkillIcon(change.NewSkill);
    StartOrStopUpdateSkillCDTime(true, change.NewSkill);
  });
  Listen<StartResumeHeroSkillCDTimeEventArgs>(
      [this](const auto& used) { StartOrStopUpdateSkillCDTime(true, used.Skill); });
  Listen<RequestUpdateInputPanelPositionEventArgs>([this] { UpdateInputPanelPositionData(); });
  Listen<RequestEnableHeroInputMaskEventArgs>([this] { m_goInputMask.Show(); });
  Listen<RequestDisableHeroInputMaskEventArgs>([this] { m_goInputMask.Hide(); });
  Listen(&PlayerInputMainUIForm::OnRequestMovePanelEvent);
}

void PlayerInputMainUIForm::OnResume() {
  FramixForm::OnResume();
  StartOrStopUpdateSkillCDTime(true, MyGameEntry::MyGameData->CurrentSkill());
}

void PlayerInputMainUIForm::OnUpdate(float, float) {
  // The screen or the status display may have changed since.
  if (Screen::Get().Size() != m_placedOnScreen || KeepOut() != m_placedClearOf) UpdateInputPanelPositionData();
  UpdateDefendCDTime();
  UpdateRollCDTime();
  UpdateKeyHints();
}

void PlayerInputMainUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (!isShutdown) MyGameEntry::Base->RemoveUpdateStartEvent(kUpdatePriority);
}

void PlayerInputMainUIForm::SetInputRow(float horizontal, float vertical) {
  if (m_data.IInput) m_data.IInput->SetDirectionRaw(horizontal, vertical);
}

void PlayerInputMainUIForm::SetInput(float horizontal, float vertical) {
  if (m_data.IInput) m_data.IInput->SetDirection(horizontal, vertical);
}

void PlayerInputMainUIForm::UpdateStartEvent(float, float) { OnUpdateStart(); }

// A state may drop the held guard, so it is pressed anew in every frame. A push of the stick held through a hold of
// the input steers him once it ends.
void PlayerInputMainUIForm::OnUpdateStart() {
  if ((*this)[KeyType::Defend]) MyGameEntry::MyInput->SetPlayerInputOperateValue(InputOperateType::Defend, 1);
  const bool takesInput = MyGameEntry::MyInput->EnableOutput;
  if (std::exchange(m_inputWasTaken, takesInput) != takesInput && takesInput) m_uiInput->PushAgain();
}

void PlayerInputMainUIForm::UpdateKeyHints() {
  const Input& input = Input::Get();
  const bool isTouched = std::ranges::any_of(input.Pointers(), [](const auto& one) { return one.Id != kMousePointer; });
  const bool shows = !isTouched && (m_showsKeyHints || input.DirectionKeys() != Vec2(0));
  if (std::exchange(m_showsKeyHints, shows) == shows) return;
  for (const Ref<SceneObject>& panel : m_tfInputPanels) {
    if (panel) FindNamed(*panel, "KeyHint").SetActive(shows);
  }
}

// The first panel is the stick's. Each keeps its place from its own corner of the screen, and stays whole on it, clear
// of the status display and of the others, wherever the layout was saved.
void PlayerInputMainUIForm::UpdateInputPanelPositionData() {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  m_placedOnScreen = Screen::Get().Size();
  m_placedClearOf = KeepOut();
  // Where they rest: a slide carries them off the screen on purpose.
  const Vec2 slide = m_tfPanelParent->LocalPosition();
  m_tfPanelParent->SetLocalPosition({0, 0});
  std::vector<SceneObject*> panels;
  std::vector<Vec2> places;
  for (int i = 0; i < std::ssize(m_tfInputPanels); ++i) {
    SceneObject* panel = m_tfInputPanels[i].Get();
    panels.push_back(panel);
    places.push_back(saved.GetInputPanelData(i));
    if (panel)
      panel->SetLocalScale(Vec2(InputPanelScale(i == 0 ? saved.InputDirectionSize() : saved.InputOperatorSize())));
  }
  PlacePanels(panels, places, saved.InputPanelArea(), m_placedClearOf);
  m_tfPanelParent->SetLocalPosition(slide);
}

std::vector<Rect> PlayerInputMainUIForm::PanelAreasInView() const {
  std::vector<Rect> areas;
  for (const Ref<SceneObject>& panel : m_tfInputPanels) {
    const RectTransform* frame = panel ? panel->Find<RectTransform>() : nullptr;
    if (frame && panel->IsActiveInHierarchy()) areas.push_back(frame->WorldBounds());
  }
  return areas;
}

// The safe area is the controls' holder, which stays where it is while they slide.
std::vector<Rect> PlayerInputMainUIForm::KeepOut() const {
  const SceneObject* holder = m_tfPanelParent->Parent();
  const RectTransform* area = holder ? holder->Find<RectTransform>() : nullptr;
  return area ? ControlsKeepOut(*area) : std::vector<Rect>{};
}

void PlayerInputMainUIForm::UpdateHeroWeaponIcon(HeroWeaponsType weapon) {
  ShowOnly(m_weaponIcons, static_cast<int>(weapon));
  m_goSecendAttack.Show(weapon == HeroWeaponsType::GongFu);
}

void PlayerInputMainUIForm::UpdateHeroSkillIcon(HeroSkillType skill) {
  ShowOnly(m_imgSkillIcons, static_cast<int>(skill) - 1);
  m_uelSkill.Show(skill != HeroSkillType::Null);
}

void PlayerInputMainUIForm::UpdateSkillCDTime(HeroSkillType skill) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  m_goSkillMask.Show(saved.HasHeroSkill(skill) && !saved.IsReadyHeroSkill(skill));
  m_txtSkillCDTime->Value = fmt::format("{:.0f}", saved.GetHeroSkillSurplusCDTime(skill));
}

void PlayerInputMainUIForm::StartOrStopUpdateSkillCDTime(bool value, HeroSkillType skill) {
  m_goSkillMask.Hide();
  m_corUpdateSkillTime.StartOrStop(*this, value, ExcuteUpdateSkillCDTime(skill));
}

Routine PlayerInputMainUIForm::ExcuteUpdateSkillCDTime(HeroSkillType skill) {
  UpdateSkillCDTime(skill);
  while (m_goSkillMask.IsShown()) {
    co_await Seconds(kSkillRefreshSeconds);
    UpdateSkillCDTime(skill);
  }
}

void PlayerInputMainUIForm::UpdateDefendCDTime() {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  const float coolDown = MyGameEntry::MyDataTable->HeroBaseProperty->DefendFsmCDTime;
  m_imgDefend->SetFillAmount(hero ? Progress(Clock::Time() - hero->CachedEnterDefendFsmTime, coolDown) : 0);
}

// A hero who cannot roll leaves the display as it was.
void PlayerInputMainUIForm::UpdateRollCDTime() {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  if (!hero || !hero->CurrentMontionFsm) return m_imgRoll->SetFillAmount(0);
  const FsmHeroLogicBase* roll = hero->GetFsm(ObjectMotionStatusType::Roll);
  if (!roll) return;
  if (roll->IsCurrent()) return m_imgRoll->SetFillAmount(0);
  const float coolDown = MyGameEntry::MyDataTable->GameConfig->RollCDTime;
  m_imgRoll->SetFillAmount(Progress(Clock::Time() - roll->LastFixedUpdateTime, coolDown));
}

// At least the form's own slide, and far enough down that the highest control, wherever the player has laid it, is
// out of view.
Vec2 PlayerInputMainUIForm::AwayPlace() const {
  const SceneObject* holder = m_tfPanelParent->Parent();
  const float scale = holder && holder->Scale().y > 0 ? holder->Scale().y : 1;
  const float slid = m_tfPanelParent->LocalPosition().y * scale;
  float top = 0;
  for (const Ref<SceneObject>& panel : m_tfInputPanels) {
    if (!panel) continue;
    for (const RectTransform* frame : panel->FindAllInChildren<RectTransform>()) {
      if (frame->Object().IsActiveInHierarchy()) top = std::max(top, frame->WorldBounds().Max.y - slid);
    }
  }
  return {m_movePanelPosition.x, std::min(m_movePanelPosition.y, -top / scale - kAwayMargin)};
}

// The latest request wins, so that a slide cannot carry the controls off after a menu has put them back.
void PlayerInputMainUIForm::OnRequestMovePanelEvent(const RequestMovePlayerInputMainPanelEventArgs& request) {
  StartOrStopMovePanel(true, request.Status, request.AnimationTime);
}

void PlayerInputMainUIForm::StartOrStopMovePanel(bool value, bool status, bool slides) {
  m_goPanelMask.Hide();
  m_corMovePanel.StartOrStop(*this, value, ExcuteMovePanel(status, slides));
}

Routine PlayerInputMainUIForm::ExcuteMovePanel(bool status, bool slides) {
  const Vec2 start = m_tfPanelParent->LocalPosition();
  const Vec2 target = status ? Vec2(0) : AwayPlace();
  const auto place = [this, start, target](float way) { m_tfPanelParent->SetLocalPosition(Lerp(start, target, way)); };
  m_goPanelMask.Show();
  if (slides) co_await RealTween(Distance(start, target) / m_movePanelSpeed, place);
  place(1);
  m_goPanelMask.Show(!status);
}

}  // namespace qv
