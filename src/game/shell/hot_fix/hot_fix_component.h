// Hosts the hot-fix script (content/scripts), the one piece of logic that a resource update can replace: loads it into
// a sandbox, starts its entry object, and passes the application's notices on to it.
#pragma once

#include <optional>
#include <string>

#include "engine/script/script_domain.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "framework/resource/text_asset.h"
#include "game/shell/hot_fix/script_instance_method.h"

namespace qv {

// Debug also loads the symbol file, which gives error messages the name of the script's source.
QV_ENUM(HotFixMode, Debug, Release);
QV_ENUM(UpdateHotFixStatus, Null, Success, Failure);

struct UpdateHotFixStatusEventArgs : Event<UpdateHotFixStatusEventArgs> {
  UpdateHotFixStatus Status{};
  std::string FailureText;
};

class HotFixComponent : public FrameworkComponent {
 public:
  static constexpr std::string_view HotFixNameSpace = "HotFix_Project";

  bool EnableHotFix = true;
  HotFixMode Mode = HotFixMode::Debug;
  bool IsFocus = true;
  bool IsPause = false;
  bool IsEnterHotFix = false;  // the entry object has been started
  // Empty until the load begins.
  std::optional<ScriptDomain> AppDoMainInstance;

  void Describe(Fields& fields) override;

  // Starts the load, once. UpdateHotFixStatusEventArgs tells how it went.
  void InitiaHotFixConponent();
  void HotfixStart();
  void ShutDown() const { m_entry.OnShutDownMethod.Invoke(); }

  void On_OnEnable() const { m_entry.OnEnableMethod.Invoke(); }
  void On_Start() const { m_entry.StartMethod.Invoke(); }
  void On_Update() const { m_entry.UpdateMethod.Invoke(Clock::Delta(), Clock::RealDelta()); }
  void On_LateUpdate() const { m_entry.LateUpdateMethod.Invoke(Clock::Delta(), Clock::RealDelta()); }
  void On_FixedUpdate() const;
  void On_OnDisable() const { m_entry.OnDisableMethod.Invoke(); }
  void On_OnDestroy() const { m_entry.OnDestroyMethod.Invoke(); }

 private:
  struct EntryMethods {
    ScriptInstanceMethod AwakeMethod, OnEnableMethod, StartMethod, UpdateMethod, LateUpdateMethod, FixedUpdateMethod,
        OnDisableMethod, OnDestroyMethod, OnApplicationFocusMethod, OnApplicationPauseMethod, OnApplicationQuitMethod,
        OnShutDownMethod;
  };

  void OnStarted() override;
  void RequestScript();
  void OnLoaded(const std::string& assetName, const std::shared_ptr<TextAsset>& asset);
  void OnLoadFailed(const std::string& assetName, const std::string& errorMessage);
  void LoadScript();
  void Fail(std::string_view assetName, std::string_view status, std::string_view errorMessage);
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);

  std::shared_ptr<TextAsset> DLLBytes;
  std::shared_ptr<TextAsset> PDBBytes;
  EntryMethods m_entry;
};

// The script objects that adaptors naming the same type share, by the type's full name.
class HotFixInstanceSets : public FrameworkComponent {
 public:
  TextMap<ScriptValue> HotFixInstaceDict;
};

}  // namespace qv
