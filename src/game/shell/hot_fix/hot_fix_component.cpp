#include "game/shell/hot_fix/hot_fix_component.h"

#include "engine/core/text.h"
#include "framework/base/base_component.h"
#include "framework/resource/resource_component.h"
#include "game/shell/hot_fix/script_api.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/startup_boxes.h"

namespace qv {
namespace {

constexpr const char* kScriptAsset = "Assets/GameMain/HotFixDLL/HotFix_Project.dll.bytes";
constexpr const char* kSymbolAsset = "Assets/GameMain/HotFixDLL/HotFix_Project.pdb.bytes";
constexpr std::string_view kEntryType = "HotFix_Project.HotFixEntry_HotFix";
constexpr std::string_view kSelfTest = "HotFix_Project.TestHotFix.TestDebug";
// Before every other service, which may read IsFocus.
constexpr int kNoticePriority = -1000;

}  // namespace

void HotFixComponent::Describe(Fields& fields) {
  fields("EnableHotFix", EnableHotFix);
  fields("Mode", Mode);
}

void HotFixComponent::OnStarted() {
  BaseComponent& base = *MyGameEntry::Base;
  base.AddApplicationFocusEvent(kNoticePriority, {this, &HotFixComponent::OnApplicationFocus});
  base.AddApplicationPauseEvent(kNoticePriority, {this, &HotFixComponent::OnApplicationPause});
  base.AddApplicationQuitStartEvent(kNoticePriority, {this, [this] { m_entry.OnApplicationQuitMethod.Invoke(); }});
}

void HotFixComponent::InitiaHotFixConponent() {
  if (!EnableHotFix || AppDoMainInstance) return;
  RegistAdaptor(AppDoMainInstance.emplace(), *this);
  ResourceComponent& resource = *MyGameEntry::Resource;
  if (resource.Mode == ResourceMode::Package) return resource.InitResources({this, &HotFixComponent::RequestScript});
  RequestScript();
}

void HotFixComponent::RequestScript() {
  Log::Info("初始化资源回调");
  const auto request = [this](const char* asset) {
    MyGameEntry::Resource->LoadAsset<TextAsset>(asset, 0, {this, &HotFixComponent::OnLoaded},
                                                {this, &HotFixComponent::OnLoadFailed});
  };
  request(kScriptAsset);
  if (Mode == HotFixMode::Debug) request(kSymbolAsset);
}

void HotFixComponent::OnLoaded(const std::string& assetName, const std::shared_ptr<TextAsset>& asset) {
  Log::Info("加载HotFix资源成功回调");
  (assetName == kScriptAsset ? DLLBytes : PDBBytes) = asset;
  const bool hasEverything = DLLBytes && (PDBBytes || Mode == HotFixMode::Release);
  if (hasEverything) LoadScript();
}

void HotFixComponent::OnLoadFailed(const std::string& assetName, const std::string& errorMessage) {
  Fail(assetName, "NotExist", errorMessage);
}

void HotFixComponent::LoadScript() {
  ScriptDomain& domain = *AppDoMainInstance;
  try {
    domain.Load(DLLBytes->Text, PDBBytes ? Trim(PDBBytes->Text) : HotFixNameSpace);
    if (!domain.Find(kEntryType).IsTable()) throw ScriptError(fmt::format("it has no type '{}'", kEntryType));
    const ScriptValue selfTest = domain.Find(kSelfTest);
    if (Mode == HotFixMode::Release && selfTest.IsFunction()) selfTest.Call();
  } catch (const ScriptError& error) {
    return Fail(kScriptAsset, "AssetError", error.what());
  }
  Queue(UpdateHotFixStatusEventArgs{.Status = UpdateHotFixStatus::Success}, this);
  if (Mode == HotFixMode::Release) return Log::Info("加载热更新DLL程序集 {0}", Mode);
  // The second value says whether the sandbox is missing.
  Log::Info("加载热更新DLL程序集 {0}  {1}", Mode, AppDoMainInstance ? "False" : "True");
}

void HotFixComponent::Fail(std::string_view assetName, std::string_view status, std::string_view errorMessage) {
  Log::Info("加载HotFix资源失败回调");
  const std::string text =
      fmt::format("热更新HotFix资源加载失败，资源名：{0} ，资源状态：{1} ，错误消息：{2} ，用户数据：{3}", assetName,
                  status, errorMessage, "");
  Queue(UpdateHotFixStatusEventArgs{.Status = UpdateHotFixStatus::Failure, .FailureText = text}, this);
  StartupBoxes::ShowUpdateFailure();
  Log::Write(LogLevel::Error, text);
}

void HotFixComponent::HotfixStart() {
  IsEnterHotFix = Guarded("Creating the hot-fix entry", [this] {
    const ScriptValue entry = AppDoMainInstance.value().Instantiate(kEntryType);
    m_entry = {.AwakeMethod{entry, "Awake", 0},
               .OnEnableMethod{entry, "OnEnable", 0},
               .StartMethod{entry, "Start", 0},
               .UpdateMethod{entry, "Update", 2},
               .LateUpdateMethod{entry, "LateUpdate", 2},
               .FixedUpdateMethod{entry, "FixedUpdate", 2},
               .OnDisableMethod{entry, "OnDisable", 0},
               .OnDestroyMethod{entry, "OnDestroy", 0},
               .OnApplicationFocusMethod{entry, "OnApplicationFocus", 1},
               .OnApplicationPauseMethod{entry, "OnApplicationPause", 1},
               .OnApplicationQuitMethod{entry, "OnApplicationQuit", 0},
               .OnShutDownMethod{entry, "ShutDown", 0}};
  });
  On_Start();
}

void HotFixComponent::On_FixedUpdate() const {
  const float step = Clock::FixedStep();
  m_entry.FixedUpdateMethod.Invoke(step, Clock::Scale() > 0 ? step / Clock::Scale() : step);
}

void HotFixComponent::OnApplicationFocus(bool focus) {
  IsFocus = focus;
  m_entry.OnApplicationFocusMethod.Invoke(focus);
}

void HotFixComponent::OnApplicationPause(bool pause) {
  IsPause = pause;
  m_entry.OnApplicationPauseMethod.Invoke(pause);
}

}  // namespace qv
