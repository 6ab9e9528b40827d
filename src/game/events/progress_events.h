// The saved progress: currencies, the blood vial, soul balls, difficulty, the guide, and saving itself.
#pragma once

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

struct AddGoldValueEventArgs : Event<AddGoldValueEventArgs> {
  int GoldValue = 0;
};
struct AddDiamondValueEventArgs : Event<AddDiamondValueEventArgs> {
  int DiamondValue = 0;
};
struct GoldValueChangedEventArgs : Event<GoldValueChangedEventArgs> {
  int OldValue = 0;
  int NewValue = 0;
};
struct DiamondValueChangedEventArgs : Event<DiamondValueChangedEventArgs> {
  int OldValue = 0;
  int NewValue = 0;
};
struct RequestDecreaseCurrencyEventArgs : Event<RequestDecreaseCurrencyEventArgs> {
  CurrencyType Currency{};
  int Value = 0;
};
struct RequestClearGoldEventArgs : Event<RequestClearGoldEventArgs> {};
struct RequestClearDiamondEventArgs : Event<RequestClearDiamondEventArgs> {};

// A drink, in this order. The vial holds hit points, not doses.
struct RequestDrinkBloodVialEventArgs : Event<RequestDrinkBloodVialEventArgs> {};
struct RequestConsumeBloodVialEventArgs : Event<RequestConsumeBloodVialEventArgs> {
  int ResumeValue = 0;  // what the drink would restore
};
struct AllowConsumeBloodVialEventArgs : Event<AllowConsumeBloodVialEventArgs> {
  int RecoverValue = 0;  // what the vial can give
};
struct ConsumeBloodVialSuccessEventArgs : Event<ConsumeBloodVialSuccessEventArgs> {
  int ResumeValue = 0;  // what was healed
};
struct BloodVialSurplusChangedEventArgs : Event<BloodVialSurplusChangedEventArgs> {};
struct RequestResumeBloodVialEventArgs : Event<RequestResumeBloodVialEventArgs> {
  int Value = 0;
};
struct RequestSetHeroBloodVialDefaultValueEventArgs : Event<RequestSetHeroBloodVialDefaultValueEventArgs> {};

// Soul balls, and the battle properties that they give.
struct RequestEnableSoulBallPropertyEventArgs : Event<RequestEnableSoulBallPropertyEventArgs> {
  BattleSoulBallType SoulBall{};
};
struct RequestSetSoulBallCountEventArgs : Event<RequestSetSoulBallCountEventArgs> {
  BattleSoulBallType SoulBall{};
  int SoulBallCount = 0;
};
struct RequestClearHeroSoulBallEventArgs : Event<RequestClearHeroSoulBallEventArgs> {};
struct HeroSoulBallCountChangedEventArgs : Event<HeroSoulBallCountChangedEventArgs> {};
struct RequestUprateHeroBattlePropPrpertyDataEventArgs : Event<RequestUprateHeroBattlePropPrpertyDataEventArgs> {};
struct RequestCheckHeroPropertyEventArgs : Event<RequestCheckHeroPropertyEventArgs> {};
struct BattlePropertyChangedEventArgs : Event<BattlePropertyChangedEventArgs> {};

// Difficulty and finished levels.
struct RequestSetCurrentGameDifficultyLevelEventArgs : Event<RequestSetCurrentGameDifficultyLevelEventArgs> {
  int GameDifficultyLevel = 0;
};
struct GameDifficultyLevelChangedEventArgs : Event<GameDifficultyLevelChangedEventArgs> {
  int OldValue = 0;
  int NewValue = 0;
};
struct SetCurrentMaxGameDifficultyLevelEventArgs : Event<SetCurrentMaxGameDifficultyLevelEventArgs> {
  int GameDifficultyLevel = 0;
};
struct FinishCurrentGameDifficultyLevelEventArgs : Event<FinishCurrentGameDifficultyLevelEventArgs> {};
struct FinishedMapBattleEventArgs : Event<FinishedMapBattleEventArgs> {};
struct RequestEnableNextMapPortalEventArgs : Event<RequestEnableNextMapPortalEventArgs> {
  int FromSceneID = 0;  // the scene that was finished
};

// The quality of a weapon or skill that was won.
struct RequestSetHeroWeaponQualityLevelEventArgs : Event<RequestSetHeroWeaponQualityLevelEventArgs> {
  HeroWeaponsType Weapon{};
  int QualityLevel = 0;
};
struct SetHeroWeaponQualityLevelSuccessEventArgs : Event<SetHeroWeaponQualityLevelSuccessEventArgs> {};
struct RequestSetHeroSkillQualityLevelEventArgs : Event<RequestSetHeroSkillQualityLevelEventArgs> {
  HeroSkillType Skill{};
  int QualityLevel = 0;
};
struct SetHeroSkillQualityLevelSuccessEventArgs : Event<SetHeroSkillQualityLevelSuccessEventArgs> {};

struct SetHeroGuideProgressEventArgs : Event<SetHeroGuideProgressEventArgs> {
  int Progress = 0;
};
struct HeroGuideProgressChangedEventArgs : Event<HeroGuideProgressChangedEventArgs> {
  int OldValue = 0;
  int NewValue = 0;
};

struct RequestSaveGameDataFileEventArgs : Event<RequestSaveGameDataFileEventArgs> {};
// Every owner of a saved object puts it into the settings store, which is then written.
struct SaveGameDataEventArgs : Event<SaveGameDataEventArgs> {};
struct SaveAllArchivesDataEventArgs : Event<SaveAllArchivesDataEventArgs> {};

}  // namespace qv
