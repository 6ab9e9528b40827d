// A call bound to one method of one script object.
#pragma once

#include <string_view>

#include "engine/script/script_value.h"

namespace qv {

class ScriptInstanceMethod {
 public:
  ScriptInstanceMethod() = default;
  // Stays unbound unless the object has a method of that name with that many parameters besides `self`.
  ScriptInstanceMethod(const ScriptValue& instance, std::string_view methodName, int parameterCount);

  explicit operator bool() const { return m_Method.IsFunction(); }

  // An unbound call does nothing. An error in the script is logged, and answers nil.
  template <class... Arguments>
  ScriptValue Invoke(const Arguments&... arguments) const {
    return *this ? Call({m_HotfixInstance, ScriptValue(arguments)...}) : ScriptValue();
  }

 private:
  ScriptValue Call(std::initializer_list<ScriptValue> arguments) const;

  ScriptValue m_HotfixInstance;
  ScriptValue m_Method;
};

}  // namespace qv
