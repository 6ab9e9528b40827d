/*
 * Lets the player pick one enemy, or none, from a sliding strip. Init builds the previews; each
 * opening takes the current choice from the user data, lines up the previews on offer and shifts
 * the strip to the chosen one. Arrows and stick both go through Step, which changes the choice at
 * once and starts the slide; the name follows when the slide ends. Confirm fires an event with the
 * choice, and cancel closes without one.
 */
#include "game/ui/bestiary/select_enemy_ui_form.h"

#include "engine/core/clock.h"
#include "framework/framework.h"
#include "game/combat/battle_component.h"
#include "game/events/combat_events.h"
#include "game/events/ui_events.h"
#include "game/services/input/input_controller_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/bestiary/character_portrait.h"
#include "game/ui/bestiary/label_int.h"

namespace qv {
namespace {

// Rows of the Entity table that are causes of death rather than bodies.
constexpr int kChasm = 11, kPitfall = 12;

bool HasMet(int entityID) {
  const BattleComponent& battle = *MyGameEntry::MyBattle;
  return battle.GetDeadCount(entityID) >= 1 || battle.GetKillHeroCount(entityID) >= 1;
}

}  // namespace

void SelectEnemyUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("MovingSpeed", m_movingSpeed);
  fields("Distance", m_distance);
  fields("MaxMovingTime", m_maxMovingTime);
  fields("Curve", m_ac);
}

void SelectEnemyUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  // No sound here, because OnArrow plays the click itself, and just when there is something to
  // choose.
  m_btnLeft.OnClick([this] { OnArrow(-1); }, UISoundID::Null);
  m_btnRight.OnClick([this] { OnArrow(1); }, UISoundID::Null);
  m_btnConfirm.OnClick(&SelectEnemyUIForm::OnConfirm);
  m_btnCancel.OnClick(&SelectEnemyUIForm::OnCancel, UISoundID::Close);
  BuildPreviews();
}

// One preview of every kind that has a body, made from the strip's first, in the order of the Entity table.
void SelectEnemyUIForm::BuildPreviews() {
  SceneObject& prototype = m_tfEnemyParent->At("Preview");
  for (const DREntity* kind : MyGameEntry::MyDataTable->AllEnemy) {
    if (kind->Id() == kChasm || kind->Id() == kPitfall) continue;
    SceneObject& preview = prototype.Clone(&*m_tfEnemyParent);
    preview.Name = kind->AssetName;
    preview.Get<LabelInt>().Label = kind->Id();
    // A kind without a portrait keeps the prototype's picture.
    if (SpritePtr portrait = CharacterPortrait(kind->AssetName)) preview.At("Picture").Get<Image>().Sprite = portrait;
    m_lis.emplace_back(&preview.Get<LabelInt>());
  }
  // Destroyed last, since every clone is made from it, and it must not stay in the strip as an
  // extra preview.
  prototype.Destroy();
}

void SelectEnemyUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<SelectEnemyUIFormData>();
  // Needs m_data for the kind already chosen, and must come before CurrentIndex, which searches
  // the list built here.
  OfferWhatWasMet();
  const int index = CurrentIndex();
  m_tfEnemyParent.Object().SetLocalPosition({index < 0 ? 0 : PlaceOf(index), 0});
  ShowName();
  CoverPlay();
  PlayButtonSound(UISoundID::Open);
}

void SelectEnemyUIForm::OfferWhatWasMet() {
  const bool offerAll = Framework::Get().Options().Development;
  m_currentEnemySet.clear();
  for (LabelInt* preview : m_lis) {
    const int id = preview->Label;
    // The kind that stands on the pedestal is in view already, met or not: the strip opens on it, under its name.
    const bool offered =
        offerAll || id == m_data.EntityID || (std::ranges::find(m_ignoreSet, id) == m_ignoreSet.end() && HasMet(id));
    preview->Object().SetActive(offered);
    if (!offered) continue;
    m_currentEnemySet.push_back(id);
    // Kinds left out take no place, so there are no gaps: with the default distance the first
    // stands at 126, the second at 252. PlaceOf is the strip's shift that brings a preview to 0,
    // hence the minus.
    preview->Object().SetLocalPosition({-PlaceOf(std::ssize(m_currentEnemySet) - 1), 0});
  }
}

void SelectEnemyUIForm::OnResume() {
  FramixForm::OnResume();
  ListenToInput(true);
}

