// The procedure machine. It holds one of each registered procedure and enters its "Entrance" in the first update,
// when every service has started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "framework/base/framework_component.h"
#include "framework/procedure/procedure.h"

namespace qv {

class ProcedureComponent : public FrameworkModule {
 public:
  using Factory = std::unique_ptr<Procedure> (*)();

  static void Register(const std::string& name, Factory factory);
  void Describe(Fields& fields) override;

  // Null before the entrance.
  Procedure* CurrentProcedure() const { return m_current; }
  // Null when there is none of that name.
  Procedure* GetProcedure(std::string_view name) const;
  void ChangeState(Procedure& next);

  void SetData(std::string_view name, Json value) { m_data[std::string(name)] = std::move(value); }
  // Throws when it has not been set.
  const Json& GetData(std::string_view name) const;

 private:
  friend class Procedure;

  void Start();
  void Leave(bool isShutdown);
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  std::string m_entrance;
  std::vector<std::unique_ptr<Procedure>> m_procedures;
  Procedure* m_current = nullptr;
  bool m_started = false;
  TextMap<Json> m_data;
};

template <class T>
void RegisterProcedure(const std::string& name) {
  ProcedureComponent::Register(name, []() -> std::unique_ptr<Procedure> { return std::make_unique<T>(); });
}

}  // namespace qv
