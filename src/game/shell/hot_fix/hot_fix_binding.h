// What lets a script class stand behind an object that the game has no code for: the script object of a type of the
// hot-fix script and a table of its methods, bound by name and parameter count. Every adaptor forwards through one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/hot_fix/script_instance_method.h"

namespace qv {

struct HotFixMethod {
  std::string_view Name;
  int Parameters = 0;  // besides self
};

class HotFixBinding {
 public:
  // Shared objects are kept in HotFixInstanceSets, one for every adaptor that names the type; own ones are this
  // binding's alone.
  enum class Policy { Shared, Own };

  // A type that the script lacks leaves the binding without object and methods. Answers whether a shared object had
  // to be made.
  bool Bind(std::string_view typeName, Policy policy, std::span<const HotFixMethod> methods);
  bool HasType() const { return m_instance.IsTable(); }
  const ScriptValue& Instance() const { return m_instance; }
  // "HotFix_Project.Name"
  static std::string FullTypeName(std::string_view typeName);
  static bool TypeExists(std::string_view typeName);

  // A method that the script does not have is reported once, the first time it is called, and skipped.
  template <class... Arguments>
  void Forward(std::size_t method, const Arguments&... arguments) {
    if (method >= m_methods.size() || !HasType()) return;
    if (!m_methods[method]) return ReportMissing(method);
    m_methods[method].Invoke(arguments...);
  }

 private:
  bool MakeInstance(const std::string& fullName, Policy policy);
  void ReportMissing(std::size_t method);

  std::string m_typeName;
  ScriptValue m_instance;
  std::vector<HotFixMethod> m_specs;
  std::vector<ScriptInstanceMethod> m_methods;
  std::vector<bool> m_reported;
};

}  // namespace qv
