/*
 * Runs the snow man both as a figure waiting to be hired and as the companion he then becomes,
 * with Data().NPC telling the two apart. OnShow sets up his states and lets him drop to the floor;
 * using him opens the hiring form, and the event of a successful hire gives him a master and
 * reports him to PartnerComponent as the current companion.
 */
#include "game/companions/partner/snow_man_entity.h"

#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_states.h"
#include "game/events/partner_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/shops/partner_employ_ui_form.h"

namespace qv {

bool SnowManEntityData::FillForSpawn() {
  JoinPlayerSide(CampType::Partner);
  Partner = PartnerType::SnowMan;
  // This path makes a figure for hire; PartnerComponent::OnShowPartner fills the data itself and
  // sets this to false.
  NPC = true;
  return true;
}

void SnowManEntity::OnShow(const UserData& userData) {
  PartnerBaseEntity::OnShow(userData);
  m_subscriptions.Add<AddPartnerSuccessEventArgs>(this, [this](const auto& e) { OnAddPartnerSuccess(e.Partner); });
  Master = Data().Master;
  MyInterActive->SetActive(Data().NPC);
  EnemySet.clear();
  // Cleared first, so a figure shown again does not carry states from its last time. They must all
  // be added before the switch at the end.
  States.Reset();
  States.Add(std::make_unique<FsmSnowManAwaitOrders>(*this), "FsmSnowManAwaitOrders");
  States.Add(std::make_unique<FsmSnowManDrop>(*this), "FsmSnowManDrop");
  States.Add(std::make_unique<FsmSnowManIdle>(*this), "FsmSnowManIdle");
  States.Add(std::make_unique<FsmSnowManFollowRun>(*this), "FsmSnowManFollowRun");
  States.Add(std::make_unique<FsmSnowManFollowJump>(*this), "FsmSnowManFollowJump");
  States.Add(std::make_unique<FsmSnowManFollowFlash>(*this), "FsmSnowManFollowFlash");
  States.Add(std::make_unique<FsmSnowManBattleIdle>(*this), "FsmSnowManBattleIdle");
  States.Add(std::make_unique<FsmSnowManBattleAttack>(*this), "FsmSnowManBattleAttack");
  States.Add(std::make_unique<FsmSnowManBattleTrackRun>(*this), "FsmSnowManBattleTrackRun");
  FullDataRowPropertyData();
  SetOperateAndFsm<FsmSnowManDrop>();
}

void SnowManEntity::OnEnableInterActiveCallBack(ObjectBaseEntity& user) {
  // Once hired, he no longer opens the form.
  if (!MyInterActive->IsActiveSelf()) return;
  SetBodyDirection(GetTargetHorizontalDirection(user.Position()));
  UIExtension::OpenUIForm(UIFormId::PartnerEmployUIForm, PartnerEmployUIFormData{.Partner = Data().Partner});
}

// The hire is announced from whatever state the figure is in, so that a figure hired in mid-fall is not lost.
void SnowManEntity::OnAddPartnerSuccess(PartnerType partner) {
  if (partner != Data().Partner) return;
  // Kept before NPC is cleared below, because it decides whether the hire still has to be
  // announced.
  const bool waiting = Data().NPC;
  MyInterActive->SetActive(false);
  Data().NPC = false;
  // A figure for hire may have been spawned without a master, so he takes the present hero.
  if (!Master) Master = MyGameEntry::MyHero->Hero.Get();
  Data().Master = Master;
  if (!waiting) return;
  Fire(SetCurrentPartnerDataEventArgs{.Partner = Data().Partner, .Entity = this}, this);
  // In any other state, such as a fall, he is not interrupted.
  if (States.IsIn<FsmSnowManAwaitOrders>()) SetOperateAndFsm<FsmSnowManIdle>();
}

void SnowManEntity::OnDeath(const OnHitData& hit) {
  PartnerBaseEntity::OnDeath(hit);
  States.SetFsm("FsmSnowManDead");
}

void SnowManEntity::OnWithstand(IBattleObject& defender, int attackID, int attackLevel) {
  PartnerBaseEntity::OnWithstand(defender, attackID, attackLevel);
  ClearOnHitVertigoCachedSet();
  States.SetFsm("FsmSnowManVertigo");
}

}  // namespace qv
