/*
 * Builds a climb of stacked floors and opens it one floor at a time. The controller numbers and
 * links the floors, sets them up and starts the origin floor; from there a cleared wave lets down
 * that floor's ladder, takes away its air wall and starts the next floor, until the End floor,
 * which starts no wave of its own. SetLink keeps m_link, the ladder and the air wall in step.
 * Around the boss fight, events put up the End floor's walls, shut the hole that leads to it and
 * later open it again.
 */
#include "game/world/boss_maps/dead_tower.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/ui/text/text.h"
#include "game/combat/reward_draws.h"
#include "game/events/level_events.h"
#include "game/events/talk_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"

namespace qv {
namespace {

constexpr SoundCue kMoveLadder{.Path = "Sounds/Common/MoveLadder.mp3"};
constexpr float kLadderUp = 10;   // out of reach, above the floor's ceiling
constexpr float kLadderDown = 6;  // its foot on the floor below
constexpr float kLadderSeconds = 0.4f;

// The landing kept clear: the hole's three units and room beyond them for a blow, from the floor to above a head.
constexpr Vec2 kLanding{8, 3};
// A hero's feet this near the floor's level stand on it, whatever floor is above.
constexpr float kOnTheFloor = 0.5f;
// How far the hero goes from where he arrived before the foot's floor fights him, in units.
constexpr float kSettingOff = 1;

// The local x of the left, right and top walls that close the top floor.
constexpr Vec3 kLeftLayoutWalls{-10.5f, 13, 1.25f};
// The left layout mirrored: its right wall at 13 becomes the left one at -13, and its left wall at
// -10.5 the right one at 10.5.
constexpr Vec3 kRightLayoutWalls{-13, 10.5f, -1.25f};

}  // namespace

void DeadTowerController::OnRequestStartSceneObjectBehaviourEvent() {
  AutoSetData();
  // All floors are set up before the first one starts, because a floor with no enemies starts the
  // next at once and a later InitData would undo that. InitData in turn needs the numbers that
  // AutoSetData gives.
  for (const auto& floor : m_allItems) floor->InitData();
  if (OriginItem) OriginItem->StartExcute();
}

void DeadTowerController::AutoSetData() {
  m_allItems = SwitchedOnBelow<DeadTowerItem>(Object());
  for (size_t i = 0; i < m_allItems.size(); ++i) {
    // Floors are linked in the order they are found, which must therefore be the order of the
    // climb. The last one is given no next floor.
    m_allItems[i]->Number = static_cast<int>(i);
    if (i + 1 < m_allItems.size()) m_allItems[i]->SetNextItem(m_allItems[i + 1]);
  }
}

void DeadTowerItem::Describe(Fields& fields) {
  fields("Layer", Layer);
  fields("RandomBackGroundSet", m_randomBackGroundSet);
  fields("RandomForeGroundSet", m_randomForeGroundSet);
  fields("RandomPillarSet", m_randomPillarSet);
  fields("LeftPlatform", m_goLeftPlatform);
  fields("RightPlatform", m_goRightPlatform);
  fields("LeftPlatformCollider", m_goLeftPlatformCollider);
  fields("RightPlatformCollider", m_goRightPlatformCollider);
  fields("LeftLinkPoint", m_goLeftLinkPoint);
  fields("RightLinkPoint", m_goRightLinkPoint);
  fields("LeftLinkPointCollider", m_colliderLeftLinkPoint);
  fields("RightLinkPointCollider", m_colliderRightLinkPoint);
  fields("AirWall", m_goAirWall);
  fields("Ground", m_goGround);
  fields("GroundCollider", m_goGroundCollider);
  fields("Spawner", Spawner);
  fields("HorizontalWindProbability", m_horizontalWindProbability);
  fields("FengHuangProbability", m_fengHuangProbability);
  fields("HorizontalWindEffect", m_goHorizontalWindEffect);
  fields("HorizontalWindForce", m_goHorizontalWindForce);
  fields("FengHuangSpawner", m_gofengHuangSpawner);
  fields("LeftNumber", m_txtLeftNumber);
  fields("RightNumber", m_txtRightNumber);
  fields("PlayerListener", m_playerListener);
  fields("LeftEnemyWall", m_tfLeftEnemyWall);
  fields("RightEnemyWall", m_tfRightEnemyWall);
  fields("TopEnemyWall", m_tfTopEnemyWall);
  fields("RandomRewardBoxs", m_randomRewardBoxs);
  fields("NextItem", m_nextItem);
}

void DeadTowerItem::OnEnabled() {
  m_allEnemys.OnMemberGone = {this, &DeadTowerItem::OnMemberGone};
  m_allEnemys.Listen();
  // Only the wind's force stops, while its effect is left as it is. The enabling event below
  // brings back what InitData drew and draws nothing anew.
  m_subscriptions.Add<RequestDisableMapDebuffObjectEventArgs>(this, [this] {
    if (m_goHorizontalWindForce) m_goHorizontalWindForce->SetActive(false);
    if (m_gofengHuangSpawner) m_gofengHuangSpawner->SetActive(false);
  });
  m_subscriptions.Add<RequestEnableMapDebuffObjectEventArgs>(this, [this] {
    UpdateWindStatus();
    UpdateFendHuangSpawnerStatus();
  });
  m_subscriptions.Add<EnterBossMapEventArgs>(this, &DeadTowerItem::OnEnterBossMapEvent);
  m_subscriptions.Add<HideMapEndWallEventArgs>(this, [this] { ShutTheWayUp(false); });
}

void DeadTowerItem::OnDisabled() {
  m_allEnemys.Stop();
  m_subscriptions.Clear();
}

void DeadTowerItem::InitData() {
  const std::string shown = fmt::format("{0}", Number + 1);
  if (m_txtLeftNumber) m_txtLeftNumber->Value = shown;
  if (m_txtRightNumber) m_txtRightNumber->Value = shown;
  // Sides alternate from floor to floor: numbers 0 and 2, shown as 1 and 3, use the left, and
  // number 1, shown as 2, the right.
  LeftOrRight = Number % 2 == 0;
  UpdateEnemyWall();
  m_link = false;
  m_keepsLandingClear = m_waitsForHim = false;
  m_arrivedAt.reset();
  SetLinkPointStatus(false);
  SetAirWallStatus(true);
  HideAllPlatform();
  UpdatePlatformStatus();

  switch (Layer) {
    case DeadTowerLayerType::Start:
      ShowGround(true);
      ExcuteRandomPillar();
      HideAllRandomBackGround();
      ExcuteRandomForeGround();
      break;
    case DeadTowerLayerType::Middle:
      ShowGround(true);
      ExcuteRandomPillar();
      ExcuteRandomBackGround();
      ExcuteRandomForeGround();
      break;
    case DeadTowerLayerType::End:
      ShowGround(false);
      HideAllPillar();
      HideAllRandomBackGround();
      HideAllRandomForeGround();
      break;
    case DeadTowerLayerType::Null: break;
  }

  m_fengHuangSpawnerStatus = DrawChance(m_fengHuangProbability);
  // On the End floor the draw is kept but not applied here; RequestEnableMapDebuffObjectEventArgs
  // applies it.
  if (Layer != DeadTowerLayerType::End) UpdateFendHuangSpawnerStatus();
  m_windStatus = DrawChance(m_horizontalWindProbability);
  UpdateWindStatus();
  if (Spawner) Spawner->Object().SetActive(false);
  ExcuteRandomRewardBox();
}

// A floor that draws nobody is cleared at once, or the climb would end there.
void DeadTowerItem::StartExcute() {
  if (Layer == DeadTowerLayerType::End) {
    if (m_playerListener) m_playerListener->SetActive(true);
    return;
  }
  m_allEnemys.Clear();
  // A floor below tells the others from the foot. No ladder comes up into the foot, so it has no
  // landing to keep clear.
  m_keepsLandingClear = m_belowItem.IsSameUse();
  if (Spawner) {
    // The foot's floor waits for him where he arrives; each above it he calls by clearing the one under it.
    m_allEnemys.Reserve(*Spawner, m_belowItem.IsSameUse());
    m_waitsForHim = !m_belowItem.IsSameUse();
    Spawner->Object().SetActive(true);
    Spawner->Spawn();
    Spawner->Object().SetActive(false);
  }
  // Without a spawner or with an empty draw the next floor is started from here, so several empty
  // floors in a row open in one chain, until one has enemies or the End floor is reached.
  if (m_allEnemys.IsEmpty()) OnWaveCleared();
}

// The foot's floor lets a hero who has just arrived stand and look: its fight begins once he sets off from where he
// first stood.
void DeadTowerItem::OnFixedStep() {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero;
  if (!hero) return;
  if (m_waitsForHim) {
    // The first place where he stands idle is kept, and the distance counts in any direction.
    // Arriving at x 3, he may go to x 4 and still look around; at 4.1 the wave begins.
    if (!m_arrivedAt && hero->CurrentStatus == ObjectMotionStatusType::Idle) m_arrivedAt = hero->FootPoint();
    if (m_arrivedAt && Length(hero->FootPoint() - *m_arrivedAt) > kSettingOff) {
      m_waitsForHim = false;
      m_allEnemys.Begin();
    }
  }
  if (!m_keepsLandingClear) return;
  // Only the height counts. With the floor at y 20, feet at 20.3 have arrived and feet at 19.4
  // have not. The flag then stays down until the next StartExcute.
  const float height = hero->FootPoint().y - Object().Position().y;
  if (height > -kOnTheFloor && height < kOnTheFloor) m_keepsLandingClear = false;
}

std::optional<Rect> DeadTowerItem::Course() const {
  if (!m_keepsLandingClear || !m_belowItem.IsSameUse()) return std::nullopt;
  const DeadTowerItem& below = *m_belowItem;
  // The side is read from the floor below, since it is that floor's ladder which comes up here.
  // With the ladder at x -5 and this floor at y 20, the rectangle runs from x -9 to -1 and from y
  // 20 to 23.
  const SceneObject* ladder = below.LeftOrRight ? below.m_goLeftLinkPoint.Get() : below.m_goRightLinkPoint.Get();
  if (!ladder) return std::nullopt;
  const Vec2 foot{ladder->Position().x, Object().Position().y};
  return Rect::Around(foot + Vec2(0, kLanding.y / 2), kLanding);
}

void DeadTowerItem::OnMemberGone(int serialId) {
  // m_link is true after the first clearing, so a member that goes later cannot start the next
  // floor a second time.
  if (!m_link && m_allEnemys.IsOver()) OnWaveCleared();
}

void DeadTowerItem::OnWaveCleared() {
  SetLink(true);
  if (m_nextItem) m_nextItem->StartExcute();
}

void DeadTowerItem::SetLink(bool value) {
  m_link = value;
  SetLinkPointStatus(value);
  SetAirWallStatus(!value);
}

void DeadTowerItem::SetLinkPointStatus(bool status) {
  if (Layer == DeadTowerLayerType::End) return;
  // The ladders go back up and lose their colliders whichever status is asked, so that a descent
  // starts from the top and a stopped one leaves nothing hanging halfway.
  PlaceLadders(kLadderUp);
  for (BoxCollider* ladder : {m_colliderLeftLinkPoint.Get(), m_colliderRightLinkPoint.Get()}) {
    if (ladder) ladder->SetEnabled(false);
  }
  StartOrStopMoveLinkPoint(status);
}

void DeadTowerItem::StartOrStopMoveLinkPoint(bool value) {
  m_corMoveLinkPoint.StartOrStop(*this, value, ExcuteLinkPointAnimation());
}

Routine DeadTowerItem::ExcuteLinkPointAnimation() {
  kMoveLadder.Play(Position());
  // From 10 to 6 in 0.4 s, passing 8 halfway. The colliders come on only afterwards, so nobody
  // climbs a ladder that is still moving.
  co_await Tween(kLadderSeconds, [this](float done) { PlaceLadders(Lerp(kLadderUp, kLadderDown, done)); });
  for (BoxCollider* ladder : {m_colliderLeftLinkPoint.Get(), m_colliderRightLinkPoint.Get()}) {
    if (ladder) ladder->SetEnabled(true);
  }
}

void DeadTowerItem::PlaceLadders(float y) {
  for (SceneObject* ladder : {m_goLeftLinkPoint.Get(), m_goRightLinkPoint.Get()}) {
    if (ladder) ladder->SetLocalPosition({ladder->LocalPosition().x, y});
  }
}

void DeadTowerItem::SetAirWallStatus(bool status) {
  if (!m_goAirWall || Layer == DeadTowerLayerType::Null) return;
  m_goAirWall->SetActive(status && Layer != DeadTowerLayerType::End);
}

void DeadTowerItem::ShowGround(bool value) {
  if (m_goGround) m_goGround->SetActive(value);
  if (m_goGroundCollider) m_goGroundCollider->SetActive(value);
}

void DeadTowerItem::UpdateWindStatus() {
  if (m_goHorizontalWindEffect) m_goHorizontalWindEffect->SetActive(m_windStatus);
  if (m_goHorizontalWindForce) m_goHorizontalWindForce->SetActive(m_windStatus);
}

void DeadTowerItem::UpdateFendHuangSpawnerStatus() {
  if (m_gofengHuangSpawner) m_gofengHuangSpawner->SetActive(m_fengHuangSpawnerStatus);
}

void DeadTowerItem::UpdateEnemyWall() {
  const Vec3 x = LeftOrRight ? kLeftLayoutWalls : kRightLayoutWalls;
  const auto place = [](SceneObject* wall, float local) {
    if (wall) wall->SetLocalPosition({local, wall->LocalPosition().y});
  };
  place(m_tfLeftEnemyWall, x.x);
  place(m_tfRightEnemyWall, x.y);
  place(m_tfTopEnemyWall, x.z);
}

void DeadTowerItem::HideAllPlatform() {
  PlaceLadders(kLadderUp);
  for (BoxCollider* ladder : {m_colliderLeftLinkPoint.Get(), m_colliderRightLinkPoint.Get()}) {
    if (ladder) ladder->SetEnabled(false);
  }
  for (SceneObject* part : {m_goLeftPlatform.Get(), m_goRightPlatform.Get(), m_goLeftPlatformCollider.Get(),
                            m_goRightPlatformCollider.Get()}) {
    if (part) part->SetActive(false);
  }
}

void DeadTowerItem::UpdatePlatformStatus() {
  // Start and Middle floors get one side, with platform, ladder and platform collider together;
  // End and Null floors get neither.
  const bool isClimbed = Layer == DeadTowerLayerType::Start || Layer == DeadTowerLayerType::Middle;
  const bool left = isClimbed && LeftOrRight;
  const bool right = isClimbed && !LeftOrRight;
  for (SceneObject* part : {m_goLeftPlatform.Get(), m_goLeftLinkPoint.Get(), m_goLeftPlatformCollider.Get()}) {
    if (part) part->SetActive(left);
  }
  for (SceneObject* part : {m_goRightPlatform.Get(), m_goRightLinkPoint.Get(), m_goRightPlatformCollider.Get()}) {
    if (part) part->SetActive(right);
  }
}

void DeadTowerItem::HideAllPillar() { ShowOnly(m_randomPillarSet, -1); }
void DeadTowerItem::HideAllRandomBackGround() { ShowOnly(m_randomBackGroundSet, -1); }
void DeadTowerItem::HideAllRandomForeGround() { ShowOnly(m_randomForeGroundSet, -1); }

void DeadTowerItem::ExcuteRandomPillar() {
  // Unlike the pictures, a pillar is shown whenever the set has any. An empty set is skipped
  // because it has no index to draw.
  if (!m_randomPillarSet.empty())
    ShowOnly(m_randomPillarSet, Random::Range(0, static_cast<int>(m_randomPillarSet.size())));
}

// One more draw than there are pictures, so that now and then a floor has none.
void DeadTowerItem::ExcuteRandomBackGround() {
  ShowOnly(m_randomBackGroundSet, Random::Range(0, static_cast<int>(m_randomBackGroundSet.size()) + 1));
}

void DeadTowerItem::ExcuteRandomForeGround() {
  // Three pictures draw from 0 to 3, and 3 matches none of them, so about one time in four the
  // floor stays bare.
  ShowOnly(m_randomForeGroundSet, Random::Range(0, static_cast<int>(m_randomForeGroundSet.size()) + 1));
}

void DeadTowerItem::ExcuteRandomRewardBox() {
  for (const auto& box : m_randomRewardBoxs) {
    if (!box) continue;
    // Boxes are given their data on the End floor only; on the others they are switched off.
    if (Layer == DeadTowerLayerType::End) {
      box->SetData();
    } else {
      box->Object().SetActive(false);
    }
  }
}

void DeadTowerItem::OnEnterBossMapEvent() {
  // Each enabled floor hears this event, and ShutTheWayUp picks out the one right below the End
  // floor. The walls already stand where UpdateEnemyWall put them in InitData.
  ShutTheWayUp(true);
  if (Layer != DeadTowerLayerType::End) return;
  for (SceneObject* wall : {m_tfLeftEnemyWall.Get(), m_tfRightEnemyWall.Get(), m_tfTopEnemyWall.Get()}) {
    if (wall) wall->SetActive(true);
  }
}

// The roof's fight is held within its walls and lid, and the hole that the ladder from the floor below comes up
// through lies inside them: until the boss has fallen, that floor's air wall shuts the hole again and its ladder
// serves nobody.
void DeadTowerItem::ShutTheWayUp(bool shut) {
  // A floor not yet cleared is left alone: its wall is up already, and the reopening call must not
  // let anyone through before its wave has fallen.
  if (!m_link || !m_nextItem || m_nextItem->Layer != DeadTowerLayerType::End) return;
  SetAirWallStatus(shut);
  // The ladder stays down and only its colliders change, so opening the way again needs no new
  // descent.
  for (BoxCollider* ladder : {m_colliderLeftLinkPoint.Get(), m_colliderRightLinkPoint.Get()}) {
    if (ladder) ladder->SetEnabled(!shut);
  }
}

}  // namespace qv
