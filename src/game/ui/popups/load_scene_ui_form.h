// Covers the screen while one scene gives way to the next. The scene change waits for this form's opened event, and
// the form stays until it is asked to close.
#pragma once

#include "engine/render/atlas.h"
#include "engine/ui/controls/slider.h"
#include "game/ui/base/framix_form.h"

namespace qv {

struct DRScene;
struct LoadSceneUpdateEventArgs;
struct UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs;

struct LoadSceneUIFormData {
  const DRScene* m_nextScene = nullptr;
};

class LoadSceneUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& update);
  void OnSpawnProgress(const UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs& update);
  void ShowProgress();
  void ShowRunner();

  float m_localSceneProgress = 0;
  float m_loadSceneObjectBaseEntityProgress = 0;
  int m_runIndex = 0;
  int m_maxRunIndex = 29;  // rendered frames to a stride
  AtlasPtr m_run;

  Child<Slider> m_sliderProgress{this, "Progress"};
  Child<Text> m_txtProgress{this, "Percent"};
  Child<Image> m_imgRun{this, "Runner"};
};

}  // namespace qv
