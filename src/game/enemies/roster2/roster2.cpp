#include "game/enemies/roster2/roster2.h"

namespace qv {

void RegisterRoster2() {
  // The warrior, the robber, the flower, the guardian, the archer and the mage.
  RegisterGearWarrior();
  RegisterGhostRobber();
  RegisterPhagocyticFlower();
  RegisterIceGuardian();
  RegisterGirlArcher();
  RegisterGoblinMage();

  // The venom goblin, the cobra, QuickSilver, PointyHead, the mosquito and the spear girl.
  RegisterGoblinVenom();
  RegisterKingCobra();
  RegisterQuickSilver();
  RegisterPointyHead();
  RegisterGiantMosquito();
  RegisterGirlSpear();
}

}  // namespace qv
