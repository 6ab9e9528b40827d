// A widget of a form or a row, declared in one line and found by its name on first use.
//
//   Child<Text> m_txtPrice{this, "Buy/Label"};
//   Child<Button> m_btnBuy{this, "Buy"};
//
//   m_btnBuy.OnClick(&ShopRow::OnBuy);
//   m_btnBuy.Show(isForSale);
//   m_txtPrice->Value = "120";
#pragma once

#include <string_view>

#include "engine/ui/controls/button.h"
#include "game/services/utilities/sound_extension.h"

namespace qv {

// Each name of the path is searched at any depth below the one before it. Throws a DataError when there is none.
SceneObject& FindNamed(const SceneObject& root, std::string_view path);

// Plays an interface sound from where it becomes audible. Null plays nothing.
void PlayButtonSound(UISoundID sound);

// A method of `owner`'s own class, or a small lambda that lives no longer than `owner`.
template <class Lambda>
Component* OwnerFor(Component* owner, const Lambda&) {
  return owner;
}
template <class Class, class Method>
Class* OwnerFor(Component* owner, Method Class::*) {
  return static_cast<Class*>(owner);
}

void OnClick(Button& button, Component* owner, auto handler, UISoundID sound = UISoundID::Click) {
  button.Clicked.Add(owner, [sound] { PlayButtonSound(sound); });
  button.Clicked.Add(OwnerFor(owner, handler), handler);
}

// T is a component, or the object itself.
template <class T = SceneObject>
class Child {
 public:
  Child(Component* owner, const char* path) : m_owner(owner), m_path(path) {}

  SceneObject& Object() const {
    if (!m_object) m_object = &FindNamed(m_owner->Object(), m_path);
    return *m_object;
  }
  T& operator*() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return Object();
    } else {
      return Object().template Get<T>();
    }
  }
  T* operator->() const { return &**this; }

  void Show(bool shown = true) const { Object().SetActive(shown); }
  void Hide() const { Show(false); }
  bool IsShown() const { return Object().IsActiveSelf(); }

  // Wire a button once, when its owner is initialised.
  void OnClick(auto handler, UISoundID sound = UISoundID::Click) const {
    qv::OnClick(Object().template Get<Button>(), m_owner, handler, sound);
  }

 private:
  Component* m_owner;
  const char* m_path;
  mutable Ref<SceneObject> m_object;
};

}  // namespace qv
