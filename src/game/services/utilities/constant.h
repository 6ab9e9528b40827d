// Fixed names and numbers that start-up, sound and asset loading share.
#pragma once

#include "engine/scene/layer.h"

namespace qv::Constant {

inline constexpr const char* ApplicationVersion = "1.0.0";

// A load of higher priority is served first.
namespace AssetPriority {
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int EntityAsset = 90;
inline constexpr int EffectAsset = 80;
inline constexpr int FontAsset = 50;
inline constexpr int UIFormAsset = 50;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
}  // namespace AssetPriority

// The names, and the engine's numbers of those names, looked up once on first use.
namespace Layer {
inline constexpr const char* DefaultLayerName = "Default";
inline constexpr const char* UILayerName = "UI";
inline constexpr const char* TargetableObjectLayerName = "Targetable Object";
inline LayerId DefaultLayerId() {
  static const LayerId id(DefaultLayerName);
  return id;
}
inline LayerId UILayerId() {
  static const LayerId id(UILayerName);
  return id;
}
inline LayerId TargetableObjectLayerId() {
  static const LayerId id(TargetableObjectLayerName);
  return id;
}
}  // namespace Layer

// Keys of the values that one procedure leaves for the next.
namespace ProcedureData {
inline constexpr const char* NextSceneId = "NextSceneId";
inline constexpr const char* NextProcedure = "NextProcedure";
inline constexpr const char* GameMode = "GameMode";
}  // namespace ProcedureData

// Keys of the settings store. {0} is the name of a sound group.
namespace Setting {
inline constexpr const char* Language = "Setting.Language";
inline constexpr const char* QualityLevel = "Setting.QualityLevel";
inline constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
inline constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
inline constexpr const char* MusicMuted = "Setting.MusicMuted";
inline constexpr const char* MusicVolume = "Setting.MusicVolume";
inline constexpr const char* SoundMuted = "Setting.SoundMuted";
inline constexpr const char* SoundVolume = "Setting.SoundVolume";
inline constexpr const char* UISoundMuted = "Setting.UISoundMuted";
inline constexpr const char* UISoundVolume = "Setting.UISoundVolume";
}  // namespace Setting

}  // namespace qv::Constant
