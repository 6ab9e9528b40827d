// One stage of the application's life, such as launching, the menu or play. One procedure is current at a time.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/event/event.h"

namespace qv {

class ProcedureComponent;

class Procedure : public Tracked {
 public:
  // The name it was registered under.
  const std::string& Name() const { return m_name; }

 protected:
  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
  virtual void OnLeave(bool isShutdown) {}
  virtual void OnDestroy() {}

  // Leaves the current procedure and enters the other before it returns.
  template <class Next>
  void ChangeState() {
    ChangeState(typeid(Next));
  }
  // The procedure machine, with the data that procedures hand each other.
  ProcedureComponent& Owner() const { return *m_owner; }

  // Cleared when the procedure is left.
  Subscriptions m_subscriptions;

 private:
  friend class ProcedureComponent;

  void ChangeState(const std::type_info& next);

  std::string m_name;
  ProcedureComponent* m_owner = nullptr;
};

}  // namespace qv