void SelectEnemyUIForm::OnClose(bool isShutdown, const UserData& userData) {
  if (!isShutdown) {
    ListenToInput(false);
    // Keeps a slide from running on after the form has closed.
    m_corAnimation.Stop();
  }
  FramixForm::OnClose(isShutdown, userData);
}

void SelectEnemyUIForm::ListenToInput(bool listen) {
  // Returns when the state is already as asked, so a repeated resume adds no second handler, and
  // closing after a confirm by key removes nothing twice.
  if (std::exchange(m_registedInputEvent, listen) == listen) return;
  InputControllerComponent& input = *MyGameEntry::MyInput;
  if (listen) {
    input.InputHoriztontalEvent.Add(this, &SelectEnemyUIForm::OnHorizontalInput);
    input.InputOperateEvent.Add(this, &SelectEnemyUIForm::OnOperateInput);
  } else {
    input.InputHoriztontalEvent.Remove(this, &SelectEnemyUIForm::OnHorizontalInput);
    input.InputOperateEvent.Remove(this, &SelectEnemyUIForm::OnOperateInput);
  }
}

void SelectEnemyUIForm::OnHorizontalInput(float previous, float value) {
  // With nothing to choose from, the stick is as silent as the arrows.
  if (previous == value || value == 0 || IsMoving() || m_currentEnemySet.empty()) return;
  Step(value > 0 ? 1 : -1);
}

void SelectEnemyUIForm::OnOperateInput(InputOperateType operation, float previous, float value) {
  // Reacts to the press alone; a held or released key is ignored.
  if (previous != 0 || value == 0) return;
  if (operation == InputOperateType::Punch) {
    // Listening ends before the form closes, so that a second press cannot confirm again.
    ListenToInput(false);
    OnConfirm();
  } else if (operation == InputOperateType::Leg) {
    ListenToInput(false);
    OnCancel();
  }
}

int SelectEnemyUIForm::CurrentIndex() const {
  const auto found = std::ranges::find(m_currentEnemySet, m_data.EntityID);
  return found == m_currentEnemySet.end() ? -1 : static_cast<int>(found - m_currentEnemySet.begin());
}

void SelectEnemyUIForm::OnArrow(int direction) {
  if (m_currentEnemySet.empty()) return;
  PlayButtonSound(UISoundID::Click);
  Step(direction);
}

// The empty choice and the kinds offered make a ring.
void SelectEnemyUIForm::Step(int direction) {
  // With three kinds, left goes from the empty choice (-1) to 2, 1, 0 and back to -1, and right
  // the other way. The callers rule out an empty list, where a step right would read past its end.
  const int count = std::ssize(m_currentEnemySet);
  const int index = CurrentIndex();
  int next = 0;
  if (direction < 0) {
    next = index < 0 ? count - 1 : index - 1;
  } else {
    next = index < 0 ? 0 : (index == count - 1 ? -1 : index + 1);
  }
  m_data.EntityID = next < 0 ? 0 : m_currentEnemySet[next];
  m_corAnimation.Start(*this, Slide(next < 0 ? 0 : PlaceOf(next)));
}

Routine SelectEnemyUIForm::Slide(float target) {
  SceneObject& strip = m_tfEnemyParent.Object();
  const float start = strip.LocalPosition().x;
  const float startTime = Clock::Time();
  // With the defaults one place takes 126 / 400 = 0.315 seconds; five places, 630 units, would
  // take 1.575 and are cut to 1.
  const float duration = Clamp(std::abs(target - start) / m_movingSpeed, 0.f, m_maxMovingTime);
  // A slide of no length is over before it starts.
  for (float done = duration > 0 ? 0 : 1; done < 1; co_await NextFrame()) {
    done = (Clock::Time() - startTime) / duration;
    strip.SetLocalPosition({Lerp(start, target, m_ac.Evaluate(done)), 0});
  }
  // Ends exactly on the target, as the last frame can carry done past 1.
  strip.SetLocalPosition({target, 0});
  ShowName();
}

void SelectEnemyUIForm::ShowName() {
  const DREntity* kind = MyGameEntry::MyDataTable->GetEntity(m_data.EntityID);
  m_txtName->Value = Localize(kind ? kind->AssetName : "Null");
}

void SelectEnemyUIForm::OnConfirm() {
  // An EntityID of 0 tells the receiver that the empty choice was confirmed.
  Fire(SetPracticeEnemyIDEventArgs{.Target = m_data.Target.Get(), .EntityID = m_data.EntityID}, this);
  Close();
}

void SelectEnemyUIForm::OnCancel() { Close(); }

}  // namespace qv
