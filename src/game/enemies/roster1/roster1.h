// The first roster of enemies. Each kind's file has the function that makes it known to the spawner.
#pragma once

namespace qv {

void RegisterRoster1();

void RegisterBadEggs();
void RegisterBeautyDemon();
void RegisterBeetle();
void RegisterBullKing();
void RegisterCorpseEater();
void RegisterDeath();
void RegisterExecutioner();
void RegisterFengHuang();
void RegisterTrainScareCrow();

}  // namespace qv
