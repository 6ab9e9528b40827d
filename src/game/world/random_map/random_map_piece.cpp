/*
 * Grows a random map piece by piece and takes back the branches that fail. Enter starts a routine
 * that fills the exits of a piece through its channels and then enters each new neighbour, which
 * does the same. A piece that cannot fill an exit removes itself with all that grew from it, and
 * the piece before it bans that template on that exit and grows again. Once the map stands, the
 * controller calls the finishing methods, while the camera's contact with the bounds box switches
 * shadows and plants.
 */
#include "game/world/random_map/random_map_piece.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/events/level_events.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/world/map/map_bounds.h"
#include "game/world/mechanisms/saws.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/scenery/decorations.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"

namespace qv {
namespace {

// Taken off the size of the tested box, so that pieces may touch.
constexpr float kTouchMargin = 0.5f;

// Only the first match is used; with none the result is an empty Ref, which is how a piece goes
// without a spawner, portal or background fill.
template <class T>
Ref<T> FirstBelow(const SceneObject& root) {
  const std::vector<Ref<T>> found = SwitchedOnBelow<T>(root);
  return found.empty() ? Ref<T>() : found.front();
}

// Each keeps or removes itself by chance, and fills itself.
template <class Box>
void FillBoxes(const SceneObject& piece) {
  for (const auto& box : SwitchedOnBelow<Box>(piece)) box->SetData();
}

}  // namespace

void RandomMapPieceFsmBase::Describe(Fields& fields) {
  fields("Index", Index);
  fields("Piece", Piece);
  fields("Space", Space);
  fields("MaxRepeatCount", MaxRepeatCount);
  fields("EnableSpawner", EnableSpawner);
  fields("EnableSelfShadows", m_enableSelfShadows);
  fields("UseRendererSilhouette", m_useRendererSilhouette);
  fields("DamageProp", m_damageProp);
}

void RandomMapPieceFsmBase::InitData() {
  m_initedData = true;
  m_map = RandomMapPieceController::Instace();
  const SceneObject& box = Object().At("Rect/RectCollider");
  m_colliderPreceBounds = &box.Get<BoxCollider>();
  m_mapChannels = SwitchedOnBelow<RandomMapChannelFsmBase>(Object());
  for (const auto& channel : m_mapChannels) channel->TryInitData();
  RandomObjectSpawner = FirstBelow<RandomMapObjectEntitySpawner>(Object());
  Portal = FirstBelow<PortalController>(Object());
  AutoFill = FirstBelow<MapBackGroundAutoFill>(Object());

  auto& listener = box.Get<ColliderListener>();
  listener.DOnTriggerEnter2D = {this, &RandomMapPieceFsmBase::OnEnterMapCollider};
  listener.DOnTriggerExit2D = {this, &RandomMapPieceFsmBase::OnExitMapCollider};
  // Must come before the next line, which switches off only what is in the list.
  if (m_damageProp.empty()) m_damageProp = PlacedTraps();
  SetActiveAllDamageProp(false);
  // IsTrriggerMainCamera starts out false, so shadows and plants stay off until the camera's
  // collider touches the box.
  UpdateShadow();
  UpdatePlantAnimation();
}

// OnDisabled clears these subscriptions, so a piece that is switched off and on again does not
// hear an event twice.
void RandomMapPieceFsmBase::OnEnabled() {
  m_subscriptions.Add<RequestUpdateLightShadowEffectEventArgs>(
      this, &RandomMapPieceFsmBase::OnRequestUpdateLightShadowEffectEvent);
  m_subscriptions.Add<EnterBossMapEventArgs>(this, &RandomMapPieceFsmBase::OnEnterBossMapEvent);
  m_subscriptions.Add<HideMapEndWallEventArgs>(this, &RandomMapPieceFsmBase::OnHideMapEndWallEvent);
}

bool RandomMapPieceFsmBase::CheckMapBounds(Vec2 position) const {
  // The margin comes off the whole size, a quarter unit on each side: a 20 by 10 piece is tested
  // as 19.5 by 9.5.
  const Shape room = Shape::Box(position, m_colliderPreceBounds->Size() - Vec2(kTouchMargin));
  return std::ranges::none_of(Physics::Get().OverlapAll(room, m_map->CheckMap), [this](const Collider* other) {
    // The piece's own box is left out, because Enter tests a piece at the place where it already
    // stands.
    return other->Object().Tag == kMapTag && other != m_colliderPreceBounds.Get();
  });
}

// Gives the first channel in that direction, or null if there is none. IgnoreMapIndexSet is keyed
// by direction too, so growth tells exits apart by direction alone.
RandomMapChannelFsmBase* RandomMapPieceFsmBase::GetChannel(RandomMapChannelType direction) const {
  for (const auto& channel : m_mapChannels) {
    if (channel->Channel == direction) return channel;
  }
  return nullptr;
}

void RandomMapPieceFsmBase::Enter(RandomMapChannelType beforeChannel) {
  BeforeChannel = beforeChannel;
  if (!CheckMapBounds(Bounds().Center())) {
    Log::Error("检查碰撞到了地图边界！：{0}：{1}     {2}", Number, IsActive(), Object().IsActiveSelf());
  }
  StartOrStopEnter(true);
}

void RandomMapPieceFsmBase::StartOrStopEnter(bool value) { m_corEnter.StartOrStop(*this, value, ExcuteEnter()); }

Routine RandomMapPieceFsmBase::ExcuteEnter() {
  // Taking a new number makes an earlier run that is still on the stack stop at its next
  // comparison.
  const int growth = ++m_growth;
  std::vector<Ref<RandomMapChannelFsmBase>> exits = m_mapChannels;
  // The exit that leads back is already joined. If the piece before led here through its Right
  // exit, the Left one is dropped; the start keeps all of its exits.
  if (BeforeMapPiece) std::erase(exits, GetChannel(GetMatchChannel(BeforeChannel)));

  // All exits are listed before anything is placed, so an exit without candidates ends the attempt
  // before any neighbour stands.
  for (const auto& exit : exits) {
    if (!exit->TryLinkRandomPiece(IgnoreMapIndexSet[exit->Channel])) co_return RollBack();
  }
  for (const auto& exit : exits) {
    if (!exit->SpawnRandomMapPiece()) co_return RollBack();
    // Gives physics a step to take in the new piece before the next exit tests for room.
    co_await NextPhysicsStep();
  }
  // Neighbours start to grow only when all of them are placed, so that no branch takes the room of
  // a sibling still to come.
  for (const auto& exit : exits) {
    // A neighbour can fail at once, and so restart or remove this piece.
    if (growth != m_growth) co_return;
    exit->ExcuteEnterMapPiece();
  }
}

void RandomMapPieceFsmBase::RollBack() {
  RandomMapPieceFsmBase* before = BeforeMapPiece;
  DestroyChilds();
  // The start has no piece before it, so there the failure ends with the removal.
  if (before) before->ReEnter(BeforeChannel, Index);
}

// Neighbours that still stand are in their own way, so a failure climbs back to a piece with a single way on.
void RandomMapPieceFsmBase::ReEnter(RandomMapChannelType channel, int index) {
  // If template 7 failed on the Right exit, 7 joins the set for Right and is passed over in the
  // next listing. Each failure shortens the choice, and once nothing is left this piece rolls back
  // in its turn.
  AddIgnoreList(channel, index);
  Enter(BeforeChannel);
}

void RandomMapPieceFsmBase::DestroyChilds() {
  StartOrStopEnter(false);
  // Stopping the slot is not enough when this call comes from inside the growth loop; the changed
  // number makes that loop leave.
  ++m_growth;
  // The list is emptied before the walk, since each child calls RemoveNextPiece on this piece and
  // would otherwise erase from the vector being walked.
  for (const auto& next : std::exchange(NextMapPieces, {})) next->DestroyChilds();
  if (BeforeMapPiece) BeforeMapPiece->RemoveNextPiece(*this);
  m_map->DestroeyMap(*this);
}

std::optional<int> RandomMapPieceFsmBase::FindStartMapPiece() const {
  // Starts at one for this piece, so the second piece after the start gives 3.
  int count = 1;
  const RandomMapPieceFsmBase* first = this;
  for (; first->BeforeMapPiece; first = first->BeforeMapPiece) ++count;
  if (first->Piece == RandomMapPieceType::Start) return count;
  Log::Error("出现了异常：{0}     {1}", false, static_cast<int>(first->Piece));
  return {};
}

void RandomMapPieceFsmBase::ExcuteBackGroundFill() {
  if (AutoFill) AutoFill->ExcuteFill();
}

void RandomMapPieceFsmBase::ExcuteRandomSoulBallBox() { FillBoxes<RandomMapSoulBallBoxItem>(Object()); }

void RandomMapPieceFsmBase::ExcuteRandomFoodBox() { FillBoxes<RandomMapFoodBoxItem>(Object()); }

void RandomMapPieceFsmBase::ExcuteRandomCurrencyBox() { FillBoxes<RandomMapCurrencyBoxItem>(Object()); }

void RandomMapPieceFsmBase::ExcuteRandomRewardBox() {
  for (const auto& reward : SwitchedOnBelow<RandomMapRandomRewardBoxItem>(Object())) {
    // Depends on the controller having marked the end piece before it fills the boxes; until then
    // the piece counts as Middle and would switch its reward off.
    if (Piece != RandomMapPieceType::End) {
      reward->Object().SetActive(false);
      continue;
    }
    reward->SetData();
    Fire(RequestSetMapEndRandomRewardBoxInstanceEventArgs{.RandomRewardBox = reward.Get()}, this);
  }
}

// Unless the piece lists its traps, they are whatever hurts or switches among the things placed in it.
std::vector<Ref<SceneObject>> RandomMapPieceFsmBase::PlacedTraps() const {
  std::vector<Ref<SceneObject>> traps;
  for (SceneObject* child : Object().Children()) {
    // The whole child is listed, so SetActiveAllDamageProp switches the object and not just the
    // component that was found.
    if (child->Find<IDamageProp>() || child->Find<IPitfallController>()) traps.emplace_back(child);
  }
  return traps;
}

void RandomMapPieceFsmBase::SetActiveAllDamageProp(bool value) {
  for (const auto& prop : m_damageProp) prop->SetActive(value);
}

void RandomMapPieceFsmBase::NoticeCamera(const Collider& other, bool isInside) {
  if (other.Object().Tag != "CameraCollider") return;
  // Set before the two updates, as both read it.
  IsTrriggerMainCamera = isInside;
  UpdateShadow();
  UpdatePlantAnimation();
}

void RandomMapPieceFsmBase::UpdateShadow() {
  for (ShadowCaster2D* caster : Object().FindAllInChildren<ShadowCaster2D>()) {
    // Needs both the camera and the player's setting, so this runs again whenever either changes.
    caster->SetEnabled(IsTrriggerMainCamera && MyGameEntry::MyGameData->EnableLightAndShadowEffect());
    caster->SelfShadows = m_enableSelfShadows;
    caster->UseRendererSilhouette = m_useRendererSilhouette;
  }
}

// Depends on the camera alone, so a change of the shadow setting does not call it.
void RandomMapPieceFsmBase::UpdatePlantAnimation() {
  for (RandomPlantAnimation* plants : Object().FindAllInChildren<RandomPlantAnimation>()) {
    plants->SetEnabled(IsTrriggerMainCamera);
  }
}

void RandomMapPieceFsmBase::SetEndWall(bool closed) {
  SceneObject* walls = Object().Find("WallParent");
  // Every enabled piece hears the wall events, so the choice of the end piece is made here; a
  // piece without walls is passed over.
  if (walls && Piece == RandomMapPieceType::End) walls->SetActive(closed);
}

}  // namespace qv
