/*
 * Shows the frames of a listed character's animations and edits their sprite names, delays and
 * events. ShowController picks a character and fills the animation buttons; a button, or the first
 * animation by default, leads to UpdateData, which binds one row per frame, and each frame row
 * binds its event rows. Rows point straight into the clip data, so a finished edit lands there at
 * once, and Apply reads the shown fields again. Buttons and frame rows are hidden and used again,
 * and cloned only when none is free.
 */
#include "game/devtools/editors/sprite_animation_config_ui_form.h"

#include "engine/core/text.h"
#include "framework/base/base_component.h"
#include "framework/entity/entity_component.h"
#include "game/characters/animation/sprite_animation_controller.h"
#include "game/devtools/editor_fields.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/services/screen_effect_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/shell/assets_conponent.h"

namespace qv {
namespace {

constexpr std::string_view kHero = "Ardun";

// The hero's boxes are those of the weapon in hand, on the item that he carries.
const BattleAttackColliderData* HitBoxOf(const ClipSet& clips, std::string_view animation, std::string_view frame) {
  if (clips.ObjectName != kHero) return clips.FindHitBox(animation, frame);
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // When he is absent or his boxes fail this test, the frame counts as having no box; the clip
  // set's own boxes are not tried instead.
  if (!hero || !hero->CurrentBattleCollision.IsSameUse()) return nullptr;
  return hero->CurrentBattleCollision->Find(hero->CurrentWeapon(), animation, frame);
}

bool IsAbout(Vec2 a, Vec2 b) {
  // Compared with a squared length, so 1e-10 allows a distance of 1e-5.
  constexpr float kSquaredTolerance = 1e-10f;
  return SquaredLength(a - b) < kSquaredTolerance;
}

// A listed character as it stands in play, or else as its template lays it out; the template is held while it is read.
struct ListedCharacter {
  // Empty when Controller belongs to a live entity. Otherwise Controller points into this
  // template's prototype, so the two have to be kept together.
  TemplatePtr Template;
  const SpriteAnimationController* Controller = nullptr;
};

ListedCharacter FindCharacter(std::string_view objectName) {
  for (const Ref<EntityLogic>& entity : MyGameEntry::Entity->GetAllLoadedEntities()) {
    if (!entity) continue;
    for (const SpriteAnimationController* controller :
         entity->Object().FindAllInChildren<SpriteAnimationController>()) {
      if (controller->ObjectName() == objectName) return {.Controller = controller};
    }
  }
  ListedCharacter character{.Template = Assets::Get().Load<Template>(AssetUtility::GetEntityAsset(objectName))};
  // Stays null if the prototype has no controller, which both callers test for.
  character.Controller = character.Template->Prototype().FindInChildren<SpriteAnimationController>();
  return character;
}

template <class T>
T* FirstHidden(const std::vector<Ref<T>>& pool) {
  for (const Ref<T>& item : pool) {
    if (item && !item->Object().IsActiveSelf()) return item.Get();
  }
  // Tells UpdateData that it has to clone another row.
  return nullptr;
}

}  // namespace

void EditorSpriteAnimationEventItem::OnCreated() {
  m_inputEventKey->EditEnded.Add(this, [this](const std::string& key) {
    if (m_data) m_data->EventKey = key;
  });
  m_inputEventValue->EditEnded.Add(this, [this](const std::string&) { OnEditValue(); });
  m_btnInvokeOnce.OnClick([this] {
    // Whether the mark is shown is the flag itself: it is flipped first, and the data then takes
    // the new state.
    m_goOn.Show(!m_goOn.IsShown());
    if (m_data) m_data->OnceCallBack = m_goOn.IsShown();
  });
  m_btnAdd.OnClick([this] {
    if (m_data && m_animationItem) m_animationItem->Add(*m_data);
  });
  m_btnRemove.OnClick([this] {
    if (m_data && m_animationItem) m_animationItem->Remove(*m_data);
  });
}

void EditorSpriteAnimationEventItem::SetData(SpriteAnimationEventData& data) {
  m_data = &data;
  m_inputEventKey->SetValue(data.EventKey);
  m_inputEventValue->SetValue(GeneralDecimal(data.EventValue));
  m_goOn.Show(data.OnceCallBack);
}

void EditorSpriteAnimationEventItem::OnEditValue() {
  if (m_data && !ReadDecimal(*m_inputEventValue, m_data->EventValue)) {
    Log::Error("解析事件值失败：{}", m_data->EventKey);
  }
}

void EditorSpriteAnimationEventItem::Apply() {
  if (!m_data) return;
  // Takes in text even if its EditEnded has not fired yet.
  m_data->EventKey = m_inputEventKey->Value();
  OnEditValue();
  m_data->OnceCallBack = m_goOn.IsShown();
}

void EditorSpriteAnimationItem::OnCreated() {
  for (SceneObject* row : m_goEvents->Children()) {
    auto& event = row->Get<EditorSpriteAnimationEventItem>();
    // Gives the event's own add and remove buttons the frame whose list they change.
    event.m_animationItem = this;
    m_eventItems.push_back(&event);
  }
  m_inputfAssetName->EditEnded.Add(this, [this](const std::string& name) {
    if (m_data) m_data->AssetName = name;
  });
  m_inputDelayTime->EditEnded.Add(this, [this](const std::string&) { ReadDelay(); });
  // Puts a new event at the front. On a frame without events this is the only way to add one, as
  // no event row is shown there.
  m_btnAdd.OnClick([this] { Insert(0); });
}

void EditorSpriteAnimationItem::SetData(SpriteAnimationData& data, std::string_view animationName,
                                        std::string_view objectName, float heightOffset) {
  m_data = &data;
  m_animationName = animationName;
  m_objectName = objectName;
  m_heightOffset = heightOffset;
  UpdateData();
}

void EditorSpriteAnimationItem::UpdateData() {
  m_inputfAssetName->SetValue(m_data->AssetName);
  m_inputDelayTime->SetValue(GeneralDecimal(m_data->DelayTime));
  const SpritePtr sprite =
      MyGameEntry::MyAssets->GetObjectSpriteAsset(m_objectName, m_animationName, m_data->AssetName);
  // A frame without a sprite hides the picture, or the row would go on showing that of the frame
  // it held before.
  m_imgBody.Show(sprite != nullptr);
  if (sprite) m_imgBody->Sprite = sprite;
  for (EditorSpriteAnimationEventItem* item : m_eventItems) item->Object().SetActive(false);
  // Events beyond the event rows at hand stay in the data without a row.
  for (std::size_t k = 0; k < m_data->EventDatas.size() && k < m_eventItems.size(); ++k) {
    m_eventItems[k]->Object().SetActive(true);
    m_eventItems[k]->SetData(m_data->EventDatas[k]);
  }
}

void EditorSpriteAnimationItem::Insert(std::size_t at) {
  if (!m_data) return;
  if (std::ssize(m_data->EventDatas) >= kMaxEvents) return Log::Error("超出了最大事件数量");
  m_data->EventDatas.insert(m_data->EventDatas.begin() + static_cast<std::ptrdiff_t>(at), SpriteAnimationEventData{});
  // Inserting can move the events to other memory, so the event rows have to be bound anew before
  // they are used again.
  UpdateData();
}

void EditorSpriteAnimationItem::Add(const SpriteAnimationEventData& after) {
  // Matched by address, since two events may hold equal values. The position is taken before the
  // insertion: an event at index 1 puts the new one at index 2.
  const auto at = std::ranges::find_if(m_data->EventDatas, [&](const auto& event) { return &event == &after; });
  if (at != m_data->EventDatas.end()) Insert(static_cast<std::size_t>(at - m_data->EventDatas.begin()) + 1);
}

void EditorSpriteAnimationItem::Remove(const SpriteAnimationEventData& event) {
  // The reference points into this very list, so after the erase it no longer names the removed
  // event and must not be read.
  std::erase_if(m_data->EventDatas, [&](const auto& each) { return &each == &event; });
  UpdateData();
}

bool EditorSpriteAnimationItem::ReadDelay() {
  if (!m_data) return false;
  const bool read = ReadDecimal(*m_inputDelayTime, m_data->DelayTime);
  if (!read) Log::Error("解析延时时间失败：{}", m_data->AssetName);
  return read;
}

// A delay that does not read stops the row: neither its sprite nor its events are taken.
void EditorSpriteAnimationItem::Apply() {
  // ReadDelay also answers false when no frame is bound, so m_data is set from here on.
  if (!ReadDelay()) return;
  m_data->AssetName = m_inputfAssetName->Value();
  for (EditorSpriteAnimationEventItem* item : m_eventItems) {
    if (item->Object().IsActiveSelf()) item->Apply();
  }
}

void SpriteAnimationConfigUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("AllAC", m_allAC);
  fields("HeightOffsetRatio", m_heightOffsetRatio);
}

void SpriteAnimationConfigUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  // Each listed character is checked once, when the form is set up; what is found is only logged.
  for (const std::string& name : m_allAC) {
    const ListedCharacter character = FindCharacter(name);
    if (character.Controller) CheckLayout(*character.Controller);
  }
  // The templates serve as the source of clones and would otherwise stand among them as an extra
  // button and row.
  m_goButtonTemplate.Hide();
  m_goItemTemplate.Hide();
  m_btnUp.OnClick([this] { ShowController(m_index + 1); });
  m_btnDown.OnClick([this] { ShowController(m_index - 1); });
  CloseOnClick(m_btnClose);
  m_btnApply.OnClick([this] {
    for (const Ref<EditorSpriteAnimationItem>& item : AllItems) {
      if (item && item->Object().IsActiveSelf()) item->Apply();
    }
  });
}

// The hit boxes are laid out in the character's own frame, so their holder sits at its origin, unscaled. The body and
// its effects are drawn at one height, or the effects slide off the figure.
void SpriteAnimationConfigUIForm::CheckLayout(const SpriteAnimationController& controller) const {
  const SceneObject& character = controller.Object();
  for (const HeroBattleColliderItem* boxes : character.FindAllInChildren<HeroBattleColliderItem>()) {
    const SceneObject& holder = boxes->Object();
    // Boxes on the character's own object are passed over, since its scale and position are its
    // place in the world and not a layout offset.
    if (&holder == &character || !holder.IsActiveInHierarchy()) continue;
    if (!IsAbout(holder.LocalScale(), {1, 1})) Log::Error("{}    战斗碰撞器缩放值不为1", controller.ObjectName());
    if (!IsAbout(holder.LocalPosition(), {0, 0})) Log::Error("{}    战斗碰撞器本地位置不为0", controller.ObjectName());
  }
  const SceneObject* parts[] = {character.Find("Body"), character.Find("EffectBackGround"),
                                character.Find("EffectForeGround")};
  // The heights are compared only if all three parts exist.
  if (std::ranges::any_of(parts, [](const SceneObject* part) { return part == nullptr; })) return;
  const float y = parts[0]->LocalPosition().y;
  // An exact comparison, unlike the tolerance used for the box holder.
  if (parts[1]->LocalPosition().y != y || parts[2]->LocalPosition().y != y) {
    Log::Error("{}    高度不一致", controller.ObjectName());
  }
}

void SpriteAnimationConfigUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  CoverPlay();
  ShowController(m_index);
  ScreenEffectComponent& screen = *MyGameEntry::MyScreenEffect;
  // Remembered because OnClose switches depth back on only if it was on here.
  m_cachedDepth = screen.EnableDepth();
  if (m_cachedDepth) screen.EnableDepth(false);
  MyGameEntry::Base->StopPlay(this);
}

void SpriteAnimationConfigUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (isShutdown) return;
  MyGameEntry::Base->LetPlayGo(this);
  if (m_cachedDepth) MyGameEntry::MyScreenEffect->EnableDepth(true);
}

void SpriteAnimationConfigUIForm::ShowController(int index) {
  if (m_allAC.empty()) return Log::Error("SpriteAnimationConfigUIForm lists no character.");
  const int count = static_cast<int>(m_allAC.size());
  // Wraps both ways, so the buttons may pass one too many or too few. With 5 characters, 5 becomes
  // 0, and -1 stays -1 after the first remainder, then becomes 4.
  m_index = (index % count + count) % count;
  m_animationController = ClipSet::Of(m_allAC[m_index]);
  // The name and the rows are cleared here as well as in UpdateData, which is not reached for a
  // character without animations.
  m_txtAnimationName->Value.clear();
  m_txtObjectName->Value = m_animationController->ObjectName;
  for (const Ref<EditorSpriteAnimationItem>& item : AllItems) {
    if (item) item->Object().SetActive(false);
  }
  UpdateButton();
  if (!m_animationController->SADS.empty()) UpdateData(m_animationController->SADS.front());
}

