// The on-screen controls: the stick, six action buttons with their icons and cool-downs, and the function button.
// Each names its key as well, until a finger touches the screen.
#pragma once

#include "game/services/input/input_controller_component.h"
#include "game/tables/game_enums.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_event_listener.h"
#include "game/ui/controls/ui_input.h"

namespace qv {

struct RequestMovePlayerInputMainPanelEventArgs;

// The action keys whose holding the form keeps track of.
enum class KeyType { Null, Roll, Defend, Jump, Punch, Leg, Prop };

struct PlayerInputMainUIFormData {
  Ref<IInputDataBase> IInput;  // what the stick steers
};

class PlayerInputMainUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

  // The stick's eight-way direction, and its analog one.
  void SetInputRow(float horizontal, float vertical);
  void SetInput(float horizontal, float vertical);

  bool operator[](KeyType key) const;
  // How many keys are held.
  int StatusCount() const;
  // Whether the controls name their keys: until the player touches the screen, and again once he uses the keys.
  bool ShowsKeyHints() const { return m_showsKeyHints; }
  // Where the controls stand on the screen now, in pixels: what a mark over play keeps clear of.
  std::vector<Rect> PanelAreasInView() const;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void ListenToTheGame();

  template <InputOperateType Operate>
  void OnButtonDown(UIEventListener&, const PointerEvent&);
  void OnDefendUp(UIEventListener&, const PointerEvent&);
  void UpdateStartEvent(float elapseSeconds, float realElapseSeconds);
  void OnUpdateStart();
  void UpdateKeyHints();
  void UpdateInputPanelPositionData();
  std::vector<Rect> KeepOut() const;

  void UpdateHeroWeaponIcon(HeroWeaponsType weapon);
  void UpdateHeroSkillIcon(HeroSkillType skill);
  void UpdateSkillCDTime(HeroSkillType skill);
  // Stops the running display and, when `value` is true, starts one for the skill.
  void StartOrStopUpdateSkillCDTime(bool value, HeroSkillType skill);
  Routine ExcuteUpdateSkillCDTime(HeroSkillType skill);
  void UpdateDefendCDTime();
  void UpdateRollCDTime();

  void OnRequestMovePanelEvent(const RequestMovePlayerInputMainPanelEventArgs& request);
  // Stops the running slide and, when `value` is true, moves the controls in (`status` true) or out.
  void StartOrStopMovePanel(bool value, bool status, bool slides);
  Routine ExcuteMovePanel(bool status, bool slides);
  Vec2 AwayPlace() const;

  PlayerInputMainUIFormData m_data;
  // While one is held, the other buttons are ignored. Only the guard is ever held.
  std::map<KeyType, bool> KeyStatus;
  bool m_showsKeyHints = true;
  bool m_inputWasTaken = true;
  RoutineSlot m_corUpdateSkillTime;
  RoutineSlot m_corMovePanel;

  Vec2 m_movePanelPosition{0, -400};  // the least slide away, in layout units
  // What the controls were last placed for: the screen and what they keep clear of on it.
  IVec2 m_placedOnScreen{0, 0};
  std::vector<Rect> m_placedClearOf;
  float m_movePanelSpeed = 1280;
  // By the weapon's value, and by the skill's less one.
  std::vector<Ref<SceneObject>> m_weaponIcons;
  std::vector<Ref<SceneObject>> m_imgSkillIcons;
  std::vector<Ref<SceneObject>> m_tfInputPanels;

  Child<> m_tfPanelParent{this, "Controls"};
  Child<> m_goPanelMask{this, "PanelMask"};
  Child<> m_goInputMask{this, "InputMask"};
  Child<UIInput> m_uiInput{this, "Stick"};
  Child<UIEventListener> m_uelDefend{this, "Defend"};
  Child<UIEventListener> m_uelJump{this, "Jump"};
  Child<UIEventListener> m_uelPunch{this, "Punch"};
  Child<UIEventListener> m_uelLeg{this, "Leg"};
  Child<UIEventListener> m_uelRoll{this, "Roll"};
  Child<UIEventListener> m_uelSkill{this, "Skill"};
  Child<Button> m_btnFunction{this, "Function"};
  Child<> m_goSecendAttack{this, "Leg"};
  Child<> m_goSkillMask{this, "Skill/Cooling"};
  Child<Text> m_txtSkillCDTime{this, "Skill/Seconds"};
  Child<Image> m_imgDefend{this, "Defend/Charge"};
  Child<Image> m_imgRoll{this, "Roll/Charge"};
};

}  // namespace qv
