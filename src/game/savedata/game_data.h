// The player's saved progress. It is plain data: GameDataComponent owns it and holds every rule that changes it.
// The member names are those of the save file.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/tables/game_enums.h"

namespace qv {

class Fields;

struct CurrencyData {
  CurrencyType Currency{};
  int CurrentCount = 0;
  int MaxHas = 0;
  int TotalGet = 0;
  int TotalConsume = 0;

  void Describe(Fields& fields);
};

struct HeroWeaponData {
  HeroWeaponsType Weapon{};
  int QualityLevel = 0;
  int IntensifyLevel = 0;
  bool Hased = false;  // owned
  int KillEnemyCounter = 0;

  void Describe(Fields& fields);
};

struct HeroWeaponDatas {
  OrderedMap<HeroWeaponsType, HeroWeaponData> AllWeapons;
  HeroWeaponsType CurrentWeapon = HeroWeaponsType::GongFu;

  void Describe(Fields& fields);
};

struct HeroSKillData {
  HeroSkillType Skill{};
  bool Hased = false;  // owned
  int QualityLevel = 0;

  void Describe(Fields& fields);
};

struct HeroSKillDatas {
  OrderedMap<HeroSkillType, HeroSKillData> AllSkillDatas;
  HeroSkillType CurrentSkill = HeroSkillType::Null;

  void Describe(Fields& fields);
};

struct HeroAmmunitionData {
  HeroWeaponsType Weapon{};
  int CapacityLevel = 0;
  int ResumeLevel = 0;
  int CurrentSurplus = 0;
  float CurrentCDTime = 0;  // seconds charged towards the next shot

  void Describe(Fields& fields);
};

struct BattleSoulBallData {
  BattleSoulBallType SoulBall{};
  OrderedMap<int, int> SoulBallCount;  // held now, by the scene where they were found
  int MaxHasCount = 0;
  int TotalGetCount = 0;

  void Describe(Fields& fields);
};

struct StreamerData {
  int ID = 0;
  int Count = 0;
  float CurrentCDTime = 0;  // seconds until the next one can be placed

  void Describe(Fields& fields);
};

// A value and, as text, the day it counts for. The date text is empty until the value is first used.
template <class T>
struct DateTimeData {
  std::string DateTime;
  T Value = 0;

  void Describe(Fields& fields);
};
using DateTimeIntData = DateTimeData<int>;
using DateTimeFloatData = DateTimeData<float>;

// The initial values are what a stored record gets for a member that it lacks; see NewGameData for a new game.
struct GameData {
  static constexpr std::string_view kSettingName = "MyGameData";

  int HP = 100;
  int CachedVillageHP = 100;  // on leaving the village for the training room
  int CachedHP = 0;           // on leaving the village for a battle map
  int CachedBloodVialSurplus = 0;
  int GuideProgress = 0;
  OrderedMap<CurrencyType, CurrencyData> MyCurrency;
  int CurrentSceneID = 0;  // where the game resumes
  int MainPortalTargetSceneID = 0;

  int CurrentBloodVialSurplus = 0;  // in hit points
  int BloodVialCapacityLevel = 0;
  int BloodVialResumeLevel = 0;
  int BloodVialDrinkSpeedLevel = 0;

  HeroWeaponDatas MyWeapons;
  HeroSKillDatas MySkills;
  OrderedMap<HeroWeaponsType, HeroAmmunitionData> Ammunitions;
  PartnerType CurrentPartner = PartnerType::Null;
  OrderedMap<BattleSoulBallType, BattleSoulBallData> SoulBallSet;
  OrderedMap<int, StreamerData> StreamerSet;
  int CurrentStreamerID = 0;

  OrderedMap<int, Vec2> InputPanel;  // the places of the on-screen controls
  // The size, in layout units, of the screen area that they were laid out in. A record from before it was kept was
  // laid out in the first window's.
  Vec2 InputPanelArea{1280, 720};
  float InputDirectionSize = 0.5f;
  float InputOperatorSize = 0.5f;
  float GameTime = 0;  // seconds played
  bool EnableLightShadowEffect = false;
  bool EnableDepthEffect = false;
  bool EnableBattleWarnTip = true;

  int StartGameCount = 0;
  OrderedMap<int, int> GameFinishedDatas;  // games finished, by difficulty level
  int CurrentMaxDifficultyLevel = 0;
  int CurrentDifficultyLevel = 0;
  bool GoHomeClearSoulBallData = false;
  DateTimeIntData SupportAdCount;
  OrderedMap<std::string, std::string> ExtendDatas;

  void Describe(Fields& fields);
};

}  // namespace qv
