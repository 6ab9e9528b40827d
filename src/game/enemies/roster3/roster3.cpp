#include "game/enemies/roster3/roster3.h"

namespace qv {

void RegisterRoster3() {
  // Thor, the snow monster, the snow girl, the big spider, the zombies and the walking flower; and the two robots.
  RegisterThor();
  RegisterSnowMonster();
  RegisterSnowGirl();
  RegisterSpiderBig();
  RegisterZombies();
  RegisterWalkingFlower();
  RegisterRobotWhite();
  RegisterRobotYellow();

  // The ripper, the robots, the scarab, the scarecrow, the serpent king, the rat, the red robe, the wraith and WuKong.
  RegisterRipper();
  RegisterScarab();
  RegisterScareCrow();
  RegisterSerpentKing();
  RegisterRat();
  RegisterRedRobeSword();
  RegisterWraithSoldier();
  RegisterWuKong();
}

}  // namespace qv
