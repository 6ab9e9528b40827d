/*
 * Looks a script method up once, on construction, and later runs it under Guarded.
 */
#include "game/shell/hot_fix/script_instance_method.h"

#include "engine/core/log.h"

namespace qv {

ScriptInstanceMethod::ScriptInstanceMethod(const ScriptValue& instance, std::string_view methodName, int parameterCount)
    : m_HotfixInstance(instance) {
  const ScriptValue method = instance.Get(methodName);
  // The extra one is `self`: a method asked for with 0 parameters must take 1.
  if (method.TakesParameters(parameterCount + 1)) m_Method = method;
}

ScriptValue ScriptInstanceMethod::Call(std::initializer_list<ScriptValue> arguments) const {
  ScriptValue result;
  // After an error, result is still the empty value it began as.
  Guarded("The hot-fix script", [&] { result = m_Method.Call(arguments); });
  return result;
}

}  // namespace qv
