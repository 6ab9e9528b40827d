// The first roster of enemies. Each kind's file has the function that makes it known to the spawner.
#pragma once

namespace qv {

void RegisterBeetle();
void RegisterBullKing();

inline void RegisterRoster1() {
  RegisterBeetle();
  RegisterBullKing();
}

}  // namespace qv
