// Callbacks that are comparable, never allocate, and are skipped once their object is dead.
//
//   button.Clicked.Add(this, &ShopForm::OnBuy);
//   button.Clicked.Add(this, [this, row] { Select(row); });
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace qv {

template <class Signature>
class Callback;

// An object and one of its methods, or a small lambda that lives no longer than the object. Either may leave out
// all the arguments.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : m_watch(owner) {
    static_assert(std::is_trivially_copyable_v<Function> && sizeof(Function) <= sizeof m_function,
                  "a callback's lambda captures only a few pointers, handles or numbers");
    if constexpr (!std::is_empty_v<Function>) std::memcpy(m_function.data(), &function, sizeof function);
    Bind(owner, function);
  }

  explicit operator bool() const { return m_watch.IsAlive(); }
  bool BelongsTo(const LifeWatch& owner) const { return m_watch == owner; }
  bool operator==(const Callback&) const = default;

  // An empty or dead callback does nothing and answers the default value.
  Result operator()(Args... args) const {
    if (!*this) return Result();
    // The callee may overwrite or free this callback.
    const Callback running = *this;
    return running.m_invoke(running.m_object, running.m_function.data(), std::forward<Args>(args)...);
  }

 private:
  // It depends on the method's class alone, so a callback is the same whichever derived class made it.
  template <class Method, class Class>
  void Bind(const std::type_identity_t<Class>* owner, Method Class::*) {
    m_object = const_cast<Class*>(owner);
    m_invoke = [](void* object, const void* function, Args... args) -> Result {
      Method Class::*method;
      std::memcpy(&method, function, sizeof method);
      if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
        return static_cast<Result>((static_cast<Class*>(object)->*method)(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>((static_cast<Class*>(object)->*method)());
      }
    };
  }

  template <class Lambda>
  void Bind(const void*, const Lambda&) requires std::is_class_v<Lambda> {
    m_invoke = [](void*, const void* function, Args... args) -> Result {
      const Lambda& lambda = *static_cast<const Lambda*>(function);
      if constexpr (std::is_invocable_v<Lambda, Args...>) {
        return static_cast<Result>(lambda(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(lambda());
      }
    };
  }

  LifeWatch m_watch;
  void* m_object = nullptr;
  Result (*m_invoke)(void*, const void*, Args...) = nullptr;
  alignas(void*) std::array<unsigned char, 40> m_function{};
};

// Callbacks in the order they were added. The list may be changed while it runs: one that is removed before its
// turn is not called, and one that is added does not get the running delivery.
template <class... Args>
class CallbackList {
 public:
  using Entry = Callback<void(Args...)>;

  void Add(const Entry& callback) {
    Tidy();
    m_entries.push_back(callback);
  }
  void Add(auto* owner, auto function) { Add(Entry(owner, function)); }

  bool Contains(const Entry& callback) const {
    return std::find(m_entries.begin(), m_entries.end(), callback) != m_entries.end();
  }
  // Removes the first equal callback, and answers whether there was one.
  bool Remove(const Entry& callback) {
    const auto entry = std::find(m_entries.begin(), m_entries.end(), callback);
    if (entry == m_entries.end()) return false;
    *entry = {};
    return true;
  }
  bool Remove(auto* owner, auto method) { return Remove(Entry(owner, method)); }
  void RemoveAll(const auto* owner) {
    const LifeWatch watch(owner);
    for (Entry& entry : m_entries) {
      if (entry.BelongsTo(watch)) entry = {};
    }
  }
  void Clear() { std::fill(m_entries.begin(), m_entries.end(), Entry{}); }
  bool IsEmpty() const { return std::none_of(m_entries.begin(), m_entries.end(), IsLive); }

  void operator()(Args... args) {
    ForEach([&](const Entry& entry) { entry(args...); });
  }

  // A delivery in which the caller makes each call, to guard it or to stop early.
  template <class Visit>
  void ForEach(Visit visit) {
    const Delivery delivery(m_deliveries);
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
      if (m_entries[i]) visit(m_entries[i]);
    }
  }

 private:
  struct Delivery {
    explicit Delivery(int& depth) : Depth(++depth) {}
    ~Delivery() { --Depth; }
    int& Depth;
  };

  static bool IsLive(const Entry& entry) { return static_cast<bool>(entry); }

  // Removal only blanks an entry, so that a running delivery keeps its place.
  void Tidy() {
    if (m_deliveries == 0) std::erase_if(m_entries, std::not_fn(IsLive));
  }

  std::vector<Entry> m_entries;
  int m_deliveries = 0;
};

}  // namespace qv
