// The snowman, the one companion. The same figure waits in the village to be hired (its data's NPC flag) and, once
// hired or called, follows the hero and punches beside him.
#pragma once

#include "game/companions/partner/partner_base_entity.h"

namespace qv {

struct SnowManEntityData : PartnerBaseEntityData {
  // The recipe of the figure that a scene places; the partner component fills the companion's itself.
  bool FillForSpawn() override;
};

class SnowManEntity : public PartnerBaseEntity {
 public:
  static constexpr int kEntityTypeID = 10001;

 protected:
  void OnShow(const UserData& userData) override;
  void OnEnableInterActiveCallBack(ObjectBaseEntity& user) override;
  // A partner takes no hits, so neither can happen in play; the states that they would ask for are not in its set.
  void OnDeath(const OnHitData& hit) override;
  void OnWithstand(IBattleObject& defender, int attackID, int attackLevel) override;

 private:
  void OnAddPartnerSuccess(PartnerType partner);
};

}  // namespace qv
