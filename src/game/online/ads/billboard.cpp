/*
 * Offers a support video at the billboard and pays for it once the ad network reports the reward.
 * The amounts and the drop point are fixed when the player interacts, travel to the form as its
 * data and from there, as a copy, into the reward callback. The sign is refreshed separately, by
 * the event that reports a changed daily count.
 */
#include "game/online/ads/billboard.h"

#include "engine/core/random.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr float kRewardHeight = 2;
constexpr float kRewardSpread = 2;

}  // namespace

void BillboardItem::EnableInterActive(ObjectBaseEntity&) {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  const auto* difficulty = tables.GetDifficultyLevelDataRow(MyGameEntry::MyGameData->CurrentMaxDifficultyLevel());
  // Without a table row for the current difficulty the base rewards apply unchanged. With a row, a
  // base of 100 and a ratio of 1.5 give 150.
  const float ratio = difficulty ? difficulty->AdRewardRatio : 1;
  const SceneObject& board = Object();
  // The drop point lies 2 above the board along its own up axis and at most 2 to either side. It
  // is drawn once per interaction, so gold and diamonds fall from the same place.
  const BillboardUIFormData data{.RewardPosition = board.Position() + board.Up() * kRewardHeight +
                                                   board.Right() * Random::Range(-kRewardSpread, kRewardSpread),
                                 .GoldCount = RoundToInt(tables.GameConfig->SupportADRewardGold * ratio),
                                 .DiamondCount = RoundToInt(tables.GameConfig->SupportADRewardDiamond * ratio)};
  UIExtension::OpenUIForm(UIFormId::BillboardUIForm, data);
}

void BillboardItem::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<DailySupportAdCountChangedEventArgs>(this, &BillboardItem::UpdateAdCount);
  // The event reports later changes only, so the sign needs this first update.
  UpdateAdCount();
}

void BillboardItem::UpdateAdCount() {
  m_txtCount->Value = fmt::format("{}/{}", MyGameEntry::MyGameData->DailySupportAdCount(),
                                  MyGameEntry::MyDataTable->GameConfig->MaxDailySupportADCount);
}

void BillboardUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnConfirm.OnClick(&BillboardUIForm::OnClickedConfirmButton);
  m_btnClose.OnClick(&BillboardUIForm::OnClickedCloseButton, UISoundID::Close);
}

void BillboardUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // An opening without data leaves m_data as it was; the labels show 0 only if no earlier opening
  // brought any.
  if (const auto* data = userData.As<BillboardUIFormData>()) m_data = *data;
  m_txtGold->Value = std::to_string(m_data ? m_data->GoldCount : 0);
  m_txtDiamond->Value = std::to_string(m_data ? m_data->DiamondCount : 0);
  PlayUISound(static_cast<int>(UISoundID::Open));
  CoverPlay();
}

void BillboardUIForm::OnClickedConfirmButton() {
  SupportAdCallBack onReward;
  // Without data the reward callback stays empty, and then neither the blocks nor the refill of
  // hit points follow.
  if (m_data) onReward = [data = *m_data](const std::string&) { OnSupportAdRewardCallBack(data); };
  Fire(RequestPlaySupportADEventArgs{.OnShowCallBack = &BillboardUIForm::OnSupportAdShowCallBack,
                                     .OnRewardCallBack = std::move(onReward),
                                     .OnCloseCallBack = &BillboardUIForm::OnSupportAdCloseCallBack},
       this);
  // Closes without waiting for the ad, which is possible because none of the three callbacks
  // refers to this form.
  Close(true);
}

void BillboardUIForm::OnSupportAdRewardCallBack(const BillboardUIFormData& data) {
  BattleComponent::DropGoldBlock(data.GoldCount, data.RewardPosition);
  BattleComponent::DropDiamondBlock(data.DiamondCount, data.RewardPosition);
  Fire(RequestResetHeroHPEventArgs{});
}

}  // namespace qv
