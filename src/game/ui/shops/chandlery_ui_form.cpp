/*
 * Fills one row for each record of the StreamerBuffs table and turns the row's clicks into request
 * events. When the form opens it hands every row an id; the row looks up its record, keeps the
 * pointer and draws itself from it. A click changes nothing in the row directly: count and choice
 * are read back from the save data when their changed events arrive.
 */
#include "game/ui/shops/chandlery_ui_form.h"

#include "engine/ui/image.h"
#include "game/events/shop_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/pickup_rows.h"
#include "game/ui/base/show_only.h"

namespace qv {

void StreamerItem::OnCreated() {
  m_imgBackGround = &Object().Get<Image>();
  m_btnSelected.OnClick(&StreamerItem::OnSelect, UISoundID::Select);
  m_btnConsume.OnClick(&StreamerItem::OnBuy, UISoundID::Null);
}

void StreamerItem::OnEnabled() {
  // The subscriptions live only while the row is enabled, since OnDisabled clears them. SetData
  // therefore reads count and choice itself instead of waiting for an event.
  m_subscriptions.Add<StreamerCountChangedEventArgs>(this, &StreamerItem::RefreshCount);
  m_subscriptions.Add<CurrentStreamerIDChangedEventArgs>(this, &StreamerItem::RefreshChoice);
}

void StreamerItem::SetData(int id) {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  m_drStreamer = tables.GetStreamerDR(id);
  // An id without a record hides the row and leaves the pointer null, which the refresh and click
  // handlers test before they use it.
  if (!m_drStreamer) return Object().SetActive(false);
  // Ids start at 1 and icons at 0, so streamer 3 shows icon 2.
  ShowOnly(m_iconSet, id - 1);
  m_txtName->Value = Localize(m_drStreamer->LanguageNameKey);
  std::string description;
  // Each buff adds its own piece of text, and the pieces are joined in the order of BuffValues
  // with nothing put between them.
  for (const auto& [buff, value] : m_drStreamer->BuffValues) {
    description += tables.GetStreamerDescription(m_drStreamer->LanguageDescriptionKey, buff, value,
                                                 m_drStreamer->ActiveCDTime, m_drStreamer->LiveTime);
  }
  m_txtDescription->Value = description;
  m_price->SetPrice(m_drStreamer->Currency, m_drStreamer->Price);
  RefreshCount();
  RefreshChoice();
}

void StreamerItem::RefreshCount() {
  // An event can arrive once the row is enabled, even before SetData has given it a record.
  if (!m_drStreamer) return;
  m_txtCount->Value =
      Localize("Has") + fmt::format(":{0}", MyGameEntry::MyGameData->GetStreamerCount(m_drStreamer->Id()));
}

void StreamerItem::RefreshChoice() {
  if (!m_drStreamer) return;
  const bool chosen = m_drStreamer->Id() == MyGameEntry::MyGameData->CurrentStreamerID();
  m_goSelectOn.Show(chosen);
  m_txtSelectStatus->Value = Localize(chosen ? "Selected" : "NoChoice");
  m_imgBackGround->Color = chosen ? kChosen : kWhite;
}

void StreamerItem::OnSelect() {
  if (m_drStreamer) Fire(RequestSelectStreamerEventArgs{.StreamerID = m_drStreamer->Id()}, this);
}

void StreamerItem::OnBuy() {
  if (!m_drStreamer) return;
  // The answer only picks the sound. A changed count comes through StreamerCountChangedEventArgs
  // instead.
  const auto answer = [](bool bought) { PlayButtonSound(bought ? UISoundID::Click : UISoundID::Disable); };
  Fire(RequestBuyStreamerEventArgs{.StreamerID = m_drStreamer->Id(), .CallBack = {this, answer}}, this);
}

void ChandleryUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("Streamers", m_streamers);
}

void ChandleryUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
}

void ChandleryUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  CoverPlay();
  const auto& rows = MyGameEntry::MyDataTable->StreamerBuffs;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // The form's rows are a fixed list, so a longer table is not an error: with four rows and five
    // records, the fifth is logged and skipped.
    if (i >= std::ssize(m_streamers)) {
      Log::Warning("The chandlery has no row for streamer {0}.", rows[i]->Id());
      continue;
    }
    m_streamers[i]->SetData(rows[i]->Id());
  }
  PlayButtonSound(UISoundID::Open);
}

}  // namespace qv
