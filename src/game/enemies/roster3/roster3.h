// The third roster of enemies. Each kind's file has the function that makes it known to the spawner.
#pragma once

namespace qv {

void RegisterRoster3();

void RegisterThor();
void RegisterSnowMonster();
void RegisterSnowGirl();
void RegisterSpiderBig();
void RegisterZombies();
void RegisterWalkingFlower();

void RegisterRipper();
void RegisterRobotWhite();
void RegisterRobotYellow();
void RegisterScarab();
void RegisterScareCrow();
void RegisterSerpentKing();
void RegisterRat();
void RegisterRedRobeSword();
void RegisterWraithSoldier();
void RegisterWuKong();

}  // namespace qv
