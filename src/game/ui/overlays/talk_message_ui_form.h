// A speech bubble that follows a speaker and types its line out. Further lines and speakers come as events, of which
// each bubble answers only its owner's.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

class ObjectBaseEntity;
struct RequestSetMessageInTalkMessageUIFormEventArgs;
struct SetTalkMessageFollowTargetEventArgs;

struct TalkMessageUIFormData {
  Ref<ObjectBaseEntity> Owner;
  Ref<SceneObject> Target;      // what the bubble points at
  std::string MessageContents;  // the first line, already localized
  // Seconds to a Chinese character; other languages are typed faster by the ratio.
  float CharDelayTime = 0.1f;
  float OtherLanguageCharSpeedRatio = 5;
  float DelayTime = 1;     // from the last character until the line counts as finished
  float HeightOffset = 0;  // in canvas units
  // Takes the target and the line.
  Callback<void(SceneObject*, const std::string&)> ShowFinishedCallBack;
  Callback<void()> CloseCallBack;
  bool AutoClose = false;  // when a line is finished
  // The next line comes at a press of the function button: once a line is finished, the bubble shows its key, or on a
  // touch screen its control, until the next line begins.
  bool WaitsForKey = false;
};

class TalkMessageUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

  // The line that is being typed is dropped, and never reported as finished.
  void SetMessage(std::string message);
  // As far as it has been typed.
  std::string_view ShownText() const;

 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  void OnLateUpdate() override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnRequestSetMessageEvent(const RequestSetMessageInTalkMessageUIFormEventArgs& request);
  void OnSetFollowTargetEvent(const SetTalkMessageFollowTargetEventArgs& request);

  bool IsOwner(const ObjectBaseEntity* entity) const;
  Routine ExcuteShowMessage(std::string message);
  void FitBubbleTo(const std::string& message);
  float SecondsPerCharacter() const;
  void FollowTarget();
  void ShowNext(bool shown);

  // The bubble floats this many world units above its target, and keeps at least this much room, in canvas units,
  // under its bottom edge and over it.
  float m_rise = 1.7f;
  float m_bottomRoom = 80;
  float m_topRoom = 110;
  float m_maxHorizontalSize = 500;  // of the text, which wraps there

  TalkMessageUIFormData m_data;
  RoutineSlot m_typing;
  std::optional<float> m_rightPadding;  // the bubble's own, as its template has it

  Child<RectTransform> m_tfViewParent{this, "View"};
  Child<RectTransform> m_tfWindowParent{this, "Bubble"};
  Child<Text> m_txtMessage{this, "Label"};
  Child<> m_tfArrow{this, "Tail"};
  Child<> m_tfLeftArrow{this, "LeftTail"};
  Child<> m_tfRightArrow{this, "RightTail"};
  Child<> m_goNext{this, "Next"};
  Child<> m_goNextKey{this, "NextKey"};
  Child<> m_goNextHand{this, "NextHand"};
};

}  // namespace qv
