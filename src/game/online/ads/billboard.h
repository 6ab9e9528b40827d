// The support billboard of the village and its prompt: the player may watch a support video, and when it pays,
// gold and diamond blocks drop beside the billboard and the hero's hit points are refilled.
#pragma once

#include <optional>

#include "game/ui/base/framix_form.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/scene_behaviour.h"

namespace qv {

struct BillboardUIFormData {
  Vec2 RewardPosition;
  int GoldCount = 0;
  int DiamondCount = 0;
};

// Its sign counts the support videos watched today.
class BillboardItem : public SceneBehaviour, public IInterActive {
 public:
  void Describe(Fields& fields) override {
    fields("TipTrigger", InterActiveTip);
    fields("Count", m_txtCount);
  }
  void EnableInterActive(ObjectBaseEntity& user) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void UpdateAdCount();

  Ref<TextMesh> m_txtCount;
};

class BillboardUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickedConfirmButton();
  void OnClickedCloseButton() { Close(true); }

  static void OnSupportAdShowCallBack(const std::string&) {}
  static void OnSupportAdCloseCallBack(const std::string&) {}
  // Gets the data of the opening that asked for the ad: the form may be closed, reopened or gone by then.
  static void OnSupportAdRewardCallBack(const BillboardUIFormData& data);

  std::optional<BillboardUIFormData> m_data;  // kept after closing
  Child<Text> m_txtGold{this, "Gold/Label"};
  Child<Text> m_txtDiamond{this, "Diamond/Label"};
  Child<Button> m_btnConfirm{this, "Confirm"};
  Child<Button> m_btnClose{this, "Close"};
};

}  // namespace qv
