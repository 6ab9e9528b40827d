/*
 * Carries a boss from its fall to the start of the fight. The fall hands its two flags to the
 * landing, which uses them to choose between patrol, battle and the wait. The wait and the arena
 * talk through events: a request or a reply brings up the next line, each finished line is
 * reported back, and the reply to the last one leads to the gesture. The gesture reports its own
 * end, and a separate request starts the battle. Subscriptions are made on entering a state and
 * cleared on leaving it, so the wait and the gesture react only while they are current.
 */
#include "game/bosses/entrance_states.h"

#include "framework/localization/localization_component.h"
#include "framework/ui/ui_component.h"
#include "game/enemies/standard/battle_states.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/events/talk_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {
namespace {

// Of the speech bubble above the boss, in canvas units.
constexpr float kBubbleHeightOffset = 20;

}  // namespace

void FaceHero(FsmWalkerLogicBase& state) {
  if (const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get()) state.FaceTowards(hero->Position());
}

BossDrop::BossDrop(EnemyBaseEntity& boss, Options options)
    : FsmEnemyDropBase(boss, {.Animation = "Drop", .Hurts = false}), m_loops(options.Loops) {}

void BossDrop::OnEnter() {
  FsmEnemyDropBase::OnEnter();
  // Has to follow the base class's OnEnter, so that the single play is the one that stands.
  if (!m_loops) PlayAnimation(false);
  if (EntryData<FsmEnemyDropBaseData>().WaitPlayer) FaceHero(*this);
}

// Both flags travel on unchanged, because the landing decides from them alone where the boss goes
// next.
void BossDrop::Land(const FsmEnemyDropBaseData& fall) {
  Enemy().States.SetFsm<FsmEnemyDropGroundBase>(
      std::make_shared<FsmEnemyDropGroundBaseData>(fall.FromBattleStatus, fall.WaitPlayer));
}

FsmEnemyDropGroundBase::FsmEnemyDropGroundBase(EnemyBaseEntity& boss, Options options)
    : StandardState(boss, "DropGround") {}

void FsmEnemyDropGroundBase::OnEnter() {
  PlayAnimation(false);
  StandOrFall();
}

void FsmEnemyDropGroundBase::OnFixedUpdate(float step) {
  AppressGround();
  StandOrFall();
  const auto landing = EntryData<FsmEnemyDropGroundBaseData>();
  // Tested before the end of the clip: if the floor is lost during the landing, the boss falls
  // again with the same flags and the landing starts over, instead of patrolling or fighting in
  // mid-air.
  if (!Enemy().OnAllGround()) {
    return Enemy().States.SetFsm<FsmEnemyDropBase>(
        std::make_shared<FsmEnemyDropBaseData>(landing.FromBattleStatus, landing.WaitPlayer));
  }
  if (!IsAnimationEnd()) return;
  // The wait needs both flags. A fall that did not begin in battle ends in patrol even if
  // WaitPlayer is set.
  if (!landing.FromBattleStatus) return EnterPatrolIdle();
  if (!landing.WaitPlayer) return EnterBattleIdle(false);
  Enemy().States.SetFsm<FsmEnemyWaitBase>(std::make_shared<FsmEnemyWaitBaseData>(true));
}

FsmEnemyWaitBase::FsmEnemyWaitBase(EnemyBaseEntity& boss, Options options)
    : StandardState(boss, options.Animation), m_messageKey(options.MessageKey) {}

void FsmEnemyWaitBase::OnEnter() {
  // The state object is entered more than once, so the talk is wound back to its first line and
  // nothing is kept from an earlier wait.
  MessageIndex = 0;
  m_talkMessageUIFormID.reset();
  m_lineUnshown = false;
  m_subscriptions.Add<RequestBossSayHelloEventArgs>(this, &FsmEnemyWaitBase::ShowNextLine);
  m_subscriptions.Add<HeroTalkMessageEndEventArgs>(this, &FsmEnemyWaitBase::OnHeroAnswered);
  m_subscriptions.Add<HeroNotHasTalkMessageEventArgs>(this, &FsmEnemyWaitBase::OnHeroAnswered);
  Settle();
  PlayAnimation(true);
  FaceHero(*this);
  // Comes last, so that a listener who asks for a line at once finds the subscriptions made and
  // the index at zero.
  if (EntryData<FsmEnemyWaitBaseData>().FireEnterWaitStatusEvent) Fire(BossEnterWaitStatusEventArgs{}, &Enemy());
}

