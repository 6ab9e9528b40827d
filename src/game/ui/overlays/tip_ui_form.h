// A line of text that floats up and fades away by itself. ShowTip opens one. Tips go through one layer of their own:
// they keep clear of each other and of every label, popup and window, stay on the screen, and read from the top in the
// order they came; one that a window leaves no room waits for it to close. A pause does not hold them up. A text is up
// once at a time: asking again for one that is on its way, however it was asked, adds nothing.
#pragma once

#include "game/ui/base/floating_text.h"
#include "game/ui/base/framix_form.h"

namespace qv {

struct TipUIFormData {
  std::string TipContent;  // already localized
  bool Plain = false;      // without tags
};

class TipUIForm : public FramixForm, public FloatingText {
 public:
  void Describe(Fields& fields) override;
  std::optional<Rect> BoundsIn(float seconds) override;
  void GiveWay() override { Close(true); }
  void MoveBy(Vec2 shift) override;
  void StandAside() override;

  // Opens a tip of that text unless one is loading, waiting or shown.
  static void Show(TipUIFormData data);
  // Whether a tip that was asked for is still to be seen: loading, or waiting for its turn or for room.
  static bool AnyWaiting();
  // Since when, on the unscaled clock, a tip of that text has been on its way; now for one that waits to be shown;
  // nothing when there is none.
  static std::optional<double> ShownSince(std::string_view content);

 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  // Takes its place in the order the tips came, among those that wait.
  void Wait();
  Routine ExcuteRise(bool fromNextFrame);
  // Enters the layer of tips where it starts, and says whether it found a place there.
  bool TakePlace();
  Routine ExcuteFade();
  // Where the tip stands when it has come that far, from 0 to 1.
  Vec2 PathAt(float progress) const;

  // Seconds.
  float m_moveTime = 2;
  float m_delayFadeTime = 1.5f;
  float m_fadeTime = 0.5f;

  Child<Text> m_txtTip{this, "Label"};
  Child<> m_tfParent{this, "Tip"};
  Child<CanvasGroup> m_cg{this, "Tip"};
  Child<> m_tfStartPosition{this, "Start"};
  Child<> m_tfEndPosition{this, "End"};
  Vec2 m_lift;  // clear of the other tips
  double m_startTime = 0;
  std::uint64_t m_arrival = 0;
  RoutineSlot m_rising;
  RoutineSlot m_moving;
  RoutineSlot m_fading;
};

}  // namespace qv
