// The settings store: preferences and saved objects as texts by name. It loads when it starts and saves when asked,
// and once more when the framework shuts down.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "framework/base/framework_component.h"

namespace qv {

using SettingMap = std::map<std::string, std::string, std::less<>>;

// Where the entries are kept between runs: a component beside the store. Without one they live in memory only.
class SettingHelperBase : public Component {
 public:
  virtual bool Load(SettingMap& settings) = 0;
  virtual bool Save(const SettingMap& settings) = 0;
  // A stored value could not be read, and the next save may replace it.
  virtual void KeepDamagedCopy() {}
};

// An empty name is refused with an error. A text that does not parse as what is asked for is logged once and counts
// as absent from then on, after the helper has kept a copy: it is dropped, and the next save is written without it.
// Of an object, a member that cannot be read is only reset to what it would be without it, with a warning and a copy.
class SettingComponent : public FrameworkModule {
 public:
  bool Save();

  int Count() const { return static_cast<int>(m_settings.size()); }
  std::vector<std::string> GetAllSettingNames() const;
  bool HasSetting(std::string_view name) const { return Find(name) != nullptr; }
  bool RemoveSetting(std::string_view name);
  void RemoveAllSettings() { m_settings.clear(); }

  // Without a fallback, a missing name logs a warning and answers false, 0 or nothing.
  bool GetBool(std::string_view name, std::optional<bool> fallback = {}) const;
  int GetInt(std::string_view name, std::optional<int> fallback = {}) const;
  float GetFloat(std::string_view name, std::optional<float> fallback = {}) const;
  std::string GetString(std::string_view name, std::optional<std::string_view> fallback = {}) const;

  void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetString(std::string_view name, std::string value);

  // Objects are stored as JSON, through their Describe. A missing name is no fault: a new game has no objects yet.
  template <class T>
  std::optional<T> GetObject(std::string_view name) const {
    const std::string text = GetString(name, "");
    if (text.empty()) return std::nullopt;
    std::optional<T> object;
    const auto reset = [this, name](const std::string& path, const DataError& fault) {
      ReportReset(name, path, fault.what());
    };
    try {
      LoadField(Json::Parse(text, name), object, {.Strict = false, .Fault = reset});
    } catch (const DataError& error) {
      ReportDamage(name, error.what());
      return std::nullopt;
    }
    return object;
  }
  template <class T>
  T GetObject(std::string_view name, T fallback) const {
    return HasSetting(name) ? GetObject<T>(name).value_or(std::move(fallback)) : std::move(fallback);
  }
  void SetObject(std::string_view name, const auto& object) { SetString(name, ToJson(object).Dump()); }

 private:
  void OnStarted() override;
  void Shutdown() override { Save(); }
  const std::string* Find(std::string_view name) const;
  const std::string* Read(std::string_view name, bool mayBeMissing) const;
  template <class Number>
  Number ReadNumber(std::string_view name, std::optional<Number> fallback, auto parse) const;
  void ReportDamage(std::string_view name, std::string_view reason) const;
  void ReportReset(std::string_view name, std::string_view path, std::string_view reason) const;

  Ref<SettingHelperBase> m_helper;
  mutable SettingMap m_settings;  // a value that cannot be read is dropped as it is read
};

}  // namespace qv