void SpriteAnimationConfigUIForm::UpdateButton() {
  for (const Ref<SceneObject>& button : m_allButton) {
    if (button) button->SetActive(false);
  }
  m_txtEntityID->Value = std::to_string(m_index);
  for (SpriteAnimationDataSet& datas : m_animationController->SADS) {
    SceneObject* button = nullptr;
    for (const Ref<SceneObject>& each : m_allButton) {
      // Takes the first hidden button. It is shown before the next animation is handled, so that
      // one finds another.
      if (!button && each && !each->IsActiveSelf()) button = each.Get();
    }
    if (!button) {
      button = &m_goButtonTemplate->Clone(m_goButtonTemplate->Parent());
      button->Name = fmt::format("Animation{}", m_allButton.size());
      m_allButton.emplace_back(button);
    }
    button->SetActive(true);
    FindNamed(*button, "Label").Get<Text>().Value = datas.AnimationName;
    Button& clicks = button->Get<Button>();
    // A button used again still carries the handler of its former animation; without this, one
    // click would run both.
    clicks.Clicked.Clear();
    // The handler keeps a reference into SADS, so that list must not be resized while the buttons
    // are in use.
    qv::OnClick(clicks, this, [this, &datas] { UpdateData(datas); });
  }
}

void SpriteAnimationConfigUIForm::UpdateData(SpriteAnimationDataSet& datas) {
  m_datas = &datas;
  for (const Ref<EditorSpriteAnimationItem>& item : AllItems) {
    if (item) item->Object().SetActive(false);
  }
  m_txtObjectName->Value = m_animationController->ObjectName;
  m_txtAnimationName->Value = datas.AnimationName;
  const ListedCharacter character = FindCharacter(m_animationController->ObjectName);
  const SpriteRenderer* body = character.Controller ? character.Controller->Body() : nullptr;
  // A body at height 0.5 with a ratio of 100 gives 50; without a body the offset is 0.
  const float heightOffset = body ? body->Object().LocalPosition().y * m_heightOffsetRatio : 0;
  for (SpriteAnimationData& frame : datas.SADatas) {
    EditorSpriteAnimationItem* item = FirstHidden(AllItems);
    if (!item) {
      SceneObject& row = m_goItemTemplate->Clone(m_goItemTemplate->Parent());
      row.Name = fmt::format("Frame{}", AllItems.size());
      item = &row.Get<EditorSpriteAnimationItem>();
      AllItems.emplace_back(item);
    }
    // Shown before the next frame is handled, or FirstHidden would hand out the same row again.
    item->Object().SetActive(true);
    item->SetData(frame, datas.AnimationName, m_animationController->ObjectName, heightOffset);
  }
  m_frames->ScrollTo(0);
}

std::vector<Vec2> SpriteAnimationConfigUIForm::GetBattleColliderPoints(std::string_view animationName,
                                                                       std::string_view animationIndex) const {
  // Answers only for the animation on show; another name gives an empty list, as does a frame
  // without a box.
  if (!m_animationController || !m_datas || m_datas->AnimationName != animationName) return {};
  const BattleAttackColliderData* box = HitBoxOf(*m_animationController, animationName, animationIndex);
  if (!box) return {};
  const Vec2 half = box->Size * 0.5f;
  // The corners go round the box in order, so joining neighbours draws its outline. Offset (1, 3)
  // and Size (2, 4) give (0, 1), (2, 1), (2, 5), (0, 5).
  return {box->Offset - half, box->Offset + Vec2{half.x, -half.y}, box->Offset + half,
          box->Offset + Vec2{-half.x, half.y}};
}

}  // namespace qv
