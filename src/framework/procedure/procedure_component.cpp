/*
 * Runs the procedures as a state machine. Factories are gathered by name beforehand, the first
 * update builds one procedure from each and enters the entrance, and later updates go to the
 * current one. Each change passes through Leave, which also ends the subscriptions of the
 * procedure being left.
 */
#include "framework/procedure/procedure_component.h"

#include "engine/core/fields.h"
#include "engine/core/scope_exit.h"

namespace qv {
namespace {

OrderedMap<std::string, ProcedureComponent::Factory> g_factories;

}  // namespace

void Procedure::ChangeState(const std::type_info& next) {
  for (const std::unique_ptr<Procedure>& procedure : m_owner->m_procedures) {
    // Compares the exact class, so a class derived from the wanted one does not match.
    if (typeid(*procedure) == next) return m_owner->ChangeState(*procedure);
  }
  throw std::logic_error(fmt::format("{} changes to a procedure that is not registered", m_name));
}

// A second factory under the same name replaces the first. Start reads the list once, so later
// additions have no effect on a machine that has started.
void ProcedureComponent::Register(const std::string& name, Factory factory) { g_factories[name] = factory; }

void ProcedureComponent::Describe(Fields& fields) { fields("Entrance", m_entrance); }

Procedure* ProcedureComponent::GetProcedure(std::string_view name) const {
  const auto procedure = std::ranges::find(m_procedures, name, &Procedure::Name);
  return procedure == m_procedures.end() ? nullptr : procedure->get();
}

void ProcedureComponent::ChangeState(Procedure& next) {
  Leave(false);
  // Set before OnEnter, so that OnEnter sees itself as current and may change state again.
  m_current = &next;
  next.OnEnter();
}

const Json& ProcedureComponent::GetData(std::string_view name) const {
  const auto value = m_data.find(name);
  if (value == m_data.end()) throw std::logic_error(fmt::format("the procedure data '{}' has not been set", name));
  return value->second;
}

void ProcedureComponent::Start() {
  // Set first, so that a throw below does not make the next update build the procedures a second
  // time.
  m_started = true;
  for (const auto& [name, create] : g_factories) {
    Procedure& procedure = *m_procedures.emplace_back(create());
    procedure.m_name = name;
    // Name and owner must be in place before OnInit, which may use both.
    procedure.m_owner = this;
    procedure.OnInit();
  }
  // Without an entrance no procedure is current until ChangeState is called.
  if (m_entrance.empty()) return;
  Procedure* entrance = GetProcedure(m_entrance);
  if (!entrance) throw DataError(fmt::format("the entrance procedure '{}' is not registered", m_entrance));
  ChangeState(*entrance);
}

void ProcedureComponent::Leave(bool isShutdown) {
  if (!m_current) return;
  // Runs after OnLeave, even if that throws. The pointer is copied so that the right procedure is
  // cleared whatever happens to m_current meanwhile.
  const ScopeExit unsubscribe([left = m_current] { left->m_subscriptions.Clear(); });
  m_current->OnLeave(isShutdown);
}

void ProcedureComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
  // The first update only starts, so the entrance gets its first OnUpdate in the next one.
  if (!m_started) return Start();
  if (m_current) m_current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void ProcedureComponent::Shutdown() {
  Leave(true);
  m_current = nullptr;
  for (const std::unique_ptr<Procedure>& procedure : m_procedures) procedure->OnDestroy();
}

}  // namespace qv
