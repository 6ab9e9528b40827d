// The records that the hero's states are entered with. A state that gets none, or another kind, uses the defaults.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "game/characters/states/fsm_logic_base.h"
#include "game/events/talk_events.h"
#include "game/tables/game_enums.h"

namespace qv {

class IBattleObject;
class IChair;
class IHeroProp;
class RoomDoorItem;

// The records stay aggregates, so that a switch can name their fields: {.OnSpring = true}. This wraps one for the trip.
template <class Record>
struct FsmHeroBaseData : FsmDataBase, Record {
  explicit FsmHeroBaseData(Record record) : Record(std::move(record)) {}
};

template <class Record>
FsmData MakeHeroData(Record record) {
  return std::make_shared<FsmHeroBaseData<Record>>(std::move(record));
}

// On the ground

struct FsmHeroIdleData {
  BattlePropertyType Property = BattlePropertyType::Idle;  // a scripted scene keeps the hero from harm with it
};
// The turn is played even though the hero already faces the new way.
struct FsmHeroWalkData {
  bool PlayWalkTurn = false;
};
struct FsmHeroRunData {
  bool PlayRunTurn = false;
};

// In the air

struct FsmHeroJumpUpData {
  Vec2 Direction{0, 0};  // of a spring, in the world
  bool OnSpring = false;
  float SpringPowerValue = 10;
  bool AllowSecondsJump = false;
};
struct FsmHeroJumpDownData {
  std::optional<Vec2> StartDownPosition;
  Vec2 Direction{0, 0};  // the velocity carried into the fall
  bool FromSpring = false;
  bool FromRun = false;
  bool AllowSecondsJump = false;
};
struct FsmHeroHopOutData {
  Ref<Collider> PlatformCollider;
};
struct FsmHeroDropStartData {
  bool ResetDropSpeed = false;
  bool AllowSecondsJump = false;
  Ref<Collider> LetGoOf;  // the hold that the hero let go of, which the fall does not catch again
};
struct FsmHeroDropingData {
  bool FromRun = false;
};

// Climbing and hanging

struct FsmHeroSpeelVerticalData {
  Ref<Collider> SpeelableLadderCollider;
};
struct FsmHeroSpeelRopeData {
  Ref<Collider> SpeelableRopeCollider;
};
struct FsmHeroSpeelPillarData {
  Ref<Collider> SpeelablePillarCollider;
};
struct FsmHeroSpeelJumpData {
  float Direction = 0;
  Ref<Collider> TargetCollider;  // what was jumped off
};
struct FsmHeroSpeelPlatformOnData {
  Ref<Collider> SpeelCollider;
};
struct FsmHeroSpeelHorizontalData {
  Ref<Collider> SpeelCollider;
  std::optional<Vec2> SpeelPoint;
  Vec2 PositionOffset{0, 0};  // the velocity that the hang starts with
};
struct FsmHeroDropToSpeelHorizontalData {
  Ref<Collider> SpeelCollider;
};
struct FsmHeroHoldSpeelData {
  std::optional<float> Direction;
  std::optional<Vec2> Position;
  ObjectMotionStatusType FromStatus{};
};
struct FsmHeroMoveToHoldSpeelData {
  std::optional<float> Direction;
  std::optional<Vec2> Position;
  ObjectMotionStatusType FromStatus{};
};

// Being hurt

struct FsmHeroOnHitData {
  bool Freeze = false;
};
struct FsmHeroVertigoData {
  float VertigoTime = 3;
};
struct FsmHeroDeadBaseData {
  Ref<IBattleObject> Attacker;
  int AttackLevel = 1;
};

// Dealing with the world

QV_ENUM(EnterType, Null, Portal, Room, HidePoint);

struct FsmHeroEnterData {
  EnterType Enter = EnterType::Null;
  Ref<qv::Collider> Collider;
  Ref<RoomDoorItem> Room;  // the door on the far side
  int FromSceneID = 0;
  bool FromMapEndPoint = false;
};
struct FsmHeroTalkData {
  Ref<SceneObject> Target;
  std::vector<TalkMeesageData> MessageSet;
};
// For the greeting before a boss fight.
struct FsmHeroNoneData {
  Ref<ObjectBaseEntity> Target;
};
struct FsmHeroPickUpData {
  Ref<IHeroProp> Prop;
};
struct FsmHeroGetPropData {
  Ref<IHeroProp> Prop;
};
struct FsmHeroSitDownData {
  Ref<IChair> Chair;
};
struct FsmHeroSitLoopData {
  Ref<IChair> Chair;
};

// Fighting

struct FsmHeroJumpPunchData {
  std::optional<Vec2> StartDownPosition;
};
struct FsmHeroJumpLegData {
  Vec2 StartDownPosition{0, 0};
};
struct FsmHeroWeaponBaseDefendCountFireAttackData {
  Ref<IBattleObject> Enemy;  // whose blow was parried
  bool EnableAttack = false;
  int EnemyAttackID = 0;
  bool ExcuteRebound = false;
  bool ExcuteWithStand = false;
};

}  // namespace qv
