// Named values of four kinds in the settings store, with a list of the names in use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"

namespace qv {

// A value is stored under the name of its kind followed by its key.
QV_ENUM(ArchivesType, ArchiveString, ArchiveInt, ArchiveFloat, ArchiveBool);

// A key that is empty or holds a tab is refused: setters answer false, and getters the fallback.
class ArchivesComponent : public FrameworkComponent {
 public:
  static constexpr std::string_view ARCHIVESNAME = "GameMainArchices";

  std::string ArchivesName{ARCHIVESNAME};  // the setting that holds the list of keys
  float AutoSaveTimeThreshold = 1;

  void Describe(Fields& fields) override;

  std::vector<std::string> GetAllArchivesKey() const;
  bool HasArchiveKey(std::string_view key) const;
  // False also for a key that is already listed.
  bool AddArchiveKey(std::string_view key);

  // All of these list the key, except SetArchiveKey with a text.
  bool AddOrSetArchiveKey(std::string_view key, std::string value);
  bool SetArchiveKey(std::string_view key, std::string value);
  bool SetArchiveKey(std::string_view key, const char* value) { return SetArchiveKey(key, std::string(value)); }
  bool SetArchiveKey(std::string_view key, int value);
  bool SetArchiveKey(std::string_view key, float value);
  bool SetArchiveKey(std::string_view key, bool value);

  // Empty for a refused key.
  std::string GetArchiveKeyString(std::string_view key, std::string_view fallback) const;
  int GetArchiveKeyInt(std::string_view key, int fallback) const;
  float GetArchiveKeyFloat(std::string_view key, float fallback) const;
  bool GetArchiveKeyBool(std::string_view key, bool fallback) const;

  void SaveArchivesData();
  void StartOrStopAutoSave(bool on);

 protected:
  void OnStarted() override;

 private:
  // Lists the key unless it is refused.
  bool Accept(std::string_view key);
  Routine ExcuteAutoSaveArchivesData();

  RoutineSlot m_autoSave;
};

}  // namespace qv
