// The base of the engine's one-of-a-kind parts, which the whole game reaches as `Part::Get()`.
#pragma once

#include <stdexcept>

#include "engine/core/ref.h"

namespace qv {

// Whoever constructs the service owns it; it can be reached for as long as it lives.
template <class Self>
class Service : public Tracked {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static Self* Find() { return static_cast<Self*>(s_instance); }
  static Self& Get() {
    if (!s_instance) ThrowDeadHandle(__PRETTY_FUNCTION__);
    return *Find();
  }

 protected:
  Service() {
    if (s_instance) throw std::logic_error("a service was created twice");
    s_instance = this;
  }
  ~Service() override { s_instance = nullptr; }

 private:
  static inline Service* s_instance = nullptr;
};

}  // namespace qv
