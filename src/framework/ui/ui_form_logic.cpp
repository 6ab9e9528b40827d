/*
 * Ends a form's use and turns changes of its paused and covered flags into callbacks.
 */
#include "framework/ui/ui_form_logic.h"

namespace qv {
namespace {

void SetLayerOfTree(SceneObject& object, LayerId layer) {
  object.SetLayer(layer);
  for (int i = 0; i < object.ChildCount(); ++i) SetLayerOfTree(object.Child(i), layer);
}

}  // namespace

void UIFormLogic::OnClose(bool, const UserData&) {
  SetLayerOfTree(Object(), m_originalLayer);
  MakeUnavailable();
}

void UIFormLogic::SetPaused(bool paused) {
  // The flag is stored before the callback, so repeating the same value, even from inside it,
  // calls nothing.
  if (std::exchange(m_paused, paused) != paused) paused ? OnPause() : OnResume();
}

void UIFormLogic::SetCovered(bool covered) {
  if (std::exchange(m_covered, covered) != covered) covered ? OnCover() : OnReveal();
}

}  // namespace qv
