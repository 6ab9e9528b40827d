#include "game/ui/base/menu_overlay.h"

#include "framework/base/base_component.h"
#include "game/events/camera_events.h"
#include "game/events/ui_events.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Whatever covers play holds the input while it is open, so that nobody walks or uses behind a window; and outside
// the village whatever holds the input stops the game too, so that nothing strikes the hero while he cannot act.
enum Step : unsigned {
  kBlur = 1 << 0,
  kInputOff = 1 << 1,
  kStatusAway = 1 << 2,
  kControlsAway = 1 << 3,
  kControlsClosed = 1 << 4,
  kPause = 1 << 5,      // outside the village only
  kGuardHero = 1 << 6,  // a hold of the game's own, not the player's: nothing hurts him under it
  kFullScreen = kBlur | kInputOff | kStatusAway | kControlsAway,
};

unsigned StepsOf(UIFormId menu) {
  using enum UIFormId;
  switch (menu) {
    case BattleUpgradeUIForm:
    case HeroBattlePropertyUIForm:
    case HeroSoulBallInfoUIForm:
    case MailBoxUIForm:
    case MapUIForm:
    case SettingUIForm:
    case WeaponIntensifyUIForm: return kFullScreen | kPause;
    // It sets the game's speed itself, so it keeps the hero from harm instead of stopping the game.
    case DebugUIForm: return kBlur | kInputOff | kGuardHero;
    case PartnerEmployUIForm: return kInputOff | kControlsAway | kPause;
    // Its strip of kinds slides in game time, so it keeps the hero from harm instead.
    case SelectEnemyUIForm: return kInputOff | kControlsAway | kGuardHero;
    case BattleCounterUIForm:
    case BillboardUIForm:
    case ChandleryUIForm:
    case OptionUIForm:
    case RechargeBloodVialUIForm: return kInputOff | kPause;
    // The battle setup and its table editors stop the game themselves, in the village too.
    case BattleConfigUIForm:
    case EnemyBattleConfigUIForm:
    case EnemyPropertyConfigUIForm:
    case HeroWeaponAttackConfigUIForm:
    case SpriteAnimationConfigUIForm: return kInputOff;
    // He is down, and nothing hurts the dead.
    case HeroDeadUIForm: return kInputOff;
    case SetInputPanelUIForm: return kInputOff | kStatusAway | kControlsClosed | kPause;
    // The journey through a portal or a door, until the hero is out on the other side.
    case MaskUIForm: return kInputOff | kGuardHero;
    default: return 0;
  }
}

template <class WhenCovered, class WhenUncovered>
void FireEither(bool covered, const Tracked* sender) {
  covered ? Fire(WhenCovered{}, sender) : Fire(WhenUncovered{}, sender);
}

}  // namespace

void MenuOverlay::Begin(UIFormId menu, const Tracked* sender) {
  unsigned steps = StepsOf(menu);
  if ((steps & kPause) && MyGameEntry::MyDataTable->CurrentMapType() == MapType::Village) steps &= ~kPause;
  Take(steps, sender);
}

bool MenuOverlay::KeepsStatusInView(UIFormId menu) {
  const unsigned steps = StepsOf(menu);
  return (steps & kInputOff) && !(steps & kStatusAway);
}

void MenuOverlay::TakeControlsAway(const Tracked* sender) {
  if (!(m_steps & kControlsClosed)) Take(kControlsAway, sender);
}

void MenuOverlay::BeginBlur(UIFormId menu, const Tracked* sender) { Take(StepsOf(menu) & kBlur, sender); }

void MenuOverlay::Take(unsigned steps, const Tracked* sender) {
  m_isBegun = true;
  steps &= ~m_steps;
  m_steps |= steps;
  Apply(steps, true, sender);
}

void MenuOverlay::End(const Tracked* sender) {
  m_isBegun = false;
  Apply(std::exchange(m_steps, 0), false, sender);
}

void MenuOverlay::Apply(unsigned steps, bool covered, const Tracked* sender) {
  if (steps & kBlur) {
    FireEither<RequestEnableDepthOfFieldEffectEventArgs, RequestDisableDepthOfFieldEffectEventArgs>(covered, sender);
  }
  if (steps & kInputOff) {
    Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = !covered, .GuardsHero = (steps & kGuardHero) != 0}, sender);
  }
  if (steps & kStatusAway) Fire(RequestMoveHeroStatusMainPanelEventArgs{.Status = !covered}, sender);
  if (steps & kControlsAway) Fire(RequestMovePlayerInputMainPanelEventArgs{.Status = !covered}, sender);
  if (steps & kControlsClosed) {
    FireEither<RequestClosePlayerInputMainUIFormEventArgs, RequestShowPlayerInputMainUIFormEventArgs>(covered, sender);
  }
  if (steps & kPause) covered ? MyGameEntry::Base->StopPlay(sender) : MyGameEntry::Base->LetPlayGo(sender);
}

void SlideMainPanels(bool back, const Tracked* sender) {
  Fire(RequestMoveHeroStatusMainPanelEventArgs{.Status = back, .AnimationTime = true}, sender);
  Fire(RequestMovePlayerInputMainPanelEventArgs{.Status = back, .AnimationTime = true}, sender);
}

}  // namespace qv
