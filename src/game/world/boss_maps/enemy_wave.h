// A group of enemies that a level waits for: each member is reserved by serial id before it is asked for, then shown
// and alive, then killed. Boss arenas, altars, magic-square rooms and tower floors open only when their wave is over.
#pragma once

#include <map>

#include "engine/core/callback.h"
#include "framework/event/event.h"

namespace qv {

class RandomMapObjectEntitySpawner;
struct ShowObjectBaseEntitySuccessEventArgs;
struct KillEnemySuccessEventArgs;
struct ShowEntityFailureEventArgs;
struct HideObjectBaseEntitySuccessEventArgs;

class EnemyWave : public Tracked {
 public:
  enum class Mark { Reserved, Alive, Killed };

  // Told after a member has died, and marked so, or could not be shown or was hidden alive, and has left the wave.
  Callback<void(int serialId)> OnMemberGone;

  // Follows the shows, kills, hides and failed shows of the members until Stop, or until the scene is left.
  void Listen();
  void Stop() { m_subscriptions.Clear(); }

  // Forgets the last wave and reserves the spawner's next group, with the spawner switched on while it draws.
  // Answers the number of members. The caller asks the spawner to spawn them. A wave that the hero calls fights him
  // from the start; one that waits for him where he arrives, once it is begun.
  int Reserve(RandomMapObjectEntitySpawner& spawner, bool isCalled = true);
  // Adds one member that the caller spawns itself.
  void Reserve(int serialId) { m_members[serialId] = Mark::Reserved; }
  void Clear() { m_members.clear(); }
  // Begins the fight of a wave that waits for him, for every member that stands and every one to come.
  void Begin();

  bool Contains(int serialId) const { return m_members.contains(serialId); }
  bool IsEmpty() const { return m_members.empty(); }
  // At least one member, and all of them killed.
  bool AllEnemyDead() const { return !IsEmpty() && IsOver(); }
  // No member is awaited or alive any more; an empty wave is over.
  bool IsOver() const;
  const std::map<int, Mark>& Members() const { return m_members; }

 private:
  void OnShown(const ShowObjectBaseEntitySuccessEventArgs& shown);
  void OnKilled(const KillEnemySuccessEventArgs& killed);
  void OnShowFailed(const ShowEntityFailureEventArgs& failure);
  void OnHidden(const HideObjectBaseEntitySuccessEventArgs& hidden);

  std::map<int, Mark> m_members;
  bool m_isCalled = true;
  Subscriptions m_subscriptions;
};

}  // namespace qv
