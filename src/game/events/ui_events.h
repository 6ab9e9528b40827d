// The status panel, the on-screen controls, tips, and the switches of the settings form.
#pragma once

#include <string>

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

class Component;
class ObjectBaseEntity;
class SceneObject;

QV_ENUM(InputModeType, Null, Rocker = 2, Key = 4);

struct RequestMoveHeroStatusMainPanelEventArgs : Event<RequestMoveHeroStatusMainPanelEventArgs> {
  bool Status = false;         // true brings the panel back, false sends it out of view
  bool AnimationTime = false;  // slide rather than jump
};
struct RequestEnableHeroStatusMaskEventArgs : Event<RequestEnableHeroStatusMaskEventArgs> {};
struct RequestDisableHeroStatusMaskEventArgs : Event<RequestDisableHeroStatusMaskEventArgs> {};
struct RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs
    : Event<RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};
struct RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs
    : Event<RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs> {};
struct RequestUpdateDebugIconStatusEventArgs : Event<RequestUpdateDebugIconStatusEventArgs> {};

// The controls.
struct RequestShowPlayerInputMainUIFormEventArgs : Event<RequestShowPlayerInputMainUIFormEventArgs> {};
struct RequestClosePlayerInputMainUIFormEventArgs : Event<RequestClosePlayerInputMainUIFormEventArgs> {};
struct RequestMovePlayerInputMainPanelEventArgs : Event<RequestMovePlayerInputMainPanelEventArgs> {
  bool Status = false;
  bool AnimationTime = false;
};
struct RequestEnableHeroInputMaskEventArgs : Event<RequestEnableHeroInputMaskEventArgs> {};
struct RequestDisableHeroInputMaskEventArgs : Event<RequestDisableHeroInputMaskEventArgs> {};
struct RequestSetPlayerInputStatusEventArgs : Event<RequestSetPlayerInputStatusEventArgs> {
  bool IsEnabled = false;  // whether input reaches the hero
  // A hold that the game takes, not the player: nothing hurts the hero until its holder gives the input back.
  bool GuardsHero = false;
};
struct AllwaysEnableRunValueChangedEventArgs : Event<AllwaysEnableRunValueChangedEventArgs> {
  bool OldValue = false;
  bool NewValue = false;
};

// Tips and talk bubbles. Their texts are already localized.
struct RequestShowTipEventArgs : Event<RequestShowTipEventArgs> {
  std::string TipContent;
  // Shown as it stands, tags and all: for what a server or a player wrote.
  bool Plain = false;
};
struct RequestShowTipArrowEventArgs : Event<RequestShowTipArrowEventArgs> {
  SceneObject* TipTarget = nullptr;
  float TipTime = 0;
  std::string TipContent;
};
struct RequestShowCurrentInterActiveTipEventArgs : Event<RequestShowCurrentInterActiveTipEventArgs> {};
struct RequestSetMessageInTalkMessageUIFormEventArgs : Event<RequestSetMessageInTalkMessageUIFormEventArgs> {
  ObjectBaseEntity* Target = nullptr;
  std::string Message;
};

// A setting is stored on its Set event, and applied on the Update event that follows.
struct RequestSetBattleWarnTipStatusEventArgs : Event<RequestSetBattleWarnTipStatusEventArgs> {
  bool Status = false;
};
struct RequestUpdateBattleWarnTipStatusEventArgs : Event<RequestUpdateBattleWarnTipStatusEventArgs> {};
struct RequestSetDepthEffectStatusEventArgs : Event<RequestSetDepthEffectStatusEventArgs> {
  bool Status = false;
};
struct RequestUpdateDepthEffectEventArgs : Event<RequestUpdateDepthEffectEventArgs> {};
struct RequestSetLightShadowEffectStatusEventArgs : Event<RequestSetLightShadowEffectStatusEventArgs> {
  bool Status = false;
};
struct RequestUpdateLightShadowEffectEventArgs : Event<RequestUpdateLightShadowEffectEventArgs> {};
struct RequestSetScreenOrientationEventArgs : Event<RequestSetScreenOrientationEventArgs> {};

// Offered to scripts; the game neither fires nor hears these.
struct CloseWaitUIFormEventArgs : Event<CloseWaitUIFormEventArgs> {};
struct CloseWaitUIFormSuccessEventArgs : Event<CloseWaitUIFormSuccessEventArgs> {};
struct UIFormVisibleChangedEventArgs : Event<UIFormVisibleChangedEventArgs> {
  Ref<Component> TargetUIForm;
  bool Visible = false;
};
struct RequestSetMotionInputModeEventArgs : Event<RequestSetMotionInputModeEventArgs> {
  ObjectMotionStatusType Motion{};
  InputModeType Mode{};
};

}  // namespace qv