// Only the wait of the entrance is left through the talk; the others end as soon as the boss has a foe again.
void FsmEnemyWaitBase::OnFixedUpdate(float step) {
  Settle();
  // The flag is cleared before the report goes out. The report may bring a reply and with it the
  // next line; if that bubble fails too, the flag it sets must survive for the following step.
  if (std::exchange(m_lineUnshown, false)) OnLineShown(&Enemy().Object(), "");
  const auto* wait = FindEntryData<FsmEnemyWaitBaseData>();
  if (wait && !wait->FireEnterWaitStatusEvent && Target()) EnterBattleIdle(false);
}

void FsmEnemyWaitBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  m_subscriptions.Clear();
  // The bubble closes by itself when its line is done, so the id may belong to a form already
  // gone; only one still open is closed here.
  if (m_talkMessageUIFormID && MyGameEntry::UI->HasUIForm(*m_talkMessageUIFormID)) {
    MyGameEntry::UI->CloseUIForm(*m_talkMessageUIFormID);
  }
  m_talkMessageUIFormID.reset();
}

// A request after the last line is ignored.
void FsmEnemyWaitBase::ShowNextLine() {
  if (MessageIndex >= std::ssize(m_messageKey)) return;
  // The index moves on before the bubble opens, so from here on the line being spoken is
  // MessageIndex - 1. With three keys it goes from 0 to 3, and at 3 there is nothing left to say.
  const std::string_view key = m_messageKey[MessageIndex++];
  m_talkMessageUIFormID = UIExtension::OpenUIForm(
      UIFormId::TalkMessageUIForm, TalkMessageUIFormData{.Owner = &Enemy(),
                                                         .Target = &Enemy().Object(),
                                                         .MessageContents = MyGameEntry::Localization->GetString(key),
                                                         .HeightOffset = kBubbleHeightOffset,
                                                         .ShowFinishedCallBack = {this, &FsmEnemyWaitBase::OnLineShown},
                                                         .AutoClose = true});
  if (m_talkMessageUIFormID) return;
  Log::Error("{}无法打开对话框：{}", Enemy().Object().Name, key);
  // The report is left to the next step instead of being made here, so a row of failed bubbles
  // does not nest one call inside another. Without it the talk would stall, waiting for a line
  // that never finishes.
  m_lineUnshown = true;
}

// Sends the text key, not the translated line, and ignores both arguments. It may run only after
// ShowNextLine has taken a key: after the first line MessageIndex is 1 and key 0 is sent.
void FsmEnemyWaitBase::OnLineShown(SceneObject* speaker, const std::string& line) {
  Fire(EnemyTalkMessageEndEventArgs{.Target = &Enemy(), .Message = std::string(m_messageKey[MessageIndex - 1])}, this);
}

// A hero with nothing to say counts as one who has answered. Replies to the first and second lines
// bring the second and third; the reply to the third ends the talk.
void FsmEnemyWaitBase::OnHeroAnswered() {
  if (MessageIndex < std::ssize(m_messageKey)) return ShowNextLine();
  Enemy().States.SetFsm<BossAction>();
}

BossAction::BossAction(EnemyBaseEntity& boss, Options options) : StandardState(boss, options.Animation) {}

void BossAction::OnEnter() {
  m_subscriptions.Add<RequestBossStartBattleEventArgs>(this, &BossAction::OnRequestBossStartBattleEvent);
  m_fireEvented = false;
  StandStill();
  PlayAnimation(false);
}

void BossAction::OnFixedUpdate(float step) {
  StandStill();
  // The flag keeps the report to one for each gesture, as this step goes on running while the boss
  // idles and waits for the call to battle.
  if (m_fireEvented || !IsAnimationEnd()) return;
  m_fireEvented = true;
  PlayAnimation("Idle", true);
  Fire(BossSayHelloFinishedEventArgs{}, this);
}

void BossAction::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  m_subscriptions.Clear();
}

// From now on the boss can be hurt.
void BossAction::OnRequestBossStartBattleEvent() {
  Enemy().BattleProperty = BattlePropertyType::Idle;
  EnterBattleIdle(false);
}

}  // namespace qv
