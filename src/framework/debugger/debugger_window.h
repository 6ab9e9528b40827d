// The debugger's window: the frame rate on a small button, which unfolds what the framework holds and the last log
// lines; its ✕ folds them again.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace qv {

class DebuggerWindow : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void ToggleDetails();
  void ClearLog();
  void ShowDetails();

  Ref<Button> m_toggle;
  Ref<Button> m_clear;
  Ref<Button> m_close;
  Ref<Text> m_frameRate;
  Ref<SceneObject> m_details;
  Ref<Text> m_summary;
  Ref<Text> m_log;
  int m_frames = 0;
  float m_seconds = 0;
};

}  // namespace qv
