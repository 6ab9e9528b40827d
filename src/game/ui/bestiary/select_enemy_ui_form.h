// The training room's picker: a strip of the enemies that the player has met, with the one that the pedestal holds,
// and an empty choice, to step through
// with the arrows or the stick and send back to the pedestal that opened it.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "game/services/input/input_source.h"
#include "game/ui/base/framix_form.h"
#include "game/world/village/practice_enemy_item.h"

namespace qv {

class LabelInt;

class SelectEnemyUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;
  bool IsMoving() const { return m_corAnimation.IsRunning(); }

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void BuildPreviews();
  void OfferWhatWasMet();
  void ListenToInput(bool listen);
  void OnHorizontalInput(float previous, float value);
  void OnOperateInput(InputOperateType operation, float previous, float value);

  // The place of the chosen kind among those offered, or -1 for the empty choice and a kind not offered.
  int CurrentIndex() const;
  void Step(int direction);
  void OnArrow(int direction);
  void OnConfirm();
  void OnCancel();
  float PlaceOf(int index) const { return -m_distance * static_cast<float>(index + 1); }
  void ShowName();
  Routine Slide(float target);

  float m_movingSpeed = 400;  // canvas units per second
  float m_distance = 126;     // between two choices
  float m_maxMovingTime = 1;  // seconds
  Curve m_ac;                 // from 0 to 1: the shape of a slide

  std::vector<Ref<LabelInt>> m_lis;
  std::vector<int> m_ignoreSet{20000, 40001, 40002, 40003};  // the dummy and the bosses
  std::vector<int> m_currentEnemySet;
  SelectEnemyUIFormData m_data;
  RoutineSlot m_corAnimation;
  bool m_registedInputEvent = false;

  Child<Button> m_btnConfirm{this, "Confirm"};
  Child<Button> m_btnCancel{this, "Cancel"};
  Child<Button> m_btnLeft{this, "Previous"};
  Child<Button> m_btnRight{this, "Next"};
  Child<> m_tfEnemyParent{this, "Strip"};
  Child<Text> m_txtName{this, "EnemyName"};
};

}  // namespace qv
