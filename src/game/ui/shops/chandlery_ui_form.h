// The chandler's shop. It sells streamers, the banners of the StreamerBuff table, one row each, and lets the player
// choose the one that the status panel's banner button plants. The save data does the buying and the choosing.
#pragma once

#include <vector>

#include "game/ui/base/framix_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {

struct DRStreamerBuff;

class StreamerItem : public Component {
 public:
  static constexpr Color kChosen = Color::Rgb(0x9be26b);

  void Describe(Fields& fields) override { fields("Icons", m_iconSet); }
  // Shows the streamer of that id.
  void SetData(int id);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  void RefreshCount();
  void RefreshChoice();
  void OnSelect();
  void OnBuy();

  // Icon i belongs to the streamer whose id is i + 1.
  std::vector<Ref<SceneObject>> m_iconSet;
  const DRStreamerBuff* m_drStreamer = nullptr;
  Ref<Image> m_imgBackGround;
  Subscriptions m_subscriptions;

  Child<Text> m_txtName{this, "Name"};
  Child<Text> m_txtDescription{this, "Description"};
  Child<Text> m_txtCount{this, "Count"};
  Child<Text> m_txtSelectStatus{this, "Select/Label"};
  Child<> m_goSelectOn{this, "Select/Mark"};
  Child<Button> m_btnSelected{this, "Select"};
  Child<Button> m_btnConsume{this, "Buy"};
  Child<PriceTag> m_price{this, "Buy/Price"};
};

class ChandleryUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

  // Row i shows the table's row i.
  std::vector<Ref<StreamerItem>> m_streamers;
  Child<Button> m_btnClose{this, "Close"};
};

}  // namespace qv
