// The base of every form: it localizes the form's texts, fits it to the screen, sorts it and fades it.
// An override calls the base first. docs/forms.md has a worked example.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "framework/ui/ui_form_logic.h"
#include "game/ui/base/child.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/menu_overlay.h"
#include "game/ui/base/ui_extension.h"

namespace qv {

class FramixForm : public UIFormLogic {
 public:
  // Sorting orders between two forms of one group.
  int DepthFactor = 100;
  // Seconds. A form that wants fades sets this after the base's OnInit.
  float FadeTime = 0.3f;
  // Whether the canvas's own sorting order counts as an offset.
  bool ResetDepth = true;
  // Whether MainPanel is fitted into the safe area.
  bool ResetPanelSize = true;

  UIFormId Id() const;
  int OriginalDepth() const { return m_originalDepth; }
  int Depth() const { return m_CachedCanvas->SortingOrder; }
  // An open menu, as opposed to what shows over play, such as the status panel, a tip or a speech bubble.
  bool CoversPlay() const { return m_overlay.IsBegun(); }

  void Close(bool ignoreFade = false);
  void PlayUISound(int uiSoundId);
  void ResetRecttfSize();

  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnResume() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  // Subscribes until the form closes. `E` may be left out for a method that takes the event.
  template <class E = void>
  void Listen(auto handler) {
    m_subscriptions.Add<E>(OwnerFor(this, handler), handler);
  }
  // Makes that button close the form at once, with the closing sound.
  void CloseOnClick(const Child<Button>& button);
  // Takes this form's steps of the MenuOverlay table. Closing undoes them.
  void CoverPlay();
  // Only the blur of those steps, for a form that has its own work between the blur and the rest.
  void BlurPlay() { m_overlay.BeginBlur(Id(), this); }

 private:
  void LocalizeTexts();
  void FitMainPanel();
  void FitUnderStatus();
  // Whatever of the status display and the controls the window still covers goes out of view, wholly.
  void ClearWhatItCovers();
  // The window's frame and all that it draws, on the screen.
  std::optional<Rect> DrawnWindowArea() const;
  SceneObject* WindowFrame() const;
  void FadeIn();
  Routine FadeOutAndClose();

  Child<> m_goTopMask{this, "TopMask"};
  Child<> m_goBottomMask{this, "BottomMask"};
  Ref<Canvas> m_CachedCanvas;
  Ref<CanvasGroup> m_CanvasGroup;
  int m_originalDepth = 0;
  MenuOverlay m_overlay;
  // The window's own place and scale, before it was fitted under the status display.
  std::optional<std::pair<Vec2, Vec2>> m_windowAsMade;
};

}  // namespace qv
