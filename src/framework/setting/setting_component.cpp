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

template <class Number>
Number Required(std::optional<Number> parsed, std::string_view name) {
  if (!parsed) throw DataError(fmt::format("the setting '{}' is not a number of that kind", name));
  return *parsed;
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

bool SettingComponent::GetBool(std::string_view name, std::optional<bool> fallback) const {
  return GetInt(name, fallback) != 0;
}

int SettingComponent::GetInt(std::string_view name, std::optional<int> fallback) const {
  const std::string* text = Read(name, fallback.has_value());
  return text ? Required(ParseInt(*text), name) : fallback.value_or(0);
}

float SettingComponent::GetFloat(std::string_view name, std::optional<float> fallback) const {
  const std::string* text = Read(name, fallback.has_value());
  return text ? Required(ParseFloat(*text), name) : fallback.value_or(0.f);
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
