// The enumerations that the tables, the saved record and the events share. Their names and numbers are written in
// tables and save files, so add members only at the end.
#pragma once

#include "engine/core/enum.h"

namespace qv {

QV_ENUM(CampType, Null, Hero, Enemy, Neutrality, NPC, Partner);
QV_ENUM(MapType, Null, Village, Train, Mining, Battle);
QV_ENUM(PartnerType, Null, SnowMan);
QV_ENUM(CurrencyType, Null, Gold, Diamond);
QV_ENUM(BattleSoulBallType, Null, Violent, Guard, FistFight);
QV_ENUM(ChairType, Null, Bench, Throne);

// GongFu is bare hands.
QV_ENUM(HeroWeaponsType, GongFu, DestroySword, Hammer, DoubleSword, ShieldSword, Sword, Nunchakus, ThreeSticks, Mitts,
        Pistol, Bow);
QV_ENUM(HeroSkillType, Null, Pull, Dash, ThrowFire, HitGround);

// What the hero is doing; each status is served by one state. "Speel" is climbing.
QV_ENUM(ObjectMotionStatusType, Null, Idle, Walk, WalkEnd, Run, RunEnd, JumpUp, ReverseJump, JumpDown, DropStart,
        Droping, DropLoop, DropEnd, DropGround, GetUp, GetUpBack, GetUpFront, Crouch, CrouchLoop, CrouchUp, SitDown,
        SitLoop, SitUp, Roll, Defend, Punch, RotatePunch, Leg, RotateLeg, CrouchPunch, CrouchLeg, ForwardPunch,
        ForwardLeg, JumpPunch, JumpLeg, UpPunch, UpLeg, HopOut, SpeelHorizontal, SpeelLadder, SpeelRope,
        SpeelPlatformDown, SpeelPlatformOn, MoveToHoldSpeel, HoldSpeelWall, SpeelJump, SpeelPillar, EnterIn, EnterOut,
        OnHitBack, OnHitBackFly, OnHitBackRoll, OnHitFront, OnHitFrontFly, OnHitFrontRoll, OnHitBackDeath,
        OnHitFrontDeath, CounterFire, Landing, LandDropGround, Vertigo, SwimIdle, SwimMove, Talk, SayHello, Drink,
        PickUp, GetProp, Skill);

// A damage buff is always of one kind.
QV_ENUM(DamageBuffType, Null, Bleed = 2, Ice = 4, Fire = 8, Poison = 16, Electric = 32);
// Whether an attack needs a clear line to its victim, and whether a dodge avoids it.
QV_ENUM(AttackPropertyType, Null, GenericAttack, IgnoreVisableAttack, IgnoreDodgeAttack, IgnoreVisableWithDodgeAttack);
// Whether a character can be hit now: Idle can, DodgeAttack is dodging, DisAttack cannot.
QV_ENUM(BattlePropertyType, Null, Idle, DodgeAttack, DisAttack);
QV_ENUM(BattleAttackType, Null, SelfAttack, PropAttack);
QV_ENUM(BattleObjectStatusType, Null, ReadyAttack, Attacking, OnHit, Vertigo);
QV_ENUM(AttackProgressType, Null, WillStartAttack, BeginAttack, Attacking, EndAttack);
// The kinds of trap.
QV_ENUM(DmagePropType, Null, Spine, MoveSpine, MoveSaw, FlySaw, Pole, Laser, Chasm);

// What scenes, difficulty levels and soul balls scale.
QV_ENUM(BattleAttackPropertyType, Null, Hp, Attack, Defend, Damage, SpasticityAttack, BreakAttack, VertigoAttack,
        RepelAttack, Critical, BuffBleed, BuffIce, BuffFire, BuffPoison, BuffElectric, SpasticityDefend, BreakDefend,
        VertigoDefend, RepelDefend);
QV_ENUM(StreamerBuffType, Null, Relive, ResumeHP, Attack, Defend, SpasticityDefend, BreakDefend, VertigoDefend,
        RepelDefend, SpasticityAttack, BreakAttack, VertigoAttack, RepelAttack, Critical);

}  // namespace qv
