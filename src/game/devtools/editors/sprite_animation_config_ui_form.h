// The sprite animation editor: it steps through the characters that its template lists, shows each one's clips as
// buttons, and for the chosen clip one row per frame with its sprite, its time and its events. Edits change the clips
// that the characters play from, in memory; nothing is written.
#pragma once

#include <memory>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/characters/animation/clip_set.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class EditorSpriteAnimationItem;
class SpriteAnimationController;

// One event of a frame.
class EditorSpriteAnimationEventItem : public Component {
 public:
  SpriteAnimationEventData* m_data = nullptr;
  Ref<EditorSpriteAnimationItem> m_animationItem;

  void OnCreated() override;
  void SetData(SpriteAnimationEventData& data);
  void Apply();

 private:
  void OnEditValue();

  Child<InputField> m_inputEventKey{this, "Key"};
  Child<InputField> m_inputEventValue{this, "Value"};
  Child<Button> m_btnInvokeOnce{this, "Once"};
  Child<Button> m_btnAdd{this, "Add"};
  Child<Button> m_btnRemove{this, "Remove"};
  Child<> m_goOn{this, "Once/On"};
};

// One frame of the clip shown.
class EditorSpriteAnimationItem : public Component {
 public:
  // A frame holds no more events than this.
  static constexpr int kMaxEvents = 7;

  SpriteAnimationData* m_data = nullptr;
  std::string m_animationName;
  std::string m_objectName;
  float m_heightOffset = 0;

  void OnCreated() override;
  void SetData(SpriteAnimationData& data, std::string_view animationName, std::string_view objectName,
               float heightOffset);
  void UpdateData();
  void Add(const SpriteAnimationEventData& after);
  void Remove(const SpriteAnimationEventData& event);
  void Apply();

 private:
  void Insert(std::size_t at);
  bool ReadDelay();

  Child<InputField> m_inputfAssetName{this, "AssetName"};
  Child<InputField> m_inputDelayTime{this, "DelayTime"};
  Child<Button> m_btnAdd{this, "AddEvent"};
  Child<Image> m_imgBody{this, "Picture/Body"};
  Child<> m_goEvents{this, "Events"};
  std::vector<EditorSpriteAnimationEventItem*> m_eventItems;
};

class SpriteAnimationConfigUIForm : public FramixForm {
 public:
  // The characters listed, by object name; set on the template.
  std::vector<std::string> m_allAC;
  // A frame row's height offset is the height of the character's body times this.
  float m_heightOffsetRatio = -460;

  void Describe(Fields& fields) override;
  // The corners of the hit box of that frame of the clip shown, for the hero's current weapon; empty without one.
  std::vector<Vec2> GetBattleColliderPoints(std::string_view animationName, std::string_view animationIndex) const;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  void CheckLayout(const SpriteAnimationController& controller) const;
  void ShowController(int index);
  void UpdateButton();
  void UpdateData(SpriteAnimationDataSet& datas);

  Child<Text> m_txtObjectName{this, "ObjectName"};
  Child<Text> m_txtAnimationName{this, "AnimationName"};
  Child<Text> m_txtEntityID{this, "EntityID"};
  Child<Button> m_btnUp{this, "Up"};
  Child<Button> m_btnDown{this, "Down"};
  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnApply{this, "Apply"};
  Child<> m_goButtonTemplate{this, "Animations/View/Content/Template"};
  Child<> m_goItemTemplate{this, "Frames/View/Content/Template"};
  // Its content holds the frame rows, and goes back to the top for each clip shown.
  Child<ScrollView> m_frames{this, "Frames"};

  int m_index = 0;
  std::shared_ptr<ClipSet> m_animationController;
  SpriteAnimationDataSet* m_datas = nullptr;
  std::vector<Ref<SceneObject>> m_allButton;
  std::vector<Ref<EditorSpriteAnimationItem>> AllItems;
  bool m_cachedDepth = false;
};

}  // namespace qv
