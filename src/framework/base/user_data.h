// What a form is opened with or an entity shown with: any one value, read back by its exact type.
//
//   ui.OpenUIForm(asset, group, {.Data = TipUIFormData{.Text = text}});
//   if (const auto* tip = userData.As<TipUIFormData>()) ...
#pragma once

#include <any>
#include <type_traits>
#include <utility>

namespace qv {

class UserData {
 public:
  UserData() = default;
  template <class T>
  requires(!std::is_same_v<T, UserData>) UserData(T value) : m_value(std::move(value)) {}

  // Null when there is nothing, or something of another type.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&m_value);
  }
  // The same, falling back on the type's defaults.
  template <class T>
  T ValueOr() const {
    return As<T>() ? *As<T>() : T{};
  }

 private:
  std::any m_value;
};

}  // namespace qv
