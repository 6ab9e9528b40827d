// What the game tells the hero and learns from it: its status, life and death, equipment, and gravity.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

struct FsmDataBase;
class IBattleObject;
class IChair;
class ObjectBaseEntity;
class SceneObject;

// An event names itself as the argument of Event, even when it carries nothing. A copied struct
// that kept the old argument would derive from another event's base.
struct GetHeroInstanceSuccessEventArgs : Event<GetHeroInstanceSuccessEventArgs> {};
struct ShowHeroSuccessEventArgs : Event<ShowHeroSuccessEventArgs> {
  ObjectBaseEntity* Hero = nullptr;
};
struct HeroEnterMotionStatusEventArgs : Event<HeroEnterMotionStatusEventArgs> {
  // The braces set the enum to the value 0, so a sender that leaves it out still sends a
  // determinate status.
  ObjectMotionStatusType Motion{};
};
struct HeroLeaveMotionStatusEventArgs : Event<HeroLeaveMotionStatusEventArgs> {
  ObjectMotionStatusType Motion{};
};
// Heard while the hero runs.
struct EnableRunFastEventArgs : Event<EnableRunFastEventArgs> {};
struct DisableRunFastEventArgs : Event<DisableRunFastEventArgs> {};
struct RequestForceSetHeroStatusEventArgs : Event<RequestForceSetHeroStatusEventArgs> {
  ObjectMotionStatusType Status{};
  // Shared, so a receiver may keep the data after the sender has let go of it, and const, so it
  // can only read it. Empty unless the sender fills it.
  std::shared_ptr<const FsmDataBase> StatusUserData;
};
struct RequestSetHeroBodyDirectionEventArgs : Event<RequestSetHeroBodyDirectionEventArgs> {
  SceneObject* Target = nullptr;
};
struct HeroGetUpFinishedEventArgs : Event<HeroGetUpFinishedEventArgs> {};
// One event serves both ways. Apart from the chair it carries nothing that says which is meant.
struct RequestSitDownOrSitUpEventArgs : Event<RequestSitDownOrSitUpEventArgs> {
  IChair* Chair = nullptr;
};
struct TryEnableFunctionObjectEventArgs : Event<TryEnableFunctionObjectEventArgs> {};
// The player asks to end the conversation that he is stepping through (Escape).
struct RequestLeaveTalkEventArgs : Event<RequestLeaveTalkEventArgs> {};

// Death. A banner can offer a revival inside the first event, and the second then does not follow.
struct HeroDeadStartEventArgs : Event<HeroDeadStartEventArgs> {
  IBattleObject* Attacker = nullptr;
  ObjectBaseEntity* Hero = nullptr;
};
// What must happen only when no revival was taken belongs on this event, not on the start of the
// death.
struct HeroDeadEndEventArgs : Event<HeroDeadEndEventArgs> {
  IBattleObject* Attacker = nullptr;
  ObjectBaseEntity* Hero = nullptr;
};
struct HeroDeadFinishedEventArgs : Event<HeroDeadFinishedEventArgs> {
  ObjectBaseEntity* Hero = nullptr;
};
struct RequestReadyReliveHeroEventArgs : Event<RequestReadyReliveHeroEventArgs> {
  // A fraction, despite the name: 0.5 stands for half, and 50 would stand for fifty times the full
  // amount.
  float ResumeHpValuePercent = 0;  // 1 is full
};
struct RequestReliveHeroEventArgs : Event<RequestReliveHeroEventArgs> {
  // A count of hit points, unlike the fraction above. Empty is not the same as 0: it says that the
  // sender names no amount.
  std::optional<int> ResumeHpValue;
};
struct HeroReliveSuccessEventArgs : Event<HeroReliveSuccessEventArgs> {};

