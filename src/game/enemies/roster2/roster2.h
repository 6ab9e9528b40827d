// The second roster of enemies. Each kind's file has the function that makes it known to the spawner.
#pragma once

namespace qv {

void RegisterRoster2();

void RegisterGearWarrior();
void RegisterGhostRobber();
void RegisterPhagocyticFlower();
void RegisterIceGuardian();
void RegisterGirlArcher();
void RegisterGoblinMage();

void RegisterGoblinVenom();
void RegisterKingCobra();
void RegisterQuickSilver();
void RegisterPointyHead();
void RegisterGiantMosquito();
void RegisterGirlSpear();

}  // namespace qv
