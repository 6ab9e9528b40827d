// A player made of code. It sees the world as a player sees the screen, and acts on it only with keys: it runs and
// jumps towards a goal, fights what stands in its way, picks up what lies about and uses portals. Its hit points may
// be topped up, and it counts what that added; it never moves anyone or kills by command. What it holds on to from
// one frame to the next, it holds by a checked handle or finds again: a step may take any object of the scene away.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drive/harness.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qv {

class EnemyBaseEntity;
class IBattleObject;
class SceneObject;
class RandomMapPieceFsmBase;

class Bot : public Tracked {
 public:
  // Made once the game runs.
  explicit Bot(Harness& game);

  // How the trip went so far.
  struct Tally {
    int Frames = 0;
    int Blows = 0;         // attack presses
    int TopUps = 0;        // times its hit points were restored
    int HpAdded = 0;       // and the hit points that this added
    int HeroHp = 0;        // the hero's whole hit points when last seen
    int Kills = 0;         // enemies that fell while it fought
    int Notices = 0;       // forms closed
    int CreditFrames = 0;  // frames with the credits on screen
    // Scene changes after which the hero held another weapon than before, or fought with another than he held.
    int WeaponSlips = 0;
    // Each boss: the seconds from the call to battle to its fall, the hit points added in that time, and the hero's
    // whole hit points then.
    struct BossFight {
      std::string Name;
      float Seconds = 0;
      int TopUps = 0;
      int HpAdded = 0;
      int HeroHp = 0;
    };
    std::vector<BossFight> BossFights;
  };
  // How the hero fell: the scene and the part of it, where he lay, what dealt the last blow, and his hit points as
  // the frame of that blow began.
  struct Fall {
    std::string Scene;
    std::string Part;
    Vec2 At;
    std::string By;
    int HpBefore = 0;
    int HpMax = 0;
    int Frame = 0;  // of the bot's count
    std::string Told() const;
  };
  // Where it keeps a picture of each boss fight, and of the end of each scene. Empty for none.
  std::filesystem::path ShotFolder;
  void Shot(std::string_view name);
  const Tally& Counts() const { return m_tally; }
  // Once he has fallen, whatever it is doing ends within a few frames.
  const std::optional<Fall>& Fallen() const { return m_fall; }
  // Presses Confirm on the dialog that his fall opens, and waits until he stands at home. False when that did not
  // happen in time.
  bool AnswerFall(int maxFrames);
  // At the stand in the village that lays out every weapon owned, takes up the best one unless it is in hand: the one
  // with the most attack on its card, then of the highest quality, then with the most hit points and defence.
  bool TakeUpBestWeapon(int maxFrames);

  // Runs towards the point, fighting on the way, until it is within reach. False when time ran out, or as soon as
  // `stop` holds.
  bool Reach(Vec2 goal, float reach, int maxFrames, const std::function<bool()>& stop = {});
  // Crosses a random level to its end portal and goes through it. False when that did not happen in time.
  bool CrossRandomLevel(int maxFrames);
  // Walks to every pickup within that distance and takes it, and opens every box, but for a locked one and a weapon
  // no better than the one in hand. It stops when the scene changes.
  void CollectAround(float distance);
  // Walks to the point and presses the use key there until the scene changes.
  bool UsePortalAt(Vec2 portal, int maxFrames);
  // Presses the use key at the point until `done`.
  bool UseAt(Vec2 point, const std::function<bool()>& done, int maxFrames);
  // Keeps fighting and waiting, standing about, until `done`.
  bool FightUntil(const std::function<bool()>& done, int maxFrames);

  // The foundry: into each turning room, through its waves, lever and switch, to the Brawler and the portal home.
  bool CrossFoundry(int maxFrames);
  // The dead tower: each floor's wave, then its ladder, up to the Despot on the roof.
  bool ClimbDeadTower(int maxFrames);

  // Goes for the enemies near the point, fighting, until `done`.
  bool HuntUntil(Vec2 around, float radius, const std::function<bool()>& done, int maxFrames);

  // Releases every key.
  void LetGo();

 private:
  // One decision and one frame: fights the nearest enemy, else moves towards the goal.
  void Act(std::optional<Vec2> goal);
  bool Fight(EnemyBaseEntity& enemy);
  void Move(Vec2 goal);
  // Up the ladder at that point, and off it at its top.
  bool ClimbLadder(Vec2 foot, float top, int maxFrames);
  // Picks up what lies about, then goes through the portal.
  bool GoHome(const Ref<SceneObject>& portal, int maxFrames);
  void Jump(int times);
  // Down through a platform, or off what he hangs from, and that many frames to fall.
  void Drop(int fallFrames = 10);
  // A floor between 1.5 and 4.6 above the feet, the nearest one within 9 on that side (-1 or 1), else on the other;
  // with no side, the nearest to either side.
  std::optional<Vec2> LedgeNear(Vec2 feet, float side = 0) const;
  void ClimbOnto(Vec2 ledge);
  void TopUp();
  // Time is left, and the hero has not fallen.
  bool Going(int end) const;
  void OnFall(IBattleObject* attacker);
  // The piece, room or floor of the scene where he stands.
  std::string Part() const;
  // Long in one spot in a level, it tries another way out.
  // Whether it was stuck.
  bool ShakeLooseWhenStuck();
  bool IsOutOfReach(const EnemyBaseEntity& enemy) const;
  void KeepTrackOfTheWeapon();
  bool CloseNotice();
  EnemyBaseEntity* NearestFoe(float across, float upDown) const;

  // The next point on the way through the pieces of a random level.
  Vec2 NextWaypoint(const RandomMapPieceFsmBase& destination, Vec2 finalPoint) const;

  void Hold(Key key, bool down);
  // Down for one frame, then up.
  void Press(Key key);
  void Step(int frames = 1);

  Harness& m_game;
  Tally m_tally;
  std::set<Key> m_held;
  int m_attackClock = 0;
  int m_stuckFrames = 0;
  Ref<EnemyBaseEntity> m_lastFoe;  // the last one struck at, and its hit points then
  int m_lastFoeHp = 0;
  int m_idleBlows = 0;
  Vec2 m_progressGoal{1e9f};  // the goal it is getting nearer to, the least distance yet and the calls since
  float m_bestDistance = 0;
  int m_sinceNearer = 0;
  Vec2 m_spot;  // where it was, since when, and how often it shook loose
  int m_spotSince = 0;
  int m_shakes = 0;
  // The height of the ledge that it climbed to get over a wall, while it stands there.
  std::optional<float> m_ledgeHeight;
  int m_lastScene = 0;  // and the weapon in hand there
  int m_lastWeapon = 0;
  // Until then, cards are not waited for.
  int m_noticesIgnoredUntil = 0;
  float m_lastX = 0;
  std::vector<Ref<EnemyBaseEntity>> m_fought;
  Ref<EnemyBaseEntity> m_boss;
  int m_bossSince = 0;
  Tally m_atBossStart;  // the counts as the boss was called to battle
  int m_hpAtFrameStart = 0;
  std::optional<Fall> m_fall;
  std::string m_room;  // the foundry's room that it is in
  // Enemies that it has been stuck on the way to, which it no longer goes after.
  std::vector<Ref<EnemyBaseEntity>> m_outOfReach;
  // The picture of what the last boss left, and the frame that it waits for.
  std::string m_rewardsShot;
  int m_rewardsShotAt = 0;
};

}  // namespace qv
