#include "framework/setting/setting_component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace qv {
namespace {

bool IsValidName(std::string_view name) {
  if (name.empty()) Log::Error("Setting name is invalid.");
  return !name.empty();
}

}  // namespace

void SettingComponent::OnStarted() {
  m_helper = Object().Find<SettingHelperBase>();
  if (m_helper && !m_helper->Load(m_settings)) Log::Error("Load settings failure.");
}

bool SettingComponent::Save() { return m_helper && m_helper->Save(m_settings); }

std::vector<std::string> SettingComponent::GetAllSettingNames() const {
  const auto names = std::views::keys(m_settings);
  return {names.begin(), names.end()};
}

bool SettingComponent::RemoveSetting(std::string_view name) {
  return IsValidName(name) && m_settings.erase(std::string(name)) > 0;
}

template <class Number>
Number SettingComponent::ReadNumber(std::string_view name, std::optional<Number> fallback, auto parse) const {
  if (const std::string* text = Read(name, fallback.has_value())) {
    if (const std::optional<Number> number = parse(*text)) return *number;
    ReportDamage(name, "it is not a number of the expected kind");
  }
  return fallback.value_or(Number{});
}

// The value goes from the store, so that it is told of once however often it is asked for, and the next save writes
// the store whole without it; the helper keeps the file that held it first.
void SettingComponent::ReportDamage(std::string_view name, std::string_view reason) const {
  Log::Error("Setting '{}' can not be read: {}", name, reason);
  if (m_helper) m_helper->KeepDamagedCopy();
  if (const auto entry = m_settings.find(name); entry != m_settings.end()) m_settings.erase(entry);
}

// A save written by hand, or by another version, keeps all it can: only the member that cannot be read is lost.
void SettingComponent::ReportReset(std::string_view name, std::string_view path, std::string_view reason) const {
  Log::Warning("Setting '{}': {} can not be read ({}), so it is reset.", name, path, reason);
  if (m_helper) m_helper->KeepDamagedCopy();
}

bool SettingComponent::GetBool(std::string_view name, std::optional<bool> fallback) const {
  return GetInt(name, fallback) != 0;
}

int SettingComponent::GetInt(std::string_view name, std::optional<int> fallback) const {
  return ReadNumber(name, fallback, ParseInt);
}

float SettingComponent::GetFloat(std::string_view name, std::optional<float> fallback) const {
  return ReadNumber(name, fallback, ParseFloat);
}

std::string SettingComponent::GetString(std::string_view name, std::optional<std::string_view> fallback) const {
  const std::string* text = Read(name, fallback.has_value());
  return text ? *text : std::string(fallback.value_or(""));
}

void SettingComponent::SetInt(std::string_view name, int value) { SetString(name, std::to_string(value)); }

void SettingComponent::SetFloat(std::string_view name, float value) { SetString(name, fmt::format("{}", value)); }

void SettingComponent::SetString(std::string_view name, std::string value) {
  if (IsValidName(name)) m_settings.insert_or_assign(std::string(name), std::move(value));
}

const std::string* SettingComponent::Find(std::string_view name) const {
  if (!IsValidName(name)) return nullptr;
  const auto entry = m_settings.find(name);
  return entry == m_settings.end() ? nullptr : &entry->second;
}

const std::string* SettingComponent::Read(std::string_view name, bool mayBeMissing) const {
  const std::string* text = Find(name);
  if (!text && !mayBeMissing) Log::Warning("Setting '{0}' is not exist.", name);
  return text;
}

}  // namespace qv
