/*
 * Plays the greeting talk as a chain of speech bubbles. The hero's get-up event starts it once
 * both speakers have been shown, and the closing of each bubble opens the next, until the last one
 * raises the guide progress and gives the input back. m_messageIndex is the state that these
 * callbacks share. The two small classes at the end switch an object on or off by the saved
 * difficulty progress.
 */
#include "game/world/village/village_guide.h"

#include "game/companions/npcs/npc_entities.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/hero/states/hero_state_data.h"
#include "game/savedata/game_data_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {

void VillageGuide::OnRequestWillStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add(this, &VillageGuide::OnCharacterShown);
  m_subscriptions.Add<HeroGetUpFinishedEventArgs>(this, &VillageGuide::OnHeroGetUpFinishedEvent);
}

void VillageGuide::OnCharacterShown(const ShowObjectBaseEntitySuccessEventArgs& shown) {
  if (dynamic_cast<ForeKnowEntity*>(shown.Target)) m_foreKnowEntity = shown.Target;
  if (dynamic_cast<HeroBaseEntity*>(shown.Target)) m_heroEntity = shown.Target;
}

void VillageGuide::OnHeroGetUpFinishedEvent() {
  // The saved progress keeps a finished talk from being repeated. The index keeps a running one
  // from starting over, since the first ShowMessage has already raised it to 1.
  const bool isDue = MyGameEntry::MyGameData->GameGuideProgress() < 1 && m_messageIndex == 0;
  if (!isDue || !m_foreKnowEntity || !m_heroEntity) return;
  Fire(RequestStartHeroGuideEventArgs{}, this);
  HoldHero();
  m_foreKnowEntity->SetBodyDirection(m_foreKnowEntity->GetTargetHorizontalDirection(m_heroEntity->Position()));
  ShowMessage();
}

void VillageGuide::HoldHero() {
  Fire(RequestEnableHeroStatusMaskEventArgs{}, this);
  Fire(RequestEnableHeroInputMaskEventArgs{}, this);
  HoldPlayerInput();
  Fire(RequestSetHeroBodyDirectionEventArgs{.Target = &m_foreKnowEntity->Object()}, this);
  if (static_cast<HeroBaseEntity&>(*m_heroEntity).CurrentStatus == ObjectMotionStatusType::Idle) return;
  const FsmData unharmed = MakeHeroData(FsmHeroIdleData{.Property = BattlePropertyType::DisAttack});
  Fire(RequestForceSetHeroStatusEventArgs{.Status = ObjectMotionStatusType::Idle, .StatusUserData = unharmed}, this);
}

void VillageGuide::ShowMessage() {
  const int line = m_messageIndex++;
  const bool isSeersTurn = line % 2 == 0;
  const TalkMessageUIFormData bubble{.Owner = isSeersTurn ? m_heroEntity : m_foreKnowEntity,
                                     .Target = &(isSeersTurn ? m_foreKnowEntity : m_heroEntity)->Object(),
                                     .MessageContents = Localize(fmt::format("VillageGuide_{}", line)),
                                     .DelayTime = m_delayTime,
                                     .HeightOffset = 20,
                                     .CloseCallBack = {this, &VillageGuide::OnMessageClosed},
                                     .AutoClose = true};
  UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm, bubble);
}

// A bubble that the end of the scene closes has no sequel.
void VillageGuide::OnMessageClosed() {
  if (!m_foreKnowEntity) return;
  if (m_messageIndex < kLineCount) return ShowMessage();
  Fire(SetHeroGuideProgressEventArgs{.Progress = MyGameEntry::MyGameData->GameGuideProgress() + 1}, this);
  ReleasePlayerInput();
}

void JumpGuide::UpdateGuideStatus() { m_goGuide->SetActive(MyGameEntry::MyGameData->CurrentMaxDifficultyLevel() == 0); }

void HomeAirWall::UpdateAirWallStatus() { m_goWall->SetActive(!MyGameEntry::MyGameData->FinishedMaxDifficultyLevel()); }

}  // namespace qv