// Hit points.
struct HeroHpValueChangedEventArgs : Event<HeroHpValueChangedEventArgs> {
  // Old and new travel together, so a handler can tell loss from gain without remembering
  // anything: 5 to 3 is a loss of 2. These are integers, so a share needs a conversion first; 3 /
  // 8 would give 0.
  int OldHpValue = 0;
  int NewHpValue = 0;
  int TotalHpValue = 0;
};
struct RequestSetHeroHpEventArgs : Event<RequestSetHeroHpEventArgs> {
  int Value = 0;
};
struct RequestResetHeroHPEventArgs : Event<RequestResetHeroHPEventArgs> {};
struct RequestCheckHeroHpValueEventArgs : Event<RequestCheckHeroHpValueEventArgs> {};
struct RequestSetHeroGodEventArgs : Event<RequestSetHeroGodEventArgs> {
  // Turns it on or off; an event fired without setting this asks for off.
  bool Value = false;
};

// Weapons and skills: Add grants one, Set carries it.
struct RequestAddHeroWeaponEventArgs : Event<RequestAddHeroWeaponEventArgs> {
  HeroWeaponsType Weapon{};
};
struct HeroWeaponGetSuccessEventArgs : Event<HeroWeaponGetSuccessEventArgs> {
  HeroWeaponsType Weapon{};
};
struct RequestSetHeroWeaponEventArgs : Event<RequestSetHeroWeaponEventArgs> {
  HeroWeaponsType Weapon{};
};
struct RequestSwitchCurrentWeaponEventArgs : Event<RequestSwitchCurrentWeaponEventArgs> {};
struct RequestHeroUpdateBattlePropertyValueEventArgs : Event<RequestHeroUpdateBattlePropertyValueEventArgs> {};
struct HeroWeaponChangedEventArgs : Event<HeroWeaponChangedEventArgs> {
  // Both weapons are named, so a handler can undo what belonged to the one before it sets up the
  // other.
  HeroWeaponsType PreviourWeapon{};
  HeroWeaponsType CurrentWeapon{};
};
struct UpdatedWeaponPropertyEventArgs : Event<UpdatedWeaponPropertyEventArgs> {};
struct RequestAddHeroSkillEventArgs : Event<RequestAddHeroSkillEventArgs> {
  HeroSkillType Skill{};
};
struct HeroSkillGetSuccessEventArgs : Event<HeroSkillGetSuccessEventArgs> {
  HeroSkillType Skill{};
};
struct RequestSetHeroSkillEventArgs : Event<RequestSetHeroSkillEventArgs> {
  HeroSkillType Skill{};
};
struct SwitchHeroSkillFinishedEventArgs : Event<SwitchHeroSkillFinishedEventArgs> {
  HeroSkillType OldSkill{};
  HeroSkillType NewSkill{};
};
struct EnableHeroSkillEventArgs : Event<EnableHeroSkillEventArgs> {
  HeroSkillType Skill{};
};
struct StartResumeHeroSkillCDTimeEventArgs : Event<StartResumeHeroSkillCDTimeEventArgs> {
  HeroSkillType Skill{};
};

// Falling out of the level, and being put back.
struct HeroFullChasmEventArgs : Event<HeroFullChasmEventArgs> {};
struct RequestResetObjectEntitySafePointEventArgs : Event<RequestResetObjectEntitySafePointEventArgs> {
  // The request names its target as an IBattleObject, the answer below as an ObjectBaseEntity.
  // Pointers to one object through different bases need not hold the same address, so the two
  // cannot be matched by raw address.
  IBattleObject* Target = nullptr;
  Vec2 SafePoint;
};
struct ResetObjectEntitySafePointSuccessEventArgs : Event<ResetObjectEntitySafePointSuccessEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};

// A gravity switch asks the hero, who asks the world, which reports a real change.
struct RequestSetGravityDirectionEventArgs : Event<RequestSetGravityDirectionEventArgs> {
  Vec2 GravityDirection;
};
// The second step of the chain; firing it directly passes the hero by.
struct SetWorldGravityDirectionEventArgs : Event<SetWorldGravityDirectionEventArgs> {
  Vec2 Direction;
};
// Asking for the direction already in force brings no such event, so nothing should wait for one
// after a request. With both directions a handler can work out the turn: from (0, -1) to (1, 0) is
// a quarter turn.
struct WorldGravityDirectionChangedEventArgs : Event<WorldGravityDirectionChangedEventArgs> {
  Vec2 OldDirection;
  Vec2 NewDirection;
};

}  // namespace qv
