#include "game/shell/hot_fix/hot_fix_binding.h"

#include "engine/core/log.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

std::string HotFixBinding::FullTypeName(std::string_view typeName) {
  return fmt::format("{0}.{1}", HotFixComponent::HotFixNameSpace, typeName);
}

bool HotFixBinding::TypeExists(std::string_view typeName) {
  const HotFixComponent* hotFix = MyGameEntry::MyHotFix.Get();
  return hotFix && hotFix->AppDoMainInstance && hotFix->AppDoMainInstance->Find(FullTypeName(typeName)).IsTable();
}

bool HotFixBinding::Bind(std::string_view typeName, Policy policy, std::span<const HotFixMethod> methods) {
  m_typeName = typeName;
  m_instance = {};
  m_methods.clear();
  m_specs.assign(methods.begin(), methods.end());
  m_reported.assign(methods.size(), false);
  if (!TypeExists(typeName)) return false;
  const std::string fullName = FullTypeName(typeName);
  bool created = false;
  try {
    created = MakeInstance(fullName, policy);
  } catch (const ScriptError& error) {
    Log::Error("{} cannot be made: {}", fullName, error.what());
    m_instance = {};
    return false;
  }
  for (const HotFixMethod& method : methods) m_methods.emplace_back(m_instance, method.Name, method.Parameters);
  return created;
}

bool HotFixBinding::MakeInstance(const std::string& fullName, Policy policy) {
  bool created = false;
  if (policy == Policy::Shared) {
    TextMap<ScriptValue>& shared = MyGameEntry::MyHotFixInstanceSets->HotFixInstaceDict;
    if (const auto found = shared.find(fullName); found != shared.end()) {
      m_instance = found->second;
    } else {
      m_instance = MyGameEntry::MyHotFix->AppDoMainInstance->Instantiate(fullName);
      shared.emplace(fullName, m_instance);
      created = true;
    }
  } else {
    m_instance = MyGameEntry::MyHotFix->AppDoMainInstance->Instantiate(fullName);
  }
  return created;
}

void HotFixBinding::ReportMissing(std::size_t method) {
  if (m_reported[method]) return;
  m_reported[method] = true;
  Log::Warning("{} has no method {} with {} parameters; the call is skipped.", FullTypeName(m_typeName),
               m_specs[method].Name, m_specs[method].Parameters);
}

}  // namespace qv
