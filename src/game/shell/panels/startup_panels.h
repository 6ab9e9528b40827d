// The four progress panels of the start-up. They are objects of the start scene, because they show before forms can be
// opened, and they follow the events of panel_events.h.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "game/shell/panels/panel_events.h"

namespace qv {

// A word with a growing row of dots.
class StartupPanel : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  StartupPanel(std::string_view textKey, int maxDots) : m_textKey(textKey), m_maxDots(maxDots) {}

  // Showing it again restarts the dots.
  void ShowOrHideUpdateProgress(bool visible);
  void StartOrStopPlayerAnimation(bool value);

 private:
  Routine ExcuteWaitAnimation();

  std::string_view m_textKey;
  int m_maxDots;
  Ref<SceneObject> m_goMask;
  Ref<Text> m_txtWaitTip;
  RoutineSlot m_waiting;
};

// With a bar and a count.
class ProgressPanel : public StartupPanel {
 public:
  float Percent = 0;  // the last share shown, in 0..1

  void Describe(Fields& fields) override;

 protected:
  explicit ProgressPanel(std::string_view textKey) : StartupPanel(textKey, 3) {}

  void ShowShare(std::int64_t current, std::int64_t total);
  void ShowCount(int current, int total);

  Ref<SceneObject> m_goProgress;
  Ref<Slider> m_sliderProgress;
  Ref<Text> m_txtProgress;
  Ref<Text> m_txtPercent;
};

class CheckVersionUIForm : public StartupPanel {
 public:
  CheckVersionUIForm() : StartupPanel("CheckVersion", 6) {}

 private:
  void OnStarted() override;
  void OnShowOrHideCheckResourcesUIForm(const ShowOrHideCheckVersionEventArgs& request);
};

class UpdateResourcesUIForm : public ProgressPanel {
 public:
  UpdateResourcesUIForm() : ProgressPanel("Update") {}

  // "1023 Bytes", "1.50 KB"
  static std::string ReducedUnit(std::int64_t size);

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void OnShowOrHideUpdateResourcesUIForm(const ShowOrHideUpdateResourcesUIFormEventArgs& request);
  void OnUpdateResourcesProcess(const UpdateResourcesProcessEventArgs& progress);

  Ref<Text> m_txtNeedUpdateSize;
};

class PreloadResourcesUIForm : public ProgressPanel {
 public:
  PreloadResourcesUIForm() : ProgressPanel("Loading") {}

 private:
  void OnStarted() override;
  void OnShowOrHidePreloadResourcesUIForm(const ShowOrHidePreloadResourcesUIFormEventArgs& request);
  void OnPreloadResourcesProcess(const PreloadResourcesProcessEventArgs& progress);
};

class InitiaAssetsUIForm : public ProgressPanel {
 public:
  InitiaAssetsUIForm() : ProgressPanel("InitiaAssets") {}

 private:
  void OnStarted() override;
  void OnShowOrHideInitiaAssetsUIFormEvent(const ShowOrHideInitiaAssetsUIFormEventArgs& request);
  void OnUpdateInitiaAssetsStatusEvent(const UpdateInitiaAssetsStatusEventArgs& status);
};

}  // namespace qv
